// Sowing, and a plant's way from seed to its last stage. What a node needs to grow, and what it
// grows into, stands in the extra fields of its definition.
#include <algorithm>

#include "tesselund/builtin/game/building_site.h"
#include "tesselund/builtin/game/creative_mode.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/farming/farming.h"
#include "tesselund/games5/default/mods/farming/internal.h"

namespace tesselund::farming {
namespace {

// The wait before each step. A crop with eight stages takes eight steps from the seed, so it
// ripens in 8 * 166 = 1328 to 8 * 286 = 2288 seconds, about 22 to 38 minutes, if no attempt fails.
constexpr int MIN_GROWTH_SECONDS = 166, MAX_GROWTH_SECONDS = 286;
constexpr int MIN_RETRY_SECONDS = 40, MAX_RETRY_SECONDS = 80;
constexpr int WALLMOUNTED_ON_FLOOR = 1;

// A plant told to retry gets the short timer. One that lies dormant gets none, and stays as it is
// until something else arms it, such as the rule that register_plant adds.
enum class Verdict { grow, retry, lie_dormant };

void start_growth_timer(Core& core, Cell cell) {
    core.world.start_timer(cell, core.random.between(MIN_GROWTH_SECONDS, MAX_GROWTH_SECONDS));
}

bool can_sow(const Core& core, const PointedThing& pointed) {
    // Only the top face of a node will do, so the cell in front must be exactly one higher.
    // Natural soil has the rating 1 and fails the last test: it must be tilled first.
    return pointed.above.y == pointed.under.y + 1 && builtin::can_build_into(core, pointed.above) &&
           core.world.get_node(pointed.under).group("soil") >= DRY_FARMLAND;
}

// A bound that the definition leaves out holds nothing back.
bool is_within(double value, const Value& min, const Value& max) {
    // A missing bound is replaced by the value itself, which passes as equal. With the bounds 11
    // and 14, a value of 11 or 14 passes and 10 does not.
    return value >= min.number().value_or(value) && value <= max.number().value_or(value);
}

// A seed depends on the ground alone; light and climate count from stage 1 on. Ground that is not
// loaded settles nothing yet, hence the retry, while loaded ground of the wrong kind puts the seed
// to rest.
Verdict judge_seed(const World& world, Cell cell, const Texts& fertility) {
    const std::optional<NodeRecord> ground = world.get_node_or_nil(cell.below());
    if (!ground) return Verdict::retry;
    const auto is_in_ground = [&](const std::string& group) { return ground->group(group) != 0; };
    return std::ranges::any_of(fertility, is_in_ground) ? Verdict::grow : Verdict::lie_dormant;
}

// Dry soil and unsuitable light lead to another try soon. An unsuitable climate ends the tries, as
// no timer is set for it.
Verdict judge_stage(Core& core, Cell cell, const Value& needs) {
    World& world = core.world;
    if (world.get_node(cell.below()).group("soil") < WET_FARMLAND) return Verdict::retry;
    const std::optional<int> light = world.get_node_light(cell);
    if (!light || !is_within(*light, needs["minlight"], needs["maxlight"])) return Verdict::retry;
    if (!core.modules.get<default_::Default>().weather) return Verdict::grow;

    const bool climate_fits =
        is_within(world.get_heat(cell), needs["heat_min"], needs["heat_max"]) &&
        is_within(world.get_humidity(cell), needs["humidity_min"], needs["humidity_max"]);
    return climate_fits ? Verdict::grow : Verdict::lie_dormant;
}

}  // namespace

void start_retry_timer(Core& core, Cell cell) {
    core.world.start_timer(cell, core.random.between(MIN_RETRY_SECONDS, MAX_RETRY_SECONDS));
}

NewStack place_seed(Core& core, ItemStack seeds, ObjectRef placer, const PointedThing& pointed,
                    std::string_view seed_name) {
    if (!pointed.is_node()) return seeds;
    if (is_refused(core, placer, pointed)) return std::nullopt;
    if (!can_sow(core, pointed)) return seeds;
    if (!core.world.set_node(pointed.above, seed_name, WALLMOUNTED_ON_FLOOR)) return seeds;

    // The seed's definition starts no timer when the node is placed, so sowing must. The stack is
    // charged after this, so each early return above leaves it at its full count.
    start_growth_timer(core, pointed.above);
    builtin::spend_one(core, seeds);
    return seeds;
}

void grow_plant(Core& core, Cell cell) {
    const Value& plant = core.world.get_node(cell).definition().extra;
    const std::optional<std::string> next_plant = plant["next_plant"].text();
    if (!next_plant) return;

    const std::optional<Texts> fertility = plant["fertility"].texts();
    // The field `fertility` tells the two kinds apart: seed_node sets it and stage_node does not.
    const Verdict verdict =
        fertility ? judge_seed(core.world, cell, *fertility) : judge_stage(core, cell, plant);
    if (verdict == Verdict::retry) start_retry_timer(core, cell);
    if (verdict != Verdict::grow) return;

    const NodeRecord next = core.items.node(*next_plant);
    core.world.swap_node(cell, next);
    // The last stage names no next plant, so it gets no timer and stands ripe until it is dug or
    // replaced.
    if (next.definition().extra["next_plant"].text()) start_growth_timer(core, cell);
}

}  // namespace tesselund::farming
