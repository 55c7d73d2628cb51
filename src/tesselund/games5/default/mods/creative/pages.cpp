// The two pages of a creative player's inventory form, and their buttons.
#include <algorithm>

#include "tesselund/games5/default/mods/creative/internal.h"
#include "tesselund/games5/default/mods/default/default.h"

namespace tesselund::creative {
namespace {

constexpr XY FORM_SIZE = {8, 8.6};
constexpr double HOTBAR_Y = 4.7;
constexpr int PAGE_COLUMNS = 8, PAGE_ROWS = 3, PAGE_SIZE = PAGE_COLUMNS * PAGE_ROWS;

// Rounds up: 24 items give (24 + 23) / 24 = 1 page, 25 give 2, and an empty list gives 0.
int page_count(const PlayerInventory& shown) {
    return (shown.size + PAGE_SIZE - 1) / PAGE_SIZE;
}

Form carried_items() {
    return default_::player_main_list(HOTBAR_Y).add(default_::get_hotbar_bg(0, HOTBAR_Y));
}

Form trash_slot(XY at) {
    return Form()
        .image({at.x + 0.1, at.y + 0.1}, {0.8, 0.8}, "creative_trash_icon.png")
        .list(concat("detached:", TRASH), "main", at, {1, 1});
}

// The header counts its captions from 1, so their order must follow the values of Tab: `nodes` is
// 3 and "Nodes" is the third caption.
Form tab_header(Tab selected) {
    const Texts captions = {"Crafting", "All", "Nodes", "Tools", "Items"};
    constexpr bool transparent = true, border = false;
    return Form().element(
        "tabheader", {XY{0, 0}, "creative_tabs", captions, int(selected), transparent, border});
}

Form theme() {
    return default_::gui_bg().add(default_::gui_bg_img()).add(default_::gui_slots());
}

// The table has one row whose cells alternate between a colour and the text it applies to, as the
// column types declare. This makes the page number yellow and the total white.
Form pager(int page, int pages) {
    const Texts row = {"#FFFF00", to_text(page), "#FFFFFF", concat("/ ", pages)};
    return Form()
        .button({5.4, 3.3}, {0.8, 1}, "creative_prev", "<")
        .element("tablecolumns", {"color", "text", "color", "text"})
        .element("tableoptions", {"background=#00000000", "highlight=#00000000", "border=false"})
        .element("table", {XY{6.1, 3.55}, XY{1.1, 0.5}, "pagenum", row})
        .button({7.2, 3.3}, {0.8, 1}, "creative_next", ">");
}

// Enter in the field leaves the form open and arrives as "key_enter_field", which receive_fields()
// treats like the search button. The current filter is put back into the field each time the form
// is drawn.
Form search_bar(std::string_view filter) {
    return Form()
        .field({0.3, 3.6}, {2.2, 1}, "creative_filter", "", filter)
        .element("field_close_on_enter", {"creative_filter", false})
        .button({2.1, 3.3}, {0.8, 1}, "creative_search", "?")
        .element("tooltip", {"creative_search", "Search"})
        .button({2.8, 3.3}, {0.8, 1}, "creative_clear", "X")
        .element("tooltip", {"creative_clear", "Reset"});
}

// "3" gives `nodes`, while "2.5" or text that is no number gives `all`. A whole number outside the
// enum, such as 9, is kept as it is, and is_on_tab() then lists everything for it.
Tab read_tab(std::string_view text) {
    const std::optional<double> number = to_number(text);
    return number && *number == floor_to_int(*number) ? Tab(floor_to_int(*number)) : Tab::all;
}

// The pages form a ring.
void turn_page(PlayerInventory& shown, const Fields& fields) {
    // With 50 items the pages start at 0, 24 and 48. Going back from 0 gives -24, which becomes (3
    // - 1) * 24 = 48; going on from 48 gives 72, which becomes 0. For an empty list std::max keeps
    // the start at 0 instead of -24.
    if (fields.contains("creative_prev")) {
        shown.start_i -= PAGE_SIZE;
        if (shown.start_i < 0) shown.start_i = std::max(0, page_count(shown) - 1) * PAGE_SIZE;
    } else if (fields.contains("creative_next")) {
        shown.start_i += PAGE_SIZE;
        if (shown.start_i >= shown.size) shown.start_i = 0;
    }
}

void receive_fields(Creative& creative, ObjectRef player, const Fields& fields) {
    PlayerInventory& shown = creative.inventory_of(player.get_player_name());
    // A new tab or filter changes the list, so the old start may lie beyond its end. The list is
    // updated before the form is drawn, because the form shows the page count taken from the new
    // size.
    const auto list_anew = [&] {
        shown.start_i = 0;
        creative.update_creative_inventory(player.get_player_name());
        creative.set_creative_formspec(player, 0);
    };

    // Tested first, so other fields that arrive as the form closes, such as a half-typed filter,
    // change nothing.
    if (fields.contains("quit")) {
        if (shown.tab_id == Tab::crafting) creative.set_crafting_formspec(player);
    } else if (const auto tab = field_of(fields, "creative_tabs")) {
        shown.tab_id = read_tab(*tab);
        shown.start_i = 0;
        // The crafting page shows no item list, so the list is left as it was until another tab is
        // chosen.
        shown.tab_id == Tab::crafting ? creative.set_crafting_formspec(player) : list_anew();
    } else if (fields.contains("creative_clear")) {
        shown.filter.clear();
        list_anew();
    } else if (fields.contains("creative_search") ||
               field_of(fields, "key_enter_field") == "creative_filter") {
        // Lowered here because is_listed() compares it with lowered descriptions. A missing field
        // counts as an empty filter.
        shown.filter = lower(field_of(fields, "creative_filter").value_or(""));
        list_anew();
    } else {
        // Fields that hold neither arrow leave the start alone, and the same page is drawn again.
        turn_page(shown, fields);
        creative.set_creative_formspec(player, shown.start_i);
    }
}

}  // namespace

// Draws from `start_i` but does not store it, so callers keep the player's own start in step. A
// start of 24 is shown as page 24 / 24 + 1 = 2.
void Creative::set_creative_formspec(ObjectRef player, int start_i) {
    const PlayerInventory& shown = inventory_of(player.get_player_name());
    const std::string location = concat("detached:", shown.inventory_name);
    Form form;
    // The order matters: the bare listring joins the last two lists added, the player's own and
    // the trash, so no other list may come between it and the trash slot. The later listrings pair
    // the player's list with the creative one.
    form.size(FORM_SIZE)
        .list(location, "main", {0, 0}, {PAGE_COLUMNS, PAGE_ROWS}, start_i)
        .add(carried_items())
        .add(trash_slot({4, 3.3}))
        .element("listring", {})
        .add(pager(start_i / PAGE_SIZE + 1, page_count(shown)))
        .add(search_bar(shown.filter))
        .add(tab_header(shown.tab_id))
        .listring("current_player", "main")
        .listring(location, "main")
        .add(theme())
        .add(Form::verbatim(formspec_add));
    player.set_inventory_formspec(form.text());
}

// The header's tab is fixed and the entry in player_inventory is not read, so this works without
// one, unlike set_creative_formspec().
void Creative::set_crafting_formspec(ObjectRef player) const {
    Form form;
    form.size(FORM_SIZE)
        .list("current_player", "craft", {2, 0.3}, {3, 3})
        .image({5, 1.3}, {1, 1}, "gui_furnace_arrow_bg.png^[transformR270")
        .list("current_player", "craft_result", {6, 1.3}, {1, 1})
        .add(carried_items())
        .add(trash_slot({1, 3.3}))
        .add(tab_header(Tab::crafting))
        .listring("current_player", "main")
        .listring("current_player", "craft")
        .add(theme());
    player.set_inventory_formspec(form.text());
}

void load_pages(Creative& creative) {
    creative.core.hooks.on_player_receive_fields.add(
        [&creative](ObjectRef player, std::string_view formname, const Fields& fields) {
            // An empty form name means the player's own inventory form; fields of other forms are
            // ignored. Returning false lets the remaining handlers see the fields as well.
            if (formname.empty()) receive_fields(creative, player, fields);
            return false;
        });
}

}  // namespace tesselund::creative
