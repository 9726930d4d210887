/*
 * Checks that the event button turns a rider of the bus away with an alert in the current
 * language, and starts the show once he is off. The fixture lays out a stop and a bus as trigger
 * boxes, brings the bus in beside the player and lets frames pass, so that rideOn finds a bus at
 * its stop. The test then presses the button in both states.
 */
#include <gmock/gmock.h>

#include "core/language.h"
#include "core/sound_manager.h"
#include "living/traffic/looped_cars.h"
#include "living/traffic/vorn_traffic.h"
#include "platform/widgets/graphic.h"
#include "player/player_test.h"
#include "quests/event_manager.h"

namespace vorn {
namespace {

/// The real avatar beside a bus at its stop, and Seoul's zone events with their show.
class RiderTest : public PlayerTest {
 protected:
  RiderTest() {
    Spawn();
    Make<SoundManager>([](SoundManager& sound) {
      sound.bgmSource = Object::Create("Music").Add<AudioSource>();
      sound.sfxSource = Object::Create("Effects").Add<AudioSource>();
    });
    hud->Alret = {"Alert", [](Object& root) { root.AddChild("Text").Add<Label>(); }};
    Object& shelter = Object::Create("Stop");
    shelter.SetPosition({0, 0, 1});
    shelter.Add<BusStop>().BusStopName = "시청";
    // Around the stop this box reaches from x = -3 to 3. The bus begins well outside it at x = 20
    // and is later moved to 2.5, so it enters the trigger instead of starting in it.
    shelter.Add<BoxCollider>(Vec3(6, 3, 6), Vec3(0, 1.5f, 0)).SetTrigger(true);
    bus.object.tag = "Ridable";
    bus.object.SetPosition({20, 0, 1});
    bus.object.Add<BoxCollider>(Vec3(1.3f, 1.5f, 4), Vec3(0, 0.75f, 0)).SetTrigger(true);
    bus.PlayerSitdownPosition = {0, 0.45f, 1};
    events.seoulEventObject = {Object::Create("Show")};
    // Hidden first, so that only the event can account for the show being active later.
    events.seoulEventObject[0]->SetActive(false);
    events.zoneName = "seoul";
    Step(2);
    bus.object.SetPosition({2.5f, 0, 0});  // The bus comes to the stop.
    Step(2);
  }
  // Collects every label under the HUD, not just those of alerts, which is why the tests ask
  // whether a text is contained.
  std::vector<std::string> Alerts() const {
    std::vector<std::string> texts;
    for (const auto& label : hud->object.GetAllInChildren<Label>()) texts.push_back(label->text);
    return texts;
  }

  VornTraffic& bus = Object::Create("Bus").Add<VornTraffic>();
  EventManager& events = Object::Create("EventManager").Add<EventManager>();
};

TEST_F(RiderTest, TheEventButtonRefusesARiderOfTheBusAndServesHimOnceHeIsOff) {
  Language::code = Language::kKorean;
  Player().rideOn();
  Step();
  ASSERT_TRUE(Player().RideState) << "on the bus";
  events.ExcuteEvent();
  Step();
  EXPECT_THAT(Alerts(), testing::Contains("탑승중에는 이용할 수 없습니다."));
  EXPECT_FALSE(events.seoulEventObject[0]->ActiveSelf()) << "no show for a rider";
  EXPECT_FALSE(events.chained) << "nor the night that follows it";

  // He is still riding: only the language changes, and the same refusal must follow it.
  Language::code = Language::kEnglish;
  events.ExcuteEvent();
  Step();
  EXPECT_THAT(Alerts(), testing::Contains("You can't use it while riding."));

  Player().rideOff();  // At the stop, where the bus lets him off.
  Step();
  ASSERT_FALSE(Player().RideState);
  events.ExcuteEvent();
  EXPECT_TRUE(events.seoulEventObject[0]->ActiveSelf());
}

}  // namespace
}  // namespace vorn
