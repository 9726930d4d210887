/*
 * Runs the avatar panel, where a look is tried on a preview body and then applied to the player or
 * dropped. AvatarCustomizingPanel hands the player's Customizer to AvatarCustomizingElementRoot,
 * which copies its look to the preview. Category, part and character buttons hold their own value
 * and report to the root through OnSignal; the root then changes the preview or refills the shelf
 * of buttons. SyncAvatarData carries the preview's look to the player and the server, while
 * ExitAvatarPanel copies the player's look back to the preview. Pictures are looked up by name in
 * AvatarPreviewImage.
 */
#include "economy/avatar_customizing.h"

#include "backend/server_manager.h"
#include "economy/inventory_window.h"
#include "economy/shop_manager.h"
#include "economy/vorn_avatar_previewer.h"
#include "economy/vorn_inventory.h"
#include "multiplayer/relmo_manager.h"
#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "platform/rooms/rooms.h"
#include "platform/scene/resources.h"
#include "platform/scene/templates.h"
#include "player/avatars/vorn_player.h"
#include "player/main_player_legacy.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr int kModularTypes = static_cast<int>(CharacterTypes::eCnt);

}  // namespace

// The body runs once, so roots added to avatars afterwards are not read. Types are noted before
// parts and try_emplace keeps the first path, so a part that shares a type's name gets the type's
// icon. The part objects are also hidden on the way.
void AvatarPreviewImage::LoadPrevTextures() {
  if (isFinished) return;
  for (int type = 0; type < kModularTypes; ++type) {
    const std::string name = NameOf(static_cast<CharacterTypes>(type));
    paths.try_emplace(name, "PlayerPref/avatarTypeIcon/" + name);
  }
  for (const Ref<Object>& root : avatars) {
    if (!root) continue;
    for (Object* part : root->Children()) {
      paths.try_emplace(part->name, "ItemThumbnail/Avatar/" + part->name);
      part->SetActive(false);
    }
  }
  isFinished = true;
}

// Notes the names itself if that has not happened yet, so callers need no set order. A loaded
// picture is kept for later calls. An unknown name is not kept, so each request for it logs again
// and makes a new blank.
SpritePtr AvatarPreviewImage::GetPrevTexture(const std::string& name) {
  LoadPrevTextures();
  if (const auto made = previews.find(name); made != previews.end()) return made->second;
  const auto path = paths.find(name);
  if (path == paths.end()) {
    Log::Info("No preview of {}", name);
    return Sprite::Make(Image(1, 1));
  }
  return previews[name] = Resources<Sprite>::Load(path->second);
}

void AvatarCustomizingElementRoot::OnStart() {
  if (avatarPreviewImage) avatarPreviewImage->LoadPrevTextures();
  if (upperBodyToggler) {
    upperBodyToggler->onClick.Connect(*this, [this] {
      if (mainPlayerCostume) mainPlayerCostume->ToggleUpperBodyMode();
    });
  }
  if (!typeSelectButtonRoot) return;
  // The loop includes eCharacter, so it makes six buttons, one for each entry of fields.
  for (int type = 0; type <= static_cast<int>(UIButtonTypes::eCharacter); ++type) {
    const Ref<Object> made = Instantiate("PlayerPref/AvatarTypeSelectButton", {.parent = typeSelectButtonRoot.Get()});
    const Ref<AvatarTypeSelectButton> button = made ? made->Get<AvatarTypeSelectButton>() : nullptr;
    if (!button) continue;
    button->SetDesc(AvatarTypeSelectButton::fields[type], static_cast<UIButtonTypes>(type));
    button->SetRoot(*this);
    typeButtons.push_back(button);
  }
  // The character-type button leads the row.
  if (!typeButtons.empty()) {
    typeButtons.back()->object.SetSiblingIndex(0);
    // Moves the last entry to the front, so 0 1 2 3 4 5 becomes 5 0 1 2 3 4 and the list matches
    // the row on screen. Other methods rely on front() being the character-type button.
    std::rotate(typeButtons.rbegin(), typeButtons.rbegin() + 1, typeButtons.rend());
  }
}

void AvatarCustomizingElementRoot::SetMainCustomizer(Customizer& target) {
  mainPlayerCostume = target;
  AvatarCreationPanelInit();
}

void AvatarCustomizingElementRoot::AvatarCreationPanelInit() {
  if (!mainPlayerCostume) return;
  const UserAvatarData look = mainPlayerCostume->GetAvatarData();
  if (NameOf(static_cast<CharacterTypes>(look.charType)).find("Woman") != std::string::npos) {
    OnClickedWomanButton();
  } else {
    OnClickedManButton();
  }
  // This has to come last: choosing a sex above puts the first type of that sex on the preview,
  // which would replace the player's own look.
  if (previewCostume) previewCostume->SetAvatarDesc(look);
}

