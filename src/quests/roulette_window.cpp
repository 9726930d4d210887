/*
 * Runs a spin from the button to the prize. A press uses up a ticket through the inventory, and
 * only a successful answer starts the wheel's coroutine, which draws the slice first and then
 * turns the wheel to it. The prize is asked of the shop once the wheel has stopped. One flag
 * blocks further presses and closing from the press until the wheel has stopped or the ticket has
 * failed, and an attempt number ties each answer to its own press.
 */
#include "quests/roulette_window.h"

#include "core/yielder.h"
#include "economy/shop_manager.h"
#include "economy/vorn_inventory.h"
#include "platform/log/log.h"
#include "platform/scene/resources.h"
#include "quests/daily_quest_manager.h"
#include "ui/hud/hud_calls.h"

namespace vorn {
namespace {

using roulette::Prize;

// Product codes in the order of Prize, like the texts and the picture paths; a new prize must be
// added at the same place in each. The 0 stands for Retry, which GetReward handles before it reads
// this table.
constexpr std::array<int32_t, 7> kPrizeCodes = {0, 302001, 402001, 302003, 302002, 402002, 302004};

}  // namespace

void VornUIEventRoulette::OnCreate() {
  const std::string won = "\n<color=#707070>당첨을 축하합니다!</color>";
  const std::string close = "당첨 결과 닫기";
  // Each entry holds the popup's message first and its button's caption second.
  rewardTextKor = {{
      {"<color=#fda58f>아쉽네요!</color><color=#ff0000></color>\n<color=#707070>한 번 더 도전해볼까요?</color>",
       "<color=#fda58f>다시 도전 하기</color>"},
      {"<color=#fda58f>점프점프</color>" + won, close},
      {"<color=#fda58f>보른멍 간식</color>" + won, close},
      {"<color=#fda58f>거대거대</color>" + won, close},
      {"<color=#fda58f>날아날아</color>" + won, close},
      {"<color=#fda58f>보른냥 통조림</color>" + won, close},
      {"<color=#fda58f>작아작아</color>" + won, close},
  }};
  rewardTextEng = {{
      {"<color=#fda58f>It's too bad..</color><color=#ff0000></color>\n<color=#707070>Try again?</color>",
       "<color=#fda58f>Retry</color>"},
      {"<color=#fda58f>Jump Potion</color>\n<color=#707070>Congratulations!</color>", "OK"},
      {"<color=#fda58f>Vorn moeng Food</color>\n<color=#707070>Congratulations</color>", "OK"},
      {"<color=#fda58f>Giant Potion</color>\n<color=#707070>Congratulations!</color>", "OK"},
      {"<color=#fda58f>Fly Potion</color>\n<color=#707070>Congratulations!</color>", "OK"},
      {"<color=#fda58f>Vorn nyang Food</color>\n<color=#707070>Congratulations!</color>", "OK"},
      {"<color=#fda58f>Mini Potion</color>\n<color=#707070>Congratulations!</color>", "OK"},
  }};
  AddCommand("Bt_Play", &VornUIEventRoulette::Bt_Play);
}

const std::array<VornUIEventRoulette::Texts, 7>& VornUIEventRoulette::rewardText() const {
  return Language::IsEnglish() ? rewardTextEng : rewardTextKor;
}

void VornUIEventRoulette::Init() {
  if (eventManager && eventManager->EventCanvas()) eventManager->EventCanvas()->SetActive(true);
  object.SetActive(true);
  UpdateUI();
}

void VornUIEventRoulette::Exit() {
  // Closing in the middle of a spin would stop the coroutine after the ticket is spent and before
  // the prize is requested.
  if (isPlay) return;
  StopAllRoutines();
  isPlay = false;
  if (eventManager && eventManager->EventCanvas()) eventManager->EventCanvas()->SetActive(false);
  object.SetActive(false);
}

std::shared_ptr<VornBag> VornUIEventRoulette::Ticket() const {
  const auto inventory = VornInventory::InstIfAny();
  if (!inventory) return nullptr;
  for (const auto& bag : inventory->vornBags) {
    if (bag && bag->ItemInfomation().productCode == kTicketCode) return bag;
  }
  return nullptr;
}

// A missing inventory and a missing ticket both show as 0.
void VornUIEventRoulette::UpdateUI() {
  const auto ticket = Ticket();
  if (ticketCount) ticketCount->text = std::to_string(ticket ? ticket->ItemInfomation().itemCount : 0);
}

void VornUIEventRoulette::Bt_Play() {
  const auto ticket = Ticket();
  if (!ticket || ticket->ItemInfomation().itemCount <= 0) {
    hud::Alert(Localized{.ko = "티켓이 부족합니다", .en = "Not enough tickets"}.Get());
    hud::PlayEffect(kNoTicketSound);
    return;
  }
  if (isPlay) {
    Log::Info("실행중");
    return;
  }
  // Set before the request goes out, so that a second press cannot spend another ticket while the
  // first is still unanswered.
  isPlay = true;
  const int attempt = ++attempts;
  waitingFor = attempt;
  UseTicket({*this, &VornUIEventRoulette::TicketAnswered, attempt});
  // If the answer has come, waitingFor is -1 or a later attempt's number, and this does nothing.
  // Otherwise it ends the wait as a failure and frees the button.
  CallAfter(kTicketTimeout, [this, attempt] {
    if (waitingFor == attempt) TicketAnswered(attempt, false);
  });
}

void VornUIEventRoulette::UseTicket(Callback<bool> success) {
  VornInventory::Inst()->ThrowProductItem(Ticket(), std::move(success));
}

void VornUIEventRoulette::TicketAnswered(int attempt, bool used) {
  // An answer after the time-out, or to an earlier press, is not this spin's.
  if (waitingFor != attempt) return;
  // Attempts count from 1, so -1 matches none of them and a second answer to this press is
  // dropped.
  waitingFor = -1;
  if (!used) {
    hud::Alert(Localized{.ko = "알수없는 오류가 발생하였습니다", .en = "An unknown error has occurred"}.Get());
    isPlay = false;
    return;
  }
  DailyQuestManager::OnQuestUpdate("C", 6, "");
  spin = Start(PlayRoulette());
  UpdateUI();
}

void VornUIEventRoulette::SetTurn(float degrees) {
  turn = degrees;
  // The turn counts clockwise, and a positive rotation about z runs the other way, hence the
  // minus.
  if (circle) circle->SetLocalRotation(Euler(0, 0, -degrees));
}

Routine VornUIEventRoulette::PlayRoulette() {
  SetTurn(0);
  // The outcome is settled before the wheel moves. A draw of 420 lies between 350 and 500, which
  // is slice 3, the giant potion; its stop angle is 113 to 156 degrees.
  const int slice = roulette::SliceOf(Random().Range(0, 1000));
  const int angle = roulette::StopAngle(slice, Random());
  lastSlice = slice;
  // Five full turns come on top of the stop angle: 135 degrees becomes a target of 1935.
  roulette::WheelPath path(static_cast<float>(angle + roulette::kFullTurns));
  while (true) {
    SetTurn(path.Step(Time::Delta()));
    if (path.Done()) break;
    co_await NextFrame();
  }
  co_await Yielder::Get(kPause);
  // The run-out adds up frame times and may end slightly beside the target; this puts the wheel
  // exactly on it.
  SetTurn(path.Target());
  isPlay = false;
  GetReward(roulette::kSlicePrizes[slice]);
}

void VornUIEventRoulette::GetReward(Prize prize) {
  const auto index = static_cast<size_t>(prize);
  // Nothing is won here, so the popup comes at once; for the other prizes it waits for the shop's
  // callback.
  if (prize == Prize::Retry) {
    const Texts& texts = rewardText()[index];
    hud::ShowItem({texts[0], texts[1]}, Resources<Sprite>::Load(rewardPath[index]), false);
    hud::PlayEffect(kRewardSound);
    return;
  }
  ShopManager::Inst()->GetProductItem(
      kPrizeCodes[index], {*this, [this, index] {
                             const Texts& texts = rewardText()[index];
                             hud::ShowItem({texts[0], texts[1]}, Resources<Sprite>::Load(rewardPath[index]), true);
                             hud::PlayEffect(kRewardSound);
                           }});
}

}  // namespace vorn
