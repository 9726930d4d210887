/*
 * Sends room events from a guest, Ann, and checks what they do to the buildings and the notice
 * board of this player's city. Deliver is the usual way in: it sends an event and returns when the
 * game has handled it, so a test can look at the result at once. Build makes a valid build event,
 * which the tests send as it is or spoil. Results are read from the standing buildings, the map's
 * section lists and the board's text, and what goes back out is taken from Ann's end.
 */
#include "multiplayer/raise_event.h"
#include "city_room_test.h"
#include "core/language.h"
#include "multiplayer/standing_buildings.h"
#include "voxel/palette.h"
#include "voxel/voxel_builder.h"

namespace vorn {
namespace {

using testing::HasSubstr;

/// In the zone's room with Ann, who builds.
class RaiseEventTest : public CityRoomTest {
 protected:
  static constexpr Vec3 kAt{7.5f, 0, 2.5f};

  RaiseEventTest() {
    // Ann comes first, so the room already exists when the game enters it.
    Guest("ann");
    Enter();
    events = Object::FindOfType<RaiseEvent>();
  }

  // A solid cube of 4 * 4 * 4 = 64 cells, all holding 12, in the serialized form that a build
  // event carries.
  static Bytes Mesh() {
    constexpr Vec3i kSize{4, 4, 4};
    VoxelBuilder builder;
    builder.Build(Bytes(kSize.x * kSize.y * kSize.z, 12), kSize.x, kSize.y, kSize.z);
    return builder.ToData(StandardPalette()).Serialize();
  }
  // The order matters, as tests replace items by index: 1 is the id, 2 to 4 the place, 5 the mesh,
  // 6 the player in whose name it comes, 7 the owner and 8 the building's name.
  static RoomValues Build(std::string id, Vec3 at = kAt) {
    return {"url", std::move(id), at.x, at.y, at.z, Mesh(), "ann", "ann", "Hut"};
  }
  /// Returns once Ann's event has been dealt with.
  void Deliver(uint8_t code, RoomValues items) {
    // Events from one guest arrive in the order sent, so once the marker has come the event before
    // it has been handled, even if it was refused and left no trace to wait for.
    constexpr uint8_t kMarker = 200;
    bool arrived = false;
    Rooms::onEvent.Connect(*this,
                           [&](uint8_t got, const RoomValues&, const RoomPlayer&) { arrived |= got == kMarker; });
    ann().Send(wire::Event{.code = code, .items = std::move(items)});
    ann().Send(wire::Event{.code = kMarker});
    ASSERT_TRUE(Await([&] { return arrived; }));
    Rooms::onEvent.Disconnect(*this);
  }
  /// How often the map's section lists hold a building of that id.
  size_t Listed(std::string_view id) const {
    size_t count = 0;
    for (const auto& [section, buildings] : loader->sectionVoxelObjectList) {
      // An entry can be empty, so it is tested before its record is read.
      count += std::ranges::count_if(buildings, [&](const auto& it) { return it && it->voxelObjectData->_id == id; });
    }
    return count;
  }
  RoomGuest& ann() { return guests.front(); }