void AvatarCustomizingElementRoot::OnPanel() {
  AvatarCreationPanelInit();
  if (!typeButtons.empty() && typeButtons.front()) typeButtons.front()->SendSignal();
}

void AvatarCustomizingElementRoot::ChooseSex(CurSelectedSex sex) {
  // ChangeSex adds buttons without removing the old ones, so the shelf is emptied first.
  clearPanel();
  curSelectedSex = sex;
  ChangeSex();
  const bool woman = sex == CurSelectedSex::eWoman;
  if (womanButton && womanButton->face) womanButton->face->color = woman ? validCol : invalidCol;
  if (manButton && manButton->face) manButton->face->color = woman ? invalidCol : validCol;
  // ChangeSex lights the leading button without recording it. The signal sets lastSelectedButton,
  // so that the next clearPanel can unlight it, and builds the shelf afresh.
  if (!typeButtons.empty() && typeButtons.front()) typeButtons.front()->SendSignal();
}

// Fills the shelf for the current sex and puts its first character type on the preview, as a click
// on that button would. The loop stops at the first object that carries a CharacterSelectButton.
void AvatarCustomizingElementRoot::ChangeSex() {
  MakeOutlookButton();
  if (!typeButtons.empty() && typeButtons.front()) typeButtons.front()->OnClicked();
  for (const Ref<Object>& made : instanceButtons) {
    if (const auto first = made ? made->Get<CharacterSelectButton>() : nullptr) {
      OnSignal(*first);
      break;
    }
  }
}

// The panel is cleared before lastSelectedButton changes, because clearPanel unlights the button
// stored there. The cast to Parts keeps the number, so the categories before eCharacter must have
// the same values in both enums.
void AvatarCustomizingElementRoot::OnSignal(AvatarTypeSelectButton& button) {
  clearPanel();
  lastSelectedButton = button;
  if (button.GetHavingType() == UIButtonTypes::eCharacter) return MakeOutlookButton();
  MakeAvatarElements(static_cast<Parts>(button.GetHavingType()));
}

void AvatarCustomizingElementRoot::OnSignal(AvatarSelectButton& button) {
  if (previewCostume) previewCostume->SetPart(button.pt, button.ptName);
}

void AvatarCustomizingElementRoot::OnSignal(CharacterSelectButton& button) {
  if (!previewCostume) return Log::Info("Preview is currently null");
  previewCostume->ChangeCharacterType(button.type);
}

Object& AvatarCustomizingElementRoot::MakeButton(const char* path) {
  const Ref<Object> made = Instantiate(path, {.parent = avatarElementRoot.Get()});
  made->SetLocalScale(Vec3(1));
  // Listed before the caller looks for its button component, so clearPanel removes the object even
  // when it has none.
  instanceButtons.push_back(made);
  return *made;
}

// Adds to the shelf without clearing it; OnSignal does that beforehand. The name of the part's
// object serves both as the key of its picture and as the name that SetPart receives on a click.
void AvatarCustomizingElementRoot::MakeAvatarElements(Parts slot) {
  if (!previewCostume || !avatarElementRoot) return;
  for (const VornAvatarParts& part : previewCostume->GetParts(slot)) {
    if (!part.Part) continue;
    Object& made = MakeButton("PlayerPref/AvatarCustomizingSelectButton");
    const Ref<AvatarSelectButton> button = made.Get<AvatarSelectButton>();
    if (!button) continue;
    if (button->image && avatarPreviewImage)
      button->image->sprite = avatarPreviewImage->GetPrevTexture(part.Part->name);
    button->SetDesc(slot, part.Part->name, *this);
  }
}

void AvatarCustomizingElementRoot::MakeOutlookButton() {
  if (!avatarElementRoot) return;
  const std::string_view word = kSexMappingStr[static_cast<int>(curSelectedSex)];
  for (int type = 0; type < kModularTypes; ++type) {
    const std::string name = NameOf(static_cast<CharacterTypes>(type));
    // The search is case-sensitive, so "Man" does not match the "man" in "Woman" and the two sexes
    // stay apart.
    if (name.find(word) == std::string::npos) continue;
    Object& made = MakeButton("PlayerPref/CharacterSelectButton");
    const Ref<CharacterSelectButton> button = made.Get<CharacterSelectButton>();
    if (!button) continue;
    button->SetDesc(name, static_cast<CharacterTypes>(type),
                    avatarPreviewImage ? avatarPreviewImage->GetPrevTexture(name) : nullptr);
    button->SetRoot(*this);
  }
}

// Also unlights and forgets the chosen category, so a caller that wants a button lit must light it
// afterwards.
void AvatarCustomizingElementRoot::clearPanel() {
  if (lastSelectedButton) lastSelectedButton->OffClicked();
  lastSelectedButton = nullptr;
  for (const Ref<Object>& made : instanceButtons) {
    if (made) made->DestroyNow();
  }
  instanceButtons.clear();
}

