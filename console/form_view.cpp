/*
 * Turns the text of a form into a flat list of widgets and holds what the user has entered in it.
 * A reader takes the elements in drawing order and carries labels, the tab marker and table
 * columns forward, because they decide how later controls are captioned or marked. FormView keeps
 * two things apart: the widgets as the form gave them, and the entries. They are merged when
 * widgets are asked for, and both the numbering of controls and the submitted fields are worked
 * out from that merged list.
 */
#include "console/form_view.h"

#include <algorithm>

#include "tesselund/platform/error.h"
#include "tesselund/platform/form_reader.h"

namespace tesselund::console {
namespace {

using Kind = Widget::Kind;

// Text that does not give a number counts as 0, and a fraction is rounded down, so "2.7" gives 2.
int whole_in(std::string_view text) {
    return floor_to_int(to_number(text).value_or(0));
}

// A row may begin with its colour. One that is greyed out stands in parentheses.
std::string without_color(std::string_view row) {
    constexpr std::string_view GREY = "#888888";
    // A colour is taken to fill as many characters as GREY, seven. "#FF0000Stone" gives "Stone"
    // and "#888888Stone" gives "  (Stone)", while a shorter row such as "#1" is kept whole.
    if (!row.starts_with('#') || row.size() < GREY.size()) return std::string(row);
    const std::string_view text = row.substr(GREY.size());
    return row.starts_with(GREY) ? concat("  (", text, ")") : std::string(text);
}

// "images/creative_tab.png" stands for a picture that cannot be shown as "creative_tab".
std::string picture_name(const std::string& texture) {
    // Without a slash, rfind gives npos, and npos + 1 wraps round to 0, so the whole text is taken
    // as the file name.
    const std::string file = texture.substr(texture.rfind('/') + 1);
    return file.substr(0, file.find('.'));
}

// Its state runs on from one element to the next, so a reader serves a single form and must be fed
// in drawing order. Used for a second form, it would carry over the first one's marker and
// columns.
class WidgetReader {
public:
    void read(const FormElement& element);
    std::vector<Widget> widgets;

private:
    void add_caption(std::string_view text);
    void add_label(const FormElement& element);
    bool follows_label() const;
    void add_button(std::string name, std::string caption, std::string fallback);
    void add_field(const FormElement& element, Kind kind);
    void add_choices(Kind kind, const std::string& name, const Texts& captions, int selected);
    void add_slots(const FormElement& element);
    Texts table_rows(const Texts& cells) const;
    std::string take_label();

