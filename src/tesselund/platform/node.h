// Interned names, and the content of one cell.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tesselund {

struct ItemDefinition;
using NodeDefinition = ItemDefinition;

// A node name's number in this run. Stored blocks keep names, never these.
using ContentId = std::uint16_t;
inline constexpr ContentId CONTENT_AIR = 0;
// What a cell reads as where the map is not loaded.
inline constexpr ContentId CONTENT_IGNORE = 1;

// A group's name, looked up once with `Items::group`.
enum class GroupId : std::uint16_t {};

// The one record of a name, whether or not anything is registered under it. It belongs to `Items`
// and lives as long as the game.
struct Content {
    std::string name;
    // Null while the name is not registered; the second also when it is registered as no node.
    const ItemDefinition* item = nullptr;
    const NodeDefinition* node = nullptr;
    // `node`, or else the default definition.
    const NodeDefinition* node_or_default = nullptr;
    // Given when the name is first used as a node's.
    ContentId id = CONTENT_IGNORE;
    std::vector<int> ratings;  // By GroupId.

    int group(GroupId group) const {
        return std::size_t(group) < ratings.size() ? ratings[std::size_t(group)] : 0;
    }
    int group(std::string_view name) const;
};

// Made by `Items::node`, or read from the world.
struct NodeRecord {
    const Content* content;
    std::uint8_t param1 = 0;  // The host's: light.
    std::uint8_t param2 = 0;

    const std::string& name() const { return content->name; }
    ContentId id() const { return content->id; }
    bool is_air() const { return id() == CONTENT_AIR; }
    bool is_ignore() const { return id() == CONTENT_IGNORE; }
    // "air" and "ignore" are registered too.
    bool is_registered() const { return content->node != nullptr; }
    // The default definition stands in for a node that is not registered.
    const NodeDefinition& definition() const { return *content->node_or_default; }
    int group(GroupId group) const { return content->group(group); }
    int group(std::string_view name) const { return content->group(name); }

    NodeRecord with_param2(int value) const { return {content, param1, std::uint8_t(value)}; }
};

// A list of node names and "group:" names, resolved into identifiers. Made by `Items::node_set`,
// cheap to copy, and always up to date: it may be made before its nodes are registered.
class NodeSet {
public:
    explicit NodeSet(const std::vector<std::uint8_t>& members) : members_(&members) {}

    bool contains(ContentId id) const { return id < members_->size() && (*members_)[id]; }
    bool contains(NodeRecord node) const { return contains(node.id()); }

private:
    const std::vector<std::uint8_t>* members_;
};

}  // namespace tesselund
