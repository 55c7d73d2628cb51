// The menu counts rows, worlds and games from 1, and any such number may come from outside.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tesselund/platform/services.h"

namespace tesselund::builtin::mainmenu {

// Null when there is no such row.
template <class Item>
const Item* at_row(const std::vector<Item>& list, std::optional<int> row) {
    return row && *row >= 1 && *row <= std::ssize(list) ? &list[*row - 1] : nullptr;
}

// The first row whose item passes the test.
template <class Item, class Test>
std::optional<int> find_row(const std::vector<Item>& list, Test&& test) {
    for (int row = 1; row <= std::ssize(list); ++row) {
        if (test(list[row - 1])) return row;
    }
    return std::nullopt;
}

inline std::optional<int> row_in_setting(const Settings& settings, std::string_view key) {
    const std::optional<double> number = settings.get_number(key);
    return number ? std::optional(floor_to_int(*number)) : std::nullopt;
}

}  // namespace tesselund::builtin::mainmenu
