/*
 * Draws a World with OpenGL ES 2, one frame for each call of draw, once start has built the
 * programs and uploaded the glyph atlas. A frame brings its textures up to date, lays out the
 * interface, draws the scene unless an opaque rectangle hides it, then draws the interface on top.
 * The screen, render textures and prop icons share drawScene, where collect turns renderers into
 * Drawables to be sorted and drawn. The members current_, boundMesh_, faces_ and lightsHeld_
 * mirror GL state to skip repeated calls, so code that changes that state directly must reset
 * them.
 */
#include "engine/render/FrameRenderer.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <tuple>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Interface.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/ParticleEmitter.h"
#include "engine/Rendering.h"
#include "engine/SceneFile.h"
#include "engine/SceneObject.h"
#include "engine/VideoPlayer.h"
#include "engine/World.h"
#include "engine/render/CameraView.h"
#include "engine/render/PropStudio.h"

namespace eng::render {
namespace {

// Attribute locations, as the programs bind them.
constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2;  // surface and object-number programs
// The same slot as kUv: these programs have no normal, so their uv sits at 1 and colour at 2. With
// three slots in use everywhere, draw can enable 0 to 2 once for all programs.
constexpr GLuint kUiColor = 2;                         // interface and dots: position, uv, colour

constexpr GLint kMeshStride = sizeof(MeshVertex);
constexpr GLint kPictureUnit = 1;  // the atlas keeps unit 0

// The lighting, shared by both ways of lighting. A program is built for each
// number of lights (LIGHTS: first SUNS directional ones, then POINTS point
// lights, then spots). What depends on a surface's facing alone (the sky and
// ground colours and the suns' diffuse light) is the same all over a flat
// side, so it is always worked out at the vertices (evenLight); the rest
// (lamps, highlights) at the vertices for the lowest quality and per pixel
// above it (lightAt). lightAt's loop is a template written out once per light
// with LIGHT its index, so every uniform is read at a fixed index and each
// copy holds only what its light's kind needs: software GL reads an array at
// a varying index lane by lane, and runs every line of a shader, both sides
// of a branch and code whose result is never used.
//
// Both stages declare the light uniforms, so they take one precision, the
// fragment stage's best: the vertex stage may read it from the same macro.
const char* kLighting = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
#define LIGHT_PRECISION highp
#else
#define LIGHT_PRECISION mediump
#endif
uniform LIGHT_PRECISION vec3 uSky;
uniform LIGHT_PRECISION vec3 uGround;
#if LIGHTS > 0
// uLightPlace: w 0, a direction towards the light; 1, a point's position; 2, a spot's.
// uLightCone: a spot's axis it shines along, w the cosine of half its cone.
// uLightReach: x one over the range squared; y the cosine inside which a spot is at full strength.
uniform LIGHT_PRECISION vec4 uLightPlace[LIGHTS];
uniform LIGHT_PRECISION vec3 uLightColor[LIGHTS];
uniform LIGHT_PRECISION vec4 uLightCone[LIGHTS];
uniform LIGHT_PRECISION vec2 uLightReach[LIGHTS];
#endif
vec3 evenLight(vec3 n) {
    vec3 light = mix(uGround, uSky, 0.5 + 0.5 * n.y);
#if SUNS > 0
    for (int s = 0; s < SUNS; ++s) light += uLightColor[s] * max(dot(n, uLightPlace[s].xyz), 0.0);
#endif
    return light;
}
// A highlight's strength where a surface facing n is seen from v: only a
// side facing the light shines (the sign is 1 there, else 0), to the
// fortieth power by squaring, as pow is a logarithm and an exponential per pixel.
float highlight(vec3 n, vec3 towards, vec3 v, float facing) {
    float h = max(dot(n, normalize(towards + v)), 0.0) * sign(facing);
    float h8 = h * h;
    h8 *= h8;
    h8 *= h8;
    float h32 = h8 * h8;
    h32 *= h32;
    return h32 * h8;
}
// The lamps' light reaching p on a surface facing n; with HIGHLIGHTS, shine
// gets every light's highlights seen from v.
vec3 lightAt(vec3 p, vec3 n, vec3 v, out vec3 shine) {
    vec3 light = vec3(0.0);
    shine = vec3(0.0);
#if LIGHTS > 0
    for (int i = 0; i < LIGHTS; ++i) {
#if LIGHT >= SUNS
        // One inverse square root, and the direction left as it is where
        // only its dot products are needed: software GL pays for every
        // operation per pixel.
        vec3 d = uLightPlace[i].xyz - p;
        float dd = max(dot(d, d), 1e-8);
        float near = inversesqrt(dd);
        // Bright near, a long gentle tail, exactly nothing at the range.
        float x2 = min(dd * uLightReach[i].x, 1.0);
        float f = 1.0 - x2;
        float reach = f * f / (1.0 + 4.0 * x2);
#if LIGHT >= SUNS + POINTS
        reach *= smoothstep(uLightCone[i].w, uLightReach[i].y, -dot(d, uLightCone[i].xyz) * near);
#endif
        float facing = max(dot(n, d), 0.0) * near;
        light += uLightColor[i] * (reach * facing);
#ifdef HIGHLIGHTS
        shine += uLightColor[i] * (reach * highlight(n, d * near, v, facing));
#endif
#elif defined(HIGHLIGHTS)
        vec3 towards = uLightPlace[i].xyz;
        shine += uLightColor[i] * highlight(n, towards, v, max(dot(n, towards), 0.0));
#endif
    }
#endif
    return light;
}
)";

// What a pixel is handed from the vertices, each only where the program
// uses it: software GL works out every one for every pixel.
const char* kVaryings = R"(
varying vec3 vWorld;
varying vec3 vNormal;
#if defined(PICTURE) || defined(LABEL)
varying vec2 vUv;
#endif
#if (defined(PATTERNED) && !defined(FLAT)) || defined(CORNER_RIM)
varying vec3 vSurface;  // the shape's own axes in world units: where patterns and a rim are measured
#endif
#ifdef CORNER_FOOT
varying float vFoot;  // the height above the shape's foot, in lengths of its darkening
#endif
#ifdef PATTERNED
#ifdef FLAT
varying vec2 vPattern;  // where on its pattern a flat side is, in pattern units
#else
varying vec3 vFace;
#endif
#endif
varying vec3 vLight;  // all the light at the lowest quality; above it what is even over a flat side
)";

// Follows kVaryings and, in the surface programs, the defines and kLighting. The object-number
// program is built from it with no defines at all, so LIGHTS is unknown there and the calls into
// kLighting drop out. Labels use it too, with an identity uModel, as their vertices are already in
// the world.
const char* kSurfaceVertex = R"(
attribute vec3 aPosition;
attribute vec3 aNormal;
attribute vec2 aUv;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec3 uSurfaceScale;
#if defined(PATTERNED) && defined(FLAT)
uniform float uPatternScale;
#endif
#ifdef CORNER_FOOT
uniform vec2 uFoot;  // vFoot is aPosition.y * x + y
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
#if defined(PICTURE) || defined(LABEL)
    vUv = aUv;
#endif
#if (defined(PATTERNED) && !defined(FLAT)) || defined(CORNER_RIM)
    vSurface = aPosition * uSurfaceScale;
#endif
#ifdef CORNER_FOOT
    // Linear in height, so exact from the vertices; the curve is the pixel's.
    vFoot = aPosition.y * uFoot.x + uFoot.y;
#endif
#ifdef PATTERNED
#ifdef FLAT
    // Each side of a flat-sided shape faces one way, so its pattern's axes
    // are chosen at its vertices.
    vec3 f = abs(aNormal), s = aPosition * uSurfaceScale;
    vPattern = (f.y > 0.5 ? s.xz : f.x > 0.5 ? s.zy : s.xy) / uPatternScale;
#else
    vFace = aNormal;
#endif
#endif
#ifdef LIGHTS  // all but the pass of object numbers
    vLight = evenLight(vNormal);
#ifdef VERTEX_LIGHT
    vec3 unused;
    vLight += lightAt(vWorld, vNormal, vec3(0.0), unused);
#endif
#endif
    gl_Position = uViewProjection * world;
}
)";

