/*
 * Builds the shop, the inventory, the avatar panel and the preview stage they share, and connects
 * their widgets to the components that run them. BuildInventoryParts sets the order: first the
 * inventory and the shop manager, then the stage, then the windows, as the preview picture needs
 * the stage's camera target and the avatar panel needs both the stage and the picture's rotator.
 * Most builders do their work by filling fields of a component with the objects they make, so a
 * field left out here stays unset for it. The two public functions differ in whether the shop
 * screen is built and where the buttons go.
 */
#include "economy/avatar_customizing.h"
#include "economy/inventory_window.h"
#include "economy/shop_manager.h"
#include "economy/vorn_avatar_previewer.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "scenes/avatar/avatar_look.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/shop/shop_parts.h"
#include "ui/hud/player_portrait.h"

namespace vorn {
namespace {

using namespace theme;

/// The stage lies far below the city, where no street camera looks.
constexpr Vec3 kStage{0, -400, 0};
// The render target has as many pixels as the picture has canvas units, so it is shown one to one.
// Change both together, or the figure is blurred or stretched.
constexpr Vec2i kPreviewPixels{460, 640};
constexpr Vec2 kPreviewSize{460, 640};
constexpr float kStageDistance = 5.2f, kStageEye = 0.9f;
constexpr Vec2 kTileSize{236, 400};
constexpr float kBasketWidth = 376;

// References to the parts of the stage that later builders need. It owns nothing; the objects
// belong to the scene and must outlive any use of it.
struct Stage {
  VornAvatarPreviewer& previewer;
  AvatarRanderCameraActiveController& camera;
  Object& turntable;
};

// Makes the model, its turntable and the camera that films them into a texture. Everything starts
// switched off: the root is inactive and the camera disabled.
Stage BuildStage() {
  auto& previewer = Object::Create("VornAvatarPreviewer").Add<VornAvatarPreviewer>();
  Object& root = previewer.object.AddChild("Stage", kStage);
  previewer.stage = root;
  Object& turntable = root.AddChild("Turntable");
  turntable.SetLocalEuler({0, PreviewRotator::kFacingYaw, 0});
  // All three pivots hang under the turntable, so a drag turns whichever of them is in use and
  // they share the facing yaw set above.
  previewer.pivot = turntable.AddChild("Pivot");
  previewer.oneBodyPivot = turntable.AddChild("OneBodyPivot");
  previewer.petPivot = turntable.AddChild("PetPivot");
  Object& model = previewer.pivot->AddChild("PreviewModel");
  Customizer& customizer = DressAvatar(model, CharacterTypes::eManA);
  // The flag is set before the type is applied, so that ChangeCharacterType already runs on a
  // customizer marked as a preview.
  customizer.preview = true;
  customizer.ChangeCharacterType(CharacterTypes::eManA);
  previewer.PreviewModelCustomizer = customizer;

  Object& eye = root.AddChild("Camera", {0, kStageEye, -kStageDistance});
  auto& camera = eye.Add<Camera>();
  // The camera sees the Preview layer alone; the SetLayerOfTree call below puts the stage on it.
  // Without that pair the picture would show nothing but its background.
  camera.cullingMask = Layers::Mask("Preview");
  camera.background = Camera::Background::Color;
  camera.backgroundColor = kPrimarySoft;
  camera.fieldOfView = 32;
  camera.target = Texture::MakeTarget(kPreviewPixels);
  camera.SetEnabled(false);
  // The controller sits on the camera's own object and holds it; the preview picture and the
  // avatar panel are given this controller and not the bare camera.
  auto& switcher = eye.Add<AvatarRanderCameraActiveController>();
  switcher.cam = camera;
  // Comes after the model, pivots and camera are in place, since it sets the layer of the tree as
  // it stands.
  root.SetLayerOfTree(Layers::Number("Preview"));
  root.SetActive(false);
  return {previewer, switcher, turntable};
}

/// The picture of the stage, with its drag area and its quarter-turn button; shown in eShop and eAvatar.
PreviewRotator& BuildPreviewPicture(Object& parent, const Stage& stage, UIManager& ui) {
  Object& holder = StartHidden(Place(Layer(parent, "Preview"), Anchor::Left, {kMargin, 40}, kPreviewSize));
  auto& group = holder.Add<UiGroup>();
  // Visibility has two parts. The holder is switched on and off by onShopPreview below, while the
  // transparency and the blocking of clicks sit in this group, which is handed to the previewer.
  // It starts clear and lets clicks through.
  group.alpha = 0;
  group.interactable = group.blocksRays = false;
  stage.previewer.canvasGroup = group;
  // The sprite is made from the camera's target itself, so BuildStage must have created that
  // texture before this runs.
  Picture& picture = Stretch(Photo(holder, "Stage", Sprite::Make(stage.camera.cam->target), kPreviewSize, kRadius));
  picture.shadow = kCardShadow;
  auto& rotator = picture.object.Add<PreviewRotator>();
  // The rotator sits on the picture, where the drag happens, but turns the turntable on the stage.
  rotator.preview = stage.turntable;
  Button& turn =
      Place(Named(IconButton(picture.object, "rotate_90_degrees_ccw"), "Rotate"), Anchor::BottomRight, Vec2(kGap));
  turn.onClick.Connect(rotator, &PreviewRotator::Rotate90Dgr);
  ui.onShopPreview.Connect(holder, &Object::SetActive);
  return rotator;
}

Button& Tab(Object& row, const std::string& icon, const Localized& text) {
  Button& tab = SecondaryButton(row, text, icon);
  return tab;
}

// Lays out the title, the player's name and the two balances. The labels are handed to the
// portrait, which thereby has a second set to fill for the shop; until then the balances show a
// dash.
void BuildShopHeader(Object& page, ShopManager& shop, PlayerPortrait& portrait) {
  Object& bar = Place(Row(page, kGap), Anchor::TopLeft, Vec2(kMargin));
  Tinted(Icon(bar, "storefront", kTapSize * 0.6f), kPrimary);
  Heading(bar, {.ko = "상점", .en = "Shop"});
  Spacer(bar, kMargin);
  Tinted(Icon(bar, "person"), kMuted);
  portrait.playerNameLabelShop = Named(Strong(bar, {}), "ShopName");
  Spacer(bar, kGap);
  CurrencyIcon(bar, Currency::Coin);
  portrait.playerCoinLabelShop = Named(Strong(bar, Verbatim("-")), "ShopCoin");
  CurrencyIcon(bar, Currency::Cash);
  portrait.playerCashLabelShop = Named(Strong(bar, Verbatim("-")), "ShopCash");
  Button& close = BackKey(Place(Named(IconButton(page, "close"), "CloseShop"), Anchor::TopRight, Vec2(kMargin)));
  close.onClick.Connect(shop, &ShopManager::CloseShop);
}

// Stacks the main tabs, the rows of subordinate tabs, the grid of products, the paging and the
// item's details, all to the right of the preview picture.
void BuildCatalogue(Object& page, ShopManager& shop) {
  // The offset is the picture's 460 plus a margin on either side of it, so the column begins where
  // the preview ends.
  Object& middle = Place(Column(page, kGap), Anchor::TopLeft, {kPreviewSize.x + 2 * kMargin, 120});
  Object& tabs = Row(middle, kStep);
  const std::tuple<ItemType, const char*, Localized> mains[] = {
      {ItemType::originAvatar, "checkroom", {.ko = "기본 의상", .en = "Costumes"}},
      {ItemType::avatar, "face", {.ko = "아바타", .en = "Avatars"}},
      {ItemType::dance, "music_note", {.ko = "댄스", .en = "Dances"}},
      {ItemType::eventItem, "auto_awesome", {.ko = "아이템", .en = "Items"}},
      {ItemType::pet, "pets", {.ko = "펫", .en = "Pets"}},
      {ItemType::vehicle, "electric_scooter", {.ko = "탈것", .en = "Rides"}},
  };
  for (const auto& [type, icon, text] : mains) {
    Button& tab = Tab(tabs, icon, text);
    // The type is bound as a plain number, and the next line files the tab under the same number,
    // so the shop can find the tab of the type it is showing.
    tab.onClick.Connect(shop, &ShopManager::GetProductListbyType, static_cast<int>(type));
    shop.mainTab[static_cast<int>(type)] = tab;
  }
  Object& parts = Row(middle, kStep);
  shop.m_avatarParts = parts;
  // eCnt is no part of the body; here it stands for whole characters, and its tab is filed under
  // that number like the others.
  const std::pair<Parts, Localized> slots[] = {
      {Parts::eCnt, {"캐릭터", "Characters"}}, {Parts::eHair, {"헤어", "Hair"}},    {Parts::eHead, {"얼굴", "Face"}},
      {Parts::eChest, {"상의", "Top"}},        {Parts::ePants, {"하의", "Bottom"}}, {Parts::eShoes, {"신발", "Shoes"}}};
  for (const auto& [slot, text] : slots) {
    Button& tab = TextButton(parts, text);
    tab.onClick.Connect(shop, &ShopManager::ShowCategory, static_cast<int>(slot));
    shop.subTab[static_cast<int>(slot)] = tab;
  }
  Object& pets = Row(middle, kStep);
  shop.m_petParts = pets;
  for (int i = 0; i < 2; ++i) {
    Button& tab =
        TextButton(pets, i == 0 ? Localized{"강아지 먹이", "Dog food"} : Localized{"고양이 먹이", "Cat food"});
    // 0 asks for dog food and 1 for cat food. Tabs are appended in the same order, so petTab[i]
    // matches the number its button sends.
    tab.onClick.Connect(shop, &ShopManager::GetProductListPetFood, i);
    shop.petTab.emplace_back(tab);
  }
  shop.ProductsRoot = Grid(middle, kTileSize, 4, kGap);
  // The grid starts empty. This is the name of the template for its tiles, which has to be
  // registered under exactly this path.
  shop.ProductsButton = "Shop/ProductTile";
  Object& paging = Row(middle, kGap);
  // The bound flag is the direction: false goes back a page and true goes forward.
  IconButton(paging, "chevron_left").onClick.Connect(shop, &ShopManager::SetNextPage, false);
  shop.pageText = Named(Strong(paging, Verbatim("1 / 1")), "Page");
  IconButton(paging, "chevron_right").onClick.Connect(shop, &ShopManager::SetNextPage, true);
  Object& info = Column(middle, kStep);
  // The three formulas share out six places: row 0 fills 0, 1 and 3, and row 1 fills 2, 4 and 5.
  // Each index is set once, so changing one formula alone would overwrite a label or leave one
  // empty.
  for (int row = 0; row < 2; ++row) {
    Object& line = Row(info, kStep);
    shop.ItemTooltipText[row * 2] = Tinted(Strong(line, {}), kMuted);
    shop.ItemTooltipText[row * 3 + 1] = Strong(line, {});  // only cleared
    shop.ItemTooltipText[3 + row * 2] = OneLine(Body(line, {}));
  }
  // The row of tiles is as wide as the info; the captions keep the rest, English's being the longer.
  constexpr float kInfoWidth = 4 * kTileSize.x + 3 * kGap - 140;
  // With tiles 236 wide the width is 4 * 236 - 140 = 804 plus three gaps, and English gets 20
  // less. Only the widths are replaced; the heights keep the shop's own values.
  shop.itemInfoSizeEnglish = {kInfoWidth - 20, shop.itemInfoSizeEnglish.y};
  shop.itemInfoSizeOther = {kInfoWidth, shop.itemInfoSizeOther.y};
  // Applied after both widths are set, so that the text starts with the one for the current
  // language.
  shop.SetItemInfoSize(Language::code);
}

// Builds the card with the chosen items, their total and the buttons to buy or clear them. The
// shop fills the single-column grid with tiles from the named template.
void BuildBasket(Object& page, ShopManager& shop) {
  // Under the row of main tabs, which reaches across when the pets and rides have theirs.
  constexpr float kTop = 120 + kTapSize + kGap;
  // Taking kTop off the height fixes the lower edge at 980 from the top: however far the card is
  // moved down, it gets shorter by as much.
  Object& card = Card(page, "Basket", Anchor::TopRight, {kBasketWidth, 980 - kTop});
  PlaceRect(RectOf(card), Anchor::TopRight, {kMargin, kTop});
  Object& title = Row(card, kStep);
  Tinted(Icon(title, "shopping_basket"), kPrimary);
  Heading(title, {.ko = "장바구니", .en = "Basket"});
  ScrollView& list = Flex(ScrollList(card, "BasketList", kStep));
  // A tile is as wide as the card between its two paddings, which leaves room for one column.
  Object& tiles = Grid(list.content->object, {kBasketWidth - 2 * kCardPadding, 184}, 1, kStep);
  shop.BasketsRoot = tiles;
  shop.BasketsButton = "Shop/BasketTile";
  Object& total = Row(card, kStep);
  shop.basketTotalText = Strong(total, {});
  shop.basketPriceImage = CurrencyIcon(total, Currency::Coin).object;
  shop.basketTotalPriceText = Named(Strong(total, {}), "Total");
  Named(PrimaryButton(card, {.ko = "모두 구매", .en = "Buy all"}, "shopping_cart_checkout"), "BuyAll")
      .onClick.Connect(shop, &ShopManager::AskToBuyBasket);
  Named(TextButton(card, {.ko = "비우기", .en = "Clear"}, "delete_sweep"), "ClearBasket")
      .onClick.Connect(shop, [&shop] {
        // The click sound is played only if a UI manager exists; the basket is cleared either way.
        if (const auto ui = UIManager::InstIfAny()) ui->playEffectclip(12);
        shop.ClearBaksetButton();
      });
}

// The whole screen hangs under one hidden object that is handed to the shop, so one switch shows
// or hides header, catalogue and basket together.
void BuildShopScreen(Object& parent, ShopManager& shop, PlayerPortrait& portrait) {
  Object& screen = StartHidden(Stretch(Layer(parent, "ShopScreen")));
  Object& page = Stretch(Box(screen, "Page", kPage, 0)).object;
  shop.screen = screen;
  BuildShopHeader(page, shop, portrait);
  BuildCatalogue(page, shop);
  BuildBasket(page, shop);
}

// Builds the hidden window and gives its controller back through `made`, which is set before
// anything else can use it. The controller sits on the window's own object.
void BuildInventoryWindow(Object& parent, InventoryViewController*& made) {
  Object& window = StartHidden(Stretch(Layer(parent, "Inventory")));
  auto& controller = window.Add<InventoryViewController>();
  made = &controller;
  Object& card = Card(window, "InventoryCard", Anchor::Centre, {1200, 780});
  Object& title = Row(card, kStep);
  Tinted(Icon(title, "backpack"), kPrimary);
  Flex(Heading(title, {.ko = "인벤토리", .en = "Inventory"}));
  BackKey(Named(IconButton(title, "close"), "CloseInventory"))
      .onClick.Connect(controller, &InventoryViewController::Bt_Toggle);
  Object& tabs = Row(card, kStep);
  const std::tuple<ItemType, const char*, Localized> kinds[] = {
      {ItemType::originAvatar, "checkroom", {.ko = "의상", .en = "Costumes"}},
      {ItemType::avatar, "face", {.ko = "아바타", .en = "Avatars"}},
      {ItemType::eventItem, "auto_awesome", {.ko = "아이템", .en = "Items"}},
      {ItemType::pet, "pets", {.ko = "펫", .en = "Pets"}},
      {ItemType::vehicle, "electric_scooter", {.ko = "탈것", .en = "Rides"}},
  };
  for (const auto& [type, icon, text] : kinds) {
    Button& tab = Tab(tabs, icon, text);
    tab.onClick.Connect(controller, &InventoryViewController::Bt_UpdateCategory, static_cast<int>(type));
    controller.tabs[static_cast<int>(type)] = tab;
    // These two tabs are also handed over as objects, in addition to their place among the tabs,
    // so the controller can treat them apart from the rest.
    if (type == ItemType::pet) controller.petTab = tab.object;
    if (type == ItemType::vehicle) controller.vehicleTab = tab.object;
  }
  ScrollView& list = Flex(ScrollList(card, "Slots", kGap));
  controller.slotParent = Grid(list.content->object, {168, 200}, 6, kGap);
  // The note is put on the list and not in its content, so it neither takes up a cell of the grid
  // nor scrolls away.
  controller.emptyNote = Place(EmptyNote(list.object, "inventory_2",
                                         {.ko = "아직 이 종류의 아이템이 없어요.\n상점에서 찾아보세요!",
                                          .en = "Nothing of this kind yet.\nHave a look in the shop!"}),
                               Anchor::Centre);
  controller.inventorySlotButtonMobile = "Inventory/Slot";
  controller.infoViewTemplate = "Inventory/InfoView";
}

// Connects the dressing controls to the model on the stage. What the player tries on is worn by
// the preview figure, and the Apply button calls SyncAvatarData.
AvatarCustomizingPanel& BuildAvatarPanel(Object& parent, const Stage& stage, PreviewRotator& rotator) {
  Object& holder = StartHidden(Stretch(Layer(parent, "AvatarPanel")));
  auto& panel = holder.Add<AvatarCustomizingPanel>();
  Object& card = Card(holder, "AvatarCard", Anchor::Right, {1240, 900});
  PlaceRect(RectOf(card), Anchor::Right, {kMargin, 0});
  auto& root = card.Add<AvatarCustomizingElementRoot>();
  panel.avatarElementRoot = root;
  panel.rotator = rotator;
  panel.previewCamera = stage.camera;
  // The panel works on the customizer of the stage's model, so the changes appear in the preview
  // picture without another copy of the avatar.
  root.previewCostume = stage.previewer.PreviewModelCustomizer;
  auto& pictures = card.Add<AvatarPreviewImage>();
  // Copies the list as it is now, so the preview model must already be dressed, which BuildStage
  // sees to.
  for (const Ref<Object>& mesh : stage.previewer.PreviewModelCustomizer->meshsRoot) pictures.avatars.push_back(mesh);
  root.avatarPreviewImage = pictures;
  // The panel and the previewer share this one component; both must point at the same one to agree
  // on what is shown.
  stage.previewer.avatarPreviewImage = pictures;
  Object& title = Row(card, kStep);
  Tinted(Icon(title, "accessibility_new"), kPrimary);
  Flex(Heading(title, {.ko = "아바타 꾸미기", .en = "Dress up"}));
  BackKey(Named(IconButton(title, "close"), "CloseAvatar")).onClick.Connect(panel, &AvatarCustomizingPanel::Exit);
  Object& sexes = Row(card, kStep);
  root.manButton = Named(SecondaryButton(sexes, {.ko = "남자", .en = "Man"}, "man"), "Man");
  root.womanButton = Named(SecondaryButton(sexes, {.ko = "여자", .en = "Woman"}, "woman"), "Woman");
  root.manButton->onClick.Connect(root, &AvatarCustomizingElementRoot::OnClickedManButton);
  root.womanButton->onClick.Connect(root, &AvatarCustomizingElementRoot::OnClickedWomanButton);
  root.upperBodyToggler = Named(TextButton(sexes, {.ko = "상체만", .en = "Upper body"}, "person"), "UpperBody");
  root.typeSelectButtonRoot = Grid(card, {176, 120}, 6, kStep);
  ScrollView& shelf = Flex(ScrollList(card, "Shelf", kGap));
  root.avatarElementRoot = Grid(shelf.content->object, {176, 200}, 6, kGap);
  Object& buttons = ButtonRow(card);
  Named(PrimaryButton(buttons, {.ko = "적용하기", .en = "Apply"}, "check"), "Apply")
      .onClick.Connect(root, &AvatarCustomizingElementRoot::SyncAvatarData);
  return panel;
}

/// What the city and the personal world share: the inventory with its window, the catalogue that names its items,
/// and the avatar panel with its previewer. Gives the inventory's window and the avatar panel, for their buttons.
std::pair<InventoryViewController&, AvatarCustomizingPanel&> BuildInventoryParts(Object& windows, UIManager& ui,
                                                                                 PlayerPortrait* portrait) {
  auto& inventory = Object::Create("VornInventory").Add<VornInventory>();
  inventory.ItemEffect = {"Effects/Item/0"};
  // One path for each looping effect, so that position i in the list is effect number i. The paths
  // must match those under which the effects are registered.
  for (int i = 0; i < std::ssize(VornEventItem::kLoopingEffects); ++i) {
    inventory.ItemEffectLoop.push_back(fmt::format("Effects/ItemLoop/{}", i));
  }
  auto& shop = Object::Create("ShopManager").Add<ShopManager>();
  // The shop only announces the address of the payment page; opening it is left to the device. A
  // failure is logged and goes no further.
  shop.onOpenPayment.Connect(shop, [](const std::string& url) {
    if (!Device::OpenUrl(url)) Log::Warning("Cannot open the payment page {}", url);
  });

  const Stage stage = BuildStage();
  // The shop screen itself belongs to the city's HUD.
  if (portrait) BuildShopScreen(windows, shop, *portrait);
  PreviewRotator& rotator = BuildPreviewPicture(windows, stage, ui);
  InventoryViewController* window = nullptr;
  BuildInventoryWindow(windows, window);
  // The pointer was filled in by the call above, which is why it can be followed here without a
  // test.
  inventory.inventoryViewController = *window;
  return {*window, BuildAvatarPanel(windows, stage, rotator)};
}

// Shared by both public functions, which differ in the row they pass. One button toggles the
// inventory window and the other opens the avatar panel for the player.
void AddInventoryButtons(Object& row, InventoryViewController& window, AvatarCustomizingPanel& panel) {
  Named(HudButton(row, "backpack", kTapSize), "Inventory").onClick.Connect(window, &InventoryViewController::Bt_Toggle);
  Named(HudButton(row, "accessibility_new", kTapSize), "Avatar")
      .onClick.Connect(panel, &AvatarCustomizingPanel::OpenForPlayer);
}

}  // namespace

void BuildShopAndInventory(const CityHud& hud) {
  const auto [window, panel] = BuildInventoryParts(hud.windows, hud.ui, hud.ui.portrait.Get());
  Object& row = hud.secondMenuRow;
  auto& shopButton = Named(HudButton(row, "storefront", kTapSize), "Shop");
  // The shop button does not call the shop manager itself: its click goes to an AvatarState on the
  // button's own object.
  auto& state = shopButton.object.Add<AvatarState>();
  shopButton.onClick.Connect(state, &AvatarState::OnClick);
  AddInventoryButtons(row, window, panel);
}

void BuildInventoryAndPreviewer(Object& windows, UIManager& ui, Object& buttonRow) {
  // The null portrait is what leaves the shop screen out.
  const auto [window, panel] = BuildInventoryParts(windows, ui, nullptr);
  AddInventoryButtons(buttonRow, window, panel);
}

}  // namespace vorn
