#pragma once
// Draws a world's frame with OpenGL ES 2.0 (and so WebGL 1): every active
// renderer through the main camera's orthographic view, lit by the scene's
// lights, with their labels; then the interface canvases over it.
//
// Lighting: each surface gets a dim ambient light plus, from every light that
// is on (enabled, on an active object; at most kMaxLights, in creation order),
// its colour times intensity, times how much the surface faces it (wrapped so
// a side turned away still gets a little), fading out to a point light's
// range; it is worked out at the vertices (large flat sides are divided into
// a grid for it). A scene with no light at all is lit from the camera, so a bare room
// can be seen; a scene whose lights are all off is dark but for emission.
// Only a renderer's first material is drawn; a main colour with alpha below 1
// is see-through.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/Font.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Matrix4.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/PictureBook.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng

namespace eng::render {

struct CameraView;

// What the last frame took.
struct FrameStats {
    int drawCalls = 0;
    int shapes = 0;       // renderers drawn
    int labels = 0;       // of them, with a label
    int uiTriangles = 0;
};

class FrameRenderer {
public:
    static constexpr int kMaxLights = 8;
    static constexpr float kAmbient = 0.2f;
    static constexpr Color kBackground{0.04f, 0.04f, 0.05f, 1};
    // The font every label and text is drawn in, inside the content folder;
    // a folder without one (a test's) uses the system's copy of the same font.
    static constexpr const char* kFontFile = "fonts/DejaVuSans.ttf";
    static constexpr const char* kSystemFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;
    ~FrameRenderer();

    // Needs the GL context current. Reads the font and the pictures of the
    // content folder; a missing font or a bad picture is logged and the
    // renderer carries on without it. False only when the GL programs do not
    // build (logged too).
    bool start(const std::filesystem::path& content);

    // Draws into the bound framebuffer, over the whole screen the world's
    // input reports (the host keeps that equal to the framebuffer's size).
    void draw(World& world);
    // The object whose renderer is drawn at the pixel (bottom-left origin; a
    // tap at (x, y) lands in the pixel that covers it), null where only the
    // background shows. Drawn in an offscreen pass of object numbers, with the
    // very view and shapes of draw(); the window's framebuffer is bound after.
    SceneObject* objectAt(World& world, Vec2 pixel);

    const FrameStats& stats() const { return stats_; }
    const Font& font() const { return font_; }
    const PictureBook& pictures() const { return pictures_; }

private:
    struct Mesh {
        GLuint vertices = 0, indices = 0;
        GLsizei count = 0;
    };
    // One mesh per shape, then the box, plane and quad divided finely, for
    // flat sides at least kFineSide across.
    static constexpr std::size_t kShapes = 5;
    static constexpr int kFineCells = 6;
    static constexpr float kFineSide = 1.5f;
    static std::size_t fineShape(std::size_t mesh);
    static int meshFor(PrimitiveShape shape, Vec3 extent);

    struct Drawable {
        const Renderer* renderer;
        int mesh;           // index into meshes_
        Matrix4 model;      // placement times size
        Matrix4 placement;  // without the size: where the label's local units live
        float depth;
        bool seeThrough;
    };

    // The active renderers and the depth the view must reach to hold them all.
    std::vector<Drawable> collect(World& world, const CameraView& base, float& farDepth) const;
    void bindMesh(int mesh, GLint stride);
    void drawShape(const Drawable& d);
    void drawLabel(const Drawable& d);
    // Makes a lit program current, with the view and the scene's lights.
    void useLit(const GlProgram& program, World& world, const CameraView& view);
    void drawInterface(World& world);

    Font font_;
    PictureBook pictures_;
    std::unique_ptr<CanvasPainter> painter_;
    GlProgram lit_, labels_, ids_, ui_;
    const GlProgram* current_ = nullptr;  // the lit program in use
    GLuint atlas_ = 0;
    std::array<Mesh, kShapes + 3> meshes_;
    GLuint labelBuffer_ = 0, uiBuffer_ = 0;
    int boundShape_ = -1;
    bool ready_ = false;
    std::vector<UiVertex> uiVertices_;
    std::vector<float> labelVertices_;
    OffscreenTarget pickTarget_;
    FrameStats stats_;
};

}  // namespace eng::render
