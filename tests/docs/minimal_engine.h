// A whole engine in one file, from the interfaces of `platform/` alone. Every cell of the map is
// loaded and holds air until something is set there. Nothing is written to the disk, so what the
// players had when they left lasts as long as the engine; nothing moves by itself and nothing is
// drawn. What it does not serve raises an error, which fails the callback that asked for it.
#pragma once

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <deque>
#include <filesystem>
#include <map>

#include "tesselund/builtin/init.h"
#include "tesselund/games5/default/game.h"
#include "tesselund/platform/core.h"
#include "tesselund/platform/serialize.h"

namespace minimal_engine {

using namespace tesselund;

// The lengths of the lists that `Engine::join` makes for a player who has none yet.
inline constexpr int MAIN_SLOTS = 32, CRAFT_SLOTS = 9;

// Being `[[noreturn]]`, it lets methods that must return a value, such as `get_heat`, end without
// one.
[[noreturn]] inline void unserved(std::string_view what) {
    throw Error(concat("This engine has no ", what));
}

// Every call into the game goes through here: what it raises is logged with the name of the module
// that ran, or else of the one that made what was called ("??" for none), and the game goes on.
template <class Call>
bool guarded(Core& core, std::string_view mod_origin, std::string_view what, Call&& call) {
    // Cleared first, so that a name left over from an earlier call is not blamed for this one's
    // error.
    core.modules.set_running("");
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        // With no module running and a `mod_origin` of "bell", the line reads "of module bell"; a
        // running module's name takes precedence over it.
        const std::string_view running = core.modules.running();
        core.log.error("Error in ", what, " of module ", running.empty() ? mod_origin : running,
                       ": ", error.what());
        // Whatever the call was to fill in keeps the value it had. Callers therefore set the
        // cautious answer beforehand, as `allowed` does with 0 and `join` with a refusal.
        return false;
    }
}

// Errors are kept apart from the other levels, so a host or a test can look for them alone;
// printed lines join the other levels in `lines`. Both lists grow as long as the engine lives.
class MemoryLog : public Log {
public:
    void write(LogLevel level, std::string_view line) override {
        (level == LogLevel::error ? errors : lines).emplace_back(line);
    }
    void print(std::string_view line) override { lines.emplace_back(line); }

    Texts lines, errors;
};

// One object serves both the game and the worker in `Engine`, so what one sets the other reads. A
// key that was not set gives nothing, which is different from an empty text.
class MemorySettings : public Settings {
public:
    std::optional<std::string> get(std::string_view key) const override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void set(std::string_view key, std::string_view value) override {
        values.insert_or_assign(std::string(key), value);
    }

    // Without a default of "default_privs" a new player may not even build.
    std::map<std::string, std::string, std::less<>> values = {{"default_privs", "interact,shout"}};
};

// The time of day follows the system's clock and may jump when that is adjusted, so it is no
// measure of a duration.
class SystemClock : public Clock {
public:
    std::int64_t now() const override {
        const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count();
    }
    // As `std::clock` counts it, for the whole process and not for one core or worker.
    double cpu_seconds() const override { return double(std::clock()) / CLOCKS_PER_SEC; }
};

// Each database is a map of its own, so the same key in two databases names two records. A
// database needs no opening: its first mention makes it, even when that mention is a read.
class MemoryStore : public KeyValueStore {
public:
    // `operator[]` adds an empty database for a name not met before, which is why reading is not
    // const here.
    std::optional<std::string> get(std::string_view database, std::string_view key) override {
        const auto& texts = databases_[std::string(database)];
        const auto found = texts.find(key);
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    }
    bool put(std::string_view database, std::string_view key, std::string_view text) override {
        databases_[std::string(database)].insert_or_assign(std::string(key), text);
        return true;
    }
    // A key that is not there counts as erased, so the answer is true for it as well.
    bool erase(std::string_view database, std::string_view key) override {
        auto& texts = databases_[std::string(database)];
        if (const auto found = texts.find(key); found != texts.end()) texts.erase(found);
        return true;
    }
    // The keys come in ascending order, as the map holds them, and are copies that later writes
    // leave alone.
    Texts keys(std::string_view database) override {
        Texts keys;
        for (const auto& [key, text] : databases_[std::string(database)]) keys.push_back(key);
        return keys;
    }

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>> databases_;
};

