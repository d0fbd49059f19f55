#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/CameraView.h"
#include "engine/render/PrimitiveMesh.h"

namespace eng::render {
namespace {

// Attribute locations, as the programs bind them.
constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2;  // lit and object-number programs
constexpr GLuint kUiColor = 2;                         // interface: position, uv, colour

constexpr GLint kMeshStride = sizeof(MeshVertex);

// Lighting is worked out at the vertices (flat faces are divided into a grid
// for it, see PrimitiveMesh): far cheaper per pixel than lighting each pixel,
// which matters on phones and in software GL.
const char* kLitVertex = R"(#version 100
const int kMaxLights = 8;
attribute vec3 aPosition;
attribute vec3 aNormal;
attribute vec2 aUv;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uAmbient;
uniform int uLightCount;
uniform vec4 uLightPlace[kMaxLights];  // w 0: a direction towards the light; w 1: a position
uniform vec3 uLightColor[kMaxLights];
uniform float uLightRange[kMaxLights];
varying vec4 vColor;
varying vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 light = vec3(uAmbient);
    for (int i = 0; i < kMaxLights; ++i) {
        if (i >= uLightCount) break;
        vec3 towards = uLightPlace[i].xyz;
        float reach = 1.0;
        if (uLightPlace[i].w > 0.5) {
            vec3 d = uLightPlace[i].xyz - world.xyz;
            float distance = length(d);
            towards = d / max(distance, 0.0001);
            float f = clamp(1.0 - distance / uLightRange[i], 0.0, 1.0);
            reach = f * f;
        }
        light += uLightColor[i] * reach * (0.5 + 0.5 * dot(n, towards));
    }
    vColor = vec4(min(uColor.rgb * light + uEmission, vec3(1.0)), uColor.a);
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Labels (TEXTURED) take their coverage from the atlas; shapes neither sample
// nor discard, so the depth test can reject hidden pixels early.
const char* kLitFragment = R"(
precision mediump float;
uniform sampler2D uAtlas;
varying vec4 vColor;
varying vec2 vUv;
void main() {
#ifdef TEXTURED
    float coverage = texture2D(uAtlas, vUv).a;
    if (coverage < 0.01) discard;
    gl_FragColor = vec4(vColor.rgb, vColor.a * coverage);
#else
    gl_FragColor = vColor;
#endif
}
)";

const char* kIdFragment = R"(#version 100
precision mediump float;
uniform vec4 uId;
void main() { gl_FragColor = uId; }
)";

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

const char* kUiFragment = R"(#version 100
precision mediump float;
uniform sampler2D uAtlas;
varying vec2 vUv;
varying vec4 vColor;
void main() { gl_FragColor = vec4(vColor.rgb, vColor.a * texture2D(uAtlas, vUv).a); }
)";

Vec2 screenOf(World& world) {
    const Input& in = world.input();
    return {static_cast<float>(std::max(1, in.screenWidth())), static_cast<float>(std::max(1, in.screenHeight()))};
}

bool isOn(const Component& c) { return c.object().activeInHierarchy() && !c.destroyPending() && !c.object().destroyPending(); }

}  // namespace

FrameRenderer::FrameRenderer() = default;

FrameRenderer::~FrameRenderer() {
    for (Mesh& m : meshes_) {
        if (m.vertices) glDeleteBuffers(1, &m.vertices);
        if (m.indices) glDeleteBuffers(1, &m.indices);
    }
    if (labelBuffer_) glDeleteBuffers(1, &labelBuffer_);
    if (uiBuffer_) glDeleteBuffers(1, &uiBuffer_);
    if (atlas_) glDeleteTextures(1, &atlas_);
}

