#pragma once
// The build list of scenes, and loading them, in the background if asked.
// (First cut: the parts the world's frame step calls. To be completed.)
namespace eng {

class World;

class SceneManager {
public:
    explicit SceneManager(World& world) : world_(world) {}
    void step();
    // Build index of the scene objects created outside a load belong to.
    int activeSceneIndex() const { return activeScene_; }

private:
    World& world_;
    int activeScene_ = -1;
};

}  // namespace eng
