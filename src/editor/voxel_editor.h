#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text_field.h"
#include "voxel/palette.h"
#include "voxel/voxel.h"
#include "voxel/voxel_document.h"

namespace vorn {

class CubeGrid;
class LayerSlot;
class ThumbnailScreenshot;
class VoxelEditorTopMenuViewController;
class VornVoxelObject;
struct VornVoxelObjectData;

/// The voxel editor's controller: the open document (a box of layers, the palette, the undo records), the input state
/// machine with its tools, and the save road. Axes: x across the width, y up, z across the depth; one unit a voxel in
/// a layer's space.
class VoxelEditor : public Component {
 public:
  enum class EditMode {
    Translate,
    Select,
    DrawBox,
    EraseBox,
    PickColor,
    PaintColor,
    Mirror,
    Clipboard,
    Rotate,
    Extrude,
    None,
  };
  enum class State {
    Idle,
    DrawBox,
    Select,
    SelectVolume,
    SelectVolumeHeight,
    PasteSelection,
    Translate,
    TranslateSelected,
    Extrude,
    PickColor,
    PaintColor,
    PanCamera,
    RotateCamera,
    RotateCameraCompass,
    OnLayer,
  };

  /// The whole document as it was; its layers share chunks with the live ones.
  struct Record {
    struct Layer {
      int id = 0;
      Snapshot snapshot;
      std::string name;
      bool visible = true;
      bool interior = false;
    };
    int w = 0, h = 0, d = 0;
    std::vector<Layer> layer;
    int selectlayer = 0;
  };
  /// The clipboard: x fastest, then z, then y.
  struct Selection {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    int w = 0, d = 0, h = 0;
  };

  static constexpr int DATA_VER = VoxelDocument::kVersion;
  static constexpr int kMaxSide = VoxelDocument::kMaxSide;
  static constexpr int kMaxLayers = VoxelDocument::kMaxLayers;
  static constexpr int kBasicColours = 80;

  // Scene values.
  Ref<Camera> m_Camera;
  Ref<Camera> m_CanvasCamera;
  Ref<Object> thumbnailCameraPivot;
  Ref<Object> m_VoxelRoot;
  Ref<Object> m_Bottom;
  Ref<Object> m_SelectVolume;
  Ref<Object> m_PickPoint;
  Ref<Button> m_CopyBtn, m_PasteBtn;
  /// Colour c is column c - 1 of the first image: its base in the upper row, its light in the lower.
  std::vector<Image> m_Palette;
  Material m_Material;
  Ref<Object> m_MirrorPanel, m_SelectModePanel, m_ClipboardPanel, m_PaintPanel, m_RotatePanel;
  std::array<Ref<Object>, 4> m_SelectModeBtn, m_PaintModeBtn;
  std::vector<Ref<Button>> m_ToolbarButton;
  Ref<CubeGrid> m_CubeGrid;
  Ref<Picture> m_CubeBtnImage, m_CharacterBtnImage;
  /// What the character button shows and hides.
  Ref<Object> m_Character;
  Ref<Object> m_ColorListRoot;
  Template colorSlotTemplate;
  std::array<Ref<Picture>, 2> m_ImageSelectColor;
  Ref<TextField> m_InputBoxHorizontal, m_InputBoxVertical, m_InputBoxHeight;
  Ref<Object> m_LayerListRoot;
  Template layerSlotTemplate;
  Ref<UiRect> m_LayerListRect;
  Ref<Slider> m_InteriorSlider;
  /// Shown with the slider: the slider and its caption.
  Ref<Object> m_InteriorPanel;
  Ref<Object> m_ColorCombobox;
  Ref<Label> m_TextColorType;
  std::array<Ref<Object>, 2> m_ColorComboboxtSelect;
  std::array<Ref<Label>, 2> m_TextColorComboboxName;
  Ref<Object> m_CompassCollider;
  /// Pixels of the compass view from the right edge.
  int asdfasdf = 70;

  // The document.
  Voxel* m_Voxel = nullptr;
  EditMode m_EditMode = EditMode::DrawBox;
  State m_State = State::Idle;
  VoxelPalette m_Color{};
  TexturePtr m_ColorTexture;
  int m_LayerSeq = 0;
  int m_Width = 100, m_Height = 200, m_Depth = 100;
  int m_MaxHistory = 10;
  std::vector<Record> m_Record;
  int m_RecordPosition = 0;
  std::vector<Ref<LayerSlot>> m_LayerSlot;
  int m_SelectLayer = 0;
  bool m_InteriorClipping = false;
  std::array<int, 2> m_SelectColor{6, 2};
  std::array<std::string, 2> m_ColorTypeName{"Basic", "Emission"};
  Vec4 m_EmissionColor{0};

