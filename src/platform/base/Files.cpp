/*
 * Reads and writes whole files, and judges whether a path in text form stays below its folder. A
 * write goes to a draft next to the target, is forced to disk, and only then takes the target's
 * name, so a failure before the rename leaves the old file as it was.
 */
#include "platform/base/Files.h"

#include "platform/base/Errors.h"
#include "platform/base/Text.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace Platform::Files {
namespace {

struct Closer {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, Closer>;

bool WriteToDisk(const std::filesystem::path& file, std::string_view bytes) {
    const Stream stream(std::fopen(file.c_str(), "wb"));
    // A block of no bytes makes fwrite return 0, which would pass for a failure, so empty content
    // skips it. The flush must come before fsync, which sees only what has left the stream's own
    // buffer.
    return stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get())) &&
           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
}

} // namespace

std::optional<std::string> Read(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    const Stream stream(error ? nullptr : std::fopen(file.c_str(), "rb"));
    if (!stream)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken counts as unreadable.
    if (std::fread(bytes.data(), 1, size, stream.get()) != size)
        return std::nullopt;
    return bytes;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path draft = file.string() + ".part";
    std::error_code ignored; // Whatever goes wrong here shows when the draft is written.
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0)
        return;
    const std::string reason = std::generic_category().message(errno);
    std::filesystem::remove(draft, ignored);
    throw FileError(fmt::format("Cannot write {}: {}", file.string(), reason));
}

bool StaysInside(std::string_view path) {
    return std::ranges::none_of(Text::Split(path, '/'), [](const std::string& name) {
        // The length 2 is spelled out because the null character would otherwise end the literal.
        return name.empty() || name == "." || name == ".." ||
               name.find_first_of(std::string_view("\\\0", 2)) != name.npos;
    });
}

} // namespace Platform::Files
