/*
 * Runs the menu as a loop of one page: each set of fields goes through button_handler, which
 * changes the Menu and then draws anew through update. Both handlers share one Menu, created by
 * load_simple_menu.
 */
#include "tesselund/builtin/mainmenu/simple_menu.h"

#include "tesselund/builtin/mainmenu/menu.h"
#include "tesselund/builtin/mainmenu/translate.h"
#include "tesselund/builtin/mainmenu/widgets.h"

namespace tesselund::builtin::mainmenu {
namespace {

Form page(const Menu& menu) {
    return fixed_size_form({8, 7})
        .label({0, 0}, translate("Select World:"))
        .add(text_list({0, 0.5}, {7.8, 4}, "worlds", menu.render_world_list(),
                       menu.selected_world_row()))
        .button({0, 5}, BUTTON_SIZE, "play", translate("Play"))
        .field({0.3, 6.5}, {5, 0.5}, "te_world_name", translate("World name"), "")
        .button({5.4, 6.2}, BUTTON_SIZE, "world_create", translate("New"));
}

// While an error message is set, it takes the place of the page, so failures need only store a
// text.
void update(const Menu& menu) {
    const std::optional<std::string>& error = menu.gamedata.errormessage;
    menu.services.update_formspec((error ? error_box(*error) : page(menu)).text());
}

void create_world(Menu& menu, const std::string& name) {
    if (name.empty() || !menu.lastgame()) {
        menu.gamedata.errormessage = translate("No worldname given or no game selected");
    } else {
        menu.create_world(name, menu.last_game);
    }
}

// The confirmation clears the old error first; cleared later, it would wipe out an error that this
// same call sets.
void button_handler(Menu& menu, const Fields& fields) {
    if (fields.contains("btn_error_confirm")) menu.gamedata.errormessage.reset();
    const std::optional<int> world = menu.world_selected_in("worlds");
    const std::optional<ListEvent> event = list_event(fields, "worlds");
    const bool double_clicked = event && event->type == ListEvent::Type::double_clicked;
    if (event) menu.select_world(world);

    // Making a world wins over playing. Play needs a selected row, and a double click counts as
    // play.
    if (fields.contains("world_create")) {
        create_world(menu, field_of(fields, "te_world_name").value_or(""));
    } else if (world && (fields.contains("play") || double_clicked)) {
        menu.gamedata.selected_world = *world;
        menu.gamedata.singleplayer = true;
        menu.services.start();
    }
    update(menu);
}

}  // namespace

void load_simple_menu(MenuEnvironment& environment) {
    const auto menu = std::make_shared<Menu>(environment);
    // Each handler holds a share of the Menu, which therefore outlives this function.
    environment.button_handler = [menu](const Fields& fields) { button_handler(*menu, fields); };
    environment.event_handler = [menu](MenuEvent event) {
        event == MenuEvent::MenuQuit ? menu->services.close() : update(*menu);
    };
    menu->init();
    update(*menu);
}

}  // namespace tesselund::builtin::mainmenu
