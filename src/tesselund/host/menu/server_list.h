// A list of servers in a file: a JSON list of objects with the fields of FavoriteSpec.
#pragma once

#include <filesystem>
#include <vector>

#include "tesselund/platform/menu.h"

namespace tesselund::host {

// A missing file is an empty list. A damaged file or entry is passed over with a warning.
std::vector<FavoriteSpec> read_server_list(const std::filesystem::path& path,
                                           const SharedServices& services);
// Takes the server at that row of the list read out of the file, and writes the other entries
// back with every field that they hold, those passed over too. A failure raises an error, and so
// does a damaged file, which stays.
void delete_server(const std::filesystem::path& path, int row, const Json& json);

}  // namespace tesselund::host
