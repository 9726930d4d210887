/*
 * Saves the main camera's view to a PNG on a key press or command. The request freezes game time
 * straight away, and a routine renders and writes the picture once the frame ends. Nothing here
 * restarts time after a shot, even a failed one, except the F11 key.
 */
#include "tools/capture/screen_capture.h"

#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"

namespace vorn {

void ScreenCapture::OnCreate() {
  AddCommand("Shot", &ScreenCapture::TakeScreenShot);
  AddCommand("AA", &ScreenCapture::AA);
}

// A count, not a flag, so several takers can be live together. Each enable has to be matched by
// one disable.
void ScreenCapture::OnEnable() { ++InputFeed::fullScreenKeyTakers; }

void ScreenCapture::OnDisable() { --InputFeed::fullScreenKeyTakers; }

void ScreenCapture::OnFrame() {
  if (Input::Pressed(Key::F12)) TakeScreenShot();
  // Comes after the F12 test, so with both keys in one frame the shot is still taken but time runs
  // on.
  if (Input::Pressed(Key::F11)) Time::scale = 1;
}

void ScreenCapture::TakeScreenShot() {
  Time::scale = 0;
  Start(ShootAtEndOfFrame());
}

void ScreenCapture::AA() {
  const Vec2i display = Screen::DisplaySize();
  const Vec2i screen = Screen::Size();
  for (const int number : {display.y, display.x, screen.y, screen.x}) Log::Info("{}", number);
}

Routine ScreenCapture::ShootAtEndOfFrame() {
  co_await EndOfFrame();
  const Ref<Camera> camera = Camera::Main();
  if (!camera) throw std::runtime_error("Screenshot: there is no main camera");
  const Vec2i size = Screen::Size();
  const Bytes png = camera->RenderToImage(size).AsRgb().EncodePng();

  const Path folder = Device::Resolve(screenshotPath);
  // A folder that exists already is not an error here.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw std::runtime_error(fmt::format("Screenshot: cannot make {}: {}", folder.string(), error.message()));
  const Calendar::Date now = Calendar::Local();
  // The padded fields, largest unit first, make the names sort by time.
  const Path file =
      Device::Resolve(fmt::format("{}Screenshot_{:04}-{:02}-{:02}-{:02}-{:02}-{:02}_{}x{}.png", screenshotPath,
                                  now.year, now.month, now.day, now.hour, now.minute, now.second, size.x, size.y));
  if (!WriteFileInFolder(file, png)) throw std::runtime_error("Screenshot: cannot write " + file.string());
  Log::Info("Screenshot saved to: {}", file.lexically_normal().string());
}

}  // namespace vorn