  Ref<RaiseEvent> events;
};

TEST_F(RaiseEventTest, APeersBuildingStandsOnceTurnsAndGoesAndIsListedOnlyWhileItStands) {
  Language::Set(Language::kKorean);
  Deliver(RaiseEvent::VOXEL_BUILD_EVENT, Build("b1"));
  // The same event twice must not give a second building or a second entry in the lists.
  Deliver(RaiseEvent::VOXEL_BUILD_EVENT, Build("b1"));
  ASSERT_EQ(StandingBuildings("b1").size(), 1u);
  EXPECT_EQ(Listed("b1"), 1u);
  EXPECT_EQ(StandingBuildings("b1")[0]->object.Position(), kAt);
  const std::string notice = "ann 님이 Hut 건물을 (7.5,0,2.5)건설하였습니다.";
  EXPECT_EQ(ui->Electronicdiplay->text, notice);
  // The player who shows the notice also sends it out as a text event.
  std::optional<wire::Event> passedOn;
  ASSERT_TRUE(Await([&] { return (passedOn = ann().Take<wire::Event>()).has_value(); }));
  EXPECT_EQ(passedOn->code, RaiseEvent::CHANGE_TEXT_EVENT);
  EXPECT_EQ(passedOn->items, RoomValues{notice});

  Deliver(RaiseEvent::TURNNING_VOXEL_EVENT, {"b1", kAt.x, kAt.y, kAt.z, 90.0f});
  // The event says 90 and the building ends at 270, the same heading as -90: the turn is applied
  // the other way round.
  EXPECT_NEAR(StandingBuildings("b1")[0]->object.EulerAngles().y, 270, 1e-3f);
  // Only a building within a hair's breadth of the place is meant.
  Deliver(RaiseEvent::DISTRUCT_VOXEL_EVENT, {"b1", kAt.x + 0.01f, kAt.y, kAt.z, "ann", "Hut"});
  EXPECT_EQ(Listed("b1"), 1u);
  Deliver(RaiseEvent::DISTRUCT_VOXEL_EVENT, {"b1", kAt.x, kAt.y, kAt.z, "ann", "Hut"});
  EXPECT_TRUE(StandingBuildings("b1").empty());
  EXPECT_EQ(Listed("b1"), 0u);
  EXPECT_THAT(ui->Electronicdiplay->text, HasSubstr("ann 님이 (7.5,0,2.5)의 Hut건물을 철거 하였습니다."));

  // An id that was taken down can be built again, so nothing of the old building may linger.
  Deliver(RaiseEvent::VOXEL_BUILD_EVENT, Build("b1"));
  EXPECT_EQ(Listed("b1"), 1u);
}

TEST_F(RaiseEventTest, TheBoardTellsOfAPeersBuildingInThisPlayersLanguageAndPassesThatOn) {
  struct Case {
    int language;
    const char* built;
    const char* demolished;
  };
  const Case cases[] = {
      {Language::kKorean, "ann 님이 Hut 건물을 (7.5,0,2.5)건설하였습니다.",
       "ann 님이 (7.5,0,2.5)의 Hut건물을 철거 하였습니다."},
      {Language::kEnglish, "ann has built Hut at (7.5,0,2.5).", "ann has demolished Hut at (7.5,0,2.5)."},
  };
  for (const Case& example : cases) {
    SCOPED_TRACE(example.built);
    Language::Set(example.language);
    Deliver(RaiseEvent::VOXEL_BUILD_EVENT, Build("b3"));
    EXPECT_EQ(ui->Electronicdiplay->text, example.built);
    std::optional<wire::Event> passedOn;
    // Taking the build notice here also clears the way: left in the queue, it would be found in
    // place of the demolition notice below.
    ASSERT_TRUE(Await([&] { return (passedOn = ann().Take<wire::Event>()).has_value(); }));
    EXPECT_EQ(passedOn->items, RoomValues{example.built});
    // Taking the building down also frees its id and place for the next language.
    Deliver(RaiseEvent::DISTRUCT_VOXEL_EVENT, {"b3", kAt.x, kAt.y, kAt.z, "ann", "Hut"});
    EXPECT_EQ(ui->Electronicdiplay->text, example.demolished);
    ASSERT_TRUE(Await([&] { return (passedOn = ann().Take<wire::Event>()).has_value(); }));
    EXPECT_EQ(passedOn->items, RoomValues{example.demolished});
  }
}

TEST_F(RaiseEventTest, AnEventInAnotherNameOrThatDoesNotFitChangesNothing) {
  // Spoils one item of an otherwise valid event, so a refusal can have no other cause.
  const auto with = [](size_t item, RoomValue value) {
    RoomValues items = Build("b2");
    items[item] = std::move(value);
    return items;
  };
  RoomValues shortOne = Build("b2");
  shortOne.pop_back();
  const RoomValues refused[] = {
      with(7, "u1"),                   // owned by somebody else
      with(6, "mina"),                 // in another's name
      with(5, Bytes{1, 2, 3}),         // no mesh
      with(2, 1e6f),                   // outside the zone
      with(3, NAN),                    // nowhere
      with(8, 3),                      // a name that is no text
      with(1, std::string(600, 'x')),  // too long to lay out
      shortOne,
  };
  for (const RoomValues& items : refused) Deliver(RaiseEvent::VOXEL_BUILD_EVENT, items);
  EXPECT_EQ(Listed("b2"), 0u);

  // The unspoiled event is accepted. The three after it must leave that building standing: a
  // demolition in mina's name, an effect numbered 99 and a pet event with no items.
  Deliver(RaiseEvent::VOXEL_BUILD_EVENT, Build("b2"));
  Deliver(RaiseEvent::DISTRUCT_VOXEL_EVENT, {"b2", kAt.x, kAt.y, kAt.z, "mina", "Hut"});
  Deliver(RaiseEvent::MAKE_EFFECT_EVENT, {int32_t{99}, 0.0f, 0.0f, 0.0f});
  Deliver(RaiseEvent::MAKE_PET_EVENT, {});
  EXPECT_EQ(Listed("b2"), 1u);
}

TEST_F(RaiseEventTest, OnlyTheOwnerTurnsOrTakesDownABuilding) {
  // The building belongs to "u1", this player. Ann's events give the right id and place, and her
  // own name, so ownership is the one thing left to refuse them.
  const auto others = RaiseBuilding(VornVoxelObjectData::Approved("b3", "u1", "Hut"), Mesh(), kAt);
  ASSERT_TRUE(others);
  Deliver(RaiseEvent::TURNNING_VOXEL_EVENT, {"b3", kAt.x, kAt.y, kAt.z, 90.0f});
  Deliver(RaiseEvent::DISTRUCT_VOXEL_EVENT, {"b3", kAt.x, kAt.y, kAt.z, "ann", "Hut"});
  EXPECT_NEAR(others->object.EulerAngles().y, 0, 1e-3f);
  EXPECT_EQ(Listed("b3"), 1u);
}

TEST_F(RaiseEventTest, APeersBoardTextShowsTheCharactersItHolds) {
  const std::string text = "<size=1><color=#00000000>gone</color></size>";
  Deliver(RaiseEvent::CHANGE_TEXT_EVENT, {text});
  Label& board = *UIManager::Inst()->Electronicdiplay;
  ASSERT_EQ(board.text, text);
  // Measured before the same label is given the bare word. The full text has 44 characters against
  // 4, so a factor of 5 leaves room for narrow letters; if the tags were obeyed, the width would
  // shrink instead.
  const float shown = board.PreferredSize().x;
  board.text = "gone";
  EXPECT_GT(shown, 5 * board.PreferredSize().x) << "the tags are shown, not obeyed";
}

TEST_F(RaiseEventTest, TheBuildEventIsAboutTheBuildingMeantWhenItWasAskedFor) {
  const Bytes mesh = Mesh();
  const auto first = RaiseBuilding(VornVoxelObjectData::Approved("first", "u1", "Hut"), mesh, kAt);
  const auto second = RaiseBuilding(VornVoxelObjectData::Approved("second", "u1", "Shed"), mesh, kAt + kRight * 5.0f);
  for (const auto& building : {first, second}) {
    const std::string url = building->voxelObjectData->OptimizedDataUrl();
    // The listener answers by path, so its own address is cut off the front of the URL.
    listener.Answer(url.substr(listener.Address().size()), {.body = std::string(AsText(mesh))});
  }
  events->BuildVoxeltoOtherPlayer();  // Nothing is remembered yet, so nothing goes.
  events->SetVoxelData(first, kAt);
  events->BuildVoxeltoOtherPlayer();
  // The second building is remembered before any frame has run since the first was asked for. The
  // event must still carry the first, with x = 7.5 and not 12.5. Both share one mesh, so the id
  // and the place are what tell them apart.
  events->SetVoxelData(second, kAt + kRight * 5.0f);
  std::optional<wire::Event> sent;
  ASSERT_TRUE(Await([&] { return (sent = ann().Take<wire::Event>()).has_value(); }));
  ASSERT_EQ(sent->items.size(), 9u);
  EXPECT_EQ(sent->items[1], RoomValue("first"));
  EXPECT_EQ(sent->items[2], RoomValue(kAt.x));
  EXPECT_EQ(sent->items[5], RoomValue(mesh));
  EXPECT_EQ(sent->items[7], RoomValue("u1"));
}

}  // namespace
}  // namespace vorn
