/*
 * Builds the daily missions: the manager, its panel of rows with claim buttons, a menu button with
 * an alert badge, and a hidden scenery tree for each of two zones. The manager is made first
 * because the builders fill its fields: BuildMissionScenery collects treasures into its lists, and
 * BuildRow stores a row's picture, texts and claim face at that row's index. Clicks on the claim
 * buttons then lead back to the manager with the row they belong to, or to its total reward for
 * the quest master row.
 */
#include "content/quests/quest_models.h"
#include "content/zones/zone_layout.h"
#include "core/on_set_language.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_object.h"
#include "scenes/kit/kit.h"
#include "scenes/quests/quest_parts.h"

namespace vorn {
namespace {

using namespace theme;

constexpr Vec2 kPanelSize{900, 0};
constexpr float kTreasureReach = 0.6f, kClaimWidth = 200;
const Localized kNoMissions{.ko = "오늘은 이 도시에 미션이 없어요", .en = "No missions in this city today"};

/// One row of the panel: the mission's text and its claim button.
Button& BuildRow(Object& panel, DailyQuestManager& manager, int row) {
  Object& line = ListRow(panel, "Mission" + std::to_string(row));
  manager.questImage[row] = line.Get<Picture>();
  // Until the manager writes here, row 0 says that there are no missions and the other rows start
  // blank.
  Label& text = CodeDriven(Flex(Body(line, {})), row == 0 ? kNoMissions : Localized{});
  manager.questText[row] = text;
  Button& claim =
      Sized(Named(PrimaryButton(line, {.ko = "진행중", .en = "In progress"}), "Claim" + std::to_string(row)),
            {kClaimWidth, kTapSize});
  manager.rewardImage[row] = claim.face;
  // The words are the same as on the button above; the call is needed to drop the label's language
  // follower, so that the manager can own this text.
  manager.rewardText[row] = CodeDriven(LabelOf(claim), {.ko = "진행중", .en = "In progress"});
  LabelOf(claim).color = kInk;
  return claim;
}

/// The zone's missions scenery, hidden until the zone loads, and its treasures, hidden until drawn.
Object& BuildMissionScenery(std::string_view zone, std::vector<Ref<Object>>& treasures) {
  Object& root = Object::Create(fmt::format("Missions-{}", zone));
  root.SetLayer(Layers::Number("StaticObject"));
  const ZoneLayout* layout = ZoneLayout::Find(zone);
  // A zone without a layout still gets its root, only empty, and its treasure list stays as it
  // was.
  if (layout) {
    for (const auto& place : layout->PlacesOf(place_kind::kMissionFlag)) {
      Object& flag = root.AddChild("MissionFlag", place.position);
      flag.SetLocalPose(place.position, place.Rotation(), Vec3(place.scale));
      flag.Add<MeshRenderer>(quest_models::MissionFlag());
    }
    for (int index = 0; const auto& place : layout->PlacesOf(place_kind::kTreasure)) {
      Object& treasure = root.AddChild(fmt::format("Treasure-{}", index++));
      treasure.SetLocalPose(place.position, place.Rotation(), Vec3(place.scale));
      treasure.Add<MeshRenderer>(quest_models::Treasure());
      treasure.Add<SphereCollider>(kTreasureReach).SetTrigger(true);
      auto& object = treasure.Add<DailyQuestObject>();
      // A place without a name gets the general target "treasure"; a named place is its own
      // target.
      object.target = place.name.empty() ? "treasure" : place.name;
      object.effectParticle = "Quests/TreasureEffect";
      // Treasure and root are switched off separately, so a treasure shows only once both are
      // active.
      treasure.SetActive(false);
      treasures.emplace_back(treasure);
    }
  }
  root.SetActive(false);
  return root;
}

}  // namespace

Label& CodeDriven(Label& label, const Localized& text) {
  // A follower left in place could write over text set by code; a label without one is simply
  // given its text.
  if (const auto follower = label.object.Get<OnSetLanguage>()) follower->Remove();
  label.text = text.Get();
  return label;
}

void BuildMissions(const CityHud& hud) {
  auto& manager = Object::Create("DailyQuestManager").Add<DailyQuestManager>();
  manager.seoul = BuildMissionScenery("seoul", manager.tresureObjectSeoul);
  manager.busan = BuildMissionScenery("busan", manager.tresureObjectBusan);

  Object& panel =
      Place(Card(hud.windows, "MissionPanel"), Anchor::TopRight, {kMargin, 2 * kTapSize + 3 * kGap}, kPanelSize);
  Object& header = Row(panel);
  Flex(Heading(header, {.ko = "오늘의 미션", .en = "Today's missions"}));
  Button& close = Named(IconButton(header, "close"), "CloseMissions");
  close.onClick.Connect(panel, &Object::SetActive, false);
  for (int row = 0; row < DailyQuestManager::kRows; ++row) {
    BuildRow(panel, manager, row).onClick.Connect(manager, &DailyQuestManager::Btn_GetReweard, row);
  }
  Divider(panel);
  BuildRow(panel, manager, DailyQuestManager::kQuestMasterRow)
      .onClick.Connect(manager, &DailyQuestManager::Btn_GetTotalReweard);
  // BuildRow must have stored this row's label by now, since the text is written through it.
  manager.questText[DailyQuestManager::kQuestMasterRow]->text = missions::QuestMasterText(0);
  StartHidden(panel);

  Button& open = Named(HudButton(hud.secondMenuRow, "flag", kTapSize), "Missions");
  open.onClick.Connect(panel, [&panel] { panel.SetActive(!panel.ActiveSelf()); });
  // Badge hands back the inner label, so its parent is the whole badge, which is what the alert
  // must show and hide.
  Object& badge = *Badge(open.object, Verbatim("!"), kBad).object.Parent();
  Place(badge, Anchor::TopRight);
  manager.alert = badge;
  badge.SetActive(false);
}

}  // namespace vorn
