#pragma once

#include <string>
#include <vector>

#include "backend/records/npc.h"
#include "core/singleton.h"
#include "platform/scene/templates.h"

namespace vorn {

class VornNPC;

/// The zone's people: it downloads their file once the room is joined, marks where each is to appear, and makes each
/// when the local player first comes near.
class NPCManager : public Manager<NPCManager> {
 public:
  /// What `{1}` of a dialogue line becomes.
  static constexpr const char* kPlaceName = "명동";

  std::vector<Ref<VornNPC>> vornNPCs;
  /// The body: a Customizer, a character controller, a name label among its children and an animator.
  vorn::Template npcTemplate;
  NPCInfomations npcinfos;
  /// A trigger volume with a VornNPCSpawner.
  vorn::Template vornNPCSpawner;
  std::vector<std::string> dialog;
  /// Raised once for each NPC made, with its object.
  Signal<Object&> onSpwanNpc;

  void LoadNPCfromJson();
  void SpawnNPC(const NPCInfomation& record);
  /// A random line of the dialogue file; empty when it has none.
  std::string GetDialog() const;
  void CombineMeshAllNPC();
  const std::vector<Ref<VornNPC>>& VornNPCs() const { return vornNPCs; }
  /// For measurements without them: hides the people made so far, their spawners and what lies below this object,
  /// and makes no more.
  void Park();

  /// What a downloaded file gives: the records of this zone are placed, in file order.
  void TakeFile(NPCInfomations file, const std::string& zoneName);
  void TakeDialog(const std::vector<std::string>& lines, const std::string& userName);

 protected:
  void OnCreate() override;

 private:
  void Make(const NPCInfomation& record);

  bool parked = false;
};

}  // namespace vorn
