/*
 * Shows the modules of all installed games on one tab, and edits the modules of a single world in
 * a dialog. The dialog must be prepared first, which loads the world's modules into a choice held
 * here. Checkbox events change only that choice, the form is drawn from it, and saving hands it to
 * the services. Cancelling leaves the world as it was.
 */
#include "tesselund/builtin/mainmenu/mod_manager.h"

#include "tesselund/builtin/mainmenu/rows.h"
#include "tesselund/builtin/mainmenu/translate.h"
#include "tesselund/builtin/mainmenu/widgets.h"

namespace tesselund::builtin::mainmenu {
namespace {

// Used both to draw a checkbox and to find its event, so the two must agree.
std::string checkbox_of(const ModuleSpec& module) {
    return "cb_mod_" + module.folder;
}

std::string caption_of(const ModuleSpec& module) {
    if (module.replaces.empty()) return module.folder;
    return translate("$1 (in place of $2)", {module.folder, join(module.replaces, ", ")});
}

}  // namespace

bool ModManager::prepare_world_dialog(const WorldSpec& world, int raw_index) {
    // When the game is not installed there is no position, and so no game.
    const GameSpec* game = at_row(games_.games(), games_.position_of(world.gameid));
    if (!game) {
        environment_.gamedata.errormessage =
            translate("The game \"$1\" is not installed", {world.gameid});
        return false;
    }
    try {
        // Pairs the modules that the game offers with those the world has now. Any choice left
        // from an earlier dialog is replaced.
        choice_ = ModuleChoice(game->modules, environment_.services.get_world_modules(raw_index));
    } catch (const Error& error) {  // Such as a world that another program has deleted.
        environment_.gamedata.errormessage = error.what();
        return false;
    }
    // Stored for the save, which has to reach the same world. A failure above returns early and
    // leaves these two fields unchanged.
    world_to_configure_ = raw_index;
    world_name_ = world.name;
    return true;
}

Form ModManager::gettab(std::string_view tab) const {
    if (tab == "mod_mgr") return tab_mods();
    if (tab == "dialog_configure_world") return dialog_configure_world();
    return {};
}

Form ModManager::tab_mods() const {
    Texts rows;
    for (const GameSpec& game : games_.games()) {
        rows.push_back(concat(qv_color_blue, game.name));
        for (const ModuleSpec& module : game.modules) {
            // A module that replaces others is shown in grey, as it is not on by default.
            const bool on_by_default = module.replaces.empty();
            rows.push_back(
                concat(on_by_default ? qv_color_green : qv_color_grey, "  ", caption_of(module)));
        }
    }
    return Form()
        .label({4, 0.5}, translate("Installed mods:"))
        .add(text_list({4, 1}, {11, 9}, "", rows));
}

Form ModManager::dialog_configure_world() const {
    constexpr int ROWS_PER_COLUMN = 18;
    Form form;
    form.label({0.5, 0}, translate("Mods of the world \"$1\":", {world_name_}));
    int index = 0;
    for (const ModuleSpec& module : choice_.modules()) {
        // Fills one column downwards before the next. Index 20 lands in column 1, row 2, so at x
        // 7.5 and y 1.75.
        const int column = index / ROWS_PER_COLUMN, row = index % ROWS_PER_COLUMN;
        form.checkbox({0.5 + 7 * column, 0.75 + 0.5 * row}, checkbox_of(module), caption_of(module),
                      choice_.is_on(module));
        ++index;
    }
    return form.button({5, 10.8}, BUTTON_SIZE, "btn_config_world_save", translate("Save"))
        .button({8, 10.8}, BUTTON_SIZE, "btn_config_world_cancel", translate("Cancel"));
}

std::optional<TabStateChange> ModManager::handle_buttons(std::string_view tab,
                                                         const Fields& fields) {
    if (tab != "dialog_configure_world") return std::nullopt;
    for (const ModuleSpec& module : choice_.modules()) {
        // Empty when the event does not concern this checkbox, and then neither line below
        // applies.
        const std::optional<bool> on = checkbox_state(fields, checkbox_of(module));
        if (on == true) choice_.turn_on(module);
        if (on == false) choice_.turn_off(module);
    }
    // Comes after the checkboxes, so a change that arrives in the same event is saved too.
    if (fields.contains("btn_config_world_save") || fields.contains("key_enter")) {
        environment_.gamedata.errormessage =
            environment_.services.set_world_modules(world_to_configure_, choice_.folders_on());
    } else if (!fields.contains("btn_config_world_cancel")) {
        // After a mere checkbox event the dialog stays open.
        return std::nullopt;
    }
    // Reached by both saving and cancelling. A failed save closes the dialog too, with its message
    // left in the game data.
    return dialog_closed(environment_.settings);
}

}  // namespace tesselund::builtin::mainmenu
