/*
 * Covers city events, the ticket roulette and the daily attendance panel, using scripted back-end
 * answers and a controlled clock. Raising the daily reward signal leads to a ticket grant in some
 * zones, a spin spends a ticket before it turns and pays, and an attendance claim raises that same
 * signal once the back end accepts it. The tests follow these chains through the requests sent,
 * the alerts shown and the signals raised. Answers must be scripted before the action that needs
 * them, and Settle lets them arrive.
 */
#include <gmock/gmock.h>

#include "backend/records/quest.h"
#include "core/game_events.h"
#include "platform/render/texture.h"
#include "quest_fixture.h"
#include "quests/day_award_controller.h"
#include "quests/event_manager.h"
#include "quests/roulette_window.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class ZoneEvents : public QuestTest {
 protected:
  ZoneEvents() { LoadInventory(Owned(0, 2)); }

  // The root and the show start inactive, so a test that finds them active knows that the manager
  // switched them on.
  EventManager& Events(const std::string& zone) {
    EventManager& events = Make<EventManager>([](EventManager& made) {
      made.seoulRootObject = Object::Create("SeoulEvents");
      made.seoulRootObject->SetActive(false);
      made.seoulEventObject = {Object::Create("Show")};
      made.seoulEventObject[0]->SetActive(false);
    });
    events.Init(zone);
    return events;
  }
};

TEST_F(ZoneEvents, EachAttendanceClaimInSeoulOrBusanGrantsThreeTicketsHoweverOftenTheCityWasLoaded) {
  for (int visit = 0; visit < 3; ++visit) {
    EventManager& events = Events("seoul");
    EXPECT_TRUE(events.seoulRootObject->ActiveSelf());
    // The first two managers are destroyed and the third stays. A handler left behind by either
    // would make the single signal below send more than one request.
    if (visit < 2) events.object.DestroyNow();
  }
  listener.Answer(kGrant, {.body = Granted("p29176", 3)});
  server.OnUserDailyReward();
  Settle();
  const auto requests = listener.TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_THAT(requests[0].body, testing::HasSubstr("productId=" + buildSettings.rouletteTicketProductId));
  EXPECT_THAT(requests[0].body, testing::HasSubstr("count=3"));

  // With the city's manager gone and one for another zone in its place, the same signal must grant
  // nothing.
  Object::FindOfType<EventManager>()->object.DestroyNow();
  Events("myeongdong");
  server.OnUserDailyReward();
  Settle();
  EXPECT_TRUE(listener.TakeRequests().empty());
}

TEST_F(ZoneEvents, TheShowStartsWithTheButtonAndThenFollowsTheNight) {
  EventManager& events = Events("seoul");
  Object& show = *events.seoulEventObject[0];
  EXPECT_FALSE(show.ActiveSelf()) << "hidden until the button";
  events.ExcuteEvent();
  EXPECT_TRUE(show.ActiveSelf());
  events.StopFrameWork(false);
  EXPECT_FALSE(show.ActiveSelf());
  events.StopFrameWork(true);
  EXPECT_TRUE(show.ActiveSelf());
  // The show is still on when the zone changes. The final check therefore also needs
  // StopFrameWork(false) to hide it outside the city.
  events.zoneName = "myeongdong";
  events.StopFrameWork(false);
  events.ExcuteEvent();
  EXPECT_FALSE(show.ActiveSelf()) << "the button is idle elsewhere";
}

class RouletteWindow : public QuestTest {
 protected:
  RouletteWindow() {
    MakeHud();
    // The window and the manager need each other, so they're linked here, after both members have
    // been made.
    window.eventManager = events;
    events.eventUI = {nullptr, window};
    events.eventCanvas = Object::Create("EventCanvas");
    GameEvents::OnQuestUpdate.Connect(*this, [this](const std::string& type, int number, const std::string& target) {
      // Type, number and target are joined by spaces. An empty target leaves a space at the end,
      // as in "C 6 ".
      raised.push_back(fmt::format("{} {} {}", type, number, target));
    });
  }

  VornInventory& inventory = LoadInventory(Owned(0, 1));
  EventManager& events = Make<EventManager>();
  VornUIEventRoulette& window = Make<VornUIEventRoulette>([](VornUIEventRoulette& made) {
    made.ticketCount = Object::Create("Count").Add<Label>();
    made.circle = Object::Create("Wheel");
  });
  std::vector<std::string> raised;
};

