#include "backend/records/quest.h"
#include "backend/server_manager.h"
#include "platform/json/record.h"
#include "quests/quest_rules.h"

using namespace vorn;

/// The input is a count reply per byte, a zero byte, then a player's quest file. Each condition's count comes from the
/// replies in turn; the file is then saved as a claim saves it and read back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  const size_t split = input.find('\0');
  if (split == std::string_view::npos) return 0;
  UserQuestInfo info;
  try {
    info = ParseJson<UserQuestInfo>(input.substr(split + 1), JsonKeys::IgnoreCase);
  } catch (const JsonError&) {
    return 0;
  }
  Object& holder = Object::Create("Board");
  holder.Add<ServerManager>().loginedUserInfo.id = "fuzz";
  std::vector<VornQuest> all = info.succeedList;
  all.insert(all.end(), info.unresolvedList.begin(), info.unresolvedList.end());
  size_t reply = 0;
  for (VornQuest& quest : all) {
    std::string shown;
    bool met = true;
    for (const Json& condition : quest.conditions) {
      const auto pair = quests::ReadPair(condition);
      if (!pair || !quests::CountOf(pair->key)) continue;
      const int count = reply < split ? static_cast<uint8_t>(input[reply++]) : 0;
      shown = quests::WithProgress(shown, quest.description.value_or(""), pair->key, count, pair->value);
      met &= count >= pair->value;
    }
    for (const Json& reward : quest.rewards) quests::ReadPair(reward);
    if (met) quest.succeed = true;
  }
  const UserQuestInfo saved = UserQuestInfo::Split(all);
  const std::string text = DumpJson(saved);
  const UserQuestInfo again = ParseJson<UserQuestInfo>(text, JsonKeys::IgnoreCase);
  // What the board writes reads back as the same file.
  if (DumpJson(again) != text) std::abort();
  if (again.succeedList.size() + again.unresolvedList.size() != all.size()) std::abort();
  holder.DestroyNow();
  return 0;
}
