/*
 * Shows one line of text above a creature, either its name or its health, and lets its owner
 * change the name through a form. `nametag` holds what is shown; while that is the health,
 * `nametag2` keeps the name until `count_down_tag` puts it back. Naming takes two steps:
 * `offer_naming` notes the creature in `mobs.mob_obj` under the player's name and opens the form,
 * and the handler from `register_naming_form` looks it up there when the answer comes.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/nametag.h"

#include <cmath>

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"

namespace tesselund::mobs {

namespace {

constexpr std::string_view NAMETAG = "mobs:nametag";
constexpr std::string_view FORM_NAME = "mobs_nametag";
constexpr int HEALTH_DISPLAY_SECONDS = 2;

std::string_view health_color(const MobEntity& mob) {
    // The bounds are rounded down: an `hp_max` of 10 gives 2, 5 and 7, so a health of 3 is orange
    // and 8 is green.
    const double quarter = mob.kind.hp_max / 4;
    if (mob.health <= std::floor(quarter)) return "#FF0000";
    if (mob.health <= std::floor(2 * quarter)) return "#FF6600";
    if (mob.health <= std::floor(3 * quarter)) return "#FFFF00";
    return "#00FF00";
}

std::string lasting_name(const MobEntity& mob) {
    // `nametag2` goes first, because `nametag` holds the health text whenever `nametag2` is set.
    return mob.nametag2.value_or(mob.nametag.value_or(""));
}

Form naming_form(const MobEntity& mob) {
    return Form()
        .size({8, 4})
        .add(default_::gui_bg())
        .add(default_::gui_bg_img())
        .field({0.5, 1}, {7.5, 1}, "name", mob.mobs.translate("Enter name:"), lasting_name(mob))
        .button_exit({2.5, 3}, {3, 1}, "mob_rename", mob.mobs.translate("Rename"));
}

// The player may have moved or lost the nametag while the form was open.
bool pay_nametag(const Mobs& mobs, ObjectRef player) {
    if (mobs.settings.creative_mode) return true;
    if (player.get_wielded_item().name() == NAMETAG) {
        mobs.use_up_wielded(player);
        return true;
    }
    // An empty result means that the list held no nametag to take, so the name is not paid for.
    return !player.get_inventory()
                .remove_item("main", mobs.core.items.stack(NAMETAG, 1))
                .is_empty();
}

void submit_name(Mobs& mobs, ObjectRef player, std::string name) {
    const auto naming = mobs.mob_obj.find(player.get_player_name());
    if (name.empty() || naming == mobs.mob_obj.end()) return;
    MobEntity* mob = naming->second.entity<MobEntity>();
    // Payment comes last, so a creature that is gone or has changed hands costs the player
    // nothing.
    if (!mob || mob->owner != player.get_player_name() || !pay_nametag(mobs, player)) return;
    set_name(*mob, std::move(name));
    // With the entry gone, sending the form again neither names nor charges.
    mobs.mob_obj.erase(naming);
}

}  // namespace

void update_tag(MobEntity& mob) {
    // Without a name of its own the creature keeps the text it already shows, and just the colour
    // changes.
    mob.object.set_nametag({.text = mob.nametag.value_or(mob.object.get_nametag().text),
                            .color = std::string(health_color(mob))});
}

// A name given while the health shows outlasts the display, for which it puts nothing aside: the
// player paid a nametag for it.
void set_name(MobEntity& mob, std::string name) {
    mob.nametag = std::move(name);
    mob.nametag2.reset();
    update_tag(mob);
}

void show_health(MobEntity& mob) {
    // Has to come before `nametag` is overwritten. A second hit during the display finds
    // `nametag2` set and keeps the real name, not the health text. The object shows the new text
    // with the next `update_tag`.
    mob.nametag2 = lasting_name(mob);
    mob.nametag = concat("health: ", mob.health, " of ", mob.kind.hp_max);
    mob.htimer = HEALTH_DISPLAY_SECONDS;
}

void count_down_tag(MobEntity& mob) {
    if (mob.htimer > 0) --mob.htimer;
    // `htimer` goes from 2 to 1 to 0, and the second call restores the name. `set_name` takes its
    // argument by value, so the name is copied before `nametag2` is reset.
    if (mob.htimer < 1 && mob.nametag2) set_name(mob, *mob.nametag2);
}

void offer_naming(MobEntity& mob, ObjectRef clicker) {
    const std::string& player = clicker.get_player_name();
    if (clicker.get_wielded_item().name() != NAMETAG || player != mob.owner) return;
    // There is one entry per player: a click on another creature replaces the one waiting for a
    // name.
    mob.mobs.mob_obj[player] = mob.object;
    mob.core.players.show_formspec(player, FORM_NAME, naming_form(mob).text());
}

void register_naming_form(Mobs& mobs) {
    mobs.core.hooks.on_player_receive_fields.add(
        [&mobs](ObjectRef player, std::string_view formname, const Fields& fields) {
            if (formname != FORM_NAME) return false;
            submit_name(mobs, player, field_of(fields, "name").value_or(""));
            return true;
        });
}

}  // namespace tesselund::mobs
