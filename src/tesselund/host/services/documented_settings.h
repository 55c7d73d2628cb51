// What the settings' documentation says of each key, so that a setting which nothing reads, or a
// value that cannot mean what was meant, is told at the start.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tesselund/platform/text.h"

namespace tesselund::host {

struct SettingKind {
    // "bool", "int", "float" or "enum". A value of any other type is any text, or is checked where
    // it is read, as a position is against the map.
    std::string type;
    // Those of an "enum".
    Texts values;
    // Whether "" leaves it unset, as it does where the documentation gives no default. A flag
    // given as "" is off.
    bool may_be_empty = false;
};

class DocumentedSettings {
public:
    void add(std::string key, SettingKind kind);
    // A family of keys, each a name and then this ending, such as a creature kind's "_chance".
    void add_family(std::string ending, SettingKind kind);

    // What is wrong with the key or its value, as the end of a sentence that begins where they
    // were given; nothing when they are sound. With nothing documented, nothing is wrong.
    std::optional<std::string> mistake(std::string_view key, std::string_view value) const;

private:
    const SettingKind* find(std::string_view key) const;

    std::map<std::string, SettingKind, std::less<>> keys_;
    std::vector<std::pair<std::string, SettingKind>> families_;
};

}  // namespace tesselund::host
