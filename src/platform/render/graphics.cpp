/*
 * Turns cameras into pixels, once a frame and on request. DrawFrame draws the cameras that have a
 * target texture, then those of the screen. Both take the same path: DrawView culls and counts,
 * and PaintView follows only when the destination is to be submitted, so a headless frame still
 * yields its counts. Studio holds the draw list, painters and pending pictures that they share;
 * each view gathers into that one list, so a view must be painted before the next is gathered.
 */
#include "platform/render/graphics.h"

#include "platform/device/screen.h"
#include "platform/device/window.h"
#include "platform/math/sort.h"
#include "platform/render/bloom.h"
#include "platform/render/instanced_queue.h"
#include "platform/render/sky.h"
#include "platform/render/surface_painter.h"
#include "platform/render/texture.h"
#include "platform/scene/runtime.h"

namespace vorn {
namespace {

/// Where a frame's pixels go.
struct Destination {
  Vec2i size;
  /// Null for the window.
  gpu::Target* target = nullptr;
  /// False if they go nowhere.
  bool submit = true;
  /// The screen, unlike a picture, has nothing behind it.
  bool solid = false;

  void Bind() const { target ? target->Bind() : gpu::Target::BindWindow(size); }
};

// The view is a copy taken when the picture was asked for; the weak pointer lets the texture die
// before its turn comes.
struct PutOffPicture {
  std::weak_ptr<Texture> texture;
  View view;
};

struct Studio {
  SceneDraws list;
  SurfacePainter surfaces;
  SkyPainter sky;
  Bloom bloom;
  gpu::Target frame;
  DrawStats lastFrame;
  double driverSecondsCounted = 0;
  std::vector<PutOffPicture> putOff;

