/*
 * Drives the voxel editor through its buttons, keys and touch calls and checks the voxels, layers
 * and undo records that result. Most tests draw straight into the selected layer, call SaveRecord
 * where that drawing should be undoable, and then run a tool. Gestures are given as points in the
 * layer's own space and projected through the editing camera, so a camera change needs a Step
 * before the next gesture. The merged block of all layers is the usual measure of the outcome. A
 * last test checks the mesh of the grid on its own, without the scene.
 */
#include "editor/voxel_editor.h"

#include "backend/server_manager.h"
#include "core/language.h"
#include "editor/cube_grid.h"
#include "editor/editor_scene_test.h"
#include "editor/layer_slot.h"
#include "editor/voxel_editor_top_menu.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/pointer.h"
#include "support/recording_listener.h"
#include "support/ui_driver.h"

namespace vorn {
namespace {

using Mode = VoxelEditor::EditMode;

/// The real editor scene, with a stand-in back end that answers nothing until told.
class VoxelEditorTest : public EditorSceneTest {
 protected:
  VoxelEditorTest() {
    Language::Set(Language::kEnglish);
    listener.StandInForBackEnd();
    OpenEditor();
  }

  VoxelEditor& Editor() { return *editor; }
  // The layer selected at the moment of the call. Adding or selecting another layer changes what
  // the next call returns, so the result should not be kept across such steps.
  Voxel& Layer() { return *editor->m_Voxel; }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& slot : editor->m_LayerSlot) names.push_back(slot->Name());
    return names;
  }
  /// The screen point at the middle of a voxel's face, seen from the editing camera.
  Vec2 ScreenOf(Vec3 localPoint) {
    // Depends on where the camera stands now: after a change to the camera's rotation or offset, a
    // frame has to pass before the result fits the new view.
    const Vec3 world = Layer().object.ToWorld(localPoint);
    return Vec2(editor->m_Camera->WorldToScreenPoint(world));
  }
  /// A left-button gesture over the given layer-space points, one frame each.
  void Gesture(std::initializer_list<Vec3> points) {
    const auto at = [&](Vec3 point) { return ScreenOf(point); };
    // The first point is the press, each further one a move, and the last point is used once more
    // for the release. Two points therefore make a press, one move and a release in the same
    // place.
    auto point = points.begin();
    editor->OnTouchDown(0, at(*point));
    for (++point; point != points.end(); ++point) editor->OnTouchMove(0, at(*point));
    editor->OnTouchUp(0, at(*(points.end() - 1)));
    Step();
  }
  // Counts over the merged block, so voxels of two layers in the same cell count once and those of
  // a hidden layer count too. Colour 0 is an empty cell.
  int Filled() {
    const Bytes block = editor->MergedBlock();
    return static_cast<int>(std::ranges::count_if(block, [](uint8_t c) { return c != 0; }));
  }

  RecordingListener listener;
};

TEST_F(VoxelEditorTest, StartsWithOneLayerTheStandardPaletteAndNothingToUndo) {
  EXPECT_EQ(Names(), std::vector<std::string>{"Layer#1"});
  EXPECT_EQ(Editor().m_LayerSlot[0]->Layer(), 0);
  EXPECT_EQ(Layer().Size(), Vec3i(100, 200, 100));
  EXPECT_EQ(Editor().m_SelectColor, (std::array<int, 2>{6, 2}));
  EXPECT_EQ(Editor().m_ColorListRoot->ChildCount(), 80);
  // Every base colour and every light sits at its own index, with no shift.
  const VoxelPalette& standard = StandardPalette();
  // Index 0 is left out, as it stands for an empty cell. The lights are a second row that starts
  // kPaletteWidth further on.
  for (int c = 1; c < kPaletteWidth; ++c) {
    ASSERT_EQ(Editor().m_Color[c], standard[c]) << c;
    ASSERT_EQ(Editor().m_Color[kPaletteWidth + c], standard[kPaletteWidth + c]) << c;
  }
  for (const uint8_t red : {VoxelColor(Ramp::Red), VoxelColor(Ramp::Green), VoxelColor(Ramp::Blue)}) {
    EXPECT_EQ(Editor().m_Color[red], standard[red]);
    EXPECT_EQ(Editor().m_Color[Glowing(red) + kPaletteWidth], standard[Glowing(red) + kPaletteWidth]);
  }
  // With nothing recorded beyond the start, undo has to leave the position at 0 and not run below
  // it.
  Editor().Undo();
  EXPECT_EQ(Editor().m_RecordPosition, 0);
}

