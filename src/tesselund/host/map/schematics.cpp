/*
 * Reads a schematic file and turns it into a Stamp, a list of marks that can be pressed into voxel
 * buffers again and again. The constructor resolves names to ids once, so press only draws
 * chances, turns offsets and writes. A caller settles the turns with quarter_turns first, and
 * gives the same number to size and to press.
 */
#include "tesselund/host/map/schematics.h"

#include "tesselund/host/map/facing.h"
#include "tesselund/platform/error.h"
#include "tesselund/platform/files.h"

namespace tesselund::host {

Schematic load_schematic(const std::string& path) {
    const std::optional<std::string> text = read_file(path);
    if (!text) throw Error(concat(path, ":1: there is no such schematic file"));
    return read_schematic(*text, path);
}

Stamp::Stamp(const Schematic& schematic, Items& items) : size_(schematic.size) {
    const Area area = {{}, size_ - Cell{1, 1, 1}};
    if (area.volume() != double(schematic.data.size()))
        throw Error("A schematic's cells do not fit its size");
    area.for_each([&](Cell offset) {
        const SchematicCell& cell = schematic.data[area.index(offset)];
        const NodeDefinition* node = items.find_node(cell.name);
        if (!node || cell.prob <= 0) return;
        marks_.push_back({offset, items.content_id(cell.name), cell.param2, cell.prob,
                          cell.force_place, node->paramtype2 == ParamType2::facedir});
    });
}

int Stamp::quarter_turns(Rotation rotation, Random& random) {
    return rotation == Rotation::random ? random.between(0, 3) : int(rotation);
}

void Stamp::press(VoxelBuffer& buffer, Cell corner, int turns, bool force, Random& random) const {
    for (const Mark& mark : marks_) {
        if (mark.prob < SchematicCell::ALWAYS &&
            random.between(1, SchematicCell::ALWAYS) > mark.prob)
            continue;
        Cell offset = mark.offset;
        // size(turn) is the size before this turn. For a size of 3, 1, 2, the offset 2, 0, 0 goes
        // to 0, 0, 0 after one turn and to 0, 0, 1 after two.
        for (int turn = 0; turn < turns; ++turn)
            offset = {offset.z, offset.y, size(turn).x - 1 - offset.x};
        const Cell cell = corner + offset;
        // Without force from the caller or the mark, only air is replaced.
        if (!force && !mark.force && buffer.get(cell) != CONTENT_AIR) continue;
        buffer.set(cell, mark.id,
                   mark.is_facedir ? turned_facedir(mark.param2, turns) : mark.param2);
    }
}

}  // namespace tesselund::host