TEST_F(RouletteWindow, ASpinSpendsATicketTurnsForEightSecondsRestsOnItsSliceAndPays) {
  events.ActiveEventUI(EventManager::eventUIType::None);
  EXPECT_TRUE(events.eventCanvas->ActiveSelf());
  EXPECT_EQ(window.ticketCount->text, "1");
  // An answer without a path serves requests that have none of their own, here the one that spends
  // the ticket.
  listener.Answer({.body = "{}"});
  listener.Answer(kGrant, {.body = Granted("p302001")});
  window.Bt_Play();
  // The second press falls into the running spin. It is logged and dropped, so one event is raised
  // and one ticket is spent.
  window.Bt_Play();
  EXPECT_TRUE(Logged("실행중"));
  Settle();
  EXPECT_THAT(raised, ElementsAre("C 6 "));
  EXPECT_TRUE(window.isPlay);
  EXPECT_EQ(window.ticketCount->text, "0");
  events.DisableEventUI();
  EXPECT_TRUE(window.object.ActiveSelf()) << "a turning wheel cannot be closed";
  // The two waits bracket the end of the spin: still turning after 7.9 seconds, at rest after 8.7.
  Pass(7.9f);
  EXPECT_TRUE(window.isPlay);
  Pass(0.8f);
  EXPECT_FALSE(window.isPlay);
  const int slice = window.LastSlice();
  // 1800 degrees are five full turns, so what is left is the angle on the wheel. A slice spans 45
  // degrees around its middle: slice 2 may rest from 68 to 111, while slice 1 ends at 66 and slice
  // 3 begins at 113. The wheel thus never stops on a border.
  const float rest = window.Turn() - 1800;
  EXPECT_GE(rest, 45 * slice - 22);
  EXPECT_LE(rest, 45 * slice + 21);
  EXPECT_EQ(rest, std::round(rest)) << "it rests exactly on a whole stop angle";
  Settle();
  // The slice is drawn at random, so the expected popup is looked up from the prize table instead
  // of being fixed.
  if (roulette::kSlicePrizes[slice] == roulette::Prize::Retry) {
    EXPECT_THAT(ItemPopup(), testing::HasSubstr("아쉽네요"));
  } else {
    EXPECT_THAT(ItemPopup(), testing::HasSubstr("당첨을 축하합니다"));
  }

  // The only ticket is spent, so this press gives an alert and starts no spin. That is why the
  // window can be closed right after.
  window.Bt_Play();
  EXPECT_THAT(Alerts(), testing::Contains("티켓이 부족합니다"));
  events.DisableEventUI();
  EXPECT_FALSE(window.object.ActiveSelf());
  EXPECT_FALSE(events.eventCanvas->ActiveSelf());
}

TEST_F(RouletteWindow, AConsumptionThatNeverAnswersFailsAfterFortySecondsAndItsLateAnswerIsIgnored) {
  // A held answer stays back until Release, so the request is still open when the time limit
  // passes.
  listener.Answer({.body = "{}", .held = true});
  window.Bt_Play();
  // 39 seconds is just inside the limit and 40.5 just beyond it.
  Pass(39);
  EXPECT_TRUE(window.isPlay);
  Pass(1.5f);
  EXPECT_FALSE(window.isPlay);
  EXPECT_THAT(Alerts(), testing::Contains("알수없는 오류가 발생하였습니다"));
  listener.Release();
  Settle();
  // The late answer must neither raise the quest event nor set the wheel turning, as the player
  // has already been told that the spin failed.
  EXPECT_TRUE(raised.empty());
  EXPECT_FALSE(window.isPlay);
}

class Attendance : public QuestTest {
 protected:
  Attendance() { MakeHud(); }

