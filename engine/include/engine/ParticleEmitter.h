#pragma once
// Bursts of particles (sparks, dust, steam) from the object's position, drawn
// by the renderer as soft round dots facing the camera. Each particle leaves
// along the object's up axis, turned by up to spread degrees at random, falls
// with gravity, and goes from startColor and startSize to endColor and endSize
// over its lifetime. Bindable operation: "Burst".
#include <random>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace eng {

struct Particle {
    Vec3 position, velocity;
    float age = 0;
};

class ParticleEmitter : public Behaviour {
public:
    static constexpr int kMaxParticles = 1000;  // alive at once per emitter; more are not emitted

    int count = 20;                      // particles per burst; default 20
    float lifetime = 1;                  // seconds; default 1
    float speed = 2;                     // world units a second at the start; default 2
    float spread = 30;                   // degrees off the up axis; default 30
    float gravity = 4;                   // downward pull in units a second squared; default 4
    Color startColor{1, 0.85f, 0.4f, 1};  // default warm yellow
    Color endColor{1, 0.3f, 0.1f, 0};     // default red, faded out
    float startSize = 0.15f;             // a dot's diameter in world units; default 0.15
    float endSize = 0.05f;               // default 0.05
    bool burstOnStart = false;           // default off
    float repeatEvery = 0;               // seconds between bursts while enabled; default 0: only when asked
    EQ_FIELDS(ParticleEmitter, count, lifetime, speed, spread, gravity, startColor, endColor, startSize, endSize,
              burstOnStart, repeatEvery)

    void burst();
    const std::vector<Particle>& particles() const { return particles_; }
    // A live particle's look, by how far through its life it is.
    Color colorOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;

    void start() override;
    void update() override;
    // The operation a button binds: one burst now.
    void Burst() { burst(); }
    EQ_OPERATIONS(ParticleEmitter, Burst)

protected:
    void attached() override;
    void detached() override;

private:
    std::vector<Particle> particles_;
    std::minstd_rand random_{12345};
    float sinceBurst_ = 0;
};

}  // namespace eng
