// What stands in the fields and lists of the form that is shown.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "tesselund/platform/form.h"

namespace tesselund::host {

class FormState {
public:
    explicit FormState(std::string_view text = "");

    const std::string& text() const { return text_; }
    std::optional<int> selected_row(std::string_view list) const;
    // Takes in what the user typed and chose, and gives the whole submission: those fields, and
    // every other text field and drop-down as it stands. A list event that names no row of its
    // list is left out.
    Fields complete(const Fields& given);

private:
    struct List {
        int rows = 0, selected = 0;
    };

    std::string text_;
    Fields values_;
    std::map<std::string, List, std::less<>> lists_;
};

}  // namespace tesselund::host
