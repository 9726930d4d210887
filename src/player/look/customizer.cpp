/*
 * Turns a look, which is a character type and an index for each slot, into the set of objects that
 * are shown. Wear is the path for a whole look: ChangeRoot hides the old parts, sorts the new
 * root's children into `slots` and wears the first of each, and SetPart then swaps in the chosen
 * ones. The order matters, because an index means nothing until the slots hold the alternatives of
 * its type. Uploading, publishing and merging read the worn indices back from the same `slots`.
 */
#include "player/look/customizer.h"

#include "backend/server_manager.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/render/mesh.h"
#include "platform/rooms/rooms.h"
#include "platform/storage/files.h"

namespace vorn {
namespace {

// The first word that matches in slot order decides, so a name with both "Hair" and "Head" goes to
// the hair slot.
std::optional<Parts> SlotOf(const Object& part) {
  for (int slot = 0; slot < kPartCount; ++slot) {
    if (part.name.find(Customizer::meshDelimiters[slot]) != std::string::npos) return static_cast<Parts>(slot);
  }
  return std::nullopt;
}

}  // namespace

void Customizer::Slot::Show(bool shown) const {
  if (worn >= 0 && alternatives[worn].Part) alternatives[worn].Part->SetActive(shown);
}

void Customizer::OnCreate() {
  if (std::exchange(contstrctor, true)) return;
  if (object.ChildCount() > 0) object.Child(0).SetLocalRotation({});
  AddCommand("ChangeCharacterType", &Customizer::ChangeCharacterType);
  AddCommand("SetPart", [this](Parts slot, int index) { SetPart(slot, index); });
  AddCommand("SyncAvatarData", &Customizer::SyncAvatarData);
  AddCommand("ToggleUpperBodyMode", &Customizer::ToggleUpperBodyMode);
  AddCommand("LoadUsableAvatarInfo", &Customizer::LoadUsableAvatarInfo);
  AddCommand("SaveUsableAvatar", [this] { SaveUsableAvatar(); });
  AddCommand("DoCombineMeshs", [this] { DoCombineMeshs(); });
  AddCommand("DoUndoCombineMeshs", [this] { DoUndoCombineMeshs(); });
}

bool Customizer::IsModular(int type) const {
  return type >= 0 && type < static_cast<int>(CharacterTypes::eCnt) && type < std::ssize(meshsRoot) && meshsRoot[type];
}

const Customizer::Slot* Customizer::Find(Parts slot) const {
  const auto index = static_cast<size_t>(slot);
  return index < slots.size() ? &slots[index] : nullptr;
}

void Customizer::SetMeshCostume(int type) {
  if (!IsOneBody(static_cast<CharacterTypes>(type))) return ChangeRoot(type);
  if (type < kCharacterTypeCount) curMeshIdx = type;
}

void Customizer::ChangeCharacterType(CharacterTypes type) {
  // Raised before ChangeRoot checks the type, so listeners also hear of one that it turns down.
  if (preview) onPreviewType(type);
  ChangeRoot(static_cast<int>(type));
}

void Customizer::ChangeRoot(int type) {
  const bool costume = IsOneBody(static_cast<CharacterTypes>(type)) && type < kCharacterTypeCount;
  if (OneBody || (!costume && !IsModular(type))) return;
  // The exchange resets the slot and hides the part it wore in one step. On the costume path the
  // slots then stay empty, and `curMeshIdx` keeps the last modular type.
  for (Slot& slot : slots) std::exchange(slot, {}).Show(false);
  if (!costume) {
    curMeshIdx = type;
    TakeSkeletonOf(*meshsRoot[type]);
    for (Object* part : meshsRoot[type]->Children()) {
      if (const auto slot = SlotOf(*part)) slots[static_cast<int>(*slot)].alternatives.push_back({part});
    }
    // Each slot that has an alternative raises `onLookChanged` here, and the end of the method
    // raises it once more: five filled slots make six signals.
    for (int slot = 0; slot < kPartCount; ++slot) SetPart(static_cast<Parts>(slot), 0);
  }
  // The root may have been hidden when it was last worn.
  SetRendered(true);
  onLookChanged();
}

void Customizer::TakeSkeletonOf(const Object& meshRoot) {
  const auto costume = meshRoot.Parent() ? meshRoot.Parent()->Get<CostumeAvatar>() : nullptr;
  if (!costume) return;
  if (const auto animator = object.Get<Animator>()) animator->Rebind();
  for (const auto& [bone, localPosition] : costume->GetAvatar()) {
    if (bone) bone->SetLocalPosition(localPosition);
  }
}

void Customizer::SetPart(Parts slot, int index) {
  // GetPart rejects a bad slot as well as a bad index, so the cast below stays inside the array.
  if (OneBody || !GetPart(slot, index)) return;
  Slot& chosen = slots[static_cast<int>(slot)];
  if (chosen.worn == index) return;
  // Show acts on `worn`, so the old part must be hidden before the index changes.
  chosen.Show(false);
  chosen.worn = index;
  chosen.Show(true);
  onLookChanged();
}

void Customizer::SetPart(Parts slot, std::string_view name) {
  const auto alternatives = GetParts(slot);
  const auto named =
      std::ranges::find_if(alternatives, [&](const auto& it) { return it.Part && it.Part->name == name; });
  // An unknown name gives the end of the list, say 4 for four alternatives, which GetPart then
  // rejects.
  SetPart(slot, static_cast<int>(named - alternatives.begin()));
}

const VornAvatarParts* Customizer::GetPart(Parts slot, int index) const {
  const auto alternatives = GetParts(slot);
  return index >= 0 && index < std::ssize(alternatives) ? &alternatives[index] : nullptr;
}

std::span<const VornAvatarParts> Customizer::GetParts(Parts slot) const {
  if (const Slot* found = Find(slot)) return found->alternatives;
  return {};
}

int Customizer::GetCurPartIdx(Parts slot) const { return Find(slot) ? Find(slot)->worn : -1; }

// Letters are tried in alphabetical order wherever they stand in the name: "Shirt_C_B" gives 1,
// since "_B" is tried before "_C".
int Customizer::CheckPartIdx(std::string_view name) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (name.find(std::string{'_', letter}) != std::string_view::npos) return letter - 'A';
  }
  return -1;
}

