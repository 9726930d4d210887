#pragma once

#include <memory>
#include <optional>
#include <string>

#include "account/facebook_auth.h"
#include "platform/widgets/graphic.h"

namespace vorn::quillfen {

/// The sign-in module's sample: a button that signs in with the sample app, the outcome, and the run's log beside it.
/// The title does not use it.
class Example : public Component {
 public:
  /// How many of the latest lines of the log are shown.
  static constexpr int kShownLines = 5;

  /// The log's lines as they come, and the sign-in's outcome. Either may be missing.
  Ref<Label> Log, Output;

  /// The button's action.
  void SignIn();
  void AuthCallback(bool success, const std::optional<std::string>& error, const std::optional<UserInfo>& userInfo);
  void Navigate(const std::string& url);

 private:
  /// Lines may be logged on any thread; they wait here for the next frame.
  struct Pending;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  std::shared_ptr<Pending> pending;
  int listener = 0;
};

}  // namespace vorn::quillfen
