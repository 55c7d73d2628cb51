// Draws a form as readable text.
#pragma once

#include <functional>
#include <string>

#include "console/form_view.h"
#include "tesselund/platform/item_stack.h"

namespace tesselund::console {

// What stands before each control: a number to type, or the name to give to `submit`.
enum class Marks { numbers, names };

struct ShownList {
    // As `move` names it: "me/main".
    std::string address;
    ItemList stacks;
};

using ListFinder = std::function<ShownList(const Widget& slots)>;

std::string form_text(const std::vector<Widget>& widgets, Marks marks, const ListFinder& find_list);

// Without colours, and with control characters but the line feed spelled out, so that nobody's
// text can steer the reader's terminal.
std::string printable(std::string_view text);

}  // namespace tesselund::console
