// What the module's files offer each other. Not for other modules.
#pragma once

#include "tesselund/games5/default/mods/protector/protector.h"

namespace tesselund::protector {

// Whether the player may dig the protection node and change its members: they must own it and every
// one that touches it.
bool may_manage(const Protector& protector, Cell cell, ObjectRef player);
void punish(const Protector& protector, ObjectRef player, Position refused_at);
void show_member_form(const Protector& protector, Cell cell, ObjectRef player);
// Outlines the area of the protection node for a few seconds.
void show_area(Core& core, Cell cell);

void load_protection_test(Protector& protector);
void load_nodes(const Protector& protector);
void load_member_form(const Protector& protector);
void load_display(const Protector& protector);
void load_doors_chest(const Protector& protector);
void load_pvp(const Protector& protector);
void load_admin(Protector& protector);

}  // namespace tesselund::protector
