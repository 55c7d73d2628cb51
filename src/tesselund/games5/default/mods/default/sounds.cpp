/*
 * Builds the sound sets that nodes use for footsteps, digging, dug nodes and placing. Each set is
 * layered: what the caller gives comes first, then the material's sounds, then the general
 * defaults. An entry, once set, is never replaced by a later layer, so a caller can change one
 * sound and keep the rest.
 */
#include "tesselund/games5/default/mods/default/default.h"

namespace tesselund::default_ {
namespace {

SoundSpec soft_place() {
    return {"default_place_node", 1.0};
}

// Looks at each of the four entries on its own and takes the fallback only where the entry is
// unset. A sound that is given keeps its own gain too.
NodeSounds filled(NodeSounds sounds, const NodeSounds& fallback) {
    for (auto entry :
         {&NodeSounds::footstep, &NodeSounds::dig, &NodeSounds::dug, &NodeSounds::place}) {
        if (!(sounds.*entry)) sounds.*entry = fallback.*entry;
    }
    return sounds;
}

// The material must be filled in before the defaults. The other way round, the hard placing sound
// would already occupy the entry and the soft one of dirt or sand would never be heard.
NodeSounds with_material(NodeSounds sounds, const NodeSounds& material) {
    return node_sound_defaults(filled(std::move(sounds), material));
}

}  // namespace

// There is no fallback for dig, so it stays unset unless the caller or the material names one.
// Among the materials here only leaves do.
NodeSounds node_sound_defaults(NodeSounds sounds) {
    return filled(std::move(sounds), {.footstep = SoundSpec{"", 1.0},
                                      .dug = SoundSpec{"default_dug_node", 0.25},
                                      .place = SoundSpec{"default_place_node_hard", 1.0}});
}

// With no arguments this gives footsteps at 0.5, dug at 1.0 and, as stone names no placing sound,
// default_place_node_hard from the defaults.
NodeSounds node_sound_stone_defaults(NodeSounds sounds) {
    return with_material(std::move(sounds), {.footstep = SoundSpec{"default_hard_footstep", 0.5},
                                             .dug = SoundSpec{"default_hard_footstep", 1.0}});
}

NodeSounds node_sound_dirt_defaults(NodeSounds sounds) {
    return with_material(std::move(sounds), {.footstep = SoundSpec{"default_dirt_footstep", 1.0},
                                             .dug = SoundSpec{"default_dirt_footstep", 1.5},
                                             .place = soft_place()});
}

NodeSounds node_sound_sand_defaults(NodeSounds sounds) {
    return with_material(std::move(sounds), {.footstep = SoundSpec{"default_sand_footstep", 0.12},
                                             .dug = SoundSpec{"default_sand_footstep", 0.24},
                                             .place = soft_place()});
}

NodeSounds node_sound_gravel_defaults(NodeSounds sounds) {
    return with_material(std::move(sounds), {.footstep = SoundSpec{"default_gravel_footstep", 0.5},
                                             .dug = SoundSpec{"default_gravel_footstep", 1.0},
                                             .place = soft_place()});
}

NodeSounds node_sound_wood_defaults(NodeSounds sounds) {
    return with_material(std::move(sounds), {.footstep = SoundSpec{"default_wood_footstep", 0.5},
                                             .dug = SoundSpec{"default_wood_footstep", 1.0}});
}

NodeSounds node_sound_leaves_defaults(NodeSounds sounds) {
    return with_material(std::move(sounds), {.footstep = SoundSpec{"default_grass_footstep", 0.35},
                                             .dig = SoundSpec{"default_dig_crumbly", 0.4},
                                             .dug = SoundSpec{"default_grass_footstep", 0.7},
                                             .place = soft_place()});
}

NodeSounds node_sound_glass_defaults(NodeSounds sounds) {
    return with_material(std::move(sounds), {.footstep = SoundSpec{"default_glass_footstep", 0.5},
                                             .dug = SoundSpec{"default_break_glass", 1.0}});
}

}  // namespace tesselund::default_
