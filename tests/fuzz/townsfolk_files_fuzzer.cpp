/*
 * Loads an NPC file and a dialogue file into a manager, fires the trigger of each spawner and
 * checks the NPCs against the records of zone seoul. Each NPC is then moved one step and asked for
 * a line. Parsing comes before any object is made, so bad JSON can return without cleaning up.
 */
#include "living/npc/npc_manager.h"
#include "living/npc/vorn_npc.h"
#include "platform/json/record.h"
#include "platform/widgets/graphic.h"

using namespace vorn;

namespace {

void BuildBody(Object& body) {
  body.Add<CharacterController>();
  body.AddChild("Name").Add<Label>();
}

}  // namespace

/// The input is an NPC file, then a zero byte and a dialogue file. Every record of the zone becomes an NPC, as if the
/// player had walked into each spawner.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  const size_t split = input.find('\0');
  NPCInfomations file;
  std::vector<std::string> lines;
  try {
    file = ParseJson<NPCInfomations>(input.substr(0, split));
    // Without a zero byte the whole input is the NPC file and the dialogue stays empty.
    if (split != std::string_view::npos) lines = ParseJson<std::vector<std::string>>(input.substr(split + 1));
  } catch (const JsonError&) {
    return 0;
  }
  Object& holder = Object::Create("NPCManager");
  NPCManager& manager = holder.Add<NPCManager>();
  manager.npcTemplate = {"Body", BuildBody};
  manager.vornNPCSpawner = {"Spawner", [](Object& spawner) { spawner.Add<VornNPCSpawner>(); }};
  manager.TakeDialog(lines, "Mina");
  if (manager.dialog.size() != lines.size()) std::abort();
  for (size_t i = 0; i < lines.size(); ++i) {
    // A line that held the {0} placeholder must have lost it once TakeDialog was given a name.
    if (lines[i].find("{0}") != std::string::npos && manager.dialog[i].find("{0}") != std::string::npos) std::abort();
  }

  manager.TakeFile(file, "seoul");
  for (VornNPCSpawner* spawner : Object::FindAllOfType<VornNPCSpawner>()) {
    if (spawner->triggerEvent) spawner->triggerEvent();
  }
  size_t expected = 0;
  for (const NPCInfomation& record : file.infomations) expected += record.zoneId == "seoul" ? 1 : 0;
  if (manager.VornNPCs().size() != expected) std::abort();
  // The two counters differ: i walks all records and made only those of seoul. If record 0 is in
  // another zone, record 1 is matched with NPC 0.
  for (size_t i = 0, made = 0; i < file.infomations.size(); ++i) {
    const NPCInfomation& record = file.infomations[i];
    if (record.zoneId != "seoul") continue;
    auto* npc = dynamic_cast<VornDynamicNPC*>(manager.VornNPCs()[made++].Get());
    if (!npc || npc->object.Position().y != 0 || npc->MakeInfomation().name != record.name) std::abort();
    // A move area of three entries counts as none.
    const bool fourOrMore = record.moveArea && record.moveArea->size() >= 4;
    if (npc->moveArea.has_value() != fourOrMore) std::abort();
    npc->MoveNPC(0.1f);
    (void)npc->PickLine();
  }
  // The list of roots is copied first, so the walk does not depend on a live list that DestroyNow
  // may change.
  for (Object* root : std::vector<Object*>(Object::Roots().begin(), Object::Roots().end())) root->DestroyNow();
  return 0;
}