// Patterns are worked out per pixel from the surface's position, so no image
// file is needed and they stay sharp at any size. Each pattern is a program of
// its own (PATTERN): software GL runs every branch of an if for every pixel.
// FLAT: the shape's sides are flat (a box, a plane, a quad), so what is the
// same all over a side comes from the vertices.
const char* kSurfaceFragment = R"(
uniform vec4 uColor;
uniform vec3 uEmission;
#if defined(PATTERNED) && !defined(FLAT)
uniform float uPatternScale;
#endif
uniform vec3 uPatternColor;
#ifdef CORNER_RIM
uniform vec3 uCorner;  // x how far the darkening reaches in from the rim; yz the plane's half extents
#endif
uniform vec3 uToCamera;
uniform sampler2D uPicture;
float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
// A sine to within a thousandth from a few multiplies, for the grain's
// waves: software GL's own sin costs several times as much. (The hash keeps
// sin: its last digits are the randomness.)
float wave(float t) {
    float x = fract(t * 0.15915494 + 0.5) * 2.0 - 1.0;  // the angle over pi, from -1 to 1
    float s = 4.0 * x * (1.0 - abs(x));
    return s + 0.225 * (s * abs(s) - s);
}
vec3 patterned(vec3 base) {
#ifndef PATTERNED
    return base;
#else
#ifdef FLAT
    vec2 p = vPattern;
#else
    vec3 f = abs(vFace);
    vec2 p = (f.y > 0.5 ? vSurface.xz : f.x > 0.5 ? vSurface.zy : vSurface.xy) / uPatternScale;
#endif
#if PATTERN == 1
    // Wood: planks along x as wide as the scale, grain, dark joints.
    float plank = floor(p.y);
    float along = p.x + hash(vec2(plank, 3.0)) * 7.0;
    float across = fract(p.y);
    float grain = 0.5 + 0.5 * wave(across * 18.0 + wave(along * 1.3) * 2.5 + along * 0.4);
    vec3 c = mix(base, uPatternColor, grain * grain * 0.6) * (0.88 + 0.24 * hash(vec2(plank, 7.0)));
    return c * mix(0.45, 1.0, smoothstep(0.0, 0.04, min(across, 1.0 - across)));
#elif PATTERN == 2
    // Tiles: squares of the scale in grout of the second colour.
    vec2 t = fract(p);
    float edge = min(min(t.x, 1.0 - t.x), min(t.y, 1.0 - t.y));
    return mix(base * (0.93 + 0.07 * hash(floor(p))), uPatternColor, 1.0 - smoothstep(0.015, 0.035, edge));
#elif PATTERN == 3
    // Carpet: a fine fleck over a gentle unevenness.
    return mix(base, uPatternColor, hash(floor(p * 48.0)) * 0.4) * (0.94 + 0.06 * hash(floor(p * 6.0)));
#elif PATTERN == 4
    // Stripes: upright bands, each colour half the scale.
    float s = fract(p.x);
    return mix(base, uPatternColor, smoothstep(0.47, 0.5, s) - smoothstep(0.97, 1.0, s));
#else
    // Brushed metal: fine streaks along x.
    return mix(base, uPatternColor, hash(vec2(floor(p.y * 160.0), floor(p.x * 3.0))) * 0.35);
#endif
#endif
}
void main() {
#ifdef LABEL
    float coverage = texture2D(uPicture, vUv).a;
    if (coverage < 0.01) discard;
    vec3 base = uColor.rgb;
    float alpha = uColor.a * coverage;
    vec3 glow = uEmission;
#else
    vec3 base = patterned(uColor.rgb);
    float alpha = uColor.a;
    vec3 glow = uEmission;
#ifdef PICTURE
    // Over the front: where the picture is clear the material shows, and
    // emission glows in the picture's colours (a lit screen).
    vec4 picture = texture2D(uPicture, vUv);
    base = mix(base, picture.rgb, picture.a);
    glow *= mix(vec3(1.0), picture.rgb, picture.a);
#endif
#endif
    // Only what the program uses is worked out: software GL would work out
    // the rest for every pixel too.
#if !defined(VERTEX_LIGHT) || PATTERN == 6
#ifdef FLAT
    vec3 n = vNormal;  // the same unit normal at every vertex of a side
#else
    vec3 n = normalize(vNormal);
#endif
#endif
    vec3 light = vLight;
#ifndef VERTEX_LIGHT
    vec3 shine;
    light += lightAt(vWorld, n, uToCamera, shine);
#endif
#ifdef CORNER_FOOT
    light *= mix(0.45, 1.0, smoothstep(0.0, 1.0, vFoot));
#endif
#ifdef CORNER_RIM
    float edge = min(uCorner.y - abs(vSurface.x), uCorner.z - abs(vSurface.z));
    light *= mix(0.45, 1.0, smoothstep(0.0, uCorner.x, edge));
#endif
    vec3 colour = base * light + glow;
#ifdef HIGHLIGHTS
    colour += shine * 0.6;
#endif
#if PATTERN == 6
    // Glass: edges seen at a slant catch more light.
    alpha = min(1.0, alpha + 0.35 * pow(1.0 - abs(dot(n, uToCamera)), 3.0));
#endif
    gl_FragColor = vec4(colour, alpha);  // the framebuffer clamps it to 1
}
)";

// A fragment shader has no default precision for floats in ES 2, so this must come before the
// first float in one. It goes after the defines, because #version has to be the first line.
const char* kPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

const char* kIdFragment = R"(#version 100
precision mediump float;
uniform vec4 uId;
void main() { gl_FragColor = uId; }
)";

// Positions are in pixels with y running up: on a screen 800 wide, x 200 becomes 200 / 800 * 2 - 1
// = -0.5. The size in uScreen is that of the target being drawn into, which for a picture's
// texture is not the screen.
const char* kUiVertex = R"(#version 100
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uScreen;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Plain paint: the interface's panels, bars and the dimming of the screen.
const char* kUiPaintFragment = R"(#version 100
precision mediump float;
varying vec4 vColor;
void main() { gl_FragColor = vColor; }
)";

// The atlas gives coverage only; a prop picture's texture gives its colours too.
const char* kUiFragment = R"(#version 100
precision mediump float;
uniform sampler2D uAtlas;
uniform float uColoured;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vec4 t = texture2D(uAtlas, vUv);
    gl_FragColor = vColor * mix(vec4(1.0, 1.0, 1.0, t.a), t, uColoured);
}
)";

// Soft round dots in the world: contact shadows and particles. uv runs -1 to
// 1 across a dot; it fades to nothing at the rim.
const char* kDotVertex = R"(#version 100
attribute vec3 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform mat4 uViewProjection;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kDotFragment = R"(#version 100
precision mediump float;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = vec4(vColor.rgb, vColor.a * clamp(1.0 - dot(vUv, vUv), 0.0, 1.0));
}
)";

// Three, two and four floats. The order in addDot and the attribute offsets in drawSoftDots have
// to agree with it.
constexpr int kDotFloats = 9;  // position, uv, colour

// At least one pixel each way, so the divisions by the screen size stay finite when the window has
// no area.
Vec2 screenOf(World& world) {
    const Input& in = world.input();
    return {static_cast<float>(std::max(1, in.screenWidth())), static_cast<float>(std::max(1, in.screenHeight()))};
}

// Leaves out the component's own enabled flag, which callers test beside this one where it
// matters. Something waiting to be destroyed counts as off, though it may still be in the world's
// lists.
bool isOn(const Component& c) { return c.object().activeInHierarchy() && !c.destroyPending() && !c.object().destroyPending(); }

// Climbs the parents from o. The root counts as being under itself, so a pass restricted to a root
// draws the root's own renderer too.
bool isUnder(const SceneObject& o, const SceneObject& root) {
    for (const SceneObject* at = &o; at; at = at->parent())
        if (at == &root) return true;
    return false;
}

// Which part carries a renderer's picture or render texture: the front.
bool showsPicture(PrimitiveShape shape, std::size_t part) {
    // A box has its front as part 1. Other shapes show the picture on part 0, and a quad or plane
    // shows it on whichever part is asked about.
    switch (shape) {
        case PrimitiveShape::Box:
        case PrimitiveShape::RoundedBox: return part == 1;
        default: return part == 0 || shape == PrimitiveShape::Quad || shape == PrimitiveShape::Plane;
    }
}

// The extent of the shape in its object's axes, in world units.
Vec3 extentOf(const Renderer& r, Vec3 scale) {
    // A torus takes its height from its tube: a rounding of 0.1 makes it 0.2 high, whatever size.y
    // says. A negative scale leaves a negative extent, so callers take absolute values where they
    // need lengths.
    Vec3 size = r.size;
    if (r.shape == PrimitiveShape::Torus) size.y = 2 * r.rounding;
    return scaled(scale, size);
}

// Puts the framebuffer and viewport back as they were, after a texture is
// drawn into in the middle of a pass.
class KeepTarget {
public:
    // Has to be constructed before the first bind of another target, or it would remember the
    // wrong one. The destructor then restores on every way out, early returns included.
    KeepTarget() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
        glGetIntegerv(GL_VIEWPORT, viewport_.data());
    }
    KeepTarget(const KeepTarget&) = delete;
    KeepTarget& operator=(const KeepTarget&) = delete;
    ~KeepTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    }

private:
    GLint framebuffer_ = 0;
    std::array<GLint, 4> viewport_{};
};

// Whether the placement turns the shape inside out (an odd number of negative scales).
bool mirrors(const Matrix4& model) {
    // The columns are the images of the three axes, and their triple product is the determinant. A
    // scale of (-1, 1, 1) makes it negative; (-1, -1, 1) is a half turn and leaves it positive.
    const Vec3 x{model.at(0, 0), model.at(1, 0), model.at(2, 0)}, y{model.at(0, 1), model.at(1, 1), model.at(2, 1)},
        z{model.at(0, 2), model.at(1, 2), model.at(2, 2)};
    return dot(cross(x, y), z) < 0;
}

// Whether an interface vertex is plain paint: the atlas's white texel.
bool painted(const UiVertex& v, Vec2 white) { return v.u == white.x && v.v == white.y; }

// Whether the six corners are a plain opaque rectangle, as the painter lays
// one out, over all of the screen.
bool coversScreen(const UiVertex* q, Vec2 screen, Vec2 white) {
    // Expects the corners as bottom left, bottom right, top right, bottom left, top right, top
    // left. An alpha under 1 on one corner is enough to fail, so the scene goes on being drawn
    // under a rectangle that is still fading.
    for (int i = 0; i < 6; ++i)
        if (!painted(q[i], white) || q[i].a < 1) return false;
    const auto same = [&](int a, int b) { return q[a].x == q[b].x && q[a].y == q[b].y; };
    return same(0, 3) && same(2, 4) && q[1].x == q[2].x && q[1].y == q[0].y && q[5].x == q[0].x && q[5].y == q[2].y &&
           q[0].x <= 0 && q[0].y <= 0 && q[2].x >= screen.x && q[2].y >= screen.y;
}

// Where the interface's last rectangle that covers the screen starts; 0 when none does.
std::size_t coveredFrom(const std::vector<UiVertex>& ui, Vec2 screen, Vec2 white) {
    // Searches from the back, as the last cover hides everything laid out before it. It steps by
    // one triangle and not by six vertices, since a rectangle need not start at a multiple of six.
    for (std::size_t end = ui.size(); end >= 6; end -= 3)
        if (coversScreen(&ui[end - 6], screen, white)) return end - 6;
    return 0;
}

// Takes half extents, and gives the corners uv of -1 and 1, so that the fragment shader's fade
// reaches zero on the circle that touches the square's sides.
void addDot(std::vector<float>& out, Vec3 centre, Vec3 xHalf, Vec3 yHalf, Color c) {
    const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const auto& k : corners) {
        const Vec3 p = centre + xHalf * k[0] + yHalf * k[1];
        out.insert(out.end(), {p.x, p.y, p.z, k[0], k[1], c.r, c.g, c.b, c.a});
    }
}

}  // namespace

FrameRenderer::FrameRenderer() = default;

