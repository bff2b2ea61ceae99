#include "host/gl_renderer.h"

#include "engine/base/log.h"
#include "host/driver_warmup.h"
#include "host/gl_program.h"
#include "host/gl_textures.h"
#include "host/gl_vertices.h"

#include <chrono>
#include <set>
#include <string_view>
#include <utility>

namespace host {

using engine::DrawList;
using engine::ImagePass;
using engine::Material;
using engine::Mesh;
using engine::Rect;
using engine::Texture;
using engine::Vec2;
using engine::View;

namespace {

/// Shaders get the time within this period, so that it never loses its precision.
constexpr double kClockPeriodSeconds = 3600;
/// The software driver paints an upright quad as one rectangle, several times faster than as two triangles, but only
/// when both triangles reach it together, and it cuts what it is handed into pieces of some 80 vertices. Twenty quads
/// are the most that never part.
constexpr std::size_t kSoftwareIndicesPerCall = 20 * 6;
/// Well over the flushes of our busiest frame, in the last boss's fight, which paints into five targets, copies the
/// screen and flushes after the sky. Each flush leaves the software driver a record of its work.
constexpr int kDriverRecordsToReuse = 32;
/// A shader's first draws cost the software driver several milliseconds each. A rehearsal that has run this long
/// leaves the rest of the scene's draws to the next frame, so that no frame meets more than one of them.
constexpr std::chrono::microseconds kRehearsalPerFrame{2000};
/// What was drawn into an image lies bottom row first.
constexpr Rect kBottomUp{0, 1, 1, -1};

bool paintingInSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
}

/// A framebuffer to draw into or copy from.
struct Surface {
    GLuint framebuffer = 0;
    glm::ivec2 size{0};
};

Surface surfaceOf(GlImage& image) {
    return {image.framebuffer(), image.size()};
}

View pixelsOf(glm::ivec2 size) {
    return {Vec2(size) / 2.f, Vec2(size) / 2.f};
}

std::array<float, 9> toClipSpace(const View& view) {
    const auto turn = [&](Vec2 offset) { return engine::rotated(offset, -view.angle) / view.halfSize; };
    const Vec2 x = turn({1, 0}), y = turn({0, 1}), shift = turn(-view.centre);
    return {x.x, x.y, 0, y.x, y.y, 0, shift.x, shift.y, 1};
}

void setSwitch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void clipTo(const std::optional<Rect>& area) {
    setSwitch(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    const glm::ivec2 low = glm::round(area->min());
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(area->max())) - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
}

/// Reads what has been painted on the screen, as a copy of it.
bool readsScreen(const ImagePass& pass) {
    return !pass.mesh && !pass.source && (pass.material || pass.target);
}

bool readsScreen(const DrawList& list) {
    return std::ranges::any_of(list.imageEffects, [](const ImagePass& pass) { return readsScreen(pass); }) ||
           (!list.skyHidden &&
            std::ranges::any_of(list.afterSky, [](const ImagePass& pass) { return readsScreen(pass); }));
}

void clearTo(engine::Color color) {
    clipTo({});
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

class Renderer::Painter {
public:
    explicit Painter(Loading loading);

    void render(const DrawList& list, glm::ivec2 size);

    GlTextures textures;
    int drawCalls = 0;
    bool sceneShown = false;

private:
    void beginFrame(const DrawList& list, glm::ivec2 size);
    bool picturesArrived(const DrawList& list);
    void paint(const DrawList& list);
    /// Paints the list where it can't be seen, so that its shaders are ready when it is shown. Gives whether every
    /// draw was reached.
    bool rehearse(const DrawList& list);
    void draw(const Mesh& mesh, const View& view, Surface target, std::size_t firstBatch = 0);
    /// Binds the target and hands OpenGL the mesh.
    void prepare(const Mesh& mesh, const View& view, Surface target);
    void drawBatch(const Mesh::Batch& batch, const std::optional<Rect>& scissor);
    /// Paints the batch at a share of the target's resolution, then stretches that over the target.
    void drawReduced(const Mesh::Batch& batch, float resolution, Surface target);
    /// With `hiddenSky`, what it copies of the screen is that sky, painted straight onto the copy at the copy's size.
    void run(const ImagePass& pass, const DrawList* hiddenSky = nullptr);
    /// Between images of one size it is the driver's plain copy. Otherwise it is a draw, since the driver's code for
    /// any other copy is never cached, and building it costs 40 to 95 ms in every run.
    void copy(const Texture* from, Surface to);
    /// Logs a kind of draw that the warm-up doesn't know, once.
    void meet(const DrawKind& kind);
    /// The software driver records the work between flushes for its threads to paint, and keeps each record, with a
    /// hold on every texture it drew from, until it takes that record up again. It takes the first one that its
    /// threads have finished, so records that only a busy frame needed, with many targets, can hold a freed page for
    /// good. A run of tiny flushes, queued behind a frame's work, takes each of them up and lets the page go.
    void releaseDriverHolds();

    const bool inSoftware = paintingInSoftware();
    /// A batch is handed to OpenGL in pieces of at most so many indices.
    const std::size_t indicesPerCall = inSoftware ? kSoftwareIndicesPerCall : SIZE_MAX;
    int scene = -1;
    /// Painting to prepare the shaders, where it can't be seen, which each paced scene does once, over a few frames.
    bool rehearsing = false;
    int rehearsed = -1;
    /// The batches that the scene's rehearsal has drawn so far. Each frame's draws at least one more.
    int rehearsalReach = 0;
    int rehearsalDrawn = 0;
    bool rehearsalCut = false;
    std::chrono::steady_clock::time_point rehearsalDue;
    bool shownBefore = false;
    /// While streaming, which keeps the frames coming, a paced scene waits in the dark until the warm-up has done.
    std::optional<DriverWarmup> warmup;
    std::set<DrawKind> kindsMet;
    /// Of the draw at hand, kept to spare each draw making one.
    DrawKind drawing;
    GlVertices vertices;
    std::map<std::string, GlProgram> programs;
    /// The uniforms that every shader is offered.
    Material common;
    /// The framebuffer that a frame is for.
    Surface window;
    /// Where the frame is painted: the window, or the canvas.
    Surface screen;
    /// Takes the place of the window in a frame that reads what has been painted, since the window can't be read
    /// without one of the copies that `copy` spares.
    std::optional<Texture> canvas;
    /// The canvas, in a frame that is painted on it.
    const Texture* painting = nullptr;
    /// Stands in for the screen where a shader must read it.
    std::optional<Texture> screenCopy;
    /// Where a material paints at less than the target's resolution.
    std::optional<Texture> reduced;
    /// Pages have been freed since the driver last let go of what it held.
    bool driverMayHoldPages = false;
    /// A pixel to flush work into, for `releaseDriverHolds`.
    std::optional<GlImage> flushTarget;
};

Renderer::Painter::Painter(Loading loading) : textures(loading == Loading::Streamed) {
    std::vector<DrawKind> listed = DrawKind::listed();
    kindsMet = {listed.begin(), listed.end()};
    if (textures.streaming()) warmup.emplace(std::move(listed));
    setOurBlending();
}

void Renderer::Painter::render(const DrawList& list, glm::ivec2 size) {
    beginFrame(list, size);
    const bool warmedUp = !warmup || warmup->finished();
    // While pictures stream in, a new scene's first frame has had the scene built, and a frame that hands pictures
    // over has had that work: either would be late if it painted as well. The screen is dark at a change anyway.
    // The first scene of all is shown as soon as it can be, since the player is waiting for the game to start.
    const bool paced = textures.streaming() && shownBefore;
    const bool entered = std::exchange(scene, list.scene) != list.scene;
    if (entered) {
        sceneShown = false;
        rehearsalReach = 0;
    }
    const bool shownLastFrame = sceneShown;
    if (!paced) textures.liftUploadLimit();
    if (entered && paced) textures.holdUploads();
    bool ready = sceneShown || (picturesArrived(list) && !textures.busy());
    // The first draw of a shader, or of one with a new kind of texture or blending, costs the software driver a long
    // frame, which is better had in the dark, on one pixel. Without the driver's cache of them on disk, even the
    // plain sprites of a new scene are new in that way.
    if (ready && !sceneShown && paced && rehearsed != scene) {
        if (warmedUp && rehearse(list)) rehearsed = scene;
        ready = false;
    }
    sceneShown = ready;
    // The driver's first frame is by far its slowest, and is best got over while the first pictures are read.
    if (sceneShown || programs.empty()) paint(list);
    if (!sceneShown) clearTo({0, 0, 0, 1});
    // Queued behind a whole painted frame, which isn't the scene's first, the flushes wait their turn.
    if (driverMayHoldPages && shownLastFrame && sceneShown) releaseDriverHolds();
    shownBefore = shownBefore || sceneShown;
    if (textures.endFrame(list.scene) && inSoftware) driverMayHoldPages = true;
}

bool Renderer::Painter::rehearse(const DrawList& list) {
    rehearsing = true;
    rehearsalDrawn = 0;
    rehearsalCut = false;
    rehearsalDue = std::chrono::steady_clock::now() + kRehearsalPerFrame;
    paint(list);
    rehearsing = false;
    rehearsalReach = rehearsalCut ? rehearsalDrawn : 0;
    return !rehearsalCut;
}

void Renderer::Painter::releaseDriverHolds() {
    driverMayHoldPages = false;
    if (!flushTarget) flushTarget.emplace(Texture::Size(1));
    glBindFramebuffer(GL_FRAMEBUFFER, flushTarget->framebuffer());
    clipTo({});
    for (int record = 0; record < kDriverRecordsToReuse; ++record) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
}

/// Sends for those that haven't.
bool Renderer::Painter::picturesArrived(const DrawList& list) {
    for (const Mesh* mesh : {&list.backdrop, &list.world, &list.screen})
        for (const Mesh::Batch& batch : mesh->batches()) textures.imageOf(batch.paint.texture);
    return !textures.waiting();
}

void Renderer::Painter::paint(const DrawList& list) {
    // Under a curtain drawn over the whole screen nothing shows, as at a death or a change of scene. A rehearsal must
    // reach every shader.
    const std::size_t shown = rehearsing ? 0 : list.screen.firstShown(Rect::between(Vec2(0), Vec2(screen.size)));
    if (shown == 0) {
        painting = readsScreen(list) ? Texture::renderTargetIn(canvas, window.size) : nullptr;
        if (painting) screen = surfaceOf(textures.imageOf(painting));
        glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
        clearTo(list.clearColor);
        if (!list.skyHidden) draw(list.backdrop, list.view, screen);
        for (const ImagePass& pass : list.afterSky) run(pass, list.skyHidden ? &list : nullptr);
        // The software driver's threads paint only what has been flushed: so they paint the sky while the rest of the
        // frame is handed over.
        if (inSoftware) glFlush();
        draw(list.world, list.view, screen);
        for (const ImagePass& pass : list.imageEffects) run(pass);
        screen = window;
        if (painting) copy(painting, window);
    }
    draw(list.screen, pixelsOf(screen.size), screen, shown);
    glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
}

void Renderer::Painter::beginFrame(const DrawList& list, glm::ivec2 size) {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    window = screen = {static_cast<GLuint>(bound), size};
    drawCalls = 0;

    common = Material();
    common.setFloat("_Time", static_cast<float>(std::fmod(list.time, kClockPeriodSeconds)));
    common.setFloat("_RealTime", static_cast<float>(std::fmod(list.realTime, kClockPeriodSeconds)));
    for (const auto& [name, texture] : list.globalTextures) common.setTexture(name, texture);
}

void Renderer::Painter::draw(const Mesh& mesh, const View& view, Surface target, std::size_t firstBatch) {
    if (mesh.batches().size() <= firstBatch) return;
    prepare(mesh, view, target);
    for (const Mesh::Batch& batch : std::span(mesh.batches()).subspan(firstBatch)) {
        const float resolution = batch.paint.material ? batch.paint.material->resolution() : 1;
        if (resolution == 1) {
            drawBatch(batch, batch.scissor);
            continue;
        }
        drawReduced(batch, resolution, target);
        prepare(mesh, view, target);
    }
}

void Renderer::Painter::prepare(const Mesh& mesh, const View& view, Surface target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    drawing.into = target.framebuffer == window.framebuffer ? DrawKind::Surface::Screen : DrawKind::Surface::Image;
    vertices.upload(mesh);
    common.setFloats("_ToClip", toClipSpace(view));
    common.setVector("_ScreenSize", {target.size, 0, 0});
}

void Renderer::Painter::drawBatch(const Mesh::Batch& batch, const std::optional<Rect>& scissor) {
    if (rehearsing) {
        // Once one draw is left out, so are all after it, and the next frame starts where this one stopped.
        rehearsalCut =
            rehearsalCut || (rehearsalDrawn > rehearsalReach && std::chrono::steady_clock::now() > rehearsalDue);
        if (rehearsalCut) return;
        ++rehearsalDrawn;
    }
    const Material* const material = batch.paint.material;
    const engine::Shader& shader =
        material && material->shader() ? *material->shader() : engine::assets().get<engine::Shader>("sprite");
    const GlProgram& program = programs.try_emplace(shader.name, shader).first->second;
    if (!program.usable()) return;
    common.setTexture("_MainTex", batch.paint.texture);
    drawing.reads.clear();
    program.use({material, &common}, [&](const Texture* texture, int unit) {
        const GlImage& image = textures.imageOf(texture);
        image.bind(unit);
        drawing.reads.push_back(DrawKind::read(image.kind(), image.size()));
    });
    drawing.shader = shader.name;
    drawing.blended = !batch.paint.opaque;
    meet(drawing);
    setSwitch(GL_BLEND, drawing.blended);
    clipTo(rehearsing ? Rect{0, 0, 1, 1} : scissor);
    for (std::size_t done = 0; done < batch.indexCount; done += indicesPerCall) {
        const std::size_t count = std::min(indicesPerCall, batch.indexCount - done);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>((batch.firstIndex + done) * sizeof(std::uint32_t)));
    }
    ++drawCalls;
}

void Renderer::Painter::drawReduced(const Mesh::Batch& batch, float resolution, Surface target) {
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Vec2(target.size) * resolution)), 1);
    const Texture* const image = Texture::renderTargetIn(reduced, size);
    const Surface small = surfaceOf(textures.imageOf(image));
    // The mesh stays bound, and its clip space fits any viewport.
    glBindFramebuffer(GL_FRAMEBUFFER, small.framebuffer);
    glViewport(0, 0, size.x, size.y);
    drawing.into = DrawKind::Surface::Image;
    clipTo({});
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    common.setVector("_ScreenSize", {size, 0, 0});
    std::optional<Rect> scissor = batch.scissor;
    if (scissor) {
        const Vec2 scale = Vec2(size) / Vec2(target.size);
        scissor = Rect::between(scissor->min() * scale, scissor->max() * scale);
    }
    drawBatch(batch, scissor);

    Mesh stretched;
    stretched.setScissor(batch.scissor);
    stretched.addRect({image}, Rect::between(Vec2(0), Vec2(target.size)), kBottomUp, engine::tintOf(engine::kWhite));
    draw(stretched, pixelsOf(target.size), target);
}

