/*
 * Builds the two parts of photo mode, both hidden at first: the layer for taking a picture, with
 * its view finder and shutter bar, and the dialog that shows the result. Both are handed to the
 * UIManager.
 */
#include "scenes/hud/hud_parts.h"

namespace vorn {
namespace {

using namespace theme;

constexpr float kBarWidth = 224, kShutterSize = 152;
constexpr Vec2 kPreviewSize{960, 620};

/// Corner marks, and lines at the thirds.
void BuildViewFinder(Object& parent) {
  constexpr float kMarkLength = 96, kInset = 80;
  // The third inset is 224 + 40 = 264, which keeps the marks and lines clear of the bar on the
  // right.
  Object& finder = Stretch(parent.AddChild("ViewFinder"), {kInset, kInset / 2, kBarWidth + kInset / 2, kInset / 2});
  finder.Add<Picture>().SetEnabled(false);
  for (const Anchor corner : {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomLeft, Anchor::BottomRight}) {
    // A lying and a standing bar in the same corner make an L.
    for (const Vec2& size : {Vec2(kMarkLength, kStep), Vec2(kStep, kMarkLength)}) {
      Place(Box(finder, "Mark", kCard, kRound), corner, {}, size);
    }
  }
  for (const float third : {1 / 3.0f, 2 / 3.0f}) {
    for (const Vec2& across : {Vec2(1, 0), Vec2(0, 1)}) {
      UiRect& line = Box(finder, "Line", kCard.WithAlpha(0.4f), 0).rect;
      // For across (1, 0) and a third of 1/3 the anchors run from (1/3, 0) to (1/3, 1), a line of
      // full height, and the size delta makes it 2 wide. Across (0, 1) gives the lying line in the
      // same way.
      line.SetAnchors(across * third, across * third + 1.0f - across);
      line.SetSizeDelta(across * 2.0f);
    }
  }
}

CameraMode& BuildCameraMode(Object& parent) {
  Object& layer = StartHidden(Layer(parent, "CameraMode"));
  BuildViewFinder(layer);
  Picture& bar = Box(layer, "Background", kHud, 0);
  // Keeps taps that miss the buttons from reaching what lies behind the bar.
  bar.blocksRays = true;
  bar.rect.SetAnchors({1, 0}, {1, 1});
  // With the pivot on the right edge the whole width reaches inward from the side of the screen.
  bar.rect.SetPivot({1, 0.5f});
  bar.rect.SetSizeDelta({kBarWidth, 0});

  // Reaches kGap past the shutter on each side, and is made first so that the shutter lies over
  // it.
  Sized(Box(bar.object, "Ring", kCard, kRound), Vec2(kShutterSize + 2 * kGap)).ringWidth = kStep;
  Object& shutter = Sized(Box(bar.object, "ShotButton", kCard, kRound), Vec2(kShutterSize)).object;
  Icon(shutter, "photo_camera", kIconSize + kGap);
  Tappable(shutter);
  AddClickSounds(
      BackKey(Place(Named(IconButton(bar.object, "close"), "CloseButton"), Anchor::Top, {0, kMargin})).object);

  auto& mode = layer.Add<CameraMode>();
  mode.OnEdit(true);
  return mode;
}

PhotoView& BuildPhotoView(Object& parent) {
  const DialogParts dialog = Dialog(parent, "PhotoView", {.ko = "찰칵!", .en = "Nice shot!"},
                                    {kPreviewSize.x + 2 * kCardPadding, 0}, Closing::Manual);
  auto& view = StartHidden(dialog.root).Add<PhotoView>();
  view.imgPhoto = Photo(dialog.body, "Picture", {}, kPreviewSize, kGap);
  view.btnSave = PrimaryButton(dialog.body, {.ko = "사진첩에 저장", .en = "Save to my pictures"}, "save_alt");
  view.btnClose = dialog.close;
  // Comes last, so that the save and close buttons are already below the root.
  AddClickSounds(dialog.root);
  return view;
}

}  // namespace

void BuildPhotoMode(Object& parent, UIManager& ui) {
  ui.cameraMode = BuildCameraMode(parent);
  ui.photoView = BuildPhotoView(parent);
}

}  // namespace vorn
