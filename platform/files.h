// Whole files, read at once and replaced at once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tesselund {

// Nothing when there is no such file. Any other failure raises an error with the path and the
// system's message.
std::optional<std::string> read_file(const std::filesystem::path& path);

enum class Readers { everyone, owner };

// Writes a temporary file, flushes it to the disk and renames it. A failure raises an error and
// leaves the old file whole.
void replace_file(const std::filesystem::path& path, std::string_view content,
                  Readers readers = Readers::everyone);

}  // namespace tesselund
