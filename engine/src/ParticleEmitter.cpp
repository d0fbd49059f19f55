/*
 * Throws bursts of particles into a cone around the object's up axis and moves them under gravity
 * until they reach their lifetime. start and update trigger burst, and colour and size are worked
 * out from a particle's age when asked for. The emitter is registered with the rendering while
 * attached.
 */
#include "engine/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/Rendering.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace eng {

void ParticleEmitter::attached() { world().rendering().add(*this); }
void ParticleEmitter::detached() { world().rendering().remove(*this); }

void ParticleEmitter::start() {
    if (burstOnStart) burst();
}

void ParticleEmitter::burst() {
    const Transform& t = transform();
    const Vec3 up = t.rotation() * Vec3{0, 1, 0};
    // Any two directions across the up axis, to turn it by the spread.
    const Vec3 side = std::abs(up.y) < 0.9f ? normalized(cross(up, Vec3{0, 1, 0})) : normalized(cross(up, Vec3{1, 0, 0}));
    const Vec3 other = cross(up, side);
    std::uniform_real_distribution<float> unit(0, 1);
    const int room = kMaxParticles - static_cast<int>(particles_.size());
    for (int i = 0; i < std::min(count, room); ++i) {
        // Uniform over the cone's cap, not bunched at its middle.
        const float cosMax = std::cos(spread * kPi / 180);
        // Equal steps in the cosine cover equal areas of a sphere: a spread of 60 draws c evenly
        // between 0.5 and 1.
        const float c = 1 - unit(random_) * (1 - cosMax), s = std::sqrt(std::max(0.0f, 1 - c * c));
        const float around = 2 * kPi * unit(random_);
        const Vec3 dir = up * c + side * (s * std::cos(around)) + other * (s * std::sin(around));
        particles_.push_back({t.position(), dir * speed, 0});
    }
}

void ParticleEmitter::update() {
    const float dt = world().time().deltaTime;
    for (Particle& p : particles_) {
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.age += dt;
    }
    // Removing old particles before the burst makes room for new ones under kMaxParticles.
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    // The timer runs only while repeatEvery is above 0. It restarts from 0, so at 0.5 with frames
    // of 0.2 a burst comes every third frame.
    if (repeatEvery > 0 && (sinceBurst_ += dt) >= repeatEvery) {
        sinceBurst_ = 0;
        burst();
    }
}

Color ParticleEmitter::colorOf(const Particle& p) const { return lerp(startColor, endColor, p.age / std::max(lifetime, 1e-3f)); }
float ParticleEmitter::sizeOf(const Particle& p) const { return lerp(startSize, endSize, p.age / std::max(lifetime, 1e-3f)); }

}  // namespace eng