void Renderer::Painter::run(const ImagePass& pass, const DrawList* hiddenSky) {
    const auto surface = [&](const Texture* texture) {
        return texture ? surfaceOf(textures.imageOf(texture)) : screen;
    };
    const Surface target = surface(pass.target);
    if (pass.mesh) return draw(*pass.mesh, View{}, target);
    const auto copyScreen = [&](Surface into) {
        if (!hiddenSky) return copy(painting, into);
        glBindFramebuffer(GL_FRAMEBUFFER, into.framebuffer);
        clearTo(hiddenSky->clearColor);
        draw(hiddenSky->backdrop, hiddenSky->view, into);
    };
    if (!pass.material) {
        if (!pass.source && pass.target)
            copyScreen(target);
        else if (pass.source != pass.target)
            copy(pass.source, target);
        return;
    }

    const Texture* source = pass.source;
    if (!source) {
        source = Texture::renderTargetIn(screenCopy, screen.size);
        copyScreen(surface(source));
    }
    Mesh whole;
    whole.addRect({source, pass.material, true}, Rect::between(Vec2(0), target.size), kBottomUp,
                  engine::tintOf(engine::kWhite));
    draw(whole, pixelsOf(target.size), target);
}

void Renderer::Painter::copy(const Texture* from, Surface to) {
    const Surface source = surfaceOf(textures.imageOf(from));
    if (source.size != to.size || to.framebuffer == window.framebuffer) {
        Mesh whole;
        whole.addRect({from, nullptr, true}, Rect::between(Vec2(0), Vec2(to.size)), kBottomUp,
                      engine::tintOf(engine::kWhite));
        return draw(whole, pixelsOf(to.size), to);
    }
    clipTo({});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    glBlitFramebuffer(0, 0, source.size.x, source.size.y, 0, 0, to.size.x, to.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Renderer::Painter::meet(const DrawKind& kind) {
    if (kindsMet.insert(kind).second)
        engine::log::info("{} lacks a kind of draw: {}", DrawKind::kList, kind.describe());
}

Renderer::Renderer(Loading loading) : painter(std::make_unique<Painter>(loading)) {}

Renderer::~Renderer() = default;

void Renderer::render(const DrawList& list, glm::ivec2 size) {
    painter->render(list, size);
}

int Renderer::drawCalls() const {
    return painter->drawCalls;
}

bool Renderer::sceneShown() const {
    return painter->sceneShown;
}

std::size_t Renderer::loadedTextures() const {
    return painter->textures.count();
}

} // namespace host
