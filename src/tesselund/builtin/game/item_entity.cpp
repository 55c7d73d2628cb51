/*
 * Keeps a stack of items in the world as an entity that falls, comes to rest, merges with others
 * and is picked up by a punch. Each step adds to its age, looks at the ground below and switches
 * between moving and resting, which physical_state_ records. A moving item that lands first offers
 * its stack to resting neighbours. Every way of ending goes through vanish, which empties the
 * stack and removes the object.
 */
#include "tesselund/builtin/game/item_entity.h"

#include <cmath>
#include <numbers>

#include "tesselund/builtin/game/gravity.h"
#include "tesselund/platform/serialize.h"

namespace tesselund::builtin {

// Read once at loading and shared by the dropped items, so a later change of the setting does not
// reach them.
struct DroppedItem::Shared {
    explicit Shared(Core& game)
        : core(game),
          ttl(game.settings.get_number("item_entity_ttl").value_or(DEFAULT_TTL)),
          slippery(game.items.group("slippery")) {}

    // In seconds, one day: 24 * 3600.
    static constexpr double DEFAULT_TTL = 86400;

    Core& core;
    // An item's own ttl goes before this one. Zero or less means that items do not expire.
    double ttl;
    GroupId slippery;
};

namespace {

constexpr Vector POP_UP = {0, 2, 0};
// Deeper than the box, which reaches 0.2 to 0.3 below the centre, so the point lies in the cell
// that carries the item. At rest at 4.8 on cell 4, it looks at 4.3.
constexpr double PROBE_DEPTH = 0.5;
constexpr double MERGE_RADIUS = 0.8;
// How far a stack rises when it grows from nothing to full.
constexpr double MERGE_LIFT = 0.15;
constexpr double SLOWEST_SLIDE = 0.2;

constexpr double SMALLEST_SIZE = 0.2, SIZE_GROWTH = 0.1;
constexpr XY LARGEST_LOOK = {0.4, 0.4};
constexpr Box LARGEST_BOX = Box::cube(0.3);

// A node that lets sunlight through or can be built over does not push items out, and neither does
// an unloaded cell.
bool is_solid(NodeRecord node) {
    const NodeDefinition& definition = node.definition();
    return !node.is_ignore() && !definition.buildable_to && !definition.sunlight_propagates;
}

ObjectRef spawn_item(Core& core, Position pos, const ItemStack& stack) {
    const ObjectRef object = core.objects.add_entity(pos, ITEM_ENTITY);
    if (DroppedItem* item = object.entity<DroppedItem>()) item->set_item(stack);
    return object;
}

}  // namespace

// Brings the object's look in line with the stack, so a new stack should come in here and not by
// writing stack_ alone.
void DroppedItem::set_item(ItemStack stack) {
    stack_ = std::move(stack);
    // The excess is lost, and with it the wear and metadata of the stack.
    if (stack_.count() > stack_.stack_max()) {
        stack_ = shared_.core.items.stack(stack_.name(), stack_.stack_max());
    }
    object.change_properties([&](ObjectProperties& properties) {
        properties.is_visible = true;
        properties.visual = Visual::wielditem;
        properties.textures = {stack_.name()};
        properties.automatic_rotate = std::numbers::pi / 2;
    });
    fit_size();
}

// Moves this stack into the other. True only if nothing is left here and this object is gone;
// after a partial merge it is false and the rest stays with this item.
bool DroppedItem::try_merge_with(DroppedItem& other) {
    if (!stack_.stacks_with(other.stack_) || other.stack_.free_space() <= 0) return false;

    const int count_before = other.stack_.count();
    // What comes back is what did not fit: 60 items offered to a stack of 70 that holds 99 leave
    // 31 here.
    stack_ = other.stack_.add_item(stack_);
    const int new_count = stack_.is_empty() ? other.stack_.count() : stack_.count();
    const double growth = double(new_count - count_before) / other.stack_.stack_max();
    other.object.set_pos(other.object.get_pos().above(growth * MERGE_LIFT));

    if (stack_.is_empty()) {
        other.fit_size();
        vanish();
        return true;
    }
    // Something was left over, so the other stack is full and takes the largest box.
    other.object.change_properties([](ObjectProperties& properties) {
        properties.visual_size = LARGEST_LOOK;
        properties.collisionbox = LARGEST_BOX;
    });
    fit_size();
    return false;
}

void DroppedItem::on_activate(std::string_view staticdata, double seconds_stored) {
    // A saved record starts with "return"; other data is read as an item string, such as a name
    // and a count.
    if (staticdata.starts_with("return")) {
        restore(deserialize(staticdata), seconds_stored);
    } else {
        stack_ = shared_.core.items.stack(staticdata);
    }
    object.set_armor_groups({{"immortal", 1}});
    object.set_velocity(POP_UP);
    object.set_acceleration(GRAVITY);
    // Comes after either way of reading, to cap the count and to show the item.
    set_item(stack_);
}

void DroppedItem::on_step(double dtime) {
    age += dtime;
    // Expiry is settled first, so that nothing below works on a removed object.
    if (has_expired()) return vanish();

    const World& world = shared_.core.world;
    const Position pos = object.get_pos();
    const Position probe = pos.below(PROBE_DEPTH);
    const Cell below = nearest_cell(probe);
    const NodeRecord ground = world.get_node(below);
    // Over an unloaded cell the item is held still, or it would fall through ground that is not
    // there yet.
    if (is_unloaded(below, ground.id())) return set_moving(false);

    const Vector velocity = object.get_velocity();
    const bool slippery = ground.group(shared_.slippery) != 0;
    // An unregistered node counts as ground at any speed. On other ground the item must have
    // stopped falling, and slippery ground does not hold it, so that it can slide.
    const bool on_ground =
        !ground.is_registered() || (is_ground(below, ground) && !slippery && velocity.y == 0);
    if (on_ground) {
        // Merged into another stack, it is gone.
        if (physical_state_ && !land(probe)) return;
    } else if (!physical_state_) {
        set_moving(true);
    } else if (slippery) {
        slide(velocity);
    }
    // An item inside a solid node is sent upwards in each step until its centre is in a free cell.
    if (is_solid(world.get_node(nearest_cell(pos)))) object.set_velocity(POP_UP);
}

// What does not fit stays in the world: with room for 20 of 50 items, 30 remain. A puncher without
// an inventory makes the item vanish.
void DroppedItem::on_punch(const Punch& punch) {
    const InventoryRef inventory = punch.puncher.get_inventory();
    if (inventory.exists()) {
        stack_ = inventory.add_item("main", stack_);
        if (!stack_.is_empty()) return;
    }
    vanish();
}

std::string DroppedItem::snapshot() const {
    return serialize(saved_fields());
}

Value DroppedItem::describe() const {
    Value fields = saved_fields();
    // For inspection only: restore does not read it, and on_activate sets a loaded item moving.
    fields.set("physical_state", physical_state_);
    return fields;
}

Value DroppedItem::saved_fields() const {
    return Value::record({
        {"itemstring", stack_.to_string()},
        {"always_collect", always_collect_},
        {"age", age},
        {"ttl", ttl},
        {"dropped_by", dropped_by},
    });
}

void DroppedItem::restore(const Value& saved, double seconds_stored) {
    if (!saved.is_table()) return;
    stack_ = shared_.core.items.stack(saved["itemstring"].text().value_or(""));
    always_collect_ = saved["always_collect"];
    // The time spent unloaded counts as well: an age of 100 and 500 seconds in storage give 600.
    age = saved["age"].number().value_or(0) + seconds_stored;
    // A record without a ttl leaves it unset, and has_expired then uses the shared one.
    ttl = saved["ttl"].number();
    dropped_by = saved["dropped_by"].text();
}

bool DroppedItem::has_expired() const {
    const double lifetime = ttl.value_or(shared_.ttl);
    return lifetime > 0 && age > lifetime;
}

// Only resting items are asked, which also rules out this one, since it still counts as moving
// here. After a partial merge the loop offers the rest to the next neighbour. False means that
// this item is gone and must not be touched again.
bool DroppedItem::land(Position probe) {
    for (const ObjectRef neighbour :
         shared_.core.objects.get_objects_inside_radius(probe, MERGE_RADIUS)) {
        DroppedItem* other = neighbour.entity<DroppedItem>();
        if (other && !other->physical_state_ && try_merge_with(*other)) return false;
    }
    set_moving(false);
    return true;
}

void DroppedItem::slide(Vector velocity) {
    if (std::abs(velocity.x) < SLOWEST_SLIDE && std::abs(velocity.z) < SLOWEST_SLIDE) {
        set_moving(false);
    } else {
        // Brakes against the motion in proportion to it: a speed of 1.5 along x gives an
        // acceleration of -1.5, so the slide dies away smoothly until both speeds are below the
        // limit.
        object.set_acceleration({-velocity.x, GRAVITY.y, -velocity.z});
    }
}

// The flag, the motion and the collision change together here and must stay in step, since on_step
// and land decide by the flag. Either way the item starts from a standstill.
void DroppedItem::set_moving(bool moving) {
    physical_state_ = moving;
    object.set_velocity({});
    object.set_acceleration(moving ? GRAVITY : Vector{});
    object.change_properties([&](ObjectProperties& properties) { properties.physical = moving; });
}

void DroppedItem::fit_size() {
    // The product comes first and is a double, so the division loses no fraction: 50 of 99 give
    // about 0.25, a single tool 0.3.
    const double size = SMALLEST_SIZE + SIZE_GROWTH * stack_.count() / stack_.stack_max();
    object.change_properties([&](ObjectProperties& properties) {
        properties.visual_size = {size, size};
        properties.collisionbox = Box::cube(size);
    });
}

void DroppedItem::vanish() {
    // Emptied first, so that whatever still reaches this entity finds no items to take a second
    // time.
    stack_ = {};
    object.remove();
}

void load_item_entity(Core& core) {
    // The modules own the shared state, because the factory below keeps only a reference to it.
    auto& shared = core.modules.emplace<DroppedItem::Shared>(core);
    EntityDefinition definition = {
        .initial_properties =
            {
                .hp_max = 1,
                .physical = true,
                .collide_with_objects = false,
                .collisionbox = LARGEST_BOX,
                .visual = Visual::wielditem,
                .visual_size = LARGEST_LOOK,
                .textures = {""},
                .is_visible = false,
            },
        .fields = Value::record({{"itemstring", ""}, {"physical_state", true}, {"age", 0}}),
        .create = [&shared] { return std::make_unique<DroppedItem>(shared); },
    };
    core.entities.register_entity(concat(":", ITEM_ENTITY), std::move(definition));
    core.actions.spawn_item = std::bind_front(spawn_item, std::ref(core));
}

}  // namespace tesselund::builtin
