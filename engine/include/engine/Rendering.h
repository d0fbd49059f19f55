#pragma once
// Render data for a later drawing layer: the cameras, renderers and lights of
// the loaded scenes, the main camera, and the quality level.
#include <array>
#include <vector>

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/Renderer.h"

namespace eng {

class Rendering {
public:
    // The tag that marks the cameras the player may look through.
    static constexpr const char* kMainCameraTag = "MainCamera";
    // The quality table; a level is an index into it.
    static constexpr std::array<const char*, 6> kQualityLevelNames{"Very Low", "Low", "Medium",
                                                                   "High", "Very High", "Ultra"};

    // The first camera, in creation order, that is enabled, on an object active
    // in the hierarchy and tagged kMainCameraTag, and not being destroyed; null
    // when there is none.
    Camera* mainCamera() const;

    // Every camera, renderer and light, in creation order, drawn or not.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<Light*>& lights() const { return lights_; }

    // Starts at the top level of the table.
    int qualityLevel() const { return qualityLevel_; }
    // A level outside the table is logged as an error and changes nothing.
    void setQualityLevel(int level);

private:
    friend class Camera;
    friend class Renderer;
    friend class Light;
    void add(Camera& c) { cameras_.push_back(&c); }
    void remove(Camera& c) { std::erase(cameras_, &c); }
    void add(Renderer& r) { renderers_.push_back(&r); }
    void remove(Renderer& r) { std::erase(renderers_, &r); }
    void add(Light& l) { lights_.push_back(&l); }
    void remove(Light& l) { std::erase(lights_, &l); }

    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    int qualityLevel_ = static_cast<int>(kQualityLevelNames.size()) - 1;
};

}  // namespace eng
