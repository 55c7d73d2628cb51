// Some items of one kind.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tesselund/platform/node.h"

namespace tesselund {

inline constexpr int MAX_WEAR = 65535;
// The largest count that an item string carries.
inline constexpr int MAX_COUNT = 65535;

// Made by `Items::stack`, which also gives a stack's definition and tool capabilities.
// A stack may hold more than its `stack_max`; a list never takes more than that into a slot.
class ItemStack {
public:
    ItemStack() = default;
    ItemStack(const Content& item, int count, int wear = 0, std::string metadata = {});

    bool is_empty() const { return count_ == 0; }
    // "" for an empty stack, which is the hand.
    const std::string& name() const;
    int count() const { return count_; }
    int wear() const { return wear_; }
    const std::string& metadata() const { return metadata_; }
    // Whether the name is registered.
    bool is_known() const { return !item_ || item_->item; }
    int group(std::string_view name) const { return item_ ? item_->group(name) : 0; }
    int stack_max() const;
    int free_space() const;
    // The same name, wear and metadata.
    bool stacks_with(const ItemStack& other) const;

    void set_count(int count);
    void set_metadata(std::string metadata);
    // Only tools wear. One that passes MAX_WEAR breaks, and the stack is empty.
    void add_wear(int amount);
    // Takes up to `count` items out, and gives them.
    ItemStack take_item(int count = 1);
    // Puts in what fits, and gives the rest.
    [[nodiscard]] ItemStack add_item(ItemStack other);
    [[nodiscard]] ItemStack with_count(int count) const;

    // "NAME [COUNT [WEAR [METADATA]]]", no longer than it must be.
    std::string to_string() const;
    bool operator==(const ItemStack&) const = default;

private:
    const Content* item_ = nullptr;
    int count_ = 0;
    int wear_ = 0;
    std::string metadata_;
};

using ItemList = std::vector<ItemStack>;

}  // namespace tesselund
