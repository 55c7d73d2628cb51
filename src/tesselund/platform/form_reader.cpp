/*
 * Cuts form text at its brackets and semicolons into elements whose parts stay escaped, and
 * removes the escapes only when a part's text or items are asked for. That order matters, since an
 * unescaped separator can no longer be told from a real one. List events are read apart from this
 * and know no escapes.
 */
#include "tesselund/platform/form_reader.h"

#include <charconv>

namespace tesselund {
namespace {

// A backslash is skipped together with the character after it, so an escaped mark never matches.
std::size_t find_unescaped(std::string_view text, char mark) {
    for (std::size_t i = 0; i < text.size(); i += text[i] == '\\' ? 2 : 1) {
        if (text[i] == mark) return i;
    }
    return text.npos;
}

// Gives one piece more than there are marks, so even empty text yields one piece and `read_form`
// can always drop the last.
Texts split_unescaped(std::string_view text, char mark) {
    Texts pieces;
    while (true) {
        const std::size_t end = find_unescaped(text, mark);
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

}  // namespace

std::string FormElement::text(std::size_t part) const {
    return part < parts.size() ? unescape(parts[part]) : "";
}

Texts FormElement::items(std::size_t part) const {
    // Split, an empty part would give one empty item rather than none.
    if (part >= parts.size() || parts[part].empty()) return {};
    Texts items = split_unescaped(parts[part], ',');
    for (std::string& item : items) item = unescape(item);
    return items;
}

std::vector<FormElement> read_form(std::string_view text) {
    std::vector<FormElement> elements;
    Texts pieces = split_unescaped(text, ']');
    pieces.pop_back();  // What follows the last closing bracket.
    for (const std::string_view piece : pieces) {
        const std::size_t open = piece.find('[');
        if (open == piece.npos) continue;
        elements.push_back({std::string(trim(piece.substr(0, open))),
                            split_unescaped(piece.substr(open + 1), ';')});
    }
    return elements;
}

std::optional<ListEvent> read_list_event(std::string_view text) {
    const bool changed = text.starts_with("CHG:");
    if (!changed && !text.starts_with("DCL:")) return {};
    text.remove_prefix(4);
    int row = 0;
    // "CHG:3" and "CHG:3:2" both give row 3, while "CHG:0" and "CHG:3x" give nothing.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), row);
    // A table may add its column after another colon.
    if (error != std::errc{} || row < 1 || (end != text.end() && *end != ':')) return {};
    return ListEvent{changed ? ListEvent::Type::changed : ListEvent::Type::double_clicked, row};
}

}  // namespace tesselund
