#pragma once
// Render data for a later drawing layer: the cameras, renderers, lights, video
// players and particle emitters of
// the loaded scenes, the main camera, and the quality level.
#include <array>
#include <vector>

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/ParticleEmitter.h"
#include "engine/Renderer.h"
#include "engine/VideoPlayer.h"

namespace eng {

class Rendering {
public:
    // The tag that marks the cameras the player may look through.
    static constexpr const char* kMainCameraTag = "MainCamera";
    // The quality table; a level is an index into it.
    static constexpr std::array<const char*, 6> kQualityLevelNames{"Very Low", "Low", "Medium",
                                                                   "High", "Very High", "Ultra"};

    // The first camera, in creation order, that is enabled, draws to the screen
    // (no targetTexture), is on an object active
    // in the hierarchy and tagged kMainCameraTag, and not being destroyed; null
    // when there is none.
    Camera* mainCamera() const;

    // Every camera, renderer and light, in creation order, drawn or not.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<VideoPlayer*>& videoPlayers() const { return videoPlayers_; }
    const std::vector<ParticleEmitter*>& particleEmitters() const { return emitters_; }

    // Starts at the top level of the table.
    int qualityLevel() const { return qualityLevel_; }
    // A level outside the table is logged as an error and changes nothing.
    void setQualityLevel(int level);

private:
    friend class Camera;
    friend class Renderer;
    friend class Light;
    friend class VideoPlayer;
    friend class ParticleEmitter;
    void add(Camera& c) { cameras_.push_back(&c); }
    void remove(Camera& c) { std::erase(cameras_, &c); }
    void add(Renderer& r) { renderers_.push_back(&r); }
    void remove(Renderer& r) { std::erase(renderers_, &r); }
    void add(Light& l) { lights_.push_back(&l); }
    void remove(Light& l) { std::erase(lights_, &l); }
    void add(VideoPlayer& v) { videoPlayers_.push_back(&v); }
    void remove(VideoPlayer& v) { std::erase(videoPlayers_, &v); }
    void add(ParticleEmitter& e) { emitters_.push_back(&e); }
    void remove(ParticleEmitter& e) { std::erase(emitters_, &e); }

    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<VideoPlayer*> videoPlayers_;
    std::vector<ParticleEmitter*> emitters_;
    int qualityLevel_ = static_cast<int>(kQualityLevelNames.size()) - 1;
};

}  // namespace eng
