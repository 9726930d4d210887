#include "app/device_keeper.h"

#include "core/language.h"
#include "core/scene_names.h"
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
  for (std::string scene;;) {
    co_await RealSeconds(kEverySeconds);
    // Back at the title, what the city held is free. Not on the way into the city, whose loading would only take the
    // pages back from the system.
    const bool arrived = Scenes::CurrentName() != std::exchange(scene, Scenes::CurrentName());
    if (arrived && Scenes::CurrentIndex() == kTitleSceneIndex) Device::ReleaseFreeMemory();
    Links::Collect();
    Notifications::ShowDue(Screen::HasFocus());
  }
}

}  // namespace vorn
