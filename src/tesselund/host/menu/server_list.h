// A list of servers in a file: a JSON list of objects with the fields of FavoriteSpec.
#pragma once

#include <filesystem>
#include <vector>

#include "tesselund/platform/menu.h"

namespace tesselund::host {

// The servers of a list file, and the entry that the file holds for each.
struct ServerList {
    std::vector<FavoriteSpec> servers;
    std::vector<Value> entries;
};

// A missing file is an empty list. A damaged file or entry is passed over with a warning.
ServerList read_server_list(const std::filesystem::path& path, const SharedServices& services);
// Takes the server at that row of a list read earlier out of the file, and writes the other
// entries back with every field that they hold, those passed over too; the file is for its owner
// alone. False, and nothing written, when the file no longer holds that server as it was read
// (among the entries alike, which one it was). A failure raises an error, and so does a damaged
// file, which stays.
bool delete_server(const std::filesystem::path& path, const std::vector<Value>& read, int row,
                   const Json& json);

}  // namespace tesselund::host
