// The client's side of the main menu: its services, for real, under the user's folder.
//
//     MenuHost menu(journal, settings, options);
//     builtin::start(menu.environment(), "mainmenu");
//     while (menu.state() == MenuHost::State::open) { menu.submit(...); menu.poll(); }
//
// The forms arrive in the journal.
#pragma once

#include <filesystem>
#include <memory>

#include "tesselund/host/menu/form_state.h"
#include "tesselund/host/menu/world_list.h"
#include "tesselund/host/services/journal.h"
#include "tesselund/host/services/settings_file.h"
#include "tesselund/host/services/worldless.h"
#include "tesselund/platform/menu.h"

namespace tesselund::host {

struct MenuOptions {
    // Home of "worlds", "textures" and "favorites.json".
    std::filesystem::path user_path;
    // The client's own data, with its "textures".
    std::filesystem::path share_path;
    std::vector<GameSpec> games;
    // The map seed of a new world whose "Seed" field is empty, and the start of made-up clocks.
    std::optional<std::uint64_t> seed;
};

// What the menu asked to have started.
struct GameStart {
    std::filesystem::path world_path;
    bool singleplayer = false;
    // The player who joins at once.
    std::string playername, password;
};

class MenuHost : public MenuServices {
public:
    enum class State { open, started, closed };

    MenuHost(Journal& journal, SettingsFile& settings, MenuOptions options);

    // Put a message into its `gamedata.errormessage` before the start-up to have it shown first.
    MenuEnvironment& environment() { return environment_; }
    State state() const { return state_; }
    const FormState& form() const { return form_; }

    // The form's other fields go along as they stand. Each call saves the settings that changed.
    void submit(const Fields& fields);
    void escape();
    // Delivers what was being fetched, and answers whether there was anything.
    bool poll();

    // Once the state is `started`. A hosted game's player is made its administrator for this run.
    // What can't be started, such as a remote server, raises an error to show in the next menu.
    GameStart game_start();

    void update_formspec(std::string_view formspec) override;
    std::optional<int> get_selected_row(std::string_view element) const override {
        return form_.selected_row(element);
    }
    void start() override { state_ = State::started; }
    void close() override { state_ = State::closed; }
    void set_clouds(bool) override {}  // There is no screen to draw them on.
    void sound_play(std::string_view name, bool loop) override;
    void show_keys_menu() override;
    std::string get_version() const override;

    std::vector<GameSpec> get_games() const override { return options_.games; }
    Texts get_mapgen_names() const override;
    std::vector<WorldSpec> get_worlds() override { return worlds_.scan(); }
    std::optional<std::string> create_world(std::string_view name, int game) override;
    std::optional<std::string> delete_world(int world) override;
    Texts get_world_modules(int world) override;
    std::optional<std::string> set_world_modules(int world, const Texts& folders) override;

    std::vector<FavoriteSpec> get_favorites() override;
    void delete_favorite(int row) override;
    void fetch_public_servers(std::function<void(std::vector<FavoriteSpec>)> answer) override;

    std::string get_texturepath() const override { return options_.user_path / "textures"; }
    std::string get_texturepath_share() const override { return options_.share_path / "textures"; }
    Texts get_dirlist(const std::string& path, bool folders_only) const override;

private:
    void run(const std::function<void()>& callback);
    std::vector<ModuleSpec> modules_of(const WorldConfig& config) const;

    Journal& journal_;
    SettingsFile& settings_;
    MenuOptions options_;
    WorldlessServices shared_;
    WorldList worlds_;
    FormState form_;
    State state_ = State::open;
    std::vector<std::function<void(std::vector<FavoriteSpec>)>> fetches_;
    // The entries of the favourites as last given, whose rows a deletion names.
    std::vector<Value> shown_favorites_;
    MenuEnvironment environment_;
};

}  // namespace tesselund::host