// The GL context must still be current here. Buffer names are zero when start did not get as far
// as making them.
FrameRenderer::~FrameRenderer() {
    for (auto& [key, m] : meshes_) {
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    for (GLuint b : {labelBuffer_, uiBuffer_, dotBuffer_})
        if (b) glDeleteBuffers(1, &b);
    if (atlas_) glDeleteTextures(1, &atlas_);
}

// Returns false only when a program does not build. A missing font is logged and the renderer
// still starts, with a one-texel white atlas in place of the glyphs.
bool FrameRenderer::start(const std::filesystem::path& content) {
    std::string why;
    // The plain programs of both ways of lighting, to know at once that they
    // build; the others are built when first drawn with.
    bool built = true;
    // The && stops at the first failure, so why still holds that program's message when it is
    // logged.
    for (const Lighting l : {Lighting::PerVertex, Lighting::PerPixel})
        built = built && surfaceProgram(l, SurfacePattern::Plain, Variant::Plain, 0, Corners::None, false, &why);
    const std::string idVertex = std::string("#version 100\n") + kVaryings + kSurfaceVertex;
    if (!built || !ids_.build(idVertex.c_str(), kIdFragment, {"aPosition", "aNormal", "aUv"}, why) ||
        !ui_.build(kUiVertex, kUiFragment, {"aPosition", "aUv", "aColor"}, why) ||
        !uiPaint_.build(kUiVertex, kUiPaintFragment, {"aPosition", "aUv", "aColor"}, why) ||
        !dots_.build(kDotVertex, kDotFragment, {"aPosition", "aUv", "aColor"}, why)) {
        log::error("The renderer's GL programs do not build: " + why);
        return false;
    }
    const std::filesystem::path font = std::filesystem::exists(content / kFontFile) ? content / kFontFile : kSystemFontFile;
    if (!font_.load(font, why)) log::error("No font for labels and texts: " + why);
    const ContentFolder folder(content);
    pictures_.load(folder, [](const std::string& message) { log::error(message); });
    records_ = std::make_unique<RecordStore>(folder, [](const std::string& message) { log::error(message); });
    painter_ = std::make_unique<CanvasPainter>(font_, pictures_);

    // One texture for everything: glyph coverage, with a white block for plain
    // shapes (a single white texel when there is no font).
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // Atlas rows are one byte per texel with no padding, which an alignment of 1 matches at any
    // width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::uint8_t white = 255;
    const bool hasFont = font_.loaded();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, hasFont ? Font::kAtlasSize : 1, hasFont ? Font::kAtlasSize : 1, 0,
                 GL_ALPHA, GL_UNSIGNED_BYTE, hasFont ? font_.atlas().data() : &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenBuffers(1, &labelBuffer_);
    glGenBuffers(1, &uiBuffer_);
    glGenBuffers(1, &dotBuffer_);
    // Multisampling comes with the window; only this extension lets a frame
    // turn it off for the lower quality levels.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    multisampleSwitch_ = extensions && std::strstr(extensions, "GL_EXT_multisample_compatibility");
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Names of software rasterisers. The flag decides whether countCall flushes during a frame.
    cpuRaster_ = name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "SwiftShader"));
    // Set last: until then draw only clears the screen and objectAt finds nothing.
    ready_ = true;
    return true;
}

// Writes the light loop's body out once per light, each copy in its own braces with LIGHT defined
// and i a constant. For two lights that gives blocks for 0 and 1; for none the loop vanishes. A
// text without the loop comes back unchanged. kLightLoop must end with the loop's opening brace,
// and must match the loop's head in kLighting character for character.
std::string FrameRenderer::unrollLightLoop(std::string_view shader, int lights) {
    const std::size_t loop = shader.find(kLightLoop);
    if (loop == std::string_view::npos) return std::string(shader);
    const std::size_t open = loop + kLightLoop.size() - 1;
    std::size_t close = open;
    // Finds the closing brace by counting. The count sees plain text and knows nothing of the
    // preprocessor or comments, so the braces inside the body must balance across all its #if
    // branches taken together.
    for (int depth = 0; close < shader.size(); ++close) {
        depth += shader[close] == '{' ? 1 : shader[close] == '}' ? -1 : 0;
        if (depth == 0) break;
    }
    const std::string_view body = shader.substr(open + 1, close - open - 1);
    std::string out(shader.substr(0, loop));
    for (int i = 0; i < lights; ++i) {
        const std::string n = std::to_string(i);
        out += "\n#define LIGHT " + n + "\n{ const int i = " + n + ";" + std::string(body) + "}\n#undef LIGHT\n";
    }
    // Should the braces never balance, close is the end of the text and the min keeps substr in
    // range.
    out += shader.substr(std::min(close + 1, shader.size()));
    return out;
}

// Finds or builds the program for one combination. The choices that make no difference are folded
// together first, before the key is formed, so such combinations share one program. The digits of
// lights are counts by kind: 213 means two directional lights, one point and three spots, giving
// LIGHTS 6, SUNS 2 and POINTS 1.
const GlProgram* FrameRenderer::surfaceProgram(Lighting lighting, SurfacePattern pattern, Variant variant, int lights,
                                              Corners corners, bool flat, std::string* why) {
    // Highlights only where there is something to shine.
    if (lighting == Lighting::Highlights && pattern != SurfacePattern::BrushedMetal && pattern != SurfacePattern::Glass)
        lighting = Lighting::PerPixel;
    if (variant == Variant::Label) pattern = SurfacePattern::Plain;
    // Corners darken only where light is worked out per pixel.
    if (lighting == Lighting::PerVertex) corners = Corners::None;
    // Each choice has its own decimal place, so the key is unique only while each light count, the
    // pattern and the variant stay under ten, and the corners stay under three so as not to run
    // into flat's 3000000.
    const int key = (flat ? 3000000 : 0) + static_cast<int>(corners) * 1000000 + static_cast<int>(lighting) * 100000 +
                    static_cast<int>(pattern) * 10000 + static_cast<int>(variant) * 1000 + lights;
    auto& slot = surfacePrograms_[key];
    if (slot) return slot.get();
    std::ostringstream defines;
    defines << "#version 100\n#define PATTERN " << static_cast<int>(pattern) << "\n#define LIGHTS "
            << lights / 100 + lights / 10 % 10 + lights % 10 << "\n#define SUNS " << lights / 100 << "\n#define POINTS "
            << lights / 10 % 10 << "\n";
    if (lighting == Lighting::PerVertex) defines << "#define VERTEX_LIGHT\n";
    if (lighting == Lighting::Highlights) defines << "#define HIGHLIGHTS\n";
    if (variant == Variant::Picture) defines << "#define PICTURE\n";
    if (variant == Variant::Label) defines << "#define LABEL\n";
    // Glass counts as unpatterned: it has no second colour to mix, and its PATTERN number alone
    // switches on the slanted-edge code in the fragment shader's main.
    if (pattern != SurfacePattern::Plain && pattern != SurfacePattern::Glass) defines << "#define PATTERNED\n";
    if (corners == Corners::Foot) defines << "#define CORNER_FOOT\n";
    if (corners == Corners::Rim) defines << "#define CORNER_RIM\n";
    if (flat) defines << "#define FLAT\n";
    const std::string lit = unrollLightLoop(kLighting, lights / 100 + lights / 10 % 10 + lights % 10);
    const std::string vertex = defines.str() + kVaryings + lit + kSurfaceVertex;
    // At the lowest quality the fragment stage reads the finished vLight, so the lighting
    // functions are left out of it.
    const std::string fragment = defines.str() + kPrecision + kVaryings +
                                 (lighting == Lighting::PerVertex ? "" : lit) + kSurfaceFragment;
    auto program = std::make_unique<GlProgram>();
    std::string failed;
    if (!program->build(vertex.c_str(), fragment.c_str(), {"aPosition", "aNormal", "aUv"}, failed)) {
        if (why) *why = failed;
        // The insert succeeds once per key, which keeps a program asked for in each frame from
        // filling the log.
        if (reported_.insert("program|" + std::to_string(key)).second)
            log::error("The renderer's surface program " + std::to_string(key) + " does not build: " + failed);
        // Removes the empty slot, so the map holds only programs that work and a later request
        // builds again. The reference slot is dead after this line.
        surfacePrograms_.erase(key);
        return nullptr;
    }
    // A program remembers its sampler's unit, so this is set once for its lifetime. Labels read
    // the glyph atlas on unit 0 and pictures sit on their own unit.
    glUseProgram(program->id());
    glUniform1i(program->uniform("uPicture"), variant == Variant::Label ? 0 : kPictureUnit);
    slot = std::move(program);
    return slot.get();
}

// Turns the quality level and the look asked for into a program. The last resort relies on start
// having succeeded: it built plain programs for two ways of lighting only, which is why Highlights
// falls back to PerPixel.
const GlProgram& FrameRenderer::programFor(SurfacePattern pattern, bool pictured, bool label, int lights, Corners corners,
                                           bool flat) {
    const Lighting lighting = level_ >= kHighlightLevel ? Lighting::Highlights
                              : level_ >= kPixelLightLevel ? Lighting::PerPixel : Lighting::PerVertex;
    const Variant variant = label ? Variant::Label : pictured ? Variant::Picture : Variant::Plain;
    // The lowest level paints surfaces plainly: their patterns cost every pixel.
    if (lighting == Lighting::PerVertex && pattern != SurfacePattern::Glass) pattern = SurfacePattern::Plain;
    if (const GlProgram* p = surfaceProgram(lighting, pattern, variant, lights, corners, flat)) return *p;
    // A variant the driver refuses is drawn in plain paint in the room's
    // ambient alone (start() built those).
    return *surfaceProgram(lighting == Lighting::PerVertex ? Lighting::PerVertex : Lighting::PerPixel, SurfacePattern::Plain,
                           Variant::Plain, 0, Corners::None, false);
}

// Lamps lit at the vertices show only where there are vertices, so a large flat side is split into
// a grid. Directional light is even over a flat side and needs none, nor does light worked out per
// pixel.
int FrameRenderer::cellsFor(const Renderer& r, Vec3 extent, bool lampLit) {
    if (!lampLit || (r.shape != PrimitiveShape::Box && r.shape != PrimitiveShape::Plane && r.shape != PrimitiveShape::Quad))
        return 1;
    const float a = std::abs(extent.x), b = std::abs(extent.y), c = std::abs(extent.z);
    // The second largest extent: a side at least that big on both of its axes.
    const float side = std::max(std::min(a, b), std::min(std::max(a, b), c));
    return side < kFineSide ? 1 : kFineCells;
}

// Remembers each renderer's last mesh, so that a shape that has not changed needs no key string
// and no lookup by it.
const FrameRenderer::Mesh& FrameRenderer::meshFor(const Renderer& r, int cells, int detail, bool sharp) {
    ShapeRecipe recipe = ShapeRecipe::of(r);
    recipe.detail = detail;
    if (sharp) recipe.rounding = 0;
    // A renderer at another address now (the old one gone) is told apart by its recipe.
    MeshChoice& choice = meshChoices_[&r];
    if (choice.mesh && choice.cells == cells && choice.recipe == recipe) return *choice.mesh;
    choice = {recipe, cells, &meshOf(recipe, cells)};
    return *choice.mesh;
}

