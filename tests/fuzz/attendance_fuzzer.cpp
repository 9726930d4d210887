/*
 * Feeds a daily plan and a list of claim times through a seven-day award panel and aborts when
 * what it shows disagrees with the input. Input that does not split or parse is dropped before any
 * object is made, so one DestroyNow at the end is enough.
 */
#include "backend/records/quest.h"
#include "backend/server_manager.h"
#include "platform/json/record.h"
#include "quests/day_award_controller.h"

using namespace vorn;

/// The input is today's plan, a zero byte, then the claim times, each as the back end sends them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  const size_t split = input.find('\0');
  if (split == std::string_view::npos) return 0;
  VornDailyPlan plan;
  claimedAts claims;
  try {
    plan = ParseJson<VornDailyPlan>(input.substr(0, split));
    claims = ParseJson<claimedAts>(input.substr(split + 1));
  } catch (const JsonError&) {
    return 0;
  }
  Object& holder = Object::Create("Attendance");
  holder.Add<ServerManager>();
  // The holder is switched off before the panel is added; the slots are built by hand and the
  // panel's three steps called directly.
  holder.SetActive(false);
  DayAwardController& panel = holder.Add<DayAwardController>();
  constexpr int kDays = 7;
  for (int day = 0; day < kDays; ++day) {
    panel.AwardImages.emplace_back(holder.AddChild("Picture").Add<Picture>());
    panel.Texts.emplace_back(holder.AddChild("Amount").Add<Label>());
    panel.AwardGet.emplace_back(holder.AddChild("Mark").Add<Picture>());
  }
  panel.claimedText = holder.AddChild("ClaimText").Add<Label>();
  panel.FillSlots(plan);
  panel.MarkClaims(claims);
  panel.SetButton(plan);
  int marked = 0;
  for (const auto& mark : panel.AwardGet) marked += mark->object.ActiveSelf();
  // Claims past the seventh day have no mark to switch on, so nine claim times must still give
  // seven marks.
  if (marked != static_cast<int>(std::min<size_t>(claims.data.size(), kDays))) std::abort();
  if (panel.claimedText->text != panel.claimedTexts()[plan.hasClaimedToday ? 1 : 0]) std::abort();
  holder.DestroyNow();
  return 0;
}
