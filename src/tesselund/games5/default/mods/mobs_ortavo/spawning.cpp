// Natural spawning: one periodic rule for each call of a pack.
#include <algorithm>

#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/surroundings.h"

namespace tesselund::mobs {

namespace {

// In 24000ths of a day; both count as night.
constexpr double DAWN = 4500, DUSK = 19500;
// Nothing appears this close to a player.
constexpr double PLAYER_CLEARANCE = 10;

// The clock is a fraction of a day: 0.5 becomes 12000, which is day, and 0.1 becomes 2400, which
// is night.
bool is_day(const Core& core) {
    const double time = core.time.get_timeofday() * 24000;
    return time > DAWN && time < DUSK;
}

// The flag decides whether a count equal to the limit still lets one more appear: with a limit of
// 1 and one object counted, a creature may spawn only if it is set.
bool is_crowded(const Mobs& mobs, const SpawnDefinition& rule, int objects) {
    return mobs.rules.spawns_at_object_limit ? objects > rule.active_object_count
                                             : objects >= rule.active_object_count;
}

// Judges the cell the creature would stand in, not the ground below it. Height and light limits
// are inclusive.
bool suits(const Mobs& mobs, const SpawnDefinition& rule, Cell cell) {
    Core& core = mobs.core;
    if (cell.y < rule.min_height || cell.y > rule.max_height) return false;
    if (player_near(core, cell, PLAYER_CLEARANCE)) return false;
    if (node_ok(mobs, cell).definition().walkable) return false;
    if (node_ok(mobs, cell.above()).definition().walkable) return false;

    // The costly tests come last: most chosen nodes are buried.
    const std::optional<int> light = core.world.get_node_light(cell);
    // An absent light value refuses the cell, even for a rule that allows complete darkness.
    if (!light || *light < rule.min_light || *light > rule.max_light) return false;
    return !(mobs.settings.spawn_protected && core.is_protected(cell, ""));
}

// Runs whenever the periodic rule picks a ground node. The name is looked up here, not at
// registration, so a kind absent from spawning_mobs is turned away although its rule exists.
void try_spawn(const Mobs& mobs, const SpawnDefinition& rule, Cell ground, ObjectCounts objects) {
    Core& core = mobs.core;
    if (is_crowded(mobs, rule, objects.wider) || !mobs.spawning_mobs.contains(rule.name)) return;
    if (rule.day_toggle && *rule.day_toggle != is_day(core)) return;
    if (!suits(mobs, rule, ground.above())) return;

    // For ground at y 10, suits has tested the cells at 11 and 12, and the creature is placed at
    // 11.5, where they meet.
    const Position pos = Position(ground).above(1.5);
    if (!core.objects.add_entity(pos, rule.name)) {
        core.print(mobs.translate(mobs.rules.spawn_failed_text, rule.name, pos));
    }
}

}  // namespace

void Mobs::add_spawning_rule(SpawnDefinition rule) {
    if (!rules.every_kind_may_spawn) spawning_mobs.insert(rule.name);

    // A setting replaces the chance the pack gave. 0 leaves before any rule is registered, 7.9
    // becomes 7, and 0.5 is floored to 0 and then raised to 1.
    if (const auto chance = core.settings.get_number(concat(rule.name, "_chance"))) {
        if (*chance == 0) {
            return core.print(translate("[Mobs Ortavo] @1 has spawning disabled", rule.name));
        }
        // A periodic rule runs with a whole chance of at least 1, and the line names that one.
        rule.chance = std::max(1, floor_to_int(*chance));
        core.print(translate(rules.chance_changed_text, rule.name, rule.chance));
    }
    // The action owns a copy of the rule but only a pointer to this Mobs, which must outlive the
    // registration.
    core.rules.register_abm({.label = rules.labels_spawning ? concat(rule.name, " spawning") : "",
                             .nodenames = rule.nodes,
                             .neighbors = rule.neighbors,
                             .interval = rule.interval,
                             .chance = rule.chance,
                             .catch_up = rules.spawning_catch_up,
                             .action = [this, rule](Cell ground, NodeRecord, ObjectCounts objects) {
                                 try_spawn(*this, rule, ground, objects);
                             }});
}

void Mobs::spawn(SpawnDefinition definition) {
    if (!rules.offers_spawn_and_alias_mob) throw Error("The older creature framework has no spawn");
    add_spawning_rule(std::move(definition));
}

void Mobs::spawn_specific(std::string_view name, Texts nodes, Texts neighbors, int min_light,
                          int max_light, double interval, int chance, int active_object_count,
                          double min_height, double max_height, std::optional<bool> day_toggle) {
    // Filled by position, so the arguments must keep the order of SpawnDefinition's fields.
    add_spawning_rule({std::string(name), std::move(nodes), std::move(neighbors), min_light,
                       max_light, interval, chance, active_object_count, min_height, max_height,
                       day_toggle});
}

// The light limits come maximum first, the reverse of spawn_specific; swapped arguments would
// still compile, as both are int.
void Mobs::register_spawn(std::string_view name, Texts nodes, int max_light, int min_light,
                          int chance, int active_object_count, double max_height,
                          std::optional<bool> day_toggle) {
    add_spawning_rule({.name = std::string(name),
                       .nodes = std::move(nodes),
                       .min_light = min_light,
                       .max_light = max_light,
                       .chance = chance,
                       .active_object_count = active_object_count,
                       .max_height = max_height,
                       .day_toggle = day_toggle});
}

}  // namespace tesselund::mobs
