#include "account/more_world_window.h"
#include "platform/render/texture.h"
#include "platform/scene/templates.h"
#include "scenes/title/title_parts.h"

namespace vorn {
namespace {

using namespace theme;

constexpr const char* kWorldCardTemplate = "Title/WorldCard";
constexpr float kThumbnailHeight = kTitleCardWidth * 540 / 960;
constexpr float kProfileSize = 72, kSwitchWidth = 152, kSwitchHeight = 72, kKnobSize = 60;
constexpr float kHomeHeaderHeight = 264, kHomeTabBarHeight = 168;
constexpr Color kLiked = Color::Hex(0xFD9189), kUnliked = Color::Hex(0xB5B9C8);

/// A heart, filled or as an outline.
SpritePtr Heart(bool filled) {
  constexpr int kSide = 64;
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 point = (Vec2(x, y) / Vec2(kSide) - Vec2(0.5f, 0.42f)) * 2.6f;
      const float reach = glm::length(Vec2(point.x, 1.2f * point.y - 0.7f * std::sqrt(std::abs(point.x)) + 0.2f));
      const float inside = Clamp01((1 - reach) * kSide / 3);
      const float ring = filled ? inside : std::min(inside, Clamp01((reach - 0.72f) * kSide / 3));
      image.At(x, y) = (filled ? kLiked : kUnliked).WithAlpha(ring);
    }
  }
  return Sprite::Make(std::move(image));
}

Label& PlayerText(Object& parent, std::string name, bool strong) {
  Label& label = Named(OneLine(strong ? Strong(parent, {}) : Caption(parent, {})), std::move(name));
  label.richText = false;
  label.wrap = false;
  return label;
}

/// Fills a card's root; its `MyWorldWindow` (or the own card's) is added by the caller. Returns the row of controls.
Object& CardFace(Object& card, MyWorldWindow& window) {
  LayoutOf(card).padding = kGap;
  LayoutOf(card).spacing = kGap;
  window.thumbnail = Sized(Box(card, "Thumbnail", kPage), {0, kThumbnailHeight});
  window.thumbnail->cropToFill = true;
  Icon(window.thumbnail->object, "landscape", 2 * kIconSize).color = kMuted.WithAlpha(0.4f);

  Object& owner = Row(card);
  LayoutOf(owner).padding = {kMargin, 0, kMargin, 0};
  window.profile = Sized(Box(owner, "Profile", kPage, kRound), Vec2(kProfileSize));
  Icon(window.profile->object, "person", kIconSize).color = kMuted;
  Object& texts = Flex(Column(owner, kStep / 2));
  window.title = PlayerText(texts, "Title", true);
  window.userName = PlayerText(texts, "Owner", false);
  for (Label* label : {window.title.Get(), window.userName.Get()}) Sized(*label, {kTitleCardWidth - 280, 0});

  Object& controls = Row(card);
  LayoutOf(controls).padding = {kMargin, 0, kMargin, kStep};
  window.like = Heart(true);
  window.unlike = Heart(false);
  Object& likeRow = Row(controls, kStep);
  window.likeButton = Sized(Box(likeRow, "Like", kWhite, 0), Vec2(kIconSize + kStep));
  window.likeButton->sprite = window.unlike;
  window.likeCount = Named(Caption(likeRow, {}), "Likes");
  likeRow.Add<Picture>().color = kClear;
  Tappable(likeRow).onClick.Connect(window, &MyWorldWindow::Like);
  Object& visitRow = Row(controls, kStep);
  Icon(visitRow, "visibility", kIconSize).color = kMuted;
  window.visitCount = Named(Caption(visitRow, {}), "Visits");
  Flex(Spacer(controls));
  Button& share = Named(IconButton(controls, "share"), "Share");
  window.shareImage = share.object.Get<Picture>();
  share.onClick.Connect(window, &MyWorldWindow::Share);
  Named(PrimaryButton(controls, {.ko = "입장", .en = "Enter"}), "Enter world")
      .onClick.Connect(window, &MyWorldWindow::Enter);
  return controls;
}

/// A template fills an empty object: it is given what Card gives a new one.
void BuildWorldCard(Object& card) {
  Picture& face = card.Add<Picture>();
  face.color = kCard;
  face.cornerRadius = kRadius;
  face.shadow = kCardShadow;
  face.blocksRays = true;
  auto& layout = card.Add<UiLayout>();
  layout.flow = UiLayout::Flow::Column;
  layout.fitWidth = layout.fitHeight = layout.stretch = true;
  auto& window = card.Add<MyWorldWindow>();
  CardFace(card, window);
}

