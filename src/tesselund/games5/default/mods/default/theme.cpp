/*
 * Builds the shared look of the game's forms: colours, background, hotbar slots and the player's
 * inventory lists. The pieces are separate forms, so they can be added to others as themed_form
 * does.
 */
#include "tesselund/games5/default/mods/default/default.h"

namespace tesselund::default_ {
namespace {

constexpr int HOTBAR_SLOTS = 8;
// A row and a small gap.
constexpr double HOTBAR_HEIGHT = 1.23;

}  // namespace

Form gui_bg() {
    return Form().element("bgcolor", {"#14181CC8", true});
}

Form gui_bg_img() {
    return Form().element("background", {XY{0, 0}, XY{1, 1}, "default_form_panel.png", true});
}

Form gui_slots() {
    return Form().element("listcolors", {"#2A303680", "#56626E", "#0C0E10"});
}

Form get_hotbar_bg(double x, double y) {
    Form form;
    for (int slot = 0; slot < HOTBAR_SLOTS; ++slot) {
        form.image({x + slot, y}, {1, 1}, "default_hotbar_slot.png");
    }
    return form;
}

Form themed_form(XY size) {
    return Form().size(size).add(gui_bg()).add(gui_bg_img()).add(gui_slots());
}

// The second list starts at index 8, after the hotbar's slots 0 to 7, so no slot shows twice. With
// y at 4, its three rows begin at 5.23.
Form player_main_list(double y) {
    return Form()
        .list("current_player", "main", {0, y}, {HOTBAR_SLOTS, 1})
        .list("current_player", "main", {0, y + HOTBAR_HEIGHT}, {HOTBAR_SLOTS, 3}, HOTBAR_SLOTS);
}

}  // namespace tesselund::default_
