#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"

#include <random>
#include <string>
#include <vector>

// A small particle effect: particles leave the object's position in a cone of directions,
// by bursts at set times and continuously at a rate, live for their lifetime and change
// colour and size as they age. Particles move in the world once emitted. Its random draws
// come from its own generator so that effects never disturb the game's random sequence.
class ParticleSystem final : public Renderer {
public:
    struct Range {
        float min = 1.0F;
        float max = 1.0F;
    };
    struct Burst {
        float time = 0.0F;
        int count = 10;
    };

    // Seconds of one emission cycle.
    float duration = 1.0F;
    bool looping = false;
    bool playOnAwake = true;
    Range startLifetime{1.0F, 1.0F};
    // World units per second.
    Range startSpeed{2.0F, 2.0F};
    // Diameter in world units.
    Range startSize{0.2F, 0.2F};
    Color startColor = Color::White();
    // The colour a particle fades to by the end of its life.
    Color endColor = {1.0F, 1.0F, 1.0F, 0.0F};
    // The size at the end of life as a factor of the start size.
    float endSizeFactor = 1.0F;
    // Particles per second while playing.
    float rateOverTime = 0.0F;
    std::vector<Burst> bursts;
    // Emission directions: spreadDegrees around the object's up (360: every direction).
    float spreadDegrees = 360.0F;
    // Particles start anywhere within this radius of the object.
    float radius = 0.0F;
    // World units per second squared, downwards.
    float gravity = 0.0F;
    int maxParticles = 500;
    // Picture of each particle; empty draws a soft dot.
    std::string sprite;
    unsigned randomSeed = 1U;

    // Starts a new cycle unless one is running.
    void Play();
    // Stops emitting; the particles out there live on.
    void Stop();
    // Removes every particle.
    void Clear();
    // Emits a number of particles at once.
    void Emit(int count);
    bool IsPlaying() const { return playing; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing || !particles.empty(); }
    int particleCount() const { return static_cast<int>(particles.size()); }

    void OnCreate() override;
    Bounds WorldBounds() const override;
    void Draw(const Camera& camera) override;
    void Advance(float dt) override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.0F;
        float lifetime = 1.0F;
        float size = 1.0F;
    };
    float Pick(Range range);

    std::vector<Particle> particles;
    std::mt19937 random;
    bool playing = false;
    float cycleTime = 0.0F;
    float emissionDebt = 0.0F;
    std::size_t nextBurst = 0;
};