  static Studio& Get() {
    // Never deleted, so the destructors of the targets and painters do not run at program exit.
    static auto& studio = *new Studio;
    return studio;
  }
};

void PaintView(const View& view, const Lighting& lighting, const Destination& destination) {
  Studio& studio = Studio::Get();
  const gpu::DriverCall call;
  studio.surfaces.PaintShadowMaps(lighting, studio.list);
  destination.Bind();
  gpu::SetViewport(view.pixels);
  // GL clears ignore the viewport, so a view that covers only part of the destination needs the
  // scissor to spare its neighbours.
  if (view.pixels.Size() != Vec2(destination.size)) gpu::SetScissor(view.pixels);
  const Color background = destination.solid ? view.backgroundColor.WithAlpha(1) : view.backgroundColor;
  gpu::Clear(view.background == Camera::Background::Color ? std::optional(background) : std::nullopt);
  gpu::SetScissor({});
  studio.surfaces.Paint(view, lighting, studio.list.opaque);
  // Between the opaque and the blended surfaces, so that the blended ones mix with the sky behind
  // them.
  if (view.background == Camera::Background::Sky) studio.sky.Paint(view, lighting);
  studio.surfaces.Paint(view, lighting, studio.list.blended);
  if (view.environment.bloom > 0) studio.bloom.Paint(*destination.target, view.pixels, view.environment.bloom);
  studio.surfaces.PaintOutlines(view, studio.list);
  gpu::Apply({});
}

void DrawView(const View& view, const Destination& destination, DrawStats& stats) {
  if (view.pixels.width < 1 || view.pixels.height < 1) return;
  const Lighting lighting(view);
  Graphics::onCulling(view, lighting);
  SceneDraws& list = Studio::Get().list;
  list.Gather(view, lighting, destination.submit);
  list.Count(stats);
  stats.drawCalls += (view.background == Camera::Background::Sky) + (view.environment.bloom > 0) * Bloom::kDrawCalls;
  if (destination.submit) PaintView(view, lighting, destination);
  if (view.camera) Graphics::onWorldOverlay({view.camera, destination.size, destination.submit, stats});
}

/// Nothing happens for a texture that is no target.
void DrawPicture(const View& view, const Texture& texture, bool submit, DrawStats& stats) {
  if (!texture.AsTarget()) return;
  if (submit) Window::NeedContext();
  DrawView(view, {texture.Size(), texture.AsTarget(), submit}, stats);
}

std::vector<Ref<Camera>> CamerasByDepth() {
  // A copy, because handlers of the drawing signals may enable or disable cameras and so change
  // the live list. The stable sort keeps cameras of equal depth in the order they became live.
  std::vector<Ref<Camera>> cameras(Camera::AllLive().begin(), Camera::AllLive().end());
  StableSortBy(cameras, [](const Camera* camera) { return camera->depth; });
  return cameras;
}

void DrawTargetCameras(bool submit, DrawStats& stats) {
  for (const Camera* camera : CamerasByDepth()) {
    if (camera && camera->target) DrawPicture({*camera, camera->target->Size()}, *camera->target, submit, stats);
  }
}

void DrawScreen(const Destination& destination, DrawStats& stats) {
  if (destination.submit) {
    destination.Bind();
    gpu::Clear(kBlack);
  }
  for (const Camera* camera : CamerasByDepth()) {
    if (camera && !camera->target) DrawView({*camera, destination.size}, destination, stats);
  }
  // Views set their own viewport and may leave another framebuffer bound; the overlay needs the
  // whole destination. Binding a target again does not clear it.
  if (destination.submit) destination.Bind();
  Graphics::onScreenOverlay({nullptr, destination.size, destination.submit, stats});
}

void DrawFrame() {
  // Instanced copies last for one frame, drawn or not.
  InstancedQueue::Get().StartFrame();
  // A destructor, so that the early return for a closed screen also marks the calls as drawn.
  // Otherwise they would pile up for as long as the screen stays closed.
  const struct EndInstanced {
    ~EndInstanced() { InstancedQueue::Get().EndFrame(); }
  } end;
  if (!Screen::IsOpen()) return;
  Studio& studio = Studio::Get();
  Destination destination{.size = Screen::Size(), .submit = Window::IsShown(), .solid = true};
  // A software renderer draws straight into the window when it can: it affords neither samples nor a copy.
  if (destination.submit && (!Window::IsSoftware() || Environment::Current().bloom > 0)) {
    studio.frame.Configure(Window::IsSoftware() ? gpu::Target::Kind::Scene : gpu::Target::Kind::SmoothScene,
                           destination.size);
    destination.target = &studio.frame;
  }
  DrawStats stats;
  DrawTargetCameras(destination.submit, stats);
  DrawScreen(destination, stats);
  if (destination.target) destination.target->CopyToWindow();
  if (destination.submit) Window::Present();
  const double driverSeconds = gpu::DriverSeconds();
  // The driver's total keeps running: 10.0 at the last frame and 10.25 now give 0.25. Work done
  // between frames, such as a capture, falls to the next frame.
  stats.driverSeconds = driverSeconds - std::exchange(studio.driverSecondsCounted, driverSeconds);
  studio.lastFrame = stats;
}

}  // namespace

void Graphics::Start() {
  static bool connected = false;
  if (!std::exchange(connected, true)) Runtime::On(Phase::Draw).Connect(Forever(), DrawFrame);
}

const DrawStats& Graphics::LastFrame() { return Studio::Get().lastFrame; }

void Graphics::FinishPictures() {
  onPixelsWanted();
  DrawStats uncounted;
  // The list is emptied before anything is drawn, so a picture put off meanwhile joins a new list
  // and cannot disturb this loop.
  for (const auto& [weakTexture, view] : std::exchange(Studio::Get().putOff, {})) {
    if (const TexturePtr texture = weakTexture.lock()) DrawPicture(view, *texture, true, uncounted);
  }
  // Frames submit nothing while the window is not shown, so the target textures get their pixels
  // here.
  if (!Window::IsShown()) DrawTargetCameras(true, uncounted);
}

Image Graphics::CaptureScreen() {
  Window::NeedContext();
  Runtime::On(Phase::Layout)();
  FinishPictures();
  gpu::Target picture;
  picture.Configure(gpu::Target::Kind::SmoothScene, Screen::Size());
  DrawStats uncounted;
  DrawScreen({.size = picture.Size(), .target = &picture, .solid = true}, uncounted);
  return picture.Read();
}

void Camera::Render() {
  if (!target) return;
  const View view(*this, target->Size());
  std::vector<PutOffPicture>& putOff = Studio::Get().putOff;
  // A new request replaces the older one for the same target, whether it is drawn now or put off.
  std::erase_if(putOff, [&](const PutOffPicture& picture) {
    return picture.texture.expired() || picture.texture.lock() == target;
  });
  if (!Screen::IsOpen() && Window::ContextNumber() == 0) return putOff.push_back({target, view});
  DrawStats uncounted;
  DrawPicture(view, *target, true, uncounted);
  // Frames draw only live cameras, so a disabled one needs no depth or samples until it is
  // rendered by hand again.
  if (!Enabled() && target->AsTarget()) target->AsTarget()->KeepPictureOnly();
}

void Camera::OnDisable() {
  Listed<Camera>::OnDisable();
  if (target && target->AsTarget()) target->AsTarget()->KeepPictureOnly();
}

Image Camera::RenderToImage(Vec2i size) {
  // A texture of its own, so the camera's `target` keeps its picture.
  const TexturePtr picture = Texture::MakeTarget(size);
  DrawStats uncounted;
  DrawPicture({*this, picture->Size()}, *picture, true, uncounted);
  return picture->AsTarget()->Read();
}

}  // namespace vorn
