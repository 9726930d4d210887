#pragma once

#include <gmock/gmock.h>

#include "account/title_manager.h"
#include "core/scene_names.h"
#include "platform/scene/scenes.h"
#include "scenes/title/title_scene.h"
#include "support/recording_listener.h"
#include "support/scene_test.h"
#include "support/ui_driver.h"

namespace vorn {

/// The real title, in English, with a listener for the back end and for every provider, which answers nothing until
/// told.
class TitleTest : public SceneTest {
 protected:
  TitleTest() {
    Language::Set(Language::kEnglish);
    listener.StandInForBackEnd();
    for (std::string* address : {&buildSettings.appleAuthUrl, &buildSettings.discordApi, &buildSettings.facebookSite,
                                 &buildSettings.facebookGraph, &buildSettings.googleAuthUrl, &buildSettings.googleApi,
                                 &buildSettings.kakaoAuthUrl, &buildSettings.kakaoApi}) {
      *address = listener.Address() + "/provider";
    }
    buildSettings.googleTokenUrl = listener.Address() + "/provider/token";
    buildSettings.appleServiceId = "apple.test";
    listener.Answer("/auth/social-login", {.body = R"({"type":"Bearer","token":"t","refreshToken":"r"})"});
    listener.Answer("/auth/user-info", {.body = R"({"id":"u1","username":"mina","email":"mina@example.com"})"});
    RegisterTitle();
    Reset();
  }

  /// The title anew, as a scene change brings it.
  void Reset() {
    Scenes::LoadNow(kTitleScene);
    title = Object::FindOfType<TitleManager>();
    Step(2);
  }

  /// The requests since the last call whose target begins with `path`.
  std::vector<RecordingListener::Request> Requests(std::string_view path) {
    std::vector<RecordingListener::Request> found;
    for (auto& request : listener.TakeRequests()) {
      if (request.target.starts_with(path)) found.push_back(std::move(request));
    }
    return found;
  }

  RecordingListener listener;
  Ref<TitleManager> title;
};

}  // namespace vorn
