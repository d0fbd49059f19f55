/*
 * Picks the main camera, keeps the quality level within its table and registers the rendering
 * classes.
 */
#include "engine/Rendering.h"

#include <string>

#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace eng {

// The first match in the order of cameras_ wins. Cameras that draw into a texture or await
// destruction are passed over; null means none is left.
Camera* Rendering::mainCamera() const {
    for (Camera* c : cameras_)
        if (c->enabled && c->targetTexture.empty() && c->object().activeInHierarchy() && c->object().compareTag(kMainCameraTag) &&
            !c->destroyPending() && !c->object().destroyPending())
            return c;
    return nullptr;
}

// A level outside the table is logged and the current one stays.
void Rendering::setQualityLevel(int level) {
    if (level < 0 || level >= static_cast<int>(kQualityLevelNames.size())) {
        log::error("Quality level " + std::to_string(level) + " is not in the quality table (0 to " +
                   std::to_string(kQualityLevelNames.size() - 1) + ")");
        return;
    }
    qualityLevel_ = level;
}

void registerRenderingClasses(ClassRegistry& registry) {
    registry.addComponent<Camera>();
    registry.addComponent<Renderer>();
    registry.addComponent<Light>();
    registry.addComponent<VideoPlayer>();
    registry.addComponent<ParticleEmitter>();
    registry.addRecord<VideoClip>();
}

}  // namespace eng