// Builds a mesh the first time its recipe and cells are asked for and shares it afterwards. The
// meshes_ entries must stay in place as the map grows, because meshChoices_ and the Drawables keep
// pointers to them.
const FrameRenderer::Mesh& FrameRenderer::meshOf(const ShapeRecipe& recipe, int cells) {
    const std::string key = PrimitiveMesh::key(recipe, cells);
    auto it = meshes_.find(key);
    if (it != meshes_.end()) return it->second;
    const PrimitiveMesh built = PrimitiveMesh::build(recipe, cells);
    Mesh& m = meshes_[key];
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(built.vertices.size() * sizeof(MeshVertex)),
                 built.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(built.indices.size() * sizeof(std::uint16_t)),
                 built.indices.data(), GL_STATIC_DRAW);
    m.parts = built.parts;
    // The bounds start from a real vertex, not from zero, which would stretch the box of a mesh
    // lying off its origin. The view tests in collect use them.
    if (!built.vertices.empty()) m.low = m.high = built.vertices.front().position;
    for (const MeshVertex& v : built.vertices)
        for (int a = 0; a < 3; ++a) {
            m.low[a] = std::min(m.low[a], v.position[a]);
            m.high[a] = std::max(m.high[a], v.position[a]);
        }
    // Uploading bound this mesh's buffers but set no attribute pointers, so bindMesh must not take
    // an earlier mesh for still bound.
    boundMesh_ = nullptr;
    return m;
}

// Makes one Drawable for each run of parts that can share a call, for the renderers the view may
// show, and puts in farDepth a depth that reaches past all of them. Without lights, as for
// picking, the mask and layout are 0. A renderer's Drawables follow each other with part 0 first,
// which objectAt depends on.
std::vector<FrameRenderer::Drawable> FrameRenderer::collect(World& world, const CameraView& view, float& farDepth,
                                                            const Pass& pass, const LightSet* lights) {
    std::vector<Drawable> out;
    farDepth = 1;
    const bool perVertex = level_ < kPixelLightLevel;
    // With 1080 pixels over a half view of 5 units this is 108. The max keeps a view of no height
    // from dividing by zero.
    const float pixelsPerUnit = view.pixels.y / std::max(2 * view.halfView.y, 1e-3f);
    // The choices of renderers long gone go now and then.
    if (meshChoices_.size() > 2 * world.rendering().renderers().size() + 64) meshChoices_.clear();
    for (const Renderer* r : world.rendering().renderers()) {
        if (!r->enabled || !isOn(*r) || (pass.only && !isUnder(r->object(), *pass.only))) continue;
        // A texture is not drawn from while it is being drawn into.
        if (pass.skipTexture && r->renderTexture == *pass.skipTexture) continue;
        const std::size_t needs = r->shape == PrimitiveShape::Lathe ? 2 : r->shape == PrimitiveShape::Extrude ? 3 : 0;
        if (r->profile.size() < needs && reported_.insert("profile|" + r->object().path()).second)
            log::error("Renderer on " + r->object().path() + ": Renderer.profile: a " +
                       EnumNames<PrimitiveShape>::names[static_cast<std::size_t>(r->shape)] + " needs at least " +
                       std::to_string(needs) + " points; drawn as a plain " +
                       (r->shape == PrimitiveShape::Lathe ? "cylinder" : "box"));
        const Transform& t = r->transform();
        const Vec3 scale = t.lossyScale();
        const Vec3 extent = extentOf(*r, scale);
        const bool atSize = PrimitiveMesh::builtAtSize(r->shape);
        // Curves as fine as the shape's size on screen shows, a step coarser at the lowest level.
        const auto detailAt = [](float pixels, float coarse, float fine) { return pixels < coarse ? 0 : pixels < fine ? 1 : 2; };
        // Half the extent's diagonal stands for the shape's radius: an extent of 2 by 1 by 2 has a
        // diagonal of 3, so at 108 pixels per unit it is judged as 162 pixels.
        int detail = detailAt(extent.length() * 0.5f * pixelsPerUnit, kCoarsePixels, kFinePixels);
        bool sharp = false;
        if (r->shape == PrimitiveShape::RoundedBox) {
            const float radius = r->rounding * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}) * pixelsPerUnit;
            // A rounded box curves only at its edges, so a large box with a small rounding is held
            // to the detail the rounding needs.
            detail = std::min(detail, detailAt(radius, kCoarseRounding, kFineRounding));
            // A rounding too small to notice is dropped at the lowest level. The mesh is then
            // built with none, and the flat test below has to be told the same.
            sharp = perVertex && radius < kSharpRounding;
        }
        detail = std::max(0, detail - (perVertex ? 1 : 0));
        const Vec3 half{std::abs(extent.x) * 0.5f, std::abs(extent.y) * 0.5f, std::abs(extent.z) * 0.5f};
        const std::uint32_t lit = lights ? lightsFor(*lights, t.position(), t.rotation(), half) : 0;
        const int count = lights ? layoutOf(*lights, lit) : 0;
        // Points and spots make the layout's last two digits.
        const Mesh& mesh = meshFor(*r, cellsFor(*r, extent, perVertex && count % 100 > 0), detail, sharp);
        const bool flat = PrimitiveMesh::flatSided(r->shape, sharp ? 0 : r->rounding);
        const Corners corners = r->cornerShade <= 0                 ? Corners::None
                                : r->shape == PrimitiveShape::Plane ? Corners::Rim
                                                                    : Corners::Foot;
        const Matrix4 placement = Matrix4::placement(t.position(), t.rotation(), scale);
        // Some meshes are built with their size already in them, so only the object's scale is
        // left to apply. The others are scaled by their size here.
        const Matrix4 model = atSize ? placement : Matrix4::placement(t.position(), t.rotation(), scaled(scale, r->size));
        // What the view cannot show costs no draw (a room's neighbours, a
        // shelf behind the turned camera); its shadow lies within its box too.
        const CameraView::Box box = view.boxOf(model, mesh.low, mesh.high);
        if (!view.mayShow(box)) continue;
        const float depth = view.depthOf(t.position());
        // This may paint a picture the first time it is shown, which changes the program, the
        // buffers and the depth and blend state. So a pass must collect before it sets its own
        // state and draws.
        const GLuint texture = textureOf(world, *r, extent);
        // Far enough for the whole shape: its centre's depth plus its half diagonal.
        farDepth = std::max(farDepth, depth + extent.length() * 0.5f + 1);
        static const Material kPlain;
        // A part without a material of its own takes the first one, and a renderer with none takes
        // the default. Such parts share one pointer, which is what lets them be merged below.
        auto materialOf = [&](std::size_t p) {
            return p < r->materials.size() ? &r->materials[p] : r->materials.empty() ? &kPlain : &r->materials[0];
        };
        // A shape shows its inside where a part is see-through, or where the
        // view's near side cuts it open.
        const auto seesThrough = [](const Material& m) { return m.color.a < 1 || m.pattern == SurfacePattern::Glass; };
        // Back faces may be culled only when none of them could be seen. One see-through part
        // opens the whole shape, as the insides of its solid parts then show through it.
        bool open = !PrimitiveMesh::closed(r->shape) || view.cuts(box);
        for (std::size_t p = 0; p < mesh.parts.size(); ++p) open = open || seesThrough(*materialOf(p));
        for (std::size_t p = 0; p < mesh.parts.size(); ++p) {
            const Material* m = materialOf(p);
            const GLuint shown = showsPicture(r->shape, p) ? texture : 0u;
            // The parts after it that look the same are drawn with it, in one call.
            std::size_t with = 1;
            // Materials are compared by address, not by content. A box with one material and a
            // picture splits at the picture: part 0 alone, part 1 with its texture, then the
            // remaining parts in one call.
            while (!shown && p + with < mesh.parts.size() && materialOf(p + with) == m &&
                   !(texture && showsPicture(r->shape, p + with)))
                ++with;
            const Faces faces = open ? Faces::Both : mirrors(model) ? Faces::FrontMirrored : Faces::Front;
            const GlProgram& program = programFor(m->pattern, shown != 0, false, count, corners, flat);
            out.push_back({r, &mesh, p, with, m, &program, model, placement, extent, atSize ? scale : scaled(scale, r->size),
                           depth, shown, seesThrough(*m), false, faces, lit});
            p += with - 1;
        }
    }
    return out;
}

// Needs the target bound already, and leaves the viewport at the target's size for the caller to
// put back. It overwrites uiVertices_. The alpha factors matter for pictures: with the ordinary
// ones, a shape of alpha 0.5 on a clear ground would store 0.5 * 0.5 = 0.25, where these store
// 0.5.
void FrameRenderer::paintInto(OffscreenTarget& target, const Picture& picture, Color clear) {
    glViewport(0, 0, target.width(), target.height());
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    uiVertices_.clear();
    painter_->paintPicture(picture, Rect{{0, 0}, {static_cast<float>(target.width()), static_cast<float>(target.height())}},
                           Color{}, uiVertices_);
    // Coverage builds up in alpha too, so a picture's clear parts stay clear.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    drawUiVertices({static_cast<float>(target.width()), static_cast<float>(target.height())});
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ++stats_.texturePasses;
}

// Draws uiVertices_ in order. The props must be sorted by first vertex, start on a triangle
// boundary and take six vertices each. The depth test is left off and blending on, so a scene pass
// that follows sets both again.
void FrameRenderer::drawUiVertices(Vec2 screen, const std::vector<std::pair<std::size_t, GLuint>>& props) {
    if (uiVertices_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    current_ = nullptr;
    // Uniforms belong to a program, so both get the screen size before the runs start switching
    // between them.
    for (const GlProgram* p : {&uiPaint_, &ui_}) {
        glUseProgram(p->id());
        glUniform2f(p->uniform("uScreen"), screen.x, screen.y);
    }
    glUniform1i(ui_.uniform("uAtlas"), 0);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices_.size() * sizeof(UiVertex)), uiVertices_.data(),
                 GL_STREAM_DRAW);
    boundMesh_ = nullptr;
    constexpr GLsizei stride = sizeof(UiVertex);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, u)));
    glVertexAttribPointer(kUiColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, r)));
    // In the order laid out: runs of plain paint without reading the atlas
    // (software GL pays a filtered read for every pixel, and panels and the
    // screen's dimming are most of the interface's pixels), runs of letters
    // from the atlas, and each prop quad from its own texture.
    enum class Fill { Paint, Atlas, Prop };
    const Vec2 white = font_.whiteUv();
    const auto paintedTriangle = [&](std::size_t i) {
        return painted(uiVertices_[i], white) && painted(uiVertices_[i + 1], white) && painted(uiVertices_[i + 2], white);
    };
    const auto draw = [&](Fill fill, std::size_t from, std::size_t to, GLuint texture) {
        // A prop whose texture could not be made leaves its place empty, and empty runs cost no
        // call.
        if (to <= from || (fill == Fill::Prop && !texture)) return;
        glUseProgram((fill == Fill::Paint ? uiPaint_ : ui_).id());
        if (fill != Fill::Paint) {
            glBindTexture(GL_TEXTURE_2D, fill == Fill::Prop ? texture : atlas_);
            glUniform1f(ui_.uniform("uColoured"), fill == Fill::Prop ? 1.0f : 0.0f);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(from), static_cast<GLsizei>(to - from));
        ++stats_.drawCalls;
        ++stats_.uiDrawCalls;
    };
    // Triangles gather into a run until the fill changes or a prop begins. With 6 vertices of
    // paint, 12 of letters and a prop at 18, it draws 0 to 6 plain, 6 to 18 from the atlas and 18
    // to 24 from the prop's texture.
    auto prop = props.begin();
    std::size_t from = 0;
    Fill fill = Fill::Paint;
    for (std::size_t i = 0; i + 3 <= uiVertices_.size();) {
        if (prop != props.end() && i == prop->first) {
            draw(fill, from, i, 0);
            draw(Fill::Prop, i, i + 6, prop->second);
            // Past the prop an empty run starts with the old fill. If the next triangle differs,
            // flushing that run draws nothing.
            i = from = i + 6;
            ++prop;
            continue;
        }
        const Fill here = paintedTriangle(i) ? Fill::Paint : Fill::Atlas;
        if (here != fill) {
            draw(fill, from, i, 0);
            from = i;
            fill = here;
        }
        i += 3;
    }
    draw(fill, from, uiVertices_.size(), 0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
}

