// Spawn eggs, and the aliases that keep the eggs and creatures of an older name alive.
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/surroundings.h"

namespace tesselund::mobs {

namespace {

// The checks come first and hand the stack back untouched: the target must be a node, within the
// limits and not protected against the player. An egg is taken only once the creature exists, so a
// failed spawn costs none.
NewStack place_egg(Mobs& mobs, std::string_view kind, ItemStack eggs, ObjectRef placer,
                   const PointedThing& pointed) {
    const std::string player = placer.get_player_name();
    if (!pointed.is_node() || !within_limits(pointed.above, 0)) return eggs;
    if (mobs.core.is_protected(pointed.above, player)) return eggs;

    MobEntity* mob = mobs.add_mob(pointed.above.above(), kind);
    if (!mob) return std::nullopt;
    // Every type but a monster belongs to the placer from the start, and counts as tamed.
    if (mob->type != MobType::monster) {
        mob->owner = player;
        mob->tamed = true;
    }
    if (!mobs.settings.creative_mode) eggs.take_item();
    return eggs;
}

// The parentheses confine the mask to the background, so that the egg beneath it stays whole.
std::string egg_image(std::string_view background) {
    return concat("mobs_chicken_egg.png^(", background, "^[mask:mobs_chicken_egg_overlay.png)");
}

// Stands in for a creature that was saved under an old name, until its first step.
class Placeholder final : public Entity {
public:
    Placeholder(Objects& objects, std::string successor)
        : objects_(objects), successor_(std::move(successor)) {}

    void on_step(double) override {
        // The position is read from the placeholder's own object, so the removal has to come last.
        objects_.add_entity(object.get_pos(), successor_);
        object.remove();
    }

private:
    Objects& objects_;
    std::string successor_;
};

}  // namespace

// The handler keeps its own copy of the checked name, because `mob` is a view that may not outlast
// this call. Without `addegg` the background serves as the whole picture.
void Mobs::register_egg(std::string_view mob, std::string_view desc, std::string_view background,
                        bool addegg, bool no_creative) {
    Groups groups;
    if (settings.creative_mode && no_creative) groups.set("not_in_creative_inventory", 1);
    core.items.register_craftitem(
        mob, {.description = std::string(desc),
              .inventory_image = addegg ? egg_image(background) : std::string(background),
              .groups = std::move(groups),
              .on_place = [this, kind = core.modules.checked_name(mob)](
                              ItemStack eggs, ObjectRef placer, const PointedThing& pointed) {
                  return place_egg(*this, kind, std::move(eggs), placer, pointed);
              }});
}

void Mobs::alias_mob(std::string_view old_name, std::string_view new_name) {
    if (!rules.offers_spawn_and_alias_mob) {
        throw Error("The older creature framework has no alias_mob");
    }
    // Items and entities are registered separately, so an old name needs both: this alias for the
    // egg, and the placeholder below for the creature.
    core.items.register_alias(old_name, new_name);
    core.entities.register_entity(concat(":", old_name),
                                  {.create = [this, successor = std::string(new_name)] {
                                      return std::make_unique<Placeholder>(core.objects, successor);
                                  }});
}

}  // namespace tesselund::mobs
