/*
 * Sets up a lawn where pets can be summoned, spoken to, fed and moved by three rows of buttons.
 * Most buttons go through one PetManager and act on its current vornAIPet, so they do nothing
 * until a dog or cat is out. A visitor stands in for the player whom the pets follow. The walkable
 * surface is baked on the first summons, and the stray is made without the manager. The button
 * handlers outlive the builder, so they copy its local lambdas and refer only to scene objects.
 */
#include "chat/chatting_controller.h"
#include "content/modelling/model.h"
#include "content/modelling/palette.h"
#include "content/pets/pet_models.h"
#include "living/pets/ai_chat_simulator.h"
#include "living/pets/ai_vorn_pet.h"
#include "living/pets/pet_manager.h"
#include "living/pets/stray_pet.h"
#include "living/pets/vorn_pet.h"
#include "platform/animation/animator.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "scenes/hud/bubbles.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/kit/kit.h"
#include "scenes/pets/pet_scenes.h"
#include "scenes/sandbox/sandbox.h"
#include "scenes/sound/sound.h"
#include "ui/bubbles/emoticon_manager.h"
#include "ui/hud/hud_root.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

using namespace theme;

// The Naming button passes the dog's code as the text "13001", so a change here must be made there
// too.
constexpr int32_t kDogCode = 13001, kCatCode = 13002, kRabbitCode = 13003;
// Reaches 4 units each way on x and z, which covers the whole courtyard lawn.
constexpr Vec3 kYard{8, 4, 8};
constexpr Vec3 kVisitorHome{2.5f, 0, -2.5f};

/// Someone for the pets to follow and to greet: it stands where the buttons put it.
Object& Visitor() {
  Object& visitor = Object::Create("Visitor");
  visitor.tag = "MainPlayer";
  visitor.SetPosition(kVisitorHome);
  visitor.Add<MeshRenderer>(Model()
                                .SoftBox({0, 0, 0}, {0.22f, 0.36f, 0.16f}, 0.04f, palette::kBlue)
                                .Ball({0, 0.5f, 0}, Vec3(0.15f), palette::kSkin, 10)
                                .Finish());
  visitor.Add<CapsuleCollider>(0.15f, 0.6f, Vec3(0, 0.3f, 0));
  return visitor;
}

// Shows eight pictures, four grades for each of two animals. The kind is part of the resource
// path, as in Icons/Pet/Dog20, and must stay untranslated; only the caption uses the localized
// name.
void BuildMoodBoard(Object& canvas) {
  Object& board = Place(Card(canvas, "Moods"), Anchor::TopRight, Vec2(kMargin), {560, 0});
  Heading(board, {.ko = "기분 그림", .en = "Mood pictures"});
  for (const auto& [kind, name] : {std::pair{"Dog", Localized{.ko = "강아지", .en = "Dog"}},
                                   std::pair{"Cat", Localized{.ko = "고양이", .en = "Cat"}}}) {
    Object& row = Row(board);
    for (const int grade : {20, 40, 60, 80}) {
      Object& cell = Column(row, kStep / 2);
      const std::string path = fmt::format("Icons/Pet/{}{}", kind, grade);
      Photo(cell, path, Resources<Sprite>::Load(path), Vec2(96));
      Centred(Caption(cell, {.ko = fmt::format("{} {}", name.ko, grade), .en = fmt::format("{} {}", name.en, grade)}));
    }
  }
}

}  // namespace

