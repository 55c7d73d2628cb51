// The part of a session that shows forms and works them.
#include "console/session.h"

namespace tesselund::console {

std::string Session::reader() {
    return world_ ? world_->player_name() : "";
}

void Session::submit(Fields fields) {
    FormView& form = forms_[reader()].view;
    // Inserting leaves the keys that are there alone, so a value given with this click wins over a
    // text entered before.
    fields.insert(form.entered().begin(), form.entered().end());
    if (menu_) return menu_->submit(fields);
    world_->player().submit(fields);
    // Reached only when the world took the submission without an error; after a failure the
    // entries are still there for another try.
    form.forget_entries();
}

void Session::work_control(int number, std::string_view text, Answer& answer) {
    const FormView& form = forms_[reader()].view;
    const Widget control = form.control(number);
    // A text field's number alone makes the next line its text: "3" and then "ann" does the same
    // as "3 ann".
    if (control.takes_text() && text.empty()) {
        awaited_ = control;
    } else if (control.takes_text()) {
        enter(control, text, answer);
    } else if (!text.empty()) {
        throw Error("Only a text field's number is followed by a text.");
    } else if (control.kind == Widget::Kind::option) {
        // Choosing an option enters its caption as the field's value, so it too waits for the next
        // click.
        enter(control, control.caption, answer);
    } else {
        submit(form.click(control));
    }
}

// Like a client, this submits nothing yet: the text goes along with the next click.
void Session::enter(const Widget& control, std::string_view text, Answer& answer) {
    forms_[reader()].view.enter(control.name, std::string(text));
    answer.note = form_text_for(reader());
}

void Session::note_clicked_node(Cell cell) {
    // Events collected before keep their place in front, so only forms from this index on get the
    // cell. It is set after collect_events, which clears the node of each new form.
    const std::size_t known = news_.events.size();
    collect_events();
    for (std::size_t i = known; i < news_.events.size(); ++i) {
        if (const auto* form = std::get_if<host::FormEvent>(&news_.events[i]))
            forms_[form->to].node = cell;
    }
}

ShownList Session::find_list(const std::string& reader, const Widget& slots) {
    constexpr std::string_view NODE = "nodemeta:", DETACHED = "detached:";
    const std::string& location = slots.text;
    std::optional<Cell> cell;
    // The form's own node may be unset; then no cell is found and the location keeps its own
    // words.
    if (location == "context" || location == "current_name") cell = forms_[reader].node;
    if (location.starts_with(NODE)) {
        if (const auto pos = string_to_pos(location.substr(NODE.size()))) cell = nearest_cell(*pos);
    }

    std::string where = location;
    InventoryRef inventory;
    Inventories& inventories = world_->engine.core().inventories;
    if (cell) {
        where = concat(cell->x, ",", cell->y, ",", cell->z);
        inventory = {inventories, InventoryLocation::node(*cell)};
    } else if (location.starts_with(DETACHED)) {
        inventory = inventories.detached(location.substr(DETACHED.size()));
    } else if (location == "current_player" || location == "player:" + reader) {
        where = "me";
        inventory = {inventories, InventoryLocation::player(reader)};
    }
    // The list is named by place and slot: "main" at "nodemeta:1,2,3" becomes "1,2,3/main", and
    // the reader's own becomes "me/main".
    return {concat(where, "/", slots.name), inventory.get_list(slots.name)};
}

std::string Session::form_text_for(const std::string& reader) {
    // Asking for a player without a form adds an empty entry, which has no widgets and so gives
    // "".
    const std::vector<Widget> widgets = forms_[reader].view.widgets();
    // The menu draws itself once more as it starts a game.
    if (is_over_ || reader.empty() != is_in_menu() || widgets.empty()) return "";
    const std::string text = form_text(widgets, marks(), [&](const Widget& slots) {
        return world_ ? find_list(reader, slots) : ShownList();
    });
    // A form of somebody other than the current player is headed with the name of its reader.
    return reader == this->reader() ? text : concat("[to ", reader, "]\n", text);
}

}  // namespace tesselund::console
