/*
 * Checks that a database is empty or carries this program's mark and a format it can read, then
 * sets how SQLite journals, and fills an empty one with tables. The checks come first and only
 * read, so a refused database is left as it was.
 */
#include "tesselund/host/storage/world_database.h"

#include "tesselund/platform/error.h"
#include "tesselund/platform/text.h"

namespace tesselund::host {
namespace {

constexpr int APPLICATION_ID = 0x54455353;  // "TESS"
constexpr int FORMAT_VERSION = 1;

// Run in this order, as an index needs its table to exist.
constexpr std::string_view TABLES[] = {
    "CREATE TABLE clock (id INTEGER PRIMARY KEY, microseconds INTEGER, time_of_day REAL, day "
    "INTEGER)",
    "CREATE TABLE blocks (block INTEGER PRIMARY KEY, data BLOB)",
    "CREATE TABLE objects (id INTEGER PRIMARY KEY, block INTEGER, is_snapshot INTEGER, name BLOB, "
    "x REAL, y REAL, z REAL, vx REAL, vy REAL, vz REAL, yaw REAL, hp INTEGER, stored_at REAL, "
    "staticdata BLOB)",
    "CREATE INDEX objects_by_block ON objects (is_snapshot, block)",
    "CREATE TABLE players (name BLOB PRIMARY KEY, data BLOB)",
    "CREATE TABLE key_values (store BLOB, key BLOB, value BLOB, PRIMARY KEY (store, key))",
    "CREATE TABLE bans (address BLOB PRIMARY KEY, name BLOB)",
    "CREATE TABLE counters (name BLOB PRIMARY KEY, value REAL)",
    "CREATE TABLE node_changes (id INTEGER PRIMARY KEY, time INTEGER, actor BLOB, x INTEGER, y "
    "INTEGER, z INTEGER, old_node BLOB, old_param2 INTEGER, old_metadata BLOB, new_node BLOB)",
    "CREATE INDEX node_changes_by_time ON node_changes (time)",
};

std::int64_t ask(Database& database, std::string_view sql) {
    Rows rows = database.query(sql);
    // A result without rows counts as 0.
    return rows.next() ? rows.whole(0) : 0;
}

}  // namespace

void prepare_world_database(Database& database) {
    const bool is_empty = ask(database, "SELECT count(*) FROM sqlite_schema") == 0;
    if (!is_empty && ask(database, "PRAGMA application_id") != APPLICATION_ID)
        throw Error("its database is not a world's");
    // An empty database reports version 0 and passes. Version 1 passes too, while 2 is refused.
    if (const std::int64_t version = ask(database, "PRAGMA user_version");
        version > FORMAT_VERSION) {
        throw Error(concat("it has the newer format ", version, ", and this program reads format ",
                           FORMAT_VERSION));
    }
    // SQLite cannot switch to WAL inside a transaction, so this stands before it. The synchronous
    // setting belongs to the connection, not the file, so it is set for existing worlds as well.
    database.execute("PRAGMA journal_mode = WAL");
    database.execute("PRAGMA synchronous = FULL");
    if (!is_empty) return;
    // The tables and both marks arrive together or not at all. Otherwise a start cut short could
    // leave tables without the application_id, and the next start would refuse them.
    database.transaction([&] {
        for (const std::string_view table : TABLES) database.execute(table);
        database.execute(concat("PRAGMA application_id = ", APPLICATION_ID));
        database.execute(concat("PRAGMA user_version = ", FORMAT_VERSION));
    });
}

}  // namespace tesselund::host
