#pragma once
// Draws a world's frame with OpenGL ES 2.0 (and so WebGL 1): every active
// renderer through the main camera's orthographic view, lit by the scene's
// lights, with their pictures and labels, contact shadows and particles; then
// the interface canvases over it.
//
// Lighting: each surface gets the room's ambient (the Ambient lights that are
// on: their colour from above, their ground colour from below; a dim grey
// when there is none), plus, from the other lights that are on (enabled, on an
// active object; at most kMaxLights, in creation order) and reach the shape
// (the strongest of them, as many as its quality level affords), the light's
// colour times intensity, times how much the surface faces it, softly fading
// out to a point or spot light's range and, for a spot, to the edge of its cone.
// Emission is added lit or not, so a dark room's glowing arrows still show. A
// scene with no light at all is lit from the camera, so a bare room can be seen.
//
// Quality levels (Rendering::qualityLevel):
//   5 and up  light per pixel from up to kPixelLightsHigh lights a shape,
//             highlights on metal and glass, contact shadows, corners darkened,
//             multisampling where the context offers its switch;
//   4         the same from up to kPixelLightsMedium lights, without highlights
//             or multisampling;
//   3 and below light per vertex from up to kVertexLights (large flat sides a
//             lamp reaches are a grid for it), curves a step coarser, edges
//             rounded by less than a pixel drawn sharp, plain paint for every
//             pattern but glass, no highlights, contact shadows, corner
//             shading or multisampling.
// At every level the ambient and the directional lights' diffuse light, which
// depend on a surface's facing alone and so are even over a flat side, are
// worked out at the vertices: software GL shades every pixel of every surface
// it draws, even where a nearer one hides it, and walls and floors are most
// of those pixels.
// At every level curves are divided as finely as the shape's size on screen
// shows (rounded edges by their radius on screen), a shape's parts that share
// a material are one draw call, and the far sides of closed shapes are culled
// (see Faces). Under software GL the draws are handed to the driver's
// rasterising threads in pieces (kHandOverCalls).
//
// Render textures: a camera with a targetTexture and a video player with a
// renderTexture draw into the texture of that name before the frame (a
// video kTextureSize square; a camera's square as fine as the largest of its
// screens shows it, up to kTextureSize); a renderer whose renderTexture names it shows it. A
// picture named by a renderer is rasterised once into a texture of its own; a
// picture of a prop (an item's icon) is its template drawn once from the
// studio's view (PropStudio.h), on the interface or on a shape.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/Math.h"
#include "engine/RecordStore.h"
#include "engine/Renderer.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/Font.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Matrix4.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/PictureBook.h"
#include "engine/render/PrimitiveMesh.h"

namespace eng {
class SceneObject;
class VideoPlayer;
class World;
}  // namespace eng

namespace eng::render {

struct CameraView;

// What the last frame took.
struct FrameStats {
    int drawCalls = 0;
    int uiDrawCalls = 0;     // of them, the interface's
    int shapes = 0;          // renderers drawn
    int parts = 0;           // their parts; parts that look the same share a draw call
    int labels = 0;          // of them, with a label
    int uiTriangles = 0;
    int texturePasses = 0;   // render textures drawn into this frame (cameras, video)
    int texturePixels = 0;   // of them, the cameras' pixels
    int shadows = 0;         // contact shadows
    int particles = 0;
    int triangles = 0;       // of the shapes
};

class FrameRenderer {
public:
    static constexpr int kMaxLights = 8;
    static constexpr float kAmbient = 0.2f;
    static constexpr Color kBackground{0.04f, 0.04f, 0.05f, 1};
    static constexpr int kTextureSize = 512;     // render textures at most, and pictures on their longer side
    static constexpr int kLeastTextureSize = 64;  // a camera's render texture at least
    static constexpr int kIconSize = 256;        // a prop picture's square texture
    static constexpr int kPixelLightLevel = 4;   // from this quality level up: see above
    static constexpr int kHighlightLevel = 5;
    static constexpr float kShadowDarkness = 0.6f;  // a contact shadow's opacity at its middle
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
    // The shader with its light loop (kLightLoop up to its closing brace)
    // written out once for each of the lights, i a constant in each copy and
    // LIGHT defined as it for the preprocessor: software GL in browsers runs
    // the loop as written, reading the light arrays lane by lane and working
    // out every kind of light for each, which halved the frame rate of a lit
    // room. A shader without the loop comes back as it was.
    static constexpr std::string_view kLightLoop = "for (int i = 0; i < LIGHTS; ++i) {";
    static std::string unrollLightLoop(std::string_view shader, int lights);
    const Font& font() const { return font_; }
    const PictureBook& pictures() const { return pictures_; }

private:
    struct Mesh {
        GLuint vertices = 0, indices = 0;
        std::vector<MeshPart> parts;
        Vec3 low, high;  // the box round its vertices
    };
    // Flat sides at least kFineSide across get kFineCells a side where light
    // is worked out at the vertices and a lamp reaches them (daylight and
    // ambient are the same all over a flat side).
    static constexpr int kFineCells = 6;
    static constexpr float kFineSide = 1.5f;
    // The most lights a shape is lit by, the strongest that reach it, by level.
    static constexpr int kPixelLightsHigh = 4, kPixelLightsMedium = 2, kVertexLights = 3;
    // Shapes whose half diagonal is shorter on screen than these pixels get
    // the coarsest curves, and the middle ones below the second.
    static constexpr float kCoarsePixels = 24, kFinePixels = 90;
    // Rounded edges whose radius is shorter on screen than these pixels get
    // the coarsest and the middle arcs: each strays less than half a pixel
    // from round, however big the box (most props' edges are a pixel or two).
    static constexpr float kCoarseRounding = 6.5f, kFineRounding = 26;
    // Where light is worked out at the vertices, an edge rounded less than
    // this many pixels is drawn sharp: its bend would be lit at vertices a
    // pixel apart, and costs the main thread nine times the triangles.
    static constexpr float kSharpRounding = 1;
    // A face at least this share of the view makes a shape a backdrop.
    static constexpr float kBackdropShare = 0.2f;
    // Where the rasteriser's threads run on the CPU, they sit idle until the
    // driver is handed the draws so far: handing them over every this many
    // calls lets them fill pixels while the next calls are set up.
    static constexpr int kHandOverCalls = 24;

