// The entities that are not active: in the database, or waiting for the next save.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tesselund/host/storage/database.h"
#include "tesselund/platform/entity.h"

namespace tesselund::host {

struct StoredObject {
    std::string name;
    Position pos;
    Vector velocity;
    double yaw = 0;
    int hp = 1;
    // In game seconds.
    double stored_at = 0;
    std::string staticdata;
};

class StoredObjects {
public:
    // The snapshots of the last save become stored objects like any other.
    explicit StoredObjects(Database& database);

    void put(StoredObject object);
    // Takes the block's objects out, in the order in which they were put away.
    std::vector<StoredObject> take(Cell block);
    void forget_all();

    // Within a save's transaction, with the active entities; and after it has succeeded.
    void write(const std::vector<StoredObject>& snapshots);
    void mark_saved();

private:
    void insert(const StoredObject& object, bool is_snapshot);

    Database& database_;
    // What the database does not know yet.
    std::map<Cell, std::vector<StoredObject>> unsaved_;
    std::set<Cell> emptied_;
    bool is_all_forgotten_ = false;
};

}  // namespace tesselund::host