// JSON, as key-value records and the map generator's settings are kept. Texts are taken to be
// UTF-8, and a text that is not JSON, or nests deeper than `MAX_VALUE_DEPTH`, reads as nothing.
class JsonText : public Json {
public:
    // `write` may fail halfway through a table; the text is handed out only when the whole value
    // was written.
    std::optional<std::string> write_json(const Value& value) const override {
        std::string json;
        return write(value, json) ? std::optional(json) : std::nullopt;
    }
    std::optional<Value> parse_json(std::string_view json) const override {
        Reader reader{json};
        std::optional<Value> value = reader.value(0);
        // One value must fill the text: in "1 2" the reader stops before the 2, so the result is
        // nothing, while spaces after the value do no harm.
        return reader.at_end() ? value : std::nullopt;
    }

private:
    // Appends the value to `json` and recurses into tables. False means that JSON has no form for
    // it, and what was appended until then is of no use.
    static bool write(const Value& value, std::string& json) {
        switch (value.kind()) {
            case Value::Kind::nothing: json += "null"; return true;
            case Value::Kind::flag: json += *value.flag() ? "true" : "false"; return true;
            case Value::Kind::number:
                // An infinity or a NaN is appended too, but the false below makes `write_json`
                // drop the text.
                json += to_text(*value.number());
                return std::isfinite(*value.number());
            case Value::Kind::text: write_text(*value.text(), json); return true;
            case Value::Kind::table: break;
        }
        // A JSON array has no names and an object has no bare items, so a table that holds both
        // kinds cannot be written.
        if (!value.items().empty() && !value.fields().empty()) return false;
        // An empty table has neither items nor fields to judge by; `is_list` decides between "[]"
        // and "{}".
        json += value.is_list() ? "[" : "{";
        for (const Value& item : value.items()) {
            if (!write(item, json)) return false;
            json += ",";
        }
        for (const Value::Field& field : value.fields()) {
            write_text(field.name, json);
            json += ":";
            if (!write(field.value, json)) return false;
            json += ",";
        }
        // Every entry leaves a comma behind it: the list of 1 and 2 stands as "[1,2," here, loses
        // the last comma and is closed. An empty table ends in its opening bracket and loses
        // nothing.
        if (json.back() == ',') json.pop_back();
        json += value.is_list() ? "]" : "}";
        return true;
    }
    // Escapes quotes, backslashes and control characters. Other bytes pass unchanged, so UTF-8
    // sequences stay whole.
    static void write_text(std::string_view text, std::string& json) {
        constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
        json += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') json += '\\';
            if (std::uint8_t(c) < 0x20) {
                json += {'\\', 'u', '0', '0', HEX_DIGITS[c / 16], HEX_DIGITS[c % 16]};
            } else {
                json += c;
            }
        }
        json += '"';
    }

    // Each call takes what it reads from the front of the text that is left.
    struct Reader {
        // A view into the text given to `parse_json`, which must outlive the reader. Reading
        // copies nothing but the strings it returns.
        std::string_view rest;

        bool at_end() {
            skip_spaces();
            return rest.empty();
        }
        void skip_spaces() {
            while (!rest.empty() && std::string_view(" \t\r\n").find(rest[0]) != rest.npos)
                rest.remove_prefix(1);
        }
        // Spaces go even when the word is not there. Reading a number relies on that, because
        // `std::from_chars` does not skip them.
        bool take(std::string_view word) {
            skip_spaces();
            if (!rest.starts_with(word)) return false;
            rest.remove_prefix(word.size());
            return true;
        }
        std::optional<Value> value(int depth) {
            // The outermost value has depth 0 and each table adds one. The limit bounds the
            // recursion between `value` and `table`, so a long run of opening brackets cannot use
            // up the stack.
            if (depth > MAX_VALUE_DEPTH) return std::nullopt;
            if (take("null")) return Value();
            if (take("true")) return Value(true);
            if (take("false")) return Value(false);
            // The opening bracket is already taken, so `table` starts at the first entry or at the
            // closing bracket it is told to expect.
            if (take("[")) return table(depth, "]", Value::list());
            if (take("{")) return table(depth, "}", Value::record());
            if (std::optional<std::string> read = text()) return Value(std::move(*read));
            double number = 0;
            const auto [end, fault] =
                std::from_chars(rest.data(), rest.data() + rest.size(), number);
            // `std::from_chars` also accepts "inf" and "nan", which JSON does not have, so the
            // number is tested as well. One out of range, such as 1e999, comes back as a fault.
            if (fault != std::errc() || !std::isfinite(number)) return std::nullopt;
            rest.remove_prefix(end - rest.data());
            return Value(number);
        }
        // Reads both kinds of table; `end` tells them apart, as only entries closed by "}" have a
        // name and a colon before the value.
        std::optional<Value> table(int depth, std::string_view end, Value table) {
            // The empty table has to be met here, because the loop wants an entry at its start and
            // after each comma. For the same reason "[1,]" is refused: no value begins with "]".
            if (take(end)) return table;
            do {
                std::optional<std::string> name;
                if (end == "}" && !((name = text()) && take(":"))) return std::nullopt;
                // `this->` is needed, since the variable being declared hides the method of the
                // same name.
                std::optional<Value> value = this->value(depth + 1);
                if (!value) return std::nullopt;
                if (name) {
                    table.set(*name, std::move(*value));
                } else {
                    table.push(std::move(*value));
                }
            } while (take(","));
            return take(end) ? std::optional(std::move(table)) : std::nullopt;
        }
        std::optional<std::string> text() {
            if (!take("\"")) return std::nullopt;
            std::string text;
            while (!rest.empty() && rest[0] != '"') {
                // JSON wants control characters escaped, so a raw line break inside a string ends
                // the reading.
                if (std::uint8_t(rest[0]) < 0x20) return std::nullopt;
                if (rest[0] != '\\') {
                    text += rest[0];
                    rest.remove_prefix(1);
                    continue;
                }
                // A backslash at the very end has nothing after it. The zero that stands in is
                // found neither among the escapes nor as a "u", so the string is refused.
                const char escaped = rest.size() > 1 ? rest[1] : '\0';
                rest.remove_prefix(std::min<std::size_t>(2, rest.size()));
                // The two texts are matched by position: "n" is at index 5 of the first, and a
                // line break at index 5 of the second.
                constexpr std::string_view ESCAPED = "\"\\/bfnrt", MEANT = "\"\\/\b\f\n\r\t";
                if (const std::size_t found = ESCAPED.find(escaped); found != ESCAPED.npos) {
                    text += MEANT[found];
                } else if (std::optional<char32_t> code = code_point(escaped)) {
                    append_utf8(*code, text);
                } else {
                    return std::nullopt;
                }
            }
            // The loop stopped because the text ran out and not at a closing quote.
            if (rest.empty()) return std::nullopt;
            rest.remove_prefix(1);
            return text;
        }
        // After "\u": a code point, of two of them where they are a surrogate pair.
        std::optional<char32_t> code_point(char escaped) {
            const std::optional<char32_t> first = hex_digits(escaped);
            // Outside 0xd800 to 0xdbff the four digits are the whole code point, and no second
            // escape is looked at.
            if (!first || *first < 0xd800 || *first > 0xdbff || !rest.starts_with("\\u"))
                return first;
            rest.remove_prefix(2);
            const std::optional<char32_t> second = hex_digits('u');
            // After the first half of a pair, an escape that is not a second half makes the string
            // unreadable.
            if (!second || *second < 0xdc00 || *second > 0xdfff) return std::nullopt;
            return 0x10000 + ((*first - 0xd800) << 10) + (*second - 0xdc00);
        }
        // Reads exactly four digits, and takes nothing from `rest` when it fails. Any escape
        // letter but "u" fails here too, which is how `text` learns of an unknown escape.
        std::optional<char32_t> hex_digits(char escaped) {
            unsigned code = 0;
            if (escaped != 'u' || rest.size() < 4) return std::nullopt;
            const auto [end, fault] = std::from_chars(rest.data(), rest.data() + 4, code, 16);
            // `std::from_chars` is content with fewer digits: in "12g4" it stops after two, so the
            // end has to be compared.
            if (fault != std::errc() || end != rest.data() + 4) return std::nullopt;
            rest.remove_prefix(4);
            return code;
        }
        // One to four bytes, by the size of the code. 0xe9 takes two: 0xc0 | 3 gives 0xc3, and
        // 0x80 | 0x29 gives 0xa9. The largest code that a pair can give, 0x10ffff, still fits the
        // last form.
        static void append_utf8(char32_t code, std::string& text) {
            if (code < 0x80) {
                text += char(code);
            } else if (code < 0x800) {
                text += {char(0xc0 | (code >> 6)), char(0x80 | (code & 0x3f))};
            } else if (code < 0x10000) {
                text += {char(0xe0 | (code >> 12)), char(0x80 | ((code >> 6) & 0x3f)),
                         char(0x80 | (code & 0x3f))};
            } else {
                text += {char(0xf0 | (code >> 18)), char(0x80 | ((code >> 12) & 0x3f)),
                         char(0x80 | ((code >> 6) & 0x3f)), char(0x80 | (code & 0x3f))};
            }
        }
    };
};

