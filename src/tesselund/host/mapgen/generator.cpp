/*
 * Chooses the map generator by its configured name. "void" gets a small one defined here, which
 * makes empty blocks, and the other known names share `LandGenerator`.
 */
#include "tesselund/host/mapgen/generator.h"

#include "tesselund/host/mapgen/land_generator.h"

namespace tesselund::host {
namespace {

class VoidGenerator : public Generator {
public:
    explicit VoidGenerator(const Settings& settings) : settings_(settings) {}

    Generated generate(Cell block) const override {
        Generated made;
        made.blocks.push_back(std::make_unique<Block>(block));
        // Lets the sun into every column, as nothing stands above.
        made.blocks.back()->sun_above = ColumnMask::all();
        return made;
    }
    Position find_spawn() const override { return {}; }
    // Reads the settings at each call, so they must outlive the generator.
    Climate climate_at(Cell, double) const override {
        return {settings_.get_number("void_heat").value_or(20),
                settings_.get_number("void_humidity").value_or(50)};
    }

private:
    const Settings& settings_;
};

}  // namespace

Texts generator_names() {
    return {"biomes", "v6", "indev", "void"};
}

std::unique_ptr<Generator> make_generator(Core& core, const WorldConfig& config) {
    if (config.mg_name == "void") return std::make_unique<VoidGenerator>(core.settings);
    // An unknown name is refused here, before it could reach `LandGenerator`.
    if (std::ranges::count(generator_names(), config.mg_name) == 0)
        throw Error(concat("There is no map generator ", quote(config.mg_name)));
    return std::make_unique<LandGenerator>(core, config);
}

}  // namespace tesselund::host
