// Sounds and particles. This host has no use for them but to tell of them.
#pragma once

#include "tesselund/host/services/journal.h"

namespace tesselund::host {

class EffectEvents : public Effects {
public:
    explicit EffectEvents(Journal& journal) : journal_(journal) {}

    SoundHandle sound_play(const Sound& sound) override;
    void sound_stop(SoundHandle handle) override { journal_.emit(SoundStopEvent{handle}); }
    void add_particle(const Particle& particle) override;
    void add_particlespawner(const ParticleSpawner& spawner) override;

private:
    Journal& journal_;
    std::uint64_t last_handle_ = 0;
};

}  // namespace tesselund::host