// A `NodeRecord` needs the names of `core.items`, and `Core` needs the world: the world keeps a
// reference to the `Core` made after it, and uses it only once the game is whole. Beyond
// `MAP_LIMIT` a cell reads as "ignore" and takes nothing.
class CellMap : public World {
public:
    explicit CellMap(Core& core) : core_(core) {}

    NodeRecord get_node(Cell cell) const override {
        if (!is_in_map(cell)) return core_.items.node("ignore");
        const auto found = nodes_.find(cell);
        // Cells that were not set take no room. A removed node is stored as air and reads just the
        // same.
        return found == nodes_.end() ? core_.items.node("air") : found->second;
    }
    // Changes the node alone: no callback runs, and the cell's metadata and timer stay, unlike in
    // `do_set_node`.
    bool swap_node(Cell cell, NodeRecord node) override {
        if (!is_in_map(cell)) return false;
        nodes_.insert_or_assign(cell, node);
        return true;
    }

    void start_timer(Cell cell, double seconds) override {
        // Replaces a timer that is already running in the cell, with its full time ahead.
        if (is_in_map(cell)) timers_[cell] = {seconds, seconds};
    }
    void stop_timer(Cell cell) override { timers_.erase(cell); }
    std::optional<double> get_timer(Cell cell) const override {
        const auto found = timers_.find(cell);
        return found == timers_.end() ? std::nullopt : std::optional(found->second.left);
    }
    // A timer that runs out may start again, with the same period or another.
    void run_timers(double dtime) {
        for (auto& [cell, timer] : timers_) timer.left -= dtime;
        // The timers that are due are copied out, because a callback may start or stop timers and
        // so change the map while it is being walked.
        std::vector<std::pair<Cell, Timer>> due;
        for (const auto& [cell, timer] : timers_) {
            if (timer.left <= 0) due.emplace_back(cell, timer);
        }
        for (const auto& [cell, timer] : due) {
            // Erased before the callback runs, so that a timer found there afterwards is one the
            // callback started; that one is kept, and `again` does not overwrite it.
            timers_.erase(cell);
            const NodeDefinition& node = get_node(cell).definition();
            // Stays false when the callback fails, so a timer whose callback raised an error is
            // not started again.
            bool again = false;
            if (node.on_timer) {
                // The callback is told the period and not the time that has passed. A timer of 1
                // second met by a step of 5 runs once, is told 1, and starts again with a whole
                // second left.
                guarded(core_, node.mod_origin, "on_timer",
                        [&] { again = node.on_timer(cell, timer.period); });
            }
            if (again && !timers_.contains(cell)) start_timer(cell, timer.period);
        }
    }

    // Looks without making anything: null means that the cell has no metadata yet.
    const Metadata* find_metadata(Cell cell) const override {
        const auto found = metadata_.find(cell);
        return found == metadata_.end() ? nullptr : &found->second;
    }
    // Makes empty metadata at the first use, and gives null only beyond the map. The pointer holds
    // until `do_set_node` erases the cell's entry.
    Metadata* edit_metadata(Cell cell) override {
        return is_in_map(cell) ? &metadata_[cell] : nullptr;
    }
    InventoryRef get_inventory(Cell cell) override {
        return {core_.inventories, InventoryLocation::node(cell)};
    }

