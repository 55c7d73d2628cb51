/*
 * Lists, creates and deletes worlds, each a folder with a configuration inside one common folder.
 * A scan fills the list, and the other calls that take a number look it up there, so a number
 * keeps its meaning until the next scan. Creating and removing leave the list as it was, and only
 * another scan shows their effect.
 */
#include "tesselund/host/menu/world_list.h"

#include <algorithm>

namespace tesselund::host {
namespace {

namespace fs = std::filesystem;

WorldConfig require_config(const fs::path& world) {
    std::optional<WorldConfig> config = read_world_config(world);
    if (!config) throw Error(concat(world.string(), " has no world.conf"));
    return std::move(*config);
}

// The name becomes a folder's, and must not lead anywhere else.
bool is_safe_name(std::string_view name) {
    // With an empty name the path would be the worlds' folder itself, and with ".." the one above
    // it.
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, [](char c) {
        return c == '/' || c == '\\' || is_control(c);
    });
}

}  // namespace

Texts list_folder(const fs::path& path, bool folders_only) {
    Texts names;
    std::error_code error, unchecked;
    // An error ends the loop without an exception and keeps the names found so far. The separate
    // `unchecked` lets an entry whose type can't be told be passed over without ending the
    // listing.
    for (fs::directory_iterator entry(path, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (!folders_only || entry->is_directory(unchecked))
            names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::vector<WorldSpec> WorldList::scan() {
    worlds_.clear();
    for (const std::string& name : list_folder(folder_, true)) {
        try {
            // The configuration is read before anything is added, so a damaged world takes up no
            // number.
            worlds_.push_back({name, require_config(folder_ / name).gameid, folder_ / name});
        } catch (const Error& error) {
            log_.warning("Skipping the world ", quote(name), ": ", error.what());
        }
    }
    return worlds_;
}

fs::path WorldList::path_of(int world) const {
    // Before the first scan the list is empty, and every number is refused.
    if (world < 1 || world > std::ssize(worlds_)) throw Error("No world is selected");
    return worlds_[world - 1].path;
}

WorldConfig WorldList::config_of(int world) const {
    return require_config(path_of(world));
}

void WorldList::create(std::string_view name, const WorldConfig& config) {
    if (!is_safe_name(name))
        throw Error(
            "A world's name can't be \".\" or \"..\", or hold a slash, a backslash or a control "
            "character");
    std::error_code error;
    fs::create_directories(folder_, error);
    // False without an error means that the folder was there before, so an existing world is never
    // written over.
    if (!fs::create_directory(folder_ / name, error)) {
        throw Error(concat("The world ", quote(name), " could not be created: ",
                           error ? error.message() : "its folder exists already"));
    }
    try {
        write_world_config(folder_ / name, config);
    } catch (const Error&) {
        // fs::remove takes only an empty folder. This frees the name again for another try, and
        // the first error is the one passed on.
        fs::remove(folder_ / name, error);
        throw;
    }
}

void WorldList::remove(int world) {
    const fs::path path = path_of(world);
    // Held until the function returns, so that it covers the whole deletion.
    const WorldLock not_in_use(path);
    std::error_code error;
    fs::remove_all(path, error);  // It removes links, and never what they lead to.
    if (error)
        throw Error(
            concat("The world ", path.string(), " could not be deleted: ", error.message()));
}

}  // namespace tesselund::host