    // The type of the element read last, whether or not it made a widget, and the vertical place
    // of the last label, kept as text.
    std::string previous_type_, label_height_;
    // Where the menu's marker of the chosen tab lies.
    std::optional<std::string> marker_;
    // For every column its type, followed by its options. They hold for all tables that follow,
    // until the next tablecolumns element replaces them.
    std::vector<Texts> columns_;
};

void WidgetReader::read(const FormElement& element) {
    const std::string& type = element.type;
    const auto text = [&](std::size_t part) { return element.text(part); };
    if (type == "label" || type == "vertlabel") {
        add_label(element);
    } else if (type == "image" && picture_name(text(2)) == "selected") {
        // Kept as the text of its place. An image button drawn later at exactly that place is the
        // chosen one, so the marker has to come before its button.
        marker_ = text(0);
    } else if (type == "item_image") {
        add_caption(text(2));
    } else if (type == "button" || type == "button_exit") {
        add_button(text(2), text(3), text(2));
    } else if (type == "image_button" || type == "image_button_exit" ||
               type == "item_image_button") {
        add_button(text(3), text(4), picture_name(text(2)));
        // add_button ends by adding the button, so the last widget is the new one. Without a
        // marker the comparison is false.
        widgets.back().on = marker_ == text(0);
    } else if (type == "checkbox") {
        widgets.push_back(
            {.kind = Kind::checkbox, .name = text(1), .caption = text(2), .on = text(3) == "true"});
    } else if (type == "field" || type == "textarea" || type == "pwdfield") {
        add_field(element, type == "pwdfield" ? Kind::password : Kind::field);
    } else if (type == "textlist" && text(2).empty()) {
        // A list without a name has nothing to submit under, so its rows become captions and take
        // no numbers.
        for (const std::string& row : element.items(3)) add_caption(without_color(row));
    } else if (type == "textlist" || type == "dropdown") {
        add_choices(type == "textlist" ? Kind::row : Kind::option, text(2), element.items(3),
                    whole_in(text(4)));
    } else if (type == "tablecolumns") {
        columns_.clear();
        for (std::size_t i = 0; i < element.parts.size(); ++i) columns_.push_back(element.items(i));
    } else if (type == "table") {
        add_choices(Kind::row, text(2), table_rows(element.items(3)), whole_in(text(4)));
    } else if (type == "tabheader") {
        add_choices(Kind::tab, text(1), element.items(2), whole_in(text(3)));
    } else if (type == "list") {
        add_slots(element);
    }
    // This relies on the branch above having added its button last.
    if (type == "button_exit" || type == "image_button_exit") widgets.back().closes = true;
    // Set after the branches, which need the type of the element before. Elements that make no
    // widget count too, so one standing between a label and a control parts the two.
    previous_type_ = type;
}

void WidgetReader::add_caption(std::string_view text) {
    // Blank text makes no widget, but other text keeps its outer spaces, which serve as
    // indentation.
    if (!trim(text).empty()) widgets.push_back({.caption = std::string(text)});
}

// The type alone is not enough: a blank label adds no caption, and the last widget may then be a
// control, whose caption must stay as it is.
bool WidgetReader::follows_label() const {
    return previous_type_ == "label" && !widgets.empty() && widgets.back().kind == Kind::caption;
}

// Labels side by side share a line, in columns.
void WidgetReader::add_label(const FormElement& element) {
    constexpr std::size_t COLUMN_WIDTH = 16;
    const Texts place = element.items(0);
    const std::string height = place.empty() ? "" : place.back();
    // The exchange stands first so that the new height is noted even when the label begins a line
    // of its own. Otherwise the next label would be compared with an outdated height.
    if (std::exchange(label_height_, height) != height || !follows_label()) {
        return add_caption(element.text(1));
    }
    std::string& line = widgets.back().caption;
    // Fills up to the next multiple of 16: a line of 5 gets 11 spaces, and one of exactly 16 gets
    // 16 more, so two labels do not run together.
    line.append(COLUMN_WIDTH - line.size() % COLUMN_WIDTH, ' ').append(element.text(1));
}

// A control without a caption takes the label that was drawn just before it.
std::string WidgetReader::take_label() {
    if (!follows_label()) return "";
    // The caption leaves the list, or the text would appear twice. Labels that were joined into
    // one line are taken together.
    std::string label = std::move(widgets.back().caption);
    widgets.pop_back();
    return label;
}

void WidgetReader::add_button(std::string name, std::string caption, std::string fallback) {
    // Only a button without a picture of its own needs a label to be understood.
    if (caption.empty() && fallback == "blank") caption = take_label();
    // Comes after the label, which is the better caption. The fallback is the name for a plain
    // button and the picture's name for one with a picture.
    if (caption.empty()) caption = std::move(fallback);
    widgets.push_back(
        {.kind = Kind::button, .name = std::move(name), .caption = std::move(caption)});
}

void WidgetReader::add_field(const FormElement& element, Kind kind) {
    // With more than three parts, the first two are position and size, and the name is part 2. A
    // bare field starts with its name at part 0.
    const bool has_place = element.parts.size() > 3;
    const std::size_t first = has_place ? 2 : 0;
    Widget field = {.kind = kind,
                    .name = element.text(first),
                    .caption = element.text(first + 1),
                    .text = element.text(first + 2)};
    // Without a name nothing could be submitted, so caption and text are shown as plain captions.
    if (field.name.empty()) {
        add_caption(field.caption);
        add_caption(field.text);
        return;
    }
    // The label is taken only when the field has no caption of its own; the name is the last
    // resort.
    if (field.caption.empty()) field.caption = take_label();
    if (field.caption.empty()) field.caption = field.name;
    widgets.push_back(std::move(field));
    // A client gives a form of a bare field its button.
    if (!has_place) widgets.push_back({.kind = Kind::button, .caption = "Proceed", .closes = true});
}

void WidgetReader::add_choices(Kind kind, const std::string& name, const Texts& captions,
                               int selected) {
    if (captions.empty()) add_caption("  (none)");
    // Counts from 1, so a selected value of 0, which also results from text that is no number,
    // marks nothing.
    int index = 0;
    for (const std::string& caption : captions) {
        ++index;
        widgets.push_back({.kind = kind,
                           .name = name,
                           .caption = caption,
                           .index = index,
                           .on = index == selected});
    }
}

void WidgetReader::add_slots(const FormElement& element) {
    constexpr int LONGEST_EDGE = 1000;
    const Texts size = element.items(3);
    if (size.size() != 2) return;
    // The limit on both edges keeps their product at 1,000,000 or less, which fits an int. A
    // negative edge becomes 0 and gives no slots.
    const auto edge = [&](int axis) { return std::clamp(whole_in(size[axis]), 0, LONGEST_EDGE); };
    widgets.push_back({.kind = Kind::slots,
                       .name = element.text(1),
                       .text = element.text(0),
                       .index = std::max(whole_in(element.text(4)), 0),
                       .slot_count = edge(0) * edge(1)});
}

// A cell of an image column reads as the column's tool tip, or as nothing when it is 0.
Texts WidgetReader::table_rows(const Texts& cells) const {
    constexpr std::string_view TOOLTIP = "tooltip=";
    // At least 1, since the code below divides by it. Without columns every cell is a row of its
    // own.
    const std::size_t width = std::max<std::size_t>(columns_.size(), 1);
    // Rounded up, so that an unfinished last row is kept: 7 cells in 3 columns give 3 rows.
    Texts rows((cells.size() + width - 1) / width);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Texts column = columns_.empty() ? Texts() : columns_[i % width];
        const std::string type = column.empty() ? "text" : column.front();
        // The cell is left out of the text but still counts in i, so the cells after it stay in
        // their columns.
        if (type == "color") continue;
        std::string cell = cells[i];
        if (type == "image") {
            if (cell == "0") continue;
            // Without a tool tip among the options, the cell keeps its own text.
            for (const std::string& option : column) {
                if (option.starts_with(TOOLTIP))
                    cell = concat("(", option.substr(TOOLTIP.size()), ")");
            }
        }
        std::string& row = rows[i / width];
        row += (row.empty() ? "" : " ") + cell;
    }
    return rows;
}

// What a submission carries for the text fields and drop-downs among the widgets.
Fields values_of(const std::vector<Widget>& widgets) {
    // A drop-down with nothing chosen adds no value. Where widgets share a name, the later one
    // wins.
    Fields values;
    for (const Widget& widget : widgets) {
        if (widget.takes_text()) values[widget.name] = widget.text;
        if (widget.kind == Kind::option && widget.on) values[widget.name] = widget.caption;
    }
    return values;
}

}  // namespace

