/*
 * Asks whether to delete the world at the raw index that the menu holds, and deletes it when the
 * player agrees. Either way the dialog then closes.
 */
#include "tesselund/builtin/mainmenu/tabs.h"
#include "tesselund/builtin/mainmenu/translate.h"
#include "tesselund/builtin/mainmenu/widgets.h"

namespace tesselund::builtin::mainmenu {

Form dialog_delete_world(Menu& menu) {
    // Null for an index without a world, in which case the question shows an empty name.
    const WorldSpec* world = at_row(menu.worldlist.raw(), menu.world_to_del);
    return Form()
        .label({5, 4}, translate("Delete World \"$1\"?", {world ? world->name : ""}))
        .button({5, 6}, BUTTON_SIZE, "world_delete_confirm", translate("Yes"))
        .button({8, 6}, BUTTON_SIZE, "world_delete_cancel", translate("No"));
}

void handle_delete_world_buttons(Menu& menu, const Fields& fields) {
    if (fields.contains("world_delete_confirm") &&
        at_row(menu.worldlist.raw(), menu.world_to_del)) {
        menu.gamedata.errormessage = menu.services.delete_world(menu.world_to_del);
        // Raw indices may shift once a world is gone, so the old one is dropped before the list is
        // fetched again.
        menu.world_to_del = 0;
        menu.worldlist.refresh();
    }
    menu.tabbuilder.checkretval(dialog_closed(menu.settings));
}

}  // namespace tesselund::builtin::mainmenu