TEST_F(VoxelEditorTest, TheFirstViewAndTheCentreButtonShowTheWholeFloorClearOfThePanels) {
  // The floor's corners, a cell outside it, and its middle, all within the screen and under no widget.
  const auto expectFloorShown = [&] {
    Step();
    const Vec2 screen(Screen::Size());
    for (const Vec3& point :
         {Vec3(-1, 0, -1), Vec3(101, 0, -1), Vec3(-1, 0, 101), Vec3(101, 0, 101), Vec3(50, 0, 50)}) {
      const Vec2 pixel = ScreenOf(point);
      EXPECT_TRUE(pixel.x > 0 && pixel.y > 0 && pixel.x < screen.x && pixel.y < screen.y) << point.x << " " << point.z;
      // HitTest gives null where no widget lies. The message after it is evaluated only when the
      // check fails, so the name is read from a widget that was found.
      EXPECT_FALSE(Widgets::HitTest(pixel))
          << point.x << " " << point.z << " lies under " << Widgets::HitTest(pixel)->name;
    }
  };
  expectFloorShown();
  // Turns and moves the camera away first, so that ViewCenter has something to put right.
  Editor().m_CameraRotation = {70, 5};
  Editor().m_WheelDistance = 3;
  Editor().ViewCenter();
  expectFloorShown();
}

TEST_F(VoxelEditorTest, KeepsTenUndoStepsAndDropsTheRedoBranchOnANewEdit) {
  // Two edits more than the history keeps, so the loop below can go back ten steps and no further.
  for (int i = 0; i < 12; ++i) Editor().ClickAddLayer();
  int undone = 0;
  for (; Editor().m_RecordPosition > 0; ++undone) Editor().Undo();
  EXPECT_EQ(undone, 10);
  // Two steps forward and two back leave the position at the start with redo steps ahead. The new
  // layer must drop those, so the redo that follows moves nothing.
  Editor().Redo();
  Editor().Redo();
  Editor().Undo();
  Editor().Undo();
  Editor().ClickAddLayer();
  const auto position = Editor().m_RecordPosition;
  Editor().Redo();
  EXPECT_EQ(Editor().m_RecordPosition, position);
}

TEST_F(VoxelEditorTest, UndoingARemovalBringsTheLayerBackInItsPlace) {
  Editor().ClickAddLayer();
  Layer().DrawBox({{2, 0, 2}, {3, 3, 3}}, 9);
  Layer().RefreshMesh();
  // Drawing straight into the layer records nothing by itself. Without this record the undo below
  // would have no state that holds the box.
  Editor().SaveRecord();
  Editor().ClickAddLayer();
  Editor().SelectLayer(1);
  Editor().ClickRemoveLayer();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Layer#1", "Layer#3"}));
  Editor().Undo();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Layer#1", "Layer#2", "Layer#3"}));
  // The layer must return with its old number and voxels and also at its old place between the
  // other two, since the order decides which layer wins where they meet.
  EXPECT_EQ(Editor().m_LayerSlot[1]->Layer(), 1);
  EXPECT_EQ(Editor().m_LayerSlot[1]->GetVoxel()->ReadColor({3, 1, 3}), 9);
  EXPECT_EQ(Editor().ReadColor(3, 1, 3), 9);
}

