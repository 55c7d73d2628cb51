/*
 * Registers kinds of projectile and flies them. `register_arrow` keeps the definition and
 * registers an entity that makes a `Projectile` bound to it; `launch` adds one to the world and
 * marks it as launched. After that `on_step` counts its age and looks for a hit, first on a node
 * and then on an object, and removes it at the first one. Which things it can hit depends on the
 * callbacks that its definition has.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/projectiles.h"

#include <algorithm>

#include "tesselund/games5/default/mods/mobs_ortavo/effects.h"
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/surroundings.h"

namespace tesselund::mobs {

namespace {

// Counted in calls of `on_step`, not in seconds, so the flight time depends on the length of a
// step.
constexpr int MAX_STEPS = 150;
constexpr double HIT_RADIUS = 1;
// Entities that are only there to be seen.
constexpr std::string_view SCENERY[] = {"__builtin:item", "gauges:hp_bar", "signs:text",
                                        "itemframes:item"};

// The delay keeps a fresh projectile from hitting its shooter.
bool is_armed(const Projectile& arrow) {
    // At a velocity of 6 the bound is 10 - 3 = 7, so the eighth step is the first that can hit.
    // From 20 upwards the bound is 0 or less, and the first step can.
    return arrow.timer > 10 - arrow.velocity / 2;
}

bool can_hit(const Projectile& arrow, ObjectRef object) {
    // Players are settled first, because the lines below read the object's entity.
    if (object.is_player()) return bool(arrow.kind.hit_player);
    const std::string_view name = object.entity()->name;
    if (name == "__builtin:falling_node" && arrow.mobs.rules.arrows_pass_falling_nodes)
        return false;
    // Leaving out its own name keeps a projectile from hitting itself or others of its kind.
    return arrow.kind.hit_mob && name != arrow.name &&
           std::ranges::find(SCENERY, name) == std::end(SCENERY);
}

bool hit_node(Projectile& arrow, Position pos) {
    if (!arrow.kind.hit_node) return false;
    const NodeRecord node = node_ok(arrow.mobs, pos);
    if (node.is_air()) return false;
    arrow.kind.hit_node(arrow, pos, node);
    if (arrow.kind.drop) {
        // The item falls where the projectile last was without a hit, outside the node. If it hits
        // in its first step there is no such place, and the cell above is used.
        add_item(arrow.core, arrow.lastpos.value_or(pos.above()),
                 arrow.core.items.stack(arrow.name, 1));
    }
    return true;
}

bool hit_object(Projectile& arrow, Position pos) {
    if (!is_armed(arrow)) return false;
    const NearbyObjects near = arrow.mobs.objects_near(pos, HIT_RADIUS);
    // Takes the first match in the order of the list, which need not be the nearest. `can_hit` has
    // made sure that the callback called below exists.
    const auto first = std::ranges::find_if(near, [&](ObjectRef o) { return can_hit(arrow, o); });
    if (first == near.end()) return false;
    const ObjectRef victim = *first;
    (victim.is_player() ? arrow.kind.hit_player : arrow.kind.hit_mob)(arrow, victim);
    return true;
}

}  // namespace

Projectile::Projectile(Mobs& mobs, const ArrowDefinition& kind)
    : mobs(mobs), core(mobs.core), kind(kind), velocity(kind.velocity) {}

void Projectile::on_step(double dtime) {
    // A kind with its own `on_step` skips the ageing, the limits and the hits below, so it has to
    // remove its projectiles itself.
    if (kind.on_step && mobs.rules.reads_arrow_on_step) return kind.on_step(*this, dtime);

    const Position pos = object.get_pos();
    // One that was not made by `launch` goes at its first step, as `launched` is still false.
    if (++timer > MAX_STEPS || !launched || !within_limits(pos, 0)) return object.remove();
    if (kind.tail && !kind.tail_texture.empty()) effect(core, pos, 1, kind.tail_texture, 10, 0);
    // A node hit ends the test, so one step cannot hit both a node and an object.
    if (hit_node(*this, pos) || hit_object(*this, pos)) return object.remove();
    lastpos = pos;
}

Value Projectile::describe() const {
    // The pack's fields go in first, so the framework's own win where names clash.
    Value record = extra;
    record.set("velocity", velocity);
    record.set("switch", int(launched));
    record.set("timer", timer);
    record.set("lastpos", lastpos);
    return record;
}

void Mobs::register_arrow(std::string_view name, ArrowDefinition definition) {
    if (name.empty()) return;
    // The entity factory and the projectiles keep this reference, so `arrows_` must not move its
    // elements when it grows.
    const ArrowDefinition& kind = arrows_.emplace_back(std::move(definition));
    arrow_names.insert(core.modules.checked_name(name));
    core.entities.register_entity(
        name, {.initial_properties = {.physical = false,
                                      .collisionbox = {},
                                      .visual = kind.visual,
                                      .visual_size = kind.visual_size,
                                      .textures = kind.textures},
               .fields = Value::record(
                   {{"velocity", kind.velocity}, {"drop", kind.drop}, {"timer", 0}, {"switch", 0}}),
               .create = [this, &kind] { return std::make_unique<Projectile>(*this, kind); }});
}

Projectile* Mobs::launch(Position pos, std::string_view name, Vector velocity) {
    // An unknown name gives null, as does an entity that could not be made, so callers have to
    // check the result.
    if (!arrow_names.contains(name)) return nullptr;
    Projectile* arrow = core.objects.add_entity(pos, name).entity<Projectile>();
    if (!arrow) return nullptr;
    arrow->launched = true;
    arrow->object.set_velocity(velocity);
    return arrow;
}

}  // namespace tesselund::mobs