std::vector<Widget> read_widgets(std::string_view form) {
    WidgetReader reader;
    for (const FormElement& element : read_form(form)) reader.read(element);
    // A member is not moved by a plain return, which would copy the whole list.
    return std::move(reader.widgets);
}

void FormView::show(std::string_view form) {
    // Must be taken before the widgets are replaced. Both sides hold the form's own values,
    // without the entries: if the form gave "5" and the user typed "7", a new form with "5" keeps
    // the "7", and one with "6" drops it.
    const Fields before = values_of(widgets_);
    widgets_ = read_widgets(form);
    const Fields now = values_of(widgets_);
    std::erase_if(entered_, [&](const auto& entry) {
        return field_of(now, entry.first) != field_of(before, entry.first);
    });
}

std::vector<Widget> FormView::widgets() const {
    std::vector<Widget> filled = widgets_;
    for (Widget& widget : filled) {
        const std::optional<std::string> value = field_of(entered_, widget.name);
        if (value && widget.takes_text()) widget.text = *value;
        // An entry replaces the form's choice by caption, so one that matches no option leaves the
        // drop-down without a choice.
        if (value && widget.kind == Kind::option) widget.on = widget.caption == *value;
    }
    return filled;
}

Widget FormView::control(int number) const {
    for (const Widget& widget : widgets()) {
        // The number goes down at controls only, as captions and slots fail the first test. A
        // number of 0 or less moves away from 0 and ends in the error.
        if (widget.is_control() && --number == 0) return widget;
    }
    throw Error("Nothing on the form has that number.");
}

Fields FormView::click(const Widget& control) const {
    // The fields and drop-downs go along with any click, the user's entries included.
    Fields fields = values_of(widgets());
    if (control.closes) fields["quit"] = "true";
    // The button added to a bare field has no name, so it sends just the values and "quit".
    if (control.name.empty()) return fields;
    switch (control.kind) {
        // A click turns the box over, so the opposite of the state on show is sent.
        case Kind::checkbox: fields[control.name] = to_text(!control.on); break;
        // The third row sends "CHG:3".
        case Kind::row: fields[control.name] = concat("CHG:", control.index); break;
        case Kind::tab: fields[control.name] = to_text(control.index); break;
        default: fields[control.name] = control.caption;
    }
    return fields;
}

}  // namespace tesselund::console
