/*
 * Checks that the engine has what the weather needs, makes the shared Weather object, then
 * registers climate, snow and, with the liquid_real setting on, rain.
 */
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/weather/internal.h"
#include "tesselund/games5/default/mods/weather/weather.h"

namespace tesselund::weather {
namespace {

constexpr double DEFAULT_CLOUD_HEIGHT = 120;

void require_features(const Features& features) {
    if (!features.particle_spawners) {
        throw Error(
            "The weather needs particle spawners: run the latest engine build from its public code "
            "repository.");
    }
    if (!features.heat) throw Error("I told you to run the latest tesselund!");
}

void load(Core& core) {
    require_features(core.features);
    // Weather is made before the flag is read, so it can be asked for snow and rain even when
    // nothing further is registered; load_snow and load_rain fetch it from here.
    core.modules.emplace<Weather>(
        core.world, core.settings.get_number("cloud_height").value_or(DEFAULT_CLOUD_HEIGHT));
    if (!core.modules.get<default_::Default>().weather) return;

    load_climate(core);
    load_snow(core);
    if (core.settings.is_on("liquid_real")) load_rain(core);
}

}  // namespace

Module module() {
    return {.name = "weather", .depends = {"default"}, .load = load};
}

}  // namespace tesselund::weather
