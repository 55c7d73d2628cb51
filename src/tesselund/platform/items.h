// The registry of items and nodes, where every name is interned.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tesselund/platform/item_definition.h"

namespace tesselund {

class Modules;

// Whatever takes a name here also takes an alias of it.
class Items {
public:
    using ByName = std::map<std::string, ItemDefinition, std::less<>>;
    using Aliases = std::map<std::string, std::string, std::less<>>;

    explicit Items(const Modules& modules);
    Items(const Items&) = delete;

    // A name lies in the loading module's name space unless it begins with a colon. A second
    // registration replaces the first.
    void register_node(std::string_view name, NodeDefinition definition);
    void register_craftitem(std::string_view name, ItemDefinition definition);
    void register_tool(std::string_view name, ItemDefinition definition);
    void register_item(std::string_view name, ItemType type, ItemDefinition definition);
    // A registered item always wins over an alias of its name.
    void register_alias(std::string_view alias, std::string_view name);
    // Raises an error when there is no such item.
    void override_item(std::string_view name, const std::function<void(ItemDefinition&)>& change);
    // Registers "air", "ignore" and a bare hand, once the default definitions are filled.
    void register_reserved_items();
    // Brings the node sets up to date. The module loader calls it when the last module is in.
    void finish_loading();

    const ByName& registered_items() const { return items_; }
    const Aliases& registered_aliases() const { return aliases_; }
    std::string_view resolve_alias(std::string_view name) const;
    // Null when no such item, or no such node, is registered.
    const ItemDefinition* find(std::string_view name) const;
    const NodeDefinition* find_node(std::string_view name) const;
    int get_item_group(std::string_view name, std::string_view group) const;
    // Whether the item is the one that `wanted` names, or is in every group of "group:a,b".
    bool matches(std::string_view name, std::string_view wanted) const;

    // From an item string, "NAME [COUNT [WEAR [METADATA]]]"; a malformed one gives an empty stack.
    ItemStack stack(std::string_view itemstring);
    ItemStack stack(std::string_view name, int count, int wear = 0, std::string metadata = {});
    // Nothing for a malformed item string.
    std::optional<ItemStack> read_stack(std::string_view itemstring);
    // The hand's for an empty stack, and `noneitemdef_default` for an unknown item.
    const ItemDefinition& definition(const ItemStack& stack) const;
    // The hand's where the item has none of its own.
    const ToolCapabilities& tool_capabilities(const ItemStack& stack) const;

    // The name need not be registered, or not yet; but an alias must be registered first.
    NodeRecord node(std::string_view name, int param2 = 0);
    ContentId content_id(std::string_view name) { return node(name).id(); }
    const Content& content(ContentId id) const { return *by_id_[id]; }
    std::size_t content_count() const { return by_id_.size(); }
    GroupId group(std::string_view name);
    // Make it once, while loading, and keep it.
    NodeSet node_set(const Texts& names);
    // The rating in group "connect_to_raillike" by which rails of that kind join up.
    int raillike_group(std::string_view name);
    // Changes whenever a definition or an alias does, for those who derive tables from them.
    unsigned revision() const { return revision_; }

    ItemDefinition nodedef_default, craftitemdef_default, tooldef_default, noneitemdef_default;

private:
    const ItemDefinition& default_of(ItemType type) const;
    Content& intern(std::string_view name);
    Content& intern_node(std::string_view name);
    void define(const ItemDefinition& definition);
    void resolve(const Texts& names, std::vector<std::uint8_t>& members);
    void changed();

    const Modules& modules_;
    ByName items_;
    Aliases aliases_;
    std::deque<Content> contents_;
    std::unordered_map<std::string_view, Content*> by_name_;
    std::vector<Content*> by_id_;
    std::map<std::string, GroupId, std::less<>> groups_;
    std::map<Texts, std::vector<std::uint8_t>> node_sets_;
    Texts rail_kinds_;
    unsigned revision_ = 0;
    bool loaded_ = false;
};

}  // namespace tesselund
