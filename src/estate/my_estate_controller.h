#pragma once

#include <map>

#include "platform/scene/component.h"
#include "platform/scene/templates.h"

namespace vorn {

/// The list of the player's own buildings in this zone, sorted by name, with a label in the world at each. A button
/// sends the avatar 15 units above its building.
class MyEstateController : public Component {
 public:
  static constexpr float kJumpHeight = 15;

  Ref<Object> List;
  /// A button with a label; a world label.
  Template buttonTemplate, labelTemplate;
  /// Name to world position; the first building of a name fixes its entry.
  std::map<std::string, Vec3> MyEstate;
  std::vector<Ref<Object>> labels, buttons;

  void MakeButton() { MakeButtonMobile(); }
  void MakeButtonMobile();
  void RefreshButton();
  void OnMyEstateUI() { ShowLabels(true); }
  void OffMyEstateUI() { ShowLabels(false); }
  void OnSelf() { object.SetActive(true); }
  void OffSelf() { object.SetActive(false); }
  /// Logs what a ray straight up from the world's origin hits among the tiles.
  void GotoTarget();

 private:
  void OnCreate() override;
  void OnDisable() override { ShowLabels(false); }
  void ShowLabels(bool shown);
  /// The avatar is looked up now: it may have spawned, or changed body, since the list was made.
  static void SendAvatarTo(Vec3 position);
};

}  // namespace vorn