TEST_F(VoxelEditorTest, ResizesAroundTheMiddleAndForgetsTheOldSelection) {
  Layer().DrawBox({{0, 0, 0}, {100, 1, 1}}, 4);
  Layer().SelectArea({{0, 0, 0}, {100, 1, 1}});
  Editor().SaveRecord();
  const auto resize = [&](int width) {
    Editor().m_InputBoxHorizontal->SetText(std::to_string(width));
    Editor().ClickBoxUpgrade();
  };
  // Three more columns are divided around the middle: 3 / 2 = 1 goes in front, so the old column 0
  // becomes 1 and the old 99 becomes 100.
  resize(103);
  EXPECT_EQ(Layer().Size(), Vec3i(103, 200, 100));
  EXPECT_EQ(Layer().ReadColor({0, 0, 0}), 0);
  EXPECT_EQ(Layer().ReadColor({1, 0, 0}), 4);
  EXPECT_EQ(Layer().ReadColor({100, 0, 0}), 4);
  EXPECT_FALSE(Layer().IsSelected());
  // A draw after the resize stamps nothing old back.
  Layer().DrawBox({{50, 5, 50}, {1, 1, 1}}, 3);
  // The 100 voxels of the row and the one just drawn. A selection left over from before the resize
  // would be written back by the draw and raise the count.
  EXPECT_EQ(Filled(), 101);

  Editor().Undo();
  EXPECT_EQ(Layer().Size(), Vec3i(100, 200, 100));
  EXPECT_EQ(Layer().ReadColor({0, 0, 0}), 4);
  // From 100 to 50, the row loses 25 voxels at either end and keeps 50.
  resize(50);
  EXPECT_EQ(Filled(), 50);
  // Zero, nothing, letters, a negative number, one past the largest side and a number too large
  // for an int are all refused, and the box stays as it was.
  for (const std::string bad : {"0", "", "x", "-3", "257", "99999999999"}) {
    Editor().m_InputBoxHorizontal->SetText(bad);
    Editor().ClickBoxUpgrade();
    EXPECT_EQ(Layer().Size().x, 50) << bad;
  }
  resize(VoxelEditor::kMaxSide);
  EXPECT_EQ(Layer().Size().x, VoxelEditor::kMaxSide);
}

TEST_F(VoxelEditorTest, ClearingKeepsTheFirstLayerAndDropsItsSelection) {
  Editor().m_LayerSlot[0]->SetName("Base");
  Editor().ClickAddLayer();
  Editor().SelectLayer(0);
  Layer().DrawBox({{0, 0, 0}, {4, 4, 4}}, 5);
  Layer().SelectArea({{0, 0, 0}, {4, 4, 4}});
  Editor().Clear();
  EXPECT_EQ(Names(), std::vector<std::string>{"Base"});
  EXPECT_FALSE(Layer().IsSelected());
  // A single voxel must be all there is; if clearing had kept the selection, this draw would bring
  // the old cube back.
  Layer().DrawBox({{10, 0, 10}, {1, 1, 1}}, 5);
  EXPECT_EQ(Filled(), 1);
}

TEST_F(VoxelEditorTest, DocumentsComeBackAndABadOneChangesNothing) {
  Layer().DrawBox({{1, 0, 1}, {3, 2, 2}}, 7);
  Editor().m_LayerSlot[0]->SetName("Floor");
  Editor().ClickAddLayer();
  Layer().DrawBox({{2, 2, 2}, {1, 7, 1}}, 200);
  const Bytes document = Editor().WriteDocument();

  Editor().Clear();
  Bytes damaged = document;
  // Cuts off the last three bytes. The load has to notice this before it touches the layers, so
  // the name and the records stay as they were.
  damaged.resize(damaged.size() - 3);
  EXPECT_FALSE(Editor().Load(damaged));
  EXPECT_EQ(Names(), std::vector<std::string>{"Floor"});
  const int records = static_cast<int>(Editor().m_Record.size());

  ASSERT_TRUE(Editor().Load(document));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Floor", "Layer#2"}));
  EXPECT_EQ(Editor().ReadColor(3, 1, 2), 7);
  EXPECT_EQ(Editor().ReadColor(2, 8, 2), 200);
  EXPECT_EQ(Editor().WriteDocument(), document);
  // A load counts as one edit, and the failed one before it added no record.
  EXPECT_EQ(static_cast<int>(Editor().m_Record.size()), records + 1);
  // A load keeps the history: undo brings back what was open before.
  Editor().Undo();
  EXPECT_EQ(Names(), std::vector<std::string>{"Floor"});
  EXPECT_EQ(Filled(), 0);
}

