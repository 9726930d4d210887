/*
 * Builds the voxel editor's gizmo, its list of ready-made parts, the picture panel and the
 * tooltip. The gizmo is registered as a template, while the other three are built straight onto
 * the canvas they are given. In each case a function creates the objects and then stores
 * references to them in the component that will run them, so a control left out here stays unset
 * there. The three panels start hidden; their components sit on separate objects, which hiding a
 * panel does not switch off.
 */
#include "content/buildings/editor_parts.h"
#include "editor/axis_cursor.h"
#include "editor/link_object_edit_view.h"
#include "editor/voxel_editor.h"
#include "editor/voxel_editor_tooltip.h"
#include "editor/voxel_editor_top_menu.h"
#include "editor/voxel_preset_data.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/scene/layers.h"
#include "platform/scene/resources.h"
#include "scenes/editor/editor_parts.h"
#include "scenes/kit/kit.h"
#include "ui/widgets/inputs.h"

namespace vorn {
namespace {

using namespace theme;
using Axis = NewAxisHandler::Axis;
using VoxelEditorData::TipType;

constexpr float kArrowLength = 2.6f;
constexpr float kShaft = 0.08f;
/// How thick an arrow is to the pointer.
constexpr float kGrip = 0.36f;
constexpr float kScaleHandle = 0.26f;
constexpr float kRingRadius = 2.4f;
constexpr float kRingTube = 0.05f;
constexpr float kKnob = 0.3f;
/// The gizmo draws after the rest of the scene.
constexpr int kOnTop = 4000;
/// The picture is drawn after the scene, so the handles stand a little before it, towards the editor's camera.
constexpr float kInFront = 0.12f;
// Narrow enough to clear the palette, tall enough for the delete button.
constexpr float kSideWidth = 472, kSideHeight = 648;
constexpr float kPresetSize = 112;
constexpr float kPresetListHeight = 560;

constexpr Color kRed = Color::Hex(0xF0506E), kGreen = Color::Hex(0x22B573), kBlue = Color::Hex(0x4C6FFF);

/// A ring round the z axis, in the xy plane.
MeshData Ring(float radius, float tube) {
  // Both loops run one step past the last segment, giving 49 circles of 9 points, 441 in all. The
  // last circle lies on the first, which lets the index loop below join neighbours without
  // wrapping round.
  constexpr int kAround = 48, kTube = 8;
  MeshData ring;
  for (int i = 0; i <= kAround; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / kAround;
    const Vec3 middle{radius * std::cos(a), radius * std::sin(a), 0};
    const Vec3 out = Normalized(middle);
    for (int j = 0; j <= kTube; ++j) {
      const float b = 2 * kPi * static_cast<float>(j) / kTube;
      ring.positions.push_back(middle + (out * std::cos(b) + kForward * std::sin(b)) * tube);
    }
  }
  for (int i = 0; i < kAround; ++i) {
    for (int j = 0; j < kTube; ++j) {
      // A circle holds 9 points, so the stride is `kTube + 1`: point (1, 0) has index 9 and the
      // last one, (48, 8), has 440.
      const auto at = [](int u, int v) { return static_cast<uint32_t>(u * (kTube + 1) + v); };
      ring.indices.insert(ring.indices.end(),
                          {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  }
  ring.ComputeNormals();
  return ring;
}

MeshData Box(Vec3 middle, Vec3 size) {
  MeshData box;
  box.Append(MeshData::Cube(), Compose(middle, {}, size));
  return box;
}

// Unlit colour looks the same from all sides, and with both sides drawn the winding of the meshes
// does not matter.
MaterialPtr Flat(Color color) {
  return Material::Make({.shading = Shading::Unlit, .color = color, .drawOrder = kOnTop, .twoSided = true});
}

/// The turn that carries the x axis onto the handle's axis.
Quat TurnOnto(int axis) {
  // Turning 90 degrees about z takes x to y, and -90 about y takes x to z. Axis 0 already lies
  // along x.
  if (axis == 1) return Euler(0, 0, 90);
  if (axis == 2) return Euler(0, -90, 0);
  return {};
}

/// With no `grip`, the pointer finds the handle by its mesh.
NewAxisHandler& Handle(Object& gizmo, std::string name, Axis kind, MeshData mesh, Color color, int layer,
                       std::optional<Bounds> grip = {}) {
  Object& holder = gizmo.AddChild(std::move(name));
  holder.SetLayer(layer);
  // Only the drawn mesh moves by 0.12 along z; a `grip` is used as given. Callers bake the axis
  // turn into the mesh and leave the holder unturned, so the shift has the same direction for all
  // handles.
  for (Vec3& p : mesh.positions) p.z -= kInFront;
  MeshPtr shape = Mesh::Make(std::move(mesh));
  auto& renderer = holder.Add<MeshRenderer>(shape, Flat(color));
  renderer.SetCastsShadows(false);
  if (grip) {
    holder.Add<BoxCollider>(grip->Size(), grip->Center());
  } else {
    holder.Add<MeshCollider>(shape);
  }
  auto& outline = holder.Add<Outline>();
  outline.color = kWhite;
  auto& handle = holder.Add<NewAxisHandler>();
  handle.axis = kind;
  handle.highlight = outline;
  return handle;
}

/// A button that turns the panel a quarter about an axis.
void RotateButton(Object& row, const char* label, const char* icon, Color color, std::vector<Ref<Button>>& into) {
  Button& button = HudTextButton(row, Verbatim(label), icon);
  button.object.name = std::string("Turn ") + label;
  auto& paint = button.object.Add<AxisRotate>();
  paint.baseColor = color;
  Label& text = LabelOf(button);
  Label& mark = IconOf(button);
  text.color = mark.color = color;
  paint.targetText = {text, mark};
  into.emplace_back(button);
}

void BuildAxisCursor(Object& gizmo) {
  gizmo.name = "AxisCursor";
  const int layer = Layers::Number("Effects");
  gizmo.SetLayer(layer);
  auto& cursor = gizmo.Add<AxisCursor>();
  // The order matches the numbers that the handles below are cast from: 1 to 3 move, 5 to 7 scale,
  // 8 to 10 rotate. `Rotate Y` is 8 + 1 = 9, and entry 9 is green. A material inserted in the
  // middle would shift those after it.
  cursor.mats = {Flat(Color::Hex(0x9AA1B5, 0.6f)),
                 Flat(kRed),
                 Flat(kGreen),
                 Flat(kBlue),
                 Flat(kWhite),
                 Flat(kRed.WithAlpha(0.9f)),
                 Flat(kGreen.WithAlpha(0.9f)),
                 Flat(kBlue.WithAlpha(0.9f)),
                 Flat(kRed),
                 Flat(kGreen),
                 Flat(kBlue)};
  const Color colors[] = {kRed, kGreen, kBlue};
  const char* names[] = {"X", "Y", "Z"};
  for (int axis = 0; axis < 3; ++axis) {
    const Mat4 turn = Compose({}, TurnOnto(axis));
    const Vec3 along = TurnOnto(axis) * kRight;
    const Vec3 across = Vec3(kGrip) * (Vec3(1) - along);
    MeshData arrow = Box({kArrowLength / 2, 0, 0}, {kArrowLength, kShaft, kShaft});
    arrow.Append(Box({kArrowLength, 0, 0}, Vec3(3 * kShaft)));
    MeshData turned;
    turned.Append(arrow, turn);
    // The grip runs from 0.3 to 2.7 along the axis: its middle is at 1.3 + 0.2 = 1.5 and its
    // length is 2.4. The space left at the centre keeps the three arrows from covering each other
    // and the middle cube.
    Handle(gizmo, std::string("Move ") + names[axis], static_cast<Axis>(1 + axis), std::move(turned), colors[axis],
           layer, Bounds::FromCenter(along * (kArrowLength / 2 + 0.2f), along * (kArrowLength - 0.2f) + across));

    // Beyond the arrow's head, so that the arrow's grip does not cover it.
    const float reach = kArrowLength + 0.45f;
    // With `reach` at 3.05 and a grip of 0.36, this handle is taken between 2.87 and 3.23, just
    // past the arrow's grip.
    MeshData cube;
    cube.Append(Box({reach, 0, 0}, Vec3(kScaleHandle)), turn);
    Handle(gizmo, std::string("Scale ") + names[axis], static_cast<Axis>(5 + axis), std::move(cube),
           colors[axis].WithAlpha(0.9f), layer, Bounds::FromCenter(along * reach, Vec3(kScaleHandle + 0.1f)));

    // Ring i turns about axis i: the ring round z lies across it. Seen from the front, two of the rings are thin lines
    // over the arrows, so each is taken by a knob where no arrow runs: below, left, and down to the left.
    const Quat lying = axis == 0 ? Euler(0, 90, 0) : axis == 1 ? Euler(90, 0, 0) : Quat();
    // 0.7071 is the cosine of 45 degrees, so both knob coordinates are 1.697 and the knob's middle
    // lies on the ring, 2.4 from the centre.
    const float corner = kRingRadius * 0.7071f;
    const Vec3 knob = axis == 0   ? Vec3(0, -corner, -corner)
                      : axis == 1 ? Vec3(-corner, 0, -corner)
                                  : Vec3(-corner, -corner, 0);
    MeshData ring;
    ring.Append(Ring(kRingRadius, kRingTube), Compose({}, lying));
    // The knob is added without the ring's turn, as its place is already given in the gizmo's
    // axes.
    ring.Append(Box(knob, Vec3(kKnob)));
    // The box takes in the knob alone, so the rest of the ring is seen but does not answer the
    // pointer.
    Handle(gizmo, std::string("Rotate ") + names[axis], static_cast<Axis>(8 + axis), std::move(ring), colors[axis],
           layer, Bounds::FromCenter(knob, Vec3(kKnob + 0.15f)));
  }
  // At rest 0.13 of its mesh, as the gizmo puts it back after each scale drag.
  NewAxisHandler& all =
      Handle(gizmo, "Scale all", Axis::Scale, Box({}, Vec3(2.5f)), kWhite, layer, Bounds::FromCenter({}, Vec3(3)));
  all.object.SetLocalScale(Vec3(AxisCursor::kRestingOrigin));
  cursor.scaleOrigin = all.object;

  // The quarter turns as buttons, beside the gizmo.
  Object& canvas = WorldCanvas(gizmo, "Turns", {-3.5f, 1.2f, 0}, 0.01f);
  canvas.SetLayerOfTree(layer);
  Object& rows = Column(canvas, kStep);
  const std::tuple<const char*, Color, std::vector<Ref<Button>>*> turns[] = {{"X +90", kRed, &cursor.rotateButtonX},
                                                                             {"Y -90", kGreen, &cursor.rotateButtonY},
                                                                             {"Z +90", kBlue, &cursor.rotateButtonZ}};
  for (const auto& [label, color, into] : turns)
    RotateButton(Row(rows, kStep), label, "rotate_90_degrees_cw", color, *into);
  // Rows and buttons were added since the first call, so the layer is set over the whole tree once
  // more.
  canvas.SetLayerOfTree(layer);
}

// Fills one cell of the part list. The thumbnail starts without a picture and the number without
// text; both are handed to the preset component, along with the cell's button.
void BuildPresetButton(Object& holder) {
  auto& preset = holder.Add<VoxelEditorData::OnSetPresetData>();
  Sized(holder.GetOrAdd<UiRect>(), Vec2(kPresetSize));
  Picture& face = holder.Add<Picture>();
  face.color = kPage;
  face.cornerRadius = kRadius / 2;
  Picture& picture = Stretch(Photo(holder, "Thumbnail", nullptr, Vec2(kPresetSize), 0), {kStep, kStep, kStep, kStep});
  preset.img = picture;
  Label& number = Place(Tinted(Strong(holder, Verbatim("")), kWhite), Anchor::TopLeft, {kStep, kStep});
  preset.text = Outlined(number);
  // Picture and number lie over the button's area; if they blocked rays, a press on them would not
  // reach it.
  picture.blocksRays = number.blocksRays = false;
  preset.button = Tappable<Button>(holder);
}

}  // namespace

void RegisterEditorPictures() {
  Templates::Register(AxisCursor::kTemplate, BuildAxisCursor);
  Resources<std::string>::Register(VoxelEditorData::VoxelPresetData::kResource,
                                   [] { return std::make_shared<std::string>(EditorPartsText({100, 200, 100})); });
}

// The card is only the visible half. `VoxelPresetData` sits on an object beside it and holds the
// grid and the cell template, so the menu can hide and show the card without switching that
// component off.
void BuildPresetList(Object& canvas, VoxelEditorTopMenuViewController& menu, Vec2 margin) {
  Object& card = Place(Card(canvas, "PresetList card"), Anchor::TopLeft, margin, {640, kPresetListHeight});
  Object& body = Stretch(Column(card, kStep));
  LayoutOf(body).padding = kGap;
  Strong(body, {.ko = "부품", .en = "Parts"});
  Caption(body, {.ko = "누르면 새 레이어로 더해집니다.", .en = "A press adds the part as a new layer."});
  ScrollView& list = Flex(ScrollList(body, "PresetList", kStep));
  Object& grid = Grid(list.content->object, Vec2(kPresetSize), 4, kStep);
  // Made with the scene, though the list shows only on its tab.
  auto& presets = canvas.AddChild("Presets").Add<VoxelEditorData::VoxelPresetData>();
  presets.content = grid;
  presets.presetOrigin = {"PresetButton", BuildPresetButton};
  menu.presetSlotScrollView = card;
  card.SetActive(false);
}

// `view` gets the editor it works on, and the menu gets `view`. The component sits on a holder
// outside the card, so hiding the card leaves it active.
void BuildPictureSidePanel(Object& canvas, VoxelEditorTopMenuViewController& menu, VoxelEditor& editor, Vec2 margin) {
  Object& holder = canvas.AddChild("LinkObjectEditor");
  auto& view = holder.Add<LinkObjectEditView>();
  view.voxelEditor = editor;
  menu.linkObjectEditView = view;

  Object& card = Place(Card(canvas, "LinkObjectEditView"), Anchor::TopLeft, margin, {kSideWidth, kSideHeight});
  Object& body = Stretch(Column(card, kStep));
  LayoutOf(body).padding = kGap;
  Strong(body, {.ko = "사진 패널", .en = "Picture panels"});
  // This button's label doubles as the line for the chosen file, so it starts with the text for no
  // file.
  Button& file = SecondaryButton(body, Verbatim(LinkObjectEditView::kNoFile), "image");
  file.object.name = "File";
  view.fileBrowserButton = file;
  // The hint is long: it may take two lines before it shrinks.
  view.fileUrl = LabelOf(file);
  view.fileUrl->wrap = true;
  view.fileUrl->overflow = Label::Overflow::Shrink;

  Caption(body, {.ko = "링크", .en = "Link"});
  Object& link = Row(body, kStep);
  TextField& url = Flex(BareField(link, "Link", Verbatim("https://")));
  view.linkUrlInputField = url;
  Button& open = IconButton(link, "open_in_new");
  open.object.name = "Open link";
  view.openLinkButton = open;

  Caption(body, {.ko = "크기 (가로, 세로)", .en = "Size (width, height)"});
  Object& sizes = Row(body, kStep);
  TextField& width = Flex(BareField(sizes, "Width", Verbatim("width size")));
  TextField& height = Flex(BareField(sizes, "Height", Verbatim("height size")));
  view.widthInputField = width;
  view.heightInputField = height;
  Button& resize = SecondaryButton(body, {.ko = "크기 바꾸기", .en = "Resize"}, "aspect_ratio");
  resize.object.name = "Resize picture";
  view.sizeButton = resize;

  Button& remove = DangerButton(body, {.ko = "패널 삭제", .en = "Delete panel"}, "delete");
  remove.object.name = "Delete panel";
  view.deleteButton = remove;
  view.view = card;
  card.SetActive(false);
}

// The manager and the box are siblings under the canvas: were the manager inside the box, hiding
// the box would also stop the manager.
void BuildEditorTips(Object& canvas) {
  auto& tips = canvas.AddChild("Tooltips").Add<VoxelEditorData::VoxelEditorTooltipManager>();
  Picture& box = Box(canvas, "Tooltip", kInk.WithAlpha(0.9f), kStep / 2);
  // The box can appear under the pointer; if it blocked rays, it would come between the pointer
  // and the button it describes.
  box.blocksRays = false;
  box.rect.SetPivot({0, 1});
  Label& text = Centred(Tinted(Caption(box.object, Verbatim("")), kWhite));
  Stretch(text);
  text.blocksRays = false;
  tips.scale = kCaptionSize / 15;
  tips.toolTip = box.rect;
  tips.text = text;
  box.object.SetActive(false);
}

// `kind` is cast without a check, so it must be the number of an existing `TipType`.
void AddTip(Object& button, int kind) {
  button.Add<VoxelEditorData::VoxelEditorTooltip>().type = static_cast<TipType>(kind);
}

}  // namespace vorn
