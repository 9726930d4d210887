/*
 * Builds the cards that show a world, and the browser that lists them. Header, Counts and
 * ShareAndEnter each fill one part of a card and store its widgets in a MyWorldWindow; CardFace
 * combines them for the wide browser card, HomeCard and its two callers for the narrow home cards.
 * The window therefore has to be on the card before these helpers run. BuildMoreWorldWindow
 * registers BuildWorldCard as a template and hands it to the browser with its tabs and lists.
 */
#include "account/more_world_window.h"
#include "platform/render/texture.h"
#include "platform/scene/templates.h"
#include "scenes/title/title_parts.h"

namespace vorn {
namespace {

using namespace theme;

constexpr const char* kWorldCardTemplate = "Title/WorldCard";
// Keeps the picture at 16:9: a width of 960 would give 540.
constexpr float kThumbnailHeight = kTitleCardWidth * 540 / 960;
constexpr float kProfileSize = 72, kSwitchWidth = 152, kSwitchHeight = 72, kKnobSize = 60, kHomeProfileSize = 48;
// The browser leaves these strips free for the home's header and tab bar, so they must follow
// those heights.
constexpr float kHomeHeaderHeight = 264, kHomeTabBarHeight = 168;
constexpr Color kLiked = Color::Hex(0xFD9189), kUnliked = Color::Hex(0xB5B9C8);

/// A heart, filled or as an outline.
SpritePtr Heart(bool filled) {
  constexpr int kSide = 64;
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 point = (Vec2(x, y) / Vec2(kSide) - Vec2(0.5f, 0.42f)) * 2.6f;
      // A circle bent into a heart: the square root raises the shape as x leaves the middle, which
      // makes the notch and the lobes. The edge is where reach is 1: at x 0 that is y 0.67 and -1,
      // at x 0.5 about 0.97 and -0.48. The tip thus falls on the low rows.
      const float reach = glm::length(Vec2(point.x, 1.2f * point.y - 0.7f * std::sqrt(std::abs(point.x)) + 0.2f));
      // Alpha drops from 1 to 0 between reach 0.953 and 1, about one pixel, which smooths the
      // edge.
      const float inside = Clamp01((1 - reach) * kSide / 3);
      // The outline also fades towards the middle, between 0.767 and 0.72. At reach 0.85 both
      // hearts are opaque, at 0.5 only the filled one is.
      const float ring = filled ? inside : std::min(inside, Clamp01((reach - 0.72f) * kSide / 3));
      image.At(x, y) = (filled ? kLiked : kUnliked).WithAlpha(ring);
    }
  }
  return Sprite::Make(std::move(image));
}

Label& PlayerText(Object& parent, std::string name, bool strong) {
  Label& label = Named(OneLine(strong ? Strong(parent, {}) : Caption(parent, {})), std::move(name));
  // Players write these texts, so markup in them is not interpreted.
  label.richText = false;
  label.wrap = false;
  return label;
}

/// The like control with its count, and the visits with theirs.
void Counts(Object& row, MyWorldWindow& window) {
  window.like = Heart(true);
  window.unlike = Heart(false);
  Object& likeRow = Row(row, kStep);
  window.likeButton = Sized(Box(likeRow, "Like", kWhite, 0), Vec2(kIconSize + kStep));
  window.likeButton->sprite = window.unlike;
  window.likeCount = Named(Caption(likeRow, {}), "Likes");
  // An invisible picture on the whole row, so that a tap on the count works as well as one on the
  // heart.
  likeRow.Add<Picture>().color = kClear;
  Tappable(likeRow).onClick.Connect(window, &MyWorldWindow::Like);
  Object& visitRow = Row(row, kStep);
  Icon(visitRow, "visibility", kIconSize).color = kMuted;
  window.visitCount = Named(Caption(visitRow, {}), "Visits");
}