TEST_F(VoxelEditorTest, ADragPreviewsABoxThatOneUndoTakesAwayAndTheKeysWaitMeanwhile) {
  Editor().EditToggle(Mode::DrawBox);
  Editor().m_CameraRotation = {30, 40};
  Step();
  // Over the floor, in front of the middle.
  const Vec3 from(48.5f, 0, 30.5f), to(52.5f, 0, 30.5f);
  Editor().OnTouchDown(0, ScreenOf(from));
  Editor().OnTouchMove(0, ScreenOf(to));
  // Cells 48 to 52 along x, both ends included, make five.
  EXPECT_EQ(Filled(), 5);
  // Back to the start: the larger preview leaves nothing behind.
  Editor().OnTouchMove(0, ScreenOf(from));
  EXPECT_EQ(Filled(), 1);
  Editor().OnTouchMove(0, ScreenOf(to));
  // The preview is already in the voxels but not in the history. The keys and buttons tried next
  // must neither record it nor step away from it; the release adds the one record that undo takes
  // back.
  const int records = static_cast<int>(Editor().m_Record.size());
  Press(Key::Z, Key::LeftControl);
  EXPECT_EQ(Filled(), 5);
  EXPECT_EQ(static_cast<int>(Editor().m_Record.size()), records);
  // Nor does a paste or a layer button take a record of the preview.
  Layer().SelectArea({{48, 0, 30}, {5, 1, 1}});
  // The selection gives Copy real voxels to take, so the missing paste below is due to the drag in
  // progress and not to an empty clipboard.
  Editor().Copy();
  Editor().Paste();
  EXPECT_FALSE(Editor().m_PasteSelection);
  Editor().ClickAddLayer();
  EXPECT_EQ(Names().size(), 1u);
  EXPECT_EQ(static_cast<int>(Editor().m_Record.size()), records);
  Editor().OnTouchUp(0, ScreenOf(to));
  EXPECT_EQ(Filled(), 5);
  Press(Key::Z, Key::LeftControl);
  EXPECT_EQ(Filled(), 0);
  Press(Key::Y, Key::LeftControl);
  EXPECT_EQ(Filled(), 5);
}

TEST_F(VoxelEditorTest, ASelectionMovedPastTheFarFaceComesBackAtTheNearOne) {
  // Wide enough that the far and the near face lie in leaves of their own.
  Layer().SetSize(100, 20, 20);
  // The editor keeps its own width, height and depth beside the layer's size. A test that resizes
  // the layer directly has to set both, then call PlaceView to fit the view to them.
  Editor().m_Width = 100;
  Editor().m_Height = Editor().m_Depth = 20;
  Editor().PlaceView();
  Layer().DrawBox({{96, 0, 5}, {2, 1, 1}}, 9);
  Layer().SelectArea({{96, 0, 5}, {2, 1, 1}});
  Layer().RefreshMesh();
  Editor().SaveRecord();
  Editor().EditToggle(Mode::Translate);
  Editor().m_CameraRotation = {0, 60};
  Step();
  // Drag the selected voxels four cells along x by their near side: both wrap round.
  const Vec3 grab(96, 0.5f, 5.5f);
  Editor().OnTouchDown(0, ScreenOf(grab));
  ASSERT_EQ(Editor().m_State, VoxelEditor::State::TranslateSelected);
  // Half cells keep the pointer clear of cell borders; 4.5 past the grabbed point is a move of
  // four cells. In a box 100 wide, columns 96 and 97 become 100 and 101 and wrap to 0 and 1.
  for (const float step : {2.5f, 3.5f, 4.5f}) Editor().OnTouchMove(0, ScreenOf(grab + Vec3(step, 0, 0)));
  Editor().OnTouchUp(0, ScreenOf(grab + Vec3(4.5f, 0, 0)));
  const Bytes block = Editor().MergedBlock();
  std::vector<int> columns;
  for (int x = 0; x < 100; ++x) {
    if (block[DenseIndex({x, 0, 5}, {100, 20, 20})]) columns.push_back(x);
  }
  EXPECT_EQ(columns, (std::vector<int>{0, 1}));
  EXPECT_EQ(Filled(), 2);
  // What the steps before drew is gone from the meshes, and so from the colliders: two voxels side by side show ten
  // faces.
  size_t quads = 0;
  for (const KdNode* leaf : Layer().m_RenderNode) {
    if (const MeshPtr& mesh = leaf->meshfilter->GetMesh()) quads += mesh->Data().indices.size() / 6;
  }
  // Two cubes have twelve faces, and the two that touch are left out. Six indices draw one face,
  // and leaves without a mesh add nothing.
  EXPECT_EQ(quads, 10u);
}

