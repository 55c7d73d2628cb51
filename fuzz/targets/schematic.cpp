// Schematic files: read, and then set into a buffer that they may overhang, turned every way.
#include "fuzz/few_items.h"
#include "fuzz/targets.h"
#include "tesselund/host/map/schematics.h"
#include "tesselund/platform/error.h"

namespace tesselund::fuzz {
namespace {

// A refusal must name the file, and a schematic that is accepted must survive being pressed in all
// four turns. What lands in the buffer is not compared with anything.
void read(std::string_view text) {
    Schematic schematic;
    try {
        schematic = read_schematic(text, "file");
    } catch (const Error& error) {
        return require(std::string_view(error.what()).starts_with("file:"),
                       "a refusal names the file");
    }
    const Cell size = schematic.size;
    require(std::ssize(schematic.data) == size.x * size.y * size.z, "a schematic fills its size");

    FewItems registry;
    const host::Stamp stamp(schematic, registry.items);
    // The buffer reaches 2 cells from the origin, and the stamp's corner at x = -3 lies outside
    // it, so the clipping at the edges is used.
    VoxelBuffer buffer = {.area = Area::around({}, 2)};
    buffer.ids.assign(std::size_t(buffer.area.volume()), CONTENT_AIR);
    buffer.param2.resize(buffer.ids.size());
    // A fixed seed, so that an input gives the same result each time.
    Random random(1);
    for (int turns = 0; turns < 4; ++turns)
        stamp.press(buffer, {-3, 0, 1}, turns, turns < 2, random);
}

}  // namespace

Target schematic() {
    return read;
}

}  // namespace tesselund::fuzz
