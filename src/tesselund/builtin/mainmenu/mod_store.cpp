/*
 * Adds a button to the tab "mod_mgr" and draws the dialog that it opens. gettab returns an empty
 * form for other tabs, and handle_buttons pairs each tab with its own button, so a field acts only
 * on the tab that drew it.
 */
#include "tesselund/builtin/mainmenu/mod_store.h"

#include "tesselund/builtin/mainmenu/translate.h"
#include "tesselund/builtin/mainmenu/widgets.h"

namespace tesselund::builtin::mainmenu {

Form ModStore::gettab(std::string_view tab) const {
    Form form;
    if (tab == "mod_mgr") {
        form.button({4, 10.5}, BUTTON_SIZE, "btn_mod_store", translate("Mod store"));
    } else if (tab == "dialog_mod_store") {
        form.label({5, 4}, translate("The mod store is empty."));
        form.button({6.5, 6}, BUTTON_SIZE, "btn_mod_store_close", translate("Back"));
    }
    return form;
}

std::optional<TabStateChange> ModStore::handle_buttons(std::string_view tab, const Fields& fields) {
    if (tab == "mod_mgr" && fields.contains("btn_mod_store")) {
        return dialog_opened("dialog_mod_store", TabColumn::hidden);
    }
    if (tab == "dialog_mod_store" && fields.contains("btn_mod_store_close")) {
        // The settings are only borrowed by reference, so they have to outlive this object.
        return dialog_closed(settings_);
    }
    return std::nullopt;
}

}  // namespace tesselund::builtin::mainmenu
