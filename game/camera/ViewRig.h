#pragma once
// What the viewpoint rigs share: each knows, for every view, the camera and
// the object that holds the view's geometry, and switching to a view zooms its
// camera into the framing and shows its object alone.
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

template <typename Rig>
struct RigView {
    const char* operation;  // the switch that shows it, for messages
    eng::Ref<eng::Camera> Rig::*camera;
    eng::Ref<eng::SceneObject> Rig::*room;
    float startSize;  // the zoom starts toward this size ...
    float frameSize;  // ... and settles on this one
};

class ViewRig : public eng::Behaviour {
public:
    // The views a tool may step through (eq_look): their switches' names, and
    // showing one by its place in that list.
    virtual std::size_t viewCount() const { return 0; }
    virtual std::string_view viewName(std::size_t /*index*/) const { return {}; }
    virtual void showViewAt(std::size_t /*index*/) {}

protected:
    // A short tween toward the start size and, in the same frame, one over 1 s
    // to the framing size; the second started later, so it decides the size.
    // An unset camera is logged and skipped.
    bool zoom(const eng::Ref<eng::Camera>& camera, float startSize, float startDuration, float frameSize,
              std::string_view className, std::string_view operation) const;
    void reportUnset(std::string_view className, std::string_view operation, std::string_view what) const;

    // Zooms into views[index] and shows its object; every other view's object
    // and `alsoHidden` are hidden.
    template <typename Rig>
    void showView(std::span<const RigView<Rig>> views, std::size_t index, eng::SceneObject* alsoHidden = nullptr) {
        Rig& rig = static_cast<Rig&>(*this);
        const RigView<Rig>& view = views[index];
        zoom(rig.*view.camera, view.startSize, 0.1f, view.frameSize, Rig::kClassName, view.operation);
        eng::SceneObject* shown = (rig.*view.room).get();
        if (!shown) reportUnset(Rig::kClassName, view.operation, "its room object");
        for (const RigView<Rig>& other : views)
            if (eng::SceneObject* o = (rig.*other.room).get(); o && o != shown) o->setActive(false);
        if (alsoHidden && alsoHidden != shown) alsoHidden->setActive(false);
        if (shown) shown->setActive(true);
    }
};

}  // namespace game