void ShareAndEnter(Object& row, MyWorldWindow& window) {
  Button& share = Named(IconButton(row, "share"), "Share");
  window.shareImage = share.object.Get<Picture>();
  share.onClick.Connect(window, &MyWorldWindow::Share);
  Named(PrimaryButton(row, {.ko = "입장", .en = "Enter"}), "Enter world")
      .onClick.Connect(window, &MyWorldWindow::Enter);
}

/// The picture, and the owner's picture beside the title and name, `width` wide.
void Header(Object& card, MyWorldWindow& window, float width, float pictureHeight, float profileSize) {
  window.thumbnail = Sized(Box(card, "Thumbnail", kPage), {0, pictureHeight});
  window.thumbnail->cropToFill = true;
  Icon(window.thumbnail->object, "landscape", 2 * kIconSize).color = kMuted.WithAlpha(0.4f);
  Object& owner = Row(card);
  window.profile = Sized(Box(owner, "Profile", kPage, kRound), Vec2(profileSize));
  Icon(window.profile->object, "person", kIconSize).color = kMuted;
  Object& texts = Flex(Column(owner, kStep / 2));
  window.title = PlayerText(texts, "Title", true);
  window.userName = PlayerText(texts, "Owner", false);
  // A fixed width keeps a long title or name from widening the card.
  for (Label* label : {window.title.Get(), window.userName.Get()}) Sized(*label, {width, 0});
}

/// Fills a browser card's root; its `MyWorldWindow` is added by the caller. Returns the row of controls.
Object& CardFace(Object& card, MyWorldWindow& window) {
  LayoutOf(card).padding = kGap;
  LayoutOf(card).spacing = kGap;
  Header(card, window, kTitleCardWidth - 280, kThumbnailHeight, kProfileSize);
  // The last child is at this point the owner's row that Header has just made, so this line must
  // stay before the row of controls is added.
  LayoutOf(*card.Children().back()).padding = {kMargin, 0, kMargin, 0};
  Object& controls = Row(card);
  LayoutOf(controls).padding = {kMargin, 0, kMargin, kStep};
  Counts(controls, window);
  Flex(Spacer(controls));
  ShareAndEnter(controls, window);
  return controls;
}

/// A home card: a third of the home's width, so that the own world and the two newest stand side by side above the
/// cities. `caption` says which it is.
Object& HomeCard(Object& parent, std::string name, MyWorldWindow*& made, bool own, const Localized& caption) {
  Object& card = StartHidden(Card(parent, std::move(name)));
  LayoutOf(card).padding = kGap;
  LayoutOf(card).spacing = kStep;
  Tinted(Caption(card, caption), kMuted).font = Font::Bold;
  // Only the chosen branch runs, so the card gets exactly one window. For the own card it is the
  // derived type, held here as its base.
  MyWorldWindow& window = own ? static_cast<MyWorldWindow&>(card.Add<MyWorldMyWindow>()) : card.Add<MyWorldWindow>();
  made = &window;
  const float kInner = kHomeCardWidth - 2 * kGap;
  Header(card, window, kInner - kHomeProfileSize - kGap, kInner * 9 / 16, kHomeProfileSize);
  Object& counts = Row(card, kGap);
  Counts(counts, window);
  return card;
}

/// A template fills an empty object: it is given what Card gives a new one.
void BuildWorldCard(Object& card) {
  Picture& face = card.Add<Picture>();
  face.color = kCard;
  face.cornerRadius = kRadius;
  face.shadow = kCardShadow;
  face.blocksRays = true;
  // CardFace sets padding and spacing on this layout, so it must be added first.
  auto& layout = card.Add<UiLayout>();
  layout.flow = UiLayout::Flow::Column;
  layout.fitWidth = layout.fitHeight = layout.stretch = true;
  auto& window = card.Add<MyWorldWindow>();
  CardFace(card, window);
}

