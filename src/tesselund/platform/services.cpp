/*
 * Reads flags, numbers and positions out of the host's text settings. An unset key gives nothing,
 * which a caller can tell from off.
 */
#include "tesselund/platform/services.h"

namespace tesselund {

std::optional<bool> Settings::get_bool(std::string_view key) const {
    const std::optional<std::string> text = get(key);
    if (!text) return {};
    const std::string word = lower(trim(*text));
    // A text that is no number falls back to 0 and so is off, while 0.5 is on.
    return word == "true" || word == "yes" || word == "y" || word == "on" ||
           to_number(word).value_or(0) != 0;
}

std::string Settings::origin_of(std::string_view) const {
    return "the settings";
}

std::optional<double> Settings::get_number(std::string_view key) const {
    return to_number(get(key).value_or(""));
}

std::optional<Position> Settings::get_pos(std::string_view key) const {
    return string_to_pos(get(key).value_or(""));
}

}  // namespace tesselund
