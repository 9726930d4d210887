/*
 * Drives the editor scene to check picture panels and the gizmo that moves, turns and scales them,
 * then thumbnails, part buttons and tool tips. The fixture opens the editor once per test and
 * keeps the panel manager, the gizmo and the edit view at hand. Some tests put a step into the
 * gizmo's disPos and call one of its methods directly; others feed pointer input, which takes
 * effect once Step has run a frame. A selected panel becomes a child of the gizmo, so the place of
 * one can be checked through the other. Results are read from the panels, the text fields, the
 * pop-up notice and the files that the editor builds or writes.
 */
#include <gmock/gmock.h>

#include "backend/server_manager.h"
#include "core/language.h"
#include "editor/axis_cursor.h"
#include "editor/editor_scene_test.h"
#include "editor/layer_slot.h"
#include "editor/link_object_edit_view.h"
#include "editor/voxel_editor.h"
#include "editor/voxel_editor_manager.h"
#include "editor/voxel_editor_tooltip.h"
#include "editor/voxel_editor_top_menu.h"
#include "editor/voxel_preset_data.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/widgets/pointer.h"
#include "support/recording_listener.h"
#include "support/ui_driver.h"
#include "voxel/run_length.h"
#include "voxel/voxel.h"
#include "voxel/voxel_object.h"

namespace vorn {
namespace {

using Axis = NewAxisHandler::Axis;
using Pair = std::pair<std::string, std::string>;

/// The real editor scene, with a stand-in back end that answers nothing until told.
class EditorPicturesTest : public EditorSceneTest {
 protected:
  EditorPicturesTest() {
    Language::Set(Language::kEnglish);
    listener.StandInForBackEnd();
    OpenEditor();
    manager = VoxelEditorManager::Inst();
    cursor = manager->axisCursor;
    // Hidden objects are searched too, as the edit view need not be showing yet; one test brings
    // it up with ShowEditView.
    view = Object::FindOfType<LinkObjectEditView>(Hidden::Include);
  }

  /// A selected panel of `pixels`, with both pictures.
  VornLinkObject& Panel(Vec2i pixels, Vec3 position = {0, 8, 0}) {
    // Goes round the file loading and its checks, so a test can have a panel of any size without
    // waiting. From Select on, the panel hangs under the gizmo: moving the gizmo moves the panel
    // as well.
    const Ref<VornLinkObject> panel = manager->CreateLinkOjbect();
    panel->object.SetPosition(position);
    panel->SetImage(Texture::Make(Image(pixels.x, pixels.y, {200, 40, 40, 255})));
    panel->Select();
    return *panel;
  }
  // Every call writes to the same file in the test's data folder, so a later picture replaces the
  // earlier one. The caller therefore has to finish one load before asking for the next.
  std::string PictureFile(Vec2i pixels) {
    const Path file = dataFolder.path / "picture.png";
    EXPECT_TRUE(WriteFile(file, Image(pixels.x, pixels.y, {10, 120, 220, 255}).EncodePng()));
    return "file://" + file.generic_string();
  }
  /// Loads a picture file as a panel and waits for it.
  void LoadFile(Vec2i pixels) {
    // Both values are taken before the load, since the wait ends on either a new panel or a
    // changed notice; a refused file adds no panel. A notice with the same text still standing
    // from before would hide the refusal, hence CloseNotice between such loads. The ASSERT leaves
    // this helper and not the calling test, so tests check the number of panels themselves.
    const size_t before = manager->vornLinkObjects.size();
    const std::string notice = Notice();
    view->LoadFile(PictureFile(pixels));
    ASSERT_TRUE(StepUntil([&] { return manager->vornLinkObjects.size() > before || Notice() != notice; }));
  }
  // A hidden pop-up counts as no notice, whatever text its label still holds from the last time.
  std::string Notice() {
    const Ref<VoxelEditorTopMenuViewController> menu = manager->voxelMenuController();
    return menu->popUpNotice->ActiveSelf() ? menu->popUpNoticeText->text : "";
  }
  void CloseNotice() { manager->voxelMenuController()->popUpNotice->SetActive(false); }
  // The raw text of the two size fields: "128px" after a load, but a bare "64" where a test has
  // typed it.
  std::pair<std::string, std::string> Entries() {
    return {view->widthInputField->Text(), view->heightInputField->Text()};
  }

