/*
 * Builds a page of labels alone, with no button to handle; the version is asked for at each
 * drawing.
 */
#include "tesselund/builtin/mainmenu/addresses.h"
#include "tesselund/builtin/mainmenu/tabs.h"

namespace tesselund::builtin::mainmenu {

Form tab_credits(Menu& menu) {
    return Form()
        .label({4, 1}, "Tesselund " + menu.services.get_version())
        .label({4, 1.5}, HOME_PAGE)
        .label({4, 3}, "Contributors:")
        .label({4, 3.5}, CONTRIBUTORS_PAGE);
}

}  // namespace tesselund::builtin::mainmenu
