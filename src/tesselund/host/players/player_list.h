// The players who are online: joining, leaving, what they are shown, and their saved state.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tesselund/host/map/held_light.h"
#include "tesselund/host/microseconds.h"
#include "tesselund/host/objects/object_store.h"
#include "tesselund/host/services/journal.h"
#include "tesselund/host/storage/database.h"

namespace tesselund::host {

inline constexpr int MAIN_SLOTS = 32, CRAFT_WIDTH = 3;

struct ShownForm {
    enum class Source { game, inventory, node };
    Source source = Source::game;
    std::string name;
    // Of a node's own form: where it stood, and what it was.
    Cell cell;
    ContentId node = CONTENT_IGNORE;
};

struct Session {
    PlayerState state;
    ObjectRef object;
    Inventory inventory;
    // The only form whose submission is taken.
    std::optional<ShownForm> form;
    std::optional<Microseconds> last_punch;
    Interval surroundings_check;
    // The craft grid for which the result was last worked out.
    ItemList matched_grid;
    bool is_kicked = false;
};

class PlayerList : public Players {
public:
    PlayerList(Core& core, Database& database, Journal& journal, ObjectStore& objects)
        : core_(core), database_(database), journal_(journal), objects_(objects) {}

    const std::vector<ObjectRef>& get_connected_players() const override { return connected_; }
    ObjectRef get_player_by_name(std::string_view name) const override;
    void chat_send_player(std::string_view name, std::string_view text) override;
    void show_formspec(std::string_view name, std::string_view formname,
                       std::string_view formspec) override;

    // Null when the player is not online.
    Session* find(std::string_view name) const;
    void show(Session& session, ShownForm form, std::string_view text);
    // Shows the player's own form anew, if that is the one they have open.
    void refresh_inventory_form(std::string_view name);

    // The lights in the players' hands, where they stand.
    const std::vector<HeldLamp>& held_lamps();
    // After whatever may change them: a player's place, wielded slot or inventory.
    void lamps_may_have_changed() { lamps_are_current_ = false; }

    // Brings the player in, at their saved place or else at the spawn point, and answers whether
    // they are new. No hook runs. A damaged record raises an error and stays as it is.
    bool add(const std::string& name, const std::function<Position()>& spawn_point);
    // Runs the leave hooks.
    void remove(const std::string& name);
    void remove_kicked();

    // Within a save's transaction, and after it has succeeded.
    void write();
    void mark_saved() { unsaved_.clear(); }

private:
    std::optional<std::string> stored_record(const std::string& name);

    Core& core_;
    Database& database_;
    Journal& journal_;
    ObjectStore& objects_;
    std::map<std::string, std::unique_ptr<Session>, std::less<>> sessions_;
    std::vector<ObjectRef> connected_;
    // The records of those who left since the last save.
    std::map<std::string, std::string> unsaved_;
    std::vector<HeldLamp> lamps_;
    bool lamps_are_current_ = true;
};

}  // namespace tesselund::host
