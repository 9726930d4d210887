#pragma once

#include <array>

#include "platform/widgets/graphic.h"
#include "quests/event_manager.h"
#include "quests/roulette_rules.h"

namespace vorn {

/// The ticket roulette: a spin costs one ticket (product code 29176), turns the wheel for about eight seconds and
/// pays what it stops on. The window cannot be closed while the wheel turns.
class VornUIEventRoulette : public VornUIEvent {
 public:
  using Texts = std::array<std::string, 2>;
  static constexpr int32_t kTicketCode = 29176;
  static constexpr float kPause = 0.5f;
  /// Longer than a request may take: a consumption that has not answered by then has failed.
  static constexpr float kTicketTimeout = 40;
  static constexpr int kRewardSound = 5, kNoTicketSound = 6;

  /// Turned clockwise in the screen's plane.
  Ref<Object> circle;
  Ref<Label> ticketCount;
  bool isPlay = false;
  std::array<Texts, 7> rewardTextKor, rewardTextEng;
  std::array<std::string, 7> rewardPath = {
      "ItemThumbnail/Event/fail",         "ItemThumbnail/Event/potion-jump", "ItemThumbnail/Pet/Food/FoodPackage01",
      "ItemThumbnail/Event/potion-giant", "ItemThumbnail/Event/potion-fly",  "ItemThumbnail/Pet/Food/FoodPackage02",
      "ItemThumbnail/Event/potion-mini"};

  /// The texts of the current language, read when a popup is shown.
  const std::array<Texts, 7>& rewardText() const;

  void Init() override;
  void Exit() override;
  void UpdateUI();
  void Bt_Play();
  void UseTicket(Callback<bool> success);
  void GetReward(roulette::Prize prize);
  /// The wheel's turn as shown, in degrees clockwise.
  float Turn() const { return turn; }
  /// The slice that the last spin stops on.
  int LastSlice() const { return lastSlice; }

 protected:
  void OnCreate() override;

 private:
  Routine PlayRoulette();
  void TicketAnswered(int attempt, bool used);
  void SetTurn(float degrees);
  std::shared_ptr<class VornBag> Ticket() const;

  RoutineHandle spin;
  float turn = 0;
  int lastSlice = 0;
  int attempts = 0;
  int waitingFor = -1;
};

}  // namespace vorn
