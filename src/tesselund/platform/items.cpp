/*
 * Gives each name one `Content` record and keeps that record in step with the definition
 * registered under the name. A registration is completed, checked and stored in `items_`, and then
 * `define` points the record at it. Lookups try the name itself first and its alias second.
 * Records sit in a deque and definitions in a map, so the pointers between them hold while both
 * grow. A change to a definition or an alias raises the revision, and after loading it also
 * refills the node sets.
 */
#include "tesselund/platform/items.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "tesselund/platform/error.h"
#include "tesselund/platform/modules.h"

namespace tesselund {
namespace {

constexpr std::string_view GROUP_PREFIX = "group:";
// Aliases may lead to aliases; this ends a circle of them.
constexpr int MAX_ALIAS_HOPS = 8;

// Cuts the first word off `rest` and trims the remainder. Without a space `find` gives npos, so
// the whole text is the word and `rest` ends up empty. An empty `rest` gives an empty word, which
// `read_whole` takes for a part left out.
std::string_view take_word(std::string_view& rest) {
    const std::string_view word = rest.substr(0, rest.find(' '));
    rest = trim(rest.substr(word.size()));
    return word;
}

// An empty word gives `absent`, and a sign, a point or a letter makes the word malformed. Too
// large a number is cut down rather than refused: with `most` at 65535, "70000" gives 65535.
std::optional<int> read_whole(std::string_view word, int absent, int most) {
    if (word.empty()) return absent;
    if (!std::ranges::all_of(word, is_digit)) return {};
    int number = most;  // Stays so when the digits are too many for an int.
    std::from_chars(word.begin(), word.end(), number);
    return std::min(number, most);
}

// Copies a default only into a field that is still unset. The copy is made at registration, so a
// default changed later does not reach items already registered.
void complete(ItemDefinition& definition, const ItemDefinition& defaults) {
    const auto fill = [&](auto field) {
        if (!(definition.*field)) definition.*field = defaults.*field;
    };
    fill(&ItemDefinition::stack_max);
    fill(&ItemDefinition::on_place);
    fill(&ItemDefinition::on_drop);
    fill(&ItemDefinition::on_secondary_use);
    fill(&ItemDefinition::on_punch);
    fill(&ItemDefinition::on_dig);
}

// The boxes that bodies meet keep within the node's cell, or reach up into the cell above as a
// door's do: the host reads no more around a body.
void check_shape(const ItemDefinition& node) {
    if (node.type != ItemType::node || !node.walkable) return;
    // The collision box takes precedence over the node box; with neither there is nothing to
    // check.
    const std::optional<NodeBox>& shape = node.collision_box ? node.collision_box : node.node_box;
    if (!shape) return;
    // A copy, since the boxes for connections and walls are added to it: each is checked whether
    // or not a placed node would show it.
    std::vector<Box> boxes = shape->fixed;
    for (const std::vector<Box>* connected :
         {&shape->connect_top, &shape->connect_bottom, &shape->connect_front, &shape->connect_left,
          &shape->connect_back, &shape->connect_right})
        boxes.insert(boxes.end(), connected->begin(), connected->end());
    for (const std::optional<Box>& wall : {shape->wall_top, shape->wall_bottom, shape->wall_side}) {
        if (wall) boxes.push_back(*wall);
    }
    // The margin lets a face at exactly 0.5 pass despite rounding. Upwards the limit is 1.5, so a
    // box from -0.5 to 1.5 in height passes, while one that starts at -0.6 or ends at 1.6 raises
    // the error.
    constexpr double EDGE = 0.5 + 1e-6;
    const auto within = [](double v, double high) { return v >= -EDGE && v <= high; };
    for (const Box& box : boxes) {
        if (!within(box.x1, EDGE) || !within(box.x2, EDGE) || !within(box.z1, EDGE) ||
            !within(box.z2, EDGE) || !within(box.y1, 1 + EDGE) || !within(box.y2, 1 + EDGE))
            throw Error(concat("Node ", node.name,
                               ": a collision box reaches out of its cell, other than into the "
                               "cell above"));
    }
}

NodeDefinition empty_space(std::string description) {
    return {.description = std::move(description),
            .drawtype = DrawType::airlike,
            .walkable = false,
            .pointable = false,
            .diggable = false,
            .buildable_to = true,
            .groups = {{"not_in_creative_inventory", 1}},
            .drop = ""};
}

}  // namespace

// Takes ids 0 and 1 for these two before any module can register a node.
Items::Items(const Modules& modules) : modules_(modules) {
    intern_node("air");
    intern_node("ignore");
}

void Items::register_node(std::string_view name, NodeDefinition definition) {
    register_item(name, ItemType::node, std::move(definition));
}

void Items::register_craftitem(std::string_view name, ItemDefinition definition) {
    register_item(name, ItemType::craft, std::move(definition));
}

void Items::register_tool(std::string_view name, ItemDefinition definition) {
    register_item(name, ItemType::tool, std::move(definition));
}

// The type is set first because `check_shape` reads it. Both checks that may throw come before
// `items_` or `aliases_` is touched, so a refused registration leaves the registry as it was.
void Items::register_item(std::string_view name, ItemType type, ItemDefinition definition) {
    definition.type = type;
    definition.name = modules_.checked_name(name);
    definition.mod_origin = modules_.origin();
    complete(definition, default_of(type));
    check_shape(definition);
    // `override_item` and `matches` resolve aliases before anything else, so an alias left under
    // this name would lead them past the new item.
    aliases_.erase(definition.name);
    // A second registration assigns into the same map element, so a record that points at it sees
    // the new definition.
    ItemDefinition& registered = items_[definition.name];
    registered = std::move(definition);
    define(registered);
}

// Does nothing when an item has that name. Otherwise the latest target wins, and it need not be
// registered yet.
void Items::register_alias(std::string_view alias, std::string_view name) {
    if (items_.contains(alias)) return;
    aliases_[std::string(alias)] = name;
    changed();
}

// Edits the stored definition in place. Defaults are not filled in again, so a field that `change`
// clears stays clear.
void Items::override_item(std::string_view name,
                          const std::function<void(ItemDefinition&)>& change) {
    const auto item = items_.find(resolve_alias(name));
    if (item == items_.end()) throw Error(concat("Attempt to override non-existent item ", name));
    change(item->second);
    // The callback may have replaced the whole definition, but `define` finds the record by this
    // name, which must remain the map's key.
    item->second.name = item->first;
    check_shape(item->second);
    define(item->second);
}

// The leading colons are needed since no module's prefix fits these names; ":" alone registers the
// empty name, the hand's.
void Items::register_reserved_items() {
    NodeDefinition air = empty_space("Air");
    air.paramtype = ParamType::light;
    air.sunlight_propagates = true;
    air.floodable = true;
    register_node(":air", std::move(air));
    NodeDefinition ignore = empty_space("Ignore");
    ignore.buildable_to = false;  // Whatever was built there would be lost.
    register_node(":ignore", std::move(ignore));
    register_item(":", ItemType::none, {});
}

void Items::finish_loading() {
    // Must come before `changed`, which skips the node sets until this is true.
    loaded_ = true;
    changed();
}

// Follows a chain, so with a to b and b to c, "a" gives "c"; a name that is no alias comes back as
// it is. The view points into `aliases_` or at the argument, and must not outlive it.
std::string_view Items::resolve_alias(std::string_view name) const {
    for (int hop = 0; hop < MAX_ALIAS_HOPS; ++hop) {
        const auto alias = aliases_.find(name);
        if (alias == aliases_.end()) break;
        name = alias->second;
    }
    return name;
}

// A record without an item belongs to a name that was only mentioned, so the alias gets its turn
// then.
const ItemDefinition* Items::find(std::string_view name) const {
    auto content = by_name_.find(name);
    if (content == by_name_.end() || !content->second->item)
        content = by_name_.find(resolve_alias(name));
    return content == by_name_.end() ? nullptr : content->second->item;
}

const NodeDefinition* Items::find_node(std::string_view name) const {
    const ItemDefinition* item = find(name);
    return item && item->type == ItemType::node ? item : nullptr;
}

int Items::get_item_group(std::string_view name, std::string_view group) const {
    const ItemDefinition* item = find(name);
    return item ? item->groups.get(group) : 0;
}

// Plain names match when they are equal or resolve to the same name, registered or not. For groups
// any rating but 0 counts, and an unregistered item matches none.
bool Items::matches(std::string_view name, std::string_view wanted) const {
    if (!wanted.starts_with(GROUP_PREFIX))
        return name == wanted || resolve_alias(name) == resolve_alias(wanted);
    const ItemDefinition* item = find(name);
    return item && std::ranges::all_of(
                       split(wanted.substr(GROUP_PREFIX.size()), ","),
                       [&](const std::string& group) { return item->groups.get(group) != 0; });
}

ItemStack Items::stack(std::string_view itemstring) {
    return read_stack(itemstring).value_or(ItemStack());
}

ItemStack Items::stack(std::string_view name, int count, int wear, std::string metadata) {
    return {intern(name), count, wear, std::move(metadata)};
}

// Each `take_word` shortens `rest`, so the order of these reads is the order of the parts: "NAME
// 5" gives count 5, wear 0 and no metadata. Names are interned only after the checks, so a
// malformed string leaves no record behind.
std::optional<ItemStack> Items::read_stack(std::string_view itemstring) {
    std::string_view rest = trim(itemstring);
    const std::string_view name = take_word(rest);
    const std::optional<int> count = read_whole(take_word(rest), 1, MAX_COUNT);
    const std::optional<int> wear = read_whole(take_word(rest), 0, MAX_WEAR);
    if (!count || !wear || std::ranges::any_of(name, is_control)) return {};
    // Unquoted metadata runs to the end of the string, spaces included; after quoted metadata
    // nothing may follow.
    if (!rest.starts_with('"')) return ItemStack(intern(name), *count, *wear, std::string(rest));
    std::optional<std::string> metadata = read_quoted(rest);
    if (!metadata || !rest.empty()) return {};
    return ItemStack(intern(name), *count, *wear, std::move(*metadata));
}

const ItemDefinition& Items::definition(const ItemStack& stack) const {
    const ItemDefinition* item = find(stack.name());
    return item ? *item : noneitemdef_default;
}

const ToolCapabilities& Items::tool_capabilities(const ItemStack& stack) const {
    // Static because the result is a reference, which needs something to refer to when even the
    // hand has no capabilities.
    static const ToolCapabilities powerless;
    if (const auto& own = definition(stack).tool_capabilities) return *own;
    const auto& hand = definition(ItemStack()).tool_capabilities;
    return hand ? *hand : powerless;
}

// Only the low eight bits of `param2` are kept, so 257 becomes 1.
NodeRecord Items::node(std::string_view name, int param2) {
    return {&intern_node(name), 0, std::uint8_t(param2)};
}

// Ids count up from 0 in the order of first mention and are never given back, as `ratings` is
// indexed by them.
GroupId Items::group(std::string_view name) {
    const auto known = groups_.find(name);
    return known != groups_.end() ? known->second
                                  : groups_.emplace(name, GroupId(groups_.size())).first->second;
}

// Equal lists of names share one entry. While loading a new entry stays empty, as its nodes and
// groups may still change; `finish_loading` fills it.
NodeSet Items::node_set(const Texts& names) {
    const auto [set, is_new] = node_sets_.try_emplace(names);
    if (is_new && loaded_) resolve(names, set->second);
    return NodeSet(set->second);
}

// The first kind gets 1, the second 2, since a rating of 0 would mean not being in the group.
int Items::raillike_group(std::string_view name) {
    if (std::ranges::find(rail_kinds_, name) == rail_kinds_.end()) rail_kinds_.emplace_back(name);
    return 1 + int(std::ranges::find(rail_kinds_, name) - rail_kinds_.begin());
}

const ItemDefinition& Items::default_of(ItemType type) const {
    switch (type) {
        case ItemType::node: return nodedef_default;
        case ItemType::craft: return craftitemdef_default;
        case ItemType::tool: return tooldef_default;
        case ItemType::none: break;
    }
    return noneitemdef_default;
}

// For an alias this gives the target's record, so the record's name may differ from the one asked
// for.
Content& Items::intern(std::string_view name) {
    auto known = by_name_.find(name);
    if (known != by_name_.end() && known->second->item) return *known->second;
    name = resolve_alias(name);
    known = by_name_.find(name);
    if (known != by_name_.end()) return *known->second;
    Content& content = contents_.emplace_back(
        Content{.name = std::string(name), .node_or_default = &nodedef_default});
    // The key is a view of the record's own name, which the deque never moves; a view of the
    // argument could dangle.
    by_name_.emplace(content.name, &content);
    return content;
}

Content& Items::intern_node(std::string_view name) {
    Content& content = intern(name);
    // A record made by `intern` alone has no id of its own yet, so its id counts only if that
    // place in `by_id_` points back to it.
    if (content.id < by_id_.size() && by_id_[content.id] == &content) return content;
    if (by_id_.size() > std::numeric_limits<ContentId>::max()) throw Error("Too many node names");
    content.id = ContentId(by_id_.size());
    by_id_.push_back(&content);
    return content;
}

// Sets every link anew, as a name may be registered again with another type or fewer groups.
void Items::define(const ItemDefinition& definition) {
    const bool is_node = definition.type == ItemType::node;
    Content& content = is_node ? intern_node(definition.name) : intern(definition.name);
    content.item = &definition;
    content.node = is_node ? &definition : nullptr;
    content.node_or_default = is_node ? &definition : &nodedef_default;
    content.ratings.clear();
    for (const auto& [name, rating] : definition.groups) {
        const auto index = std::size_t(group(name));
        // Grows the table to reach the group's id and never shrinks it: id 5 in an empty table
        // makes six entries, with 0 in the gaps.
        content.ratings.resize(std::max(content.ratings.size(), index + 1));
        content.ratings[index] = rating;
    }
    changed();
}

void Items::resolve(const Texts& names, std::vector<std::uint8_t>& members) {
    members.clear();
    const auto include = [&](ContentId id) {
        // Sized at each inclusion, because `intern_node` below may have just added an id.
        members.resize(by_id_.size());
        members[id] = true;
    };
    for (const std::string_view name : names) {
        if (!name.starts_with(GROUP_PREFIX)) {
            include(intern_node(name).id);
            continue;
        }
        std::vector<GroupId> groups;
        for (const std::string& each : split(name.substr(GROUP_PREFIX.size()), ","))
            groups.push_back(group(each));
        for (const Content* content : by_id_) {
            if (std::ranges::all_of(groups,
                                    [&](GroupId each) { return content->group(each) != 0; }))
                include(content->id);
        }
    }
}

// `resolve` may intern names but never calls this, so the refill cannot recurse.
void Items::changed() {
    ++revision_;
    if (!loaded_) return;
    for (auto& [names, members] : node_sets_) resolve(names, members);
}

}  // namespace tesselund
