/*
 * Loads the people of the current zone and their lines, and creates each person on demand. A
 * downloaded file is kept and filtered by zone, and every matching record gets a spawner at its
 * position. The spawner holds an action that later builds the body, sets it up from the record and
 * announces it. Dialogue lines arrive by a separate download and have their names filled in as
 * they are stored. Parking sets a flag that the building step checks.
 */
#include "living/npc/npc_manager.h"

#include "backend/server_manager.h"
#include "living/npc/dialogue.h"
#include "living/npc/vorn_npc.h"
#include "map/map_loader.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "player/look/customizer.h"

namespace vorn {

void NPCManager::OnCreate() {
  AddCommand("LoadNPCfromJson", &NPCManager::LoadNPCfromJson);
  AddCommand("CombineMeshAllNPC", &NPCManager::CombineMeshAllNPC);
  AddCommand("GetDialog", [this] { Log::Info("{}", GetDialog()); });
  AddCommand("Park", &NPCManager::Park);
}

void NPCManager::LoadNPCfromJson() {
  const Ref server = ServerManager::Inst();
  server->NPCInfomationDownload({*this, [this](const std::optional<NPCInfomations>& file) {
                                   if (!file) return;
                                   const Ref loader = MapLoader::InstIfAny();
                                   // Without a loader or zone data the name passed on is empty,
                                   // and TakeFile then keeps the records but places nobody.
                                   const VornZoneData* zone = loader ? loader->ZoneData() : nullptr;
                                   TakeFile(*file, zone ? zone->name : std::string());
                                 }});
  server->NPCDialogDownload({*this, [this](const std::vector<std::string>& lines) {
                               const Ref manager = ServerManager::InstIfAny();
                               TakeDialog(lines, manager ? manager->loginedUserInfo.username : std::string());
                             }});
}

void NPCManager::TakeFile(NPCInfomations file, const std::string& zoneName) {
  npcinfos = std::move(file);
  for (const NPCInfomation& record : npcinfos.infomations) {
    // The empty check comes first so that an unknown zone does not match records whose own zoneId
    // is empty.
    if (!zoneName.empty() && record.zoneId == zoneName) SpawnNPC(record);
  }
}

void NPCManager::TakeDialog(const std::vector<std::string>& lines, const std::string& userName) {
  // Lines are appended, so a second call adds to the earlier ones instead of replacing them.
  for (const std::string& line : lines) dialog.push_back(FormatDialogLine(line, userName, kPlaceName));
}

void NPCManager::SpawnNPC(const NPCInfomation& record) {
  const Ref<Object> spawner = Instantiate(vornNPCSpawner, Placement{.position = Vec3(record.posx, 0, record.posz)});
  if (!spawner) return;
  if (const Ref trigger = spawner->Get<VornNPCSpawner>()) {
    // The record is captured by value because the action runs much later, when npcinfos may
    // already hold another file.
    trigger->Init([this, record] { Make(record); });
  }
}

void NPCManager::Park() {
  // The flag covers an action that still fires after the spawners are hidden: Make returns before
  // it creates anything.
  parked = true;
  for (const Ref<VornNPC>& npc : vornNPCs) {
    if (npc) npc->object.SetActive(false);
  }
  for (VornNPCSpawner* spawner : Object::FindAllOfType<VornNPCSpawner>()) spawner->object.SetActive(false);
  for (Object* child : object.Children()) child->SetActive(false);
}

void NPCManager::Make(const NPCInfomation& record) {
  if (parked) return;
  const Ref<Object> made = Instantiate(npcTemplate, Placement{.position = Vec3(record.posx, 0, record.posz)});
  if (!made) return;
  made->name = record.name;
  auto& npc = made->Add<VornDynamicNPC>();
  // Init has to come before the signal, so that listeners receive an NPC that already has its
  // name, costume and lines.
  npc.Init(record);
  vornNPCs.emplace_back(npc);
  onSpwanNpc(*made);
}

std::string NPCManager::GetDialog() const {
  if (dialog.empty()) return {};
  return dialog[Random().Range(0, static_cast<int>(dialog.size()))];
}

void NPCManager::CombineMeshAllNPC() {
  for (const Ref<VornNPC>& npc : vornNPCs) {
    if (npc && npc->customizer) npc->customizer->DoCombineMeshs();
  }
}

}  // namespace vorn
