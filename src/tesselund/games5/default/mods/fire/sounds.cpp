// The crackle of fire.
#include "tesselund/games5/default/mods/fire/fire.h"

namespace tesselund::fire {
namespace {

constexpr std::size_t LARGE_FIRE_FLAMES = 9;

struct Crackle {
    std::string_view name;
    double gain;
};

// Nine flames or more crackle as a large fire and one to eight as a small one; zero gives nullopt,
// which leaves the area silent.
std::optional<Crackle> crackle_of(std::size_t flames) {
    if (flames >= LARGE_FIRE_FLAMES) return Crackle{"fire_large", 0.7};
    if (flames > 0) return Crackle{"fire_small", 0.9};
    return std::nullopt;
}

}  // namespace

// The cells of one cube of side D all get the same area, so its lowest corner can serve as the key
// of fire.sounds.
Area get_area_p0p1(Cell cell) {
    // Flooring the quotient sends -1 to -D, where integer division would give 0 and join the cells
    // on both sides of zero.
    const auto round_down = [](int value) { return floor_to_int(double(value) / D) * D; };
    const Cell p0 = {round_down(cell.x), round_down(cell.y), round_down(cell.z)};
    return {p0, p0 + Cell{D - 1, D - 1, D - 1}};
}

void update_sounds_around(Core& core, Cell cell) {
    Fire& fire = core.modules.get<Fire>();
    const Area area = get_area_p0p1(cell);
    const std::optional<Crackle> wanted =
        crackle_of(core.world.find_nodes_in_area(area, fire.basic_flames).size());

    if (const auto playing = fire.sounds.find(area.min); playing != fire.sounds.end()) {
        // A loop of the wanted size plays on untouched, as starting it again would be heard.
        if (wanted && wanted->name == playing->second.name) return;
        core.effects.sound_stop(playing->second.handle);
        fire.sounds.erase(playing);
    }
    if (!wanted) return;
    const SoundHandle handle = core.effects.sound_play({
        .name = wanted->name,
        .pos = Position(area.min + area.max) / 2,
        .gain = wanted->gain,
        .max_hear_distance = 16,
        .loop = true,
    });
    fire.sounds[area.min] = {handle, wanted->name};
}

}  // namespace tesselund::fire
