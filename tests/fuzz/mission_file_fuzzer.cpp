#include "backend/server_manager.h"
#include "core/scene_names.h"
#include "platform/json/record.h"
#include "platform/storage/local_settings.h"
#include "quests/daily_quest_manager.h"

using namespace vorn;

/// The input is three stored states, a byte each, an event script of three bytes an event, a zero byte, then a zone's
/// mission file as the static-files host would send it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  const size_t split = input.find('\0');
  if (split == std::string_view::npos || split < 3) return 0;
  VornDailyQuest file;
  try {
    file = ParseJson<VornDailyQuest>(input.substr(split + 1), JsonKeys::IgnoreCase);
  } catch (const JsonError&) {
    return 0;
  }
  Object& holder = Object::Create("Missions");
  holder.Add<ServerManager>().loginedUserInfo.username = "fuzz";
  DailyQuestManager& manager = holder.Add<DailyQuestManager>();
  manager.sceneName = kCityScene;
  for (int row = 0; row < 4; ++row) {
    manager.questText[row] = holder.AddChild("Text").Add<Label>();
    manager.rewardText[row] = holder.AddChild("Button").Add<Label>();
  }
  for (int kind = 0; kind < 3; ++kind) {
    manager.SetMissionEnableState(DailyQuestManager::kKinds[kind], static_cast<int8_t>(input[kind]));
  }
  manager.TakeMissionFile(file);
  if (!manager.currentQuestList.empty()) {
    for (int kind = 0; kind < 3; ++kind) {
      const int state = manager.GetMissionEnableState(DailyQuestManager::kKinds[kind]);
      // What is stored after a set-up is always a state that can be shown.
      if (state != -2 && state < 1) std::abort();
    }
  }
  for (size_t at = 3; at + 3 <= split; at += 3) {
    const std::string type(1, static_cast<char>('A' + static_cast<uint8_t>(input[at]) % 4));
    const std::string target = input[at + 2] % 2 ? "" : std::to_string(static_cast<uint8_t>(input[at + 2]) % 5);
    manager.CheckQuest(type, static_cast<uint8_t>(input[at + 1]) % 8, target);
  }
  for (const VornDailyQuestFormatClient& mission : manager.currentQuestList) {
    if (mission.progress < 0 || (mission.progress > mission.endPoint && mission.progress > 0)) std::abort();
  }
  manager.DisplayProgress();
  holder.DestroyNow();
  return 0;
}
