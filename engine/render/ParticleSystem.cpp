/*
 * Simulates and draws short-lived particles. Advance ages and moves the living ones, drops the
 * expired, then emits new ones from bursts and from the continuous rate; Draw derives colour and
 * size from each particle's age, so neither is stored per frame. Emit can also be called directly,
 * whether or not a cycle is running.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void ParticleSystem::OnCreate() {
    random.seed(randomSeed);
    if (playOnAwake) Play();
}

// Starting again after Stop begins a new cycle at time zero but keeps the particles still alive.
void ParticleSystem::Play() {
    if (playing) return;
    playing = true;
    cycleTime = 0.0F;
    emissionDebt = 0.0F;
    nextBurst = 0;
    // Advance walks the bursts with a single index and stops at the first one not yet due, so they
    // must be in time order. Times changed during a cycle are not sorted again until the next
    // start.
    std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::Clear() { particles.clear(); }

float ParticleSystem::Pick(Range range) {
    // An empty or reversed range gives its minimum without drawing a number, so turning a fixed
    // value into a varying one shifts the later draws of the sequence.
    if (range.max <= range.min) return range.min;
    // Our own mapping from the generator's integers: the standard distributions differ
    // between library versions.
    const float unit = static_cast<float>(random() - std::mt19937::min()) /
                       static_cast<float>(std::mt19937::max() - std::mt19937::min());
    return range.min + (range.max - range.min) * unit;
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform().position();
    const Vector3 up = transform().up();
    const float baseAngle = std::atan2(up.y, up.x);
    // Half the cone in radians: a spread of 70 degrees gives 35 to either side of up, about 0.61.
    const float halfSpread = spreadDegrees * 0.5F * std::numbers::pi_v<float> / 180.0F;
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i) {
        const float angle = baseAngle + Pick({-halfSpread, halfSpread});
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        // The square root spreads the starts evenly over the disc's area; without it they would
        // crowd at the centre.
        const float distance = radius * std::sqrt(Pick({0.0F, 1.0F}));
        const float turn = Pick({0.0F, 2.0F * std::numbers::pi_v<float>});
        Particle particle;
        particle.position = origin.XY() + Vector2(std::cos(turn), std::sin(turn)) * distance;
        particle.velocity = direction * Pick(startSpeed);
        // The floor keeps the division by lifetime in Draw away from zero.
        particle.lifetime = std::max(Pick(startLifetime), 1e-3F);
        particle.size = Pick(startSize);
        particles.push_back(particle);
    }
}

void ParticleSystem::Advance(float dt) {
    for (Particle& particle : particles) {
        particle.age += dt;
        particle.velocity.y -= gravity * dt;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!playing) return;
    const float cycleEnd = cycleTime + dt;
    while (nextBurst < bursts.size() && bursts[nextBurst].time <= cycleEnd) Emit(bursts[nextBurst++].count);
    // The fraction of a particle carries over between frames. At 25 per second and 1/60 s a frame
    // the debt runs 0.42, 0.83, 1.25: the third frame emits one and keeps 0.25.
    emissionDebt += rateOverTime * dt;
    const int due = static_cast<int>(emissionDebt);
    emissionDebt -= static_cast<float>(due);
    Emit(due);
    cycleTime = cycleEnd;
    if (cycleTime < duration) return;
    if (looping) {
        // The overshoot counts towards the new cycle: with a duration of 2, an end at 2.01 becomes
        // 0.01, and a burst at time 0 fires in this same step.
        cycleTime = std::fmod(cycleTime, std::max(duration, 1e-3F));
        nextBurst = 0;
        while (nextBurst < bursts.size() && bursts[nextBurst].time <= cycleTime)
            Emit(bursts[nextBurst++].count);
    } else {
        playing = false;
    }
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    bounds.Encapsulate(transform().position().XY());
    float largest = 0.0F;
    for (const Particle& particle : particles) {
        bounds.Encapsulate(particle.position);
        // Takes the larger of start and end size, so the box also holds particles that grow with
        // age.
        largest = std::max(largest, particle.size * std::max(1.0F, endSizeFactor));
    }
    bounds.Expand(largest * 0.5F);
    return bounds;
}

void ParticleSystem::Draw(const Camera& camera) {
    if (particles.empty()) return;
    const float pixelsPerUnit = camera.PixelsPerUnit();
    float largest = 0.0F;
    for (const Particle& particle : particles) largest = std::max(largest, particle.size);
    // One picture serves all particles, requested for the largest start size in pixels.
    const SpriteTexture* picture =
        sprite.empty() ? SpriteLibrary::Disc() : SpriteLibrary::Texture(sprite, largest * pixelsPerUnit);
    if (picture == nullptr) return;
    const float aspect =
        static_cast<float>(picture->height) / static_cast<float>(std::max(1, picture->width));
    for (const Particle& particle : particles) {
        const float t = std::clamp(particle.age / particle.lifetime, 0.0F, 1.0F);
        // Size is the width on screen, and the height follows the picture's aspect. With a size of
        // 0.2 and an end factor of 2, a particle halfway through life is 0.3 units wide.
        const float diameter = particle.size * (1.0F + (endSizeFactor - 1.0F) * t) * pixelsPerUnit;
        const Vector2 center = camera.WorldToScreenPoint(particle.position).XY();
        const Vector2 half{diameter * 0.5F, diameter * aspect * 0.5F};
        const Quad quad{center - half, {diameter, 0.0F}, {0.0F, diameter * aspect}};
        Graphics::DrawTexture(picture->texture, {0, 0, picture->width, picture->height}, quad,
                              Color::Lerp(startColor, endColor, t));
    }
}
