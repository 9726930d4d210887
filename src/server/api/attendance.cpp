/*
 * Pays a user one reward a day from the current plan and reports how far they are. Each request
 * builds an Attendance, which reads the day, the plan and the user's claims from the database, so
 * progress is always counted from the claims and not stored. Claim uses that count as the index of
 * the next reward. Administrators add plans, and AddPlan's checks are what the other handlers rely
 * on.
 */
#include "backend/records/quest.h"
#include "server/api/api.h"
#include "server/store/wallet.h"

namespace vorn {
namespace {

constexpr size_t kMaxPlanDays = 366;

/// The plan that began last, and how far a user is in it. A missed day loses nothing, and after its last reward the
/// plan starts over. A day ends at the server's local midnight.
struct Attendance {
  explicit Attendance(const Call& call)
      : today(call.db.First("SELECT date('now', 'localtime') AS day")->Text("day")),
        plan(call.db
                 .First("SELECT * FROM rewardPlans WHERE startedAt <= ? ORDER BY startedAt DESC, rowid DESC LIMIT 1",
                        Timestamp())
                 .value()
                 .As<VornDailyPlan>()) {
    // Counts claims under any plan, so a plan that begins during the day does not pay a second
    // time.
    plan.hasClaimedToday =
        call.db.First("SELECT 1 FROM claims WHERE userId = ? AND day = ?", call.userId, today).has_value();
    const auto claims =
        call.db.All("SELECT * FROM claims WHERE userId = ? AND planId = ? ORDER BY day", call.userId, plan._id);
    // With 7 rewards, 9 claims give 2. AddPlan refuses a plan without rewards, which would make
    // this a division by zero.
    size_t inRound = claims.size() % plan.rewards.size();
    // A finished round stays on show for the rest of its last day.
    if (inRound == 0 && !claims.empty() && claims.back().Text("day") == today) inRound = plan.rewards.size();
    for (const Row& claim : std::span(claims).last(inRound)) round.data.push_back(claim.Text("claimedAt"));
  }

  std::string today;
  VornDailyPlan plan;
  claimedAts round;
};

Response Today(const Call& call) { return Attendance(call).plan; }

Response Achieved(const Call& call) { return Attendance(call).round; }

Response Claim(const Call& call) {
  const Attendance attendance(call);
  Require(!attendance.plan.hasClaimedToday, Status::Conflict, "Today's reward has been paid");
  // Two claims in the round select index 2, the third reward. A round finished today would give an
  // index past the end, but the check above has refused that case.
  const Reward& reward = attendance.plan.rewards.at(attendance.round.data.size());
  call.db.Run("INSERT INTO claims VALUES (?, ?, ?, ?)", call.userId, attendance.today, attendance.plan._id,
              Timestamp());
  Credit(call.db, call.userId, reward.type == "vornCash" ? Money{.cash = reward.value} : Money{.coin = reward.value},
         "daily reward");
  return Done();
}

Response AddPlan(const Call& call) {
  const auto plan = ParseJson<PostDailyPlan>(call.request.body);
  // Claim pays coins for every type but vornCash, so other types have to be stopped here.
  const auto isPayable = [](const Reward& reward) {
    return (reward.type == "vornCoin" || reward.type == "vornCash") && reward.value >= 0;
  };
  Require(!plan.rewards.empty() && plan.rewards.size() <= kMaxPlanDays && std::ranges::all_of(plan.rewards, isPayable),
          Status::BadRequest, "A plan needs rewards of vornCoin or vornCash");
  call.db.Run("INSERT INTO rewardPlans VALUES (?, ?, ?)", NewId("dp"), StoredTime(plan.startedAt).value_or(Timestamp()),
              ToJson(plan.rewards));
  return Done();
}

}  // namespace

void AddAttendanceRoutes(Router& router) {
  router.Get("/api/v2/my-account/daily-reward-plan/today", Today).ForUsers();
  router.Get("/api/v2/my-account/daily-reward-plan/achieved", Achieved).ForUsers();
  router.Post("/api/v2/my-account/daily-reward-plan/claim", Claim).ForUsers();
  router.Post("/internal/leviticus/daily-reward-plan", AddPlan).ForAdministrators();
}

}  // namespace vorn