/// The own card's public/private switch with its caption.
void StatusSwitch(Object& parent, MyWorldMyWindow& window) {
  Object& row = Row(parent, kStep);
  window.circleBackground = Sized(Box(row, "Status", kPage, kRound), {kSwitchWidth, kSwitchHeight});
  // The knob, 60 in a switch 72 high, leaves 6 above and below. It starts in the middle, on
  // neither side.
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
  // Lets taps through to the tab's face, which carries the toggle.
  label.blocksRays = false;
  label.color = on ? MoreWorldWindow::kChosenTab : MoreWorldWindow::kOtherTab;
  label.font = on ? Font::Bold : Font::Regular;
  return toggle;
}

}  // namespace

MyWorldMyWindow& BuildOwnWorldCard(Object& list) {
  MyWorldWindow* window = nullptr;
  Object& card = HomeCard(list, "My world card", window, true, {.ko = "내 월드", .en = "My world"});
  // Valid because the `true` above made HomeCard add a MyWorldMyWindow.
  auto& own = static_cast<MyWorldMyWindow&>(*window);
  StatusSwitch(card, own);
  // Takes the spare height, so that the buttons stand at the bottom of the card.
  Flex(Spacer(card));
  ShareAndEnter(Row(card, kStep), own);
  return own;
}

MyWorldWindow& BuildLatestWorldCard(Object& list, int index) {
  MyWorldWindow* window = nullptr;
  // The index counts from 0 and the name from 1: index 0 gives "Newest world 1".
  Object& card = HomeCard(list, "Newest world " + std::to_string(index + 1), window, false,
                          {.ko = "새로 나온 월드", .en = "New world"});
  Flex(Spacer(card));
  ShareAndEnter(Row(card, kStep), *window);
  return *window;
}

MoreWorldWindow& BuildMoreWorldWindow(Object& container) {
  // Over the home's sheet, between its header and its tab bar, a phone's width wide.
  Object& root = StartHidden(Named(container.AddChild("More worlds"), "More worlds"));
  // The anchors meet in the middle across and span the full height. The size delta below is
  // therefore the width itself in x, and adds nothing to the height in y.
  RectOf(root).SetAnchors({0.5f, 0}, {0.5f, 1});
  RectOf(root).SetSizeDelta({kTitleSize.x, 0});
  Object& area = Stretch(root.AddChild("Area"), {0, kHomeHeaderHeight + kStep, 0, kHomeTabBarHeight});
  area.Add<Picture>().color = kPage;
  auto& browser = root.Add<MoreWorldWindow>();
  // Registered once: a later call finds the template already there.
  if (!Templates::Find(kWorldCardTemplate)) Templates::Register(kWorldCardTemplate, BuildWorldCard);
  browser.worldWindowTemplate = *Templates::Find(kWorldCardTemplate);

  Object& bar = Place(Named(ButtonRow(area), "Orders"), Anchor::Top, {0, kGap}, {kTitleCardWidth, 0});
  LayoutOf(bar).spacing = 0;
  bar.Add<ToggleGroup>();
  // In the order of the tab indices; the loop needs an entry for each of the kTabCount tabs.
  const Localized names[] = {
      {.ko = "최신", .en = "Newest"}, {.ko = "좋아요", .en = "Most liked"}, {.ko = "방문", .en = "Most visited"}};
  for (int i = 0; i < MoreWorldWindow::kTabCount; ++i) {
    Toggle& tab = OrderTab(bar, names[i], i == 0);
    tab.onValueChanged.Connect(browser, [&browser, i](bool on) {
      // Choosing a tab also changes the one it turns off; ignoring that leaves one ChangeTab per
      // choice.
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
  // A child of the root, not of the area, so the tab bar's height has to be added to keep the
  // toast above it.
  browser.copiedToast = StartHidden(
      Place(Named(HudPill(root, "Copied"), "Copied"), Anchor::Bottom, {0, kHomeTabBarHeight + kCardPadding}));
  browser.copiedToast->Get<Picture>()->color = kInk;
  LayoutOf(*browser.copiedToast).padding = {kMargin, kStep * 1.5f};
  Tinted(Strong(*browser.copiedToast, {.ko = "링크를 복사했어요", .en = "Link copied"}), kWhite);
  return browser;
}

}  // namespace vorn
