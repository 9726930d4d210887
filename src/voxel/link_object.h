#pragma once

#include "platform/render/renderer.h"
#include "platform/widgets/graphic.h"
#include "voxel/link_editor.h"
#include "voxel/sections.h"

namespace vorn {

/// A picture on a voxel object. On a building a tap opens its link; in the editor a tap selects it.
class VornLinkObject : public Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/LinkObject";
  static constexpr const char* kGlbTemplate = "Prefabs/LinkObject_GLB";
  /// A building is half the size it had in the editor, and so are the panels and props on it.
  static constexpr float kWorldScale = 0.5f;
  /// At a canvas scale of 1.
  static constexpr float kUnitsPerPixel = 4.0f / 128;

  /// Their forward directions run along the picture's width, along its height and into it.
  std::array<Ref<Object>, 3> moveDirect;
  /// Its size is the picture's in pixels, and its scale the one the player chose.
  Ref<UiRect> canvasRect;
  Ref<Picture> linkImage;
  Ref<UiRect> border;

  // For reading.
  TexturePtr originalTexture;
  TexturePtr optimizedTexture;
  /// The picture's size as a share of 128 pixels, with the longer side at most 1.
  Vec2 sizeDelta;
  std::string path = "Server";

  // From the records. A picture that cannot be decoded, or is far larger than the editor makes them, shows nothing.
  void SetLinkData(const VornLinkData& record);
  /// Multiplies the canvas's scale by the record's.
  void SetLinkDataVer2(const VornLinkData& record);
  void SetOriginalLinkImageData(const VornLinkImageData& record);
  void SetOptimizedLinkImageData(const VornLinkImageData& record);
  /// Shows the picture, which also becomes the full-size one if there is none yet.
  void SetImage(TexturePtr picture);
  void SetLinkURL(std::string url);
  void SetPath(std::string file) { path = std::move(file); }
  /// With a VornLinkObjectGLB beside it, swaps the canvas for that one's quad.
  void SetMaterialTexture();

  // Back into records.
  /// Whether it has both pictures, and so can be saved.
  bool CheckLinkObject() const;
  const VornLinkData& GetLinkData();
  VornLinkImageData GetOriginalLinkImageData() const;
  VornLinkImageData GetOptimizedLinkImageData() const;

  /// Opens http and https addresses only.
  void OpenLink();
  void OpenCanvas() { ShowCanvas(true); }
  void CloseCanvas() { ShowCanvas(false); }
  void ShowBorder() { ShowBorder(true); }
  void HideBorder() { ShowBorder(false); }
  void CheckForward() const;

  // These do nothing outside the editor.
  void Select();
  /// Ends the selection, whichever panel has it.
  void UnSelect();
  /// Fills the side panel from this panel.
  void FirstLoaded();
  void OpenEditView();
  void CloseEditView();

 private:
  void OnCreate() override;
  void OnDestroy() override { object.Destroy(); }
  void OnPointerClick();
  bool IsSelected() const;
  void LeaveGizmo();
  void ShowCanvas(bool shown);
  void ShowBorder(bool shown);

  Ref<LinkEditor> linkObjectEditView;
  VornLinkData vornLinkData;
};

/// Draws a panel as a textured quad, which unlike a canvas survives the export to GLB.
class VornLinkObjectGLB : public Component {
 public:
  Ref<Picture> originImage;
  Ref<MeshRenderer> quad;
  std::string mainTextureName = "_MainTex";

  /// Also brings the panel from the editor's scale to a building's.
  void SetMaterialTexture(Vec2 pixels, Vec2 scale);
};

}  // namespace vorn
