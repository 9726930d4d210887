/*
 * Turns lines of the local player's chat into orders for one pet. Each line is stored, matched
 * once against the commands and once against a request to smile, and then makes the pet look up
 * for a while. Most commands just set the pet's movement type, state and stopping distance; the
 * pet's own animation step later carries the state out. Enter has to supply the pet before a line
 * can have an effect on it.
 */
#include "living/pets/ai_chat_simulator.h"

#include "chat/chatting_controller.h"
#include "living/pets/ai_vorn_pet.h"
#include "living/pets/pet_manager.h"
#include "living/pets/pet_rules.h"
#include "player/main_player_legacy.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

using PetCommand = pet_rules::Command;
using MoveState = AIVornPet::MoveState;
using MoveType = AIVornPet::MoveType;
constexpr float kLookSeconds = 2;
constexpr float kComeDistance = 1;

}  // namespace

Ref<Object> AIChatSimulator::Target() {
  if (!target) {
    if (const Ref players = MainPlayerLegacy::InstIfAny()) target = players->GetMainPlayer();
  }
  return target;
}

void AIChatSimulator::Enter(AIVornPet& commanded) {
  pet = commanded;
  // A repeated Enter while listening swaps the pet and stops here; connecting again would handle
  // each line twice.
  if (entered) return;
  entered = true;
  if (const Ref chat = ChattingController::InstIfAny()) {
    chat->OnSendChatMessage.Connect(lifetime, [this](const std::string& line) {
      if (entered) SetMessage(line);
    });
  }
}

// The chat connection stays in place, and the handler drops lines while the flag is down.
void AIChatSimulator::Exit() { entered = false; }

void AIChatSimulator::SetMessage(const std::string& line) {
  // Both checks below read the stored message, so it is set first. One line can give a command and
  // a smile together.
  message = line;
  ConfirmChat();
  ConfirmFaceChat();
  if (pet) pet->LookTime(kLookSeconds);
}

void AIChatSimulator::ConfirmChat() {
  if (!pet) return;
  // The name stays empty when the manager or the pet's record is absent, and matching still goes
  // ahead with it.
  std::string name;
  if (const Ref manager = PetManager::InstIfAny()) {
    if (const auto record = manager->petData.find(pet->petType); record != manager->petData.end()) {
      name = record->second.name;
    }
  }
  switch (pet_rules::MatchCommand(message, name)) {
    case PetCommand::Picnic:
      if (const Ref ui = UIManager::InstIfAny()) ui->ShowPetPicnicUI();
      break;
    case PetCommand::Stop: CommandStop(); break;
    case PetCommand::Jump: CommandJump(); break;
    case PetCommand::Play: CommandPlay(); break;
    case PetCommand::Sit: CommandSit(); break;
    case PetCommand::Stand: CommandStand(); break;
    case PetCommand::Rest: CommandRest(); break;
    case PetCommand::Come: CommandCome(); break;
    case PetCommand::Out: CommandOut(); break;
    case PetCommand::None: break;
  }
}

void AIChatSimulator::ConfirmFaceChat() {
  if (pet && pet_rules::AsksSmile(message)) pet->SetFace(AIVornPet::FaceAnimationType::Happy);
}

// No animation is started here. The pet first closes in on the player, and for Jump, Play, Sit,
// Rest and Eat its AnimationStep waits for arrival before it acts on the state.
void AIChatSimulator::Follow(int state) {
  if (!pet) return;
  pet->SetMoveType(MoveType::Follow);
  pet->STATE = static_cast<MoveState>(state);
  pet->SetStopDistance(kComeDistance);
  pet->PlayAudio();
}

void AIChatSimulator::CommandStop() {
  if (!pet) return;
  pet->SetMoveType(MoveType::Idle);
  // Unlike Sit or Rest, Stop does not wait for arrival: the pet's next animation step takes it up
  // wherever the pet is.
  pet->STATE = MoveState::Stop;
  pet->SetStopDistance(kComeDistance);
  pet->PlayAudio();
}

void AIChatSimulator::CommandCome() { Follow(static_cast<int>(MoveState::Chase)); }

void AIChatSimulator::CommandOut() {
  if (!pet) return;
  pet->SetMoveType(MoveType::Free);
  pet->STATE = MoveState::Chase;
  pet->MoveForce();
  pet->PlayAudio();
}

void AIChatSimulator::CommandJump() { Follow(static_cast<int>(MoveState::Jump)); }
void AIChatSimulator::CommandPlay() { Follow(static_cast<int>(MoveState::Play)); }
void AIChatSimulator::CommandSit() { Follow(static_cast<int>(MoveState::Sit)); }

void AIChatSimulator::CommandStand() {
  if (!pet) return;
  // The movement type is left alone, and the next animation step turns Stand into Chase.
  pet->STATE = MoveState::Stand;
  pet->PlayAudio();
}

void AIChatSimulator::CommandRest() { Follow(static_cast<int>(MoveState::Rest)); }
void AIChatSimulator::CommandEat() { Follow(static_cast<int>(MoveState::Eat)); }

}  // namespace vorn