bool FrameRenderer::start(const std::filesystem::path& content) {
    std::string why;
    const std::string shapes = std::string("#version 100\n") + kLitFragment;
    const std::string labels = std::string("#version 100\n#define TEXTURED\n") + kLitFragment;
    if (!lit_.build(kLitVertex, shapes.c_str(), {"aPosition", "aNormal", "aUv"}, why) ||
        !labels_.build(kLitVertex, labels.c_str(), {"aPosition", "aNormal", "aUv"}, why) ||
        !ids_.build(kLitVertex, kIdFragment, {"aPosition", "aNormal", "aUv"}, why) ||
        !ui_.build(kUiVertex, kUiFragment, {"aPosition", "aUv", "aColor"}, why)) {
        log::error("The renderer's GL programs do not build: " + why);
        return false;
    }
    const std::filesystem::path font = std::filesystem::exists(content / kFontFile) ? content / kFontFile : kSystemFontFile;
    if (!font_.load(font, why)) log::error("No font for labels and texts: " + why);
    const ContentFolder folder(content);
    pictures_.load(folder, [](const std::string& message) { log::error(message); });
    painter_ = std::make_unique<CanvasPainter>(font_, pictures_);

    // One texture for everything: glyph coverage, with a white block for plain
    // shapes (a single white texel when there is no font).
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::uint8_t white = 255;
    const bool hasFont = font_.loaded();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, hasFont ? Font::kAtlasSize : 1, hasFont ? Font::kAtlasSize : 1, 0,
                 GL_ALPHA, GL_UNSIGNED_BYTE, hasFont ? font_.atlas().data() : &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    const Vec2 plain = font_.whiteUv();
    for (std::size_t s = 0; s < meshes_.size(); ++s) {
        const bool fine = s >= kShapes;
        const auto shape = static_cast<PrimitiveShape>(fine ? fineShape(s) : s);
        PrimitiveMesh mesh = PrimitiveMesh::build(shape, fine ? kFineCells : 1);
        for (MeshVertex& v : mesh.vertices) v.uv = plain;
        Mesh& m = meshes_[s];
        glGenBuffers(1, &m.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &m.indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        m.count = static_cast<GLsizei>(mesh.indices.size());
    }
    glGenBuffers(1, &labelBuffer_);
    glGenBuffers(1, &uiBuffer_);
    ready_ = true;
    return true;
}

std::vector<FrameRenderer::Drawable> FrameRenderer::collect(World& world, const CameraView& view,
                                                            float& farDepth) const {
    std::vector<Drawable> out;
    farDepth = 1;
    for (const Renderer* r : world.rendering().renderers()) {
        if (!r->enabled || !isOn(*r)) continue;
        const Transform& t = r->transform();
        const Vec3 scale = t.lossyScale();
        const Vec3 extent = scaled(scale, r->size);
        Drawable d{r, meshFor(r->shape, extent), Matrix4::placement(t.position(), t.rotation(), extent),
                   Matrix4::placement(t.position(), t.rotation(), scale), view.depthOf(t.position()),
                   !r->materials.empty() && r->materials[0].color.a < 1};
        // Far enough for the whole shape: its centre's depth plus its half diagonal.
        const float reach = extent.length() * 0.5f;
        farDepth = std::max(farDepth, d.depth + reach + 1);
        out.push_back(d);
    }
    return out;
}

std::size_t FrameRenderer::fineShape(std::size_t mesh) {
    constexpr PrimitiveShape kFlat[] = {PrimitiveShape::Box, PrimitiveShape::Plane, PrimitiveShape::Quad};
    return static_cast<std::size_t>(kFlat[mesh - kShapes]);
}

int FrameRenderer::meshFor(PrimitiveShape shape, Vec3 extent) {
    float a = std::abs(extent.x), b = std::abs(extent.y), c = std::abs(extent.z);
    // The second largest extent: a side at least that big on both of its axes.
    const float side = std::max(std::min(a, b), std::min(std::max(a, b), c));
    if (side < kFineSide) return static_cast<int>(shape);
    switch (shape) {
        case PrimitiveShape::Box: return static_cast<int>(kShapes);
        case PrimitiveShape::Plane: return static_cast<int>(kShapes) + 1;
        case PrimitiveShape::Quad: return static_cast<int>(kShapes) + 2;
        default: return static_cast<int>(shape);
    }
}

void FrameRenderer::bindMesh(int s, GLint stride) {
    if (s == boundShape_) return;
    boundShape_ = s;
    const Mesh& m = meshes_[static_cast<std::size_t>(s)];
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
}

void FrameRenderer::useLit(const GlProgram& program, World& world, const CameraView& view) {
    current_ = &program;
    glUseProgram(program.id());
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE, view.viewProjection().m.data());
    glUniform1i(program.uniform("uAtlas"), 0);
    std::array<float, kMaxLights * 4> place{};
    std::array<float, kMaxLights * 3> colour{};
    std::array<float, kMaxLights> range{};
    int count = 0;
    const auto& lights = world.rendering().lights();
    if (lights.empty()) {
        // A bare scene is lit from the camera.
        const Vec3 towards = view.rotation * Vec3{0, 0, -1};
        place = {towards.x, towards.y, towards.z, 0};
        colour[0] = colour[1] = colour[2] = 1;
        range[0] = 1;
        count = 1;
    }
    for (const Light* l : lights) {
        if (count == kMaxLights) break;
        if (!l->enabled || !isOn(*l)) continue;
        const auto i = static_cast<std::size_t>(count++);
        const Transform& t = l->transform();
        const Vec3 p = l->kind == LightKind::Point ? t.position() : -t.forward();
        place[i * 4] = p.x, place[i * 4 + 1] = p.y, place[i * 4 + 2] = p.z;
        place[i * 4 + 3] = l->kind == LightKind::Point ? 1.0f : 0.0f;
        colour[i * 3] = l->color.r * l->intensity;
        colour[i * 3 + 1] = l->color.g * l->intensity;
        colour[i * 3 + 2] = l->color.b * l->intensity;
        range[i] = std::max(l->range, 1e-3f);
    }
    glUniform1i(program.uniform("uLightCount"), count);
    glUniform4fv(program.uniform("uLightPlace"), kMaxLights, place.data());
    glUniform3fv(program.uniform("uLightColor"), kMaxLights, colour.data());
    glUniform1fv(program.uniform("uLightRange"), kMaxLights, range.data());
    glUniform1f(program.uniform("uAmbient"), kAmbient);
}

