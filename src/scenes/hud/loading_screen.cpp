/*
 * Builds the loading page under the given parent and hands its working parts to the
 * UI2DVisibilityController, which is left to drive them. One page holds a centred column with the
 * title, the framed pictures, the progress bar and the tips, and that column starts hidden. The
 * two cloud banks are added to the page after the column, so they lie over it.
 */
#include "platform/render/environment.h"
#include "scenes/city/postcards.h"
#include "scenes/hud/hud_parts.h"

namespace vorn {
namespace {

using namespace theme;

constexpr Vec2 kPictureSize{960, 540};

/// Half of the curtain: a bank of round puffs along one edge of the screen.
Object& BuildCloud(Object& parent, std::string name, Anchor edge) {
  struct Puff {
    Vec2 centre;  ///< From the middle of the edge, inward and up.
    float size;
  };
  // The centres run from 760 above the middle to 860 below it, past the 540 of a half screen, so a
  // bank has no visible end at the top or bottom.
  constexpr Puff kPuffs[] = {{{20, 760}, 520},  {{130, 470}, 360},  {{-30, 230}, 420}, {{170, 90}, 240},
                             {{40, -130}, 440}, {{250, -330}, 300}, {{60, -520}, 560}, {{400, -560}, 300},
                             {{30, -860}, 600}, {{380, -800}, 420}};
  // One table serves both edges by turning x round: the puff at {130, 470} lies at x 130 on the
  // left and at x -130 on the right.
  const Vec2 inward{edge == Anchor::Left ? 1 : -1, 1};
  Object& cloud = Place(parent.AddChild(std::move(name)), edge, {}, Vec2(1));
  // All shades are made before all faces. In a single pass the shade of one puff would fall on the
  // face of the puff before it.
  for (const bool shade : {true, false}) {
    for (const auto& [centre, size] : kPuffs) {
      Place(Box(cloud, "Puff", shade ? kPrimarySoft : kCard, kRound), Anchor::Centre,
            centre * inward + (shade ? Vec2(kGap, -kGap) * inward : Vec2()), Vec2(size));
    }
  }
  return cloud;
}

void BuildPictures(Object& parent, UI2DVisibilityController& root) {
  // The frame is kGap larger on every side and its radius grows by the same amount, so its corners
  // run parallel to those of the pictures.
  Picture& frame = Sized(Box(parent, "Pictures", kCard, kRadius + kGap), kPictureSize + 2 * kGap);
  frame.shadow = kCardShadow;
  // The pictures start without an image. The postcards go into a separate list, in the order of
  // kPostcardZones, and a second call on the same root would append them again.
  for (Ref<Picture>& picture : root.loadingImage) picture = Photo(frame.object, "Picture", {}, kPictureSize, kRadius);
  for (const char* zone : kPostcardZones) root.loadingSprites.push_back(Postcard(zone, frame.object));
}

void BuildBar(Object& parent, UI2DVisibilityController& root) {
  Object& row = Sized(Named(Row(parent), "Progress"), {kPictureSize.x, 0});
  for (Picture* ring : BusySpinner(row, kIconSize).GetAllInChildren<Picture>()) {
    // Takes over the hue alone. Each ring keeps its own alpha, so differences between the rings
    // survive.
    ring->color = kPrimary.WithAlpha(ring->color.a);
  }
  Picture& track = Flex(Sized(Box(row, "Bar", kCard, kRound), {0, 4 * kStep}));
  root.loadingSlider = track.object.Add<Slider>();
  // The slider only shows progress. As it can't be used it counts as disabled, and the full alpha
  // keeps it from looking faded.
  root.loadingSlider->interactable = false;
  root.loadingSlider->disabledAlpha = 1;
  root.loadingSlider->fill =
      Stretch(Box(Stretch(track.object.AddChild("Groove"), kStep / 2), "Fill", kPrimary, kRound)).rect;
  // The width is fixed because the bar beside it takes up what is left of the row; a text that
  // grew from "0%" to "100%" would otherwise make the bar shorter as it loads.
  root.loadingProgressText = Sized(Tinted(Strong(row, Verbatim("0%")), kInk), {kTapSize + kStep, 0});
  root.loadingProgressText->alignment.x = 1;
}

void BuildToolTip(Object& parent) {
  Object& holder = Sized(parent.AddChild("ToolTip"), {kPictureSize.x, 120});
  Picture& box = Box(holder, "Box", kCard.WithAlpha(0.7f));
  Label& text = Stretch(Centred(Caption(box.object, {})), {kMargin, kStep});
  text.color = kInk;
  Button& quit = Place(IconButton(box.object, "close"), Anchor::Right, {-kTapSize, 0});
  // Hides the box and not the holder, so the ToolTipManager stays active and the column keeps the
  // 120 that the tips take up.
  Named(quit, ToolTipManager::kQuitButton).onClick.Connect(box.object, &Object::SetActive, false);

  auto& tips = holder.Add<ToolTipManager>();
  tips.ToolTipSize = box.rect;
  tips.ToolTips = {{.ko = "해 모양 버튼을 누르면 도시에 밤이 찾아와요.\n불 켜진 거리를 걸어 보세요!",
                    .en = "Tap the sun to let night fall,\nand take a walk under the city's lights!"},
                   {.ko = "카메라 버튼으로 마음에 드는 풍경을\n사진첩에 담을 수 있어요.",
                    .en = "The camera button saves\nyour favourite views to your pictures."},
                   {.ko = "즐거운 하루!", .en = "Have fun!"}};
}

}  // namespace

void BuildLoadingScreen(Object& parent, UI2DVisibilityController& root) {
  Object& view = Page(parent, "LoadingView");
  root.LoadingView = view.Add<UiGroup>();
  // Page has to supply the Picture, since the result of Get is used unchecked. The two colours run
  // from the top of the sky down to its horizon.
  view.Get<Picture>()->color = Sky().zenith;
  view.Get<Picture>()->bottomColor = Sky().horizon;

  Object& column = Place(Named(Column(view, kMargin), "LoadingMobile"), Anchor::Centre);
  root.loadingMobile = StartHidden(column);
  Label& title = Centred(Tinted(Heading(column, Verbatim("Lumbrovanter")), kCard));
  title.fontSize = 2 * kHeadingSize;
  title.outline = {kPrimary, kStep * 0.75f};
  BuildPictures(column, root);
  // The bar goes when it is full, and its place stays.
  BuildBar(Sized(column.AddChild("Bar holder"), {kPictureSize.x, kIconSize}), root);
  BuildToolTip(column);

  root.CloudLeft = BuildCloud(view, "CloudLeft", Anchor::Left);
  root.CloudRight = BuildCloud(view, "CloudRight", Anchor::Right);
}

}  // namespace vorn