void BuildPetsExhibit(Object& canvas) {
  Camera& camera = BuildCourtyard();
  camera.object.SetLocalPose({0.6f, 2.2f, -5.2f}, Euler(20, -4, 0), Vec3(1));

  BuildSoundManager();
  // The windows need their templates, and BuildPetManager below takes this UIManager, so both come
  // before it.
  auto& ui = canvas.Add<UIManager>();
  SetWindowTemplates(ui);
  BuildBubbles();
  Object::Create("Chat").Add<ChattingController>();

  auto& yard = Object::Create("Yard").Add<NavMeshSurface>();
  yard.size = kYard;
  yard.layers = Layers::Mask("VornTile");
  PetManager& manager = BuildPetManager(ui, false);
  // The pet records belong to "me", the same id that the List button passes to RegisterPet.
  manager.TakeRecords({{{"dog", "me", "product-pet-dog", "초코", 70, true, {}},
                        {"cat", "me", "product-pet-cat", "나비", 85, false, {}}}});
  Object& visitor = Visitor();

  // Bakes on the first call and finds the data on later ones. The buttons that bring out an animal
  // call it first, so that its agent has a surface to stand on.
  const auto ready = [&yard] {
    if (!yard.HasData()) yard.BuildNavMesh();
  };
  // Code 13001 gives VornPetTypeA and any other code VornPetTypeB. The pet is looked up again
  // after MakeAIPet, and without one there is no target to set.
  const auto summon = [&manager, &visitor, ready](int32_t code) {
    ready();
    manager.MakeAIPet(code == kDogCode ? "VornPetTypeA" : "VornPetTypeB", code);
    if (manager.vornAIPet) manager.vornAIPet->target = visitor;
  };
  // The line is dropped when no AI pet is out or when it has no simulator.
  const auto say = [&manager](const std::string& line) {
    if (manager.vornAIPet && manager.vornAIPet->Simulator()) manager.vornAIPet->Simulator()->SetMessage(line);
  };

  Object& left = Place(Column(canvas), Anchor::BottomLeft, Vec2(kMargin));
  Object& firstRow = Row(left);
  Object& secondRow = Row(left);
  Object& thirdRow = Row(left);
  const auto button = [](Object& row, const Localized& title, std::function<void()> action) {
    HudTextButton(row, title).onClick.Connect(row, std::move(action));
  };
  button(firstRow, {.ko = "강아지", .en = "Dog"}, [summon] { summon(kDogCode); });
  button(firstRow, {.ko = "고양이", .en = "Cat"}, [summon] { summon(kCatCode); });
  // The rabbit is made by MakePet and follows through LoginUsersPet, unlike the dog and cat, which
  // use MakeAIPet and a target.
  button(firstRow, {.ko = "토끼", .en = "Rabbit"}, [&manager, &visitor, ready] {
    ready();
    manager.MakePet("VornPetRabbit", kRabbitCode);
    if (manager.LoginUsersPet) manager.LoginUsersPet->SetOwnerTransform(visitor);
  });
  // Each press adds another stray, which has its own agent and does not replace the pet that the
  // manager holds.
  button(firstRow, {.ko = "떠돌이", .en = "Stray"}, [ready] {
    ready();
    Object& stray = Object::Create("Stray");
    stray.SetPosition({-2, 0, 1});
    BuildPetFigure(stray.AddChild("Model"), PetSpecies::Chick);
    stray.Add<Animator>(WorldPetMotions());
    auto& agent = stray.Add<NavMeshAgent>();
    agent.speed = 0.8f;
    stray.Add<Pet>().na = agent;
  });
  button(firstRow, {.ko = "이름 짓기", .en = "Naming"}, [&ui] { ui.ShowPetNameUI(PetType::Dog, "13001"); });

  // The title follows the language in use, but the line sent to the pet is Korean in either case:
  // the English "Sit" button still says "앉아". The handler copies the line because the list is gone
  // after the loop.
  for (const auto& [title, line] : std::initializer_list<std::pair<Localized, std::string>>{
           {{.ko = "앉아", .en = "Sit"}, "앉아"},
           {{.ko = "점프", .en = "Jump"}, "점프"},
           {{.ko = "개인기", .en = "Trick"}, "개인기"},
           {{.ko = "쉬어", .en = "Rest"}, "쉬어"},
           {{.ko = "기다려", .en = "Stop"}, "기다려"},
           {{.ko = "저리가", .en = "Away"}, "저리가"},
           {{.ko = "웃어", .en = "Smile"}, "웃어"},
           {{.ko = "산책", .en = "Walk"}, "산책"},
       }) {
    button(secondRow, title, [say, line] { say(line); });
  }

  button(thirdRow, {.ko = "간식", .en = "Treat"}, [&manager] {
    if (manager.vornAIPet) manager.UsePetFood(manager.vornAIPet->petType, {});
  });
  button(thirdRow, {.ko = "인사", .en = "Greet"}, [&visitor, &manager] {
    if (!manager.vornAIPet) return;
    const Vec3 at = manager.vornAIPet->object.Position();
    // Toggles between home and a spot beside the pet. With the pet at (1, 0, 1) the visitor goes
    // to (1.6, 0, 1), and the next press takes it back to (2.5, 0, -2.5).
    visitor.SetPosition(visitor.Position() == kVisitorHome ? at + Vec3(0.6f, 0, 0) : kVisitorHome);
  });
  for (const int status : {10, 30, 50, 70, 90}) {
    button(thirdRow, Verbatim(std::to_string(status)), [&manager, status] {
      if (!manager.vornAIPet) return;
      // The record of the current pet's type is written before the manager is told, so that both
      // hold the same status.
      manager.petData[manager.vornAIPet->petType].status = status;
      manager.OnPetDataUpdated(status);
    });
  }
  button(thirdRow, {.ko = "곁으로", .en = "Beside"}, [&manager] { manager.ReSpwanAIPet(); });
  button(thirdRow, {.ko = "순간 이동", .en = "Warp"}, [&manager] { manager.WarpMyWorldPet(); });
  button(thirdRow, {.ko = "목록", .en = "List"}, [&manager] { manager.RegisterPet("me"); });
  BuildMoodBoard(canvas);
  // Last, so that the windows and the signboard lie over the exhibit's buttons.
  Object& top = Layer(canvas, UI2DVisibilityController::kRootName);
  top.Add<UI2DVisibilityController>();
  BuildBoards(top, top, ui);
}

}  // namespace vorn
