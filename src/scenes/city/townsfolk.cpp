/*
 * Peoples the city with vendors who chat, a dancer and wandering animals. The templates have to be
 * registered first, because BuildTownsfolk looks two of them up at once and the dancer and animals
 * are made from them later. BuildTownsfolk creates the NPCManager and ties it to the join, HUD and
 * minimap events; from then on each loaded zone is looked up in a table, and its people are built
 * under the manager. Animals are placed straight away, but the mesh they walk on is built when the
 * map reports that it has loaded.
 */
#include "scenes/city/townsfolk.h"

#include <fmt/format.h>

#include "content/avatars/motions.h"
#include "content/modelling/model.h"
#include "content/modelling/palette.h"
#include "content/townsfolk/townsfolk.h"
#include "core/build_settings.h"
#include "core/language.h"
#include "living/npc/chat_gpt_area.h"
#include "living/npc/dynamic_animal.h"
#include "living/npc/npc_manager.h"
#include "living/npc/vorn_npc.h"
#include "living/text_service/conversation.h"
#include "map/map_loader.h"
#include "multiplayer/relmo_manager.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/character_controller.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"
#include "player/avatars/vorn_player.h"
#include "player/cameras/camera_state_controller.h"
#include "player/look/customizer.h"
#include "scenes/avatar/avatar_look.h"
#include "scenes/city/game_manager.h"
#include "scenes/hud/bubbles.h"
#include "scenes/hud/city_hud.h"
#include "scenes/kit/kit.h"
#include "ui/minimap/minimap.h"
#include "ui/widgets/billboards.h"