    int get_node_level(Cell) const override { return 0; }
    int get_node_max_level(Cell) const override { return 0; }
    double get_heat(Cell) const override { unserved("heat"); }
    double get_humidity(Cell) const override { unserved("humidity"); }
    int freeze_melt(Cell, HeatChange) override { unserved("heat"); }
    // Measures every match in the area and keeps the nearest. Of several equally near, the first
    // in the order of `find_nodes_in_area` wins, because only a shorter distance replaces it.
    std::optional<Cell> find_node_near(Cell centre, int radius, NodeSet wanted) const override {
        std::optional<Cell> nearest;
        for (const Cell cell : find_nodes_in_area(Area::around(centre, radius), wanted)) {
            if (!nearest || distance(cell, centre) < distance(*nearest, centre)) nearest = cell;
        }
        return nearest;
    }
    // Both corners belong to the area, and the cells come ordered by x, then y, then z. Each cell
    // is looked up, set or not, so the cost grows with the volume; a corner `min` beyond `max`
    // finds nothing.
    std::vector<Cell> find_nodes_in_area(Area area, NodeSet wanted) const override {
        std::vector<Cell> found;
        for (int x = area.min.x; x <= area.max.x; ++x) {
            for (int y = area.min.y; y <= area.max.y; ++y) {
                for (int z = area.min.z; z <= area.max.z; ++z) {
                    if (wanted.contains(get_node({x, y, z}))) found.push_back({x, y, z});
                }
            }
        }
        return found;
    }
    std::optional<std::vector<Cell>> find_path(Cell, Cell, PathLimits) const override {
        unserved("paths");
    }
    VoxelBuffer read_voxels(Area) const override { unserved("voxel buffers"); }
    void write_voxels(const VoxelBuffer&) override { unserved("voxel buffers"); }
    bool emerge_area(Area, EmergeCallback) override { unserved("map generation"); }
    bool delete_area(Area) override { unserved("map generation"); }
    // It generates no map.
    std::optional<std::string> get_mapgen_setting(std::string_view) const override {
        return std::nullopt;
    }

protected:
    // The order is what callbacks rely on: `on_destruct` still finds the old node and its
    // metadata, `after_destruct` finds the new node and is handed the old one, and `on_construct`
    // starts with no metadata and no timer. A callback that fails is logged and does not stop the
    // change.
    bool do_set_node(Cell cell, NodeRecord node, Speed) override {
        if (!is_in_map(cell)) return false;
        // A copy, because the entry in `nodes_` is overwritten before `after_destruct` needs the
        // old record.
        const NodeRecord old = get_node(cell);
        const NodeDefinition &going = old.definition(), &coming = node.definition();
        if (going.on_destruct)
            guarded(core_, going.mod_origin, "on_destruct", [&] { going.on_destruct(cell); });
        nodes_.insert_or_assign(cell, node);
        // Must come before `on_construct`: what that callback writes into the new node's metadata,
        // or a timer it starts, would otherwise be erased again.
        metadata_.erase(cell);
        timers_.erase(cell);
        if (going.after_destruct)
            guarded(core_, going.mod_origin, "after_destruct",
                    [&] { going.after_destruct(cell, old); });
        if (coming.on_construct)
            guarded(core_, coming.mod_origin, "on_construct", [&] { coming.on_construct(cell); });
        return true;
    }
    bool do_set_node(Cell cell, std::string_view name, int param2, Speed speed) override {
        // A name that was not registered is an error for the caller, raised before anything in the
        // cell has changed.
        if (!core_.items.find_node(name)) throw Error(concat("There is no node ", quote(name)));
        return do_set_node(cell, core_.items.node(name, param2), speed);
    }
    // Removing is setting air, so the old node's callbacks run and its metadata and timer go as
    // with any other change.
    bool do_remove_node(Cell cell, Speed speed) override {
        return do_set_node(cell, core_.items.node("air"), speed);
    }
    int do_set_node_level(Cell, int level, Compress) override { return level; }
    std::optional<int> do_get_node_light(Cell, std::optional<double>) override {
        unserved("light");
    }
    std::optional<Cell> do_find_sight_blocker(Position, Position, double) const override {
        unserved("lines of sight");
    }
    void do_place_schematic(Cell, const std::string&, Rotation, bool) override {
        unserved("schematics");
    }
    void do_forceload_block(Cell, bool) override {}

private:
    // `period` is the time that was asked for and is kept for a restart; `left` is what counts
    // down. The braces in `start_timer` fill them in this order.
    struct Timer {
        double period, left;
    };

    Core& core_;
    std::map<Cell, NodeRecord> nodes_;
    std::map<Cell, Metadata> metadata_;
    std::map<Cell, Timer> timers_;
};

// Players only. An object's slot is never reused, so that no handle comes to mean another.
class ObjectList : public Objects {
public:
    explicit ObjectList(Inventories& inventories) : inventories_(inventories) {}

    // The new slot is the last one, so its index makes the handle. The state points at the
    // caller's `PlayerState`, which must stay where it is for as long as the object is used.
    ObjectRef add_player(PlayerState& player, Position pos) {
        Slot& slot = slots_.emplace_back();
        slot.state = {.pos = pos, .hp = PLAYER_MAX_HP, .player = &player};
        slot.state.properties.hp_max = PLAYER_MAX_HP;
        return {*this, {std::uint32_t(slots_.size() - 1), 0}};
    }

    void do_get_objects_inside_radius(Position centre, double radius,
                                      std::vector<ObjectRef>& found) override {
        // The caller's vector is reused, and what it held before is dropped. An object exactly at
        // the radius counts as inside.
        found.clear();
        for (std::uint32_t index = 0; index < slots_.size(); ++index) {
            const Slot& slot = slots_[index];
            if (slot.is_alive && distance(slot.state.pos, centre) <= radius)
                found.emplace_back(*this, ObjectId{index, 0});
        }
    }
    void clear_objects(ClearMode) override {}

