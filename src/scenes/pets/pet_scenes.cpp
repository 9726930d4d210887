/*
 * Describes the pets as templates and sets up the manager that summons them. Personal pets find
 * their way with a navigation agent and carry a bowl, mood effects, a greeting zone and a shape to
 * tap; world pets get a character controller and a place in the shop's preview.
 * RegisterPetTemplates stores functions that build a pet on demand, and BuildPetManager then gives
 * the manager the names, effect, windows and handlers. Registration has to come first: the manager
 * looks up the summoning effect among the templates and goes without it if it is not there.
 */
#include "scenes/pets/pet_scenes.h"

#include "content/pets/pet_models.h"
#include "living/pets/ai_vorn_pet.h"
#include "living/pets/pet_manager.h"
#include "living/pets/pet_windows.h"
#include "living/pets/vorn_pet.h"
#include "platform/animation/animator.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/character_controller.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/rooms/rooms.h"
#include "platform/rooms/view.h"
#include "platform/scene/resources.h"
#include "platform/scene/templates.h"
#include "scenes/kit/kit.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

using namespace theme;

// Used both to register the effect and to find it again, so the two cannot drift apart.
constexpr const char* kSummonEffect = "Effects/PetSummon";
constexpr int kTreats = 15;
constexpr float kGreetingRadius = 1.2f;
constexpr Vec3 kCityBakeBox{40, 12, 40};
constexpr float kCityCellSize = 0.3f;

struct PersonalDesign {
  const char* name;
  PetSpecies species;
  PetType type;
};
constexpr PersonalDesign kPersonal[] = {
    {"VornPetTypeA", PetSpecies::Dog, PetType::Dog},
    {"VornPetTypeB", PetSpecies::Cat, PetType::Cat},
};

/// Where a pet stands in the shop's preview, beside the avatar; each world pet turns by its own angle.
constexpr PetKeeper::ShopPlacement kShopPlacement{.position = {-0.4f, 0, 0.2f}, .angle = 20, .scale = 1.6f};

// Only the angle is per pet; position and scale come from kShopPlacement.
struct WorldDesign {
  const char* name;
  PetSpecies species;
  float shopAngle;
};
constexpr WorldDesign kWorld[] = {
    {"VornPetRabbit", PetSpecies::Rabbit, 20},
    {"VornPetPenguin", PetSpecies::Penguin, 30},
    {"VornPetChick", PetSpecies::Chick, 10},
};

/// A root that the room copies: its pose and its animator's parameters go to everyone.
Animator& Networked(Object& root, AnimatorControllerPtr motions) {
  auto& view = root.Add<RoomView>();
  view.syncPose = true;
  auto& animator = root.Add<Animator>(std::move(motions));
  view.SyncAnimator(&animator);
  return animator;
}

// The root carries what moves and decides, and the children hold what is shown, hidden or touched
// on its own. AIVornPet receives a reference to each part it drives, so a part added here also
// needs its field set.
void BuildPersonalPet(Object& root, const PersonalDesign& design) {
  Object& model = root.AddChild("Model");
  const PetFigure figure = BuildPetFigure(model, design.species);
  Networked(root, PersonalPetMotions());
  auto& face = figure.body->Add<PetFace>();
  face.faces = figure.faces;

  auto& agent = root.Add<NavMeshAgent>();
  // From rest the agent reaches full speed in 1.8 / 10 = 0.18 seconds, and at 540 degrees a second
  // it turns right round in two thirds of a second.
  agent.speed = 1.8f;
  agent.acceleration = 10;
  agent.angularSpeed = 540;
  agent.radius = 0.15f;

  auto& pet = root.Add<AIVornPet>();
  pet.petType = design.type;
  pet.clip = PetVoice(design.species);
  pet.neck = figure.neck;
  pet.agent = agent;

  Object& bowl = root.AddChild("Bowl", {0, 0, 0.4f});
  bowl.Add<MeshRenderer>(PetBowlMesh());
  auto& food = bowl.Add<AIVornPetFood>();
  const MeshPtr piece = PetTreatMesh(design.species);
  for (int i = 0; i < kTreats; ++i) {
    // Five treats make a layer, and each layer is turned by 20 degrees and lies 0.012 higher.
    // Treat 7 is in the second layer: 504 + 20 = 524 degrees, which is 164, at a reach of 0.055
    // and a height of 0.072.
    const float angle = glm::radians(360.0f * static_cast<float>(i) / 5 + 20.0f * static_cast<float>(i / 5));
    // The reach cycles through 0.03, 0.055 and 0.08. As three does not divide five, each layer
    // starts at another point of the cycle, and the heap looks less regular.
    const float reach = 0.03f + 0.025f * static_cast<float>(i % 3);
    Object& treat = bowl.AddChild(
        "Treat", {reach * std::cos(angle), 0.06f + 0.012f * static_cast<float>(i / 5), reach * std::sin(angle)});
    treat.Add<MeshRenderer>(piece);
    // The list runs from the bottom up: 0 to 4 are the lowest layer, 10 to 14 the top one.
    food.treat.emplace_back(treat);
  }
  bowl.SetActive(false);
  pet.food = food;

  // The same number picks the mesh and the place in EFX: 0 is contentment, 1 is joy. Both float
  // 0.12 above the figure's height, so they clear a tall pet as well as a small one.
  for (int which = 0; which < 2; ++which) {
    Object& effect = root.AddChild(which == 0 ? "MoodContent" : "MoodJoy", {0, figure.height + 0.12f, 0});
    effect.Add<MeshRenderer>(PetMoodEffectMesh(which));
    effect.SetActive(false);
    pet.EFX[which] = effect;
  }

  Object& greeting = root.AddChild("Greeting");
  greeting.SetLayer(Layers::Number("IgnoreRaycast"));
  // As a trigger the sphere only reports who comes within its radius; it stops nobody.
  auto& volume = greeting.Add<SphereCollider>(kGreetingRadius);
  volume.SetTrigger(true);
  pet.greeting = volume;

  // Solid, for a tap's ray meets no trigger; on the avatars' layer, which the avatars walk through.
  Object& tap = root.AddChild("Tap");
  tap.SetLayer(Layers::Number("Player"));
  // Centred at half the figure's height, the box reaches from the ground to the top of the pet.
  tap.Add<BoxCollider>(Vec3(0.35f, figure.height, 0.5f), Vec3(0, figure.height / 2, 0));
  tap.Add<AIVornPetRayCheck>();
}

