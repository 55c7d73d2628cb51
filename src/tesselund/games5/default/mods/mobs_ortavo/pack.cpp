/*
 * Turns the plain records of a creature set into registrations with the framework. A module calls
 * `open_pack` while it is loading, since the `Pack` takes the name of the current module as the
 * prefix for its kinds. `open_pack` also puts the translator into `mobs.glossel`, from where the
 * constructor picks it up, so that step has to come first.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/pack.h"

#include "tesselund/builtin/game/eating.h"
#include "tesselund/games5/default/mods/mobs_ortavo/damage.h"
#include "tesselund/platform/error.h"

namespace tesselund::mobs {

Pack::Pack(Mobs& mobs)
    : mobs(mobs), core(mobs.core), module_(core.modules.current()), translator_(mobs.glossel) {}

std::string Pack::name_of(std::string_view short_name) const {
    return concat(module_, ":", short_name);
}

void Pack::add(KindRecord kind) const {
    // In a module "mobs_animal" the kind "cow" becomes "mobs_animal:cow". The creature, its
    // spawning rule and its egg share this name, which ties them together.
    const std::string name = name_of(kind.name);
    mobs.register_mob(name, std::move(kind.definition));
    if (const auto& rule = kind.spawning) {
        mobs.spawn_specific(name, rule->nodes, rule->neighbors, rule->min_light, rule->max_light,
                            rule->interval, rule->chance, rule->active_object_count,
                            rule->min_height, rule->max_height, rule->day_toggle);
    }
    const SpawnEgg& egg = kind.egg;
    mobs.register_egg(name, egg.description, egg.background, egg.addegg, egg.no_creative);
    if (mobs.rules.offers_spawn_and_alias_mob) mobs.alias_mob("mobs:" + kind.name, name);
}

void Pack::add_food(const Food& food) const {
    // The leading colon lets a module register a name outside its own prefix. The pack's prefix is
    // not added, so `food.name` has to be complete.
    core.items.register_craftitem(concat(":", food.name),
                                  {.description = translate(food.description),
                                   .inventory_image = std::string(food.image),
                                   .on_use = builtin::item_eat(core, food.hp_change)});
}

std::function<void(MobEntity&, ObjectRef)> feed_or_capture(Feeding feeding, Capture capture) {
    // Both settings are captured by value, because the returned function outlives this call.
    return [feeding, capture](MobEntity& mob, ObjectRef clicker) {
        if (!mob.mobs.feed_tame(mob, clicker, feeding)) mob.mobs.capture_mob(mob, clicker, capture);
    };
}

std::function<void(Projectile&, ObjectRef)> punch_on_hit(double damage) {
    return [damage](Projectile& projectile, ObjectRef target) {
        punch_fleshy(target, projectile.object, damage);
    };
}

std::string leave_untranslated(std::string_view text, const Texts&) {
    return std::string(text);
}

Pack open_pack(Core& core, Translator fallback) {
    Mobs& mobs = core.modules.get<Mobs>();
    // Checked before `glossel` is touched, so a refused pack leaves the framework's translator as
    // it was.
    if (mobs.rules.edition != Edition::newer) {
        throw Error(concat("The creature pack ", quote(core.modules.current()),
                           " needs the framework \"mobs_ortavo\", and cannot run with the older "
                           "creature mod \"mobs\""));
    }
    mobs.glossel = choose_translator(core.modules, std::move(fallback));
    return Pack(mobs);
}

}  // namespace tesselund::mobs