    // Null for an index that was not given out and for an object that was removed; handles kept
    // after a player has left end here.
    ObjectState* find(ObjectId id) override {
        return id.index < slots_.size() && slots_[id.index].is_alive ? &slots_[id.index].state
                                                                     : nullptr;
    }
    // Within the outermost cells.
    void move(ObjectId id, Position pos) override {
        const auto within = [](double v) {
            return std::clamp(v, -MAP_LIMIT - 0.49, MAP_LIMIT + 0.49);
        };
        // A position with a NaN or an infinity is ignored and the object stays where it was;
        // `std::clamp` would let a NaN through. The margin of 0.49 stays short of the half at
        // which rounding would reach the next cell.
        if (is_finite(pos))
            slots_[id.index].state.pos = {within(pos.x), within(pos.y), within(pos.z)};
    }
    void set_hp(ObjectId, int) override { unserved("health"); }
    void punch(ObjectId, const Punch&) override { unserved("fights"); }
    // The slot is marked and not erased, so the indexes of the others keep their meaning.
    void remove(ObjectId id) override { slots_[id.index].is_alive = false; }
    // The object must still be in the list, as the result of `find` is used at once.
    // `Engine::leave` therefore runs its hooks before it removes the object.
    InventoryRef inventory_of(ObjectId player) override {
        return {inventories_, InventoryLocation::player(find(player)->player->name)};
    }
    void inventory_formspec_changed(ObjectId) override {}

protected:
    ObjectRef do_add_entity(Position, std::string_view, std::string_view) override {
        unserved("entities");
    }

private:
    struct Slot {
        ObjectState state;
        bool is_alive = true;
    };

    Inventories& inventories_;
    // A deque, because adding at its end leaves pointers from `find` to older states valid when
    // another player joins; a vector could move them.
    std::deque<Slot> slots_;
};

// Null when there is none of that name.
template <class ByName>
auto* find_named(ByName& inventories, std::string_view name) {
    // The pointer is const where the map is, so `find` and `edit` of `InventoryTable` can share
    // this.
    const auto found = inventories.find(name);
    return found == inventories.end() ? nullptr : &found->second;
}

// Turns a location into the inventory it names, anew at each request. Those of players and
// detached ones are kept here by name, while a node's is part of the metadata in the world and
// goes when that is erased.
class InventoryTable : public Inventories {
public:
    explicit InventoryTable(World& world) : world_(world) {}

    InventoryRef create_detached(std::string_view name, DetachedInventoryCallbacks) override {
        // A name that is in use gets a fresh, empty inventory in place of the old one. The
        // callbacks are not kept.
        detached_[std::string(name)] = {};
        return detached(name);
    }
    const Inventory* find(const InventoryLocation& where) const override {
        switch (where.type) {
            case InventoryLocation::Type::player: return find_named(players, where.name);
            case InventoryLocation::Type::detached: return find_named(detached_, where.name);
            case InventoryLocation::Type::node: break;
        }
        // Looking into a node without metadata makes none and gives null.
        const Metadata* meta = world_.find_metadata(where.cell);
        return meta ? &meta->inventory : nullptr;
    }
    Inventory* edit(const InventoryLocation& where) override {
        switch (where.type) {
            case InventoryLocation::Type::player: return find_named(players, where.name);
            case InventoryLocation::Type::detached: return find_named(detached_, where.name);
            case InventoryLocation::Type::node: break;
        }
        // Asking to change a node's inventory creates its metadata where there was none, so this
        // is null only beyond the map.
        Metadata* meta = world_.edit_metadata(where.cell);
        return meta ? &meta->inventory : nullptr;
    }

    // Filled by `Engine::join` and not emptied when a player leaves, so the items are there for
    // the next join.
    std::map<std::string, Inventory, std::less<>> players;

private:
    World& world_;
    std::map<std::string, Inventory, std::less<>> detached_;
};

// `connected` lists who is in the game now, while `states` also keeps those who have left. Objects
// hold pointers into `states`, which a map leaves valid as other names are added.
class PlayerTable : public Players {
public:
    const std::vector<ObjectRef>& get_connected_players() const override { return connected; }
    ObjectRef get_player_by_name(std::string_view name) const override {
        for (const ObjectRef player : connected) {
            if (player.get_player_name() == name) return player;
        }
        // An empty handle, which tests as false; `chat_send_player` uses that to drop what is sent
        // to someone who is not here.
        return {};
    }
    void chat_send_player(std::string_view name, std::string_view text) override {
        if (get_player_by_name(name)) chat.push_back(concat(name, ": ", text));
    }
    void show_formspec(std::string_view, std::string_view, std::string_view) override {}

    std::vector<ObjectRef> connected;
    // Stays where it is while the player does.
    std::map<std::string, PlayerState, std::less<>> states;
    Texts chat;
};

// The sun stands still at noon.
class Clockwork : public GameTime {
public:
    double get_gametime() const override { return seconds_; }
    double get_timeofday() const override { return time_of_day_; }
    void set_timeofday(double fraction) override { time_of_day_ = fraction; }
    int get_day_count() const override { return 0; }
    void after(double seconds, std::function<void()> call) override {
        // Kept under the moment it is due: a delay of 2 asked for at second 10 gets the key 12.
        // Calls with equal keys stay in the order they were asked for.
        calls_.emplace(seconds_ + seconds, std::move(call));
    }
    void after_holding_items(double seconds, std::function<void()> call) override {
        after(seconds, std::move(call));
    }

