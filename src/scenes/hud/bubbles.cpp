#include "scenes/hud/bubbles.h"

#include "scenes/kit/kit.h"
#include "ui/bubbles/emoticon_manager.h"
#include "ui/widgets/billboards.h"

namespace vorn {
namespace {

using namespace theme;

/// The bubbles' own scale is animated, so the step from canvas units to the world's is one level down.
Object& BubbleCanvas(Object& root, float unit, float lift = 0) {
  auto& canvas = root.Add<Canvas>();
  canvas.space = Canvas::Space::World;
  canvas.sortOrder = 1;
  root.SetLayer(Layers::Number("UI"));
  Object& content = root.AddChild("Content", kUp * lift);
  content.Add<UiRect>();
  content.SetLocalScale(Vec3(unit));
  return content;
}

/// A white panel, with a tail where its lower edge will be.
Picture& Balloon(Object& content, float panelBottom) {
  constexpr float kTail = 26;
  Place(Box(content, "Tail", kCard, kStep / 2), Anchor::Centre, {0, panelBottom + 2}, Vec2(kTail))
      .object.SetLocalEuler({0, 0, 45});
  return Box(content, "Panel", kCard, kRadius * 1.5f);
}

template <class Bubble>
void BuildTextBubble(Object& root) {
  auto& bubble = root.Add<Bubble>();
  bubble.bubbleImage = Balloon(BubbleCanvas(root, 0.0036f, 0.2f), -80);
  bubble.chat = Tinted(Centred(Body(bubble.bubbleImage->object, {})), kInk);
  bubble.chat->fitWidth = bubble.chat->fitHeight = false;
  bubble.chat->fontSize = kCaptionSize + 2;
  bubble.padding = {2 * kMargin, 2 * kGap};
}

void BuildPictureBubble(Object& root) {
  Picture& panel = Balloon(BubbleCanvas(root, 0.002f), -50);
  root.Add<BubbleImage>().bubbleImage = Photo(panel.object, "Picture", {}, Vec2(72));
}

/// A walking figure and the walk's progress on a dark pill, so that the bar reads over pale paving as well as grass.
void BuildWalkSlider(Object& root) {
  constexpr Vec2 kBar{200, kMargin};
  auto& slider = root.Add<BubbleSlider>();
  slider.offset = {0, 0.33f, 0};
  Object& pill = Place(HudPill(BubbleCanvas(root, 0.002f), "Walk"), Anchor::Centre);
  Tinted(Icon(pill, "directions_walk"), kCard);
  slider.fill = ProgressBar(pill, "Progress", kGood);
  Sized(*slider.fill->object.Parent()->Get<Picture>(), kBar);
}

}  // namespace

void BuildBubbles() {
  Templates::Register(BubbleText::kTemplate, BuildTextBubble<BubbleText>);
  Templates::Register(MyWorldBubbleText::kTemplate, BuildTextBubble<MyWorldBubbleText>);
  auto& manager = Object::Create("EmoticonManager").Add<EmoticonManager>();
  manager.bubbleImageObject = {"BubbleImage", BuildPictureBubble};
  manager.bubbleSliderObject = {"BubbleSlider", BuildWalkSlider};
}

BillboardForNameLabel& BuildNameTag(Object& avatar, Vec3 position) {
  constexpr float kUnit = 0.0016f;
  Object& canvas = WorldCanvas(avatar, "NameTag", position, kUnit / avatar.WorldScale().y);
  auto& tag = canvas.Add<BillboardForNameLabel>();
  tag.background = Box(canvas, "Background", kHud, kRound);
  tag.text = Place(Tinted(Strong(canvas, {}), kCard), Anchor::Centre);
  tag.text->wrap = false;
  return tag;
}

}  // namespace vorn
