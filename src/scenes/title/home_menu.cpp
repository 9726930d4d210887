#include "scenes/city/postcards.h"
#include "scenes/title/title_parts.h"

namespace vorn {
namespace {

using namespace theme;

constexpr float kHeaderHeight = 264, kTabBarHeight = 168;
constexpr float kPictureHeight = 480;

struct City {
  const char* layout;
  std::string BuildSettings::* zoneId;
  Localized name, blurb;
};

const City kCities[] = {
    {"seoul",
     &BuildSettings::seoulZoneId,
     {.ko = "서울", .en = "Seoul"},
     {.ko = "한강과 기와지붕, 그리고 놀이공원", .en = "The river, tiled roofs and a fairground"}},
    {"busan",
     &BuildSettings::busanZoneId,
     {.ko = "부산", .en = "Busan"},
     {.ko = "해변과 항구, 그리고 탁 트인 바다", .en = "The beach, the harbour and the open sea"}},
};

Button& CityCard(Object& list, const City& city) {
  Object& card = Card(list, city.name.en);
  LayoutOf(card).padding = kGap;
  LayoutOf(card).spacing = kGap;
  card.Get<Picture>()->cornerRadius = kRadius + kGap;
  Picture& picture = Sized(Box(card, "Picture", kWhite), {0, kPictureHeight});
  picture.sprite = Postcard(city.layout, list);
  picture.cropToFill = true;

  Object& row = Row(card);
  LayoutOf(row).padding = {kMargin, 0, kGap, kStep};
  Object& texts = Flex(Column(row, kStep / 2));
  Heading(texts, city.name);
  Caption(texts, city.blurb);
  Object& go = HudPill(row, "Go");
  go.Get<Picture>()->color = kPrimary;
  LayoutOf(go).padding = {4 * kStep, kGap, kMargin, kGap};
  Strong(go, {.ko = "입장", .en = "Enter"});
  Icon(go, "arrow_forward", kBodySize + kStep);
  return Tappable(card);
}

/// Leads to the voxel editor, where the player builds what stands on their land.
Button& EditorCard(Object& list) {
  Object& card = Card(list, "Voxel editor");
  Object& row = Row(card);
  LayoutOf(row).padding = {kCardPadding, kMargin};
  Picture& badge = Sized(Box(row, "Badge", kPrimarySoft, kRadius), Vec2(kTapSize + kGap));
  Tinted(Icon(badge.object, "view_in_ar", kIconSize + kStep), kPrimary);
  Object& texts = Flex(Column(row, kStep / 2));
  Heading(texts, {.ko = "복셀 에디터", .en = "Voxel editor"});
  Caption(texts, {.ko = "블록을 쌓아 나만의 건물을 만들어요", .en = "Stack blocks into a building of your own"});
  Icon(row, "arrow_forward", kBodySize + kStep).color = kMuted;
  return Tappable(card);
}

/// Adds a tab to the bar and its panel to the sheet, and returns the panel's column.
Object& AddTab(Object& sheet, Object& bar, TitleManager& title, const std::string& icon, const Localized& name) {
  Object& tab = Named(Column(bar, kStep / 2), name.en);
  LayoutOf(tab).padding = kStep;
  auto& area = tab.Add<Picture>();
  area.color = kClear;
  area.cornerRadius = kRadius;
  Picture& pill = Sized(Box(tab, "Pill", kPage, kRound), {144, 72});
  title.bottomMenuBackground.emplace_back(pill);
  title.bottomMenuIcon.emplace_back(Icon(pill.object, icon));
  Centred(Tinted(Caption(tab, name), kInk)).font = Font::Bold;
  const int index = static_cast<int>(title.worldWindow.size());
  Button& button = Tappable(tab);
  button.onClick.Connect(title, &TitleManager::Bt_BottomMenu, index);
  // The back key leads to the first tab.
  button.answersBackKey = index == TitleManager::kCitiesTab;

  ScrollView& panel = Stretch(ScrollList(sheet, name.en + " panel", 4 * kStep), {0, 0, 0, kTabBarHeight});
  LayoutOf(panel.content->object).padding = kCardPadding;
  title.worldWindow.emplace_back(panel.object);
  return panel.content->object;
}

/// The player's own world and the two newest, side by side above the cities, which stay in sight below them. Each
/// card shows once its record arrives.
void BuildHomeWorlds(Object& list, TitleManager& title) {
  Object& row = Named(Grid(list, {kHomeCardWidth, kHomeCardHeight}, 3, kGap), "Worlds");
  // The row keeps its place while the records are on their way, so that the cities below never move under a tap.
  LayoutOf(row).minSize.y = kHomeCardHeight;
  MyWorldMyWindow& ownCard = BuildOwnWorldCard(row);
  title.onMyWorldLoaded.Connect(ownCard, [&ownCard](const MyWorldData& world) {
    ownCard.object.SetActive(true);
    ownCard.SetData(world);
  });
  std::vector<Ref<Object>> cards;
  cards.reserve(TitleManager::kLatestWorldCount);
  for (int i = 0; i < TitleManager::kLatestWorldCount; ++i) cards.emplace_back(BuildLatestWorldCard(row, i).object);
  title.onLatestWorldLoaded.Connect(title, [cards](int index, const MyWorldData& world) {
    cards[index]->SetActive(true);
    cards[index]->Get<MyWorldWindow>()->SetData(world);
  });
}

}  // namespace

Object& BuildHomeMenu(Object& canvas, TitleManager& title) {
  Object& menu = Layer(canvas, "Home");
  // A phone's width, in the middle of a wider window.
  Object& phone = menu.AddChild("Phone");
  RectOf(phone).SetAnchors({0.5f, 0}, {0.5f, 1});
  RectOf(phone).SetSizeDelta({kTitleSize.x, 0});
  Place(BuildLogo(phone, 0.5f), Anchor::TopLeft, {kMargin, kGap});

  // Its lower corners lie below the screen's edge.
  constexpr float kSheetRadius = 2 * kRadius;
  Picture& page = Stretch(Box(phone, "Sheet", kPage, kSheetRadius), {0, kHeaderHeight, 0, -kSheetRadius});
  page.shadow = kCardShadow;
  Object& sheet = Stretch(page.object.AddChild("Panels"), {0, kStep, 0, kSheetRadius});
  Object& bar = Place(Named(ButtonRow(phone), "Tabs"), Anchor::Bottom, {}, {kTitleSize.x, kTabBarHeight});
  bar.Add<Picture>().shadow = kCardShadow;
  LayoutOf(bar).padding = {kCardPadding, 0};
  LanguageButton(phone, title);

  Object& cities = AddTab(sheet, bar, title, "location_city", {.ko = "도시", .en = "Cities"});
  BuildHomeWorlds(cities, title);
  Heading(cities, {.ko = "오늘은 어디로 갈까요?", .en = "Where to today?"});
  for (const City& city : kCities) {
    CityCard(cities, city).onClick.Connect(title, &TitleManager::LoadSpace, static_cast<int>(title.zoneIDList.size()));
    title.zoneIDList.push_back(buildSettings.*city.zoneId);
  }
  EditorCard(cities).onClick.Connect(title, &TitleManager::OpenVoxelEditor);
  title.myPageWindow = BuildMyPage(AddTab(sheet, bar, title, "person", {.ko = "마이페이지", .en = "My page"}), menu);
  // The browser itself lies over this tab's panel, in the interface that outlives the title.
  AddTab(sheet, bar, title, "public", {.ko = "월드", .en = "Worlds"});
  return menu;
}

}  // namespace vorn
