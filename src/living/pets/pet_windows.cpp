/*
 * Carries out what the player taps around a personal pet and shows the pet's treat bowl and face.
 * The windows hold little state of their own: a choice is passed to PetManager, which is looked up
 * afresh at each use and may be gone. Naming runs from Init through Next, which raises the
 * question, to Yes, which stores the record before the pet is made. Sending the pet back goes
 * through a confirmation by UIManager first.
 */
#include "living/pets/pet_windows.h"

#include <charconv>

#include "backend/item_utility.h"
#include "core/language.h"
#include "core/scene_names.h"
#include "living/pets/ai_vorn_pet.h"
#include "living/pets/pet_manager.h"
#include "platform/animation/animator.h"
#include "platform/log/log.h"
#include "platform/rooms/view.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/text_field.h"
#include "player/control/main_vorn_player.h"
#include "player/main_player_legacy.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr int kSoundTap = 13;
constexpr int kBites = 3;
const Localized kSendBack{.ko = "펫을 돌려보낼까요?", .en = "Do you want to send the pet back?"};

void UnlockPlayer() {
  if (const Ref players = MainPlayerLegacy::InstIfAny()) {
    if (const Ref player = players->GetMainVornPlayer()) player->UnlockMove();
  }
}

}  // namespace

void AIVornPetFood::Enter() { object.SetActive(true); }

// Both ends are held to the pieces that exist. With the default counts bite 1 hides pieces 5 to 9,
// and in a bowl of 12 pieces bite 2 hides only 10 and 11.
void AIVornPetFood::Excute(int bite) {
  if (bite < 0 || bite >= kBites) return;
  const int from = std::max(0, treatCount[bite]);
  const int to = std::min(static_cast<int>(treat.size()), treatCount[bite + 1]);
  for (int i = from; i < to; ++i) {
    if (treat[i]) treat[i]->SetActive(false);
  }
}

void AIVornPetFood::Exit() {
  for (const Ref<Object>& piece : treat) {
    // Enter switches on only the bowl itself, so the pieces eaten must come back here for the next
    // meal to start full.
    if (piece) piece->SetActive(true);
  }
  object.SetActive(false);
}

void AIVornPetNameUI::Init(vorn::PetType kind, const std::string& code) {
  type = kind;
  // On failure from_chars leaves its output untouched, so without this reset a code from an
  // earlier Init would survive.
  productCode = 0;
  if (std::from_chars(code.data(), code.data() + code.size(), productCode).ec != std::errc()) {
    Log::Warning("The naming window got no product code from {}", code);
  }
  if (UI) UI->SetActive(false);
}

void AIVornPetNameUI::Next() {
  if (inputField && !inputField->Text().empty() && UI) UI->SetActive(true);
}

void AIVornPetNameUI::Yes() {
  // The player is released before the early return, so a missing manager or input field cannot
  // leave the avatar locked.
  UnlockPlayer();
  const Ref manager = PetManager::InstIfAny();
  if (!manager || !inputField) return;
  // The pet is made in the callback, once the record is there. The window stays until then,
  // because the callback still reads productCode from it.
  manager->CreatePetData(type, inputField->Text(), {*this, [this] {
                                                      if (const Ref pets = PetManager::InstIfAny()) {
                                                        pets->MakeAIPet(ItemUtility::Getfilename(productCode),
                                                                        productCode);
                                                      }
                                                      object.Destroy();
                                                    }});
}

void AIVornPetNameUI::No() {
  if (UI) UI->SetActive(false);
}

void AIVornPetNameUI::Exit() {
  if (const Ref manager = PetManager::InstIfAny()) manager->DestroyAIPet();
  UnlockPlayer();
  object.Destroy();
}

void AIVornPetPicnicUI::Yes() {
  object.Destroy();
  if (const Ref manager = PetManager::InstIfAny()) manager->PlayPicnic();
}

void AIVornPetPicnicUI::No() { object.Destroy(); }

void AIVornPetRayCheck::OnStart() {
  if (!pv) pv = object.GetInParents<RoomView>();
}

bool AIVornPetRayCheck::Takes(PointerAction action, const PointerEvent&) const {
  return action == PointerAction::Click || action == PointerAction::Down;
}

void AIVornPetRayCheck::OnPointer(PointerAction action, const PointerEvent& event) {
  PointerTarget::OnPointer(action, event);
  if (action != PointerAction::Click) return;
  // Ownership is checked only in the city scene; there a pet without a room view counts as
  // somebody else's.
  if (Scenes::CurrentName() == kCityScene && (!pv || !pv->IsMine())) return;
  if (Widgets::IsPointerOverUi(event.fingerId)) return;
  const Ref ui = UIManager::InstIfAny();
  if (!ui) return;
  ui->playEffectclip(kSoundTap);
  ui->ShowConfirmAlret(kSendBack.Get(), {*this, [] {
                                           if (const Ref hud = UIManager::InstIfAny())
                                             hud->ActiveElectronicDisplayer(false, "");
                                           if (const Ref manager = PetManager::InstIfAny()) manager->DisableAIPet();
                                         }});
}

void PetFace::OnLateFrame() {
  const Ref<Animator> animator = object.GetInParents<Animator>();
  const int face = animator ? animator->GetInteger(AIVornPet::kFaceAnimation) : 0;
  // The objects are switched only when the number changes. As `shown` starts at -1, face 0 is also
  // applied on the first frame. A number above 3 turns all four faces off.
  if (face == shown) return;
  shown = face;
  for (size_t i = 0; i < faces.size(); ++i) {
    if (faces[i]) faces[i]->SetActive(static_cast<int>(i) == face);
  }
}

}  // namespace vorn
