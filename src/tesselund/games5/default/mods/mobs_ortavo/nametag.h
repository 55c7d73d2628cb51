// The text above a creature: its name, for a moment its health, and the form that names it.
#pragma once

#include <string>

#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"

namespace tesselund::mobs {

// Shows `nametag` in the colour of the creature's health.
void update_tag(MobEntity& mob);
// Gives it a name that lasts, even while its health is showing.
void set_name(MobEntity& mob, std::string name);

// Puts the health in place of the name, until `count_down_tag` has been called twice.
void show_health(MobEntity& mob);
void count_down_tag(MobEntity& mob);

// Opens the naming form, if the clicker is the owner and wields a nametag.
void offer_naming(MobEntity& mob, ObjectRef clicker);
void register_naming_form(Mobs& mobs);

}  // namespace tesselund::mobs
