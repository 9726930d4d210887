/*
 * Sets up the dropper of reward boxes; VornGameManager must exist already, and without its relmo
 * no join is connected to the timer.
 */
#include "multiplayer/relmo_manager.h"
#include "quests/play_reward.h"
#include "scenes/city/game_manager.h"
#include "scenes/quests/quest_parts.h"

namespace vorn {

void BuildRewardBoxes() {
  auto& dropper = Object::Create("PlayReward").Add<PlayReward>();
  dropper.Boxes = {"Quests/RewardBox"};
  if (const auto relmo = VornGameManager::Inst()->relmo) relmo->onJoined.Connect(dropper, &PlayReward::StartTimer);
}

}  // namespace vorn
