/*
 * Reads the starting values out of a form's text and keeps them up to date as the user submits.
 * Text fields and drop-downs hold a value that goes into each submission; lists hold only a row
 * count and the selected row.
 */
#include "tesselund/host/menu/form_state.h"

#include <algorithm>

#include "tesselund/platform/form_reader.h"

namespace tesselund::host {
namespace {

// A column that only colours or indents the next takes a cell all the same.
int column_count(const FormElement& tablecolumns) {
    return std::max(1, int(tablecolumns.parts.size()));
}

int row_in(const FormElement& element, std::size_t part) {
    return floor_to_int(to_number(element.text(part)).value_or(0));
}

}  // namespace

FormState::FormState(std::string_view text) : text_(text) {
    int columns = 1;
    for (const FormElement& element : read_form(text)) {
        const std::string& type = element.type;
        const std::string name = element.text(2);
        // Holds for the tables that follow, so it must come before them in the text.
        if (type == "tablecolumns") columns = column_count(element);
        if (name.empty()) continue;
        if (type == "field" || type == "textarea" || type == "pwdfield")
            values_[name] = element.text(4);
        const Texts items = element.items(3);
        const int count = int(items.size()), row = row_in(element, 4);
        // Rows count from 1, and a row out of range takes the nearest item: of three items, 0
        // gives the first and 5 the third. An empty drop-down has no value.
        if (type == "dropdown" && count > 0) values_[name] = items[std::clamp(row, 1, count) - 1];
        if (type == "textlist") lists_[name] = {count, row};
        // Rounded up, so 7 cells in 3 columns make 3 rows.
        if (type == "table") lists_[name] = {(count + columns - 1) / columns, row};
    }
}

std::optional<int> FormState::selected_row(std::string_view name) const {
    const auto list = lists_.find(name);
    // The row comes unchecked from the form's text, where 0 or no number means that none is
    // selected.
    if (list == lists_.end() || list->second.selected < 1 ||
        list->second.selected > list->second.rows)
        return {};
    return list->second.selected;
}

Fields FormState::complete(const Fields& given) {
    Fields submission;
    for (const auto& [name, value] : given) {
        if (values_.contains(name)) values_[name] = value;
        if (const auto list = lists_.find(name); list != lists_.end()) {
            const std::optional<ListEvent> event = read_list_event(value);
            if (!event || event->row > list->second.rows) continue;
            list->second.selected = event->row;
        }
        submission[name] = value;
    }
    // `insert` keeps what is already there, so this adds only the fields that were not given.
    submission.insert(values_.begin(), values_.end());
    return submission;
}

}  // namespace tesselund::host