/// Editors of a 20-voxel box, for the tools that work on a few voxels.
class SmallBoxTest : public VoxelEditorTest {
 protected:
  // Shrinks the layer and the editor's own measures together and records the result, so that an
  // undo in a test comes back to the small box and not to the full one.
  SmallBoxTest() {
    Layer().SetSize(20, 20, 20);
    Editor().m_Width = Editor().m_Height = Editor().m_Depth = 20;
    Editor().PlaceView();
    Editor().SaveRecord();
  }
  int Records() const { return static_cast<int>(editor->m_Record.size()); }
};

TEST_F(SmallBoxTest, AVolumeSelectionTakesTheFloorThenTheHeightAndShrinksToWhatItHolds) {
  Layer().DrawBox({{5, 0, 5}, {3, 3, 3}}, 9);
  Layer().RefreshMesh();
  Editor().SaveRecord();
  Editor().EditToggle(Mode::Select);
  Editor().ClickRectMode(1);
  Editor().m_CameraRotation = {0, 60};
  Step();
  const int records = Records();
  // The volume is taken in two stages. The drag from cell 4 to cell 8 sets a floor of 5 by 5;
  // after the release the pointer sets the height, where 5.5 reaches into the sixth cell and gives
  // 6.
  Editor().OnTouchDown(0, ScreenOf({4.5f, 0, 4.5f}));
  ASSERT_EQ(Editor().m_State, VoxelEditor::State::SelectVolume);
  Editor().OnTouchMove(0, ScreenOf({8.5f, 0, 8.5f}));
  Editor().OnTouchUp(0, ScreenOf({8.5f, 0, 8.5f}));
  ASSERT_EQ(Editor().m_State, VoxelEditor::State::SelectVolumeHeight);
  Editor().OnTouchSelect(ScreenOf({8.5f, 5.5f, 8.5f}));
  EXPECT_EQ(Layer().ReadSelection()->bound, Bound({4, 0, 4}, {5, 6, 5}));
  EXPECT_EQ(Records(), records);
  // The next press ends it.
  Editor().OnTouchDown(0, ScreenOf({1.5f, 0, 1.5f}));
  EXPECT_EQ(Editor().m_State, VoxelEditor::State::Idle);
  // On ending, the box shrinks from 5 by 6 by 5 to the 3 by 3 by 3 cube inside it. The whole
  // gesture adds a single record, and it is added here.
  EXPECT_EQ(Layer().ReadSelection()->bound, Bound({5, 0, 5}, {3, 3, 3}));
  EXPECT_FALSE(Editor().m_SelectVolume->ActiveSelf());
  EXPECT_TRUE(Editor().m_CopyBtn->interactable);
  EXPECT_EQ(Records(), records + 1);
}

