#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/widgets/graphic.h"

namespace vorn::VoxelEditorData {

/// Kinds 0 to 9 follow the editor's tools, 10 to 12 are the document buttons.
enum class TipType : int32_t {
  Translate,
  Select,
  Add,
  Erase,
  Pickcolor,
  Paint,
  Mirror,
  Clipboard,
  Rotate,
  Extrude,
  Overwrite,
  Import,
  Save,
};

/// The one tip box of the editor, with the text and size of every kind.
class VoxelEditorTooltipManager : public Component {
 public:
  static constexpr int kKinds = 13;
  std::array<std::string, kKinds> tipMessage{"location control tool",
                                             "selection tool",
                                             "create voxel tool",
                                             "remove voxel tool",
                                             "color picker",
                                             "change color",
                                             "rotation x,y,z axis",
                                             "copy/paste tool",
                                             "rotation tool",
                                             "pull-out tool",
                                             "Overwrite",
                                             "Import",
                                             "Save"};
  std::array<Vec2, kKinds> tipSizes{{{138, 22},
                                     {97.5f, 22},
                                     {116, 22},
                                     {125, 22},
                                     {84, 22},
                                     {92, 22},
                                     {125, 22},
                                     {110, 22},
                                     {85, 22},
                                     {85, 22},
                                     {75, 22},
                                     {60, 22},
                                     {50, 22}}};
  /// From the button: for the tools, then for the document buttons.
  std::array<Vec2, 2> tipPoses{{{15, 10}, {0, -40}}};
  /// How much larger this screen's tip text is than the 15-point text that the sizes and offsets above were made
  /// for; the box and its gaps grow with it.
  float scale = 1;
  /// How long the pointer rests before a tip shows.
  Wait ws = Seconds(2);
  Ref<UiRect> toolTip;
  Ref<Label> text;
  /// The button whose tip shows.
  Ref<Object> shownFor;

  /// Shows the tip of a kind beside a button, in place of any other.
  void SetTooltip(TipType type, const UiRect& rect);
  void HideTooltip();
};

/// Shows its button's tip once the pointer has rested on it for the manager's wait; leaving hides it.
class VoxelEditorTooltip : public Component {
 public:
  TipType type = TipType::Translate;
  Ref<VoxelEditorTooltipManager> tooltip;
  RoutineHandle timer;

 private:
  void OnCreate() override;
  Routine TimerCheck();
  void Leave();
};

}  // namespace vorn::VoxelEditorData