// Needs both bodies. The upload comes first, so the look is sent even if no player object is found
// further down. A scene without a ServerManager skips the upload and still changes the player.
void AvatarCustomizingElementRoot::SyncAvatarData() {
  if (!previewCostume || !mainPlayerCostume) return;
  const UserAvatarData copy = previewCostume->GetAvatarData();
  if (const auto server = ServerManager::InstIfAny()) server->UploadUserAvatarData(copy, {});
  if (mainPlayerCostume->OneBody) {
    // A body in one piece cannot wear parts: the player is made again in the applied look, which it publishes.
    const auto legacy = MainPlayerLegacy::InstIfAny();
    const Ref<Object> avatar = legacy ? legacy->GetMainPlayer() : nullptr;
    if (!avatar) return;
    // Read before the old avatar is destroyed, so that the new one can stand in the same place.
    // Only the single-play path takes the angles as well.
    const Vec3 position = avatar->Position(), angles = avatar->EulerAngles();
    legacy->SetUserAvatarData(copy);
    avatar->DestroyNow();
    if (VornPlayer::InCity() && RelmoManager::Inst && RelmoManager::Inst->avatarMaker) {
      RelmoManager::Inst->avatarMaker->MakeNow(copy, position);
    } else {
      legacy->MakeSinglePlayAvatar(copy, position, angles);
    }
    OnCharacterChange(static_cast<CharacterTypes>(copy.charType));
    return;
  }
  mainPlayerCostume->SetAvatarDesc(copy);
  // The packet is read from the player's body after SetAvatarDesc, so the room receives the look
  // just applied.
  if (Rooms::InRoom()) {
    Rooms::SetProperties({{"Avatar", RoomType<UserAvatarPacket>::Pack(mainPlayerCostume->GetAvatarPacket())}});
  }
}

// Copying the player's look over the preview drops whatever was tried on but not applied.
void AvatarCustomizingElementRoot::ExitAvatarPanel() {
  if (previewCostume && mainPlayerCostume) previewCostume->SetAvatarDesc(mainPlayerCostume->GetAvatarData());
  if (const auto ui = UIManager::InstIfAny()) ui->RequestStateTransition(FunctionalState::ePlay);
  clearPanel();
}

// Leaves the panel hidden, so OpenForPlayer must call it before RequestOn and not after.
void AvatarCustomizingPanel::SetMainPlayerCostume(Customizer& costume) {
  if (avatarElementRoot) avatarElementRoot->SetMainCustomizer(costume);
  object.SetActive(false);
  object.SetLocalPosition({});
}

// Without a player body it returns before it touches the inventory or the UI state.
void AvatarCustomizingPanel::OpenForPlayer() {
  const auto legacy = MainPlayerLegacy::InstIfAny();
  const Ref<Customizer> body = legacy ? legacy->GetCustomizer() : nullptr;
  if (!body) return;
  // One window at a time: the panel would otherwise lie over an open inventory.
  if (const auto inventory = VornInventory::InstIfAny(); inventory && inventory->inventoryViewController) {
    inventory->inventoryViewController->object.SetActive(false);
  }
  if (const auto ui = UIManager::InstIfAny()) ui->RequestStateTransition(FunctionalState::eAvatar);
  // A change of body replaces the Customizer, so it is taken at each opening.
  SetMainPlayerCostume(*body);
  RequestOn();
  if (previewCamera) previewCamera->ActiveCamera(true);
}

void AvatarCustomizingPanel::Exit() {
  if (avatarElementRoot) avatarElementRoot->ExitAvatarPanel();
  RequestOff();
  if (rotator) rotator->ExitAvatarPanel();
  if (previewCamera) previewCamera->ActiveCamera(false);
}

// OnPanel sets the preview from the player again, so each opening starts from the look being worn.
void AvatarCustomizingPanel::RequestOn() {
  object.SetActive(true);
  if (avatarElementRoot) avatarElementRoot->OnPanel();
}

void AvatarTypeSelectButton::SetDesc(const std::string&, UIButtonTypes shown) {
  type = shown;
  OffClicked();
}

void AvatarTypeSelectButton::SetRoot(AvatarCustomizingElementRoot& controller) {
  root = controller;
  if (button) button->onClick.Connect(*this, &AvatarTypeSelectButton::SendSignal);
}

// The light goes on after the signal. On a second click of the same button, OnSignal unlights it
// through clearPanel, and the reverse order would leave it dark.
void AvatarTypeSelectButton::SendSignal() {
  if (root) root->OnSignal(*this);
  OnClicked();
}

void AvatarTypeSelectButton::OnClicked() { Light(true); }

void AvatarTypeSelectButton::OffClicked() { Light(false); }

