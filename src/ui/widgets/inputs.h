#pragma once

#include <string>

#include "platform/widgets/button.h"
#include "platform/widgets/text_field.h"

namespace vorn {

/// A button that is also a latch: its releases raise onToggleDown and onToggleUp by turns.
class IButton : public Button {
 public:
  bool isChecked = false;
  Signal<> onToggleDown, onToggleUp;

 private:
  void OnPointer(PointerAction action, const PointerEvent& event) override;
};

/// Switches between full screen and a window as soon as it is pressed.
class ButtonDown : public Button {
 private:
  void OnPointer(PointerAction action, const PointerEvent& event) override;
};

/// Moves with the finger that drags it.
class Dragable : public Component {
 private:
  void OnCreate() override;
};

/// Opens a page when its widget is clicked, or its collider pressed.
class URLLinker : public Component {
 public:
  std::string url;

 private:
  void OnCreate() override;
};

/// A field that lets go of the focus right after a tap and presses a button, which takes over the entry.
class WebGLNativeInputField : public TextField {
 public:
  Ref<Button> m_DialogDone;

 private:
  void OnPointer(PointerAction action, const PointerEvent& event) override;
  Routine Close();
};

/// Counts the views for text entry that are shown, so that the voxel editor does not take typing for camera keys.
class DisableOnEditView : public Component {
 public:
  static inline int OnEdit = 0;

 private:
  void OnEnable() override { ++OnEdit; }
  void OnDisable() override { --OnEdit; }
};

/// Keeps the pointer and the keyboard from all widgets while `processoff` is set.
class VornInputModule : public Component {
 public:
  bool processoff = true;

  void ProcessToggle() { Widgets::inputSuspended = processoff = !processoff; }

 private:
  void OnEnable() override { Widgets::inputSuspended = processoff; }
  void OnDisable() override { Widgets::inputSuspended = false; }
};

}  // namespace vorn
