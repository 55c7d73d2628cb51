// The periodic rules of fire: it goes out, spreads, consumes its fuel, and starts in great heat.
#include "tesselund/builtin/game/falling.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/fire/fire.h"
#include "tesselund/games5/default/mods/fire/internal.h"

namespace tesselund::fire {
namespace {

// An ignition fails when a draw from the first of these up to the humidity reaches the second.
constexpr int DAMP_HUMIDITY = 55, WET_HUMIDITY = 60;
constexpr double SELF_IGNITION_HEAT = 500;

// Looks up node sets and the flame once, at load, for the rules to share. It keeps references to
// the core and to default's table, so both must outlive the registered rules.
class Spreading {
public:
    explicit Spreading(Core& core)
        : core_(core),
          base_(core.modules.get<default_::Default>()),
          air_(core.items.node_set({"air"})),
          fuel_(core.items.node_set({"group:flammable"})),
          extinguishers_(core.items.node_set({"group:puts_out_fire"})),
          flame_(core.items.node(BASIC_FLAME)) {}

    void extinguish(Cell flame) const {
        core_.world.remove_node(flame);
        core_.effects.sound_play(
            {.name = "fire_extinguish_flame", .pos = flame, .gain = 0.25, .max_hear_distance = 16});
    }

    void remove_disabled(Cell flame) const {
        // Flames with this param2 stay even though fire is disabled.
        if (core_.world.get_node(flame).param2 == default_::SPRING_PARAM2) return;
        core_.world.remove_node(flame);
    }

    void spread(Cell fuel) const { ignite(fuel); }

    void consume_fuel(Cell flame) const {
        // The rule only tells that something flammable is near, not where, so the cell has to be
        // found here.
        const std::optional<Cell> fuel = core_.world.find_node_near(flame, 1, fuel_);
        if (!fuel) return;
        // A node with an on_burn handler decides for itself what becomes of it. Any other is
        // removed first and then reported to nodeupdate, so that its neighbours are examined with
        // the cell already empty.
        if (const auto& on_burn = core_.world.get_node(*fuel).definition().on_burn) {
            on_burn(*fuel);
        } else {
            core_.world.remove_node(*fuel);
            builtin::nodeupdate(core_, *fuel);
        }
    }

    void ignite_by_heat(Cell fuel) const {
        if (core_.world.get_heat(fuel) < SELF_IGNITION_HEAT) return;
        // The sound depends on the flames in the area, so it is brought up to date only once a new
        // flame really stands.
        if (const std::optional<Cell> flame = ignite(fuel)) update_sounds_around(core_, *flame);
    }

private:
    // At humidity 70 the draw runs from 55 to 70, and the 11 results from 60 up, of 16, prevent
    // the fire. Below 60 the draw cannot get that far, so nothing is too damp. Without weather,
    // humidity plays no part.
    bool is_too_damp(Cell fuel) const {
        if (!base_.weather) return false;
        const double humidity = core_.world.get_humidity(fuel);
        // Testing this first keeps the upper bound of the draw from falling below its lower one.
        return humidity > DAMP_HUMIDITY &&
               core_.random.between(DAMP_HUMIDITY, floor_to_int(humidity)) >= WET_HUMIDITY;
    }

    // Gives the cell of the new flame.
    std::optional<Cell> ignite(Cell fuel) const {
        // The flame goes into air beside the fuel and never replaces the fuel itself. An empty
        // result means that damp, an extinguisher or a lack of air prevented it.
        if (is_too_damp(fuel) || core_.world.find_node_near(fuel, 1, extinguishers_)) return {};
        const std::optional<Cell> free = core_.world.find_node_near(fuel, 1, air_);
        if (free) core_.world.set_node(*free, flame_);
        return free;
    }

    Core& core_;
    const default_::Default& base_;
    NodeSet air_, fuel_, extinguishers_;
    NodeRecord flame_;
};

// When enable_fire is set it decides alone, and disable_fire counts only when it is not:
// enable_fire = true with disable_fire = true leaves fire on.
bool is_fire_enabled(const Settings& settings) {
    return settings.get_bool("enable_fire").value_or(!settings.is_on("disable_fire"));
}

}  // namespace

void load_spreading(Core& core) {
    const Spreading spreading(core);
    const auto add_rule = [&](AbmDefinition rule, void (Spreading::*act)(Cell) const) {
        // Copies the whole Spreading object and the method pointer into the action, because the
        // local object is gone by the time the rule runs.
        rule.action = [=](Cell cell, NodeRecord, ObjectCounts) { (spreading.*act)(cell); };
        core.rules.register_abm(std::move(rule));
    };

    // Stands outside the test of the settings, so water and the like put out flames, permanent
    // ones included, whether or not fire is enabled.
    add_rule({.label = "Extinguish flame",
              .nodenames = {BASIC_FLAME, PERMANENT_FLAME},
              .neighbors = {"group:puts_out_fire"},
              .interval = 3,
              .chance = 1,
              .catch_up = false},
             &Spreading::extinguish);
    if (is_fire_enabled(core.settings)) {
        add_rule({.label = "Ignite flame",
                  .nodenames = {"group:flammable"},
                  .neighbors = {"group:igniter"},
                  .interval = 7,
                  .chance = 12,
                  .catch_up = false},
                 &Spreading::spread);
        add_rule({.label = "Remove flammable nodes",
                  .nodenames = {BASIC_FLAME},
                  .neighbors = {"group:flammable"},
                  .interval = 5,
                  .chance = 18,
                  .catch_up = false},
                 &Spreading::consume_fuel);
    } else {
        add_rule({.label = "Remove disabled fire",
                  .nodenames = {BASIC_FLAME},
                  .interval = 7,
                  .chance = 1,
                  .catch_up = false},
                 &Spreading::remove_disabled);
    }
    // The flag is read once here to decide whether the rule exists, while is_too_damp reads it
    // again at each ignition.
    if (core.modules.get<default_::Default>().weather) {
        add_rule({.nodenames = {"group:flammable"}, .interval = 5, .chance = 5},
                 &Spreading::ignite_by_heat);
    }
}

}  // namespace tesselund::fire
