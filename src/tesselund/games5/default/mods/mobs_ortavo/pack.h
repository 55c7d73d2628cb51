// A set of creatures under one module's name. Its kinds are plain records, so that one set can take
// another's and change them before it adds them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"

namespace tesselund::mobs {

// For `day_toggle`.
inline constexpr bool BY_DAY = true, BY_NIGHT = false;
// Above every light that the world has.
inline constexpr int ANY_LIGHT = 20;

struct SpawnEgg {
    std::string description, background;
    // Cuts the background to the shape of an egg.
    bool addegg = true;
    bool no_creative = false;
};

// All that there is to register for one kind.
struct KindRecord {
    // Without the pack's prefix.
    std::string name;
    MobDefinition definition;
    // Absent: it never spawns naturally. The rule's own `name` is not read.
    std::optional<SpawnDefinition> spawning;
    SpawnEgg egg;
};

struct Food {
    std::string_view name, description, image;
    int hp_change;
};

// Belongs to the module that is loading when it is made, and keeps the translator then in force.
class Pack {
public:
    explicit Pack(Mobs& mobs);

    // The name of one of this pack's kinds or projectiles.
    std::string name_of(std::string_view short_name) const;
    std::string translate(std::string_view text, const auto&... arguments) const {
        return translator_(text, Texts{to_text(arguments)...});
    }
    // A translated chat message.
    void tell(ObjectRef player, std::string_view text, const auto&... arguments) const {
        core.players.chat_send_player(player.get_player_name(), translate(text, arguments...));
    }

    // Registers the creature, its spawning and its egg. Where the edition has aliases, the kind
    // also answers to "mobs:" and its name.
    void add(KindRecord kind) const;
    void add_food(const Food& food) const;

    Mobs& mobs;
    Core& core;

private:
    std::string module_;
    Translator translator_;
};

// The `on_rightclick` of a creature with nothing more to offer: a click that does not feed it tries
// to capture it.
std::function<void(MobEntity&, ObjectRef)> feed_or_capture(Feeding feeding, Capture capture);

// A projectile's `hit_player` or `hit_mob` that does nothing but hurt.
std::function<void(Projectile&, ObjectRef)> punch_on_hit(double damage);

// The translator of a pack whose texts have no placeholders.
std::string leave_untranslated(std::string_view text, const Texts& arguments);

// How the module of a pack begins: it puts its translator into `glossel`. Raises an error under the
// older edition, whose module brings the same creatures and produce itself.
Pack open_pack(Core& core, Translator fallback);

}  // namespace tesselund::mobs
