// A stack that lies in the world. `add_item` makes one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

inline constexpr std::string_view ITEM_ENTITY = "__builtin:item";

class DroppedItem final : public Entity {
public:
    // What all the dropped items of a game share.
    struct Shared;
    explicit DroppedItem(Shared& shared) : shared_(shared) {}

    const ItemStack& stack() const { return stack_; }
    // Carries and shows the stack. One above its `stack_max` becomes a full stack of the item
    // alone, without wear or metadata.
    void set_item(ItemStack stack);
    // Moves items into the other. True when none are left, and this object is removed.
    bool try_merge_with(DroppedItem& other);

    void on_activate(std::string_view staticdata, double seconds_stored) override;
    void on_step(double dtime) override;
    void on_punch(const Punch& punch) override;
    std::string snapshot() const override;
    Value describe() const override;

    // Seconds in the world, and the seconds after which it is gone. Without `ttl` the setting
    // `item_entity_ttl` holds.
    double age = 0;
    std::optional<double> ttl;
    std::optional<std::string> dropped_by;

private:
    Value saved_fields() const;
    void restore(const Value& saved, double seconds_stored);
    bool has_expired() const;
    // False when nothing is left of it.
    bool land(Position probe);
    void slide(Vector velocity);
    void set_moving(bool moving);
    void fit_size();
    void vanish();

    Shared& shared_;
    ItemStack stack_;
    // False while it rests.
    bool physical_state_ = true;
    Value always_collect_;
};

void load_item_entity(Core& core);

}  // namespace tesselund::builtin