  RecordingListener listener;
  Ref<VoxelEditorManager> manager;
  Ref<AxisCursor> cursor;
  Ref<LinkObjectEditView> view;
};

// The box reaches from -4 to 4 along x and z and from 0 to 16 along y, and sizeDelta is the margin
// kept on either side of the centre. With margins of 1 and 0.5, a panel facing +z is held to 4 - 1
// = 3 along x and to 0.5 and 15.5 along y. Turned to face +x, its width lies along z, so z stops
// at 3 and x goes on to 4.
TEST_F(EditorPicturesTest, KeepsAPanelInsideTheBoxByItsExtentAlongEachAxis) {
  struct Case {
    const char* what;
    Vec3 euler;
    Vec2 sizeDelta;
    Vec3 low, high;
  };
  // Facing +z, the width (marker 0) runs along x and the height (marker 1) along y.
  const Case cases[] = {
      {"facing +z", {0, 0, 0}, {1, 0.5f}, {-3, 0.5f, -4}, {3, 15.5f, 4}},
      {"facing +x cannot be held back along x by its width", {0, 90, 0}, {1, 0.5f}, {-4, 0.5f, -3}, {4, 15.5f, 3}},
      {"lying flat, facing down", {90, 0, 0}, {1, 0.5f}, {-3, 0, -3.5f}, {3, 16, 3.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VornLinkObject& panel = Panel({128, 64});
    panel.object.SetEulerAngles(c.euler);
    panel.sizeDelta = c.sizeDelta;
    for (const float sign : {-1.0f, 1.0f}) {
      // Puts the gizmo far outside on all three axes at once. The 8 is the middle height of the
      // box, so y becomes -42 or 58, and one call of CheckImageState has to bring back x, y and z
      // together.
      cursor->object.SetPosition(Vec3(sign * 50, sign * 50 + 8, sign * 50));
      cursor->CheckImageState();
      const Vec3 p = cursor->object.Position();
      const Vec3 expected = sign < 0 ? c.low : c.high;
      EXPECT_NEAR(p.x, expected.x, 1e-4f);
      EXPECT_NEAR(p.y, expected.y, 1e-4f);
      EXPECT_NEAR(p.z, expected.z, 1e-4f);
    }
  }
}

// The bound is checked before the step and not after it, so a position can lie past the bound
// until the next call. From 2.9 the first step of 0.5 gives 3.4; the second call finds that beyond
// 3 and sets 3 instead of going on to 3.9.
TEST_F(EditorPicturesTest, AMoveStepPastABoundIsPutBackOnTheBoundByTheNext) {
  VornLinkObject& panel = Panel({128, 128});
  // The bound of 3 used below rests on this extent: 4 - 1 = 3 for a panel 128 pixels wide.
  ASSERT_FLOAT_EQ(cursor->Extent(0), 1);
  cursor->object.SetPosition({2.9f, 8, 0});
  // disPos is the movement for one step, set by hand here in place of a pointer's drag. It stays
  // as it is between the two calls.
  cursor->disPos = {0.5f, 0, 0};
  cursor->MoveX();
  EXPECT_NEAR(cursor->object.Position().x, 3.4f, 1e-5f);
  cursor->MoveX();
  EXPECT_FLOAT_EQ(cursor->object.Position().x, 3);
  // The panel hangs under the gizmo and goes with it.
  EXPECT_FLOAT_EQ(panel.object.Position().x, 3);
}

TEST_F(EditorPicturesTest, UpdatingTheScaleTakesOnThePanelsOwnScaleAxisByAxis) {
  // With nothing selected the gizmo keeps its size.
  cursor->object.SetLocalScale({1, 2, 1});
  cursor->UpdateScale();
  EXPECT_EQ(cursor->object.LocalScale(), Vec3(1, 2, 1));
  VornLinkObject& panel = Panel({128, 128});
  // A different factor on each axis shows that the scales are multiplied axis by axis: 1 * 3, 2 *
  // 0.5 and 1 * 2. The y axis tells a product from a plain copy, which would give 0.5 and not 1.
  panel.object.SetLocalScale({3, 0.5f, 2});
  cursor->UpdateScale();
  EXPECT_EQ(cursor->object.LocalScale(), Vec3(3, 1, 2));
  // The panel's own scale is left as it was.
  EXPECT_EQ(panel.object.LocalScale(), Vec3(3, 0.5f, 2));
}

TEST_F(EditorPicturesTest, ScaleStepsFollowThePanelsTurnAndStopAtTheLimits) {
  VornLinkObject& panel = Panel({128, 128});
  const auto factors = [&] { return Vec2(panel.canvasRect->object.LocalScale()); };
  // Scale all: only the sign counts, and both factors stop at 2 and at 0.2.
  cursor->disPos = {0, 3, 0};
  // Far more steps than needed, so that the limit is what ends the growth. The longest way is the
  // one back from 2 to 0.2; for 200 steps to cover it, a step must average at least 0.009.
  for (int i = 0; i < 200; ++i) cursor->Scale();
  EXPECT_EQ(factors(), Vec2(2));
  // The middle of the gizmo grows with the factor: 0.13 + 0.15 * 2 = 0.43 at the upper limit.
  EXPECT_NEAR(cursor->scaleOrigin->LocalScale().x, 0.13f + 0.15f * 2, 1e-5f);
  cursor->disPos = {0, -0.01f, 0};
  for (int i = 0; i < 200; ++i) cursor->Scale();
  EXPECT_EQ(factors(), Vec2(0.2f));

  // Facing +z unturned, the x handle changes the width; turned a quarter about z, the height.
  panel.canvasRect->object.SetLocalScale({1, 1, 1});
  // The scale above was written straight to the canvas, behind the gizmo's back. CheckImageState
  // makes the gizmo read it again, so that the next step starts from 1 and not from the 0.2
  // reached before.
  cursor->CheckImageState();
  cursor->disPos = {1, 0, 0};
  cursor->ScaleX();
  EXPECT_NEAR(factors().x, 1 + cursor->scaleValue, 1e-6f);
  EXPECT_FLOAT_EQ(factors().y, 1);
  // After the quarter turn the panel's height lies along the world's x axis. The same disPos now
  // has to reach the y factor, which is still 1 and so ends one scaleValue higher.
  cursor->RotateZ();
  cursor->ScaleX();
  EXPECT_NEAR(factors().y, 1 + cursor->scaleValue, 1e-6f);
  // Facing +z, the z handle does nothing; a factor read from outside the range is clamped at the next step.
  panel.canvasRect->object.SetLocalScale({5, 0.01f, 1});
  cursor->CheckImageState();
  cursor->disPos = {0, 0, 1};
  // Neither factor is stepped here, yet 5 comes back as 2 and 0.01 as 0.2: the call clamps both
  // even when its own axis changes nothing.
  cursor->ScaleZ();
  EXPECT_EQ(factors(), Vec2(2, 0.2f));
}

TEST_F(EditorPicturesTest, ADragMovesNothingInItsFirstFrameAndAScaleAllGrowsAtOnce) {
  VornLinkObject& panel = Panel({128, 128});
  std::vector<Axis> raised;
  // Collects the axes that the gizmo announces, in order, so the test can tell a press (the axis)
  // from a release (Axis::None) and from no announcement at all.
  cursor->OnSelect.Connect(*this, [&](Axis axis) { raised.push_back(axis); });
  const Vec3 start = cursor->object.Position();
  const auto handle = [&](Axis kind) {
    for (const Ref<NewAxisHandler>& each : cursor->object.GetAllInChildren<NewAxisHandler>()) {
      if (each->axis == kind) return each;
    }
    return Ref<NewAxisHandler>();
  };
  // Press the x arrow where the pointer is, then move the pointer ten pixels a frame: seen nearly level from twelve
  // units away, the arrow follows one to one.
  editor->m_CameraOffset = {0, 3, 0};
  editor->m_CameraRotation = {0, 15};
  // The camera settings take effect with a frame. Without this step the screen position read next
  // would belong to the old view.
  Step();
  const auto onScreen = [&] { return Vec2(Camera::Main()->WorldToScreenPoint(cursor->object.Position())); };
  const Vec2 before = onScreen();
  // The pointer has to rest on the gizmo before the press, so that the first frame of the drag has
  // no earlier movement to pick up.
  InputFeed::MouseMove(before);
  Step();
  handle(Axis::X)->object.Get<PointerTarget>()->onDown({});
  EXPECT_EQ(raised, std::vector<Axis>{Axis::X});
  // The frame after the press just takes the pointer's place as the start of the drag; the gizmo
  // must not jump.
  Step();
  EXPECT_EQ(cursor->object.Position(), start);
  // Five frames of ten pixels make the 50 pixels expected below. The two extra frames after the
  // loop let the last movement arrive before the gizmo is measured.
  for (int i = 1; i <= 5; ++i) {
    InputFeed::MouseMove(before + Vec2(10 * i, 0));
    Step();
  }
  Step(2);
  EXPECT_NEAR(onScreen().x - before.x, 50, 5);
  EXPECT_NEAR(onScreen().y, before.y, 1);
  handle(Axis::X)->object.Get<PointerTarget>()->onUp({});
  Step(2);
  EXPECT_EQ(raised.back(), Axis::None);
  // The remembered pointer position is cleared on release, so the next drag starts from its own
  // press and not from where this one ended.
  EXPECT_EQ(cursor->prePos, Vec3(0));

  handle(Axis::Scale)->object.Get<PointerTarget>()->onDown({});
  // The pointer rests all the while, but scaling everything needs no movement: within these two
  // frames the panel grows by exactly one scaleValue.
  Step(2);
  EXPECT_NEAR(panel.canvasRect->object.LocalScale().x, 1 + cursor->scaleValue, 1e-6f);
  handle(Axis::Scale)->object.Get<PointerTarget>()->onUp({});
  Step(2);
  EXPECT_FLOAT_EQ(cursor->scaleOrigin->LocalScale().x, AxisCursor::kRestingOrigin);

  // Lit by hand, the outline stays until the pointer leaves.
  handle(Axis::Y)->HighlightMaterial();
  EXPECT_TRUE(handle(Axis::Y)->highlight->Enabled());
  handle(Axis::Y)->object.Get<PointerTarget>()->onExit({});
  EXPECT_FALSE(handle(Axis::Y)->highlight->Enabled());

  // A ring turns the panel at once, and starts no drag.
  raised.clear();
  handle(Axis::RotateY)->object.Get<PointerTarget>()->onDown({});
  EXPECT_TRUE(raised.empty());
  EXPECT_FALSE(cursor->onClicking);
  // The panel faced +z, so a forward direction of -x is a quarter turn about y, made by the press
  // alone without a release.
  EXPECT_NEAR(panel.object.Forward().x, -1, 1e-5f);
}

TEST_F(EditorPicturesTest, TheSmallCompanionsDrawTurnsDragAlongAnAxisAndColourOnHover) {
  // The indicator of a node turned 30 degrees about x and 60 about y, at radius 100.
  auto& indicator = Make<XYZAxisUI>([](XYZAxisUI& ui) {
    ui.target = Object::Create("Turned");
    ui.target->SetEulerAngles({30, 60, 0});
    // The list holds pointers to the fields, so that the loop can create a mark for each and
    // assign it in place.
    for (Ref<UiRect>* rect : {&ui.x, &ui.y, &ui.z, &ui.lineX, &ui.lineY, &ui.lineZ}) {
      *rect = Object::Create("Mark").Add<UiRect>();
    }
    ui.lineLength = 2;
  });
  Step();
  // Each mark sits at the screen part of its turned axis times the radius of 100. For 30 and 60
  // degrees, x lands at (50, 43.3), y at (0, 86.6) and z at (-86.6, 25).
  const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2, s60 = c30, c60 = 0.5f;
  const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-3f; };
  EXPECT_TRUE(near(indicator.x->AnchoredPosition(), {100 * c60, 100 * s30 * s60}));
  EXPECT_TRUE(near(indicator.y->AnchoredPosition(), {0, 100 * c30}));
  EXPECT_TRUE(near(indicator.z->AnchoredPosition(), {-100 * s60, 100 * s30 * c60}));
  // The line is as long as its mark is far from the centre, times lineLength: 2 * 86.6 = 173.2.
  // The y mark stands straight above the centre, hence the angle of 90 degrees.
  EXPECT_NEAR(indicator.lineY->SizeDelta().x, 2 * 100 * c30, 1e-3f);
  EXPECT_NEAR(indicator.lineY->object.LocalEuler().z, 90, 1e-3f);

  // The drag handle: along -z and -x the pointer's two movements combine by the camera's side; else they add.
  struct Case {
    Vec3 axis, cameraForward;
    float expected;
  };
  // The pointer moves by 2 and 3 in every case. Along -z the sign follows the camera's x: looking
  // towards +x gives 2 - 3 = -1, towards -x gives 1. Along -x it follows the camera's z the other
  // way round. The y axis takes the plain sum, 5.
  const Case cases[] = {{{0, 0, -1}, {1, 0, 1}, 2 - 3},
                        {{0, 0, -1}, {-1, 0, -1}, -2 + 3},
                        {{-1, 0, 0}, {0, 0, 1}, -2 + 3},
                        {{-1, 0, 0}, {1, 0, -1}, 2 - 3},
                        {{0, 1, 0}, {0, 0, 1}, 2 + 3}};
  auto& handle = Make<AxisHandler>();
  for (const Case& c : cases) {
    handle.axisDir = c.axis;
    EXPECT_FLOAT_EQ(handle.DragValue(2, 3, Normalized(c.cameraForward)), c.expected) << c.axis.x << c.axis.z;
  }
  // Only the active handle drags, and its root stays in the box.
  auto& other = Make<AxisHandler>();
  handle.axisDir = {0, 1, 0};
  // One active handle is kept for the whole class, and the first to begin holds it. The second
  // BeginDrag does not take it over, so dragging the other handle leaves that one at the origin.
  handle.BeginDrag(true);
  other.BeginDrag(true);
  other.Drag(100, 100, 1);
  EXPECT_EQ(other.object.Position(), Vec3(0));
  // A pull of 100 and 100 along y would carry the root far out of the box; it stops at 16.1.
  handle.Drag(100, 100, 1);
  EXPECT_FLOAT_EQ(handle.object.Position().y, 16.1f);
  handle.EndDrag();
  // The active handle is static and outlives the objects of this test, so EndDrag has to set it
  // back to 0 before another handle can drag.
  EXPECT_EQ(AxisHandler::activedHandler, 0);

  auto& eye = Make<AxisXYZ>();
  Step();
  EXPECT_EQ(eye.mainCam, Camera::Main());

  auto& rotate = Make<AxisRotate>([](AxisRotate& button) {
    button.targetImage = {Object::Create("Face").Add<Picture>()};
    button.baseColor = kWhite;
  });
  rotate.object.Get<PointerTarget>()->onEnter({});
  EXPECT_EQ(rotate.targetImage[0]->color, AxisRotate::kOverColor);
  rotate.object.Get<PointerTarget>()->onExit({});
  EXPECT_EQ(rotate.targetImage[0]->color, kWhite);
}

// The longer side is brought down to 128 and the other keeps the proportion: 200 * 128 / 300 =
// 85.3, cut to 85. The panel holds two separate textures, so resizing the optimized one leaves the
// original to resample from.
TEST_F(EditorPicturesTest, APictureFileBecomesASelectedPanelOfAtMost128Pixels) {
  LoadFile({300, 200});
  ASSERT_EQ(manager->vornLinkObjects.size(), 1u);
  const Ref<VornLinkObject> panel = manager->vornLinkObjects[0];
  EXPECT_EQ(panel->originalTexture->Size(), Vec2i(128, 85));
  EXPECT_EQ(panel->optimizedTexture->Size(), Vec2i(128, 85));
  EXPECT_NE(panel->originalTexture, panel->optimizedTexture);
  EXPECT_EQ(Entries(), Pair("128px", "85px"));
  EXPECT_EQ(view->vornLinkObject, panel);
  EXPECT_EQ(view->fileUrl->text, "picture.png");
  EXPECT_EQ(cursor->target, panel);
  EXPECT_TRUE(cursor->object.IsActive());
  EXPECT_EQ(editor->m_EditMode, VoxelEditor::EditMode::None);

  // Resampled from its own full-size picture: the typed proportions hold.
  view->widthInputField->SetText("64");
  view->heightInputField->SetText("64");
  view->ImageSizeChage();
  EXPECT_EQ(panel->optimizedTexture->Size(), Vec2i(64, 64));
  EXPECT_EQ(panel->originalTexture->Size(), Vec2i(128, 85));
  // Larger than the full-size picture: told so, and nothing changes; below one pixel, nothing at all.
  view->widthInputField->SetText("200");
  // Both sides exceed the original's 128 by 85. The refusal also puts the fields back to the size
  // in force, which is why Entries gives 64 and 64 afterwards.
  view->heightInputField->SetText("100");
  view->ImageSizeChage();
  EXPECT_THAT(Notice(), testing::HasSubstr("원본 이미지 보다 큽니다"));
  EXPECT_EQ(panel->optimizedTexture->Size(), Vec2i(64, 64));
  EXPECT_EQ(Entries(), Pair("64", "64"));
  // The notice has to be gone before the next try, or the final check for an empty notice could
  // not tell whether a new one came up.
  CloseNotice();
  view->widthInputField->SetText("0");
  view->ImageSizeChage();
  EXPECT_EQ(panel->optimizedTexture->Size(), Vec2i(64, 64));
  EXPECT_EQ(Notice(), "");
}

TEST_F(EditorPicturesTest, FivePanelsComeFromFilesAndADeletedOneGoesOnce) {
  for (int i = 0; i < 5; ++i) LoadFile({100, 60});
  ASSERT_EQ(manager->vornLinkObjects.size(), 5u);
  EXPECT_EQ(manager->vornLinkObjects[4]->optimizedTexture->Size(), Vec2i(100, 60));
  // The sixth file is refused with a notice and no panel; LoadFile's wait ends on the changed
  // notice.
  LoadFile({100, 60});
  EXPECT_EQ(Notice(), LinkObjectEditView::kTooMany);
  EXPECT_EQ(manager->vornLinkObjects.size(), 5u);

  // The second press comes before a frame has passed and must not take another panel with it: four
  // of five remain, both in the manager's list and among the objects of the scene.
  view->DeleteLinkObject();
  view->DeleteLinkObject();
  Step();
  EXPECT_EQ(manager->vornLinkObjects.size(), 4u);
  EXPECT_FALSE(cursor->object.ActiveSelf());
  EXPECT_EQ(view->fileUrl->text, LinkObjectEditView::kNoFile);
  EXPECT_EQ(Object::FindAllOfType<VornLinkObject>().size(), 4u);

  // The wait below ends on any notice, so the one about too many panels must be closed first or it
  // would end at once.
  CloseNotice();
  view->LoadFile("file:///nowhere/missing.png");
  ASSERT_TRUE(StepUntil([&] { return !Notice().empty(); }));
  EXPECT_EQ(Notice(), LinkObjectEditView::kLoadFailed);
}

TEST_F(EditorPicturesTest, TypingALinkHoldsTheCameraKeysAndEndingItSetsThePanelsLink) {
  VornLinkObject& panel = Panel({64, 64});
  view->ShowEditView(true);
  Step();
  // The count of open edits is compared with its value at the start, not with zero, because other
  // parts of the editor may hold it too. Each field that raises it has to lower it again, and
  // focusing without typing must leave it balanced.
  const int before = VoxelEditorManager::onEdit();
  view->linkUrlInputField->Focus();
  Step();
  view->linkUrlInputField->Unfocus();
  Step();
  EXPECT_EQ(VoxelEditorManager::onEdit(), before);

  view->linkUrlInputField->Focus();
  Step();
  Type("https://example.com");
  Step();
  EXPECT_EQ(VoxelEditorManager::onEdit(), before + 1);
  view->linkUrlInputField->Unfocus();
  Step();
  EXPECT_EQ(VoxelEditorManager::onEdit(), before);
  EXPECT_EQ(panel.GetLinkData().linkURL, "https://example.com");
}

TEST_F(EditorPicturesTest, APressOnEmptySpaceEndsTheSelectionAndOneOnAHandleDoesNot) {
  Panel({64, 64}, {0, 0.5f, 0});
  Step();
  // A point 1.5 units along x from the gizmo's centre, which lies on the x arrow. It is pressed
  // first and the empty space second: the log line shows that the first press reached the gizmo,
  // the hidden gizmo that the second ended the selection.
  const Vec2 arrow = Vec2(Camera::Main()->WorldToScreenPoint(cursor->object.Position() + Vec3(1.5f, 0, 0)));
  for (const Vec2& point : {arrow, Vec2(900, 450)}) {
    InputFeed::FingerDown(0, point);
    Step();
    InputFeed::FingerUp(0);
    Step();
  }
  EXPECT_TRUE(Logged("Gizmo at"));
  EXPECT_FALSE(cursor->object.ActiveSelf());
  EXPECT_EQ(editor->m_EditMode, VoxelEditor::EditMode::DrawBox);
  // The same test of the pointer for flat widgets: over the layer list it is over the interface, in the box it is not.
  const std::optional<VisibleWidget> layers = FindWidget("Layers");
  ASSERT_TRUE(layers);
  for (const auto& [point, over] : {std::pair{layers->screenRect.Center(), true}, std::pair{Vec2(900, 450), false}}) {
    InputFeed::MouseMove(point);
    Step();
    EXPECT_EQ(cursor->IsPointerOverUIObject(), over);
  }
}

TEST_F(EditorPicturesTest, TheFileLabelShowsThePartAfterTheLastSlash) {
  // Covers a full address, a name without a slash, which is shown whole, and a path that ends in a
  // slash, which leaves an empty label.
  const Pair cases[] = {{"file:///home/a/poster.png", "poster.png"}, {"poster.png", "poster.png"}, {"pictures/", ""}};
  for (const auto& [path, shown] : cases) {
    view->SetFilePath(path);
    EXPECT_EQ(view->fileUrl->text, shown) << path;
    // The whole address, as a browser page's picker gives it.
    view->SetFilePathWebGL(path);
    EXPECT_EQ(view->fileUrl->text, path);
  }
}

TEST_F(EditorPicturesTest, PickingAToolEndsThePanelsSelection) {
  VornLinkObject& panel = Panel({64, 64});
  ASSERT_EQ(panel.object.Parent(), &cursor->object);
  editor->EditToggle(VoxelEditor::EditMode::DrawBox);
  EXPECT_FALSE(cursor->object.ActiveSelf());
  // The panel has to leave the gizmo when the selection ends; as a child it would go on following
  // every later move of the gizmo.
  EXPECT_EQ(panel.object.Parent(), nullptr);
  EXPECT_EQ(editor->m_EditMode, VoxelEditor::EditMode::DrawBox);
  EXPECT_EQ(view->widthInputField->Text(), "");
}

TEST_F(EditorPicturesTest, ASavedPanelStandsOnTheBuildingAtHalfItsPlaceInTheEditor) {
  VornLinkObject& panel = Panel({128, 85}, {2, 6, -1});
  panel.SetLinkURL("https://example.com");
  const Vec3 place = panel.object.Position();
  // The files are built while the editor is still open, since loading the other scene below takes
  // the editor away.
  const Bytes optimized = editor->BuildFiles().optimized;

  Scenes::Register("Street", [] {});
  Scenes::LoadNow("Street");
  Step();
  const Ref<Object> building = Instantiate(VornVoxelObject::kTemplate);
  ASSERT_TRUE(building->Get<VornVoxelObject>()->Load(optimized));
  const auto panels = building->GetAllInChildren<VornLinkObject>();
  ASSERT_EQ(panels.size(), 1u);
  const Vec3 shown = panels[0]->object.LocalPosition();
  // A panel at (2, 6, -1) in the editor stands at (1, 3, -0.5) on the building, as its local
  // position.
  EXPECT_NEAR(shown.x, place.x / 2, 1e-3f);
  EXPECT_NEAR(shown.y, place.y / 2, 1e-3f);
  EXPECT_NEAR(shown.z, place.z / 2, 1e-3f);
  EXPECT_EQ(panels[0]->optimizedTexture->Size(), Vec2i(128, 85));
}

TEST_F(EditorPicturesTest, TheThumbnailShowsASelectedPanelWithoutItsBorderOrTheGizmo) {
  // A wall for the thumbnail camera to frame, and the panel on its front.
  editor->m_Voxel->DrawBox({{30, 0, 45}, {40, 40, 10}}, 9);
  editor->m_Voxel->RefreshMesh();
  // At 0.08 units a voxel (8 units across 100 voxels) the wall is 3.2 high with its front at z =
  // -0.4. The panel is thus centred on the wall and stands 0.05 in front of it.
  VornLinkObject& panel = Panel({128, 128}, {0, 1.6f, -0.45f});
  ASSERT_TRUE(panel.border->object.ActiveSelf());
  const std::optional<Image> thumbnail = Image::Decode(editor->BuildFiles().thumbnail);
  ASSERT_TRUE(thumbnail);
  // Counts pixels that are not fully transparent and whose three channels together differ from the
  // wanted colour by less than 40. The tolerance leaves room for shading: three channels off by 10
  // each still count, by 14 each no longer.
  const auto count = [&](Color32 wanted) {
    int found = 0;
    for (int y = 0; y < thumbnail->Height(); ++y) {
      for (int x = 0; x < thumbnail->Width(); ++x) {
        const Color32 c = thumbnail->At(x, y);
        found += c.a > 0 && std::abs(c.r - wanted.r) + std::abs(c.g - wanted.g) + std::abs(c.b - wanted.b) < 40;
      }
    }
    return found;
  };
  EXPECT_GT(count({200, 40, 40, 255}), 100);
  EXPECT_EQ(count(Color32(Color::Hex(0xFFB020))), 0);
  EXPECT_EQ(count(Color32(Color::Hex(0x22B573))), 0);
  // Building the files hides the border for the picture alone; the panel is still selected and
  // must have it back.
  EXPECT_TRUE(panel.border->object.ActiveSelf());
}

TEST_F(EditorPicturesTest, TheThumbnailShowsTheShownLayersInTheirOwnColoursWhicheverIsSelected) {
  editor->m_Voxel->DrawBox({{30, 0, 45}, {40, 40, 10}}, 9);
  editor->m_Voxel->RefreshMesh();
  // Adding a layer selects it, so m_Voxel now means the second layer and the next box goes there,
  // on top of the first one.
  editor->ClickAddLayer();
  editor->m_Voxel->DrawBox({{30, 40, 45}, {10, 20, 10}}, 9);
  editor->m_Voxel->RefreshMesh();
  const auto picture = [&] {
    std::optional<Image> thumbnail = Image::Decode(editor->BuildFiles().thumbnail);
    EXPECT_TRUE(thumbnail);
    // A picture that cannot be decoded becomes a single pixel, so the test goes on to fail its
    // counts instead of reading an empty optional.
    return thumbnail.value_or(Image(1, 1));
  };
  const auto opaque = [](const Image& image) {
    return std::ranges::count_if(image.Pixels(), [](Color32 c) { return c.a == 255; });
  };
  const Image upperSelected = picture();
  editor->SelectLayer(editor->m_LayerSlot[0]->Layer());
  const Image lowerSelected = picture();
  // Neither the outline of the selected layer nor the fading of the others reaches the picture.
  EXPECT_TRUE(std::ranges::equal(upperSelected.Pixels(), lowerSelected.Pixels()));
  // Two empty pictures would be equal as well; this makes sure there is something in them.
  EXPECT_GT(opaque(upperSelected), 1000);

  // The upper layer is selected again before it is hidden, so the picture must leave it out even
  // though it is the selected one.
  editor->SelectLayer(editor->m_LayerSlot[1]->Layer());
  editor->m_LayerSlot[1]->ClickVisible();
  const Image upperHidden = picture();
  EXPECT_LT(opaque(upperHidden), opaque(upperSelected));
  EXPECT_GT(opaque(upperHidden), 1000);
  // The layers draw again as they did.
  EXPECT_FALSE(editor->m_LayerSlot[1]->GetVoxel()->object.ActiveSelf());
  for (const auto& renderer : editor->m_LayerSlot[0]->GetVoxel()->object.GetAllInChildren<MeshRenderer>()) {
    EXPECT_TRUE(renderer->Enabled());
  }
}

TEST_F(EditorPicturesTest, ThePackagedPartsAreNumberedButtonsThatAddALayerOneUndoTakesAway) {
  const auto presets = Object::FindOfType<VoxelEditorData::VoxelPresetData>(Hidden::Include);
  ASSERT_TRUE(presets);
  ASSERT_EQ(presets->Count(), 6);
  const auto buttons = presets->content->GetAllInChildren<VoxelEditorData::OnSetPresetData>(Hidden::Include);
  ASSERT_EQ(buttons.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(buttons[i]->text->text, std::to_string(i + 1));
    ASSERT_TRUE(buttons[i]->img->sprite);
    EXPECT_EQ(buttons[i]->img->sprite->texture->Size(), Vec2i(256));
  }

  buttons[1]->button->onClick();
  ASSERT_EQ(editor->m_LayerSlot.size(), 2u);
  EXPECT_EQ(editor->m_LayerSlot[1]->Name(), "VoxelEditor");
  EXPECT_EQ(editor->m_SelectLayer, editor->m_LayerSlot[1]->Layer());
  // One byte a voxel for the whole box, 2,000,000 in all. Reading the new layer into it allows a
  // direct comparison with the packaged part.
  Bytes block(static_cast<size_t>(100) * 200 * 100);
  editor->m_LayerSlot[1]->GetVoxel()->ReadColorBlock(block, {Vec3i(0), {100, 200, 100}});
  EXPECT_EQ(block, presets->Get(1));
  editor->Undo();
  EXPECT_EQ(editor->m_LayerSlot.size(), 1u);

  // After a resize, a part of the old box is refused.
  editor->m_InputBoxHorizontal->SetText("50");
  // The box is now 50 wide, while the packaged parts hold 100 by 200 by 100 voxels. The press must
  // show the notice and add no layer.
  editor->ClickBoxUpgrade();
  buttons[0]->button->onClick();
  EXPECT_EQ(Notice(), "This part was made for a box of another size.");
  EXPECT_EQ(editor->m_LayerSlot.size(), 1u);
}

TEST_F(EditorPicturesTest, SavingAPartWritesTheStoreWithTheFirstLayerLast) {
  editor->m_Voxel->DrawBox({{10, 0, 10}, {5, 7, 3}}, 9);
  editor->m_Voxel->RefreshMesh();
  editor->SavePart();
  editor->m_Voxel->DrawBox({{40, 0, 40}, {2, 2, 2}}, 4);
  // No RefreshMesh is needed before saving, as the part is taken from the voxels and not from the
  // mesh. The layer still holds the first box, so this second part contains both.
  editor->SavePart();
  const std::optional<Bytes> file = ReadFile(Device::DataFolder() / "VoxelEditorCustomObjectData.json");
  ASSERT_TRUE(file);
  const auto stored = VoxelEditorData::PresetData::Parse(AsText(*file));
  ASSERT_TRUE(stored);
  // Six packaged parts and the two saved above. The newest stands at the back of each list, which
  // is why the checks below read the last entry.
  ASSERT_EQ(stored->Count(), 8u);
  EXPECT_EQ(stored->name.back(), "default");
  const Bytes last = DecodeRLE(stored->preset.back(), 0, 0, stored->preset.back().size());
  Bytes block(static_cast<size_t>(100) * 200 * 100);
  editor->m_Voxel->ReadColorBlock(block, {Vec3i(0), {100, 200, 100}});
  EXPECT_EQ(last, block);
  EXPECT_TRUE(Image::Decode(stored->thumbnail.back()));
  // The list keeps the packaged parts' buttons only.
  const auto presets = Object::FindOfType<VoxelEditorData::VoxelPresetData>(Hidden::Include);
  EXPECT_EQ(presets->content->ChildCount(), 6);
}

TEST_F(EditorPicturesTest, ATipShowsAfterTwoSecondsOnAToolAndLeavingHidesIt) {
  const auto tips = Object::FindOfType<VoxelEditorData::VoxelEditorTooltipManager>(Hidden::Include);
  ASSERT_TRUE(tips);
  const Ref<Button> erase = editor->m_ToolbarButton[static_cast<int>(VoxelEditor::EditMode::EraseBox)];
  const Ref<PointerTarget> pointer = erase->object.Get<PointerTarget>();
  pointer->onEnter({});
  // Just short of the two seconds. Leaving has to cancel the wait: the second after it would
  // otherwise bring the total to 2.9 and show the tip. Coming back starts the count anew.
  Pass(1.9f);
  pointer->onExit({});
  Pass(1);
  EXPECT_FALSE(tips->toolTip->object.ActiveSelf());

  pointer->onEnter({});
  Pass(2.05f);
  ASSERT_TRUE(tips->toolTip->object.ActiveSelf());
  EXPECT_EQ(tips->text->text, "remove voxel tool");
  EXPECT_GT(tips->scale, 1) << "the screen's tip text is larger than the table's";
  EXPECT_EQ(tips->toolTip->SizeDelta(), Vec2(125, 22) * tips->scale);
  // The tip stands to the right of the button, clear of its edge, and level with it.
  const auto button = erase->object.Get<UiRect>()->WorldCorners(), tip = tips->toolTip->WorldCorners();
  // Corners 0 and 2 are opposite ones, so comparing their x tells the sides apart and the mean of
  // their y gives the middle height.
  EXPECT_GT(tip[0].x, button[2].x);
  EXPECT_NEAR((tip[0].y + tip[2].y) / 2, (button[0].y + button[2].y) / 2, 1);
  pointer->onExit({});
  EXPECT_FALSE(tips->toolTip->object.ActiveSelf());
}

}  // namespace
}  // namespace vorn
