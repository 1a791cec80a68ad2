#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Files {

/// The file's bytes; none when it is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Writes beside `file` and then renames, so a reader or a crash finds either the old content or
/// all of the new. Creates the folder. Throws FileError.
void Write(const std::filesystem::path& file, std::string_view bytes);

/// True for a relative path of plain names, which cannot lead out of the folder it is joined to.
bool StaysInside(std::string_view path);

} // namespace Platform::Files