TEST_F(SmallBoxTest, APastePreviewFollowsThePointerIgnoresTheShortcutsAndOneUndoTakesItAway) {
  Layer().DrawBox({{2, 0, 2}, {2, 1, 1}}, 9);
  Layer().SelectArea({{2, 0, 2}, {2, 1, 1}});
  Layer().RefreshMesh();
  Editor().SaveRecord();
  Editor().m_CameraRotation = {0, 60};
  Editor().Copy();
  Editor().Paste();
  ASSERT_TRUE(Editor().m_PasteSelection);
  const int records = Records();
  InputFeed::MouseMove(ScreenOf({10.5f, 0, 10.5f}));
  Step();
  // The two original voxels and the two of the preview. After the next move the count must still
  // be 4, so the preview has to clear its former cells before it draws in new ones.
  EXPECT_EQ(Filled(), 4);
  InputFeed::MouseMove(ScreenOf({14.5f, 0, 10.5f}));
  Step();
  EXPECT_EQ(Filled(), 4);
  EXPECT_EQ(Layer().ReadColor({14, 0, 10}), 9);
  EXPECT_EQ(Layer().ReadColor({10, 0, 10}), 0);
  // Neither a second paste nor undo breaks in: the preview and its leaves stay as they are.
  for (const Key key : {Key::V, Key::Z, Key::Y}) {
    Press(key, Key::LeftControl);
    EXPECT_TRUE(Editor().m_PasteSelection);
    EXPECT_EQ(Filled(), 4);
    EXPECT_EQ(Records(), records);
  }
  // The press puts the preview down for good: preview mode ends and the one record of the paste is
  // made.
  Editor().OnTouchDown(0, ScreenOf({14.5f, 0, 10.5f}));
  EXPECT_FALSE(Editor().m_PasteSelection);
  EXPECT_EQ(Records(), records + 1);
  Editor().Undo();
  EXPECT_EQ(Filled(), 2);
}

TEST_F(SmallBoxTest, MirrorAndRotateTurnTheSelectionInItsBoxAndRecordEvenWithoutOne) {
  // An L: two voxels along x and one behind the first.
  Layer().DrawBox({{4, 0, 4}, {1, 1, 1}}, 9);
  Layer().DrawBox({{5, 0, 4}, {1, 1, 1}}, 10);
  Layer().DrawBox({{4, 0, 5}, {1, 1, 1}}, 11);
  Layer().SelectArea({{4, 0, 4}, {2, 1, 2}});
  Editor().SaveRecord();
  // Mirrors along x inside the selected box, which is two cells wide, so columns 4 and 5 change
  // places and the empty corner moves along with them.
  Editor().ClickMirror(0);
  EXPECT_EQ(Layer().ReadColor({5, 0, 4}), 9);
  EXPECT_EQ(Layer().ReadColor({4, 0, 4}), 10);
  EXPECT_EQ(Layer().ReadColor({5, 0, 5}), 11);
  EXPECT_EQ(Layer().ReadColor({4, 0, 5}), 0);
  Editor().ClickRotate(1);
  Editor().ClickRotate(1);
  // Two quarter turns: the mirror image turned half round, which is the first mirrored along z.
  EXPECT_EQ(Layer().ReadColor({4, 0, 5}), 9);
  EXPECT_EQ(Layer().ReadColor({5, 0, 5}), 10);
  EXPECT_EQ(Layer().ReadColor({4, 0, 4}), 11);
  EXPECT_EQ(Filled(), 3);
  // One undo for the mirror and one for each of the two quarter turns.
  Editor().Undo();
  Editor().Undo();
  Editor().Undo();
  EXPECT_EQ(Layer().ReadColor({4, 0, 4}), 9);
  EXPECT_EQ(Layer().ReadColor({4, 0, 5}), 11);

  Layer().m_Select.reset();
  const int position = Editor().m_RecordPosition;
  Editor().ClickMirror(1);
  Editor().ClickRotate(-1);
  EXPECT_EQ(Editor().m_RecordPosition, position + 2);
  // Position counts from 0, so a history standing at position p holds p + 1 records. Two more make
  // p + 3, with the three undone steps dropped by the first of them.
  EXPECT_EQ(Records(), position + 3);
  EXPECT_EQ(Filled(), 3);
}

