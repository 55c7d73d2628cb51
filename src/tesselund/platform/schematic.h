// A ready-made piece of world, such as a tree. Its file is plain text:
//
//     # A comment.
//     size 3 2 1
//     key T default:tree force
//     key l default:leaves prob=191 param2=0
//     layer
//     .T.
//     layer
//     lTl
//
// The layers go from the bottom up. Each has a row for every z and a character for every x.
// "." leaves a cell as it is; a key marked `force` replaces whatever stands there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tesselund/platform/position.h"

namespace tesselund {

struct SchematicCell {
    static constexpr int ALWAYS = 255;

    std::string name = "air";
    // The chance of being written, from 0 for never to ALWAYS.
    int prob = ALWAYS;
    int param2 = 0;
    bool force_place = false;
};

struct Schematic {
    Cell size;
    // In the order of `Area::index`: x runs fastest, then y, then z.
    std::vector<SchematicCell> data;
};

// Turns about the vertical axis.
enum class Rotation { none, quarter, half, three_quarters, random };

// A malformed text raises an error that begins with "<file_name>:<line>: ".
Schematic read_schematic(std::string_view text, std::string_view file_name);

}  // namespace tesselund