  DayAwardController& Panel() {
    return Make<DayAwardController>([](DayAwardController& made) {
      // Only entries 0 and 3 get a sprite. A row whose reward uses neither keeps an empty picture,
      // which the test checks for tickets.
      made.pictures[0] = std::make_shared<Sprite>();
      made.pictures[3] = std::make_shared<Sprite>();
      for (int day = 0; day < 3; ++day) {
        made.AwardImages.emplace_back(Object::Create("Picture").Add<Picture>());
        made.Texts.emplace_back(Object::Create("Amount").Add<Label>());
        made.AwardGet.emplace_back(Object::Create("Mark").Add<Picture>());
      }
      made.GetAward = Object::Create("Claim").Add<Button>();
      made.claimedText = Object::Create("ClaimText").Add<Label>();
    });
  }
  // The plan lists four rewards while the panel has three rows, so filling the rows must stop at
  // the last one. Doubled braces are how the format string writes a plain brace.
  static std::string Plan(bool claimed) {
    return fmt::format(R"({{"hasClaimedToday":{},"rewards":[{{"type":"vornCoin","value":500}},)"
                       R"({{"type":"ticket","value":3}},{{"type":"vornCoin","value":700}},)"
                       R"({{"type":"vornCoin","value":900}}]}})",
                       claimed);
  }
};

TEST_F(Attendance, ThePanelShowsThePlanAndAClaimPaysOnceAndRaisesTheEventOnce) {
  LoadInventory(Owned(0));
  listener.Answer("/api/v2/my-account/daily-reward-plan/today", {.body = Plan(false)});
  listener.Answer("/api/v2/my-account/daily-reward-plan/achieved", {.body = R"({"data":["a","b","c","d"]})"});
  DayAwardController& panel = Panel();
  Settle();
  EXPECT_EQ(panel.Texts[0]->text, "500");
  EXPECT_EQ(panel.Texts[1]->text, "3");
  EXPECT_NE(panel.AwardImages[0]->sprite, nullptr);
  EXPECT_EQ(panel.AwardImages[1]->sprite, nullptr) << "a reward of another type keeps its picture";
  // Four days are reported as achieved for three marks: all of them are lit and the surplus is
  // ignored.
  for (const auto& mark : panel.AwardGet) EXPECT_TRUE(mark->object.ActiveSelf());
  EXPECT_EQ(panel.claimedText->text, "보상 받기");

  int raised = 0;
  server.OnUserDailyReward.Connect(*this, [&] { ++raised; });
  listener.Answer("/api/v2/my-account/daily-reward-plan/claim", {.body = "{}"});
  panel.Claim();
  Settle();
  EXPECT_EQ(raised, 1);
  EXPECT_THAT(Alerts(), testing::Contains("일일보상이 지급되었습니다."));

  listener.Answer("/api/v2/my-account/daily-reward-plan/today", {.body = Plan(true)});
  // Clears the record of the accepted claim. Otherwise the search for claim requests below would
  // find that one.
  listener.TakeRequests();
  panel.RefrashChecking();
  Settle();
  EXPECT_EQ(panel.claimedText->text, "수령 완료");
  EXPECT_FALSE(panel.GetAward->interactable);
  panel.Claim();
  Settle();
  EXPECT_EQ(raised, 1);
  EXPECT_THAT(Alerts(), testing::Contains("일일보상이 이미 지급되었습니다."));
  for (const auto& request : listener.TakeRequests())
    EXPECT_THAT(request.target, testing::Not(testing::EndsWith("claim")));

  listener.Answer("/api/v2/my-account/daily-reward-plan/today", {.body = Plan(false)});
  // The plan allows a claim again but the back end refuses it, so the signal has to depend on the
  // answer and not on the tap.
  listener.Answer("/api/v2/my-account/daily-reward-plan/claim", {.status = 500});
  panel.Claim();
  Settle();
  TakeWarnings();
  EXPECT_EQ(raised, 1) << "a refused claim raises nothing";
}

// This test loads no inventory, unlike the one before it. The claim must stop at an alert, even
// though today's reward is still open.
TEST_F(Attendance, AClaimBeforeTheInventoryHasLoadedSendsNothing) {
  listener.Answer("/api/v2/my-account/daily-reward-plan/today", {.body = Plan(false)});
  listener.Answer("/api/v2/my-account/daily-reward-plan/achieved", {.body = R"({"data":[]})"});
  DayAwardController& panel = Panel();
  Settle();
  for (const auto& mark : panel.AwardGet) EXPECT_FALSE(mark->object.ActiveSelf());
  listener.TakeRequests();
  Language::Set(Language::kEnglish);
  panel.Claim();
  Settle();
  EXPECT_TRUE(listener.TakeRequests().empty());
  EXPECT_THAT(Alerts(), testing::Contains("Loading reward list.\nPlease try again later"));
  // The language is shared by all tests, and others compare Korean text, so it has to be set back.
  Language::Set(Language::kKorean);
}

}  // namespace
}  // namespace vorn
