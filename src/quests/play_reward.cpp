/*
 * Drops reward boxes on a timer and pays the player who touches one. Countdown runs in steps of
 * one second, calls DropBox and starts its own successor, while isStop and reTimer carry a pause
 * over to reStart. A dropped VornItemBox then lives by itself until it is touched or its lifetime
 * ends.
 */
#include "quests/play_reward.h"

#include <fmt/format.h>

#include "backend/server_manager.h"
#include "core/yielder.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/scene/resources.h"
#include "platform/scene/templates.h"
#include "player/main_player_legacy.h"
#include "ui/hud/hud_calls.h"

namespace vorn {

void PlayReward::OnCreate() {
  AddCommand("StartTimer", &PlayReward::StartTimer);
  AddCommand("stoppedCount", &PlayReward::stoppedCount);
  AddCommand("reStart", &PlayReward::reStart);
  AddCommand("DropBox", &PlayReward::DropBox);
  AddCommand("SetTarget", [this](const std::string& name) {
    if (const auto found = Object::Find(name)) SetTarget(*found);
  });
}

void PlayReward::StartTimer() { Start(Countdown(Timer)); }

void PlayReward::reStart() {
  // The flag must be cleared before the countdown starts, or its first check would pause it again.
  isStop = false;
  Start(Countdown(reTimer));
}

Routine PlayReward::Countdown(float seconds) {
  float left = seconds;
  while (left > 0) {
    // The pause is noticed between waits. A stop during the 40th wait of a 100-second countdown
    // stores 60, which reStart later counts down.
    if (isStop) {
      reTimer = left;
      StopAllRoutines();
      co_return;
    }
    left -= 1;
    co_await Yielder::Get(1);
  }
  // Looked up only while no target is set, so one given through SetTarget is kept.
  if (!Target) {
    if (const auto players = MainPlayerLegacy::InstIfAny()) Target = players->GetMainPlayer();
  }
  if (Target) DropBox();
  // Runs even when no box was dropped, and reads Timer afresh, so a resumed countdown is followed
  // by a full period.
  StartTimer();
}

void PlayReward::DropBox() {
  if (!Target || Boxes.empty()) return;
  const std::string& box = Boxes[Random().Range(0, 1)];
  const Vec3 place = Target->Position() + Target->Forward() * kDropAhead + kUp * kDropAbove;
  const Ref<Object> dropped = Instantiate(box, {.position = place});
  if (!dropped) return;
  Reward.push_back(dropped);
  Log::Info("A reward box drops at ({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z);
}

void VornItemBox::OnCreate() {
  auto& contacts = object.GetOrAdd<Contacts>();
  contacts.onCollisionEnter.Connect(*this, &VornItemBox::Touch);
}

// Scheduled at the start; a touch destroys the box sooner.
void VornItemBox::OnStart() { object.Destroy(kLifetime); }

void VornItemBox::Touch(const Contact& contact) {
  const auto players = MainPlayerLegacy::InstIfAny();
  const Ref<Object> player = players ? players->GetMainPlayer() : nullptr;
  // Several contacts can come before the box is gone, and taken lets just the first one pay.
  // Contacts with anything but the local player's object are ignored.
  if (taken || !contact.collider || !player || &contact.collider->object != player.Get()) return;
  taken = true;
  rewardtoPlayer();
  if (!Effect.empty()) {
    Instantiate(Effect, {.position = contact.point, .rotation = FromToRotation(kUp, contact.normal)});
  }
  object.Destroy();
}

void VornItemBox::rewardtoPlayer() {
  ServerManager& server = *ServerManager::Inst();
  // The upper end is excluded, so the defaults give 150 to 199. The same amount is captured for
  // the announcement.
  const int amount = Random().Range(minValue, maxValue);
  const UserTransaction transaction{
      .receiverId = server.loginedUserInfo.id, .vornCoin = amount, .customMessage = "rewardBox"};
  // The box is gone by the time the back end answers, so the answer belongs to the server's client.
  server.SendToMoneybyUserId(
      transaction, {server, [amount] {
                      const std::string message =
                          Localized{.ko = fmt::format("<color=#fda58f>{0} 보른머니를 획득하였습니다</color>", amount),
                                    .en = fmt::format("<color=#fda58f>You got {0} VornMoney</color>", amount)}
                              .Get();
                      hud::ShowItem({message, Localized{.ko = "확인", .en = "OK"}.Get()},
                                    Resources<Sprite>::Load("ItemThumbnail/Event/vornMoney"), false);
                      hud::RefreshBalances();
                    }});
}

}  // namespace vorn
