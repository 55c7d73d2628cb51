#include "tesselund/games5/default/mods/mobs_ortavo/breeding.h"

#include "tesselund/games5/default/mods/mobs_ortavo/effects.h"
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"

namespace tesselund::mobs {

namespace {

// In passes. A creature looks for a mate only in the first part of its season.
constexpr int CHILDHOOD = 240, SEASON = 240, COURTSHIP = 40;
constexpr double MATING_RANGE = 3;
constexpr double PREGNANCY_SECONDS = 5;

// What a child takes after, kept apart because the parent may be gone by the birth.
struct Parent {
    const MobKind& kind;
    Position pos;
    std::string owner;
    Texts textures;
    XY size;
    Box box;
};

void give_birth(Mobs& mobs, const Parent& parent) {
    MobEntity* child = mobs.add_mob(parent.pos, parent.kind.name);
    if (!child) return;
    // The parent's look is the child's own, so that a save or growing up does not change it.
    child->base_texture = parent.textures;
    make_child(*child, parent.owner);
    child->collisionbox = parent.box.scaled(0.5);
    child->object.change_properties([&](ObjectProperties& properties) {
        properties.visual_size = {parent.size.x / 2, parent.size.y / 2};
        properties.collisionbox = child->collisionbox;
    });
}

void grow(MobEntity& mob) {
    if (++mob.hornytimer <= CHILDHOOD) return;
    mob.child = false;
    mob.hornytimer = 0;
    mob.update_look();
    // A hop, so that the larger box does not stick in the ground.
    mob.object.set_velocity({0, mob.kind.jump_height, 0});
}

bool is_courting(const MobEntity& mob) {
    return mob.horny && mob.hornytimer <= COURTSHIP;
}

MobEntity* find_mate(MobEntity& mob, Position pos) {
    for (const ObjectRef object : mob.mobs.objects_near(pos, MATING_RANGE)) {
        MobEntity* other = object.entity<MobEntity>();
        if (other && other != &mob && is_courting(*other) &&
            other->kind.species == mob.kind.species) {
            return other;
        }
    }
    return nullptr;
}

void court(MobEntity& mob) {
    const Position pos = mob.object.get_pos();
    effect(mob.core, pos.above(), 4, "heart.png");
    MobEntity* mate = find_mate(mob, pos);
    if (!mate) return;

    mob.hornytimer = mate->hornytimer = COURTSHIP + 1;
    const Parent parent = {mob.kind,         pos,           mob.owner,
                           mob.base_texture, mob.base_size, mob.base_colbox};
    mob.core.time.after(PREGNANCY_SECONDS,
                        [&mobs = mob.mobs, parent] { give_birth(mobs, parent); });
}

}  // namespace

void make_child(MobEntity& mob, std::string owner) {
    mob.child = true;
    mob.tamed = true;
    mob.owner = std::move(owner);
    mob.update_look();
}

void breed(MobEntity& mob) {
    if (mob.child) return grow(mob);
    if (mob.horny && mob.hornytimer < SEASON && ++mob.hornytimer == SEASON) {
        mob.hornytimer = 0;
        mob.horny = false;
    }
    if (is_courting(mob)) court(mob);
}

}  // namespace tesselund::mobs