TEST_F(VoxelEditorTest, PullingAFaceOutByThreeCellsAddsTwoLayersAndPushingInRemovesTheFace) {
  Layer().SetSize(20, 20, 20);
  Editor().m_Width = Editor().m_Height = Editor().m_Depth = 20;
  Editor().PlaceView();
  Layer().DrawBox({{8, 0, 8}, {3, 1, 3}}, 5);
  Layer().RefreshMesh();
  Editor().SaveRecord();
  Editor().EditToggle(Mode::Extrude);
  // Level with the top, from a little above the floor.
  Editor().m_CameraOffset = {0, 3, 0};
  Editor().m_CameraRotation = {0, 0};
  Step();
  const Vec3 top(9.5f, 1, 9.5f);
  // The pull covers three whole cells, but the face's own layer counts as the first: 9 voxels in 3
  // layers, 27 in all. Pushing in by one cell takes away the nine voxels of the face instead.
  Gesture({top, top + Vec3(0, 3.5f, 0)});
  EXPECT_EQ(Filled(), 9 * 3);
  EXPECT_EQ(Layer().ReadColor({9, 2, 9}), 5);
  Editor().Undo();
  EXPECT_EQ(Filled(), 9);
  Gesture({top, top - Vec3(0, 1.5f, 0)});
  EXPECT_EQ(Filled(), 0);
}

TEST_F(VoxelEditorTest, AQuickTapOnARowSelectsAndRenamesItAndALongPressOnlySelects) {
  Editor().ClickAddLayer();
  Step();
  const auto centre = [&](int row) {
    const UiRect& rect = *Editor().m_LayerSlot[row]->ButtonRect();
    const Rect local = rect.LocalRect();
    return rect.LocalToScreen(local.Min() + Vec2(local.width, local.height) / 2.0f);
  };
  const auto renaming = [&](int row) { return Editor().m_LayerSlot[row]->m_InputName->object.ActiveSelf(); };
  // The number of moves stands for how long the finger rests on the row: twelve make a long press,
  // none a quick tap. The calls go straight to the editor, with no frame in between.
  const auto press = [&](int row, int moves) {
    Editor().OnTouchDown(0, centre(row));
    for (int i = 0; i < moves; ++i) Editor().OnTouchMove(0, centre(row));
    Editor().OnTouchUp(0, centre(row));
  };
  press(0, 12);
  EXPECT_EQ(Editor().m_SelectLayer, 0);
  EXPECT_FALSE(renaming(0));
  press(1, 12);
  EXPECT_EQ(Editor().m_SelectLayer, 1);
  EXPECT_FALSE(renaming(1));
  press(1, 0);
  EXPECT_TRUE(renaming(1));
  // A quick tap on a row that was not selected does both at once; it need not be selected
  // beforehand.
  press(0, 0);
  EXPECT_EQ(Editor().m_SelectLayer, 0);
  EXPECT_TRUE(renaming(0));
  // A drag off the row drops the press.
  Editor().OnTouchDown(0, centre(0));
  Editor().OnTouchMove(0, centre(0) + Vec2(0, 40));
  EXPECT_EQ(Editor().m_State, VoxelEditor::State::Idle);
}

TEST_F(VoxelEditorTest, TheSavedMeshTakesTheLaterLayerWhereTheyMeetAndHiddenLayersToo) {
  Layer().DrawBox({{0, 0, 0}, {2, 1, 1}}, 7);
  Editor().ClickAddLayer();
  Layer().DrawBox({{1, 0, 0}, {2, 1, 1}}, 9);
  Editor().m_LayerSlot[1]->ClickVisible();
  EXPECT_FALSE(Layer().object.ActiveSelf());
  const Bytes merged = Editor().MergedBlock();
  // In the merged block x runs fastest, so the first three bytes are cells 0 to 2 of the lowest
  // row. Cell 1 belongs to both layers and takes the later one's colour, although that layer is
  // hidden.
  EXPECT_EQ(merged[0], 7);
  EXPECT_EQ(merged[1], 9);
  EXPECT_EQ(merged[2], 9);
  Bytes written;
  Editor().WriteDocument(&written);
  EXPECT_EQ(written, merged);
}

