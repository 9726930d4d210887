#pragma once

#include "platform/input/text_entry.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/pointer.h"

namespace vorn {

/// A widget that the player operates. It shows hover, press and disabled by tinting what is drawn, so the `color` of
/// its graphics stays the game's to set.
class Control : public PointerTarget {
 public:
  Control();

  UiRect& rect;
  bool interactable = true;
  /// Also asks the groups above.
  bool IsInteractable() const;

  /// Where hover, press and the focus ring show; without one, the picture of its own object.
  Ref<Picture> face;
  /// Off for a button that is only an area, such as the backdrop of a dialog.
  bool showsHighlight = true;
  Color focusColor = kWhite;
  float disabledAlpha = 0.4f;
  bool tabStop = true;

  /// Does what a tap does, as Enter and the back key would; nothing unless it is interactable.
  void Operate();
  /// Whether a finger is down on it.
  bool IsPressed() const { return fingers > 0; }
  /// Raised before any control acts on a tap or its key: the place for a click sound.
  static inline Signal<Control&> onAnyOperated;

 protected:
  bool Takes(PointerAction action, const PointerEvent& event) const override;
  void OnPointer(PointerAction action, const PointerEvent& event) override;
  void UpdateLook() override;

  /// A tap, or Enter while it has the keyboard's focus.
  virtual void OnOperate() {}
  virtual void OnSelected(bool) {}
  virtual void OnKeystroke(const Keystroke& stroke);
  virtual Picture::Highlight WantedHighlight() const;

  /// Moves a value between 0 and 1 toward `target` at the pace of all of the controls' transitions.
  static float Ease(float value, float target);

 private:
  friend class Focus;

  int fingers = 0;
  int hoverers = 0;
};

}  // namespace vorn
