// A form as its reader meets it: captions and controls in the order in which they were drawn.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tesselund/platform/form.h"

namespace tesselund::console {

struct Widget {
    enum class Kind {
        caption,
        slots,  // An inventory list.
        button,
        checkbox,
        field,
        password,
        row,     // Of a text list or table.
        option,  // Of a drop-down.
        tab,
    };

    Kind kind = Kind::caption;
    // The element's name; of slots, the list's.
    std::string name;
    std::string caption;
    // A field's text; of slots, the inventory's location.
    std::string text;
    // A row, option or tab counts from 1. Slots start at this index, from 0.
    int index = 0;
    int slot_count = 0;
    // Ticked, or selected.
    bool on = false;
    // A button that also closes the form.
    bool closes = false;

    bool is_control() const { return kind != Kind::caption && kind != Kind::slots; }
    bool takes_text() const { return kind == Kind::field || kind == Kind::password; }
};

std::vector<Widget> read_widgets(std::string_view form);

// The form on show, with what the user has typed and chosen in it but not yet submitted.
class FormView {
public:
    // What was typed stays where the new form has the same field, unchanged.
    void show(std::string_view form);

    // As the user has filled them in.
    std::vector<Widget> widgets() const;
    // The controls are numbered from 1. A number that names none raises an error.
    Widget control(int number) const;

    // Gives a text field, password field or drop-down its value.
    void enter(const std::string& name, std::string text) { entered_[name] = std::move(text); }
    const Fields& entered() const { return entered_; }
    void forget_entries() { entered_.clear(); }
    // What a client submits when that button, box, row or tab is clicked.
    Fields click(const Widget& control) const;

private:
    std::vector<Widget> widgets_;
    Fields entered_;
};

}  // namespace tesselund::console