void FrameRenderer::drawShape(const Drawable& d) {
    bindMesh(d.mesh, kMeshStride);
    const Material m = d.renderer->materials.empty() ? Material{} : d.renderer->materials[0];
    glUniformMatrix4fv(current_->uniform("uModel"), 1, GL_FALSE, d.model.m.data());
    glUniformMatrix3fv(current_->uniform("uNormalMatrix"), 1, GL_FALSE, d.model.normalMatrix().data());
    glUniform4f(current_->uniform("uColor"), m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform3f(current_->uniform("uEmission"), m.emission.r, m.emission.g, m.emission.b);
    glDrawElements(GL_TRIANGLES, meshes_[static_cast<std::size_t>(d.mesh)].count, GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
    ++stats_.shapes;
}

void FrameRenderer::drawLabel(const Drawable& d) {
    const Renderer& r = *d.renderer;
    const LabelFace face = LabelFace::of(r.shape, r.size);
    const float width = r.size.x;
    const TextBlock block = font_.layout(r.label, r.labelSize, width, 0.5f);
    if (block.glyphs.empty()) return;
    labelVertices_.clear();
    auto corner = [&](Vec2 at, Vec2 uv) {
        const Vec3 p = face.center + face.xAxis * (at.x - width * 0.5f) + face.yAxis * (at.y + block.height * 0.5f);
        labelVertices_.insert(labelVertices_.end(), {p.x, p.y, p.z, face.normal.x, face.normal.y, face.normal.z, uv.x, uv.y});
    };
    for (const GlyphQuad& g : block.glyphs) {
        const Vec2 corners[6] = {g.min, {g.max.x, g.min.y}, g.max, g.min, g.max, {g.min.x, g.max.y}};
        const Vec2 uvs[6] = {g.uvMin, {g.uvMax.x, g.uvMin.y}, g.uvMax, g.uvMin, g.uvMax, {g.uvMin.x, g.uvMax.y}};
        for (int i = 0; i < 6; ++i) corner(corners[i], uvs[i]);
    }
    glBindBuffer(GL_ARRAY_BUFFER, labelBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(labelVertices_.size() * sizeof(float)), labelVertices_.data(),
                 GL_STREAM_DRAW);
    boundShape_ = -1;
    constexpr GLsizei stride = 8 * sizeof(float);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    glUniformMatrix4fv(current_->uniform("uModel"), 1, GL_FALSE, d.placement.m.data());
    glUniformMatrix3fv(current_->uniform("uNormalMatrix"), 1, GL_FALSE, d.placement.normalMatrix().data());
    glUniform4f(current_->uniform("uColor"), r.labelColor.r, r.labelColor.g, r.labelColor.b, r.labelColor.a);
    glUniform3f(current_->uniform("uEmission"), 0, 0, 0);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(labelVertices_.size() / 8));
    ++stats_.drawCalls;
    ++stats_.labels;
}

void FrameRenderer::drawInterface(World& world) {
    painter_->paint(world, uiVertices_);
    stats_.uiTriangles = static_cast<int>(uiVertices_.size() / 3);
    if (uiVertices_.empty()) return;
    const Vec2 screen = screenOf(world);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glUseProgram(ui_.id());
    glUniform2f(ui_.uniform("uScreen"), screen.x, screen.y);
    glUniform1i(ui_.uniform("uAtlas"), 0);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices_.size() * sizeof(UiVertex)), uiVertices_.data(),
                 GL_STREAM_DRAW);
    boundShape_ = -1;
    constexpr GLsizei stride = sizeof(UiVertex);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, u)));
    glVertexAttribPointer(kUiColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, r)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiVertices_.size()));
    ++stats_.drawCalls;
}

