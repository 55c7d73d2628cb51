// The active objects, players among them: their handles, their places and the life of the entities.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "tesselund/host/objects/physics.h"
#include "tesselund/host/objects/stored_objects.h"
#include "tesselund/host/storage/world_database.h"
#include "tesselund/platform/core.h"

namespace tesselund::host {

class Health;
class PlayerList;

class ObjectStore : public Objects {
public:
    ObjectStore(Core& core, Database& database, const Map& map, Physics& physics,
                PlayerList& players, Health& health)
        : core_(core),
          map_(map),
          physics_(physics),
          players_(players),
          health_(health),
          stored_(database) {}

    ObjectRef do_add_entity(Position pos, std::string_view name,
                            std::string_view staticdata) override;
    void do_get_objects_inside_radius(Position centre, double radius,
                                      std::vector<ObjectRef>& found) override;
    void clear_objects(ClearMode mode) override;

    ObjectState* find(ObjectId id) override;
    void move(ObjectId id, Position pos) override;
    void set_hp(ObjectId id, int hp) override;
    void punch(ObjectId id, const Punch& punch) override;
    void remove(ObjectId id) override;
    InventoryRef inventory_of(ObjectId player) override;
    void inventory_formspec_changed(ObjectId player) override;

    // The state must outlive the object.
    ObjectRef add_player(PlayerState& player, Position pos);
    void rightclick(ObjectRef target, ObjectRef clicker);

    // Each object of a run has a number of its own, counted from 1; 0 for one that is gone.
    std::uint64_t number_of(ObjectRef object);
    ObjectRef by_number(std::uint64_t number);
    // Oldest first.
    std::vector<ObjectRef> entities();
    ObjectCounts counts_around(Cell block) const;

    // Moves and steps the entities of active blocks, and puts the others away.
    void step(double dtime);
    void restore_block(Cell block);
    void clear_block(Cell block);
    void put_all_away();
    // Frees what was removed. Only while no callback is running.
    void destroy_removed();

    // Within a save's transaction, and after it has succeeded.
    void write();
    void mark_saved() { stored_.mark_saved(); }

private:
    struct Slot {
        ObjectId id;
        bool is_alive = false;
        // The block under which the grid lists it.
        Cell block;
        std::uint64_t number = 0;
        const EntityDefinition* definition = nullptr;
        std::unique_ptr<Entity> entity;
        ObjectState state;
        // Its last saved text, for when a later save callback fails.
        std::string staticdata;
    };

    Slot& add(Position pos);
    Slot& create(const EntityDefinition& definition, Position pos);
    bool activate(Slot& slot, std::string_view staticdata, double seconds_stored);
    void ask_for_staticdata(Slot& slot);
    void put_away(Slot& slot);
    StoredObject stored_form(const Slot& slot) const;
    void enter_grid(Slot& slot);
    void leave_grid(Slot& slot);
    ObjectRef handle(const Slot& slot) { return {*this, slot.id}; }

    Core& core_;
    const Map& map_;
    Physics& physics_;
    PlayerList& players_;
    Health& health_;
    StoredObjects stored_;
    std::vector<std::unique_ptr<Slot>> slots_;
    // Oldest first, the removed ones included until they are destroyed.
    std::vector<Slot*> in_order_;
    std::vector<Slot*> free_;
    // By block_key. It is only ever looked into, never gone through.
    std::unordered_map<std::int64_t, std::vector<Slot*>> grid_;
    std::uint64_t last_number_ = 0;
    bool has_removed_ = false;

    // The periodic rules ask for the same block many times in a row.
    mutable std::optional<std::pair<Cell, ObjectCounts>> last_counts_;
};

}  // namespace tesselund::host
