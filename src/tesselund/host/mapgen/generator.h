// What makes the map where none is stored. It gives the same blocks for the same seed, whatever was
// generated before.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tesselund/host/map/block.h"
#include "tesselund/host/storage/world_folder.h"
#include "tesselund/platform/core.h"

namespace tesselund::host {

struct Climate {
    double heat = 0, humidity = 0;
};

struct Generated {
    std::vector<std::unique_ptr<Block>> blocks;
    // Absent for blocks that cost nothing to make again: they are not saved until they change, and
    // no hook hears of them.
    std::optional<GeneratedChunk> chunk;
};

class Generator {
public:
    virtual ~Generator() = default;

    // That block, and those that are made together with it.
    virtual Generated generate(Cell block) const = 0;
    // Those blocks, and all that are made together with them.
    virtual Area made_with(Area blocks) const { return blocks; }
    virtual Position find_spawn() const = 0;
    virtual Climate climate_at(Cell cell, double game_seconds) const = 0;
};

Texts generator_names();
// Once the modules have registered what it is to place. A name that is none of them raises an
// error.
std::unique_ptr<Generator> make_generator(Core& core, const WorldConfig& config);

}  // namespace tesselund::host