    // A closed shape's triangles that face away are hidden behind the rest:
    // they are culled, by the winding of the mesh, flipped where the shape is
    // mirrored. Open shapes and see-through parts are drawn on both sides.
    enum class Faces { Both, Front, FrontMirrored };
    // The mesh a renderer was last drawn with and what it was built from:
    // working out a mesh's key for every shape every frame cost more than
    // drawing some of them.
    struct MeshChoice {
        ShapeRecipe recipe;
        int cells = 0;
        const Mesh* mesh = nullptr;
    };
    // Parts of one renderer that look the same, drawn together.
    struct Drawable {
        const Renderer* renderer;
        const Mesh* mesh;
        std::size_t part;   // the first
        std::size_t parts;  // how many, in the mesh's order
        const Material* material;
        const GlProgram* program;
        Matrix4 model;      // the mesh's placement in the world
        Matrix4 placement;  // without the size: where the label's local units live
        Vec3 extent;        // the shape's size in world units along its own axes
        Vec3 surfaceScale;  // mesh units to world units, for patterns
        float depth;
        GLuint texture;     // a picture or render texture on this part; 0 none
        bool seeThrough;
        bool backdrop;        // fills much of the view: drawn after the other solid parts
        Faces faces;          // which of its triangles are drawn
        std::uint32_t lights;  // which of the pass's lights light it, one bit each
    };
    // The lights of a frame, as the programs take them.
    struct LightSet {
        int count = 0;
        std::array<float, kMaxLights * 4> place{}, cone{};
        std::array<float, kMaxLights * 3> colour{};
        std::array<float, kMaxLights * 2> reach{};  // one over the range squared; a spot's full-strength cosine
        Vec3 sky, ground;
    };
    // What a scene pass draws: all but the renderers showing skipTexture (a
    // texture is not drawn from while drawn into), or only those under one
    // object; in the world's lights, or in those given.
    struct Pass {
        const std::string* skipTexture = nullptr;
        const SceneObject* only = nullptr;
        const LightSet* lights = nullptr;
    };
    // The load batch a prop picture's template is built in, apart from any scene's.
    static constexpr int kStudioScene = 1 << 20;
    // Surface programs, one for each way of lighting, pattern and variant.
    enum class Lighting { PerVertex, PerPixel, Highlights };
    enum class Variant { Plain, Picture, Label };
    // How a shape darkens where it meets others (Renderer::cornerShade): a
    // wall towards its foot, a plane towards its rim.
    enum class Corners { None, Foot, Rim };
    // Built the first time it is asked for; null (logged once) when the
    // driver refuses it, with why when asked.
    // lights: a layout (layoutOf); flat: its sides are flat
    // (PrimitiveMesh::flatSided), so what is even over a side is worked out
    // at the vertices.
    const GlProgram* surfaceProgram(Lighting lighting, SurfacePattern pattern, Variant variant, int lights,
                                    Corners corners, bool flat, std::string* why = nullptr);
    // The program a part is drawn with at the frame's quality level.
    const GlProgram& programFor(SurfacePattern pattern, bool pictured, bool label, int lights, Corners corners, bool flat);

