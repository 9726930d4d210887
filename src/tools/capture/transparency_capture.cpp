/*
 * Makes pictures with a transparent background by rendering the same view over black and over
 * white and working out each pixel's alpha from the two. Each capture command takes the object at
 * `index`, shows it, writes its picture, hides it and steps to the next. Both renders are made one
 * after the other at the end of one frame, so they show the same scene.
 */
#include "tools/capture/transparency_capture.h"

#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/log/log.h"

namespace vorn {
namespace {

/// The square of the single-precision 1e-5: a render over black this dark is taken as nothing drawn.
constexpr float kNothingDrawn = 9.99999944e-11f;

}  // namespace

Color TransparencyCapture::GetColor(Color black, Color white) {
  // A colour c with alpha a renders as c * a over black and as c * a + 1 - a over white. Dividing
  // the black render by alpha gives c back: 0.3 at an alpha of 0.5 was 0.6. Only the red channels
  // decide the alpha.
  const float alpha = GetAlpha(black.r, white.r);
  return {black.r / alpha, black.g / alpha, black.b / alpha, alpha};
}

// The result replaces `white` pixel by pixel, while `black` stays as it was.
void TransparencyCapture::Combine(const Image& black, Image& white) {
  if (black.Size() != white.Size()) throw std::invalid_argument("the two renders differ in size");
  for (int x = 0; x < white.Width(); ++x) {
    for (int y = 0; y < white.Height(); ++y) {
      const Color b = black.At(x, y).ToColor();
      if (b.r * b.r + b.g * b.g + b.b * b.b + b.a * b.a < kNothingDrawn) continue;
      const Color32 combined(GetColor(b, white.At(x, y).ToColor()));
      // Where alpha rounds to 0 the colour has been divided by zero or nearly so, so the pixel is
      // written as plain zeros.
      white.At(x, y) = combined.a > 0 ? combined : Color32(0, 0, 0, 0);
    }
  }
}

void TransparencyCapture::OnCreate() {
  AddCommand("Capture", [this] { Capture(); });
  AddSetting("index", index);
}

void TransparencyCapture::Capture() {
  if (index < 0 || index >= static_cast<int>(target.size()) || !target[index]) {
    Log::Error("Capture: no object at index {} of {}", index, target.size());
    return;
  }
  // The object has to be active before the frame ends, or the renders would miss it. The file name
  // is settled here too, before the wait.
  target[index]->SetActive(true);
  Start(CoCapture(Device::Resolve(path + target[index]->name + ".png")));
}

Routine TransparencyCapture::CoCapture(Path file) {
  co_await EndOfFrame();
  if (!cam) throw std::runtime_error("Capture: there is no camera");
  const Vec2i screen = Screen::Size();
  const Image picture = Capture(*cam, {0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)});
  if (!WriteFileInFolder(file, picture.EncodePng())) throw std::runtime_error("Capture: cannot write " + file.string());
  Log::Info("{}", file.lexically_normal().string());
  // `index` and the list can change during the wait, so they are tested again. A failed write
  // throws before this point, which leaves the object shown and `index` in place for another try.
  if (index >= 0 && index < static_cast<int>(target.size()) && target[index]) target[index]->SetActive(false);
  ++index;
}

Image TransparencyCapture::Capture(Camera& camera, Rect rectangle) {
  // The camera's own background is kept and put back after both renders.
  const Camera::Background clearMode = camera.background;
  const Color backgroundColor = camera.backgroundColor;
  camera.background = Camera::Background::Color;
  camera.backgroundColor = kBlack;
  const Image black = CaptureView(camera, rectangle);
  camera.backgroundColor = kWhite;
  Image white = CaptureView(camera, rectangle);
  Combine(black, white);
  camera.backgroundColor = backgroundColor;
  camera.background = clearMode;
  return white;
}

Image TransparencyCapture::CaptureView(Camera& camera, Rect rectangle) {
  const Vec2i screen = Screen::Size();
  const Image frame = camera.RenderToImage(screen);
  Image view(static_cast<int>(rectangle.width), static_cast<int>(rectangle.height));
  const int left = static_cast<int>(rectangle.x), bottom = static_cast<int>(rectangle.y);
  for (int y = 0; y < view.Height(); ++y) {
    for (int x = 0; x < view.Width(); ++x) {
      const int fromX = left + x, fromY = bottom + y;
      // The whole screen is rendered and the rectangle is cut out of it. Where it reaches past the
      // frame there is nothing to copy: with a left edge of -10 the first ten columns keep the new
      // image's initial value.
      if (fromX >= 0 && fromY >= 0 && fromX < frame.Width() && fromY < frame.Height()) {
        view.At(x, y) = frame.At(fromX, fromY);
      }
    }
  }
  return view;
}

}  // namespace vorn
