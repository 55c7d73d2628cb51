/*
 * Passes particles, sounds and animations to the host, taking the object and the kind's settings
 * from the creature concerned. A blast sound is tied to a position instead, so it needs no
 * creature. Only set_animation keeps state, in `current_animation`.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/effects.h"

namespace tesselund::mobs {

void effect(Core& core, Position pos, int amount, std::string_view texture, double max_size,
            double radius) {
    // One number bounds speed and acceleration alike, both ways along each axis: a radius of 2
    // gives -2 to 2.
    const Vector most = {radius, radius, radius};
    const Vector least = Vector() - most;
    core.effects.add_particlespawner({.amount = double(amount),
                                      .time = 0.25,
                                      .minpos = pos,
                                      .maxpos = pos,
                                      .minvel = least,
                                      .maxvel = most,
                                      .minacc = least,
                                      .maxacc = most,
                                      .minexptime = 0.1,
                                      .maxexptime = 1,
                                      .minsize = 0.5,
                                      .maxsize = max_size,
                                      .texture = texture});
}

void play_sound(const MobEntity& mob, std::string_view name) {
    if (name.empty()) return;
    mob.core.effects.sound_play(
        {.name = name, .object = mob.object, .max_hear_distance = mob.kind.sounds.distance});
}

void play_blast_sound(Core& core, Position pos, std::string_view name) {
    if (!name.empty()) core.effects.sound_play({.name = name, .pos = pos, .max_hear_distance = 16});
}

void set_animation(MobEntity& mob, AnimationName name) {
    const std::optional<Animation>& animation = mob.kind.animations[std::size_t(name)];
    // Asking again for the animation already recorded sends nothing to the object, so a caller may
    // repeat its request at every step.
    if (!animation || mob.current_animation == name) return;
    mob.object.set_animation(*animation);
    mob.current_animation = name;
}

}  // namespace tesselund::mobs
