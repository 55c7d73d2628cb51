// The left click: digging and punching nodes, and what a dug node yields.
#pragma once

#include <optional>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

// The tool is "" for the hand; with none at all, no entry that names tools is granted. The list
// holds no empty stack.
ItemList get_node_drops(Core& core, std::string_view node_name,
                        std::optional<std::string_view> tool_name = {});

// These call their namesakes in `core.actions`.
void node_dig(Core& core, Cell cell, NodeRecord node, ObjectRef digger);
void node_punch(Core& core, Cell cell, NodeRecord node, ObjectRef puncher,
                const PointedThing& pointed = {});

void run_dignode_hooks(Core& core, Cell cell, NodeRecord old_node, ObjectRef digger);

void load_digging(Core& core);

}  // namespace tesselund::builtin