    // Gives the calls that have come due, earliest first.
    std::vector<std::function<void()>> advance(double dtime) {
        seconds_ += dtime;
        // The due calls leave the queue before the first of them runs. One that asks for another
        // call thus does not disturb this loop, and even a delay of 0 asked for there waits for
        // the next step.
        std::vector<std::function<void()>> due;
        while (!calls_.empty() && calls_.begin()->first <= seconds_)
            due.push_back(std::move(calls_.extract(calls_.begin()).mapped()));
        return due;
    }

private:
    double seconds_ = 0, time_of_day_ = NOON;
    std::multimap<double, std::function<void()>> calls_;
};

class NoEffects : public Effects {
public:
    // Every sound gets a number of its own, from 1 up, although nothing is heard; callers can keep
    // and stop their handles as usual.
    SoundHandle sound_play(const Sound&) override { return SoundHandle(++sounds_); }
    void sound_stop(SoundHandle) override {}
    void add_particle(const Particle&) override {}
    void add_particlespawner(const ParticleSpawner&) override {}

private:
    std::uint64_t sounds_ = 0;
};

class LocalServer : public Server {
public:
    explicit LocalServer(std::filesystem::path world_path) : world_path_(std::move(world_path)) {}

    bool is_singleplayer() const override { return false; }
    std::string get_worldpath() const override { return world_path_.string(); }
    std::string get_server_status() const override { return ""; }
    // Only noted here: the loop that calls `Engine::step` has to look at `is_shutdown_requested`
    // and end.
    void request_shutdown() override { is_shutdown_requested = true; }
    // Accounts are made without a password. `Engine::join` asks for the hash of an empty one and
    // gets an empty text, and any other raises an error.
    std::string get_password_hash(std::string_view, std::string_view password) override {
        if (!password.empty()) unserved("passwords");
        return "";
    }
    bool ban_player(std::string_view) override { unserved("bans"); }
    bool unban_player_or_ip(std::string_view) override { return false; }
    std::string get_ban_list() override { return ""; }
    std::string get_ban_description(std::string_view) override { return ""; }

    bool is_shutdown_requested = false;

protected:
    void do_notify_authentication_modified(std::optional<std::string_view>) override {}
    bool do_kick_player(std::string_view, std::string_view) override { unserved("kicks"); }

private:
    std::filesystem::path world_path_;
};

class Counters : public Statistics {
public:
    double get(std::string_view counter) override {
        // A counter that was not added to reads as 0 and is not created by the question.
        const auto found = counters_.find(counter);
        return found == counters_.end() ? 0 : found->second;
    }

protected:
    void do_add(std::string_view key, std::string_view player, double amount) override {
        // Each amount is booked twice. Adding 2 to "dug" for ann raises both "player|dug|ann" and
        // "total|dug", and `get` is asked for one of these full names.
        counters_[concat("player|", key, "|", player)] += amount;
        counters_[concat("total|", key)] += amount;
    }

private:
    std::map<std::string, double, std::less<>> counters_;
};

class NoCrafting : public Crafting {
protected:
    std::optional<CraftResult> do_get_craft_result(CraftMethod, const ItemList&, int) override {
        return std::nullopt;
    }
};

class NoRollback : public Rollback {
public:
    std::optional<std::vector<RollbackAction>> get_node_actions(Cell, int, double, int) override {
        // No answer rather than an empty list, as no actions are recorded.
        return std::nullopt;
    }
    RollbackOutcome revert_actions_by(std::string_view, double) override { unserved("rollback"); }
};

// The worker shares nothing with the game: a job's parameter and result cross as serialised text.
// A result is reported as the module's that asked for the job, or "??" where none was named.
class JobQueue : public Background {
public:
    JobQueue(Core& core, WorkerEnvironment& worker) : core_(core), worker_(worker) {}

    void handle_async(WorkerEnvironment::Job job, const Value& parameter,
                      std::function<void(const Value& result)> done) override {
        // `Engine::start` prepares the worker last, so a module that asks for a job while it is
        // being loaded gets this error.
        if (!worker_.job_processor) throw Error("The background worker has not been started.");
        // Noted now, because by the time the result comes back the module that asked is no longer
        // the one running.
        const std::string& asker = core_.modules.running();
        jobs_.push_back(
            {std::move(job), serialize(parameter), std::move(done), asker.empty() ? "??" : asker});
    }
    // Each result reaches the game in the step after the job was asked for.
    void run_jobs() {
        // The queue is emptied before the first job runs. A `done` that asks for another job adds
        // to the new queue, which waits for the next step, and the list being walked does not
        // change. The jobs run here in turn, on the caller's thread.
        for (std::deque<Job> due = std::exchange(jobs_, {}); Job & job : due) {
            const Value result = deserialize(worker_.job_processor(job.job, job.parameter));
            guarded(core_, job.mod_origin, "the result of a background job",
                    [&] { job.done(result); });
        }
    }

private:
    // The parameter is already serialised, so later changes to the caller's value do not reach the
    // job.
    struct Job {
        WorkerEnvironment::Job job;
        std::string parameter;
        std::function<void(const Value&)> done;
        std::string mod_origin;
    };

    Core& core_;
    WorkerEnvironment& worker_;
    std::deque<Job> jobs_;
};

// One end of a player's inventory action.
struct InventorySlot {
    InventoryLocation where;
    std::string list;
    int index = 0;  // From 0.

    // Two slots are the same when place, list and index agree; `Engine::move` uses this to refuse
    // a move onto itself.
    bool operator==(const InventorySlot&) const = default;
};

