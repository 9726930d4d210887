/*
 * Fills the courtyard with townsfolk and animals, and puts a panel of text service calls beside
 * them. BuildLawn makes the figures, gives each the component that drives it, and schedules the
 * baking of the surface that the animals walk on. BuildTextPanel puts the conversation, key and
 * dialogue components on one object and connects buttons to them. Replies, failures and results of
 * the requests all end in one answer label, so the latest to arrive replaces what was there.
 */
#include <fmt/format.h>

#include "backend/server_manager.h"
#include "content/modelling/palette.h"
#include "content/vehicles/cars.h"
#include "core/build_settings.h"
#include "core/language.h"
#include "core/update_manager.h"
#include "living/npc/chat_gpt_area.h"
#include "living/npc/dynamic_animal.h"
#include "living/npc/npc_manager.h"
#include "living/npc/vorn_npc.h"
#include "living/text_service/conversation.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/rooms/view.h"
#include "platform/scene/templates.h"
#include "player/look/customizer.h"
#include "scenes/avatar/avatar_look.h"
#include "scenes/kit/kit.h"
#include "scenes/sandbox/sandbox.h"

namespace vorn {
namespace {

using namespace theme;
using Verbrix::ChatGPTConversation;

constexpr Vec3 kYard{8, 4, 8};
constexpr const char* kPromptKo = "당신은 도넛 가게 주인입니다. 손님이 맛을 고르면 도넛을 건네세요.";
constexpr const char* kPromptEn = "You run a donut stand. When a customer picks a flavour, hand the donut over.";

// Sets up what all the animals share. The caller adds what its kind of movement needs: a target
// for Follow, a box for Square. The returned reference stays good after the local Ref ends, since
// the scene keeps the object.
Object& Animal(const char* path, Vec3 at, DynamicAnimal::MoveType move) {
  const Ref<Object> animal = Instantiate(path, {.position = at});
  auto& patrol = animal->Add<DynamicAnimal>();
  patrol.moveType = move;
  patrol.patrolRadius = 2;
  patrol.maxPatrolInterval = 4;
  return *animal;
}

/// The people and animals of the lawn: a dancer, two bodies of random looks, a car that the room would share, and
/// animals of the three kinds on a walkable surface of their own.
void BuildLawn() {
  const Ref<Object> dancer = Instantiate("NPC/Body", {.position = Vec3(0, 0, 0.5f), .rotation = Euler(0, 180, 0)});
  NPCInfomation record;
  record.name = Language::IsEnglish() ? "Dancer" : "댄서";
  record.costume = static_cast<int>(CharacterTypes::eWomanA);
  // Repeats the z at which the body was placed, so that the record and the object agree.
  record.posz = 0.5f;
  record.moveArea.reset();
  dancer->Add<VornStaticNPC>().Init(record);

  // Two bodies, one on each side of the dancer and half a unit behind. They are dressed with eCnt
  // rather than a named character, and AICustomizer gets the resulting Customizer to work on.
  for (const float x : {-1.3f, 1.3f}) {
    Object& body = Object::Create("RandomBody", {});
    body.SetPosition({x, 0, 1});
    body.SetEulerAngles({0, 180, 0});
    Customizer& look = DressAvatar(body, CharacterTypes::eCnt);
    body.SetLocalScale(Vec3(0.33f));
    body.Add<AICustomizer>().cstr = look;
  }

  Object& car = Object::Create("AICar");
  car.SetPosition({-3, 0, 1.5f});
  car.SetEulerAngles({0, 90, 0});
  car.Add<MeshRenderer>(CarModel::Body(2));
  car.Add<RoomView>("AICar");
  car.Add<AICar>();

  auto& yard = Object::Create("AnimalYard").Add<NavMeshSurface>();
  yard.size = kYard;
  yard.layers = Layers::Mask("VornTile", "Default");
  // Narrower than the gaps the small animals use: the surface is held back 0.15 from walls and
  // obstacles.
  yard.settings.agentRadius = 0.15f;
  // The delay lets the builder return first, so the bake sees the finished scene and not a
  // half-built one.
  yard.CallAfter(0.1f, [&yard] { yard.BuildNavMesh(); });
  Animal("Animals/Rabbit", {2, 0, -1}, DynamicAnimal::MoveType::Free);
  // Made before the ducklings, which take it as their target. They start at x -2.4 and -2.7, just
  // behind it.
  Object& duck = Animal("Animals/Duck", {-2, 0, -1}, DynamicAnimal::MoveType::Free);
  for (int i = 0; i < 2; ++i) {
    Animal("Animals/Duckling", {-2.4f - 0.3f * static_cast<float>(i), 0, -1.3f}, DynamicAnimal::MoveType::Follow)
        .Get<DynamicAnimal>()
        ->target = duck;
  }
  // The box spans x from -1 to 2, y from 0 to 1 and z from -3.25 to -1.75. The pigeons start at x
  // -0.5, 0.5 and 1.5, all inside. It is a trigger, so it bounds them without blocking anything.
  Object& box = Object::Create("PigeonBox");
  box.SetPosition({0.5f, 0.5f, -2.5f});
  auto& volume = box.Add<BoxCollider>(Vec3(3, 1, 1.5f));
  volume.SetTrigger(true);
  for (int i = 0; i < 3; ++i) {
    Animal("Animals/Pigeon", {static_cast<float>(i) - 0.5f, 0, -2.5f}, DynamicAnimal::MoveType::Square)
        .Get<DynamicAnimal>()
        ->boxCollider = volume;
  }
}

/// What no screen of the game calls: the completion models, a fresh context, a plain GET, the key-file download, the
/// key's encipherment and a line of the dialogue file.
void BuildTextPanel(Object& canvas) {
  Object& talk = Object::Create("Conversation");
  auto& conversation = talk.Add<ChatGPTConversation>();
  conversation._model = ChatGPTConversation::Model::Davinci;
  // Korean first, then English. The Reset button asks _initialPrompt() for the prompt to start
  // again with.
  conversation._initialPromptList = {kPromptKo, kPromptEn};
  conversation._ApiKey = buildSettings.textServiceKey;
  conversation.language = Language::code;
  auto& manager = talk.Add<ChatGptManager>();
  auto& npcs = talk.Add<NPCManager>();

  Object& card = Place(Card(canvas, "TextService"), Anchor::TopRight, Vec2(kMargin), {600, 0});
  Heading(card, {.ko = "글 생성 서비스", .en = "Text service"});
  Label& answer = Body(card, {.ko = "아직 아무것도 묻지 않았어요.", .en = "Nothing asked yet."});
  answer.wrap = true;
  TextField& sample =
      InputField(card, {.ko = "암호화할 키", .en = "A key to encipher"}, {.ko = "sk-...", .en = "sk-..."});
  // Picks the language when it is called, so a text already shown does not change with a later
  // switch. The buttons copy this lambda, which is local, while the label it refers to belongs to
  // the card.
  const auto show = [&answer](Localized text) { answer.text = text.Get(); };
  conversation.chatGPTResponse.Connect(answer, [&answer](const std::string& reply) { answer.text = reply; });
  conversation.chatGPTFailure.Connect(answer, [show] { show({.ko = "답이 오지 않았어요.", .en = "No reply came."}); });

  Object& firstRow = Row(card);
  const auto button = [](Object& row, const Localized& title, std::function<void()> action) {
    SecondaryButton(row, title).onClick.Connect(row, std::move(action));
  };
  button(firstRow, {.ko = "완성 모델", .en = "Completion"}, [&conversation] {
    // Set on each press, so the request uses the completion model even if something has changed it
    // since the panel was built.
    conversation._model = ChatGPTConversation::Model::Davinci;
    conversation.SendToChatGPT(Language::IsEnglish() ? "A strawberry donut, please" : "딸기 도넛 주세요");
  });
  button(firstRow, {.ko = "새 대화", .en = "Reset chat"}, [&conversation, show] {
    conversation.ResetChat(conversation._initialPrompt());
    show({.ko = "새 대화를 시작했어요.", .en = "A fresh conversation."});
  });
  Object& secondRow = Row(card);
  button(secondRow, {.ko = "GET 요청", .en = "GET"}, [&conversation, &answer] {
    // GetReq only prepares the request and Start runs it. The label changes when one of the two
    // callbacks fires; a reply that is not a JSON object counts as 0 keys.
    conversation.Start(conversation.requests.GetReq<Json>(
        buildSettings.streamingAssetsPath + "/projectVersion.json",
        [&answer](const Json& version) {
          answer.text = fmt::format("projectVersion.json: {} keys", version.IsObject() ? version.AsObject().size() : 0);
        },
        std::nullopt, [&answer] { answer.text = "GET failed"; }));
  });
  button(secondRow, {.ko = "키 파일", .en = "Key file"}, [&manager, &answer] {
    // Written before the call, so that the callback's text comes last. Only the key's length is
    // shown, not the key.
    answer.text = buildSettings.textServiceKeyFileUrl.empty() ? "textServiceKeyFileUrl is not set" : "...";
    manager.GetOpenAIKey([&answer](const std::string& key) {
      answer.text = fmt::format("The key file holds {} characters", key.size());
    });
  });
  Object& thirdRow = Row(card);
  button(thirdRow, {.ko = "키 암호화", .en = "Encipher"}, [&conversation, &sample, show] {
    // GetEncryptKey takes no argument, so the typed key has to be in sampleApiKey beforehand.
    conversation.sampleApiKey = sample.Text();
    conversation.GetEncryptKey();
    show({.ko = "암호화한 키를 로그에 남겼어요.", .en = "The enciphered key is in the log."});
  });
  button(thirdRow, {.ko = "대사 한 줄", .en = "Dialogue"}, [&npcs, &answer] {
    // The sample lines are loaded on the first press only. They cover a name alone, a name with a
    // second placeholder, and no placeholder. Without a server the name is "guest".
    if (npcs.dialog.empty()) {
      const Ref server = ServerManager::InstIfAny();
      npcs.TakeDialog({"{0}님, 안녕하세요!", "{0}님, {1}에도 놀러 오세요.", "평범한 인사"},
                      server ? server->loginedUserInfo.username : std::string("guest"));
    }
    answer.text = npcs.GetDialog();
  });
}

}  // namespace

void BuildTownsfolkExhibit(Object& canvas) {
  Camera& camera = BuildCourtyard();
  camera.object.SetLocalPose({-0.8f, 1.7f, -4.2f}, Euler(16, 8, 0), Vec3(1));
  // Made only when there is none, since one may already exist from an earlier scene. It comes
  // before the panel, whose Dialogue button reads the user's name from it.
  if (!ServerManager::InstIfAny()) Object::Create("ServerManager").Add<ServerManager>();
  Object::Create("UpdateManager").Add<UpdateManager>();
  BuildLawn();
  BuildTextPanel(canvas);
}

}  // namespace vorn
