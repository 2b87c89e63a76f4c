#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// Renames From to To only when no entry named To exists: a rename never replaces a file or folder.
std::error_code RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// Writes Data to a temporary file beside Target and renames it into place only when it is complete, so a
// failure never leaves a half-written file under Target's name. With Replace false an existing Target is
// kept and the write fails. Returns the message for the user, empty on success.
std::string WriteThroughTemp(const std::filesystem::path& target, const std::string& data, bool replace);
