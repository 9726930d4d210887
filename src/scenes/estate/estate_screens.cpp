/*
 * Builds the city's land features: the camera rig and markers for choosing plots, the land view's
 * HUD, the card of a building and the list of the player's own buildings. `BuildEstate` runs the
 * steps in order, and the `PurchaseExplorer` made with the rig is passed on to the land view,
 * which stores its cards in it. Each function creates controls and hands them to the component
 * that uses them, while signals connect menu buttons, building markers and building events to
 * those components. The rig, the land view and both windows start hidden.
 */
#include "scenes/estate/estate_screens.h"

#include "content/estate/estate_models.h"
#include "estate/my_estate_controller.h"
#include "estate/purchase_explorer.h"
#include "estate/real_estate_information.h"
#include "estate/real_estate_my_page.h"
#include "estate/voxel_object_info_view.h"
#include "multiplayer/raise_event.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "player/cameras/camera_state_controller.h"
#include "player/cameras/smooth_camera_controller.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/voxel/voxel_models.h"
#include "ui/widgets/billboards.h"
#include "ui/widgets/inputs.h"

namespace vorn {
namespace {

using namespace theme;
using MainMenuPopup = MobileMainMenuController::MainMenuPopup;

constexpr float kRigHeight = 32;
constexpr Vec2 kBlockCardSize{640, 0}, kMyPageSize{760, 0}, kSheetSize{1180, 760}, kEstatePanelSize{620, 720};
constexpr float kThumbnailSide = 200, kListThumbnail = 120, kHistoryRowHeight = 77;

// ---- Things in the world ----

ParticleSystem& Sparkles(Object& parent, std::string name, Vec3 box, float rate, float size) {
  auto& sparkles = parent.AddChild(std::move(name)).Add<ParticleSystem>();
  sparkles.boxSize = box;
  sparkles.rate = rate;
  sparkles.lifetime = {0.8f, 1.4f};
  sparkles.speed = {0.4f, 1.1f};
  sparkles.spread = 10;
  // A particle starts at 1 to 1.8 times `size` and shrinks to 0.3 of that: with 0.18 it starts
  // between 0.18 and 0.324.
  sparkles.size = {size, size * 1.8f};
  sparkles.endSizeFactor = 0.3f;
  // Local space carries the particles along when the marker is moved; in world space they would
  // stay behind.
  sparkles.worldSpace = false;
  sparkles.colors = {PurchaseExplorer::kFreeColor};
  return sparkles;
}

// Makes the frame for both markers. The hover frame stays plain, while the click marker gets small
// sparks over a square of 4.8 and fewer, larger ones in the middle.
void BuildPlotMarker(Object& marker, bool sparkling) {
  marker.SetLayer(Layers::Number("IgnoreRaycast"));
  marker.Add<MeshRenderer>(PlotFrameMesh()).SetCastsShadows(false);
  if (!sparkling) return;
  Sparkles(marker, "Edge", {4.8f, 0, 4.8f}, 40, 0.18f);
  Sparkles(marker, "Core", {2, 0, 2}, 12, 0.3f);
}

}  // namespace

// Sets up a burst that waits: no steady rate, no start on enabling, 14 pieces at a time when
// played. `gravity` is signed along up, so a negative value makes the pieces fall. The mesh is not
// set here; `ConnectShapes` passes it to `PlayShapes` with each event.
ParticleSystem& AddShapeBurst(Object& holder, float gravity) {
  auto& shapes = holder.Add<ParticleSystem>();
  shapes.playOnEnable = shapes.loop = false;
  shapes.rate = 0;
  shapes.burst = 14;
  shapes.spread = 70;
  shapes.speed = {2, 4.5f};
  shapes.lifetime = {0.9f, 1.4f};
  shapes.size = {0.12f, 0.25f};
  shapes.spin = {-180, 180};
  shapes.endSizeFactor = 0.2f;
  shapes.acceleration = kUp * gravity;
  shapes.meshMaterial = BuildingMaterial();
  return shapes;
}

namespace {

/// Small copies of a building that fly out of it, under a HUD effect so that they go where it goes.
ParticleSystem& ShapeBurst(UIManager& ui, int effect, float gravity) {
  // `at` requires the effect to be in `ui.particles` already, so the HUD's effects must be built
  // before this runs.
  Object& holder = ui.particles.at(effect)->object.AddChild("Shapes");
  holder.SetLayer(Layers::Number("Effects"));
  return AddShapeBurst(holder, gravity);
}

void ConnectShapes(UIManager& ui, RealEstateMyPage& page) {
  page.VoxelParticle = ShapeBurst(ui, kEffectBuilt, -6);
  page.DistructVoxelParticle = ShapeBurst(ui, kEffectDemolished, -2);
  // Hidden objects are searched too. Without a `RaiseEvent` the page still has its particles, but
  // no event is connected to play them.
  const Ref events = Object::FindOfType<RaiseEvent>(Hidden::Include);
  if (!events) return;
  for (const auto& [signal, shapes] : {std::pair(&events->onBuildShape, page.VoxelParticle),
                                       std::pair(&events->onDemolishShape, page.DistructVoxelParticle)}) {
    // The lambda copies the reference, because `shapes` names an entry of a temporary list that is
    // gone after the loop.
    signal->Connect(*shapes, [particles = shapes](const MeshPtr& mesh) { PlayShapes(*particles, mesh); });
  }
}

void RegisterWorldTemplates() {
  Templates::Register(BuildingMarker::kTemplate, [](Object& box) {
    box.Add<MeshRenderer>(MailBoxMesh());
    // A centre at half the height puts the foot of the 0.9 high box at 0, level with the marker's
    // origin.
    box.Add<BoxCollider>(Vec3(0.5f, 0.9f, 0.4f), Vec3(0, 0.45f, 0));
    box.Add<MailBox>();
  });
}

Template WorldLabel() {
  return {"EstateLabel", [](Object& label) {
            constexpr float kUnit = 0.01f, kAbove = 9;
            // The canvas stands 9 units up and is scaled to 0.01, so 100 canvas units make one
            // unit of the world.
            Object& canvas = WorldCanvas(label, "Label", kUp * kAbove, kUnit);
            auto& tag = canvas.Add<BillboardForNameLabel>();
            tag.background = Box(canvas, "Background", kHud, kRound);
            tag.text = Place(Tinted(Strong(canvas, {}), kCard), Anchor::Centre);
            tag.text->wrap = false;
          }};
}

PurchaseExplorer& BuildRig() {
  Object& root = Object::Create("CamearaRoot(Singletone)");
  Object& rig = root.AddChild("PurchaseExplorer", kUp * kRigHeight);
  // Yaw is on the rig and pitch on the camera below it, so the rig's own axes stay level and a
  // move along them keeps the height of 32. At a pitch of 45 degrees the middle of the view meets
  // ground level 32 ahead.
  rig.SetEulerAngles({0, 45, 0});
  Object& eye = rig.AddChild("PurchaseCamera");
  eye.tag = Camera::kMainTag;
  eye.SetLocalEuler({45, 0, 0});
  auto& camera = eye.Add<Camera>();
  camera.cullingMask = ~Layers::Mask("Minimap", "Preview");
  camera.farClip = 220;
  auto& explorer = rig.Add<PurchaseExplorer>();
  explorer.purchaseCam = camera;
  explorer.ClickUI = {"ClickUI", [](Object& marker) { BuildPlotMarker(marker, true); }};
  Object& hover = Object::Create("HoverLand");
  // The hover frame stands outside the rig, so that moving the rig does not drag it along; it
  // waits hidden, below ground level.
  hover.SetPosition({0, -10, 0});
  BuildPlotMarker(hover, false);
  hover.SetActive(false);
  explorer.HoverLand = hover;
  // The rig's camera carries the main tag, so the rig stays off until the land view needs it.
  rig.SetActive(false);
  return explorer;
}

// ---- The land view's HUD ----

Label& InfoRow(Object& card, const Localized& caption, const Localized& value = {}) {
  // The row is named by the English caption, so its name does not change with the language.
  Object& row = ListRow(card, caption.en);
  Tinted(Caption(row, caption), kMuted);
  Spacer(row);
  return OneLine(Strong(row, value));
}

Object& BlockCard(Object& parent, std::string name, const Localized& title, Anchor anchor) {
  Object& card = Place(Card(parent, std::move(name)), anchor, Vec2(kMargin), kBlockCardSize);
  card.Add<Dragable>();
  Heading(card, title);
  return card;
}

RealEstateInformation& FillBlockCard(Object& card, bool withBid) {
  auto& info = card.Add<RealEstateInformation>();
  info.realEstateName = InfoRow(card, {.ko = "주소", .en = "Address"});
  info.ownerName = InfoRow(card, {.ko = "임차인", .en = "Renter"}, {.ko = "없음", .en = "No one"});
  info.wantedValue = InfoRow(card, {.ko = "희망 가격", .en = "Asking price"});
  if (withBid) info.currentBiddingValue = InfoRow(card, {.ko = "현재 입찰가", .en = "Current bid"});
  return info;
}

Button& TabButton(Object& row, const Localized& text) {
  Button& tab = Flex(TextButton(row, text));
  return tab;
}

Template VoxelButton() {
  return {"VoxelButton", [](Object& cell) {
            auto& button = Tappable<Button>(Box(cell, "Face", kPage).object);
            Stretch(button);
            Object& column = Stretch(Column(cell, kStep));
            LayoutOf(column).padding = Padding(kStep);
            Photo(column, "Thumbnail", nullptr, Vec2(kListThumbnail), kRadius / 2);
            Centred(Tinted(Caption(column, {}), kMuted));
            // Has to equal the cell size that `BuildMyPage` gives its grid, or the cells would not
            // fit their places.
            Sized(cell, {kListThumbnail + 2 * kGap, kListThumbnail + 80});
          }};
}

// One card holds three pages, of which only the land page starts visible. Tabs, pages and the
// sliding bar are all handed to `page`, which works them.
RealEstateMyPage& BuildMyPage(Object& parent, PurchaseExplorer& explorer) {
  Object& card = Place(Card(parent, "RealEstateMyPage"), Anchor::BottomRight, Vec2(kMargin), kMyPageSize);
  card.Add<Dragable>();
  auto& page = card.Add<RealEstateMyPage>();
  page.pExplorer = explorer;
  page.raiseEvent = Object::FindOfType<RaiseEvent>(Hidden::Include);

  Object& header = Row(card);
  Heading(header, {.ko = "내 땅", .en = "My land"});
  Spacer(header);
  page.quitButton = Named(IconButton(header, "close"), "QuitMyPage");

  Object& tabs = ButtonRow(card);
  page.landInfoButton = TabButton(tabs, {.ko = "토지 정보", .en = "Land"});
  page.editButton = TabButton(tabs, {.ko = "건물 편집", .en = "Edit"});
  page.sellButton = TabButton(tabs, {.ko = "반납", .en = "Return"});
  // Outside the row's flow, so that it can slide under the chosen tab.
  page.selectingBar = Place(Box(tabs, "SelectingBar", kPrimary, kRound), Anchor::Bottom, {0, -kStep}, {200, 6});
  page.selectingBar->object.Add<LayoutItem>().ignored = true;

  Object& land = Named(Column(card), "LandInfoPage");
  Object& group = Named(Column(land), "ElementGroup(Information)");
  Object& place = Named(ListRow(group, "PlaceName(Image)"), "PlaceName(Image)");
  Tinted(Caption(place, {.ko = "주소", .en = "Address"}), kMuted);
  Spacer(place);
  page.placeNameText = Named(OneLine(Strong(place, {})), "ItemText");
  Object& owner = Named(ListRow(group, "OwnerID(Image)"), "OwnerID(Image)");
  Tinted(Caption(owner, {.ko = "임차인", .en = "Renter"}), kMuted);
  Spacer(owner);
  page.ownerIdText = Named(OneLine(Strong(owner, {})), "ItemText");
  Body(land, {.ko = "건물 편집 탭에서 내 건물을 골라 이 땅에 세워 보세요.",
              .en = "Pick one of your buildings on the Edit tab to put it on this land."});
  page.landInfoPage = land;

  Object& edit = StartHidden(Named(Column(card), "EditPage"));
  Caption(edit, {.ko = "내 건물", .en = "My buildings"});
  // At 210 the list has room for one row of cells, which are 200 high; further rows are reached by
  // scrolling.
  ScrollView& list = Sized(ScrollList(edit, "VoxelList"), {0, kListThumbnail + 90});
  Object& grid = Grid(list.content->object, {kListThumbnail + 2 * kGap, kListThumbnail + 80});
  page.Contents = grid;
  page.voxelButton = VoxelButton();
  Object& turns = ButtonRow(edit);
  page.LRotateButton = Named(SecondaryButton(turns, {.ko = "왼쪽", .en = "Left"}, "rotate_left"), "TurnLeft");
  page.RRotateButton = Named(SecondaryButton(turns, {.ko = "오른쪽", .en = "Right"}, "rotate_right"), "TurnRight");
  page.ReMoveButton = Named(DangerButton(turns, {.ko = "철거", .en = "Demolish"}, "delete"), "Demolish");
  Toggle& hide = SwitchRow(edit, {.ko = "내 건물 숨기기", .en = "Hide my buildings"});
  hide.onValueChanged.Connect(page, &RealEstateMyPage::HidePublishing);
  page.editPage = edit;

  Object& selling = StartHidden(Named(Column(card), "SellingPage"));
  Body(selling, {.ko = "땅을 반납하면 이 땅의 내 건물도 철거됩니다.",
                 .en = "Giving the land back also takes your building on it down."});
  page.SellEstateButton =
      Named(DangerButton(selling, {.ko = "토지 반납", .en = "Give the land back"}, "assignment_return"), "GiveBack");
  page.sellingPage = selling;
  StartHidden(card);
  return page;
}

void BuildShortcuts(Object& parent) {
  Object& column = Place(Column(parent, kStep), Anchor::Left, {kMargin, 0});
  auto& places = column.Add<FavoritePlace>();
  for (const char* icon : {"looks_one", "looks_two", "looks_3", "looks_4"}) {
    // The order counts: the first button made is entry 0 in `favoritePlaces`.
    places.favoritePlaces.emplace_back(HudButton(column, icon, kTapSize));
  }
}

// Ties the explorer, the cards and the state object together. The free-land card, the card of
// someone else's plot and the player's own page share the bottom right corner, so two of them open
// at once would overlap.
void BuildLandView(const CityHud& hud, PurchaseExplorer& explorer) {
  Object& root = StartHidden(Layer(hud.buttons, "PurchaseStateFunctions"));
  hud.ui.purchaseStateFunctionsRoot = root;

  Object& bar = Place(Row(root, kStep), Anchor::TopLeft, {kMargin, kMargin});
  Button& viewToggle = Named(HudButton(bar, "3d_rotation"), "ViewToggle");
  Button& leave = Named(HudButton(bar, "arrow_back"), "LeaveLandView");
  // Bottom left, clear of the block cards that open on the right.
  Object& hint = Place(HudPill(root, "LandHint"), Anchor::BottomLeft, {kMargin, kMargin});
  OneLine(Tinted(
      Strong(hint, {.ko = "지도를 끌어 이동하고 빈 땅을 눌러 고르세요", .en = "Drag to move, tap a plot to pick it"}),
      kCard));
  BuildShortcuts(root);

  Object& freeCard =
      StartHidden(BlockCard(root, "EstatePage", {.ko = "빈 땅", .en = "Free land"}, Anchor::BottomRight));
  RealEstateInformation& free = FillBlockCard(freeCard, true);
  auto& panel = freeCard.Add<EstatePanelManager>();
  panel.Confirm = Named(PrimaryButton(freeCard, {.ko = "이 땅 빌리기", .en = "Rent this land"}, "key"), "RentLand");
  panel.Self = freeCard;
  panel.pExplorer = explorer;

  Object& othersCard = StartHidden(
      BlockCard(root, "InfoPage", {.ko = "다른 플레이어의 땅", .en = "Someone's land"}, Anchor::BottomRight));
  RealEstateInformation& others = FillBlockCard(othersCard, true);

  RealEstateMyPage& myPage = BuildMyPage(root, explorer);
  ConnectShapes(hud.ui, myPage);
  panel.MyPage = myPage;
  explorer.MyPage = myPage;
  explorer.InfoPage = others;
  explorer.EstatePage = free;

  Object& stateObject = Object::Create("PurchaseState");
  // Switched off before the component is added and on again once its fields are set, so that code
  // run on enabling finds them filled.
  stateObject.SetActive(false);
  auto& state = stateObject.Add<PurchaseState>();
  state.purchaseViewChanger = viewToggle;
  // Looked up by name, so the player's camera rig must be in the scene by now.
  state.mainPlayerCamera = Object::Find(SmoothCameraController::kRig);
  state.purchaseExplorer = explorer;
  stateObject.SetActive(true);

  // The main menu's way in; its cross marks the land view, and the view's own back button leads out.
  Button& enter = Named(HudButton(hud.menuRow, "holiday_village", kTapSize), "PurchaseStateButton");
  enter.onClick.Connect(state, &PurchaseState::RequestStateTransition);
  // Both buttons send the same request, so the direction depends on the state at that moment.
  leave.onClick.Connect(state, &PurchaseState::RequestStateTransition);
  Picture& cover = Place(Box(enter.object, "Cover", kPrimary, kRound), Anchor::Centre, {}, Vec2(kTapSize));
  Place(Tinted(Icon(cover.object, "close"), kCard), Anchor::Centre);
  cover.object.SetActive(false);
  auto& toggler = enter.object.Add<MainUIButtonOnOffToggler>();
  toggler.coverImage = cover.object;
  hud.ui.mainUIButtonOnOffToggler = toggler;
}

// ---- The building card ----

VoxelObjectInfoHistory& BuildHistoryRow(Object& row) {
  Sized(row, {0, kHistoryRowHeight});
  auto& history = row.Add<VoxelObjectInfoHistory>();
  Object& line = Stretch(Row(row));
  // The indices do not follow the order on the line: entry 3 is shown third, while entry 2 is made
  // last and hidden.
  history.historyTexts[0] = Tinted(Strong(line, {}), kPrimary);
  history.historyTexts[1] = Flex(OneLine(Body(line, {})));
  history.historyTexts[3] = OneLine(Strong(line, {}));
  history.historyTexts[2] = StartHidden(Caption(line, {}));
  return history;
}

void BuildInfoCard(const CityHud& hud) {
  Object& sheet = Card(hud.windows, "VoxelObjectInfoView", Anchor::Bottom, kSheetSize);
  auto& card = sheet.Add<VoxelObjectInfoView>();
  // `Inst()` is used without a check, so the camera controller must exist before the card is
  // built.
  card.tCam = CameraStateController::Inst()->main;
  // Connected while the sheet is built, so a marker can open it although it is still hidden.
  BuildingMarker::onOpen.Connect(card, &VoxelObjectInfoView::Open);
  // The commands sit on an object of their own and stay active while the sheet is hidden.
  Object::Create("BuildingCard").Add<BuildingCardCommands>().card = card;

  Object& header = Row(sheet);
  card.titleLabel = Flex(OneLine(Heading(header, {})));
  card.exitButton = Named(IconButton(header, "close"), "CloseCard");
  card.exitButton->answersBackKey = true;

  ScrollView& scroll = Flex(ScrollList(sheet, "Scroll"));
  Object& body = scroll.content->object;
  card.content = *scroll.content;

  Object& top = Row(body);
  card.ThumbNail = Photo(top, "Thumbnail", nullptr, Vec2(kThumbnailSide), kRadius);
  Object& facts = Flex(Column(top, kStep));
  card.voxelObjectLocationLabel = InfoRow(facts, {.ko = "주소", .en = "Address"});
  card.voxelObjectPositionLabel = InfoRow(facts, {.ko = "위치 (z, x)", .en = "Place (z, x)"});
  card.CurrentVoxelValueLabel = InfoRow(facts, {.ko = "판매 가격", .en = "Sale price"});

  Object& likes = Row(body);
  card.likeButton = Named(SecondaryButton(likes, {.ko = "좋아요", .en = "Like"}, "favorite"), "Like");
  card.likeCountLabel = Strong(likes, Verbatim("0"));
  Spacer(likes);
  Tinted(Caption(likes, {.ko = "가치", .en = "Value"}), kMuted);
  CurrencyIcon(likes, Currency::Coin);
  card.VoxelPrice = Strong(likes, Verbatim("0"));
  Spacer(likes, kGap);
  card.Sell = Named(PrimaryButton(likes, {.ko = "구매하기", .en = "Buy"}, "shopping_bag"), "BuyBuilding");

  Divider(body);
  Object& certificate = Row(body);
  Object& seal = Column(certificate);
  Heading(seal, {.ko = "건축물 소유 이력", .en = "Ownership history"});
  // Both stamps are made up front; the image starts with the first.
  card.stampSprites = {Sprite::Make(CityStamp(0)), Sprite::Make(CityStamp(1))};
  card.stampImage = Photo(certificate, "Stamp", card.stampSprites[0], Vec2(120));
  Spacer(certificate);

  Object& rows = Named(Column(body, 0), "HistoryRows");
  card.historyParent = rows;
  // The card keeps only a template for its rows; none is made here.
  card.history = {"HistoryRow", [](Object& row) { BuildHistoryRow(row); }};
  Object& more = ButtonRow(body);
  // Both buttons start hidden, since at first there are no rows to unfold.
  card.historyViewMore =
      StartHidden(Named(TextButton(more, {.ko = "더 보기", .en = "Show all"}, "expand_more"), "More"));
  card.historyViewLess = StartHidden(Named(TextButton(more, {.ko = "접기", .en = "Show less"}, "expand_less"), "Less"));
  card.historyNow = Centred(Body(body, {}));
  card.historyNow->richText = true;
  StartHidden(sheet);
}

// ---- My buildings ----

void BuildMyEstate(const CityHud& hud) {
  Object& panel = Place(Card(hud.windows, "MyEstate"), Anchor::Right, {kMargin, 0}, kEstatePanelSize);
  panel.Add<Dragable>();
  auto& estate = panel.Add<MyEstateController>();
  Object& header = Row(panel);
  Flex(Heading(header, {.ko = "내 건물", .en = "My buildings"}));
  Button& close = Named(IconButton(header, "close"), "CloseMyEstate");
  // Closes by asking the menu for no popup instead of hiding the panel directly, so the menu that
  // opened it also knows that it is closed.
  close.onClick.Connect(hud.menus, &MobileMainMenuController::Btn_ActiveMenuPopup, MainMenuPopup::None);
  Toggle& labels = SwitchRow(panel, {.ko = "도시에 이름표 보이기", .en = "Show labels in the city"}, true);
  labels.onValueChanged.Connect(estate, [&estate](bool on) { on ? estate.OnMyEstateUI() : estate.OffMyEstateUI(); });
  ScrollView& list = Flex(ScrollList(panel, "MyEstateList", kStep));
  estate.List = list.content->object;
  estate.buttonTemplate = {"EstateButton", [](Object& row) {
                             Button& button = SecondaryButton(row, {});
                             Stretch(button);
                             Sized(row, {0, kTapSize});
                           }};
  estate.labelTemplate = WorldLabel();
  StartHidden(panel);

  hud.menus.MainMenuPopupList[MainMenuPopup::MyVoxel] = panel;
  Button& open = Named(HudButton(hud.menuRow, "home_work", kTapSize), "MyVoxel");
  // `hud.menus` is captured and not the `hud` parameter, which may be gone by the time of a press.
  // The toggle is held as a `Ref` and tested before use.
  open.onClick.Connect(estate, [&estate, &hud = hud.menus, labels = Ref<Toggle>(labels)] {
    hud.Btn_ActiveMenuPopup(MainMenuPopup::MyVoxel);
    estate.RefreshButton();
    // Comes last, so that a switch set to off leaves the labels off, whatever the two calls before
    // it have shown.
    if (labels && !labels->IsOn()) estate.OffMyEstateUI();
  });
}

}  // namespace

// The rig has to come before the land view, which needs the explorer for its state, its cards and
// the player's own page.
void BuildEstate(const CityHud& hud) {
  RegisterWorldTemplates();
  PurchaseExplorer& explorer = BuildRig();
  // `explorer.object` is the rig that `BuildRig` left inactive, so whoever holds it can switch the
  // whole land camera on.
  CameraStateController::Inst()->purchaseExplorer = explorer.object;
  BillboardFor3DUI::purchaseExplorer = explorer.object;
  BuildLandView(hud, explorer);
  BuildInfoCard(hud);
  BuildMyEstate(hud);
  // Runs at the end, when the buttons of the land view are already under `hud.buttons`.
  AddClickSounds(hud.buttons);
}

}  // namespace vorn