    static int cellsFor(const Renderer& r, Vec3 extent, bool lampLit);
    // sharp: a rounded box drawn with sharp edges.
    const Mesh& meshFor(const Renderer& r, int cells, int detail, bool sharp);
    const Mesh& meshOf(const ShapeRecipe& recipe, int cells);
    // The active renderers' parts and the depth the view must reach to hold them all.
    // With the pass's lights, each part gets those that light it.
    std::vector<Drawable> collect(World& world, const CameraView& view, float& farDepth, const Pass& pass,
                                  const LightSet* lights);
    GLuint textureOf(World& world, const Renderer& r, Vec3 extent);
    GLuint pictureTexture(const Picture& picture, const std::string& key, Vec2 pixels);
    // The template drawn once, as its studio shows it (PropStudio.h), into a
    // texture of its own; 0 when it cannot be built (logged).
    GLuint propTexture(World& world, const std::string& prop);
    void paintInto(OffscreenTarget& target, const Picture& picture, Color clear);
    void updateTextures(World& world);
    // Adds to seen the render textures named by shapes the view may show,
    // each with the side of the square that holds a texel for every pixel
    // they take in the view (a power of two from kLeastTextureSize to kTextureSize).
    static void texturesSeen(World& world, const CameraView& view, std::map<std::string, int>& seen);
    static LightSet lightsOf(World& world, const CameraView& view);

    // One scene pass into the bound framebuffer, already cleared.
    void drawScene(World& world, CameraView view, const Pass& pass);
    void bindMesh(const Mesh& mesh, GLint stride);
    void cullFaces(Faces faces);
    void useSurface(const GlProgram& program, const CameraView& view);
    void drawPart(const Drawable& d);
    int drawElements(const Drawable& d);  // the triangles drawn
    // Counts a scene's draw call, handing the calls so far over to a CPU rasteriser now and then.
    void countCall();
    // The lights that light a shape, a box of those half extents placed so
    // (bits of the pass's set), and their upload to the program in use.
    std::uint32_t lightsFor(const LightSet& lights, Vec3 centre, Quat rotation, Vec3 half) const;
    // How the lights of a mask are made up, as the surface programs are
    // built for them: directional lights times 100, points times 10, spots.
    static int layoutOf(const LightSet& lights, std::uint32_t mask);
    void useLights(std::uint32_t mask);
    // A label's letters placed in the world: position, normal, uv.
    void addLabel(const Drawable& d, std::vector<float>& out) const;
    void drawLabels(const std::vector<Drawable>& drawables, const LightSet& lights, const CameraView& view);
    void drawSoftDots(World& world, const std::vector<Drawable>& drawables, const CameraView& view);
    // Draws uiVertices_ over a target of that pixel size; the quads of prop
    // pictures (first vertex, texture) from their own textures.
    void drawUiVertices(Vec2 screen, const std::vector<std::pair<std::size_t, GLuint>>& props = {});
    // The interface laid out in interface_, from that vertex on.
    void drawInterface(World& world, std::size_t from);

    Font font_;
    PictureBook pictures_;
    std::unique_ptr<RecordStore> records_;  // for building the templates of prop pictures
    std::unique_ptr<CanvasPainter> painter_;
    std::map<int, std::unique_ptr<GlProgram>> surfacePrograms_;
    GlProgram ids_, ui_, uiPaint_, dots_;
    const GlProgram* current_ = nullptr;  // the surface program in use
    const LightSet* lights_ = nullptr;    // the lights of the pass being drawn
    std::map<const GlProgram*, std::uint32_t> lightsHeld_;  // the lights each program holds in this pass
    int level_ = 5;                       // the quality level of the frame being drawn
    float textScale_ = 1;                 // the player's text size, for labels that follow it
    GLuint atlas_ = 0;
    std::map<std::string, Mesh> meshes_;
    std::unordered_map<const Renderer*, MeshChoice> meshChoices_;
    Faces faces_ = Faces::Both;           // what the GL state culls
    std::map<std::string, std::unique_ptr<OffscreenTarget>> textures_;  // render textures by name, pictures by "picture:" key
    std::map<const VideoPlayer*, std::unique_ptr<OffscreenTarget>> videos_;  // players showing on their own renderer
    std::set<std::string> reported_;  // problems already logged, once each
    GLuint labelBuffer_ = 0, uiBuffer_ = 0, dotBuffer_ = 0;
    const Mesh* boundMesh_ = nullptr;
    bool ready_ = false;
    bool multisampleSwitch_ = false;  // the context lets multisampling be turned off and on
    bool cpuRaster_ = false;          // the driver rasterises on the CPU (software GL)
    int callsHeld_ = 0;               // scene draw calls not yet handed over
    std::vector<UiVertex> uiVertices_, interface_;
    std::vector<float> labelVertices_, dotVertices_;
    OffscreenTarget pickTarget_;
    FrameStats stats_;
};

}  // namespace eng::render