UserAvatarData Customizer::GetAvatarData() const {
  UserAvatarData data{.charType = curMeshIdx};
  for (int slot = 0; slot < kPartCount; ++slot) data.customCfg[slot] = {slot, slots[slot].worn};
  return data;
}

void Customizer::Wear(int type, std::span<const CustomizerConfiguration> pairs) {
  ChangeCharacterType(static_cast<CharacterTypes>(type));
  for (const CustomizerConfiguration& pair : pairs) SetPart(pair);
}

void Customizer::SyncAvatarData() {
  // This copy is needed, since SetAvatarDesc below can empty the slots and fill them again before
  // the indices are applied.
  const UserAvatarData data = GetAvatarData();
  if (const auto server = ServerManager::Inst()) server->UploadUserAvatarData(data, {});
  SetAvatarDesc(data);
  if (Rooms::InRoom()) Rooms::SetProperties({{"Avatar", RoomType<UserAvatarPacket>::Pack(GetAvatarPacket())}});
}

// A merged mesh hangs on the body itself and not on the mesh root, so both have to be switched.
void Customizer::SetRendered(bool shown) {
  isRendered = shown;
  if (const auto root = GetMeshCostumeRootForPrevImage()) root->SetActive(shown);
  if (resultMergeObject) resultMergeObject->SetActive(shown);
}

void Customizer::ToggleUpperBodyMode() {
  upperBodyMode = !upperBodyMode;
  for (const Parts slot : {Parts::ePants, Parts::eShoes}) Find(slot)->Show(!upperBodyMode);
}

Ref<Object> Customizer::GetMeshCostumeRootForPrevImage() const {
  const int index = OneBody ? 0 : curMeshIdx;
  return IsModular(index) ? meshsRoot[index] : nullptr;
}

void Customizer::LoadUsableAvatarInfo() {
  const auto server = ServerManager::Inst();
  if (!server) return;
  server->UsableAvatarDownload({*this, [this](const UserUsableAvatars& list) {
                                  for (const UserUsableAvatar& entry : list.avatars) {
                                    // Entries for another type are skipped, and so are indices
                                    // that this body lacks. ChangeRoot builds the alternatives
                                    // anew as usable, so these marks last until the next change of
                                    // root.
                                    if (entry.types != GetCharacterTypes() || !GetPart(entry.parts, entry.idx))
                                      continue;
                                    slots[static_cast<int>(entry.parts)].alternatives[entry.idx].Usable = entry.usable;
                                  }
                                }});
}

void Customizer::SaveUsableAvatar() const {
  UserUsableAvatars list;
  if (const auto server = ServerManager::InstIfAny()) list.userId = server->loginedUserInfo.id;
  // The walk ends at the first type without a root. The index comes from the letter in the name,
  // which matches the position that LoadUsableAvatarInfo uses only while the letters run from A
  // without a gap.
  for (int type = 0; IsModular(type); ++type) {
    for (const Object* part : meshsRoot[type]->Children()) {
      if (const auto slot = SlotOf(*part)) {
        list.avatars.push_back(
            {static_cast<CharacterTypes>(type), *slot, Random().Chance(0.5f), CheckPartIdx(part->name)});
      }
    }
  }
  const Path file = Device::DataFolder() / "UsableAvatar.json";
  if (!WriteFile(file, AsBytes(DumpJson(list)))) Log::Error("Could not write {}", file.string());
}

MeshCombiner::Meshes Customizer::GetCurSkinnedMesh() const {
  std::vector<Ref<Object>> worn;
  for (const Slot& slot : slots) {
    if (slot.worn >= 0) worn.push_back(slot.alternatives[slot.worn].Part);
  }
  return GetAllSkinnedMeshsValidatedToCombine(worn);
}

float Customizer::CrownHeight() const {
  float crown = 0;
  const auto reach = [&crown](const SkinnedMeshRenderer& renderer) {
    if (const MeshPtr& mesh = renderer.GetMesh()) crown = std::max(crown, mesh->LocalBounds().max.y);
  };
  if (OneBody) {
    // ChangeRoot fills no slots for a one-body character, so its mesh is read from the root.
    if (!meshsRoot.empty() && meshsRoot[0]) {
      if (const auto costume = meshsRoot[0]->Get<SkinnedMeshRenderer>()) reach(*costume);
    }
    return crown;
  }
  for (const Ref<SkinnedMeshRenderer>& part : GetCurSkinnedMesh()) {
    if (part) reach(*part);
  }
  return crown;
}

}  // namespace vorn
