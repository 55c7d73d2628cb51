// Lying down, getting up, and sleeping through the night.
#include <algorithm>

#include "tesselund/games5/default/mods/beds/internal.h"
#include "tesselund/games5/default/mods/default/default.h"

namespace tesselund::beds {
namespace {

constexpr std::string_view FORM_NAME = "beds:sleeping";
// Fractions of a day counted from midnight: 19:00 is about 0.792 and 6:00 is 0.25.
constexpr double DUSK = 19.0 / 24, DAWN = 6.0 / 24;
constexpr PhysicsOverride LYING_STILL = {.speed = 0, .jump = 0, .gravity = 0};

// The night runs across midnight, so the two tests are joined by "or": 0.9 and 0.1 are both night.
// DAWN itself is already day, which is why setting the clock to it ends the night.
bool is_night(const Core& core) {
    const double time = core.time.get_timeofday();
    return time >= DUSK || time < DAWN;
}

// Leaves the player's animation alone when the mesh has no registered model or the model lacks
// that animation.
void take_pose(const Core& core, ObjectRef player, std::string_view animation) {
    const auto& models = core.modules.get<default_::Default>().registered_player_models;
    const auto model = models.find(player.get_properties().mesh);
    if (model == models.end()) return;
    const auto frames = model->second.animations.find(animation);
    if (frames == model->second.animations.end()) return;
    player.set_animation({frames->second, model->second.animation_speed});
}

// Taking the record out first makes a second call for the same player do nothing. That matters
// because the form, death, leaving, the watch and the morning can all end up here.
void get_up(Beds& beds, ObjectRef player) {
    const auto sleeper = beds.player.extract(player.get_player_name());
    if (!sleeper) return;
    // What another module has set in the meantime, as the armour does, is newer and stays.
    if (player.get_physics_override() == LYING_STILL) {
        player.set_physics_override(sleeper.mapped().physics_awake);
    }
    take_pose(beds.core, player, "stand");
}

// The old physics have to be recorded before they are overwritten, and the player has to be moved
// before `set_spawns`, which reads the position from the player.
void lie_down(Beds& beds, Cell foot, ObjectRef player) {
    const std::string& name = player.get_player_name();
    beds.player[name] = {foot, player.get_physics_override()};
    // Raised by 0.0625, a sleeper over a foot at y = 10 is at 10.0625. That still rounds to the
    // cell of the foot, as `is_still_in_bed` requires.
    player.set_pos(Position(foot).above(MATTRESS_HEIGHT));
    player.set_physics_override(LYING_STILL);
    take_pose(beds.core, player, "lay");
    // Goes through all sleepers, not just this one, and a refusal on the way may already have
    // woken somebody.
    beds.set_spawns();
}

void show_sleeping_form(Core& core, std::string_view name) {
    Form form = default_::themed_form({5, 2});
    form.label({0, 0}, "The night ends when everybody is in bed.")
        .button_exit({1, 1}, {3, 1}, "leave", "Leave Bed");
    core.players.show_formspec(name, FORM_NAME, form.text());
}

// Asks for at least one sleeper, since `all_of` also holds for an empty list of players.
void skip_night_if_all_sleep(Beds& beds) {
    Core& core = beds.core;
    const auto is_asleep = [&beds](ObjectRef player) {
        return beds.player.contains(player.get_player_name());
    };
    const std::vector<ObjectRef>& players = core.players.get_connected_players();
    if (beds.player.empty() || !std::ranges::all_of(players, is_asleep)) return;

    core.time.set_timeofday(DAWN);
    // The loop runs over the connected players because `get_up` takes entries out of
    // `beds.player`.
    for (const ObjectRef player : players) get_up(beds, player);
    core.players.chat_send_all("Good morning.");
}

// Fails when the player has been moved to another cell, and also when the foot of the bed is gone.
bool is_still_in_bed(const Core& core, ObjectRef player, Cell foot) {
    return nearest_cell(player.get_pos()) == foot && core.world.get_node(foot).name() == BED_FOOT;
}

// Runs in every server step, so it returns at once while nobody lies in a bed.
void watch_sleepers(Beds& beds) {
    if (beds.player.empty()) return;
    const Core& core = beds.core;
    for (const ObjectRef player : core.players.get_connected_players()) {
        const auto sleeper = beds.player.find(player.get_player_name());
        if (sleeper == beds.player.end()) continue;
        // The clock may have been changed by other means, so a sleeper also gets up when it is no
        // longer night.
        if (!is_night(core) || !is_still_in_bed(core, player, sleeper->second.bed)) {
            get_up(beds, player);
        }
    }
    // The last one awake may have left.
    skip_night_if_all_sleep(beds);
}

}  // namespace

// Works as a switch: whoever already lies in a bed gets up, whichever bed was clicked. The dead
// and anything that is not a player are ignored.
void use_bed(Beds& beds, Cell foot, ObjectRef player) {
    if (!player.is_player() || player.get_hp() <= 0) return;
    const std::string& name = player.get_player_name();
    if (beds.player.contains(name)) {
        get_up(beds, player);
    } else if (!is_night(beds.core)) {
        beds.core.players.chat_send_player(name, "You can only sleep at night.");
    } else {
        lie_down(beds, foot, player);
        skip_night_if_all_sleep(beds);
        // Asked again because the player may be up by now: the night may just have ended, or
        // `lie_down` may have led to the player's death. The form would then have nothing to
        // leave.
        if (beds.player.contains(name)) show_sleeping_form(beds.core, name);
    }
}

void load_sleep(Beds& beds) {
    Hooks& hooks = beds.core.hooks;
    const auto wake = [&beds](ObjectRef player) { get_up(beds, player); };
    hooks.on_dieplayer.add(wake);
    hooks.on_leaveplayer.add(wake);
    // Whatever this form sends, be it the button or the closing of the form, gets the player up.
    // The name is compared because fields of other forms arrive here too.
    hooks.on_player_receive_fields.add(
        [wake](ObjectRef player, std::string_view formname, const Fields&) {
            if (formname == FORM_NAME) wake(player);
            return false;
        });
    hooks.globalstep.add([&beds](double) { watch_sleepers(beds); });
}

}  // namespace tesselund::beds
