/*
 * Reads a JSON list of layers into a stack with one entry for each node of height, then repeats
 * that stack down through the stone of a chunk. The constructor does the reading and `place` only
 * looks up entries. With an empty stack `place` changes nothing.
 */
#include "tesselund/host/mapgen/strata.h"

#include "tesselund/host/mapgen/biomes.h"

namespace tesselund::host {
namespace {

constexpr NoiseParams WAVES = {.scale = 12, .spread = {150, 150, 150}, .seed = 9201, .octaves = 2};
constexpr int MAX_STACK_HEIGHT = 2 * MAP_LIMIT;

double number_in(const Value& table, std::string_view name, double absent) {
    // A missing number takes the default, but one of the wrong type is an error, so that a slip in
    // the setting is reported.
    if (!table[name].is_nothing() && !table[name].number())
        throw Error(concat(name, " is no number"));
    return table[name].number().value_or(absent);
}

}  // namespace

Strata::Strata(Core& core, std::string_view mg_params, std::uint64_t world_seed)
    : stone_(node_or(core.items, "mapgen_stone", CONTENT_IGNORE)), waves_(WAVES, world_seed) {
    if (mg_params.empty()) return;
    try {
        // Text that does not parse becomes an empty value, which `read` refuses, so both kinds of
        // mistake end in the same warning.
        read(core.items, core.json.parse_json(mg_params).value_or(Value()));
    } catch (const Error& error) {
        core.log.warning(core.settings.origin_of("mg_params"),
                         ": mg_params is ignored: ", error.what());
        // `read` appends as it goes, so the layers before the bad one must be taken out again.
        stack_.clear();
    }
}

void Strata::read(Items& items, const Value& params) {
    if (!params["layers"].is_list()) throw Error("it is no JSON object with a list \"layers\"");
    const double usual = number_in(params, "layer_default_thickness", 1),
                 factor = number_in(params, "layer_thickness_multiplier", 1);
    for (const Value& layer : params["layers"].items()) {
        const std::string name = layer["name"].text().value_or("");
        const ContentId id = node_or(items, name, CONTENT_IGNORE);
        if (id == CONTENT_IGNORE) throw Error(concat("there is no node ", quote(name)));
        const int thickness = floor_to_int(number_in(layer, "thickness", usual) * factor);
        // Checked before the entries are added, so a huge number cannot fill the memory. A
        // thickness of 0 is allowed and adds none.
        if (thickness < 0 || thickness + std::ssize(stack_) > MAX_STACK_HEIGHT)
            throw Error("a thickness is out of range");
        stack_.insert(stack_.end(), thickness,
                      {id, floor_to_int(number_in(layer, "y_min", -MAP_LIMIT)),
                       floor_to_int(number_in(layer, "y_max", MAP_LIMIT))});
    }
}

void Strata::place(Chunk& chunk) const {
    const int height = int(stack_.size());
    if (height == 0) return;
    chunk.for_each_column([&](int x, int z, const Column& column) {
        const int wave = floor_to_int(waves_.at(x, z));
        // A layer may be air or water, and so keeps under the same cover as the caves.
        for (int y = chunk.area.min.y; y <= std::min(chunk.area.max.y, column.cave_roof); ++y) {
            // The remainder of a negative number is negative in C++, hence the second step. With
            // height 10 and wave 3, y = 5 gives -2 and then entry 8, y = 4 gives 9 and y = 3
            // starts again at 0.
            const Layer& layer = stack_[((wave - y) % height + height) % height];
            ContentId& id = chunk.id({x, y, z});
            // The limits are true heights, which the wave does not move. Outside them the stone
            // stays.
            if (id == stone_ && y >= layer.y_min && y <= layer.y_max) id = layer.id;
        }
    });
}

}  // namespace tesselund::host
