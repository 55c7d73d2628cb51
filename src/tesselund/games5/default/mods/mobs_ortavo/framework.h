// The table `mobs`, through which packs register creatures and call the framework's services.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"
#include "tesselund/games5/default/mods/mobs_ortavo/editions.h"
#include "tesselund/games5/default/mods/mobs_ortavo/landmarks.h"
#include "tesselund/games5/default/mods/mobs_ortavo/projectiles.h"
#include "tesselund/platform/core.h"
#include "tesselund/platform/translation.h"

namespace tesselund::mobs {

using NameSet = std::set<std::string, std::less<>>;

// The table of the outside module "invisibility": the players whom no creature notices.
struct Invisibility {
    NameSet players;
};

// Read once, when the framework loads.
struct MobSettings {
    bool enable_damage = false;
    bool only_peaceful_mobs = false;
    bool disable_blood = false;
    bool creative_mode = false;
    bool spawn_protected = true;
    bool remove_far_mobs = false;
    double difficulty = 1;
};

// The objects within a radius, in a list of the caller's own for as long as it holds this. The
// lists go back to a pool and are handed out again, so that searching costs no allocation once the
// pool has grown; a search that a callback makes while the caller still loops gets a list of its
// own.
class NearbyObjects {
public:
    NearbyObjects(std::vector<std::vector<ObjectRef>>& pool, Objects& objects, Position centre,
                  double radius);
    NearbyObjects(const NearbyObjects&) = delete;
    NearbyObjects& operator=(const NearbyObjects&) = delete;
    ~NearbyObjects();

    auto begin() const { return found_.begin(); }
    auto end() const { return found_.end(); }

private:
    std::vector<std::vector<ObjectRef>>& pool_;
    std::vector<ObjectRef> found_;
};

// Every `interval` seconds, one in `chance` of the nodes may get a creature in the cell above it.
struct SpawnDefinition {
    std::string name;
    Texts nodes = {"group:soil", "group:stone"};
    Texts neighbors = {"air"};
    int min_light = 0, max_light = 15;
    double interval = 30;
    int chance = 5000;
    // Nothing spawns where this many objects are already around.
    int active_object_count = 1;
    double min_height = -MAP_LIMIT, max_height = MAP_LIMIT;
    // True for the day only, false for the night only.
    std::optional<bool> day_toggle;
};

struct Explosion {
    int radius = 0;
    // Whether destroyed nodes may turn into flames, and whether the others leave smoke.
    bool fire = false, smoke = false;
    std::string_view sound;
};

// The chances are percentages.
struct Capture {
    int chance_hand = 0, chance_net = 0, chance_lasso = 0;
    // Otherwise only the owner of a tamed creature may take it.
    bool force_take = true;
    // The item to give in place of the creature's egg.
    std::string_view replacewith;
};

// What `feed_count` feedings bring about.
struct Feeding {
    int feed_count = 1;
    bool breed = false, tame = false;
};

// Fetched with `core.modules.get<mobs::Mobs>()`, or as `mobs` of any creature or projectile.
class Mobs {
public:
    Mobs(Core& core, const FrameworkRules& rules);
    Mobs(const Mobs&) = delete;

    // Raises an error for a kind without textures, collision box or visual.
    void register_mob(std::string_view name, MobDefinition definition);
    void register_arrow(std::string_view name, ArrowDefinition definition);
    // The item, named like the kind, that places a creature and that a captured one becomes.
    // `addegg` cuts the background to the shape of an egg.
    void register_egg(std::string_view mob, std::string_view desc, std::string_view background,
                      bool addegg, bool no_creative = false);
    // Eggs of the old name become the new egg, and creatures fresh ones of the new kind.
    // The older edition has none: there it raises an error.
    void alias_mob(std::string_view old_name, std::string_view new_name);

    // Natural spawning. The setting "<name>_chance" overrides the chance, and 0 turns the rule off.
    // The older edition has no `spawn`: there it raises an error.
    void spawn(SpawnDefinition definition);
    void spawn_specific(std::string_view name, Texts nodes, Texts neighbors, int min_light,
                        int max_light, double interval, int chance, int active_object_count,
                        double min_height, double max_height, std::optional<bool> day_toggle = {});
    // Mind the order of the two lights.
    void register_spawn(std::string_view name, Texts nodes, int max_light, int min_light,
                        int chance, int active_object_count, double max_height,
                        std::optional<bool> day_toggle = {});

    // Destroys the nodes in a rough ball, and hurts nobody. It ends at the first node with an
    // `on_blast`, dropping what that gives.
    void explosion(Position pos, const Explosion& explosion);
    // For a right click. True when the click fed the creature, and so is spent. The owner's click
    // with a nametag opens the naming form.
    bool feed_tame(MobEntity& mob, ObjectRef clicker, const Feeding& feeding);
    void capture_mob(MobEntity& mob, ObjectRef clicker, const Capture& capture);

    // A fresh creature; null when none could be made, or it removed itself at once.
    MobEntity* add_mob(Position pos, std::string_view name);
    // A launched projectile; null when none could be made.
    Projectile* launch(Position pos, std::string_view name, Vector velocity);
    // Takes one of the wielded items, unless the game is in creative mode.
    void use_up_wielded(ObjectRef player) const;
    bool is_invisible(ObjectRef player) const;
    // By the framework's own translator, whatever a pack has since put into `glossel`.
    std::string translate(std::string_view text, const auto&... arguments) const {
        return translator_(text, Texts{to_text(arguments)...});
    }

    // Tells other modules which framework this is.
    static constexpr std::string_view mod = "ortavo";

    Core& core;
    const FrameworkRules rules;
    const MobSettings settings;
    // The packs' translator, which each of them replaces as it loads. In the older edition it only
    // fills placeholders.
    Translator glossel;
    // The table of the module "invisibility", or else an empty one. Null in the older edition.
    Invisibility* invis = nullptr;
    // The kinds that natural spawning and the spawner may make.
    NameSet spawning_mobs;
    // The gifts of a non-player character, which its pack fills in.
    Texts npc_drops;

    // The rest serves the framework itself.
    Landmarks landmarks;
    NameSet arrow_names;
    // The creature that each player is naming.
    std::map<std::string, ObjectRef, std::less<>> mob_obj;
    NearbyObjects objects_near(Position centre, double radius);

private:
    void add_spawning_rule(SpawnDefinition rule);

    Translator translator_;
    Invisibility nobody_invisible_;
    std::deque<MobKind> kinds_;
    std::deque<ArrowDefinition> arrows_;
    std::vector<std::vector<ObjectRef>> spare_lists_;
};

// True in that many of 100 draws.
inline bool roll_percent(Core& core, int chance) {
    return core.random.between(1, 100) <= chance;
}

// Makes the table and registers the naming form's handler. The module "default" must be loaded.
Mobs& install_framework(Core& core, const FrameworkRules& rules);

}  // namespace tesselund::mobs
