// From a pack's definition to a kind of entity.
#include <algorithm>

#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/kind_description.h"
#include "tesselund/games5/default/mods/mobs_ortavo/movement.h"

namespace tesselund::mobs {

namespace {

constexpr std::string_view WATER_SOURCE = "default:water_source";

// Raises an error that names the first part missing. It has to run before `properties_of`, which
// reads the collision box and the visual without checking them.
void require_body(std::string_view name, const MobDefinition& definition) {
    const auto require = [&](bool given, std::string_view field) {
        if (!given) throw Error(concat("Creature ", quote(name), " has no ", field));
    };
    const auto is_empty = [](const Texts& set) { return set.empty(); };
    // Textures are a list of sets. An empty list is refused, and so is a list with an empty set in
    // it.
    require(!definition.textures.empty() && std::ranges::none_of(definition.textures, is_empty),
            "textures");
    require(definition.collisionbox.has_value(), "collisionbox");
    require(definition.visual.has_value(), "visual");
}

// Changes the definition before `make_kind` copies it, so that later code can read the fields
// without asking which edition is in force.
void apply_rules(MobDefinition& definition, const FrameworkRules& rules, double difficulty) {
    if (rules.scales_by_difficulty) {
        // The result is kept at 1 or more: an `hp_min` of 1 at a difficulty of 0.5 stays 1, and a
        // damage of 0 becomes 1.
        for (double* amount : {&definition.hp_min, &definition.hp_max, &definition.damage}) {
            *amount = std::max(1.0, *amount * difficulty);
        }
    }
    if (!definition.armor) definition.armor = rules.default_armor;
    // Clears the options that this edition does not read, so a pack may set them for the other one
    // without effect here.
    if (!rules.reads_attack_options) {
        definition.custom_attack = nullptr;
        definition.double_melee_attack = false;
        definition.dogshoot_switch = DogshootMode::none;
        definition.attack_animals = false;
        definition.specific_attack.reset();
    }
}

// In the order of AnimationName.
std::array<std::optional<Animation>, 6> resolve_animations(const MobAnimation& given,
                                                           const FrameworkRules& rules) {
    // A clip needs both its start and its end, otherwise the animation is absent. One without a
    // speed of its own plays at `speed_normal`.
    const auto clip = [&](std::optional<int> start, std::optional<int> end,
                          std::optional<double> speed) -> std::optional<Animation> {
        if (!start || !end) return std::nullopt;
        return Animation{{*start, *end}, speed.value_or(given.speed_normal)};
    };
    const bool all = rules.reads_all_animations;
    // Where the rules demand a speed for running, a definition without `speed_run` gets no running
    // clip, even if it gives the frames.
    const bool runs = given.speed_run || !rules.run_needs_own_speed;
    // Where the edition does not read all animations, standing and walking keep their frames but
    // play at the normal speed, and the second punch and the shot are left out.
    return {clip(given.stand_start, given.stand_end, all ? given.speed_stand : std::nullopt),
            clip(given.walk_start, given.walk_end, all ? given.speed_walk : std::nullopt),
            runs ? clip(given.run_start, given.run_end, given.speed_run) : std::nullopt,
            clip(given.punch_start, given.punch_end, given.speed_punch),
            all ? clip(given.punch2_start, given.punch2_end, given.speed_punch2) : std::nullopt,
            all ? clip(given.shoot_start, given.shoot_end, given.speed_shoot) : std::nullopt};
}

// "mobs_animal:sheep_dark_green" is a "mobs_animal:sheep".
std::string species_of(const std::string& name) {
    // The search for the underscore starts at the colon, so the one in "mobs_animal" does not
    // count. A name with no underscore after the colon is returned whole.
    return name.substr(0, name.find('_', name.find(':')));
}

Texts transparent_nodes(const MobDefinition& definition, const FrameworkRules& rules) {
    if (!definition.fly) return {};
    // A swimmer is given the still and the flowing form of water, though `fly_in` names just the
    // still one.
    if (definition.fly_in == WATER_SOURCE) return {definition.fly_in, "default:water_flowing"};
    if (rules.fliers_see_through_medium) return {definition.fly_in};
    return {};
}

std::optional<NodeSet> shunned_nodes(Items& items, const MobDefinition& definition,
                                     const FrameworkRules& rules) {
    Texts groups;
    // Under `shuns_water_only` water is shunned even by a kind that it does not hurt, and lava is
    // not shunned at all. Otherwise each liquid is shunned if its damage is above 0.
    if (rules.shuns_water_only || definition.water_damage > 0) groups.push_back("group:water");
    if (!rules.shuns_water_only && definition.lava_damage > 0) groups.push_back("group:lava");
    // Absent means that there is nothing to shun, so users of the result have to allow for that.
    if (groups.empty()) return std::nullopt;
    return items.node_set(groups);
}

MobKind make_kind(Items& items, const std::string& name, const MobDefinition& definition,
                  const FrameworkRules& rules) {
    // The values go in by position, so their order has to follow the members of `MobKind`. The
    // inner braces hold the values that a creature of this kind starts with; `rotate` is turned
    // into radians here.
    return {definition,
            name,
            species_of(name),
            {.owner = definition.owner,
             .order = definition.order,
             .rotate = radians(definition.rotate),
             .dogshoot_switch = definition.dogshoot_switch,
             .type = definition.type,
             .lifetimer = definition.lifetimer},
            resolve_animations(definition.animation.value_or(MobAnimation()), rules),
            definition.fly && definition.fly_in == WATER_SOURCE,
            items.node_set({definition.fly_in}),
            items.node_set(transparent_nodes(definition, rules)),
            items.node_set(definition.replace_what),
            shunned_nodes(items, definition, rules)};
}

ObjectProperties properties_of(const MobKind& kind) {
    // The entity needs whole hit points: 12.7 becomes 12, and 0.5 becomes 1 rather than 0.
    return {.hp_max = std::max(1, floor_to_int(kind.hp_max)),
            .physical = true,
            .collisionbox = *kind.collisionbox,
            .visual = *kind.visual,
            .visual_size = kind.visual_size,
            .mesh = kind.mesh,
            .makes_footstep_sound = kind.makes_footstep_sound,
            .stepheight = kind.stepheight};
}

}  // namespace

// The order matters: the definition is checked, then fitted to the rules and the difficulty, and
// then made into the kind from which the entity's properties come.
void Mobs::register_mob(std::string_view name, MobDefinition definition) {
    const std::string plain_name = core.modules.checked_name(name);
    require_body(plain_name, definition);
    apply_rules(definition, rules, settings.difficulty);
    // The factory below and the creatures it makes hold on to this reference, so `kinds_` must
    // keep its elements in place as it grows.
    const MobKind& kind = kinds_.emplace_back(make_kind(core.items, plain_name, definition, rules));

    // Otherwise a kind is not entered here, and a spawner accepts just those kinds that
    // `spawning_mobs` holds.
    if (rules.every_kind_may_spawn) spawning_mobs.insert(plain_name);
    core.entities.register_entity(
        name, {.initial_properties = properties_of(kind),
               .fields = describe_kind(kind, rules),
               .create = [this, &kind] { return std::make_unique<MobEntity>(*this, kind); }});
}

}  // namespace tesselund::mobs
