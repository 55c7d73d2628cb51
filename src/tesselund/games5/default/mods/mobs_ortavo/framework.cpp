/*
 * Builds the shared Mobs object and supplies its small services, such as adding a creature, using
 * up a wielded item and searching for objects nearby. install_framework creates the object inside
 * core.modules and then hands it to the naming form. Searches borrow their lists from
 * spare_lists_, and NearbyObjects returns them when it is destroyed.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"

#include "tesselund/games5/default/mods/mobs_ortavo/nametag.h"

namespace tesselund::mobs {

namespace {

// Only the number 1 turns spawn_protected on, so 0 or 2 turns it off; a missing number counts as
// 1.
MobSettings read_settings(const Settings& settings) {
    return {.enable_damage = settings.is_on("enable_damage"),
            .only_peaceful_mobs = settings.is_on("only_peaceful_mobs"),
            .disable_blood = settings.is_on("mobs_disable_blood"),
            .creative_mode = settings.is_on("creative_mode"),
            .spawn_protected = settings.get_number("mobs_spawn_protected").value_or(1) == 1,
            .remove_far_mobs = settings.is_on("remove_far_mobs"),
            .difficulty = settings.get_number("mob_difficulty").value_or(1)};
}

}  // namespace

// Members are built in the order of their declaration, so glossel is ready when translator_ is
// made from it.
Mobs::Mobs(Core& core, const FrameworkRules& rules)
    : core(core),
      rules(rules),
      settings(read_settings(core.settings)),
      glossel(rules.translates ? choose_translator(core.modules) : Translator(fill_placeholders)),
      landmarks(core.items),
      translator_(glossel) {
    if (!rules.heeds_invisibility) return;
    invis = core.modules.find<Invisibility>("invisibility");
    if (!invis) invis = &nobody_invisible_;
}

MobEntity* Mobs::add_mob(Position pos, std::string_view name) {
    const ObjectRef object = core.objects.add_entity(pos, name);
    MobEntity* mob = object.entity<MobEntity>();
    if (!mob) object.remove();
    return mob;
}

void Mobs::use_up_wielded(ObjectRef player) const {
    if (settings.creative_mode) return;
    // This is a local copy, so the reduced stack has to be written back.
    ItemStack stack = player.get_wielded_item();
    stack.take_item();
    player.set_wielded_item(std::move(stack));
}

bool Mobs::is_invisible(ObjectRef player) const {
    return invis && !invis->players.empty() && player.is_player() &&
           invis->players.contains(player.get_player_name());
}

NearbyObjects::NearbyObjects(std::vector<std::vector<ObjectRef>>& pool, Objects& objects,
                             Position centre, double radius)
    : pool_(pool) {
    if (!pool_.empty()) {
        // Taking the list out of the pool keeps a nested search from getting the same one.
        found_ = std::move(pool_.back());
        pool_.pop_back();
    }
    objects.get_objects_inside_radius(centre, radius, found_);
}

NearbyObjects::~NearbyObjects() {
    // Clearing drops the references but keeps the memory for the next search.
    found_.clear();
    pool_.push_back(std::move(found_));
}

NearbyObjects Mobs::objects_near(Position centre, double radius) {
    return {spare_lists_, core.objects, centre, radius};
}

Mobs& install_framework(Core& core, const FrameworkRules& rules) {
    Mobs& mobs = core.modules.emplace<Mobs>(core, rules);
    register_naming_form(mobs);
    return mobs;
}

}  // namespace tesselund::mobs
