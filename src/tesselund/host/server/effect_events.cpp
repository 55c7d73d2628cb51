/*
 * Turns each request for a sound or for particles into a journal event, with a single particle
 * sent as a spawner of one.
 */
#include "tesselund/host/server/effect_events.h"

namespace tesselund::host {

SoundHandle EffectEvents::sound_play(const Sound& sound) {
    // Counted up before the name is looked at, so a nameless sound also gets a number of its own,
    // though no event tells of it.
    const auto handle = SoundHandle(++last_handle_);
    if (sound.name.empty()) return handle;
    // An object's position is read once, now; the event does not follow it afterwards.
    journal_.emit(SoundEvent{std::string(sound.name),
                             sound.object ? sound.object.get_pos() : sound.pos, sound.gain,
                             sound.max_hear_distance, sound.loop, handle});
    return handle;
}

void EffectEvents::add_particle(const Particle& particle) {
    // Each range has equal ends, so the spawner can only yield the particle asked for.
    add_particlespawner({.amount = 1,
                         .time = 0,
                         .minpos = particle.pos,
                         .maxpos = particle.pos,
                         .minvel = particle.velocity,
                         .maxvel = particle.velocity,
                         .minacc = particle.acceleration,
                         .maxacc = particle.acceleration,
                         .minexptime = particle.expirationtime,
                         .maxexptime = particle.expirationtime,
                         .minsize = particle.size,
                         .maxsize = particle.size,
                         .collisiondetection = particle.collisiondetection,
                         .vertical = particle.vertical,
                         .texture = particle.texture});
}

void EffectEvents::add_particlespawner(const ParticleSpawner& spawner) {
    ParticlesEvent event = {std::string(spawner.texture), std::string(spawner.playername), spawner};
    // The event may outlast the caller's texts, so it holds them as its own strings and the
    // spawner's fields are emptied.
    event.spawner.texture = event.spawner.playername = {};
    journal_.emit(std::move(event));
}

}  // namespace tesselund::host
