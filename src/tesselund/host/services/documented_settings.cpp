/*
 * Checks settings against what was documented of their keys. add and add_family fill the two
 * collections; mistake finds the key's kind there, has fault_of judge the value, and joins the
 * key, the value and the fault into one message.
 */
#include "tesselund/host/services/documented_settings.h"

#include <algorithm>
#include <cmath>

namespace tesselund::host {
namespace {

// As `Settings::get_bool` reads them; it takes any other word for off.
constexpr std::string_view FLAG_WORDS[] = {"true", "false", "yes", "no", "y", "n", "on", "off"};

// Any number passes as well as the words, whose case does not matter: "Yes" is a flag.
bool is_flag(std::string_view value) {
    return to_number(value) || std::ranges::count(FLAG_WORDS, lower(value)) > 0;
}

std::optional<std::string> fault_of(const SettingKind& kind, std::string_view value) {
    // A bool is left out, so that may_be_empty does not excuse an empty flag from the check below.
    if (value.empty() && kind.may_be_empty && kind.type != "bool") return {};
    const std::optional<double> number = to_number(value);
    if (kind.type == "bool" && !is_flag(value))
        return "is neither true nor false; it counts as false";
    // Infinity equals its own floor, so it must be ruled out separately; 2.5 fails on the floor.
    if (kind.type == "int" && !(number && std::isfinite(*number) && std::floor(*number) == *number))
        return "is no whole number";
    if (kind.type == "float" && !number) return "is no number";
    if (kind.type == "enum" && std::ranges::count(kind.values, value) == 0)
        return concat("is not one of ", join(kind.values, ", "));
    return {};
}

}  // namespace

void DocumentedSettings::add(std::string key, SettingKind kind) {
    keys_.insert_or_assign(std::move(key), std::move(kind));
}

void DocumentedSettings::add_family(std::string ending, SettingKind kind) {
    families_.emplace_back(std::move(ending), std::move(kind));
}

// An exact key goes before the families, and of those the first added that fits wins, even if a
// later ending is longer.
const SettingKind* DocumentedSettings::find(std::string_view key) const {
    if (const auto documented = keys_.find(key); documented != keys_.end())
        return &documented->second;
    for (const auto& [ending, kind] : families_) {
        // The ending alone is no member: "wolf_chance" fits "_chance", but "_chance" itself does
        // not.
        if (key.size() > ending.size() && key.ends_with(ending)) return &kind;
    }
    return nullptr;
}

std::optional<std::string> DocumentedSettings::mistake(std::string_view key,
                                                       std::string_view value) const {
    if (keys_.empty() && families_.empty()) return {};
    const SettingKind* kind = find(key);
    if (!kind) return concat(quote(key), " is no setting of the game; nothing reads it");
    const std::optional<std::string> fault = fault_of(*kind, value);
    if (!fault) return {};
    return concat(key, " = ", quote(value), " ", *fault);
}

}  // namespace tesselund::host
