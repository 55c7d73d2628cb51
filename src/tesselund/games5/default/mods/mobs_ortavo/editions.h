// The framework comes in two editions, which are one body of code. Every difference between them
// is a line of the table below.
#pragma once

#include <limits>
#include <optional>
#include <string_view>

namespace tesselund::mobs {

enum class Edition { newer, older };

struct FrameworkRules {
    Edition edition;

    // Each rule reads: either(in the newer edition, in the older).
    template <class Rule>
    constexpr Rule either(Rule newer, Rule older) const {
        return edition == Edition::newer ? newer : older;
    }

    // The outside modules "glossel" and "invisibility".
    bool translates = either(true, false);
    bool heeds_invisibility = either(true, false);

    // Registration.
    // Hit points and damage are multiplied by `mob_difficulty`, and are at least 1.
    bool scales_by_difficulty = either(true, false);
    std::optional<double> default_armor = either<std::optional<double>>(100, std::nullopt);
    // `custom_attack`, `double_melee_attack`, `dogshoot_switch`, `attack_animals` and
    // `specific_attack`.
    bool reads_attack_options = either(true, false);
    // "punch2" and "shoot", and speeds of their own for "stand" and "walk".
    bool reads_all_animations = either(true, false);
    bool run_needs_own_speed = either(false, true);
    bool offers_spawn_and_alias_mob = either(true, false);

    // The life timer.
    double endless_lifetimer = either(20000.0, std::numeric_limits<double>::infinity());
    bool remove_far_mobs_stops_lifetimer = either(true, false);
    double despawn_guard_radius = either(15, 10);

    // The step. A `do_custom` that does not run at every step runs after each environment check,
    // with a time of 0, and cannot end the step.
    bool do_custom_at_every_step = either(true, false);
    bool following_ends_step = either(false, true);

    // Movement.
    // Whether it turns to or from a point that has its own x or its own z.
    bool turns_along_axes = either(true, false);
    double jump_thrust = either(1.0, 2.2);
    // Otherwise a walker shuns just the liquids that hurt it.
    bool shuns_water_only = either(false, true);
    int runaway_passes = either(5, 3);

    // Attacks.
    // Otherwise only a swimmer sees through its medium.
    bool fliers_see_through_medium = either(true, false);
    bool digs_and_builds = either(true, false);
    // The upward speed that a blocked exploder takes in place of trying a jump.
    std::optional<double> exploder_hop = either<std::optional<double>>(std::nullopt, 5);
    bool countdown_shows_punch = either(true, false);
    // Otherwise it shows from the first blow on.
    bool punch_shows_once_in_reach = either(false, true);
    bool shot_shows_punch = either(false, true);

    // Damage and death.
    bool reports_punch_without_tool = either(true, false);
    bool tints_when_hit = either(false, true);
    bool shows_health_in_nametag = either(true, false);
    // Absent: the punched creature's `view_range`.
    std::optional<double> help_radius = either<std::optional<double>>(std::nullopt, 5);
    // A drop flies sideways at a whole number up to the spread, divided by the divisor.
    int drop_spread = either(10, 1);
    double drop_spread_divisor = either(9, 1);
    double drop_lift = either(5, 6);
    bool smokes_at_death = either(true, false);
    // Otherwise an exploder hurts only players and creatures.
    bool exploder_punches_everything = either(true, false);
    // Otherwise explosives only push a creature.
    bool answers_blasts = either(true, false);

    // Natural spawning.
    // Otherwise a kind enters `spawning_mobs` with its first spawning rule.
    bool every_kind_may_spawn = either(true, false);
    bool labels_spawning = either(true, false);
    // Absent: the host's default, which is to catch up.
    std::optional<bool> spawning_catch_up = either<std::optional<bool>>(false, std::nullopt);
    bool spawns_at_object_limit = either(false, true);
    std::string_view chance_changed_text =
        either<std::string_view>("[Mobs Ortavo] Chance setting for @1 changed to @2",
                                 "[Mobs Ortavo] Chance setting for @1 is now @2");
    std::string_view spawn_failed_text = either<std::string_view>("[mobs] @1 failed to spawn at @2",
                                                                  "[mobs]@1 failed to spawn at @2");

    // Explosions and projectiles.
    bool explosion_spares_unbreakable = either(false, true);
    bool explosion_spills_chests = either(false, true);
    bool reads_arrow_on_step = either(true, false);
    bool arrows_pass_falling_nodes = either(true, false);
};

inline const FrameworkRules NEWER_RULES{Edition::newer};
inline const FrameworkRules OLDER_RULES{Edition::older};

}  // namespace tesselund::mobs