// Holds the services, the game built on them and the worker. A host constructs it, calls `start`
// once, and then lets players `join`, act and `leave` between calls of `step`. Calls into
// callbacks and hooks go through `guarded`, so their errors end up in `log`, while a refused
// `join` throws to the host.
class Engine {
public:
    // The folder must exist before the first join: the accounts are written there.
    explicit Engine(const std::filesystem::path& world_path) : server(world_path) {}

    void start() {
        builtin::start(core, "game");
        core.modules.load(core, game_default::select_modules());
        builtin::start(worker, "async");
    }

    // A refusal raises an error with its reason.
    ObjectRef join(const std::string& name) {
        if (players.get_player_by_name(name)) throw Error(concat(name, " is in the game already"));
        for (const auto& hook : core.hooks.on_prejoinplayer) {
            // Set before the hook runs: a hook that fails leaves this text in place and the player
            // is refused, where an empty start would let them in.
            std::optional<std::string> refusal = "The server could not check this player";
            guarded(core, hook.mod_origin, "a pre-join hook",
                    [&] { refusal = hook.call(name, "127.0.0.1"); });
            if (refusal) throw Error(*refusal);
        }
        const AuthHandler& accounts = core.auth.get_auth_handler();
        // Asked after the hooks, so a refused name leaves no account behind. A returning player
        // keeps the account they have.
        if (!accounts.get_auth(name))
            accounts.create_auth(name, server.get_password_hash(name, ""));

        // What a player had when they left is what they have as they come back.
        const bool is_new = !players.states.contains(name);
        // Adds the entry for a new name, so `is_new` had to be read before this line.
        PlayerState& state = players.states[name];
        state.name = name;
        // `try_emplace` leaves an inventory that is already there alone; the empty lists are for a
        // first join.
        inventories.players.try_emplace(name, Inventory{{"main", ItemList(MAIN_SLOTS)},
                                                        {"craft", ItemList(CRAFT_SLOTS)},
                                                        {"craft_result", ItemList(1)}});
        // A join makes a new object at the origin, for returning players too; their last position
        // is not kept.
        const ObjectRef player = objects.add_player(state, {0, 0, 0});
        // Done before the hooks run, so that they can find the player by name and send them chat.
        players.connected.push_back(player);
        // Hooks for new players come before the join hooks, which run at every join.
        if (is_new) run_hooks(core.hooks.on_newplayer, "a new-player hook", player);
        core.log.action(name, " joins game");
        run_hooks(core.hooks.on_joinplayer, "a join hook", player);
        return player;
    }

    void leave(ObjectRef player) {
        // The hooks come first, while the handle still works and the player is still found by
        // name. The state and the inventory stay for the next join.
        run_hooks(core.hooks.on_leaveplayer, "a leave hook", player);
        core.log.action(player.get_player_name(), " leaves game");
        std::erase(players.connected, player);
        objects.remove(player.id());
    }

    // Moves up to `count` items from a slot of the player's own inventory or of a node's into a
    // slot that is empty or holds the same item, as far as the node lets them go. A swap of two
    // different stacks is left out. A slot is never its own target, and the engine alone fills the
    // craft grid's result.
    void move(ObjectRef player, const InventorySlot& from, const InventorySlot& to, int count) {
        if (!core.auth.has_privilege(player.get_player_name(), "interact")) return;
        if (from == to ||
            (to.where.type == InventoryLocation::Type::player && to.list == "craft_result"))
            return;
        // Both ends must lie in the player's own inventory or in a node's; other players' and
        // detached inventories are out of reach.
        for (const InventorySlot& end : {from, to}) {
            if (end.where != InventoryLocation::player(player.get_player_name()) &&
                end.where.type != InventoryLocation::Type::node)
                return;
        }
        const InventoryRef giver(inventories, from.where), taker(inventories, to.where);
        // Both stacks are copies. They serve the sums below and show afterwards whether a callback
        // has touched the slots.
        const ItemStack source = giver.get_stack(from.list, from.index),
                        target = taker.get_stack(to.list, to.index);
        ItemStack moved = source.with_count(std::min(count, source.count()));
        // `add_item` works on a copy of the target and returns what does not fit. With a limit of
        // 99, 50 items onto 60 leave 11 over, so 39 move. Onto a different item none fit, and the
        // move ends at the next line.
        moved.set_count(moved.count() - ItemStack(target).add_item(moved).count());
        if (moved.is_empty()) return;

        // Within one inventory the node answers once; between two, the taker and then the giver.
        bool is_endless = false;
        if (from.where == to.where) {
            const InventoryMove move = {from.list, from.index,    to.list,
                                        to.index,  moved.count(), player};
            // The answer can lower the number and not raise it, so what was found to fit still
            // fits.
            moved.set_count(allowed(from.where, &NodeDefinition::allow_metadata_inventory_move,
                                    move, moved.count()));
        } else {
            // The taker is asked about everything that fits, and the giver only about what the
            // taker accepts. If the taker allows 2 of 5, the giver is asked for 2; if it allows
            // none, the giver is not asked.
            const int may_put =
                allowed(to.where, &NodeDefinition::allow_metadata_inventory_put,
                        InventoryTransfer{to.list, to.index, moved, player}, moved.count());
            const int may_take =
                may_put <= 0 ? 0
                             : allowed(from.where, &NodeDefinition::allow_metadata_inventory_take,
                                       InventoryTransfer{from.list, from.index,
                                                         moved.with_count(may_put), player},
                                       may_put);
            // An endless giver keeps its stack whole, and the taker gets the full number that it
            // allowed.
            is_endless = may_take == ENDLESS;
            moved.set_count(is_endless ? may_put : may_take);
        }
        // The callbacks may have changed either slot, or removed its node.
        if (moved.count() <= 0 || giver.get_stack(from.list, from.index) != source ||
            taker.get_stack(to.list, to.index) != target ||
            !taker.set_stack(to.list, to.index, moved.with_count(target.count() + moved.count())))
            return;
        // The taker's slot was filled first: had `set_stack` failed there, the method would have
        // returned with the giver's items untouched. Of 5 items, a move of 2 leaves 3 here.
        if (!is_endless)
            giver.set_stack(from.list, from.index,
                            source.with_count(source.count() - moved.count()));

        // The callbacks are told after both slots have changed, and with the number that really
        // went. A move within one inventory is one event, and between two it is a put and then a
        // take.
        if (from.where == to.where) {
            tell(from.where, &NodeDefinition::on_metadata_inventory_move,
                 InventoryMove{from.list, from.index, to.list, to.index, moved.count(), player});
            return;
        }
        tell(to.where, &NodeDefinition::on_metadata_inventory_put,
             InventoryTransfer{to.list, to.index, moved, player});
        tell(from.where, &NodeDefinition::on_metadata_inventory_take,
             InventoryTransfer{from.list, from.index, moved, player});
    }

