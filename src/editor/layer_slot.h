#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/ui_rect.h"

namespace vorn {

class Voxel;
class VoxelEditor;

/// One row of the editor's layer list, and the layer that it stands for. Destroying the row destroys the layer.
class LayerSlot : public Component {
 public:
  Ref<Label> m_TextName;
  Ref<Object> m_Select;   ///< Shown while the row is selected.
  Ref<Object> m_Disable;  ///< Shown while it is not.
  Ref<Object> m_ViewMark;
  Ref<Object> m_HiddenMark;  ///< Shown in the visibility mark's place while the layer is hidden.
  Ref<Object> m_InteriorMark;
  Ref<UiRect> m_ButtonRect;
  Ref<TextField> m_InputName;

  Voxel* GetVoxel() const { return m_Voxel.Get(); }
  const UiRect* ButtonRect() const { return m_ButtonRect.Get(); }
  int Layer() const { return m_Layer; }
  std::string Name() const;
  bool Visible() const { return m_Visible; }
  bool Interior() const { return m_Interior; }

  void Load(const std::string& layername, int layer, Voxel& voxel, VoxelEditor& voxeleditor);
  void SetSelect(bool select);
  void SetRenderQueue(int queue);
  void ClickVisible();
  void SetInterior(bool interior);
  void ClickInterior();
  /// Cut to the format's 255 UTF-8 bytes.
  void SetName(const std::string& name);
  /// Opens the name for typing.
  void ChangeName();
  void EndEditName();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<Voxel> m_Voxel;
  Ref<VoxelEditor> m_VoxelEditor;
  int m_Layer = 0;
  bool m_Visible = true;
  bool m_Interior = false;
};

/// One colour button of the palette.
class ColorSlot : public Component {
 public:
  Ref<Picture> m_Image;
  Ref<Button> m_Button;

  Signal<>& onClick();
  void Load(Color color);
};

}  // namespace vorn
