/*
 * Fills numbered placeholders in a single pass from left to right, and picks the translator for
 * the loading module. Arguments are copied whole and not scanned again, so an "@2" inside an
 * argument stays as it is.
 */
#include "tesselund/platform/translation.h"

#include "tesselund/platform/modules.h"

namespace tesselund {
namespace {

struct Placeholder {
    std::size_t length;
    double number;
};

// The text begins at an at sign.
std::optional<Placeholder> read_placeholder(std::string_view text) {
    const bool bracketed = text.starts_with("@(");
    const std::size_t first = bracketed ? 2 : 1;
    std::size_t end = first;
    while (end < text.size() && is_digit(text[end])) ++end;
    // Without digits the slice is empty and spells no number, so a lone at sign is ordinary text.
    // A double also takes digit runs that would overflow an integer, which the range check in
    // fill_placeholders then turns down.
    const std::optional<double> number = to_number(text.substr(first, end - first));
    if (!number) return {};
    // The length covers the closing bracket only where there is one: 4 for "@(1)", 3 for "@(1".
    return Placeholder{end + (bracketed && text.substr(end).starts_with(')')), *number};
}

}  // namespace

std::string fill_placeholders(std::string_view text, const Texts& arguments) {
    if (arguments.empty()) return std::string(text);
    std::string filled;
    while (!text.empty()) {
        const bool doubled = text.starts_with("@@");
        const auto placeholder =
            text.starts_with('@') ? read_placeholder(text.substr(doubled)) : std::nullopt;
        if (!placeholder) {
            filled += text.front();
            text.remove_prefix(1);
            continue;
        }
        const bool known =
            placeholder->number >= 1 && placeholder->number <= double(arguments.size());
        // Of "@@1" the first at sign goes here, and the "@1" that is left is copied as text. The
        // placeholder was measured without that extra sign, so its length fits from here on.
        text.remove_prefix(doubled);
        filled += known && !doubled ? arguments[std::size_t(placeholder->number) - 1]
                                    : text.substr(0, placeholder->length);
        text.remove_prefix(placeholder->length);
    }
    return filled;
}

Translator choose_translator(const Modules& modules, Translator fallback) {
    const auto* package = modules.find<TranslationPackage>("glossel");
    return package ? package->translator_for(modules.current()) : std::move(fallback);
}

}  // namespace tesselund