    // A right click with the wielded item on the face of `under` that `above` lies beyond. The
    // callback works on a copy, and whatever befell the hand meanwhile stands.
    void place(ObjectRef player, Cell under, Cell above) {
        if (!core.auth.has_privilege(player.get_player_name(), "interact")) return;
        const ItemStack wielded = player.get_wielded_item();
        const ItemDefinition& item = core.items.definition(wielded);
        // Stays empty when the item has no `on_place`, when the callback fails or when it returns
        // nothing; the hand is then left as it is.
        NewStack result;
        if (item.on_place) {
            guarded(core, item.mod_origin, "on_place", [&] {
                result = item.on_place(wielded, player, PointedThing::node(under, above));
            });
        }
        if (result) put_in_hand(core, player, wielded, *result);
    }

    // Game time moves first, so timers and step hooks read the new time. Job results come before
    // both, which means that a job asked for by a timer or a step hook waits for the next step.
    void step(double dtime) {
        for (const auto& call : time.advance(dtime)) guarded(core, "??", "a delayed call", call);
        background.run_jobs();
        world.run_timers(dtime);
        run_hooks(core.hooks.globalstep, "a server-step hook", dtime);
    }

    // Members are built in the order they are declared here and destroyed in the reverse order, so
    // a service has to stand above whatever uses it while it is being built.
    MemoryLog log;
    MemorySettings settings;
    // The worker has a clock and a store of its own, so its records are not seen by the game. The
    // log, the settings and the JSON reader are shared.
    SystemClock clock, worker_clock;
    MemoryStore store, worker_store;
    JsonText json;

    // `core` does not exist yet at this point: the world only keeps the reference, and so does
    // `background`. Calling through it during construction would reach an object that has not been
    // built.
    CellMap world{core};
    InventoryTable inventories{world};
    ObjectList objects{inventories};
    PlayerTable players;
    NoCrafting crafting;
    NoEffects effects;
    Clockwork time;
    LocalServer server;
    Counters statistics;
    NoRollback rollback;
    WorkerEnvironment worker{{log, settings, worker_clock, worker_store, json}};
    JobQueue background{core, worker};

    // Comes last, when the services it refers to exist, and is therefore destroyed first, while
    // they still do.
    Core core{{log, settings, clock, store, json},
              {world, objects, players, inventories, crafting, effects, time, server, statistics,
               rollback, background},
              game_default::game_path()};

private:
    // What the node of a node's inventory allows, at most `wanted`, or `ENDLESS`. A player's own
    // inventory allows all; a node that is not registered, or a callback that fails, nothing.
    template <class Action>
    int allowed(const InventoryLocation& where,
                std::function<int(Cell, const Action&)> NodeDefinition::*question,
                const Action& action, int wanted) {
        if (where.type != InventoryLocation::Type::node) return wanted;
        // Looked up anew for each question, because the callback asked before may have put another
        // node in the cell.
        const NodeRecord node = world.get_node(where.cell);
        const NodeDefinition& definition = node.definition();
        if (!node.is_registered()) return 0;
        // A node without this callback sets no limit.
        if (!(definition.*question)) return wanted;
        // The refusal that stands if the callback raises an error.
        int answer = 0;
        guarded(core, definition.mod_origin, "an inventory's allow callback",
                [&] { answer = (definition.*question)(where.cell, action); });
        // A callback may name a larger number than was asked for: to a question about 2 items, 99
        // counts as 2.
        return std::min(answer, wanted);
    }
    template <class Action>
    void tell(const InventoryLocation& where,
              std::function<void(Cell, const Action&)> NodeDefinition::*news,
              const Action& action) {
        if (where.type != InventoryLocation::Type::node) return;
        // The node that stands there now is told, which may be another than the one that allowed
        // the action.
        const NodeDefinition& definition = world.get_node(where.cell).definition();
        if (definition.*news)
            guarded(core, definition.mod_origin, "an inventory's callback",
                    [&] { (definition.*news)(where.cell, action); });
    }

    template <class Signature, class... Arguments>
    void run_hooks(const HookList<Signature>& hooks, std::string_view what,
                   const Arguments&... arguments) {
        // Each hook has a guard of its own, so one that fails is logged under its module and the
        // rest still run, in the order of the list.
        for (const auto& hook : hooks)
            guarded(core, hook.mod_origin, what, [&] { hook.call(arguments...); });
    }
};

}  // namespace minimal_engine
