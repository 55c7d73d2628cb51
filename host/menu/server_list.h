// A list of servers in a file: a JSON list of objects with the fields of FavoriteSpec.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/menu.h"

namespace tesselund::host {

// A missing file is an empty list. A damaged file or entry is passed over with a warning.
std::vector<FavoriteSpec> read_server_list(const std::filesystem::path& path,
                                           const SharedServices& services);
// Leaves the passwords out. A failure raises an error, and so does a damaged file, which stays.
void write_server_list(const std::filesystem::path& path, const std::vector<FavoriteSpec>& servers,
                       const Json& json);

}  // namespace tesselund::host
