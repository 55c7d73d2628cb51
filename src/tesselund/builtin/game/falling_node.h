// A node on its way down, which becomes a node again where it lands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

// What the falling nodes of a game share with the update that starts them.
struct Falling {
    explicit Falling(Core& game);

    // A float does not sink into this node.
    bool floats_on(NodeRecord node, NodeRecord below) const {
        return node.group(floats) != 0 && below.definition().liquidtype != LiquidType::none;
    }

    Core& core;
    GroupId falls, attached, floats;
    // Nodes are removed the fastest way while the server lags.
    Speed removal = Speed::normal;
};

class FallingNode final : public Entity {
public:
    explicit FallingNode(Falling& falling) : falling_(falling) {}

    void set_node(NodeRecord node, std::optional<int> level = {});

    void on_activate(std::string_view staticdata, double seconds_stored) override;
    void on_step(double dtime) override;
    std::string snapshot() const override;
    Value describe() const override;

private:
    Value node_fields() const;
    void meet(Cell cell, NodeRecord ground);
    void merge_levels(Cell cell, NodeRecord ground);
    void land(Cell cell, std::optional<int> level = {});
    // Becomes the items that the node yields to the hand.
    void shatter(Cell cell);

    Falling& falling_;
    // Nothing until it is given one.
    std::optional<NodeRecord> node_;
    std::optional<int> level_;
};

void register_falling_node(Falling& falling);

}  // namespace tesselund::builtin