  // Gestures and the camera.
  EditMode t_Mode = EditMode::DrawBox;
  Vec2 m_MousePosition{0};
  /// The first view, and the one that the centre button brings back: it looks down on the whole floor and a little
  /// round it, clear of the palette below and the panels at the sides. The orbit centre lies under the floor, so that
  /// the floor sits in the upper middle of the screen.
  static constexpr float kViewDistance = 15;
  static constexpr Vec2 kViewRotation{0, 40};
  float m_WheelDistance = kViewDistance;
  Vec3 m_CameraOffset{0, -2, 0};
  Vec2 m_CameraRotation = kViewRotation;
  Vec3 arrowOffset{0};
  float m_TouchPressTimer = 0;
  int m_TouchLayerIndex = -1;
  std::array<int, 6> m_TouchPos{};
  Vec3 m_SelectPoint{0}, m_TranslateAxis{0}, m_TranslatePivot{0};
  int m_Translate = 0;
  Selection m_Selection;
  bool m_PasteSelection = false;
  int m_SelectMode = 0, m_PaintMode = 0;

  // Layers.
  LayerSlot& AddLayer(const std::string& name, int w, int h, int d, int layerid);
  void SelectLayer(int id);
  void UpdateLayerOrder();
  void ClickAddLayer();
  void ClickRemoveLayer();
  void ClickMoveUpLayer();
  void ClickMoveDownLayer();
  void OnClickVisible(int layer, bool visible);
  void OnClickInterior(int layer, bool interior);
  void OnChangeLayerName(int layer, const std::string& name);
  void SetInteriorSliderVisible(bool visible, bool force);
  void InteriorSliderValueChange();
  uint8_t ReadColor(int x, int y, int z) const;
  void Clear();
  void ClickBoxUpgrade();
  LayerSlot* SelectedSlot() const;
  int SelectedIndex() const;

  // Palette.
  void UpdateColorCombobox(int type);
  void ClickColorCombobox();
  void ClickColorComboboxSlot(int type);
  void UpdateColorList();
  void UpdatePaletteTexture();
  void SelectColor(int index);
  void ChangeColor();
  void UpdateSelectColor();
  void SetEmissionColor(Vec4 color);

  // Undo.
  void SaveRecord();
  void FlushRecord();
  void ApplyRecord(const Record& record);
  void Undo();
  void Redo();
  static const Snapshot* GetSnapshot(const Record& record, int layerid);
  static void ReleaseRecord(Record& record);

  // Tools (voxel_editor_input.cpp).
  void UpdateInput();
  void OnTouchDown(int fingerid, Vec2 mouseposition);
  void OnTouchMove(int fingerid, Vec2 mouseposition);
  void OnTouchUp(int fingerid, Vec2 mouseposition);
  void OnTouchSelect(Vec2 mouseposition);
  /// What a drag of DrawBox, EraseBox or PaintColor does when the pointer reaches another cell: the box from the start
  /// cell to this one, drawn over the last record.
  void DragBoxTo(Vec3i cell);
  void SetState(State state) { m_State = state; }
  bool PickRay(const Ray& mouseray, Vec3& localpos, Vec3& normal) const;
  static Vec3 Intersection(const Plane& plane, Vec3 origin, Vec3 direction);
  void EditToggle(EditMode type);
  void EditToggle(EditMode type, bool onScript);
  void ActiveEdit(bool active);
  void ClickRectMode(int mode);
  void ClickPaintMode(int mode);
  void Copy();
  void Paste();
  void ClickMirror(int axis);
  void ClickRotate(int direction);
  void ToggleGuideCubeVisible();
  void ToggleCharactgrVisible();
  void ViewCenter();
  /// Whether a gesture or a paste preview runs, during which the undo keys wait.
  bool Busy() const { return m_State != State::Idle || m_PasteSelection; }

