/*
 * Moves a whole image through standard input or output in binary mode and turns failures into
 * messages.
 */
#include "cli/ImageStreams.h"

#include "base/StringTable.h"
#include "cli/CliTexts.h"
#include "cli/ConsoleSignals.h"
#include "slots/ImageFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

std::string WriteImageToStandardOutput(std::span<const std::uint8_t> image) {
    UseBinaryStandardStreams();
    // Keeps an earlier error out of the message below.
    errno = 0;
    // Buffered bytes may fail only when flushed, for example on a full disk, so both results
    // count.
    if (std::fwrite(image.data(), 1, image.size(), stdout) == image.size() && std::fflush(stdout) == 0)
        return {};
    return CliFormat(CliText::CannotWriteOutput, {std::strerror(errno)});
}

std::string ReadImageFromStandardInput(std::vector<std::uint8_t>& image) {
    UseBinaryStandardStreams();
    image.clear();
    // One byte more than a device takes is asked for, so that a longer stream is found out.
    std::vector<std::uint8_t> buffer(LargestImageFile + 1);
    std::size_t got = 0;
    while (got < buffer.size()) {
        const std::size_t n = std::fread(buffer.data() + got, 1, buffer.size() - got, stdin);
        got += n;
        if (n == 0)
            break;
    }
    // A read of zero bytes ends the loop at the end of input and on an error alike; this tells
    // them apart.
    if (std::ferror(stdin))
        return CliFormat(CliText::CannotReadInput, {std::strerror(errno)});
    if (got == 0 || got > LargestImageFile)
        return CliFormat(CliText::CannotReadInput, {LoadStr(IdBadFileLength)});
    buffer.resize(got);
    // Reached only on success; after a failure `image` stays empty.
    image = std::move(buffer);
    return {};
}
