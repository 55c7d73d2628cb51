/*
 * Carries players from their stored record to a live session and back. add decodes a record, or
 * starts a fresh one, and builds the session with its object; remove encodes the session into
 * unsaved_ and takes the object away; write stores both those who left and those present.
 * stored_record looks in unsaved_ before the database, so a player who returns before a write gets
 * the latest state. The form each session has open and the cached lamps are kept here too.
 */
#include "tesselund/host/players/player_list.h"

#include "tesselund/host/callback.h"
#include "tesselund/host/storage/bytes.h"

namespace tesselund::host {
namespace {

// The defaults are a newcomer's state. decode fills the fields by position, and hp, breath and
// wield_index share a type, so swapping them here would compile and mix up their values.
struct PlayerRecord {
    Position pos;
    Vector look_dir = PlayerState().look_dir;
    std::int32_t hp = PLAYER_MAX_HP, breath = PLAYER_MAX_BREATH, wield_index = 0;
    Inventory inventory;
};

std::string encode(const Session& session) {
    ByteWriter writer;
    writer.put(session.object.get_pos());
    writer.put(session.state.look_dir);
    for (const std::int32_t number :
         {session.object.get_hp(), session.state.breath, session.state.wield_index})
        writer.put(number);
    writer.put_inventory(session.inventory);
    return compress(writer.bytes());
}

PlayerRecord decode(const std::string& name, std::string_view packed, Items& items) try {
    const std::string bytes = decompress(packed);
    ByteReader reader(bytes);
    // Braces evaluate from left to right, so the reads follow the order in which encode wrote the
    // values. Arguments in parentheses would have no such guarantee.
    PlayerRecord record = {reader.get<Position>(),     reader.get<Vector>(),
                           reader.get<std::int32_t>(), reader.get<std::int32_t>(),
                           reader.get<std::int32_t>(), reader.get_inventory(items)};
    if (!is_in_map(record.pos)) throw Error("the position lies outside the map");
    if (!is_finite(record.look_dir)) throw Error("the look direction is no number");
    return record;
} catch (const Error& error) {
    throw Error(concat("The saved state of ", name, " is damaged: ", error.what()));
}

// Until a module gives the player another.
std::string plain_inventory_form() {
    return Form()
        .size({8, 7.5})
        .list("current_player", "main", {0, 3.5}, {8, 4})
        .list("current_player", "craft", {3, 0}, {3, 3})
        .list("current_player", "craft_result", {7, 1}, {1, 1})
        .text();
}

}  // namespace

Session* PlayerList::find(std::string_view name) const {
    const auto session = sessions_.find(name);
    return session == sessions_.end() ? nullptr : session->second.get();
}

ObjectRef PlayerList::get_player_by_name(std::string_view name) const {
    const Session* session = find(name);
    return session ? session->object : ObjectRef();
}

void PlayerList::chat_send_player(std::string_view name, std::string_view text) {
    if (find(name)) journal_.emit(ChatEvent{std::string(name), std::string(text)});
}

void PlayerList::show_formspec(std::string_view name, std::string_view formname,
                               std::string_view formspec) {
    if (Session* session = find(name)) show(*session, {.name = std::string(formname)}, formspec);
}

void PlayerList::show(Session& session, ShownForm form, std::string_view text) {
    // Must come before the move below, which may leave form.name empty.
    journal_.emit(FormEvent{session.state.name, form.name, std::string(text)});
    session.form = std::move(form);
}

void PlayerList::refresh_inventory_form(std::string_view name) {
    Session* session = find(name);
    if (session && session->form && session->form->source == ShownForm::Source::inventory) {
        show(*session, *session->form, session->state.inventory_formspec);
    }
}

std::optional<std::string> PlayerList::stored_record(const std::string& name) {
    if (const auto record = unsaved_.find(name); record != unsaved_.end()) return record->second;
    Rows row = database_.query("SELECT data FROM players WHERE name = ?", name);
    return row.next() ? std::optional(row.bytes(0)) : std::nullopt;
}

bool PlayerList::add(const std::string& name, const std::function<Position()>& spawn_point) {
    const std::optional<std::string> stored = stored_record(name);
    PlayerRecord record =
        stored ? decode(name, *stored, core_.items) : PlayerRecord{.pos = spawn_point()};
    // try_emplace keeps a saved list as it is and adds an empty one only where none exists.
    // "craft_result" is replaced each time, since it merely shows what the grid makes.
    record.inventory.try_emplace("main", MAIN_SLOTS);
    record.inventory.try_emplace("craft", CRAFT_WIDTH * CRAFT_WIDTH);
    record.inventory["craft_result"] = ItemList(1);

    Session& session = *(sessions_[name] = std::make_unique<Session>());
    session.state = {.name = name,
                     .look_dir = record.look_dir,
                     .wield_index = record.wield_index,
                     .breath = record.breath,
                     .inventory_formspec = plain_inventory_form()};
    session.inventory = std::move(record.inventory);
    session.object = objects_.add_player(session.state, record.pos);
    objects_.find(session.object.id())->hp = record.hp;
    connected_.push_back(session.object);
    lamps_may_have_changed();
    return !stored;
}

// The player must be present, as the result of find isn't tested. The leave hooks run while the
// session and its object still exist, and encoding comes after them, so that what they change is
// saved.
void PlayerList::remove(const std::string& name) {
    Session& session = *find(name);
    run_hooks(core_, core_.hooks.on_leaveplayer, "a leave hook", session.object);
    core_.log.action(name, " leaves game");
    unsaved_[name] = encode(session);
    std::erase(connected_, session.object);
    objects_.remove(session.object.id());
    sessions_.erase(sessions_.find(name));
    lamps_may_have_changed();
}

void PlayerList::remove_kicked() {
    Texts kicked;
    // Names are gathered first, because remove erases from sessions_ and would invalidate this
    // loop's iterator.
    for (const auto& [name, session] : sessions_) {
        if (session->is_kicked) kicked.push_back(name);
    }
    for (const std::string& name : kicked) remove(name);
}

const std::vector<HeldLamp>& PlayerList::held_lamps() {
    if (std::exchange(lamps_are_current_, true)) return lamps_;
    lamps_.clear();
    for (const ObjectRef& player : connected_) {
        const int glow =
            core_.items.definition(player.get_wielded_item()).groups.get("wield_light");
        // A value of FULL_SUN or more is cut to FULL_SUN - 1; a negative one becomes 0 and gives
        // no lamp.
        const int level = std::clamp(glow, 0, FULL_SUN - 1);
        if (level > 0) lamps_.push_back({nearest_cell(player.get_pos()), level});
    }
    return lamps_;
}

void PlayerList::write() {
    const auto write_record = [&](const std::string& name, const std::string& record) {
        database_.execute("REPLACE INTO players VALUES (?, ?)", name, record);
    };
    // The sessions go last: a player who left and came back can be in both maps, and the later
    // REPLACE must be the live state.
    for (const auto& [name, record] : unsaved_) write_record(name, record);
    for (const auto& [name, session] : sessions_) write_record(name, encode(*session));
}

}  // namespace tesselund::host