void BuildWorldPet(Object& root, const WorldDesign& design) {
  constexpr float kRadius = 0.15f, kHeight = 0.4f;
  Object& model = root.AddChild("Model");
  BuildPetFigure(model, design.species);
  auto& animator = Networked(root, WorldPetMotions());
  // The centre at 0.2 puts the foot of the 0.4 high capsule at the root's origin, so the pet
  // stands on the ground and not in it.
  auto& controller = root.Add<CharacterController>(kRadius, kHeight, kUp * (kHeight / 2));
  // Everything blocks the pet but the avatars, so a player in its way cannot hold it up.
  controller.blockedBy = ~Layers::Mask("Player");
  auto& pet = root.Add<VornPet>();
  pet.animator = animator;
  pet.Controller = controller;
  pet.shopPosition = kShopPlacement.position;
  pet.shopAngle = design.shopAngle;
  pet.shopScale = kShopPlacement.scale;
}

void BuildSummonEffect(Object& root) { root.Add<MeshRenderer>(PetSummonMesh()); }

// The windows. Their components do what the buttons say.
void BuildNameWindow(Object& window) {
  // Naming takes two steps: Next leads on from the card with the input field, and Yes or No
  // answers the question laid over it. The component on the window handles all four buttons.
  auto& naming = window.Add<AIVornPetNameUI>();
  Object& card = Card(Backdrop(Stretch(window), "Backdrop"), "Card", Anchor::Centre, {760, 0});
  Heading(card, {.ko = "펫 이름 짓기", .en = "Name your pet"});
  Body(card, {.ko = "함께 지낼 펫의 이름을 지어 주세요.", .en = "Give the pet that will live with you a name."});
  naming.inputField = InputField(card, {.ko = "이름", .en = "Name"}, {.ko = "이름을 입력하세요", .en = "Type a name"});
  Object& buttons = ButtonRow(card);
  BackKey(SecondaryButton(buttons, {.ko = "닫기", .en = "Close"})).onClick.Connect(naming, &AIVornPetNameUI::Exit);
  PrimaryButton(buttons, {.ko = "다음", .en = "Next"}).onClick.Connect(naming, &AIVornPetNameUI::Next);

  Object& question = Stretch(window.AddChild("Confirm"));
  Object& confirm = Card(Backdrop(question, "Backdrop"), "Card", Anchor::Centre, {640, 0});
  Tinted(Icon(confirm, "pets", kTapSize), kPrimary);
  Centred(Strong(confirm, {.ko = "이 이름으로 할까요?", .en = "Shall we use this name?"}));
  Object& choices = ButtonRow(confirm);
  SecondaryButton(choices, {.ko = "아니요", .en = "No"}).onClick.Connect(naming, &AIVornPetNameUI::No);
  PrimaryButton(choices, {.ko = "예", .en = "Yes"}).onClick.Connect(naming, &AIVornPetNameUI::Yes);
  // UI is the question alone, not the whole window: hiding it uncovers the card with the typed
  // name still there.
  naming.UI = question;
  naming.UI->SetActive(false);
}

