/*
 * Keeps players and entities in reusable slots, which others name by handles of index and
 * generation. A living object is listed twice, by age in in_order_ and by map block in the grid,
 * and each move keeps the grid in step. Removal only marks a slot dead and takes it off the grid;
 * destroy_removed resets it later, so callbacks may remove objects, even their own, while a loop
 * is running. Entities whose block is no longer active go to stored_ as text and values, and
 * restore_block makes them anew. Players have no definition or entity, and their damage goes to
 * health_.
 */
#include "tesselund/host/objects/object_store.h"

#include "tesselund/host/callback.h"
#include "tesselund/host/players/health.h"
#include "tesselund/host/players/player_list.h"

namespace tesselund::host {
namespace {

// Within the outermost cells, so that what falls onto the floor of the map can rest on it.
Position within_map(Position pos) {
    const auto limit = [](double v) {
        // The upper bound stops one representable number short of MAP_LIMIT + 0.5, where the next
        // cell begins.
        return std::clamp(v, -MAP_LIMIT - 0.5, std::nextafter(MAP_LIMIT + 0.5, 0.0));
    };
    return {limit(pos.x), limit(pos.y), limit(pos.z)};
}

}  // namespace

ObjectStore::Slot& ObjectStore::add(Position pos) {
    if (free_.empty()) {
        // Each slot is allocated on its own, so pointers and references to it stay valid while
        // slots_ grows. Its index is its place in slots_, on which find relies.
        slots_.push_back(std::make_unique<Slot>(Slot{.id = {std::uint32_t(slots_.size()), 0}}));
        free_.push_back(slots_.back().get());
    }
    Slot& slot = *free_.back();
    free_.pop_back();
    // Handles from an earlier use of the slot stop matching: {0, 1} is refused once the slot holds
    // {0, 2}.
    ++slot.id.generation;
    slot.is_alive = true;
    // Numbers rise in the order of in_order_, which by_number needs for its binary search.
    slot.number = ++last_number_;
    slot.state.pos = pos;
    in_order_.push_back(&slot);
    enter_grid(slot);
    return slot;
}

ObjectStore::Slot& ObjectStore::create(const EntityDefinition& definition, Position pos) {
    // Made before a slot is taken, so that an exception here leaves no half-filled slot behind.
    std::unique_ptr<Entity> entity = definition.create();
    Slot& slot = add(pos);
    entity->object = handle(slot);
    entity->name = definition.name;
    slot.definition = &definition;
    slot.entity = std::move(entity);
    slot.state.entity = slot.entity.get();
    slot.state.properties = definition.initial_properties;
    slot.state.hp = definition.initial_properties.hp_max;
    return slot;
}

// An entity whose activation fails is removed.
bool ObjectStore::activate(Slot& slot, std::string_view staticdata, double seconds_stored) {
    slot.staticdata = staticdata;
    const bool succeeded = run_callback(core_, slot.definition->mod_origin, "on_activate", [&] {
        slot.entity->on_activate(staticdata, seconds_stored);
    });
    if (!succeeded) handle(slot).remove();
    // Also true when on_activate removed the object itself without failing, so restore_block
    // doesn't store such an object again.
    return succeeded;
}

void ObjectStore::ask_for_staticdata(Slot& slot) {
    run_callback(core_, slot.definition->mod_origin, "get_staticdata",
                 [&] { slot.staticdata = slot.entity->get_staticdata(); });
}

ObjectRef ObjectStore::do_add_entity(Position pos, std::string_view name,
                                     std::string_view staticdata) {
    const EntityDefinition* definition = core_.entities.find(name);
    // An unknown name or a place whose block the map does not hold gives an empty handle.
    if (!definition || !map_.block_holding(nearest_cell(pos))) return {};
    Slot& slot = create(*definition, within_map(pos));
    activate(slot, staticdata, 0);
    if (slot.is_alive) ask_for_staticdata(slot);
    return handle(slot);
}

ObjectRef ObjectStore::add_player(PlayerState& player, Position pos) {
    Slot& slot = add(within_map(pos));
    slot.state.player = &player;
    slot.state.hp = PLAYER_MAX_HP;
    slot.state.properties = {.hp_max = PLAYER_MAX_HP,
                             .collisionbox = {-0.3, 0, -0.3, 0.3, 1.75, 0.3}};
    return handle(slot);
}

ObjectState* ObjectStore::find(ObjectId id) {
    Slot* slot = id.index < slots_.size() ? slots_[id.index].get() : nullptr;
    // A removed object is no longer found from that moment on, though its slot is reset only
    // later.
    return slot && slot->is_alive && slot->id == id ? &slot->state : nullptr;
}

void ObjectStore::move(ObjectId id, Position pos) {
    // The index is used unchecked, here and in the other calls that go straight to slots_, so the
    // id must be that of an existing object.
    Slot& slot = *slots_[id.index];
    slot.state.pos = within_map(pos);
    if (slot.state.player) players_.lamps_may_have_changed();
    if (block_of(nearest_cell(slot.state.pos)) == slot.block) return;
    // leave_grid searches under the old slot.block, which enter_grid then overwrites, so this
    // order matters.
    leave_grid(slot);
    enter_grid(slot);
}

void ObjectStore::remove(ObjectId id) {
    Slot& slot = *slots_[id.index];
    slot.is_alive = false;
    has_removed_ = true;
    // Once per object only: a second removal would look for a grid entry that is gone.
    leave_grid(slot);
}

void ObjectStore::destroy_removed() {
    if (!std::exchange(has_removed_, false)) return;
    // The others keep their order. A dead slot goes back to its defaults except for its id, whose
    // generation the next add raises.
    std::erase_if(in_order_, [&](Slot* slot) {
        if (slot->is_alive) return false;
        *slot = {.id = slot->id};
        free_.push_back(slot);
        return true;
    });
}

void ObjectStore::enter_grid(Slot& slot) {
    slot.block = block_of(nearest_cell(slot.state.pos));
    grid_[block_key(slot.block)].push_back(&slot);
    last_counts_.reset();
}

void ObjectStore::leave_grid(Slot& slot) {
    const auto listed = grid_.find(block_key(slot.block));
    listed->second.erase(std::ranges::find(listed->second, &slot));
    // Emptied lists are dropped, or the grid would grow with every block that an object ever
    // passed through.
    if (listed->second.empty()) grid_.erase(listed);
    last_counts_.reset();
}

void ObjectStore::do_get_objects_inside_radius(Position centre, double radius,
                                               std::vector<ObjectRef>& found) {
    found.clear();
    const auto collect = [&](const std::vector<Slot*>& slots) {
        for (const Slot* slot : slots) {
            if (length_squared(slot->state.pos - centre) <= radius * radius && slot->is_alive)
                found.push_back(handle(*slot));
        }
    };
    // Turns away negative radii and NaN. Squared, a radius of -3 would otherwise find what 3
    // finds.
    if (!(radius >= 0)) return;
    const Vector reach = {radius, radius, radius};
    const Area blocks = blocks_of({nearest_cell(centre - reach), nearest_cell(centre + reach)});
    // With 40 objects and 125 blocks in reach, going through the objects is less work. That list
    // is in order of age already, but still holds removed objects, hence the test in `collect`.
    if (blocks.volume() > double(in_order_.size())) return collect(in_order_);
    blocks.for_each([&](Cell block) {
        if (const auto listed = grid_.find(block_key(block)); listed != grid_.end())
            collect(listed->second);
    });
    // The grid yields objects block by block; sorting by number gives the same order, oldest
    // first, as the other path.
    std::ranges::sort(found, {},
                      [&](const ObjectRef& object) { return slots_[object.id().index]->number; });
}

ObjectCounts ObjectStore::counts_around(Cell block) const {
    // Entering or leaving the grid drops the remembered counts, and a move within a block changes
    // none.
    if (last_counts_ && last_counts_->first == block) return last_counts_->second;
    ObjectCounts counts;
    Area::around(block, 1).for_each([&](Cell each) {
        const auto listed = grid_.find(block_key(each));
        if (listed == grid_.end()) return;
        // The block itself counts here too: 2 objects in it and 3 around it give 5 for `wider` and
        // 2 for `in_block`. Players are included.
        counts.wider += int(listed->second.size());
        if (each == block) counts.in_block = int(listed->second.size());
    });
    last_counts_ = {block, counts};
    return counts;
}

void ObjectStore::set_hp(ObjectId id, int hp) {
    Slot& slot = *slots_[id.index];
    if (slot.state.player) return health_.set_hp(handle(slot), hp);
    slot.state.hp = hp;
    if (hp <= 0) remove(id);
}

void ObjectStore::punch(ObjectId id, const Punch& punch) {
    Slot& slot = *slots_[id.index];
    const int damage = punch.tool_capabilities
                           ? get_punch_damage(slot.state.armor_groups, *punch.tool_capabilities,
                                              punch.time_from_last_punch)
                           : 0;
    if (slot.state.player) return health_.punch(handle(slot), punch, damage);
    // The entity hears of the punch that kills it.
    if (damage > 0) slot.state.hp = std::max(slot.state.hp, damage) - damage;
    // Health stops at 0 by now: 3 left and a damage of 5 give max(3, 5) - 5 = 0. A punch without
    // damage is reported as well.
    run_callback(core_, slot.definition->mod_origin, "on_punch",
                 [&] { slot.entity->on_punch(punch); });
    // The callback may have healed the entity or removed it, so both are looked at again.
    if (slot.is_alive && damage > 0 && slot.state.hp <= 0) remove(id);
}

void ObjectStore::rightclick(ObjectRef target, ObjectRef clicker) {
    Entity* entity = target.entity();
    if (!entity) return;
    run_callback(core_, slots_[target.id().index]->definition->mod_origin, "on_rightclick",
                 [&] { entity->on_rightclick(clicker); });
}

InventoryRef ObjectStore::inventory_of(ObjectId player) {
    return {core_.inventories, InventoryLocation::player(slots_[player.index]->state.player->name)};
}

void ObjectStore::inventory_formspec_changed(ObjectId player) {
    players_.refresh_inventory_form(slots_[player.index]->state.player->name);
}

std::uint64_t ObjectStore::number_of(ObjectRef object) {
    return object ? slots_[object.id().index]->number : 0;
}

ObjectRef ObjectStore::by_number(std::uint64_t number) {
    // An object removed but not yet destroyed is still met here; its handle then finds nothing.
    const auto slot = std::ranges::lower_bound(in_order_, number, {}, &Slot::number);
    return slot != in_order_.end() && (*slot)->number == number ? handle(**slot) : ObjectRef();
}

std::vector<ObjectRef> ObjectStore::entities() {
    std::vector<ObjectRef> entities;
    for (const Slot* slot : in_order_) {
        if (slot->is_alive && slot->entity) entities.push_back(handle(*slot));
    }
    return entities;
}

void ObjectStore::step(double dtime) {
    // Those that are added meanwhile take their first step in the next one.
    for (std::size_t i = 0, count = in_order_.size(); i < count; ++i) {
        // Looked up by index, since callbacks may lengthen the list. Nothing shortens it
        // meanwhile, as destroy_removed must wait until they are done.
        Slot& slot = *in_order_[i];
        if (!slot.is_alive || !slot.entity) continue;
        if (const Block* block = map_.find(slot.block); !block || !block->is_active) {
            put_away(slot);
            continue;
        }
        // The entity is moved first, so on_step already sees the new place and velocity.
        move(slot.id, physics_.move(slot.state, dtime));
        run_callback(core_, slot.definition->mod_origin, "on_step",
                     [&] { slot.entity->on_step(dtime); });
    }
}

StoredObject ObjectStore::stored_form(const Slot& slot) const {
    const ObjectState& state = slot.state;
    return {slot.definition->name,     state.pos,      state.velocity, state.yaw, state.hp,
            core_.time.get_gametime(), slot.staticdata};
}

void ObjectStore::put_away(Slot& slot) {
    ask_for_staticdata(slot);
    // The callback may have removed the entity, which then must be neither stored nor removed
    // again.
    if (!slot.is_alive) return;
    stored_.put(stored_form(slot));
    remove(slot.id);
}

void ObjectStore::put_all_away() {
    // By index, because a save callback may add another.
    for (std::size_t i = 0; i < in_order_.size(); ++i) {
        if (in_order_[i]->is_alive && in_order_[i]->entity) put_away(*in_order_[i]);
    }
}

void ObjectStore::restore_block(Cell block) {
    std::vector<StoredObject> objects;
    // Taking empties the store for this block. If that fails, the list stays empty and nothing is
    // brought back.
    run_callback(core_, "??", "reading stored objects", [&] { objects = stored_.take(block); });
    for (StoredObject& object : objects) {
        const EntityDefinition* definition = core_.entities.find(object.name);
        bool is_back = false;
        if (definition && is_in_map(object.pos) && is_finite(object.velocity)) {
            Slot& slot = create(*definition, object.pos);
            slot.state.velocity = object.velocity;
            slot.state.yaw = object.yaw;
            slot.state.hp = object.hp;
            // Stored at 100 s and restored at 160 s, the object hears of 60 s; a clock that went
            // back counts as 0. The text is only viewed, so the object is still whole if it has to
            // be put back.
            is_back = activate(slot, object.staticdata,
                               std::max(0.0, core_.time.get_gametime() - object.stored_at));
        }
        // It waits, unharmed, for a game that can bring it back.
        if (!is_back) stored_.put(std::move(object));
    }
}

void ObjectStore::clear_block(Cell block) {
    stored_.take(block);
    const auto listed = grid_.find(block_key(block));
    if (listed == grid_.end()) return;
    // Goes through a copy, because each removal erases from the grid's own list.
    for (const Slot* slot : std::vector(listed->second)) handle(*slot).remove();
}

void ObjectStore::clear_objects(ClearMode mode) {
    for (const ObjectRef& entity : entities()) entity.remove();
    if (mode == ClearMode::full) return stored_.forget_all();
    // Without `full`, objects stored for blocks outside map_ are kept.
    for (const auto& [pos, block] : map_.blocks()) stored_.take(pos);
}

void ObjectStore::write() {
    std::vector<StoredObject> snapshots;
    for (Slot* slot : in_order_) {
        if (!slot->is_alive || !slot->entity) continue;
        // Unlike put_away, this leaves the entity active. If its snapshot fails, the earlier text
        // is written.
        run_callback(core_, slot->definition->mod_origin, "snapshot",
                     [&] { slot->staticdata = slot->entity->snapshot(); });
        snapshots.push_back(stored_form(*slot));
    }
    stored_.write(snapshots);
}

}  // namespace tesselund::host