// Paints a picture once and keeps it under its key. The slot is filled before the bind, so a
// failure is logged the first time and not on each later request.
GLuint FrameRenderer::pictureTexture(const Picture& picture, const std::string& key, Vec2 pixels) {
    auto& slot = textures_[key];
    if (slot) return slot->texture();
    const KeepTarget keep;
    slot = std::make_unique<OffscreenTarget>();
    if (!slot->bind(static_cast<int>(pixels.x), static_cast<int>(pixels.y))) {
        log::error("The renderer cannot make a texture for picture " + picture.name);
        return 0;
    }
    paintInto(*slot, picture, {1, 1, 1, 0});
    return slot->texture();
}

// Draws a template's icon once and keeps it for good. It runs a whole drawScene, so it must not be
// called during another one, whose lights and current program it would replace. The framebuffer
// and viewport come back through KeepTarget; level_ and the atlas binding are put back by hand.
GLuint FrameRenderer::propTexture(World& world, const std::string& prop) {
    const std::string key = "prop:" + prop;
    if (const auto it = textures_.find(key); it != textures_.end()) return it->second->texture();
    // The entry goes in before the prefab is read, so one that cannot be read is not tried again.
    // The reference is used after drawScene, which may add pictures to textures_, so the map must
    // keep its entries in place.
    auto& slot = textures_[key];
    slot = std::make_unique<OffscreenTarget>();
    const KeepTarget keep;
    // The template is built in the world for one pass and gone again before
    // anything else sees it: only its renderers are drawn, in the studio's
    // light, at the highest level, whatever the frame's.
    SceneFile file(*records_, [](const std::string& message) { log::error(message); });
    if (!file.readPrefab(prop)) return 0;
    while (file.expandNext()) {}
    world.beginLoad(kStudioScene);
    const std::vector<SceneObject*> roots = file.build(world);
    world.endLoad();
    const int level = level_;
    level_ = kHighlightLevel;
    if (!roots.empty() && slot->bind(kIconSize, kIconSize)) {
        const PropStudio studio = PropStudio::of({roots.begin(), roots.end()}, kIconSize);
        glViewport(0, 0, kIconSize, kIconSize);
        glClearColor(0, 0, 0, 0);
        // glClear obeys the depth mask: with it off, the old depths would stay and hide the new
        // drawing. The other passes switch it on before clearing for the same reason.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        LightSet lights;
        // The direction towards the key light is its backward axis, turned by the studio's angles.
        // The 0 as the fourth number of place marks the light as directional.
        const Vec3 towards = Quat::euler(PropStudio::kKeyAngles) * Vec3{0, 0, -1};
        lights.count = 1;
        lights.place = {towards.x, towards.y, towards.z, 0};
        lights.colour = {PropStudio::kKeyIntensity, PropStudio::kKeyIntensity, PropStudio::kKeyIntensity};
        lights.reach[0] = 1;
        lights.sky = {PropStudio::kSky.r, PropStudio::kSky.g, PropStudio::kSky.b};
        lights.ground = {PropStudio::kGround.r, PropStudio::kGround.g, PropStudio::kGround.b};
        drawScene(world, studio.view, {nullptr, roots.front(), &lights});
        glDisable(GL_BLEND);
        // Mipmaps, so the icon shrinks into its slot smoothly.
        glBindTexture(GL_TEXTURE_2D, slot->texture());
        // Plain ES 2 makes mipmaps only for power-of-two textures, so kIconSize must be one.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        ++stats_.texturePasses;
    }
    level_ = level;
    // Unloaded whether or not anything was drawn, so the template's objects do not stay in the
    // world.
    world.unloadScene(kStudioScene);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    return slot->texture();
}

// Chooses what a renderer's front shows: a named render texture first, then a video player on the
// same object that has no render texture of its own, then a picture. A choice that is named but
// not ready gives 0, plain material, and does not fall through to the next.
GLuint FrameRenderer::textureOf(World& world, const Renderer& r, Vec3 extent) {
    if (!r.renderTexture.empty()) {
        const auto it = textures_.find(r.renderTexture);
        if (it != textures_.end()) return it->second->texture();
        if (reported_.insert("texture|" + r.object().path()).second)
            log::warning("Renderer on " + r.object().path() + " shows render texture \"" + r.renderTexture +
                         "\" that no camera or video player draws into");
        return 0;
    }
    for (const VideoPlayer* v : world.rendering().videoPlayers())
        if (&v->object() == &r.object() && v->renderTexture.empty()) {
            const auto it = videos_.find(v);
            return it == videos_.end() ? 0 : it->second->texture();
        }
    if (r.picture.empty()) return 0;
    const Picture* picture = pictures_.find(r.picture);
    static std::map<std::string, Picture, std::less<>> placeholders;
    if (!picture) {
        if (reported_.insert("picture|" + r.object().path()).second)
            log::error("Renderer on " + r.object().path() + ": Renderer.picture: no picture \"" + r.picture +
                       "\" in pictures.json");
        picture = &placeholders.try_emplace(r.picture, PictureBook::placeholder(r.picture)).first->second;
    }
    // Made before the pass (updateTextures), as building one adds renderers.
    if (!picture->prop.empty()) {
        const auto it = textures_.find("prop:" + picture->prop);
        return it == textures_.end() ? 0 : it->second->texture();
    }
    // As wide and high as the front it covers, so its words keep their shape.
    const float w = std::max(std::abs(extent.x), 1e-3f);
    const float h = std::max(std::abs(r.shape == PrimitiveShape::Plane ? extent.z : extent.y), 1e-3f);
    const float longer = static_cast<float>(kTextureSize);
    // The shorter side is rounded to a multiple of 32 and is at least 32. Were the longer side
    // 512, a front of 2 by 0.5 would get 512 by 128, and one of 2 by 0.3 would go from 153.6 to
    // 160.
    const auto side = [&](float f) { return std::clamp(std::round(longer * f / 32) * 32, 32.0f, longer); };
    const Vec2 pixels = w >= h ? Vec2{longer, side(h / w)} : Vec2{side(w / h), longer};
    // The pixel size is part of the key, so one picture on fronts of different proportions gets a
    // texture for each, while fronts that round to the same size share.
    std::ostringstream key;
    key << "picture:" << r.picture << ':' << pixels.x << 'x' << pixels.y;
    return pictureTexture(*picture, key.str(), pixels);
}

// Brings all textures up to date before the screen's own pass, in order of need: props and videos
// first, since the cameras drawn last may have them in view. It binds other targets freely, so the
// caller holds a KeepTarget.
void FrameRenderer::updateTextures(World& world) {
    // Props shown as pictures on shapes.
    std::vector<std::string> props;
    // Names are gathered before any icon is made, as making one adds renderers to the very list
    // being walked. A name gathered twice is harmless: the second propTexture finds the first
    // one's result.
    for (const Renderer* r : world.rendering().renderers())
        if (const Picture* p = r->picture.empty() ? nullptr : pictures_.find(r->picture); p && !p->prop.empty())
            if (!textures_.count("prop:" + p->prop)) props.push_back(p->prop);
    for (const std::string& prop : props) propTexture(world, prop);
    // Video: each clip's current picture, its frame with its shapes over it.
    std::erase_if(videos_, [&](const auto& entry) {
        const auto& players = world.rendering().videoPlayers();
        return std::find(players.begin(), players.end(), entry.first) == players.end();
    });
    for (const VideoPlayer* v : world.rendering().videoPlayers()) {
        if (!v->clip || !v->object().activeInHierarchy()) continue;
        Picture frame{"clip", {}, {}};
        // A clip with no frames at all gets its background colour as the lowest shape. Otherwise
        // the frame's shapes come first and the clip's own shapes are added over them.
        if (v->clip->frames.empty()) {
            PictureShape background;
            background.color = v->clip->background;
            frame.shapes.push_back(background);
        }
        if (const std::string* name = v->clip->frameAt(v->time())) {
            const Picture* p = pictures_.find(*name);
            const Picture stand = p ? Picture{} : PictureBook::placeholder(*name);
            if (!p && reported_.insert("frame|" + v->object().path() + "|" + *name).second)
                log::error("VideoPlayer on " + v->object().path() + ": its clip's frame \"" + *name + "\" is not in pictures.json");
            const Picture& shown = p ? *p : stand;
            frame.shapes.insert(frame.shapes.end(), shown.shapes.begin(), shown.shapes.end());
        }
        for (const ClipShapeAt& s : v->clip->shapesAt(v->time())) {
            PictureShape shape;
            shape.kind = s.kind == ClipShapeKind::Rect ? PictureShape::Kind::Rect
                         : s.kind == ClipShapeKind::Ellipse ? PictureShape::Kind::Ellipse : PictureShape::Kind::Words;
            shape.box = {s.min, s.max};
            shape.color = s.color;
            shape.words = *s.words;
            // Words take four fifths of their box's height: a box 0.25 high gives a size of 0.2.
            shape.size = (s.max.y - s.min.y) * 0.8f;
            frame.shapes.push_back(std::move(shape));
        }
        // With a render texture named, the video goes where any renderer can show it by that name;
        // without one it is kept for its own object, where textureOf looks for it.
        std::unique_ptr<OffscreenTarget>& target = v->renderTexture.empty() ? videos_[v] : textures_[v->renderTexture];
        if (!target) target = std::make_unique<OffscreenTarget>();
        if (!target->bind(kTextureSize, kTextureSize)) continue;
        paintInto(*target, frame, {0, 0, 0, 1});
    }
    // Cameras drawing into textures: the monitor wall shows another room. A
    // camera's pass draws a scene again, so only for textures on view, or on
    // a monitor another such camera sees.
    std::map<std::string, int> wanted;
    if (const Camera* main = world.rendering().mainCamera()) texturesSeen(world, CameraView::of(*main, screenOf(world), 1), wanted);
    std::set<const Camera*> followed;
    // Follows views from screen to screen until nothing new turns up. A camera is followed once at
    // most, so this ends even when two cameras see each other's monitors.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Camera* c : world.rendering().cameras())
            if (wanted.count(c->targetTexture) && followed.insert(c).second) {
                texturesSeen(world, CameraView::of(*c, {kTextureSize, kTextureSize}, 1), wanted);
                grew = true;
            }
    }
    for (const Camera* c : world.rendering().cameras()) {
        // A texture nobody sees keeps its last picture, and so does that of a camera switched off.
        const auto seen = wanted.find(c->targetTexture);
        if (seen == wanted.end() || !c->enabled || !isOn(*c)) continue;
        const int size = seen->second;
        std::unique_ptr<OffscreenTarget>& target = textures_[c->targetTexture];
        if (!target) target = std::make_unique<OffscreenTarget>();
        if (!target->bind(size, size)) continue;
        // Making the target leaves its texture on unit 0, where labels look
        // for the glyph atlas.
        glBindTexture(GL_TEXTURE_2D, atlas_);
        glViewport(0, 0, size, size);
        glClearColor(kBackground.r, kBackground.g, kBackground.b, kBackground.a);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const float pixels = static_cast<float>(size);
        // The pass is told its own texture, so collect leaves out the monitor that would show the
        // picture being drawn.
        drawScene(world, CameraView::of(*c, {pixels, pixels}, 1), {&c->targetTexture});
        ++stats_.texturePasses;
        stats_.texturePixels += size * size;
    }
}

