// Takes form text apart again, for whoever shows it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tesselund/platform/text.h"

namespace tesselund {

struct FormElement {
    std::string type;
    // What stands between the semicolons, still escaped.
    Texts parts;

    // The part's plain text; "" when the element has no such part.
    std::string text(std::size_t part) const;
    // The plain texts between the part's commas.
    Texts items(std::size_t part) const;
};

// Never fails: an element that is left open is passed over.
std::vector<FormElement> read_form(std::string_view text);

// What a text list or table submits: "CHG:3" for a new selection, "DCL:3" for a double-click.
struct ListEvent {
    enum class Type { changed, double_clicked };
    Type type = Type::changed;
    int row = 1;  // From 1.
};

std::optional<ListEvent> read_list_event(std::string_view text);

}  // namespace tesselund