namespace vorn {
namespace {

using NpcType = ChatGptManager::NpcType;
using Verbrix::ChatGPTConversation;

constexpr const char* kBodyTemplate = "NPC/Body";
constexpr const char* kSpawnerTemplate = "NPC/Spawner";
// In the body's own units, before its scale.
constexpr float kRadius = 0.4f, kHeight = 1.8f, kNameTagHeight = 2.3f, kTalkRadius = 1.6f;
/// In world units: the people appear when the player comes this near.
constexpr float kSpawnRadius = 8;
// Measured in the stand, which is not scaled itself: the stall and the vendor are scaled
// separately beneath it.
constexpr float kBubbleHeight = 1.0f, kStallScale = 0.75f;

void BuildBody(Object& root) {
  DressAvatar(root, CharacterTypes::eCnt);
  root.SetLocalScale(Vec3(VornPlayer::kScale));
  BuildNameTag(root, kUp * kNameTagHeight);
  auto& body = root.Add<CharacterController>(kRadius, kHeight, kUp * kHeight / 2.0f);
  // Blocked by every layer but Player, so bodies on that layer do not stop this one.
  body.blockedBy = ~Layers::Mask("Player");
  // Centred at 0.9 with a radius of 1.6, the sphere spans -0.7 to 2.5 and so takes in the body's
  // whole height of 1.8.
  auto& talk = root.Add<SphereCollider>(kTalkRadius);
  talk.SetCenter(kUp * kHeight / 2.0f);
  talk.SetTrigger(true);
}

void BuildSpawner(Object& root) {
  auto& zone = root.Add<SphereCollider>(kSpawnRadius);
  zone.SetTrigger(true);
  root.Add<VornNPCSpawner>();
}

void BuildAnimal(Object& root, AnimalKind kind) {
  BuildAnimalModel(root, kind);
  root.Add<Animator>(AnimalController(kind));
  auto& agent = root.Add<NavMeshAgent>();
  agent.speed = kind == AnimalKind::Rabbit ? 1.4f : 0.8f;
  agent.angularSpeed = 360;
  // The same as the agent radius that BuildAnimalArea gives its walkable mesh; keep the two equal,
  // or animals are steered with a clearance the mesh was not built for.
  agent.radius = 0.15f;
  // A duckling halts further from its goal, which leaves a gap between it and the duck it follows.
  agent.stoppingDistance = kind == AnimalKind::Duckling ? 0.5f : 0.1f;
}

// `position` and `turn` place the whole stand. Its stall, vendor, signboard and ordering area are
// children, so a turn of 180 carries them all round together.
struct VendorDesign {
  const char* name;
  NpcType type;
  Vec3 position;
  float turn;  ///< Degrees; 0 faces south.
  std::array<const char*, 2> prompts;
};

// The Korean and English prompts make the same requests: the five flavours, naming the one chosen,
// a set phrase on handing over, and a short answer. Change them as a pair, and the ice cream pair
// likewise.
const std::string kDonutKo =
    "당신은 광장의 도넛 가게 주인입니다. 딸기, 사과, 초코, 바닐라, 바나나 맛 도넛을 팝니다. 손님이 맛을 고르면 그 "
    "맛을 말하며 도넛을 건네고 \"맛있게 드세요\"라고 말하세요. 한두 문장으로 친절하게 한국어로 답하세요.";
const std::string kDonutEn =
    "You run the donut stand on the square. You sell strawberry, apple, choco, vanilla and banana donuts. When a "
    "customer picks a flavour, name it in lower case and hand the donut over, saying \"Here is\". Answer in one or two "
    "friendly English sentences.";
const std::string kIceCreamKo =
    "당신은 아이스크림 가게 주인입니다. 딸기, 사과, 초코, 바닐라, 바나나 맛 아이스크림을 팝니다. 손님이 맛을 고르면 "
    "그 맛을 말하며 아이스크림을 건네고 \"맛있게 드세요\"라고 말하세요. 한두 문장으로 친절하게 한국어로 답하세요.";
const std::string kIceCreamEn =
    "You run the ice cream stand. You sell strawberry, apple, choco, vanilla and banana ice cream. When a customer "
    "picks a flavour, name it in lower case and hand the ice cream over, saying \"Here is\". Answer in one or two "
    "friendly English sentences.";

// An optional left empty means that the zone goes without that group; Busan, for one, has no
// dancer.
struct ZonePeople {
  std::string_view zone;
  std::vector<VendorDesign> vendors;
  std::optional<Vec3> dancer;
  /// Free rabbits, a duck with her ducklings, and pigeons that keep to their box.
  std::optional<Vec3> garden, square;
  // Read only when `square` is set. It is the pigeons' box; their walkable area is made larger.
  Vec3 squareSize{0};
};

// Seoul's stands show how the turns work: the donut stand at z 121.5 faces -z and the ice cream
// stand at z 109.2 is turned to face +z, so they look at each other across 12.3 units, with the
// dancer between them at 115.5.
const std::vector<ZonePeople>& Zones() {
  // Among the stalls round the squares by the spawn points, where the first window of sections is built.
  static const std::vector<ZonePeople> zones = {
      {.zone = "seoul",
       .vendors = {{"DonutVendor", NpcType::Donut, {16.5f, 0, 121.5f}, 0, {}},
                   {"IceCreamVendor", NpcType::IceCream, {15.2f, 0, 109.2f}, 180, {}}},
       .dancer = Vec3(20.5f, 0, 115.5f),
       .garden = Vec3(14, 0, 130),
       .square = Vec3(30, 0, 115),
       .squareSize = {9, 2, 2.5f}},
      {.zone = "busan",
       .vendors = {{"DonutVendor", NpcType::Donut, {70, 0, 31.9f}, 0, {}},
                   {"IceCreamVendor", NpcType::IceCream, {71, 0, 20.5f}, 180, {}}},
       .garden = Vec3(74, 0, 18),
       .square = Vec3(72, 0, 28.5f),
       .squareSize = {4, 2, 2}},
  };
  return zones;
}

/// A board beside the stall that tells the passer-by how to order.
void BuildSignboard(Object& stand, NpcType type) {
  const bool donut = type == NpcType::Donut;
  Object& sign = stand.AddChild("Signboard", {1.35f, 0, -0.6f});
  sign.SetLocalEuler({0, -20, 0});
  Model board;
  board.Box({0, 0, 0}, {0.06f, 0.45f, 0.06f}, palette::kBark);
  board.SoftBox({0, 0.4f, 0}, {1.1f, 0.62f, 0.05f}, 0.02f, donut ? palette::kPink : palette::kMint);
  // Smaller than the coloured board by 0.08 and 0.06 and set 0.01 forward, so the colour shows as
  // a thin frame.
  board.SoftBox({0, 0.43f, -0.01f}, {1.02f, 0.56f, 0.05f}, 0.01f, palette::kCream);
  sign.Add<MeshRenderer>(board.Finish());
  // The height is the middle of the cream panel, 0.43 + 0.56 / 2 = 0.71. The panel's face lies at
  // z -0.035, so -0.04 keeps the text just in front of it.
  Object& canvas = WorldCanvas(sign, "Hint", {0, 0.71f, -0.04f}, 0.0015f);
  const Localized hint =
      donut ? Localized{.ko = "도넛 가게\n다가가서 채팅으로 주문하세요!\n예: \"딸기 도넛 주세요\"",
                        .en = "Donut stand\nCome close and order in the chat!\nTry \"strawberry donut please\""}
            : Localized{.ko = "아이스크림 가게\n다가가서 채팅으로 주문하세요!\n예: \"바닐라 아이스크림 주세요\"",
                        .en = "Ice cream stand\nCome close and order in the chat!\nTry \"vanilla ice cream please\""};
  // At the canvas scale of 0.0015 this is 1.02 by 0.51, as wide as the cream panel and a little
  // lower.
  Place(Centred(Tinted(Body(canvas, hint), palette::kInk)), Anchor::Centre, {}, {680, 340});
}

// Lays out one stand and wires it up. The bubble and the conversation are made before the ordering
// area, which needs references to both; the manager collects the conversations of the zone's
// vendors.
Object& BuildVendor(Object& parent, ChatGptManager& manager, const VendorDesign& design) {
  Object& stand = parent.AddChild(design.name, design.position);
  stand.SetLocalEuler({0, design.turn, 0});
  // Low enough that the vendor looks over the counter.
  Object& stall = stand.AddChild("Stall");
  stall.SetLocalScale(Vec3(kStallScale));
  stall.Add<MeshRenderer>(VendorStallMesh(design.type == NpcType::Donut));
  // Centred at half its height to rest on the ground. It shrinks with the stall, so the counter
  // blocks up to 0.55 * 0.75, about 0.41.
  stall.Add<BoxCollider>(Vec3(1.6f, 0.55f, 0.7f), Vec3(0, 0.275f, 0));

  // The counter faces -z, where the customers come; the vendor stands behind it, looking at them.
  BuildSignboard(stand, design.type);
  Object& vendor = stand.AddChild("Vendor", {0, 0, 0.6f});
  vendor.SetLocalEuler({0, 180, 0});
  Customizer& look = DressAvatar(vendor, CharacterTypes::eCnt);
  vendor.SetLocalScale(Vec3(VornPlayer::kScale));
  vendor.Get<Animator>()->SetController(SoloController("Idle"));
  vendor.Add<AICustomizer>().cstr = look;
  BuildNameTag(vendor, kUp * kNameTagHeight)
      .MakeNameLabel(design.type == NpcType::Donut ? (Language::IsEnglish() ? "Donuts" : "도넛 가게")
                                                   : (Language::IsEnglish() ? "Ice cream" : "아이스크림 가게"));

  // A child of the stand and not of the vendor, so the vendor's scale leaves its height and size
  // alone.
  Object& bubble = stand.AddChild("WaitingBubble", {0, kBubbleHeight, 0.6f});
  Object& bubbleLook = bubble.AddChild("Look");
  bubbleLook.SetLocalScale(Vec3(0.3f));
  bubbleLook.Add<MeshRenderer>(WaitingBubbleMesh()).SetCastsShadows(false);
  bubble.Add<ChatGptBubbleText>();
  bubble.SetActive(false);

  Object& talk = stand.AddChild("Conversation");
  auto& conversation = talk.Add<ChatGPTConversation>();
  const bool donut = design.type == NpcType::Donut;
  // Korean first, then English.
  conversation._initialPromptList = {donut ? kDonutKo : kIceCreamKo, donut ? kDonutEn : kIceCreamEn};
  conversation._proxyUri = buildSettings.textServiceProxyUrl;
  // Starts inactive, as the bubble does; the manager and the area hold the references through
  // which it can be reached.
  talk.SetActive(false);
  manager.chatGpt.emplace_back(conversation);

  // The box covers x -2 to 2, y 0 to 2 and z -3 to 0: the ground before the counter, not the
  // vendor's place at z 0.6.
  Object& zone = stand.AddChild("Area", {0, 1, -1.5f});
  zone.Add<BoxCollider>(Vec3(4, 2, 3)).SetTrigger(true);
  auto& area = zone.Add<ChatGptArea>();
  area.chatGptManager = manager;
  area.chatGpt = conversation;
  // Replies hang in front of the awning, which would hide a bubble over the vendor's head from the customer.
  area.npc = stand.AddChild("Speaker", {0, 0.25f, -0.5f});
  area.npcType = design.type;
  area.loadingBubbleText = bubble;
  return stand;
}

// `fill` runs at once, before there is a mesh to walk on. The mesh is built on the loader's
// onMapLoaded; with no loader, nothing here builds it.
void BuildAnimalArea(Object& parent, std::string name, Vec3 centre, Vec3 size,
                     const std::function<void(Object& area)>& fill) {
  Object& area = parent.AddChild(std::move(name), centre);
  auto& surface = area.Add<NavMeshSurface>();
  // The height is fixed at 6 and size.y is not used, which is why the garden can pass 0.
  surface.size = {size.x, 6, size.z};
  surface.layers = Layers::Mask("VornTile", "StaticObject", "Default");
  surface.settings.agentRadius = 0.15f;
  surface.settings.cellSize = 0.25f;
  fill(area);
  if (const Ref loader = MapLoader::InstIfAny()) {
    loader->onMapLoaded.Connect(surface, [&surface] { surface.BuildNavMesh(); });
  }
}

Object& PlaceAnimal(Object& area, AnimalKind kind, Vec3 offset, DynamicAnimal::MoveType move) {
  // Indexed by the kind's value, so the order must be that of AnimalKind, and the paths those that
  // RegisterTownsfolkTemplates registers.
  static constexpr std::array kPaths = {"Animals/Rabbit", "Animals/Pigeon", "Animals/Duck", "Animals/Duckling"};
  // The offset is added to the area's world position without regard to rotation; the areas are not
  // turned.
  const Ref<Object> animal =
      Instantiate(kPaths[static_cast<size_t>(kind)], {.parent = &area, .position = area.Position() + offset});
  // Patrolling is added here and not in the template, so an animal made from the template alone
  // has no DynamicAnimal.
  auto& patrol = animal->Add<DynamicAnimal>();
  patrol.moveType = move;
  patrol.patrolRadius = 3;
  patrol.maxPatrolInterval = kind == AnimalKind::Duckling ? 2 : 8;
  return *animal;
}

}  // namespace

void RegisterTownsfolkTemplates() {
  Templates::Register(kBodyTemplate, BuildBody);
  Templates::Register(kSpawnerTemplate, BuildSpawner);
  Resources<const AnimatorController>::Register(VornDynamicNPC::kController, NpcController);
  Resources<const AnimatorController>::Register(VornStaticNPC::kController, StaticNpcController);
  for (const auto& [path, kind] :
       {std::pair{"Animals/Rabbit", AnimalKind::Rabbit}, std::pair{"Animals/Pigeon", AnimalKind::Pigeon},
        std::pair{"Animals/Duck", AnimalKind::Duck}, std::pair{"Animals/Duckling", AnimalKind::Duckling}}) {
    // The kind is copied into the builder, since the list being looped over is gone when a
    // template is used.
    Templates::Register(path, [kind](Object& root) { BuildAnimal(root, kind); });
  }
}

void BuildTownsfolk(CityHud& hud) {
  auto& manager = Object::Create("NPCManager").Add<NPCManager>();
  // Dereferenced without a check: RegisterTownsfolkTemplates must have run by now.
  manager.npcTemplate = *Templates::Find(kBodyTemplate);
  manager.vornNPCSpawner = *Templates::Find(kSpawnerTemplate);
  VornGameManager::Inst()->relmo->onJoined.Connect(manager, &NPCManager::LoadNPCfromJson);
  hud.root.onHudShown.Connect(manager, &NPCManager::CombineMeshAllNPC);
  // The minimap is looked up for each person who appears, so it may be made after this call; while
  // there is none, the person is simply not added.
  manager.onSpwanNpc.Connect(manager, [](Object& npc) {
    CameraStateController* cameras = CameraStateController::InstIfAny();
    if (cameras && cameras->newMinimap) cameras->newMinimap->AddNPC(npc);
  });
  if (const Ref loader = MapLoader::InstIfAny()) {
    loader->onZoneLoaded.Connect(manager, [&manager](const VornZone& zone) {
      Assemble([&] { BuildZoneTownsfolk(zone.data.name, &manager.object); });
    });
  }
}

void BuildZoneTownsfolk(std::string_view zoneName, Object* parent) {
  const auto found = std::ranges::find(Zones(), zoneName, &ZonePeople::zone);
  if (found == Zones().end()) return;
  const ZonePeople& people = *found;
  Object& root = Object::Create("Townsfolk", parent);
  // One for the zone, shared by its vendors.
  auto& manager = root.Add<ChatGptManager>();
  for (const VendorDesign& vendor : people.vendors) BuildVendor(root, manager, vendor);

  if (people.dancer) {
    const Ref<Object> dancer = Instantiate(kBodyTemplate, {.parent = &root, .position = people.dancer});
    dancer->name = "Dancer";
    // The dancer has no stored record, so one is filled in by hand. Its x and z repeat the place
    // where the body was put, and the move area is cleared because the dancer has none.
    NPCInfomation record;
    record.name = Language::IsEnglish() ? "Dancer" : "댄서";
    record.posx = people.dancer->x, record.posz = people.dancer->z;
    record.costume = static_cast<int>(CharacterTypes::eWomanA);
    record.moveArea.reset();
    dancer->Add<VornStaticNPC>().Init(record);
  }
  if (people.garden) {
    BuildAnimalArea(root, "Garden", *people.garden, {12, 0, 6}, [](Object& area) {
      for (int i = 0; i < 3; ++i) {
        // The rabbits start at x -3, -1.5 and 0 from the garden's centre.
        PlaceAnimal(area, AnimalKind::Rabbit, {-3.0f + 1.5f * static_cast<float>(i), 0, -1},
                    DynamicAnimal::MoveType::Free);
      }
      // Made before the ducklings because each of them takes it as the target to follow.
      Object& duck = PlaceAnimal(area, AnimalKind::Duck, {2, 0, 1}, DynamicAnimal::MoveType::Free);
      for (int i = 0; i < 3; ++i) {
        Object& duckling = PlaceAnimal(area, AnimalKind::Duckling, {2.5f + 0.3f * static_cast<float>(i), 0, 0.5f},
                                       DynamicAnimal::MoveType::Follow);
        duckling.Get<DynamicAnimal>()->target = duck;
      }
    });
  }
  if (people.square) {
    // Two units more in x and z leave a margin of 1 round the box: Seoul's 9 by 2.5 becomes 11 by
    // 4.5.
    BuildAnimalArea(root, "PigeonSquare", *people.square, people.squareSize + Vec3(2, 0, 2), [&](Object& area) {
      Object& box = area.AddChild("Box");
      auto& volume = box.Add<BoxCollider>(people.squareSize);
      volume.SetTrigger(true);
      for (int i = 0; i < 4; ++i) {
        // x runs -2, -0.7, 0.6, 1.9 while z alternates between 0 and 0.5, so the flock starts
        // staggered and within even Busan's box, which is 4 wide.
        Object& pigeon = PlaceAnimal(area, AnimalKind::Pigeon,
                                     {-2.0f + 1.3f * static_cast<float>(i), 0, 0.5f * static_cast<float>(i % 2)},
                                     DynamicAnimal::MoveType::Square);
        pigeon.Get<DynamicAnimal>()->boxCollider = volume;
      }
    });
  }
}

}  // namespace vorn
