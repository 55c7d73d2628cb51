// The real menu on the real host, with two games and a user's folder that lasts for one test.
#pragma once

#include <filesystem>
#include <memory>

#include "tesselund/builtin/mainmenu/init.h"
#include "tesselund/host/menu/menu_host.h"
#include "tesselund/platform/files.h"
#include "tesselund/platform/form_reader.h"
#include "tests/support/game_test.h"
#include "tests/support/scratch_folder.h"

namespace tesselund::testing {

// A test writes its files and settings first and then calls open(), since worlds and lists are
// read from the scratch folder. Calling open() again gives a new menu over the same folder,
// journal and settings, much like a second start of the program.
class MenuTest : public ::testing::Test {
protected:
    using State = host::MenuHost::State;

    // Only events still in the journal are looked at: what a test has drawn with take_events() no
    // longer counts here, so a test that expects an error has to take it first.
    void TearDown() override {
        for (const host::Event& event : journal.take_events()) {
            const auto* line = std::get_if<host::LogEvent>(&event);
            if (line && line->level == LogLevel::error) ADD_FAILURE() << line->text;
        }
    }

    // The games are handed over here, so a change to them has to come before this call.
    void prepare() {
        menu = std::make_unique<host::MenuHost>(journal, settings,
                                                host::MenuOptions{folder.path(), "share", games});
    }
    void open() {
        prepare();
        builtin::mainmenu::load(menu->environment());
    }
    // Stands for what a player's client sends: the fields by name, all in one go.
    void submit(const Fields& fields) { menu->submit(fields); }
    void press(const std::string& button) { submit({{button, ""}}); }

    void write(const std::filesystem::path& file, std::string_view content) {
        std::filesystem::create_directories((folder.path() / file).parent_path());
        replace_file(folder.path() / file, content);
    }
    void add_world(const std::string& name, const std::string& gameid = "default") {
        write("worlds/" + name + "/world.conf", "mg_name = void\nseed = 1\ngameid = " + gameid);
    }
    // Read from the disk, not from the form, so it also shows what the menu would hide.
    Texts world_folders() const { return host::list_folder(folder.path() / "worlds", true); }

    const std::string& form() const { return menu->form().text(); }
    // The element of that name on the form shown.
    std::optional<FormElement> element(std::string_view name) const {
        // The name's place depends on the type, counted from 0: a checkbox has only a position
        // before it, an image button has position, size and picture, the others position and size.
        // The first match wins.
        for (const FormElement& each : read_form(form())) {
            const std::size_t place = each.type == "checkbox"       ? 1
                                      : each.type == "image_button" ? 3
                                                                    : 2;
            if (each.text(place) == name) return each;
        }
        return std::nullopt;
    }
    // value() throws when the element is missing, so a test fails there and does not mistake a
    // missing list for an empty one.
    Texts rows(std::string_view list) const { return element(list).value().items(3); }
    std::string field(std::string_view name) const { return element(name).value().text(4); }
    bool is_ticked(std::string_view name) const { return element(name).value().text(3) == "true"; }
    // What the error box says; "" when it is not shown.
    std::string error() const {
        return element("btn_error_confirm") ? read_form(form())[1].text(4) : "";
    }
    GameData& gamedata() { return menu->environment().gamedata; }

    // Two modules share the name "mobs" in different folders. "cows" needs a "mobs", and
    // "old_mobs" cannot go with "new_mobs" or "cows", so choosing one module forces others on or
    // off.
    std::vector<GameSpec> games = {
        {"default",
         "Default",
         {{"base", "base"},
          {"mobs", "new_mobs", {"base"}},
          {"cows", "cows", {"mobs"}},
          {"mobs", "old_mobs", {"base"}, {"new_mobs", "cows"}}}},
        {"other", "Other"},
    };
    ScratchFolder folder;
    host::Journal journal;
    host::SettingsFile settings;
    // Declared last and so destroyed first, while the journal and the settings it works with still
    // exist.
    std::unique_ptr<host::MenuHost> menu;
};

}  // namespace tesselund::testing