// Notes for each render texture in view the size it needs, the largest over all the renderers that
// show it. The names in seen add up over calls, so several views can share one map.
void FrameRenderer::texturesSeen(World& world, const CameraView& view, std::map<std::string, int>& seen) {
    static constexpr Vec3 kLow{-0.5f, -0.5f, -0.5f}, kHigh{0.5f, 0.5f, 0.5f};
    const Vec2 pixelsPerUnit{view.pixels.x / (2 * view.halfView.x), view.pixels.y / (2 * view.halfView.y)};
    for (const Renderer* r : world.rendering().renderers()) {
        if (r->renderTexture.empty() || !r->enabled || !isOn(*r)) continue;
        const Transform& t = r->transform();
        const Matrix4 screen = Matrix4::placement(t.position(), t.rotation(), extentOf(*r, t.lossyScale()));
        const CameraView::Box box = view.boxOf(screen, kLow, kHigh);
        if (!view.mayShow(box)) continue;
        // A screen across a few pixels needs few texels; a 512 square costs
        // software GL nearly as much as the whole frame.
        const float across = std::max((box.high.x - box.low.x) * pixelsPerUnit.x, (box.high.y - box.low.y) * pixelsPerUnit.y);
        // Doubles from the least size until the screen is covered or kTextureSize is reached:
        // starting from 64, a screen 200 pixels across would get 256.
        int size = kLeastTextureSize;
        while (size < kTextureSize && static_cast<float>(size) < across) size *= 2;
        int& needed = seen[r->renderTexture];
        needed = std::max(needed, size);
    }
}

// Packs the scene's lights into the arrays the shaders read. Ambient lights add up into the sky
// and ground colours and take no slot. Beyond kMaxLights further lamps and suns are left out in
// list order, while ambient ones still count. A light's place in this set is its bit in the masks,
// so kMaxLights may not pass 32.
FrameRenderer::LightSet FrameRenderer::lightsOf(World& world, const CameraView& view) {
    LightSet s;
    const auto& lights = world.rendering().lights();
    // Asks whether the scene has any lights at all, not whether one is on: a room whose lights are
    // switched off stays dark but for the ambient light.
    if (lights.empty()) {
        // A bare scene is lit from the camera.
        const Vec3 towards = view.rotation * Vec3{0, 0, -1};
        s.place = {towards.x, towards.y, towards.z, 0};
        s.colour[0] = s.colour[1] = s.colour[2] = 1;
        s.reach[0] = 1;
        s.count = 1;
    }
    bool ambient = false;
    for (const Light* l : lights) {
        if (!l->enabled || !isOn(*l)) continue;
        if (l->kind == LightKind::Ambient) {
            ambient = true;
            s.sky += Vec3{l->color.r, l->color.g, l->color.b} * l->intensity;
            s.ground += Vec3{l->groundColor.r, l->groundColor.g, l->groundColor.b} * l->intensity;
            continue;
        }
        if (s.count == kMaxLights) continue;
        const auto i = static_cast<std::size_t>(s.count++);
        const Transform& t = l->transform();
        // For a directional light the place holds the direction towards it, hence the minus; for
        // the others it is a position.
        const Vec3 p = l->kind == LightKind::Directional ? -t.forward() : t.position();
        const Vec3 axis = t.forward();
        const float half = std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f * kDegToRad;
        s.place[i * 4] = p.x, s.place[i * 4 + 1] = p.y, s.place[i * 4 + 2] = p.z;
        s.place[i * 4 + 3] = l->kind == LightKind::Directional ? 0.0f : l->kind == LightKind::Point ? 1.0f : 2.0f;
        s.cone[i * 4] = axis.x, s.cone[i * 4 + 1] = axis.y, s.cone[i * 4 + 2] = axis.z, s.cone[i * 4 + 3] = std::cos(half);
        s.colour[i * 3] = l->color.r * l->intensity;
        s.colour[i * 3 + 1] = l->color.g * l->intensity;
        s.colour[i * 3 + 2] = l->color.b * l->intensity;
        // A range of 5 gives 0.04, so the shader gets distance over range squared with one
        // multiplication. The floor keeps a range of zero finite.
        s.reach[i * 2] = 1 / std::max(l->range * l->range, 1e-6f);
        // Softness moves the inner edge in from the cone's: a 60 degree spot has its edge at cos
        // 30 = 0.866, and with softness 0.5 it is at full strength inside cos 15 = 0.966. The
        // least softness of 0.01 keeps the two apart, as smoothstep is undefined for equal edges.
        s.reach[i * 2 + 1] = std::cos(half * (1 - std::clamp(l->spotSoftness, 0.01f, 1.0f)));
    }
    if (!ambient) s.sky = s.ground = Vec3{kAmbient, kAmbient, kAmbient};
    return s;
}

// Attribute pointers take hold of the array buffer bound when they are set, so the bind has to
// come first. Whoever binds another buffer or moves the pointers must clear boundMesh_, or the
// next shape would be drawn from the wrong data.
void FrameRenderer::bindMesh(const Mesh& m, GLint stride) {
    if (&m == boundMesh_) return;
    boundMesh_ = &m;
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
}

// Changes only what differs from faces_, so faces_ has to match the real GL state. A mirrored
// shape's triangles wind the other way, so clockwise becomes its front.
void FrameRenderer::cullFaces(Faces faces) {
    if (faces == faces_) return;
    if (faces == Faces::Both) glDisable(GL_CULL_FACE);
    if (faces_ == Faces::Both) glEnable(GL_CULL_FACE);
    if (faces != Faces::Both) glFrontFace(faces == Faces::Front ? GL_CCW : GL_CW);
    faces_ = faces;
}

// Uploads what is the same for a whole pass whenever the program changes. It needs lights_ to be
// set, and drawScene clears current_ so that a new pass does not keep the last view's values.
void FrameRenderer::useSurface(const GlProgram& program, const CameraView& view) {
    if (current_ == &program) return;
    current_ = &program;
    glUseProgram(program.id());
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE, view.viewProjection().m.data());
    const Vec3 toCamera = view.rotation * Vec3{0, 0, -1};
    glUniform3f(program.uniform("uToCamera"), toCamera.x, toCamera.y, toCamera.z);
    const LightSet& l = *lights_;
    glUniform3f(program.uniform("uSky"), l.sky.x, l.sky.y, l.sky.z);
    glUniform3f(program.uniform("uGround"), l.ground.x, l.ground.y, l.ground.z);
}

