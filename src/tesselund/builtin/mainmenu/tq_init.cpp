/*
 * Ties the tabs, dialogs and support packages together into one running menu. `load_tabbed_menu`
 * builds the shared `Menu` and hooks up two handlers; from then on a submission goes through
 * `button_handler` and other events through `event_handler`. Both change the state in `Menu` first
 * and then call `update`, which draws the whole form anew from that state. The frame's
 * `current_tab` decides which builder and which handler are used.
 */
#include "tesselund/builtin/mainmenu/tq_init.h"

#include <array>

#include "tesselund/builtin/mainmenu/menu_bar.h"
#include "tesselund/builtin/mainmenu/tabs.h"
#include "tesselund/builtin/mainmenu/widgets.h"

namespace tesselund::builtin::mainmenu {
namespace {

// `name` is compared with the frame's `current_tab`. `handle` may be null for a tab that has
// nothing to react to, as with the credits.
struct TabFunctions {
    std::string_view name;
    Form (*build)(Menu&);
    void (*handle)(Menu&, const Fields&);
};

// The dialogs come first: the tab to which one closes then sees the same submission.
constexpr TabFunctions TABFUNCS[] = {
    {"dialog_create_world", dialog_create_world, handle_create_world_buttons},
    {"dialog_delete_world", dialog_delete_world, handle_delete_world_buttons},
    {"singleplayer", tab_singleplayer, handle_singleplayer_buttons},
    {"texture_packs", tab_texture_packs, handle_texture_pack_buttons},
    {"multiplayer", tab_multiplayer, handle_multiplayer_buttons},
    {"settings", tab_settings, handle_settings_buttons},
    {"server", tab_server, handle_server_buttons},
    {"credits", tab_credits, nullptr},
};

std::array<SupportPackage*, 3> support_packages(Menu& menu) {
    return {&menu.modmgr, &menu.gamemgr, &menu.modstore};
}

Form gettab(Menu& menu) {
    const TabBuilder& frame = menu.tabbuilder;
    Form form;
    if (frame.show_buttons) form.add(frame.tab_header(menu.defaulttexturedir));
    for (const TabFunctions& tab : TABFUNCS) {
        if (tab.name == frame.current_tab) form.add(tab.build(menu));
    }
    // The packages are asked about every tab, including the built-in ones, and what they return is
    // added after the frame's own elements.
    for (const SupportPackage* package : support_packages(menu)) {
        form.add(package->gettab(frame.current_tab));
    }
    return form;
}

void update(Menu& menu) {
    // While an error message is set it replaces the whole menu. It goes away when `button_handler`
    // sees `btn_error_confirm`.
    if (menu.gamedata.errormessage) {
        menu.services.update_formspec(error_box(*menu.gamedata.errormessage).text());
        return;
    }
    Form form = fixed_size_form({15.5, 11.625});
    if (menu.tabbuilder.show_buttons) {
        form.image({-0.3, -0.3}, {3.5, 2}, menu.defaulttexturedir + "menu.png");
    }
    form.element("background", {XY{-50, -50}, XY{115.5, 111.625},
                                Form::Part::name(menu.defaulttexturedir + "background.png")});
    form.add(gettab(menu));
    menu.services.set_clouds(true);
    menu.services.update_formspec(form.text());
}

// Brings the game filter in line with the tab. Singleplayer applies the last game on each
// submission, since that game may just have changed. Other tabs reset the filter once, on arrival,
// and a dialog leaves it as it is.
void handle_tab_buttons(Menu& menu, const Fields& fields) {
    TabBuilder& frame = menu.tabbuilder;
    frame.follow_tab_click(fields, menu.settings);
    if (frame.current_tab == "singleplayer") {
        menu.update_gametype(GameFilter::last_game);
    } else if (frame.current_tab != frame.old_tab && !frame.is_dialog) {
        menu.update_gametype(GameFilter::reset);
    }
    // Must come after the comparison above, or no change of tab would be noticed.
    frame.old_tab = frame.current_tab;
}

void button_handler(Menu& menu, const Fields& fields) {
    TabBuilder& frame = menu.tabbuilder;
    if (fields.contains("btn_error_confirm")) menu.gamedata.errormessage.reset();
    for (SupportPackage* package : support_packages(menu)) {
        frame.checkretval(package->handle_buttons(frame.current_tab, fields));
    }
    // `current_tab` is compared afresh for each entry, so a handler that changes it affects the
    // entries after it. A dialog opened by a tab doesn't see the submission that opened it,
    // because its entry has already been passed.
    for (const TabFunctions& tab : TABFUNCS) {
        if (tab.name == frame.current_tab && tab.handle) tab.handle(menu, fields);
    }
    handle_tab_buttons(menu, fields);
    handle_menu_bar_buttons(menu, fields);
    // The flag works once: reading it also clears it, so the next submission draws again.
    if (!std::exchange(frame.skipformupdate, false)) update(menu);
}

// Anything but a refresh is a wish to leave. Outside a dialog it closes the menu; inside one it
// returns to the last chosen tab, unless the dialog has set `ignore_menu_quit`, and then nothing
// happens.
void event_handler(Menu& menu, MenuEvent event) {
    TabBuilder& frame = menu.tabbuilder;
    if (event == MenuEvent::Refresh) {
        update(menu);
    } else if (!frame.is_dialog) {
        menu.services.close();
    } else if (!frame.ignore_menu_quit) {
        frame.checkretval(dialog_closed(menu.settings));
        menu.update_gametype(GameFilter::last_game);
        update(menu);
    }
}

}  // namespace

void load_tabbed_menu(MenuEnvironment& environment) {
    const auto menu = std::make_shared<Menu>(environment);
    // Both handlers hold the shared pointer, which keeps the `Menu` alive after this function
    // returns.
    environment.button_handler = [menu](const Fields& fields) { button_handler(*menu, fields); };
    environment.event_handler = [menu](MenuEvent event) { event_handler(*menu, event); };

    menu->init();
    menu->tabbuilder.init(menu->settings);
    // Can be read only after the frame's `init`, which loads the remembered tab.
    const bool singleplayer = menu->tabbuilder.current_tab == "singleplayer";
    menu->update_gametype(singleplayer ? GameFilter::last_game : GameFilter::reset);
    menu->services.sound_play("main_menu", true);
    update(*menu);
}

}  // namespace tesselund::builtin::mainmenu
