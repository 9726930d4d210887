#pragma once

#include <string>
#include <vector>

#include "core/language.h"
#include "core/singleton.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"

namespace vorn {

/// A signboard that blinks while its text runs from x = 100 to x = -100, over and over.
class ElectronicDispalyer : public Component {
 public:
  Ref<UiGroup> Canvas;
  Ref<Object> MoveText;
  Ref<Label> tmpText;
  /// Blinks a second: 0.33 is one blink in about three seconds.
  float FlickSpeed = 0.33f;
  float moveSpeed = 15;

  void Active(bool active) { object.SetActive(active); }
  void SetText(std::string msg) { tmpText->text = std::move(msg); }

 private:
  void OnFrame() override;

  float t = 0;
};

/// Shows one of its tips in its first label; at the start, the first.
class ToolTipManager : public Manager<ToolTipManager> {
 public:
  static constexpr const char* kQuitButton = "Quit(Button)";

  std::vector<Localized> ToolTips;
  Ref<UiRect> ToolTipSize;

  /// Tip 2 gets a narrow box.
  void PickupToolTip(int p);
  /// Whether the player has dismissed a tip.
  bool IsTooltipShow() const { return isTooltipShow; }

 private:
  void OnCreate() override;
  void OnStart() override { PickupToolTip(0); }

  bool isTooltipShow = false;
};

/// The first label on or below an object that is not an icon. Throws if there is none.
Label& FirstText(Object& root);

}  // namespace vorn
