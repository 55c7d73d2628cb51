// One creature: its own state, and the record of its kind that it shares with all the others.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tesselund/games5/default/mods/mobs_ortavo/definition.h"
#include "tesselund/platform/core.h"

namespace tesselund::mobs {

class Mobs;

// `none` lasts until the first save, which the host makes right after adding the creature.
enum class State { none, stand, walk, runaway, attack, flop };
enum class AnimationName { stand, walk, run, punch, punch2, shoot };

// What is saved of a creature. Timers count seconds.
struct MobFields {
    // 0 until it is rolled. It may hold a fraction.
    double health = 0;

    std::string owner;
    Order order = Order::none;

    bool child = false;
    bool horny = false;
    // Counts the passes of a child's growth, and of an adult's mating season.
    int hornytimer = 0;
    // Feedings towards the next full meal.
    int food = 0;
    // Shorn or milked.
    bool gotten = false;

    // While `nametag` shows the health, the name waits in `nametag2` for `htimer` seconds.
    std::optional<std::string> nametag, nametag2;
    int htimer = 0;

    // The look of the adult, chosen at the first activation. A child takes after it.
    Texts base_texture;
    // A look given to this one creature, which it shows over every other and passes to no child.
    Texts own_texture;
    std::string base_mesh;
    XY base_size;
    Box base_colbox;
    // Radians.
    double rotate = 0;

    double env_damage_timer = 0;
    int runaway_timer = 0;
    // As of the last environment check.
    double time_of_day = NOON;

    // An exploder has begun its run, and how it blinks while it counts down.
    bool v_start = false;
    double blinktimer = 0;
    bool blinkstatus = false;
    DogshootMode dogshoot_switch = DogshootMode::none;
    double dogshoot_count = 0;

    // It has been saved once, after which `remove_far_mobs` may take it.
    bool remove_ok = false;

    // Every step reads these. They come last so as to lie beside the first members of MobEntity,
    // which it reads too: with thousands of creatures, a step costs what it fetches from memory.
    bool tamed = false;
    MobType type = MobType::none;
    State state = State::none;
    double lifetimer = 0;
    // Paces the passes, and in an attack the blows.
    double timer = 0;
    double pause_timer = 0;
};

// A definition after defaults and scaling, with its names resolved.
struct MobKind : MobDefinition {
    std::string name;
    // Kinds of one species mate with each other.
    std::string species;
    // What a new creature starts with.
    MobFields initial;
    // By AnimationName.
    std::array<std::optional<Animation>, 6> animations;
    bool swims = false;
    // `fly_in`, the nodes that do not block its sight, and `replace_what`.
    NodeSet medium, sees_through, grazes;
    // The liquids from which it turns away.
    std::optional<NodeSet> shuns;
};

struct MobPath {
    // The next way point first. Absent after a search that failed.
    std::optional<std::vector<Cell>> way = std::vector<Cell>();
    Position lastpos;
    bool following = false;
    double stuck_timer = 0;
};

// Reached from a handle with `object.entity<MobEntity>()`. Keep the handle, never the pointer.
class MobEntity final : public Entity, public MobFields {
public:
    MobEntity(Mobs& mobs, const MobKind& kind);

    void on_activate(std::string_view staticdata, double seconds_stored) override;
    void on_step(double dtime) override;
    void on_punch(const Punch& punch) override;
    void on_rightclick(ObjectRef clicker) override;
    BlastAnswer on_blast(double damage) override;
    std::string snapshot() const override;
    std::string get_staticdata() override;
    Value describe() const override;

    // Gives the object the textures, mesh, size and box that `child` and `gotten` call for.
    void update_look();

    Mobs& mobs;
    const MobKind& kind;
    // The height at the last ground contact.
    double old_y = 0;
    // Its drops have fallen, so nothing that `on_die` does can kill it again.
    bool dying = false;

    Core& core;
    ObjectRef attack, following;
    MobPath path;
    // The box in force: half of `base_colbox` for a child.
    Box collisionbox;
    // As of the last death check.
    double old_health = 0;
    // The node at its feet, as of the last environment check.
    std::optional<NodeRecord> standing_in;
    std::optional<AnimationName> current_animation;

    // A record of a pack's own fields. Of these members it alone is saved, beside the MobFields.
    Value extra;
};

}  // namespace tesselund::mobs