// Shows at most one icon out of both sets. With type 2, lit shows iconsActive[2] and unlit shows
// iconsInactive[2]. The initial eCnt matches no index, so everything is hidden.
void AvatarTypeSelectButton::Light(bool lit) {
  for (int i = 0; i < std::ssize(iconsActive); ++i) {
    const bool mine = i == static_cast<int>(type);
    if (iconsActive[i]) iconsActive[i]->SetActive(mine && lit);
    if (iconsInactive[i]) iconsInactive[i]->SetActive(mine && !lit);
  }
}

void AvatarSelectButton::SetDesc(Parts slot, const std::string& name, AvatarCustomizingElementRoot& controller) {
  pt = slot;
  ptName = name;
  root = controller;
  if (bt)
    bt->onClick.Connect(*this, [this] {
      if (root) root->OnSignal(*this);
    });
}

void CharacterSelectButton::SetDesc(const std::string& name, CharacterTypes shown, const SpritePtr& texture) {
  if (t) t->text = name;
  type = shown;
  if (image) image->sprite = texture;
}

void CharacterSelectButton::SetRoot(AvatarCustomizingElementRoot& controller) {
  root = controller;
  if (button) button->onClick.Connect(*this, &CharacterSelectButton::SendSignal);
}

void CharacterSelectButton::SendSignal() {
  if (root) root->OnSignal(*this);
}

void AvatarCustomizingSelectButtonRoot::ClearAvatarButtons() {
  for (const Ref<Object>& made : instanceObjects) {
    if (made) made->DestroyNow();
  }
  instanceObjects.clear();
}

// Replaces the buttons of the previous call. Without a root the new buttons show their pictures
// but get no slot, name or click handler.
void AvatarCustomizingSelectButtonRoot::MakeAvatarPanel(Customizer& customizer, Parts slot, Object& parent) {
  ClearAvatarButtons();
  if (avatarPreview) avatarPreview->LoadPrevTextures();
  for (const VornAvatarParts& part : customizer.GetParts(slot)) {
    if (!part.Part) continue;
    const Ref<Object> made = Instantiate("PlayerPref/AvatarCustomizingSelectButton", {.parent = &parent});
    const Ref<AvatarSelectButton> button = made ? made->Get<AvatarSelectButton>() : nullptr;
    if (!button) continue;
    if (button->image && avatarPreview) button->image->sprite = avatarPreview->GetPrevTexture(part.Part->name);
    if (root) button->SetDesc(slot, part.Part->name, *root);
    instanceObjects.push_back(made);
  }
}

void AvatarCustomizingElement::OnStart() {
  if (!root) {
    // The search through the parents runs only when no root was assigned.
    if (const Ref<Object> parent = object.Parent()) root = parent->GetInParents<AvatarCustomizingElementRoot>();
  }
  managedVariable = 0;
  Show();
  if (incButton) incButton->onClick.Connect(*this, &AvatarCustomizingElement::Step, 1);
  if (decButton) decButton->onClick.Connect(*this, &AvatarCustomizingElement::Step, -1);
}

void AvatarCustomizingElement::Step(int32_t by) {
  // The sum is made in 64 bits, so a step at the limit cannot overflow: 2147483647 + 1 is
  // 2147483648 there and is clamped back to 2147483647.
  managedVariable = static_cast<int32_t>(std::clamp<int64_t>(int64_t(managedVariable) + by, minVal, maxVal));
  Show();
}

void AvatarCustomizingElement::Show() {
  if (item) item->text = std::to_string(managedVariable);
}

void AvatarCustomizingElement::SetElementDesc(const std::string& title, int32_t value) {
  SetTitle(title);
  SetValue(value);
}

void AvatarCustomizingElement::SetValue(int32_t value) {
  managedVariable = value;
  Show();
}

// The minimum must not exceed the maximum, as std::clamp requires. A counter at 12 given the range
// 0 to 10 drops to 10 at once.
void AvatarCustomizingElement::SetClampValue(int32_t min, int32_t max) {
  minVal = min;
  maxVal = max;
  managedVariable = std::clamp(managedVariable, minVal, maxVal);
}

void AvatarCustomizingElement::SetTitle(const std::string& title) {
  if (itemTitle) itemTitle->text = title;
}

// A click leads to the shop, and does nothing while the avatar panel is showing or when the scene
// has no ShopManager.
void AvatarState::OnClick() {
  if (IsUsing()) return;
  if (const auto shop = ShopManager::InstIfAny()) shop->OpenShop();
}

// Asks only for the change of UI state; resetting the preview belongs to ExitAvatarPanel.
void AvatarCustomizingPanelExitButton::OnExitButton() {
  if (const auto ui = UIManager::InstIfAny()) ui->RequestStateTransition(FunctionalState::ePlay);
}

}  // namespace vorn