  // The save road (voxel_editor_save.cpp).
  Ref<ThumbnailScreenshot> thumbnailScreenShot;
  Ref<VornVoxelObject> vornVoxelObjectTest;
  /// Stores the document as a new object. The top menu hears of it once the back end holds it: after the answer the
  /// player's objects are asked for, so an answer that is lost or unreadable but was made still counts, and a garbled
  /// id is never taken. A refusal shows the failure notice, adds no rows and sends no GLB.
  void SaveAs(const std::string& voxelDataName);
  /// A save as whose answer was lost and whose outcome the back end could not be asked: it may hold the object or not.
  /// The next save as asks first, adds the row of one that was made, and saves over it when it has the same name, so
  /// that saving again makes no second object.
  struct UnansweredSave {
    std::string name;
    std::vector<std::string> heldBefore;  ///< The ids of the player's objects before it was sent.
  };
  std::vector<UnansweredSave> unansweredSaves;
  /// Stores the document over an object; `updatedThumbnail` gets the new picture at once, and `saved` the answer.
  void Save(const std::string& voxelDataId, Bytes& updatedThumbnail, std::function<void(bool)> saved = {});
  void SetPositionThumbnailCamera();
  /// Adds the first layer, with a thumbnail, to the ready-made parts.
  void SavePart();
  /// Adds a ready-made part as a new, selected layer, which one undo takes away. A part made for a box of another size
  /// is refused with a notice.
  void LoadPart(int index);
  static constexpr const char* kPartSizeNotice[2] = {"This part was made for a box of another size.",
                                                     "다른 크기의 상자에서 만든 부품입니다."};
  /// The three files of a save: the document, the optimised data and the thumbnail.
  struct SaveFiles {
    Bytes original, optimized, thumbnail;
  };
  SaveFiles BuildFiles();
  /// The optimised data as a temporary object, written out as GLB under `name`, then sent; the object goes when the
  /// upload answers.
  void ExportAndUploadGlb(const Bytes& optimized, const std::string& name);
  void Export(const std::string& filename);
  void ExportAll() { Export({}); }
  void ExportExterror() { Export({}); }
  void TestSave();
  /// Posts the bytes as the form field "upload_file" and waits for the answer, which it ignores.
  Routine UploadFile(std::string url, std::string filename, Bytes bytes);

  // Documents (voxel_editor_files.cpp).
  static Bytes EncodeRLE(ByteSpan bytes);
  static Bytes DecodeRLE(ByteSpan bytes, size_t size, size_t offset, size_t datalen);
  /// Downloads a stored document and reads it; `loaded` hears whether it was read.
  void Load(const std::string& url, std::function<void(bool)> loaded = {});
  /// False, with the editor as it was, for a document that fails the reader's checks.
  bool Load(ByteSpan data);
  /// The open document as version 4, with the picture panels that can be saved. With `merged`, each layer read also
  /// goes into that block of the box, later layers over earlier ones, so that a save reads every layer once.
  Bytes WriteDocument(Bytes* merged = nullptr) const;
  /// Every layer read in list order into one block, later layers over earlier ones.
  Bytes MergedBlock() const;

  /// An open row made over as a new, empty, visible layer of the box with a fresh id, for the document reader.
  LayerSlot& ReuseLayer(LayerSlot& slot, const std::string& name);

  /// Places the view for the box: the grid, the root centred on x and z, the floor plate.
  void PlaceView();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

  Vec3i CellOf(Vec3 point, Vec3 normal, float k) const;
  /// The preview cycle: back to the last record, `draw`, and the leaves of this and the last preview remeshed.
  void Preview(const std::function<void()>& draw);
  void ReshapeSelection(const std::function<void(Voxel&)>& reshape);
  void ApplyBox();
  /// Marks the box as selected, remeshes what changed and fits the selection's outline to it.
  void ShowSelection(const Bound& box);
  void UpdatePaste();
  void UpdatePickMarker();
  int DragDistance(Vec2 pointer) const;
  Ray LocalRay(Vec2 pointer) const;
  Bound TouchBox() const;
  void ResizeSelectVolume(const Bound& box);
  void TranslateSelectedStep(int t);
  bool OverInterface(Vec2 pointer) const;
  int LayerRowAt(Vec2 pointer) const;

  /// The save as of `name`, given what the player held just before; and the check of what the back end holds after
  /// its answer.
  void SendSaveAs(const std::string& name, std::shared_ptr<SaveFiles> files, std::vector<std::string> heldBefore);
  void ConfirmSaveAs(const std::string& name, const std::string& answeredId, const std::shared_ptr<SaveFiles>& files,
                     const std::vector<std::string>& heldBefore);
  /// The object that an unanswered save made, saved over with the open document.
  void SaveOverUnanswered(const VornVoxelObjectData& made, const std::shared_ptr<SaveFiles>& files);
  /// The top menu told, and the GLB sent.
  void SavedAs(const std::string& name, const std::string& id, const Bytes& optimized);

  int shownList = 0;
  int m_PickedColour = 0;
  int m_ExtrudeAxis = 0;
  bool m_ExtrudeNegative = false;
  bool m_AxisFallback = false;
  std::optional<Bound> m_LastWrapped;
};

}  // namespace vorn
