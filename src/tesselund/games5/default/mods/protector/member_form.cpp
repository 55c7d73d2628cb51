// The form on which an owner names the members of a protection node.
#include <algorithm>

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/protector/internal.h"

namespace tesselund::protector {
namespace {

// Followed by the node's position, and by the member's name.
constexpr std::string_view FORM_PREFIX = "protector:node_";
// The rest of a delete button's field name is the member to remove, so `edit_members` needs no
// other lookup.
constexpr std::string_view DELETE_PREFIX = "protector_del_member_";

// Four columns in three rows.
constexpr int COLUMNS = 4, GRID_CELLS = 12;

// Places count from 0, row by row, two units apart and starting at height 3, below the labels.
// Place 5 is column 1 of row 1, which gives {2, 4}.
XY grid_place(int index, XY offset = {}) {
    const int column = index % COLUMNS, row = index / COLUMNS;
    return {column * 2 + offset.x, row + 3 + offset.y};
}

// Several names may be entered at once, parted by spaces. Additions come before deletions, so a
// name that is in both ends up removed.
void edit_members(MetadataRef meta, const Fields& fields) {
    const std::string entry = field_of(fields, "protector_add_member").value_or("");
    for (const std::string& name : split(entry, " ")) add_member(meta, name);
    for (const auto& [field, text] : fields) {
        if (field.starts_with(DELETE_PREFIX)) del_member(meta, field.substr(DELETE_PREFIX.size()));
    }
}

// Each check drops the event silently: another module's form, a position that cannot be read, a
// cell without a protection node, or a player who may not manage it.
void receive_fields(const Protector& protector, ObjectRef player, std::string_view formname,
                    const Fields& fields) {
    if (!formname.starts_with(FORM_PREFIX)) return;
    const std::optional<Position> pos = string_to_pos(formname.substr(FORM_PREFIX.size()));
    if (!pos) return;
    // The form's name comes from the client, which may name any cell.
    const Cell cell = nearest_cell(*pos);
    if (!protector.nodes.contains(protector.core.world.get_node(cell))) return;
    // Having been shown the form proves nothing, for the nodes around may have changed since it
    // was opened.
    if (!may_manage(protector, cell, player)) return;

    edit_members(protector.core.world.get_meta(cell), fields);
    // Shows the form afresh so that the player sees the new list, unless they pressed the close
    // button.
    if (!fields.contains("close_me")) show_member_form(protector, cell, player);
}

}  // namespace

std::string Protector::generate_formspec(MetadataRef meta) const {
    Form form = default_::themed_form({8, 7});
    form.label({2.5, 0}, translate("-- Protector interface --"))
        .label({0, 1}, translate("PUNCH node to show protected area or USE for area check"))
        .label({0, 2}, translate("Members:"))
        .button_exit({2.5, 6.2}, {3, 0.5}, "close_me", translate("Close"));

    const Texts members = get_member_list(meta);
    // Members beyond the twelfth stay in the metadata and keep their rights, but the form does not
    // list them.
    const int shown = std::min(int(members.size()), GRID_CELLS);
    constexpr XY beside = {1.25, 0}, small_button = {0.75, 0.5};
    for (int i = 0; i < shown; ++i) {
        form.button(grid_place(i), {1.5, 0.5}, "protector_member", members[i])
            .button(grid_place(i, beside), small_button, concat(DELETE_PREFIX, members[i]), "X");
    }
    // The entry field takes the first free place: with three members it is place 3, at the end of
    // the first row. When all twelve are taken there is no field, and a member has to be deleted
    // before the form offers one again.
    if (shown < GRID_CELLS) {
        form.field(grid_place(shown, {0.3, 0.3}), {1.4, 0.5}, "protector_add_member", "", "")
            .button(grid_place(shown, beside), small_button, "protector_submit", "+");
    }
    return form.text();
}

// The cell is written into the form's name, and `receive_fields` reads it back from there, so the
// two must agree on the format.
void show_member_form(const Protector& protector, Cell cell, ObjectRef player) {
    Core& core = protector.core;
    core.players.show_formspec(player.get_player_name(), concat(FORM_PREFIX, cell),
                               protector.generate_formspec(core.world.get_meta(cell)));
}

void load_member_form(const Protector& protector) {
    protector.core.hooks.on_player_receive_fields.add(
        [&protector](ObjectRef player, std::string_view formname, const Fields& fields) {
            receive_fields(protector, player, formname, fields);
            return false;
        });
}

}  // namespace tesselund::protector