void BuildWalkWindow(Object& window) {
  // Both answers go to the component, "No" included, so closing the window is left to it and not
  // done by the button.
  auto& walk = window.Add<AIVornPetPicnicUI>();
  Object& card = Card(Backdrop(Stretch(window), "Backdrop"), "Card", Anchor::Centre, {760, 0});
  Tinted(Icon(card, "directions_walk", kTapSize), kPrimary);
  Heading(card, {.ko = "산책", .en = "A walk"});
  Body(card, {.ko = "펫과 함께 산책할까요? 끝까지 걸으면 호감도가 올라요.",
              .en = "Go for a walk with your pet? Finish it and your pet grows fonder of you."});
  Object& choices = ButtonRow(card);
  BackKey(SecondaryButton(choices, {.ko = "아니요", .en = "No"})).onClick.Connect(walk, &AIVornPetPicnicUI::No);
  PrimaryButton(choices, {.ko = "예", .en = "Yes"}).onClick.Connect(walk, &AIVornPetPicnicUI::Yes);
}

// Registers eight pictures, from "Icons/Pet/Dog20" to "Icons/Pet/Cat80". The species and grade are
// captured by copy, for the loop's variables are gone once it ends.
void RegisterMoodPictures() {
  for (const auto& [kind, species] : {std::pair{"Dog", PetSpecies::Dog}, std::pair{"Cat", PetSpecies::Cat}}) {
    for (const int grade : {20, 40, 60, 80}) {
      Resources<Sprite>::Register(fmt::format("Icons/Pet/{}{}", kind, grade),
                                  [species, grade] { return Sprite::Make(PetMoodPicture(species, grade)); });
    }
  }
}

}  // namespace

void RegisterPetTemplates() {
  for (const PersonalDesign& design : kPersonal) {
    const std::string path = PetManager::kPetPath + std::string(design.name);
    // The design is captured by reference, which holds because the array lives as long as the
    // program. A design from a local list would have to be copied.
    Templates::Register(path, [&design](Object& root) { BuildPersonalPet(root, design); });
    Rooms::AllowTemplate(path);
    // Only personal pets are entered here, so a path's presence in the map also tells the two
    // kinds apart.
    PetManager::aiPetKinds[path] = design.type;
  }
  for (const WorldDesign& design : kWorld) {
    const std::string path = PetManager::kPetPath + std::string(design.name);
    Templates::Register(path, [&design](Object& root) { BuildWorldPet(root, design); });
    Rooms::AllowTemplate(path);
  }
  // Unlike the pets, the effect is not allowed as a room template; it is registered for local use.
  Templates::Register(kSummonEffect, BuildSummonEffect);
  RegisterMoodPictures();
}

// Bare names without the "Pet/" path, personal pets first and then world pets, each in its table's
// order.
std::vector<std::string> PetTemplateNames() {
  std::vector<std::string> names;
  for (const PersonalDesign& design : kPersonal) names.emplace_back(design.name);
  for (const WorldDesign& design : kWorld) names.emplace_back(design.name);
  return names;
}

PetManager& BuildPetManager(UIManager& ui, bool withCityBaker) {
  ui.PetNameAlert = {"PetNameWindow", BuildNameWindow};
  ui.PetPlayAlert = {"PetWalkWindow", BuildWalkWindow};
  Object& holder = Object::Create("PetManager");
  auto& manager = holder.Add<PetManager>();
  manager.Customs = PetTemplateNames();
  // The dog and the cat stand where the world pets do.
  manager.personalShopPlacement = kShopPlacement;
  if (const Template* effect = Templates::Find(kSummonEffect)) manager.SpawnEffect = *effect;
  // The handler looks for the component on the window it is given, and does nothing if there is
  // none.
  ui.onPetNameWindow.Connect(manager, [](Object& window, PetType type, const std::string& code) {
    if (const Ref naming = window.Get<AIVornPetNameUI>()) naming->Init(type, code);
  });
  ui.onPetPicnicWindow.Connect(manager, [](Object& window) {
    if (const Ref walk = window.Get<AIVornPetPicnicUI>()) walk->Init();
  });
  if (withCityBaker) {
    Object& bakerObject = Object::Create("PetNavMeshBaker");
    auto& surface = bakerObject.Add<NavMeshSurface>();
    surface.size = kCityBakeBox;
    // The centre's height is 12 / 2 - 2 = 4, so the box spans from 2 below the ground's zero to 10
    // above it and takes in ground that dips.
    surface.center = {0, kCityBakeBox.y / 2 - 2, 0};
    // Only these layers shape the walkable surface, so avatars do not leave holes in it.
    surface.layers = Layers::Mask("VornTile", "StaticObject", "VoxelObject");
    surface.settings.cellSize = kCityCellSize;
    auto& baker = bakerObject.Add<NavMeshBaker>();
    baker.surfaces = surface;
    manager.navMeshBaker = baker;
  }
  return manager;
}

}  // namespace vorn