TEST_F(VoxelEditorTest, ASaveAsThatTheBackEndRefusesShowsTheNoticeAndAddsNothing) {
  ServerManager& server = *ServerManager::Inst();
  server.isLogined = true;
  server.authToken = "Bearer t";
  listener.Answer("/api/v2/voxel-object-data", {.status = 400, .body = "name too long"});
  Layer().DrawBox({{0, 0, 0}, {3, 3, 3}}, 12);
  Editor().SaveAs(std::string(300, 'a'));
  const auto menu = Object::FindOfType<VoxelEditorTopMenuViewController>();
  ASSERT_TRUE(StepUntil([&] { return menu->popUpNotice->ActiveSelf(); }));
  EXPECT_TRUE(Shows("Saving failed. Please try again."));
  EXPECT_TRUE(menu->loadSlotList.empty());
  // Gives a follow-up upload a few frames to appear. After a refusal none may be sent, so no
  // request target may contain /glb.
  Step(5);
  for (const auto& request : listener.TakeRequests()) EXPECT_EQ(request.target.find("/glb"), std::string::npos);
  EXPECT_EQ(menu->titleLabel->text, VoxelEditorTopMenuViewController::kNewTitle);
}

TEST_F(VoxelEditorTest, UploadFilePostsTheBytesAsTheUploadField) {
  listener.Answer("/upload", {.body = "ok"});
  Routine routine = Editor().UploadFile(listener.Address() + "/upload", "tower.glb", {1, 2, 3});
  RoutineHandle running = Editor().Start(std::move(routine));
  // Waits for both, since the request arrives at the listener before the routine has received the
  // answer and ended.
  ASSERT_TRUE(StepUntil([&] { return listener.RequestCount() > 0 && !running.Running(); }));
  const auto requests = listener.TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_NE(requests[0].body.find("name=\"upload_file\"; filename=\"tower.glb\""), std::string::npos);
  EXPECT_NE(requests[0].body.find(std::string("\x01\x02\x03", 3)), std::string::npos);
}

TEST(CubeGridTest, TheGridRepeatsEveryTenVoxelsOnEveryFaceOfATallBox) {
  // A tall box, so that a face whose texture ran along the wrong edge would show stretched cells.
  constexpr float kUvScale = 0.1f;
  // The sides differ, so each face must measure its texture along its own edges: at 0.1 a voxel,
  // an edge of 200 spans 20 repeats and one of 60 spans 6.
  const MeshData grid = CubeGrid::Build(100, 200, 60, kUvScale);
  ASSERT_EQ(grid.positions.size(), 24u);
  for (size_t face = 0; face < 6; ++face) {
    const size_t first = face * 4;
    // Four corners in a row give three edges, which is enough to cover both directions of a
    // rectangle. Corners are not shared between faces, hence 6 * 4 = 24 positions.
    for (size_t corner = 0; corner < 3; ++corner) {
      const size_t from = first + corner, to = first + corner + 1;
      const float length = glm::distance(grid.positions[from], grid.positions[to]);
      const float texture = glm::distance(grid.uvs[from], grid.uvs[to]);
      EXPECT_FLOAT_EQ(texture, length * kUvScale) << "face " << face << ", edge " << corner;
    }
    // Seen from inside only: each face looks towards the middle of the box.
    const Vec3 middle(50, 100, 30);
    EXPECT_GT(glm::dot(grid.normals[first], middle - grid.positions[first]), 0) << "face " << face;
  }
}

}  // namespace
}  // namespace vorn
