#include "app/device_keeper.h"

#include "core/language.h"
#include "platform/device/device.h"
#include "platform/device/gallery.h"
#include "platform/device/links.h"
#include "platform/device/notifications.h"
#include "platform/device/screen.h"
#include "platform/scene/scenes.h"

namespace vorn {

void DeviceKeeper::OnCreate() {
  object.KeepAcrossScenes();
  AddCommand("NextPicture", [](const std::string& file) { Gallery::nextPick = std::filesystem::absolute(file); });
  AddCommand("OpenLink", Links::Deliver);
  AddCommand("Resize", [](int width, int height) { Screen::Resize({width, height}); });
  AddCommand("Language",
             [](const std::string& name) { Language::Set(name == "ko" ? Language::kKorean : Language::kEnglish); });
  AddCommand("LoadScene", [](const std::string& name) {
    if (!Scenes::Load(name)) throw std::invalid_argument("there is no such scene");
  });
  Start(Watch());
}

Routine DeviceKeeper::Watch() {
  constexpr float kEverySeconds = 0.25f;
  // The new scene's first half second still frees what the last one left behind, so the memory is given back once
  // more after it: else a few megabytes now and then stayed with the process until the next scene.
  constexpr int kSettledTicks = 2;
  int ticks = 0;
  for (std::string scene;;) {
    co_await RealSeconds(kEverySeconds);
    // What the last scene held is free by now. Trimming only on arriving at the title left the city's own memory
    // growing from trip to trip.
    if (Scenes::CurrentName() != std::exchange(scene, Scenes::CurrentName())) {
      Device::ReleaseFreeMemory();
      ticks = 0;
    } else if (++ticks == kSettledTicks) {
      Device::ReleaseFreeMemory();
    }
    Links::Collect();
    Notifications::ShowDue(Screen::HasFocus());
  }
}

}  // namespace vorn