/// The own card's public/private switch, at the controls' left.
void StatusSwitch(Object& controls, MyWorldMyWindow& window) {
  Object& row = Row(controls, kStep);
  row.SetSiblingIndex(0);
  window.circleBackground = Sized(Box(row, "Status", kPage, kRound), {kSwitchWidth, kSwitchHeight});
  window.circle =
      Place(Box(window.circleBackground->object, "Knob", kWhite, kRound), Anchor::Centre, {}, Vec2(kKnobSize));
  window.circle->shadow = kKnobShadow;
  window.publicText = Named(Caption(row, {}), "Status caption");
  row.Add<Picture>().color = kClear;
  Tappable(row).onClick.Connect(window, &MyWorldMyWindow::ChangeStatus);
}

/// One order's tab: a label alone, which the browser colours as it chooses tabs, over a line in the chosen colour
/// while the tab is on.
Toggle& OrderTab(Object& bar, const Localized& name, bool on) {
  Picture& face = Box(bar, name.en, kClear);
  face.rect.SetSize({2 * kTapSize, kTapSize});
  auto& toggle = face.object.Add<Toggle>();
  Dress(toggle, face);
  toggle.SetOnSilently(on);
  Picture& line = Place(Box(face.object, "Underline", MoreWorldWindow::kChosenTab, kRound), Anchor::Bottom, {0, kStep},
                        {kTapSize, kStep});
  toggle.onLook = line.object.Add<UiGroup>();
  Label& label = Stretch(Centred(OneLine(Strong(face.object, name))), {kStep, 0});
  label.overflow = Label::Overflow::Shrink;
  label.blocksRays = false;
  label.color = on ? MoreWorldWindow::kChosenTab : MoreWorldWindow::kOtherTab;
  label.font = on ? Font::Bold : Font::Regular;
  return toggle;
}

}  // namespace

MyWorldMyWindow& BuildOwnWorldCard(Object& list) {
  Object& card = StartHidden(Card(list, "My world card"));
  auto& window = card.Add<MyWorldMyWindow>();
  StatusSwitch(CardFace(card, window), window);
  return window;
}

MyWorldWindow& BuildLatestWorldCard(Object& list, int index) {
  Object& card = StartHidden(Card(list, "Newest world " + std::to_string(index + 1)));
  auto& window = card.Add<MyWorldWindow>();
  CardFace(card, window);
  return window;
}

MoreWorldWindow& BuildMoreWorldWindow(Object& container) {
  // Over the home's sheet, between its header and its tab bar, a phone's width wide.
  Object& root = StartHidden(Named(container.AddChild("More worlds"), "More worlds"));
  RectOf(root).SetAnchors({0.5f, 0}, {0.5f, 1});
  RectOf(root).SetSizeDelta({kTitleSize.x, 0});
  Object& area = Stretch(root.AddChild("Area"), {0, kHomeHeaderHeight + kStep, 0, kHomeTabBarHeight});
  area.Add<Picture>().color = kPage;
  auto& browser = root.Add<MoreWorldWindow>();
  if (!Templates::Find(kWorldCardTemplate)) Templates::Register(kWorldCardTemplate, BuildWorldCard);
  browser.worldWindowTemplate = *Templates::Find(kWorldCardTemplate);

  Object& bar = Place(Named(ButtonRow(area), "Orders"), Anchor::Top, {0, kGap}, {kTitleCardWidth, 0});
  LayoutOf(bar).spacing = 0;
  bar.Add<ToggleGroup>();
  const Localized names[] = {
      {.ko = "최신", .en = "Newest"}, {.ko = "좋아요", .en = "Most liked"}, {.ko = "방문", .en = "Most visited"}};
  for (int i = 0; i < MoreWorldWindow::kTabCount; ++i) {
    Toggle& tab = OrderTab(bar, names[i], i == 0);
    tab.onValueChanged.Connect(browser, [&browser, i](bool on) {
      if (on) browser.ChangeTab(i);
    });
    browser.tabText[i] = tab.object.GetInChildren<Label>();
    ScrollView& list = Stretch(ScrollList(area, names[i].en + " worlds", 4 * kStep), {0, kTapSize + 2 * kGap, 0, 0});
    LayoutOf(list.content->object).padding = kCardPadding;
    if (i > 0) StartHidden(list);
    browser.scrollView[i] = list;
    browser.content[i] = list.content;
    browser.emptyText[i] =
        StartHidden(EmptyNote(list.content->object, "public_off",
                              {.ko = "아직 보여 줄 월드가 없어요.", .en = "There are no worlds to show yet."}));
  }
  browser.copiedToast = StartHidden(
      Place(Named(HudPill(root, "Copied"), "Copied"), Anchor::Bottom, {0, kHomeTabBarHeight + kCardPadding}));
  browser.copiedToast->Get<Picture>()->color = kInk;
  LayoutOf(*browser.copiedToast).padding = {kMargin, kStep * 1.5f};
  Tinted(Strong(*browser.copiedToast, {.ko = "링크를 복사했어요", .en = "Link copied"}), kWhite);
  return browser;
}

}  // namespace vorn
