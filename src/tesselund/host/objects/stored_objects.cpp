/*
 * Keeps objects that are not active, by map block, partly in the database and partly in memory.
 * Between saves the table is only read, while put() and take() note in memory what the next
 * write() has to add and delete. write() leaves those notes alone, and mark_saved() drops them
 * once the transaction has succeeded, so a failed save can be tried again.
 */
#include "tesselund/host/objects/stored_objects.h"

#include "tesselund/host/map/block.h"
#include "tesselund/host/storage/world_database.h"

namespace tesselund::host {

StoredObjects::StoredObjects(Database& database) : database_(database) {
    // take() skips rows marked as snapshots, so without this the entities that were active at the
    // last save would stay out of reach, and the next write() would delete them.
    database_.execute("UPDATE objects SET is_snapshot = 0 WHERE is_snapshot = 1");
}

void StoredObjects::put(StoredObject object) {
    unsaved_[block_of(nearest_cell(object.pos))].push_back(std::move(object));
}

std::vector<StoredObject> StoredObjects::take(Cell block) {
    std::vector<StoredObject> objects;
    if (!is_all_forgotten_ && !emptied_.contains(block)) {
        Rows row = database_.query(
            "SELECT name, x, y, z, vx, vy, vz, yaw, hp, stored_at, staticdata FROM objects WHERE "
            "is_snapshot = 0 AND block = ? ORDER BY id",
            block_key(block));
        const auto vector_at = [&](int column) {
            return Vector{row.number(column), row.number(column + 1), row.number(column + 2)};
        };
        while (row.next()) {
            objects.push_back({row.bytes(0), vector_at(1), vector_at(4), row.number(7),
                               int(row.whole(8)), row.number(9), row.bytes(10)});
        }
        // The rows stay in the table until the next write(), and this keeps a second take() from
        // giving the same objects again.
        if (!objects.empty()) emptied_.insert(block);
    }
    if (auto waiting = unsaved_.extract(block))
        std::ranges::move(waiting.mapped(), std::back_inserter(objects));
    return objects;
}

void StoredObjects::forget_all() {
    unsaved_.clear();
    is_all_forgotten_ = true;
}

void StoredObjects::write(const std::vector<StoredObject>& snapshots) {
    database_.execute(is_all_forgotten_ ? "DELETE FROM objects"
                                        : "DELETE FROM objects WHERE is_snapshot = 1");
    // Deleting comes before inserting, since an emptied block may have got objects back through
    // put().
    for (const Cell block : emptied_)
        database_.execute("DELETE FROM objects WHERE is_snapshot = 0 AND block = ?",
                          block_key(block));
    for (const auto& [block, objects] : unsaved_) {
        for (const StoredObject& object : objects) insert(object, false);
    }
    for (const StoredObject& object : snapshots) insert(object, true);
}

void StoredObjects::insert(const StoredObject& object, bool is_snapshot) {
    const Vector pos = object.pos, velocity = object.velocity;
    database_.execute("INSERT INTO objects VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      block_key(block_of(nearest_cell(pos))), is_snapshot, object.name, pos.x,
                      pos.y, pos.z, velocity.x, velocity.y, velocity.z, object.yaw, object.hp,
                      object.stored_at, object.staticdata);
}

void StoredObjects::mark_saved() {
    unsaved_.clear();
    emptied_.clear();
    is_all_forgotten_ = false;
}

}  // namespace tesselund::host
