// What a pack says about a kind of creature, filled with designated initialisers in the order given
// here. Sizes are in nodes, speeds in nodes per second, times in seconds and damage in hit points.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tesselund/platform/entity.h"

namespace tesselund::mobs {

class MobEntity;

// Monsters hunt and stay wild, animals are prey, and npcs never despawn and take orders.
enum class MobType { none, monster, animal, npc };
// "dogfight" is melee, and "dogshoot" is melee within reach and shooting beyond it.
enum class AttackType { none, dogfight, shoot, dogshoot, explode };
enum class Order { none, stand, follow };
enum class DogshootMode { none = 0, shoot = 1, melee = 2 };
enum class Pathfinding { none, search, dig_and_build };

struct MobDrop {
    std::string name;
    // One in this many deaths drops from `min` to `max` of it.
    int chance = 1;
    int min = 1, max = 1;
};

// "" is silence.
struct MobSounds {
    std::string random, war_cry, attack, shoot_attack, damage, death, jump, explode;
    // How far they are all heard.
    double distance = 10;
};

// An animation exists when both of its frames are given. Speeds are in frames per second.
struct MobAnimation {
    std::optional<int> stand_start, stand_end;
    std::optional<int> walk_start, walk_end;
    std::optional<int> run_start, run_end;
    std::optional<int> punch_start, punch_end;
    std::optional<int> punch2_start, punch2_end;
    std::optional<int> shoot_start, shoot_end;
    double speed_normal = 15;
    std::optional<double> speed_stand, speed_walk, speed_run, speed_punch, speed_punch2,
        speed_shoot;
};

// A punch with the item deals exactly this damage; a negative one heals.
struct Immunity {
    std::string item;
    double damage = 0;
};

// `textures`, `visual` and `collisionbox` are required.
struct MobDefinition {
    MobType type = MobType::none;
    AttackType attack_type = AttackType::none;
    // It flies or swims in `fly_in`, free of gravity.
    bool fly = false;
    std::string fly_in = "air";
    std::string owner;
    Order order = Order::none;

    // In place of the death smoke. The creature is removed afterwards.
    std::function<void(MobEntity&, Position)> on_die;
    // False ends the creature's step.
    std::function<bool(MobEntity&, double dtime)> do_custom;
    // In place of the melee punch.
    std::function<void(MobEntity&, Position target)> custom_attack;
    std::function<void(MobEntity&, ObjectRef clicker)> on_rightclick;
    // In place of `do_tnt`.
    std::function<BlastAnswer(MobEntity&, double damage)> on_blast;

    double hp_min = 5, hp_max = 10;
    double damage = 0;
    // The percentage of fleshy damage that it takes. Absent: the edition's `default_armor`.
    std::optional<double> armor;

    // Texture sets, of which each creature draws one for life.
    std::vector<Texts> textures;
    // Shown while it is shorn or milked.
    Texts gotten_texture;
    std::string gotten_mesh;
    // A child shows the first set.
    std::vector<Texts> child_texture;
    std::optional<Visual> visual;
    std::string mesh;
    XY visual_size = {1, 1};
    std::optional<Box> collisionbox;
    double stepheight = 0.6;
    bool makes_footstep_sound = false;
    // Degrees between the model's front and the way it moves. The drawtype "side" makes it 90.
    double rotate = 0;
    std::string drawtype;

    // How long it lasts untamed, away from players.
    double lifetimer = 180;
    double view_range = 5;
    // How near it comes to strike, to explode or to follow.
    double reach = 3;
    double walk_velocity = 1, run_velocity = 2;
    // The percentage of seconds in which it starts to walk. At 0 it gets about by jumping.
    int walk_chance = 50;
    bool jump = true;
    double jump_height = 6;
    // Above 0 it jumps whenever it can while following or chasing.
    double jump_chance = 0;
    // The depth of a drop that it will not walk into; 0 for any.
    double fear_height = 0;
    bool fall_damage = true;
    double fall_speed = -10;
    bool floats = true;
    // Each second: in daylight above ground, in water, and in lava or fire.
    double light_damage = 0, water_damage = 0, lava_damage = 0;

    std::vector<MobDrop> drops;
    MobSounds sounds;
    std::optional<MobAnimation> animation;
    // The items that lure and feed it.
    Texts follow;

    bool passive = false;
    bool runaway = false;
    // It turns on whoever punches a creature nearby.
    bool group_attack = false;
    // For an npc.
    bool attacks_monsters = false;
    // For a monster. The list narrows its prey to these entity names and "player".
    bool attack_animals = false;
    std::optional<Texts> specific_attack;
    bool docile_by_day = false;
    // Above 0 a full punch knocks it back, always equally far.
    double knock_back = 3;
    int blood_amount = 5;
    std::string blood_texture = "mobs_blood.png";
    std::vector<Immunity> immune_to;

    // A name given to `register_arrow`.
    std::string arrow;
    // Absent: it never shoots.
    std::optional<double> shoot_interval;
    // Raises the aim.
    double shoot_offset = 0;
    // The mode in which a "dogshoot" creature starts, if it is to switch, and the time between.
    DogshootMode dogshoot_switch = DogshootMode::none;
    double dogshoot_count_max = 5;
    bool double_melee_attack = false;
    // Absent: 1.
    std::optional<int> explosion_radius;
    Pathfinding pathfinding = Pathfinding::none;

    // Grazing: in one of `replace_rate` seconds it eats the node `replace_offset` above it.
    std::optional<int> replace_rate;
    Texts replace_what;
    std::string replace_with;
    double replace_offset = 0;
};

}  // namespace tesselund::mobs
