/*
 * Holds a count, wear and metadata beside a pointer to the item's content, which must outlive the
 * stack. New counts mostly pass through `with_count` and the constructor, which turns zero or less
 * into an empty stack. Adding and taking move items between two stacks, and what does not fit is
 * handed back.
 */
#include "tesselund/platform/item_stack.h"

#include <algorithm>

#include "tesselund/platform/item_definition.h"
#include "tesselund/platform/text.h"

namespace tesselund {
namespace {

constexpr int UNKNOWN_STACK_MAX = 99;

bool needs_quotes(std::string_view metadata) {
    return std::ranges::any_of(metadata,
                               [](char c) { return c == ' ' || c == '"' || is_control(c); });
}

}  // namespace

ItemStack::ItemStack(const Content& item, int count, int wear, std::string metadata) {
    if (count <= 0 || item.name.empty()) return;
    item_ = &item;
    count_ = count;
    wear_ = std::clamp(wear, 0, MAX_WEAR);
    metadata_ = std::move(metadata);
}

const std::string& ItemStack::name() const {
    // Static because the function returns a reference, which must stay valid for an empty stack
    // too.
    static const std::string hand;
    return item_ ? item_->name : hand;
}

int ItemStack::stack_max() const {
    return item_ && item_->item ? item_->item->stack_max : UNKNOWN_STACK_MAX;
}

int ItemStack::free_space() const {
    // A count may exceed the maximum, as the constructor does not cap it; such a stack has no
    // space rather than a negative one.
    return std::max(0, stack_max() - count_);
}

bool ItemStack::stacks_with(const ItemStack& other) const {
    // Content is compared by address, not by name.
    return item_ == other.item_ && wear_ == other.wear_ && metadata_ == other.metadata_;
}

void ItemStack::set_count(int count) {
    *this = with_count(count);
}

void ItemStack::set_metadata(std::string metadata) {
    if (item_) metadata_ = std::move(metadata);
}

void ItemStack::add_wear(int amount) {
    if (!item_ || !item_->item || item_->item->type != ItemType::tool) return;
    // Compared this way round, the sum cannot overflow. Wear of exactly MAX_WEAR survives, and one
    // more empties the stack. A negative amount repairs, down to 0.
    if (amount > MAX_WEAR - wear_) {
        *this = {};
    } else {
        wear_ = std::max(0, wear_ + amount);
    }
}

ItemStack ItemStack::take_item(int count) {
    // Asking for more than there is takes all, and asking for zero or less takes nothing.
    ItemStack taken = with_count(std::min(count, count_));
    set_count(count_ - taken.count_);
    return taken;
}

ItemStack ItemStack::add_item(ItemStack other) {
    if (is_empty()) {
        *this = other.take_item(other.stack_max());
    } else if (stacks_with(other)) {
        count_ += other.take_item(free_space()).count_;
    }
    return other;
}

ItemStack ItemStack::with_count(int count) const {
    return item_ ? ItemStack(*item_, count, wear_, metadata_) : ItemStack();
}

std::string ItemStack::to_string() const {
    // The fields are told apart by position, so metadata forces count and wear to be written, and
    // wear forces the count, even when it is 1.
    if (!metadata_.empty()) {
        return concat(name(), " ", count_, " ", wear_, " ",
                      needs_quotes(metadata_) ? quote(metadata_) : metadata_);
    }
    if (wear_ != 0) return concat(name(), " ", count_, " ", wear_);
    return count_ > 1 ? concat(name(), " ", count_) : name();
}

}  // namespace tesselund
