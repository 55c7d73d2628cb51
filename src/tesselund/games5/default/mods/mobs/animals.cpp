/*
 * Loads the animals under the older rules. The loaders take kind records from the shared builders
 * of mobs_animal, adjust some of them and pass them to pack.add, several with the items that
 * belong to the animal. Rat, warthog and bunny go in without the object limit of 1 that the others
 * get.
 */
#include "tesselund/games5/default/mods/mobs/kinds.h"
#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"

namespace tesselund::mobs::older {

using namespace mobs_animal;

namespace {

// The older rules run `do_custom` once a second, not at every step.
constexpr int SECONDS_PER_EGG = 500;

// What a world holds from before sheep had colours. It comes back as a fresh white one.
class LegacySheep final : public Entity {
public:
    explicit LegacySheep(Mobs& mobs) : mobs_(mobs) {}

    void on_activate(std::string_view, double) override {
        // Read before the removal, after which the object can no longer be relied on for its
        // position.
        const Position pos = object.get_pos();
        object.remove();
        mobs_.add_mob(pos, "mobs:sheep_white");
    }

private:
    Mobs& mobs_;
};

}  // namespace

void load_chicken(const Pack& pack) {
    KindRecord kind = with_object_limit(1, chicken(pack));
    // Has to be set before the record is moved into pack.add.
    kind.definition.do_custom = lay_eggs(SECONDS_PER_EGG);
    pack.add(std::move(kind));
    register_eggs(pack);
    register_poultry(pack);
}

void load_cow(const Pack& pack) {
    pack.add(with_object_limit(1, cow(pack)));
    register_dairy(pack);
}

void load_rat(const Pack& pack) {
    pack.add(rat(pack));
    register_cooked_rat(pack);
}

void load_sheep(const Pack& pack) {
    constexpr Shearing shearing = {.needs_wool = false, .wool_height = 0.5};
    for (const SheepColour& colour : all_colours) {
        KindRecord kind = with_object_limit(1, sheep(pack, colour, shearing));
        // Adds the wool of this colour to the drops that the shared builder already gave.
        kind.definition.drops.push_back({colour.wool()});
        pack.add(std::move(kind));
    }

    // The old name needs two replacements: the alias covers items, and the entity below covers
    // sheep already standing in a world.
    pack.core.items.register_alias("mobs:sheep", "mobs:sheep_white");
    const auto create = [&mobs = pack.mobs] { return std::make_unique<LegacySheep>(mobs); };
    pack.core.entities.register_entity("mobs:sheep", {.create = create});
}

void load_warthog(const Pack& pack) {
    pack.add(warthog(pack));
    register_pork(pack);
}

void load_bee(const Pack& pack) {
    pack.add(with_object_limit(1, bee(pack)));
    register_beekeeping(pack);
}

void load_bunny(const Pack& pack) {
    pack.add(bunny(pack));
}

void load_kitten(const Pack& pack) {
    pack.add(with_object_limit(1, kitten(pack)));
}

}  // namespace tesselund::mobs::older
