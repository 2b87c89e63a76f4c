#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// Every file the program writes goes through here. The data goes to a temporary file of this program in the
// target's folder, is flushed to disk, and is renamed over the target; then the folder is flushed too. After
// a failure, a crash or a power cut the target holds either its old contents or the whole new ones, never an
// empty or half-written file. One source per platform implements it.

// Writes `data` as the whole contents of `target`. A file that is replaced keeps its mode. With `replace`
// false an existing target is kept and the write fails with file_exists. Temporaries left in the folder by a
// writer that died are removed on the way.
std::error_code WriteFileDurably(const std::filesystem::path& target, std::string_view data, bool replace);

// WriteFileDurably with the message for the user, naming the file; empty on success.
std::string WriteThroughTemp(const std::filesystem::path& target, std::string_view data, bool replace);

// Renames `from` to `to` only when no entry named `to` exists: a rename never replaces a file or folder.
std::error_code RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes the temporaries of this program in `folder` whose writer is gone.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

// Whether a file can be created in `target`'s folder: the folder exists, is a folder and may be written.
// Checked before a transfer, so that a long download never ends on a folder that cannot take it.
std::error_code CheckTargetFolder(const std::filesystem::path& target);

// "Cannot create file "<target>". <reason>"
std::string CannotCreateText(const std::filesystem::path& target, const std::error_code& error);
