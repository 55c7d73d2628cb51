#include "tesselund/platform/object.h"

#include <algorithm>
#include <numbers>

#include "tesselund/platform/error.h"
#include "tesselund/platform/inventory.h"

namespace tesselund {
namespace {

// What a handle reads when its object is gone.
const ObjectState& or_gone(const ObjectState* object) {
    if (object) return *object;
    // A live object starts with 1 health and a fleshy rating of 100, so both defaults are
    // overridden. It is static because getters return references into it.
    static const ObjectState gone = {.hp = 0, .armor_groups = {}};
    return gone;
}

const PlayerState& or_gone(const PlayerState* player) {
    if (player) return *player;
    // By default a player looks along +z with full breath; a missing one must read as zeros.
    static const PlayerState gone = {.look_dir = {}, .breath = 0};
    return gone;
}

Vector checked(Vector v, std::string_view what) {
    if (!is_finite(v)) throw Error(concat("An object's ", what, " is no number: ", v));
    return v;
}

// The inverse of `get_look_horizontal` and `get_look_vertical`. Angles 0 and 0 give (0, 0, 1), a
// horizontal quarter turn (-1, 0, 0), a vertical one (0, -1, 0), straight down. An infinite angle
// turns into NaN and raises the error.
Vector look_direction(double horizontal, double vertical) {
    const double level = std::cos(vertical);
    return checked(
        {-std::sin(horizontal) * level, -std::sin(vertical), std::cos(horizontal) * level}, "look");
}

}  // namespace

// Callers must not keep the pointer: the id, with its lookup on each call, is what lets a handle
// outlive its object. An empty handle has no host to ask.
ObjectState* ObjectRef::state() const {
    return host_ ? host_->find(id_) : nullptr;
}

PlayerState* ObjectRef::player() const {
    return or_gone(state()).player;
}

Position ObjectRef::get_pos() const {
    return or_gone(state()).pos;
}

void ObjectRef::set_pos(Position pos) const {
    // The check runs only for a live object, so a NaN position given to a handle whose object is
    // gone raises nothing.
    if (state()) host_->move(id_, checked(pos, "position"));
}

Vector ObjectRef::get_velocity() const {
    return or_gone(state()).velocity;
}

void ObjectRef::set_velocity(Vector velocity) const {
    if (ObjectState* object = state()) object->velocity = checked(velocity, "velocity");
}

Vector ObjectRef::get_acceleration() const {
    return or_gone(state()).acceleration;
}

void ObjectRef::set_acceleration(Vector acceleration) const {
    if (ObjectState* object = state()) object->acceleration = checked(acceleration, "acceleration");
}

double ObjectRef::get_yaw() const {
    return or_gone(state()).yaw;
}

void ObjectRef::set_yaw(double radians) const {
    if (ObjectState* object = state()) object->yaw = checked({0, radians, 0}, "turn").y;
}

int ObjectRef::get_hp() const {
    return or_gone(state()).hp;
}

void ObjectRef::set_hp(int hp) const {
    if (state()) host_->set_hp(id_, hp);
}

const ArmorGroups& ObjectRef::get_armor_groups() const {
    return or_gone(state()).armor_groups;
}

void ObjectRef::set_armor_groups(ArmorGroups groups) const {
    if (ObjectState* object = state()) object->armor_groups = std::move(groups);
}

void ObjectRef::punch(ObjectRef puncher, double time_from_last_punch, const ToolCapabilities& tool,
                      Vector direction) const {
    if (state()) host_->punch(id_, {puncher, time_from_last_punch, &tool, direction});
}

const ObjectProperties& ObjectRef::get_properties() const {
    return or_gone(state()).properties;
}

void check_body(const ObjectProperties& properties) {
    const Box& box = properties.collisionbox;
    for (const double reach : {box.x1, box.y1, box.z1, box.x2, box.y2, box.z2}) {
        // Negated because `<=` with NaN is false: a NaN reach is refused here, where a plain `>`
        // would let it through. A reach of exactly 8 passes.
        if (!(std::abs(reach) <= MAX_BODY_REACH))
            throw Error(concat("A collision box reaches at most ", MAX_BODY_REACH,
                               " from its object, not ", reach));
    }
    if (!(properties.stepheight <= MAX_BODY_REACH))
        throw Error(
            concat("A step height is at most ", MAX_BODY_REACH, ", not ", properties.stepheight));
}

// The check comes before the lookup, so a bad box raises an error even when the object is gone;
// `change_properties` looks first and then stays silent.
void ObjectRef::set_properties(ObjectProperties properties) const {
    check_body(properties);
    if (ObjectState* object = state()) object->properties = std::move(properties);
}

Animation ObjectRef::get_animation() const {
    return or_gone(state()).animation;
}

void ObjectRef::set_animation(Animation animation) const {
    if (ObjectState* object = state()) object->animation = animation;
}

const Nametag& ObjectRef::get_nametag() const {
    return or_gone(state()).nametag;
}

void ObjectRef::set_nametag(Nametag nametag) const {
    if (ObjectState* object = state()) object->nametag = std::move(nametag);
}

const std::string& ObjectRef::get_texture_mod() const {
    return or_gone(state()).texture_mod;
}

void ObjectRef::set_texture_mod(std::string_view modifier) const {
    if (ObjectState* object = state()) object->texture_mod = modifier;
}

Entity* ObjectRef::entity() const {
    return or_gone(state()).entity;
}

void ObjectRef::remove() const {
    if (entity()) host_->remove(id_);
}

bool ObjectRef::is_player() const {
    return player() != nullptr;
}

const std::string& ObjectRef::get_player_name() const {
    return or_gone(player()).name;
}

InventoryRef ObjectRef::get_inventory() const {
    // The player test also ensures that `host_` is set, since an empty handle finds no player.
    return is_player() ? host_->inventory_of(id_) : InventoryRef();
}

int ObjectRef::get_wield_index() const {
    return or_gone(player()).wield_index;
}

ItemStack ObjectRef::get_wielded_item() const {
    return get_inventory().get_stack("main", get_wield_index());
}

bool ObjectRef::set_wielded_item(ItemStack stack) const {
    return get_inventory().set_stack("main", get_wield_index(), std::move(stack));
}

PlayerControls ObjectRef::get_player_control() const {
    return or_gone(player()).controls;
}

Vector ObjectRef::get_look_dir() const {
    return or_gone(player()).look_dir;
}

double ObjectRef::get_look_horizontal() const {
    const Vector look = get_look_dir();
    const double angle = std::atan2(-look.x, look.z);
    // `atan2` gives a negative angle for the half turn towards +x, so a full turn is added:
    // looking along (1, 0, 0) gives -pi/2, returned as 3pi/2.
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

void ObjectRef::set_look_horizontal(double radians) const {
    // The direction is the only record of both angles, so the vertical one is read back and
    // combined with the new horizontal one.
    if (PlayerState* own = player()) own->look_dir = look_direction(radians, get_look_vertical());
}

double ObjectRef::get_look_vertical() const {
    // The sign flips because down counts as positive while y points up. Rounding can leave y just
    // beyond 1 or -1, where `asin` would give NaN, hence the clamp.
    return -std::asin(std::clamp(get_look_dir().y, -1.0, 1.0));
}

void ObjectRef::set_look_vertical(double radians) const {
    if (PlayerState* own = player()) own->look_dir = look_direction(get_look_horizontal(), radians);
}

int ObjectRef::get_breath() const {
    return or_gone(player()).breath;
}

void ObjectRef::set_breath(int breath) const {
    if (PlayerState* own = player()) own->breath = std::clamp(breath, 0, PLAYER_MAX_BREATH);
}

PhysicsOverride ObjectRef::get_physics_override() const {
    return or_gone(player()).physics;
}

void ObjectRef::set_physics_override(PhysicsOverride physics) const {
    if (PlayerState* own = player()) own->physics = physics;
}

const std::string& ObjectRef::get_inventory_formspec() const {
    return or_gone(player()).inventory_formspec;
}

void ObjectRef::set_inventory_formspec(std::string_view formspec) const {
    PlayerState* own = player();
    // Setting the same text again stops here, so the host is told only of real changes, and only
    // once the new text is stored.
    if (!own || own->inventory_formspec == formspec) return;
    own->inventory_formspec = formspec;
    host_->inventory_formspec_changed(id_);
}

std::vector<ObjectRef> Objects::get_objects_inside_radius(Position centre, double radius) {
    std::vector<ObjectRef> found;
    get_objects_inside_radius(centre, radius, found);
    return found;
}

}  // namespace tesselund
