// A creature's life as an entity: how it wakes, how it is saved, and what it tells an operator.
#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"

#include <algorithm>

#include "tesselund/games5/default/mods/mobs_ortavo/damage.h"
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/movement.h"
#include "tesselund/games5/default/mods/mobs_ortavo/nametag.h"
#include "tesselund/games5/default/mods/mobs_ortavo/saved_state.h"
#include "tesselund/games5/default/mods/mobs_ortavo/step.h"
#include "tesselund/games5/default/mods/mobs_ortavo/words.h"
#include "tesselund/platform/serialize.h"

namespace tesselund::mobs {

namespace {

// A saved box that reaches further is damaged, and would stall the physics.
constexpr double MAX_BOX_REACH = 16;

bool is_plausible(const Box& box) {
    return box.x1 < box.x2 && box.y1 < box.y2 && box.z1 < box.z2 &&
           std::min({box.x1, box.y1, box.z1}) >= -MAX_BOX_REACH &&
           std::max({box.x2, box.y2, box.z2}) <= MAX_BOX_REACH;
}

// Fills in what the creature did not bring along: for a new one, all of it.
void complete_base_look(MobEntity& mob) {
    const MobKind& kind = mob.kind;
    if (mob.base_texture.empty()) mob.base_texture = mob.core.random.pick(kind.textures);
    if (mob.base_mesh.empty()) mob.base_mesh = kind.mesh;
    if (mob.base_size == XY()) mob.base_size = kind.visual_size;
    if (!is_plausible(mob.base_colbox)) mob.base_colbox = *kind.collisionbox;
}

const Texts& textures_in_force(const MobEntity& mob) {
    if (!mob.own_texture.empty()) return mob.own_texture;
    if (mob.child && !mob.kind.child_texture.empty()) return mob.kind.child_texture.front();
    if (mob.gotten && !mob.kind.gotten_texture.empty()) return mob.kind.gotten_texture;
    return mob.base_texture;
}

Value name_of(ObjectRef object) {
    if (!object) return {};
    return object.is_player() ? Value(object.get_player_name()) : Value(object.entity()->name);
}

}  // namespace

MobEntity::MobEntity(Mobs& mobs, const MobKind& kind)
    : MobFields(kind.initial), mobs(mobs), kind(kind), core(mobs.core) {}

void MobEntity::on_activate(std::string_view staticdata, double) {
    if (!staticdata.empty()) {
        Value saved = deserialize(staticdata);
        take_fields(saved, *this);
        for (const Value::Field& field : saved.fields()) extra.set(field.name, field.value);
        // No save follows this activation, so a damaged text must not leave it without a state.
        if (state == State::none) state = State::stand;
    }
    // After the saved fields, so that one which became a monster is taken as one.
    if (type == MobType::monster && mobs.settings.only_peaceful_mobs) return object.remove();
    complete_base_look(*this);
    if (health <= 0) {
        health = core.random.between(floor_to_int(kind.hp_min), floor_to_int(kind.hp_max));
    }
    old_health = health;
    old_y = object.get_pos().y;

    ArmorGroups armor = {{"immortal", 1}};
    if (kind.armor) armor.set("fleshy", *kind.armor);
    object.set_armor_groups(std::move(armor));
    turn_at_random(*this);
    update_look();
    update_tag(*this);
}

void MobEntity::update_look() {
    const double scale = child ? 0.5 : 1;
    collisionbox = base_colbox.scaled(scale);
    object.change_properties([&](ObjectProperties& properties) {
        properties.textures = textures_in_force(*this);
        properties.mesh = gotten && !kind.gotten_mesh.empty() ? kind.gotten_mesh : base_mesh;
        properties.visual_size = {base_size.x * scale, base_size.y * scale};
        properties.collisionbox = collisionbox;
    });
}

void MobEntity::on_step(double dtime) {
    mob_step(*this, dtime);
}

void MobEntity::on_punch(const Punch& punch) {
    mob_punch(*this, punch);
}

void MobEntity::on_rightclick(ObjectRef clicker) {
    if (kind.on_rightclick) kind.on_rightclick(*this, clicker);
}

BlastAnswer MobEntity::on_blast(double damage) {
    if (!mobs.rules.answers_blasts) return {};
    return kind.on_blast ? kind.on_blast(*this, damage) : do_tnt(*this, damage);
}

// Only what differs from its kind is written: thousands of creatures are saved at a time, and a
// field that it shares with its kind follows the kind when a later start changes that.
std::string MobEntity::snapshot() const {
    Value record = extra;
    write_fields(record, *this, &kind.initial);
    // Whomever it chases or flees from is not saved, so it comes back at rest.
    record.set("state", word_of(State::stand));
    return serialize(record);
}

std::string MobEntity::get_staticdata() {
    if (mobs.settings.remove_far_mobs && remove_ok && !tamed) {
        object.remove();
        return "";
    }
    remove_ok = true;
    attack = following = {};
    state = State::stand;
    if (kind.drawtype == "side") rotate = radians(90);
    return snapshot();
}

Value MobEntity::describe() const {
    const ObjectProperties& look = object.get_properties();
    Value record = extra;
    write_fields(record, *this);
    if (!mobs.rules.reads_attack_options) record.set("dogshoot_count", Value());
    record.set("attack", name_of(attack));
    record.set("following", name_of(following));
    record.set("hp_max", kind.hp_max);
    record.set("old_health", old_health);
    record.set("old_y", old_y);
    record.set("standing_in", standing_in ? standing_in->name() : "");
    record.set("textures", look.textures);
    record.set("mesh", look.mesh);
    record.set("visual_size",
               Value::record({{"x", look.visual_size.x}, {"y", look.visual_size.y}}));
    record.set("collisionbox", collisionbox);
    record.set("path",
               Value::record({{"following", path.following}, {"stuck_timer", path.stuck_timer}}));
    return record;
}

}  // namespace tesselund::mobs
