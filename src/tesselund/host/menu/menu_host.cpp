/*
 * Stands between the menu's script and the program. User input enters through `submit` and
 * `escape`, and `poll` answers requests for servers; all three call the script through `run`,
 * which logs its errors and saves the settings. The script's calls come back into the other
 * methods, which change worlds, favourites and the shown form. When a game is chosen, `game_start`
 * turns the script's game data into what is to be opened.
 */
#include "tesselund/host/menu/menu_host.h"

#include <algorithm>

#include "tesselund/host/engine.h"
#include "tesselund/host/mapgen/generator.h"
#include "tesselund/host/menu/server_list.h"

namespace tesselund::host {
namespace {

constexpr std::string_view FAVORITES_FILE = "favorites.json";

// The error's message, if the deed raises one.
std::optional<std::string> complaint_of(const std::function<void()>& deed) try {
    // Only what derives from std::exception becomes a message; anything else passes through.
    deed();
    return {};
} catch (const std::exception& error) {
    return error.what();
}

// A module that stands in for others is on only where the world says so.
bool is_on(const ModuleSpec& module, const WorldConfig& config) {
    const auto choice = config.modules.find(module.folder);
    // The world's own choice goes first, whichever way it points.
    return choice != config.modules.end() ? choice->second : module.replaces.empty();
}

}  // namespace

MenuHost::MenuHost(Journal& journal, SettingsFile& settings, MenuOptions options)
    : journal_(journal),
      settings_(settings),
      options_(std::move(options)),
      shared_(journal, options_.seed),
      worlds_(journal, options_.user_path / "worlds"),
      environment_(shared_.with(settings), *this) {}

void MenuHost::run(const std::function<void()>& callback) {
    if (const auto complaint = complaint_of(callback))
        journal_.error("Error in the main menu: ", *complaint);
    // Saved even if the callback failed, so settings that it changed before the error are kept.
    if (const auto complaint = complaint_of([&] { settings_.save(); }))
        journal_.error("The settings could not be saved: ", *complaint);
}

void MenuHost::submit(const Fields& fields) {
    // `complete` returns fields of its own, so the handler may replace `form_` through
    // `update_formspec` while it runs.
    run([&] { environment_.button_handler(form_.complete(fields)); });
}

void MenuHost::escape() {
    run([&] { environment_.event_handler(MenuEvent::MenuQuit); });
}

bool MenuHost::poll() {
    // Emptied before any answer is given: a callback that asks again is queued for the next poll
    // and does not grow the list being walked.
    const auto fetches = std::exchange(fetches_, {});
    for (const auto& answer : fetches) {
        const std::string path = settings_.get("serverlist_file").value_or("");
        std::error_code unreadable;
        if (path.empty()) {
            journal_.print(
                "There is no network: the public servers are those of the JSON file "
                "that the setting serverlist_file names, and it names none.");
        } else if (!std::filesystem::exists(path, unreadable)) {
            // Unlike a user's favourites, which may have none yet, a list that was named must be
            // there.
            journal_.warning("There are no public servers: serverlist_file names ", quote(path),
                             ", which does not exist");
        }
        // The callback gets an answer even without a file, namely an empty list. Errors in reading
        // are logged by `run` like those of the script.
        run([&] {
            answer(path.empty() ? std::vector<FavoriteSpec>()
                                : read_server_list(path, environment_).servers);
        });
    }
    return !fetches.empty();
}

GameStart MenuHost::game_start() {
    const GameData& game = environment_.gamedata;
    // Outside singleplayer, world 0 means joining a server, and any other number means hosting
    // that world.
    if (!game.singleplayer && game.selected_world == 0) {
        throw Error(
            concat("Can't join ", game.address, ":", game.port, ": this program has no network"));
    }
    const std::filesystem::path world = worlds_.path_of(game.selected_world);
    // Another program may have deleted it since the list was read, and opening a world that is
    // not there makes a new one.
    std::error_code unchecked;
    // With an error code the check does not throw, and a folder that cannot be examined counts as
    // gone.
    if (!std::filesystem::is_directory(world, unchecked))
        throw Error(concat("The world ", quote(world.filename().string()), " is no longer there"));
    worlds_.config_of(game.selected_world);  // A damaged one says what is wrong with it.
    if (game.singleplayer) return {world, true, "singleplayer"};
    settings_.set_for_this_run("name", game.playername);
    return {world, false, game.playername, game.password};
}

void MenuHost::update_formspec(std::string_view formspec) {
    // What was typed into the old form is dropped, and the values start again from the new text.
    form_ = FormState(formspec);
    journal_.emit(FormEvent{.text = std::string(formspec)});
}

void MenuHost::sound_play(std::string_view name, bool loop) {
    journal_.emit(SoundEvent{.name = std::string(name), .loop = loop});
}

void MenuHost::show_keys_menu() {
    journal_.print("The console has no keys to bind.");
}

std::string MenuHost::get_version() const {
    return std::string(VERSION);
}

Texts MenuHost::get_mapgen_names() const {
    return generator_names();
}

std::optional<std::string> MenuHost::create_world(std::string_view name, int game) {
    // Games count from 1 here. A returned text is a complaint, and nothing returned means success.
    if (game < 1 || game > std::ssize(options_.games)) return "There is no such game";
    const bool has_typed_seed = !settings_.get("fixed_map_seed").value_or("").empty();
    // A typed seed goes before the one from the options, which is then held back.
    WorldConfig config = new_world_config(settings_, has_typed_seed ? std::nullopt : options_.seed);
    config.gameid = options_.games[game - 1].id;
    return complaint_of([&] { worlds_.create(name, config); });
}

std::optional<std::string> MenuHost::delete_world(int world) {
    return complaint_of([&] { worlds_.remove(world); });
}

std::vector<ModuleSpec> MenuHost::modules_of(const WorldConfig& config) const {
    const auto game = std::ranges::find(options_.games, config.gameid, &GameSpec::id);
    // A world whose game is not among the options has no modules.
    return game == options_.games.end() ? std::vector<ModuleSpec>() : game->modules;
}

Texts MenuHost::get_world_modules(int world) {
    const WorldConfig config = worlds_.config_of(world);
    Texts folders, replaced;
    for (const ModuleSpec& module : modules_of(config)) {
        if (!is_on(module, config)) continue;
        folders.push_back(module.folder);
        replaced.insert(replaced.end(), module.replaces.begin(), module.replaces.end());
    }
    // A second pass, since a module may come later in the list than the one it replaces. If b
    // replaces a, a drops out as soon as b is on, unless the world's configuration names a itself.
    std::erase_if(folders, [&](const std::string& folder) {
        return std::ranges::count(replaced, folder) > 0 && !config.modules.contains(folder);
    });
    return folders;
}

std::optional<std::string> MenuHost::set_world_modules(int world, const Texts& folders) {
    return complaint_of([&] {
        WorldConfig config = worlds_.config_of(world);
        // Writes a choice for every module of the game, also for those that are off. From then on
        // nothing is left to the defaults, and `get_world_modules` gives back just the chosen
        // ones. Folders that the game does not have are ignored.
        for (const ModuleSpec& module : modules_of(config))
            config.modules[module.folder] = std::ranges::count(folders, module.folder) > 0;
        write_world_config(worlds_.path_of(world), config);
    });
}

std::vector<FavoriteSpec> MenuHost::get_favorites() {
    ServerList read = read_server_list(options_.user_path / FAVORITES_FILE, environment_);
    // Kept so that a row given to `delete_favorite` can be matched with what the user saw, even if
    // the file has changed since.
    shown_favorites_ = std::move(read.entries);
    // A member is not moved out by a plain return, which would copy the list.
    return std::move(read.servers);
}

void MenuHost::delete_favorite(int row) {
    bool is_deleted = false;
    const auto complaint = complaint_of([&] {
        // `row` counts in the list from the last `get_favorites`, which is not shortened here, so
        // the menu has to read the list again to get new row numbers.
        is_deleted = delete_server(options_.user_path / FAVORITES_FILE, shown_favorites_, row,
                                   environment_.json);
    });
    if (complaint) {
        journal_.warning("The favourites could not be saved: ", *complaint);
    } else if (!is_deleted) {
        journal_.warning("No server was deleted: ", FAVORITES_FILE,
                         " no longer holds the one chosen as it was shown");
    }
}

void MenuHost::fetch_public_servers(std::function<void(std::vector<FavoriteSpec>)> answer) {
    // Only queued: the answer comes from the next `poll`, never from within this call.
    fetches_.push_back(std::move(answer));
}

Texts MenuHost::get_dirlist(const std::string& path, bool folders_only) const {
    return list_folder(path, folders_only);
}

}  // namespace tesselund::host
