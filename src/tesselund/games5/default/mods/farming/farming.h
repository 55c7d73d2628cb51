// Hoes, farmland, and crops that grow from seed through numbered stages.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tesselund/platform/core.h"

namespace tesselund::farming {

Module module();

// Ratings in group "soil". A hoe tills natural soil whose definition has the extra field `soil`, a
// record that names the `dry` and the `wet` farmland.
inline constexpr int NATURAL_SOIL = 1, DRY_FARMLAND = 2, WET_FARMLAND = 3;

// The group of the module's own farmland, for a plant's `fertility`.
inline constexpr char FERTILE[] = "fertile";

struct HoeDefinition {
    std::string description = "Hoe";
    std::string inventory_image = "unknown_item.png";
    std::vector<Texts> recipe = {
        {"air", "air", ""}, {"", "group:stick", ""}, {"", "group:stick", ""}};
    int max_uses = 30;
    // The blade's item. It gives the usual recipe and its mirror image, in place of `recipe`.
    std::optional<std::string> material;
};

// Every range includes both its ends. Heat and humidity count only with the weather on.
struct PlantDefinition {
    // Of the seed.
    std::string description = "Seed";
    std::string inventory_image = "unknown_item.png";
    std::optional<int> steps;
    int minlight = 1, maxlight = 14;
    // The seed germinates on a node of any of these groups.
    Texts fertility;
    double heat_min = 3, heat_max = 45;
    double humidity_min = 15, humidity_max = 100;
};

struct PlantItems {
    std::string seed, harvest;
};

// The module's table: core.modules.get<farming::Farming>()
struct Farming {
    std::deque<HoeDefinition> hoes;
};

// The name may lie in any module's name space. Gives the record as the module keeps it, whose
// `max_uses` is read at each use.
HoeDefinition& register_hoe(Core& core, std::string_view name, HoeDefinition hoe);
// Tills the pointed soil. `uses` of these wear the hoe out.
NewStack hoe_on_use(Core& core, ItemStack hoe, ObjectRef user, const PointedThing& pointed,
                    int uses);

// "mod:rye" gives the seed "mod:seed_rye", the stages from "mod:rye_1" and the harvest "mod:rye".
// Call it while that module loads. Without `steps` it registers nothing.
std::optional<PlantItems> register_plant(Core& core, std::string_view name,
                                         const PlantDefinition& plant);
NewStack place_seed(Core& core, ItemStack seeds, ObjectRef placer, const PointedThing& pointed,
                    std::string_view seed_name);
// Takes a seed or stage one step further, if it can, and starts the timer for the next attempt.
void grow_plant(Core& core, Cell cell);

}  // namespace tesselund::farming