void FrameRenderer::draw(World& world) {
    stats_ = {};
    const Vec2 screen = screenOf(world);
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    glClearColor(kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!ready_) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (GLuint a : {0u, 1u, 2u}) glEnableVertexAttribArray(a);
    boundShape_ = -1;

    if (const Camera* camera = world.rendering().mainCamera()) {
        float farDepth = 1;
        CameraView view = CameraView::of(*camera, screen, 1);
        std::vector<Drawable> drawables = collect(world, view, farDepth);
        view.farDepth = farDepth;
        useLit(lit_, world, view);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // Solid shapes nearest first, so hidden surfaces cost little; then
        // labels over them; then see-through shapes from the back forward.
        std::stable_sort(drawables.begin(), drawables.end(),
                         [](const Drawable& a, const Drawable& b) { return a.depth < b.depth; });
        glDisable(GL_BLEND);
        for (const Drawable& d : drawables)
            if (!d.seeThrough) drawShape(d);
        glEnable(GL_BLEND);
        if (font_.loaded()) {
            useLit(labels_, world, view);
            for (const Drawable& d : drawables)
                if (!d.renderer->label.empty()) drawLabel(d);
            useLit(lit_, world, view);
        }
        glDepthMask(GL_FALSE);
        for (auto it = drawables.rbegin(); it != drawables.rend(); ++it)
            if (it->seeThrough) drawShape(*it);
        glDepthMask(GL_TRUE);
    }
    drawInterface(world);
    glDisable(GL_BLEND);
}

SceneObject* FrameRenderer::objectAt(World& world, Vec2 pixel) {
    const Camera* camera = world.rendering().mainCamera();
    const Vec2 screen = screenOf(world);
    const int x = static_cast<int>(std::floor(pixel.x)), y = static_cast<int>(std::floor(pixel.y));
    if (!ready_ || !camera || x < 0 || y < 0 || x >= static_cast<int>(screen.x) || y >= static_cast<int>(screen.y))
        return nullptr;
    if (!pickTarget_.bind(static_cast<int>(screen.x), static_cast<int>(screen.y))) {
        log::error("The renderer cannot make the offscreen target of its object pass");
        return nullptr;
    }
    float farDepth = 1;
    CameraView view = CameraView::of(*camera, screen, 1);
    const std::vector<Drawable> drawables = collect(world, view, farDepth);
    view.farDepth = farDepth;
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glUseProgram(ids_.id());
    glUniformMatrix4fv(ids_.uniform("uViewProjection"), 1, GL_FALSE, view.viewProjection().m.data());
    for (GLuint a : {0u, 1u, 2u}) glEnableVertexAttribArray(a);
    boundShape_ = -1;
    // Object numbers from 1 in the red, green and blue bytes; 0 is the background.
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        const auto n = static_cast<std::uint32_t>(i + 1);
        bindMesh(drawables[i].mesh, kMeshStride);
        glUniformMatrix4fv(ids_.uniform("uModel"), 1, GL_FALSE, drawables[i].model.m.data());
        glUniform4f(ids_.uniform("uId"), static_cast<float>(n >> 16 & 255) / 255, static_cast<float>(n >> 8 & 255) / 255,
                    static_cast<float>(n & 255) / 255, 1);
        glDrawElements(GL_TRIANGLES, meshes_[static_cast<std::size_t>(drawables[i].mesh)].count,
                       GL_UNSIGNED_SHORT, nullptr);
    }
    const std::uint32_t n = pickTarget_.readPixel(x, y) >> 8;
    OffscreenTarget::unbind();
    return n == 0 || n > drawables.size() ? nullptr : &drawables[n - 1].renderer->object();
}

}  // namespace eng::render