// Returns a mask with one bit for each light kept, by its place in the set. The half extents are
// in world units along the shape's own axes, so rotation is undone but scale is not. A spot is
// weighed by distance alone, like a point; its cone is left to the shader.
std::uint32_t FrameRenderer::lightsFor(const LightSet& lights, Vec3 centre, Quat rotation, Vec3 half) const {
    // The strongest lights that reach the shape's box, as many as the level
    // affords: every light costs each pixel (or vertex) it is worked out for.
    // A box, not a sphere round it: a lamp by a wall's far end or under the
    // ceiling lights none of a wide floor.
    const int most = level_ >= kHighlightLevel ? kPixelLightsHigh : level_ >= kPixelLightLevel ? kPixelLightsMedium : kVertexLights;
    std::array<std::pair<float, int>, kMaxLights> strength{};
    int reached = 0;
    const Quat toBox = rotation.inverse();
    for (int i = 0; i < lights.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        float reach = 1;
        if (lights.place[k * 4 + 3] > 0.5f) {
            const Vec3 at{lights.place[k * 4], lights.place[k * 4 + 1], lights.place[k * 4 + 2]};
            const Vec3 local = toBox * (at - centre);
            // How far the light lies outside the box along each axis, zero for one inside. A lamp
            // 3 units out with range 5 gives x2 = 9 * 0.04 = 0.36 and a reach of 0.4096 / 2.44,
            // about 0.17, by the shader's own falloff.
            const Vec3 outside{std::max(0.0f, std::abs(local.x) - half.x), std::max(0.0f, std::abs(local.y) - half.y),
                               std::max(0.0f, std::abs(local.z) - half.z)};
            const float x2 = dot(outside, outside) * lights.reach[k * 2];
            if (x2 >= 1) continue;
            reach = (1 - x2) * (1 - x2) / (1 + 4 * x2);
        }
        const float colour = lights.colour[k * 3] + lights.colour[k * 3 + 1] + lights.colour[k * 3 + 2];
        strength[static_cast<std::size_t>(reached++)] = {colour * reach, i};
    }
    const auto kept = std::min(reached, most);
    // Only the lights kept need to be in front, and their order is lost in the mask anyway.
    std::partial_sort(strength.begin(), strength.begin() + kept, strength.begin() + reached,
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    std::uint32_t mask = 0;
    for (int i = 0; i < kept; ++i) mask |= 1u << strength[static_cast<std::size_t>(i)].second;
    return mask;
}

// Counts the masked lights by kind into decimal places, the form surfaceProgram takes: two
// directional lights, a point and three spots make 213. It holds while each kind stays under ten.
int FrameRenderer::layoutOf(const LightSet& lights, std::uint32_t mask) {
    int layout = 0;
    for (int i = 0; i < lights.count; ++i) {
        const float kind = lights.place[static_cast<std::size_t>(i) * 4 + 3];
        if (mask & 1u << i) layout += kind == 0 ? 100 : kind == 1 ? 10 : 1;
    }
    return layout;
}

// A mask means something only within one LightSet, so drawScene empties lightsHeld_ at the start
// of each pass. The program must be current, as glUniform writes to the one in use.
void FrameRenderer::useLights(std::uint32_t mask) {
    // Each program keeps its uniforms: upload only what it does not hold yet.
    const GlProgram& program = *current_;
    auto [held, fresh] = lightsHeld_.try_emplace(&program, mask);
    if (!fresh && held->second == mask) return;
    held->second = mask;
    const LightSet& l = *lights_;
    LightSet picked;
    // In the programs' order: directional lights, points, spots.
    for (const float kind : {0.0f, 1.0f, 2.0f})
        for (int i = 0; i < l.count; ++i) {
            const auto from = static_cast<std::size_t>(i);
            if (!(mask & 1u << i) || l.place[from * 4 + 3] != kind) continue;
            const auto to = static_cast<std::size_t>(picked.count++);
            std::copy_n(l.place.begin() + from * 4, 4, picked.place.begin() + to * 4);
            std::copy_n(l.cone.begin() + from * 4, 4, picked.cone.begin() + to * 4);
            std::copy_n(l.colour.begin() + from * 3, 3, picked.colour.begin() + to * 3);
            std::copy_n(l.reach.begin() + from * 2, 2, picked.reach.begin() + to * 2);
        }
    if (picked.count == 0) return;
    glUniform4fv(program.uniform("uLightPlace"), picked.count, picked.place.data());
    glUniform3fv(program.uniform("uLightColor"), picked.count, picked.colour.data());
    glUniform4fv(program.uniform("uLightCone"), picked.count, picked.cone.data());
    glUniform2fv(program.uniform("uLightReach"), picked.count, picked.reach.data());
}

// Draws all the parts of a Drawable at once and returns the triangle count. Parts at 12 and 18
// with 6 indices each make 18 + 6 - 12 = 12 indices, starting at byte 24, so 4 triangles.
int FrameRenderer::drawElements(const Drawable& d) {
    // A mesh's parts follow each other in its index buffer.
    const MeshPart& first = d.mesh->parts[d.part];
    const MeshPart& last = d.mesh->parts[d.part + d.parts - 1];
    const std::uint32_t count = last.first + last.count - first.first;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first.first) * sizeof(std::uint16_t)));
    return static_cast<int>(count / 3);
}

void FrameRenderer::countCall() {
    ++stats_.drawCalls;
    // On a GPU a flush in the middle of a frame only costs; on the CPU it
    // lets the rasteriser's threads start.
    if (cpuRaster_ && ++callsHeld_ == kHandOverCalls) {
        glFlush();
        callsHeld_ = 0;
    }
}

// Expects useSurface to have made the Drawable's own program current, as the uniforms below go to
// that one. Those a variant does not have are set all the same.
void FrameRenderer::drawPart(const Drawable& d) {
    const GlProgram& program = *current_;
    const Material& m = *d.material;
    useLights(d.lights);
    if (d.texture) {
        // Unit 0 is made active again straight away, because the rest of the renderer binds
        // textures without choosing a unit and expects the atlas there.
        glActiveTexture(GL_TEXTURE0 + kPictureUnit);
        glBindTexture(GL_TEXTURE_2D, d.texture);
        glActiveTexture(GL_TEXTURE0);
    }
    bindMesh(*d.mesh, kMeshStride);
    cullFaces(d.faces);
    glUniformMatrix4fv(program.uniform("uModel"), 1, GL_FALSE, d.model.m.data());
    glUniformMatrix3fv(program.uniform("uNormalMatrix"), 1, GL_FALSE, d.model.normalMatrix().data());
    glUniform3f(program.uniform("uSurfaceScale"), d.surfaceScale.x, d.surfaceScale.y, d.surfaceScale.z);
    glUniform4f(program.uniform("uColor"), m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform3f(program.uniform("uEmission"), m.emission.r, m.emission.g, m.emission.b);
    glUniform1f(program.uniform("uPatternScale"), std::max(m.patternScale, 1e-3f));
    glUniform3f(program.uniform("uPatternColor"), m.patternColor.r, m.patternColor.g, m.patternColor.b);
    // Only the program of the shape's corners has its uniform.
    const float reach = d.renderer->cornerShade;
    if (reach > 0) {
        // Makes vFoot 0 at the foot and 1 at reach above it. For a shape 2 high with a reach of
        // 0.5 the pair is 4 and 2: y -0.5 gives 0, and y -0.25, half a unit higher, gives 1.
        glUniform2f(program.uniform("uFoot"), d.surfaceScale.y / reach, std::abs(d.extent.y) * 0.5f / reach);
        glUniform3f(program.uniform("uCorner"), reach, std::abs(d.extent.x) * 0.5f, std::abs(d.extent.z) * 0.5f);
    }
    stats_.triangles += drawElements(d);
    countCall();
    stats_.parts += static_cast<int>(d.parts);
    // A shape may be split into several Drawables, and exactly one of them starts at part 0.
    if (d.part == 0) ++stats_.shapes;
}

// Appends a label's letters as world-space triangles, eight floats a vertex. The text is laid out
// in the object's units, so the placement's scale stretches it along with the shape. The normal
// goes through the normal matrix, stored by columns, and is made unit length again afterwards.
void FrameRenderer::addLabel(const Drawable& d, std::vector<float>& out) const {
    const Renderer& r = *d.renderer;
    const LabelFace face = LabelFace::of(r.shape, r.size);
    const float width = r.size.x;
    const float height = r.shape == PrimitiveShape::Plane ? r.size.z : r.size.y;
    const float size = font_.scaledSize(r.label, r.labelSize, r.labelFollowsTextSize ? textScale_ : 1, {width, height});
    const TextBlock block = font_.layout(r.label, size, width, 0.5f);
    const std::array<float, 9> turn = d.placement.normalMatrix();
    const Vec3 normal = normalized(Vec3{turn[0] * face.normal.x + turn[3] * face.normal.y + turn[6] * face.normal.z,
                                        turn[1] * face.normal.x + turn[4] * face.normal.y + turn[7] * face.normal.z,
                                        turn[2] * face.normal.x + turn[5] * face.normal.y + turn[8] * face.normal.z});
    auto corner = [&](Vec2 at, Vec2 uv) {
        // The layout runs from 0 to width and down from 0 to minus its height, so these shifts put
        // its middle on the face's centre.
        const Vec3 p = d.placement.transformPoint(face.center + face.xAxis * (at.x - width * 0.5f) +
                                                  face.yAxis * (at.y + block.height * 0.5f));
        out.insert(out.end(), {p.x, p.y, p.z, normal.x, normal.y, normal.z, uv.x, uv.y});
    };
    for (const GlyphQuad& g : block.glyphs) {
        const Vec2 corners[6] = {g.min, {g.max.x, g.min.y}, g.max, g.min, g.max, {g.min.x, g.max.y}};
        const Vec2 uvs[6] = {g.uvMin, {g.uvMax.x, g.uvMin.y}, g.uvMax, g.uvMin, g.uvMax, {g.uvMin.x, g.uvMax.y}};
        for (int i = 0; i < 6; ++i) corner(corners[i], uvs[i]);
    }
}

// Needs lights_ set and blending on. The vertices of all labels go up in one buffer, and each run
// of equal looks is then one call.
void FrameRenderer::drawLabels(const std::vector<Drawable>& drawables, const LightSet& lights, const CameraView& view) {
    // Labels of one colour under the same lights share a call, their letters
    // placed in the world here: software GL pays for every call, and a room
    // of keypads has a hundred labels.
    const auto looks = [](const Drawable* d) {
        const Color c = d->renderer->labelColor;
        return std::tuple{d->lights, c.r, c.g, c.b, c.a};
    };
    std::vector<const Drawable*> labelled;
    for (const Drawable& d : drawables)
        if (d.part == 0 && !d.renderer->label.empty()) labelled.push_back(&d);
    // Sorting by looks brings labels that can share a call together; stable, so equal ones keep
    // the drawables' order.
    std::stable_sort(labelled.begin(), labelled.end(), [&](const Drawable* a, const Drawable* b) { return looks(a) < looks(b); });
    struct Run {
        const Drawable* first;  // its looks
        std::size_t from;       // its first vertex
        int labels;
    };
    std::vector<Run> runs;
    labelVertices_.clear();
    for (const Drawable* d : labelled) {
        if (runs.empty() || looks(runs.back().first) != looks(d)) runs.push_back({d, labelVertices_.size() / 8, 0});
        const std::size_t before = labelVertices_.size();
        addLabel(*d, labelVertices_);
        // A label of nothing but spaces adds no vertices and is not counted.
        runs.back().labels += labelVertices_.size() > before ? 1 : 0;
    }
    if (labelVertices_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, labelBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(labelVertices_.size() * sizeof(float)), labelVertices_.data(),
                 GL_STREAM_DRAW);
    boundMesh_ = nullptr;
    constexpr GLsizei stride = 8 * sizeof(float);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    // The letters are already placed and turned, so the surface vertex shader gets matrices that
    // change nothing.
    static const Matrix4 kWorld;
    static constexpr std::array<float, 9> kUnturned{1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        const std::size_t to = i + 1 < runs.size() ? runs[i + 1].from : labelVertices_.size() / 8;
        if (to == run.from) continue;
        const std::uint32_t mask = run.first->lights;
        const Color c = run.first->renderer->labelColor;
        // Passed as flat, since a letter's normal is the same at all its corners and needs no
        // normalising per pixel.
        useSurface(programFor(SurfacePattern::Plain, false, true, layoutOf(lights, mask), Corners::None, true), view);
        useLights(mask);
        const GlProgram& program = *current_;
        glUniformMatrix4fv(program.uniform("uModel"), 1, GL_FALSE, kWorld.m.data());
        glUniformMatrix3fv(program.uniform("uNormalMatrix"), 1, GL_FALSE, kUnturned.data());
        glUniform4f(program.uniform("uColor"), c.r, c.g, c.b, c.a);
        glUniform3f(program.uniform("uEmission"), 0, 0, 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.from), static_cast<GLsizei>(to - run.from));
        countCall();
        stats_.labels += run.labels;
    }
}

