#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The file's content; nothing when it is missing or can't be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Writes through a temporary file that is synced and renamed, so the file is always whole: the old one or the new.
/// With a `backup`, the old one moves there if it can; the new one is written all the same. Makes the folder if need
/// be. Throws `std::system_error`.
void replaceFile(const std::filesystem::path& file, const std::string& content,
                 const std::filesystem::path& backup = {});

/// Renames a damaged file to a free name beside it, and gives whether it could.
bool keepAside(const std::filesystem::path& file);

} // namespace engine