// Gathers shadows and then particles into one buffer for a single call. The caller has turned
// blending on and depth writes off, so dots lie behind solid shapes but do not cut into each
// other.
void FrameRenderer::drawSoftDots(World& world, const std::vector<Drawable>& drawables, const CameraView& view) {
    dotVertices_.clear();
    // Contact shadows: a blurred footprint a little wider than the shape's
    // bounds, just above what it stands on.
    if (level_ >= kPixelLightLevel)
        for (const Drawable& d : drawables) {
            if (d.part != 0 || !d.renderer->contactShadow) continue;
            const Transform& t = d.renderer->transform();
            Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
            // The three bits of k choose a side on each axis, which visits all eight corners of
            // the turned box.
            for (int k = 0; k < 8; ++k) {
                const Vec3 corner{(k & 1 ? 0.5f : -0.5f) * d.extent.x, (k & 2 ? 0.5f : -0.5f) * d.extent.y,
                                  (k & 4 ? 0.5f : -0.5f) * d.extent.z};
                const Vec3 w = t.position() + t.rotation() * corner;
                lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
                hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
            }
            constexpr float kSpread = 0.9f, kLift = 0.01f;
            // The spread multiplies the full width but is used as a half extent, so a shape 2 wide
            // gets a dot 3.6 across, whose outer part has faded to almost nothing. The lift keeps
            // it from lying in the same plane as the floor.
            addDot(dotVertices_, {(lo.x + hi.x) / 2, lo.y + kLift, (lo.z + hi.z) / 2}, {(hi.x - lo.x) * kSpread, 0, 0},
                   {0, 0, (hi.z - lo.z) * kSpread}, {0, 0, 0, kShadowDarkness});
            ++stats_.shadows;
        }
    // Particles face the camera.
    const Vec3 right = view.rotation * Vec3{1, 0, 0}, up = view.rotation * Vec3{0, 1, 0};
    for (const ParticleEmitter* e : world.rendering().particleEmitters()) {
        if (!isOn(*e)) continue;
        for (const Particle& p : e->particles()) {
            const float half = e->sizeOf(p) * 0.5f;
            addDot(dotVertices_, p.position, right * half, up * half, e->colorOf(p));
            ++stats_.particles;
        }
    }
    if (dotVertices_.empty()) return;
    current_ = nullptr;
    glUseProgram(dots_.id());
    glUniformMatrix4fv(dots_.uniform("uViewProjection"), 1, GL_FALSE, view.viewProjection().m.data());
    glBindBuffer(GL_ARRAY_BUFFER, dotBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dotVertices_.size() * sizeof(float)), dotVertices_.data(),
                 GL_STREAM_DRAW);
    boundMesh_ = nullptr;
    constexpr GLsizei stride = kDotFloats * sizeof(float);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glVertexAttribPointer(kUiColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(dotVertices_.size() / kDotFloats));
    ++stats_.drawCalls;
}

// Draws the interface from the given vertex on, leaving out what an opaque cover hides. Props are
// moved to match: with from at 600, a quad at 612 starts at 12. Those before from are skipped, so
// icons under a cover are not even made.
void FrameRenderer::drawInterface(World& world, std::size_t from) {
    stats_.uiTriangles = static_cast<int>((interface_.size() - from) / 3);
    std::vector<std::pair<std::size_t, GLuint>> props;  // each prop quad's first vertex and texture
    for (const PropQuad& q : painter_->props())
        if (q.first >= from) props.emplace_back(q.first - from, propTexture(world, q.prop));
    // After the props' textures: drawing one may paint pictures through uiVertices_.
    uiVertices_.assign(interface_.begin() + static_cast<std::ptrdiff_t>(from), interface_.end());
    drawUiVertices(screenOf(world), props);
}

// Draws one view of the scene into the bound target; the caller has set the viewport and cleared.
// The view is a copy because its far depth comes from what is collected. No second pass may start
// inside this one, as lights_, current_ and lightsHeld_ belong to a single pass.
void FrameRenderer::drawScene(World& world, CameraView view, const Pass& pass) {
    const LightSet lights = pass.lights ? *pass.lights : lightsOf(world, view);
    lights_ = &lights;
    lightsHeld_.clear();
    current_ = nullptr;
    float farDepth = 1;
    std::vector<Drawable> drawables = collect(world, view, farDepth, pass, &lights);
    view.farDepth = farDepth;
    // What fills much of the view (walls, floors) is a backdrop.
    const float view2 = 4 * view.halfView.x * view.halfView.y * kBackdropShare;
    for (Drawable& d : drawables) {
        const float a = std::abs(d.extent.x), b = std::abs(d.extent.y), c = std::abs(d.extent.z);
        d.backdrop = std::max({a * b, b * c, a * c}) >= view2;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Solid shapes by program, each program's nearest first, so hidden
    // surfaces cost little, and the backdrop after the rest, so only what
    // shows of it is shaded; then labels over them; then shadows and
    // particles; then see-through parts from the back forward.
    std::stable_sort(drawables.begin(), drawables.end(), [](const Drawable& a, const Drawable& b) {
        // Pointers to separate objects have a dependable order only through std::less; a plain <
        // would not promise the consistent order that sorting needs.
        if (a.backdrop != b.backdrop) return b.backdrop;
        if (a.program != b.program) return std::less<>{}(a.program, b.program);
        return a.depth < b.depth;
    });
    glDisable(GL_BLEND);
    for (const Drawable& d : drawables)
        if (!d.seeThrough) {
            useSurface(*d.program, view);
            drawPart(d);
        }
    // Labels and dots may face either way. The see-through parts drawn below ask for both faces
    // too, so a pass ends with culling off, as the interface and the object pass expect.
    cullFaces(Faces::Both);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth writes are still on here. The label shader discards pixels with next to no coverage,
    // so the blank part of a letter's quad leaves no depth behind.
    if (font_.loaded()) drawLabels(drawables, lights, view);
    // What follows is tested against the solid shapes but writes no depth, so one see-through
    // surface cannot hide another.
    glDepthMask(GL_FALSE);
    drawSoftDots(world, drawables, view);
    std::stable_sort(drawables.begin(), drawables.end(), [](const Drawable& a, const Drawable& b) { return a.depth > b.depth; });
    for (const Drawable& d : drawables)
        if (d.seeThrough) {
            useSurface(*d.program, view);
            drawPart(d);
        }
    // Must be on again before the next glClear, which would otherwise leave the depth buffer as it
    // is.
    glDepthMask(GL_TRUE);
    lights_ = nullptr;
}

// The quality level and text scale are read first, as all the passes below use them. The textures
// come before the screen is cleared because they draw into other targets. When start has not
// succeeded, the frame ends after the clear.
void FrameRenderer::draw(World& world) {
    stats_ = {};
    callsHeld_ = 0;
    level_ = world.rendering().qualityLevel();
    textScale_ = world.ui().textScale();
    for (GLuint a : {0u, 1u, 2u}) glEnableVertexAttribArray(a);
    boundMesh_ = nullptr;
    if (ready_) {
        const KeepTarget keep;
        updateTextures(world);
    }
    const Vec2 screen = screenOf(world);
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    glClearColor(kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!ready_) return;
    if (multisampleSwitch_) (level_ >= kHighlightLevel ? glEnable : glDisable)(GL_MULTISAMPLE_EXT);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The interface is laid out first: where an opaque rectangle of it covers
    // the whole screen (the opening's black, a splash), what lies under it,
    // the scene included, is not drawn.
    painter_->paint(world, interface_);
    const std::size_t from = coveredFrom(interface_, screen, font_.whiteUv());
    // Without a main camera the interface is still drawn, over the background colour.
    if (const Camera* camera = world.rendering().mainCamera(); camera && from == 0)
        drawScene(world, CameraView::of(*camera, screen, 1), {});
    drawInterface(world, from);
    glDisable(GL_BLEND);
}

// Finds what is at a pixel by drawing every shape in a flat colour that encodes its number, then
// reading that one pixel back. It returns null off the screen, without a camera and over the
// background. Blending is off, so a see-through shape is found just like a solid one.
SceneObject* FrameRenderer::objectAt(World& world, Vec2 pixel) {
    const Camera* camera = world.rendering().mainCamera();
    const Vec2 screen = screenOf(world);
    // Floor comes before the cast, which rounds towards zero: -0.5 becomes -1 and is refused,
    // where the cast alone would make it 0.
    const int x = static_cast<int>(std::floor(pixel.x)), y = static_cast<int>(std::floor(pixel.y));
    if (!ready_ || !camera || x < 0 || y < 0 || x >= static_cast<int>(screen.x) || y >= static_cast<int>(screen.y))
        return nullptr;
    if (!pickTarget_.bind(static_cast<int>(screen.x), static_cast<int>(screen.y))) {
        log::error("The renderer cannot make the offscreen target of its object pass");
        return nullptr;
    }
    // Taken anew so that the shapes get the same detail here as on screen.
    level_ = world.rendering().qualityLevel();
    float farDepth = 1;
    CameraView view = CameraView::of(*camera, screen, 1);
    // No lights are needed for flat colours, and the list stays in collect's order because the
    // numbering depends on it.
    const std::vector<Drawable> drawables = collect(world, view, farDepth, {}, nullptr);
    view.farDepth = farDepth;
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glUseProgram(ids_.id());
    current_ = nullptr;
    glUniformMatrix4fv(ids_.uniform("uViewProjection"), 1, GL_FALSE, view.viewProjection().m.data());
    for (GLuint a : {0u, 1u, 2u}) glEnableVertexAttribArray(a);
    boundMesh_ = nullptr;
    // Object numbers from 1 in the red, green and blue bytes; 0 is the
    // background. Every part of a renderer carries its renderer's number.
    std::vector<const Renderer*> numbered;
    for (const Drawable& d : drawables) {
        // A new number begins with each part 0; the renderer's later parts find the same size and
        // so the same number.
        if (d.part == 0) numbered.push_back(d.renderer);
        const auto n = static_cast<std::uint32_t>(numbered.size());
        bindMesh(*d.mesh, kMeshStride);
        glUniformMatrix4fv(ids_.uniform("uModel"), 1, GL_FALSE, d.model.m.data());
        // Number 300 is 1 * 256 + 44, so green is 1 / 255 and blue 44 / 255, values that eight-bit
        // channels store exactly.
        glUniform4f(ids_.uniform("uId"), static_cast<float>(n >> 16 & 255) / 255, static_cast<float>(n >> 8 & 255) / 255,
                    static_cast<float>(n & 255) / 255, 1);
        drawElements(d);
    }
    // The shift drops the alpha byte at the low end, so 0x00012CFF gives 0x12C, which is 300
    // again.
    const std::uint32_t n = pickTarget_.readPixel(x, y) >> 8;
    OffscreenTarget::unbind();
    return n == 0 || n > numbered.size() ? nullptr : &numbered[n - 1]->object();
}

}  // namespace eng::render
