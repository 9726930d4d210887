/*
 * Dresses avatars from parts or whole costumes and checks which meshes they show and where their
 * corners are drawn. Most tests change a body through the customizer and then compare the names of
 * its visible renderers. Where names are not enough, the corners are computed from the bones and
 * compared exactly. Bodies 0 to 6 are modular, with five slots of three alternatives each, while
 * costumes are a single mesh that has no parts to change.
 */
#include "player/look/customizer.h"

#include "platform/device/device.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/storage/files.h"
#include "scenes/avatar/avatar_look.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

using enum CharacterTypes;
using Names = std::vector<std::string>;

struct CustomizerTest : SceneTest {
  static Customizer& Spawn(CharacterTypes type) {
    Customizer& body = DressAvatar(Object::Create("Avatar"), type);
    body.SetMeshCostume(static_cast<int>(type));
    return body;
  }

  // Lists renderers in the order of the hierarchy. A body whose rendering is off yields an empty
  // list, which the tests rely on.
  static Names Shown(Customizer& body) {
    Names names;
    for (const auto& renderer : body.object.GetAllInChildren<SkinnedMeshRenderer>())
      names.push_back(renderer->object.name);
    return names;
  }

  /// Every corner of every triangle where its bones take it.
  static std::vector<Vec3> Drawn(Customizer& body) {
    std::vector<Vec3> corners;
    for (const auto& renderer : body.object.GetAllInChildren<SkinnedMeshRenderer>()) {
      const MeshData& data = renderer->GetMesh()->Data();
      std::vector<Mat4> poses(data.bindPoses.size());
      renderer->Pose(poses);
      // Goes by index and not by vertex, so two meshes that store their vertices differently still
      // compare equal if they draw the same triangles.
      for (const uint32_t index : data.indices) {
        Vec3 corner;
        for (size_t slot = 0; slot < 4; ++slot) {
          const float weight = data.boneWeights[index].weights[slot];
          // A slot without weight is passed over, so its bone number is not looked up.
          if (weight > 0)
            corner += TransformPoint(poses[data.boneWeights[index].bones[slot]], data.positions[index]) * weight;
        }
        corners.push_back(corner);
      }
    }
    return corners;
  }
};

TEST_F(CustomizerTest, ALookTravelsFromOneBodyToAnother) {
  Customizer& mine = Spawn(eWomanA);
  mine.SetPart(Parts::eHair, 1);
  mine.SetPart(Parts::eShoes, "WomanAShoes_C");
  const UserAvatarPacket packet = mine.GetAvatarPacket();
  // Type 5 is eWomanA. Hair alternative 1 is the mesh ending in _B, and the shoes ending in _C are
  // alternative 2.
  EXPECT_EQ(packet, (UserAvatarPacket{5, {{{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 2}}}}));

  Customizer& copy = Spawn(eManC);
  Step();
  copy.SetAvatarDesc(packet);
  Step();
  EXPECT_EQ(Shown(copy), (Names{"WomanAHair_B", "WomanAHead_A", "WomanAShirt_A", "WomanAPants_A", "WomanAShoes_C"}));
  // The stout body's shoulders have gone with it.
  EXPECT_EQ(Drawn(copy), Drawn(mine));
}

TEST_F(CustomizerTest, NumbersThatNameNothingChangeNothing) {
  Customizer& body = Spawn(eManB);
  // Moves away from the default look first, so that a silent reset to the defaults would show up
  // as a change.
  body.SetPart(Parts::eChest, 2);
  const Names before = Shown(body);
  for (const int type : {7, -1, 24, INT_MAX, INT_MIN}) {
    body.SetMeshCostume(type);
    // Slots run from 0 to 4 and alternatives from 0 to 2, so each of these pairs is out of range
    // in one or both numbers.
    body.SetAvatarDesc(UserAvatarData{type, {{5, 0}, {-1, 1}, {0, 3}, {2, -1}, {INT_MIN, INT_MAX}}});
    body.SetPart(Parts::eHair, "Wig");
    EXPECT_EQ(Shown(body), before) << type;
    EXPECT_EQ(body.GetCharacterTypes(), eManB) << type;
  }
}

TEST_F(CustomizerTest, ACostumeHasNoPartsAndLeavesAModularBodyBare) {
  Customizer& costume = Spawn(eOneBodyKingY);
  costume.SetAvatarDesc(UserAvatarData{.charType = 1});
  EXPECT_EQ(Shown(costume), Names{"Costume"});
  // A costume answers -1 for each slot, and its type stays 23 although a modular type was asked
  // for.
  EXPECT_EQ(costume.GetAvatarData(), (UserAvatarData{23, {{0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}}}));

  Customizer& modular = Spawn(eManD);
  // A costume type takes the parts off a modular body but does not become its type.
  modular.ChangeCharacterType(eOneBodyJ);
  EXPECT_EQ(Shown(modular), Names{});
  EXPECT_EQ(modular.GetCharacterTypes(), eManD);
}

TEST_F(CustomizerTest, HidesAndShowsEveryKindOfBody) {
  Customizer& merged = Spawn(eManA);
  merged.DoCombineMeshs();
  for (Customizer* body : {&Spawn(eManE), &Spawn(eOneBodyY), &merged}) {
    const Names before = Shown(*body);
    body->OffRender();
    // The second call finds nothing visible. It must not replace the remembered parts with an
    // empty list, or OnRender() would bring nothing back.
    body->OffRender();
    EXPECT_EQ(Shown(*body), Names{});
    body->OnRender();
    EXPECT_EQ(Shown(*body), before);
  }

  Customizer& body = Spawn(eManA);
  body.OffRender();
  // Changing the root back and forth while hidden must leave the body able to show its parts
  // again.
  body.ChangeRoot(1);
  body.ChangeRoot(0);
  body.ToggleUpperBodyMode();
  EXPECT_EQ(Shown(body), (Names{"ManAHair_A", "ManAHead_A", "ManAShirt_A"}));
  body.ToggleUpperBodyMode();
  EXPECT_EQ(Shown(body).size(), 5u);
}

TEST_F(CustomizerTest, APartsLetterIsItsPlaceInTheSlot) {
  // The letter after the last underscore counts, so "Hat_C_A" is 0 and not 2. A small letter or an
  // empty name gives -1.
  for (const auto& [name, index] : {std::pair("Shoes_Z", 25), {"Hat_C_A", 0}, {"Hat_c", -1}, {"", -1}}) {
    EXPECT_EQ(Customizer::CheckPartIdx(name), index) << name;
  }
  Spawn(eManA).SaveUsableAvatar();
  const Bytes file = ReadFile(Device::DataFolder() / "UsableAvatar.json").value();
  const auto list = ParseJson<UserUsableAvatars>(std::string(file.begin(), file.end()));
  // Seven bodies with five slots of three alternatives make 105 entries, and idx runs 0, 1, 2 over
  // and over.
  ASSERT_EQ(list.avatars.size(), 7u * 5 * 3);
  for (int i = 0; const UserUsableAvatar& entry : list.avatars) EXPECT_EQ(entry.idx, i++ % 3);
}

TEST_F(CustomizerTest, AMergedBodyMovesAsItsPartsDid) {
  Customizer &merged = Spawn(eManC), &plain = Spawn(eManC);
  const Names parts = Shown(merged);
  // Both bodies get the same pose and dance, so any later difference comes from the merge.
  for (Customizer* body : {&merged, &plain}) {
    body->object.SetLocalPose({3, 1, 2}, Euler(0, 40, 0), Vec3(0.33f));
    body->object.Get<Animator>()->SetTrigger("danceSilly");
  }
  Pass(0.5f);
  // Merges in the middle of the dance, when the bones are away from their rest pose. The second
  // call must leave the first result as it is.
  merged.DoCombineMeshs();
  merged.DoCombineMeshs();
  EXPECT_TRUE(Logged("already merged"));
  Pass(0.4f);
  EXPECT_EQ(Shown(merged), Names{"Combined Meshes"});
  EXPECT_EQ(Drawn(merged), Drawn(plain));

  merged.DoUndoCombineMeshs();
  EXPECT_EQ(Shown(merged), parts);
  EXPECT_FALSE(merged.resultMergeObject);
}

TEST_F(CustomizerTest, AMergeGroupsByMaterialAndLeavesIgnoredPartsOut) {
  Customizer& body = Spawn(eManA);
  // Kept from before the merge, in slot order: hair, head, shirt, pants, shoes.
  const auto worn = body.GetCurSkinnedMesh();
  const MaterialPtr silk = Material::Make({.name = "Silk"});
  worn[0]->SetMaterial(silk);
  worn[2]->SetMaterial(silk);
  body.objectsToIgnore = {worn[4]->object};
  body.DoCombineMeshs();

  EXPECT_EQ(Shown(body), (Names{"ManAShoes_A", "Combined Meshes"}));
  const auto result = body.resultMergeObject->Get<SkinnedMeshRenderer>();
  // Silk comes first because the hair wears it. Its group takes slots 0 and 2, the default
  // material takes 1 and 3, and the ignored shoes stay a renderer of their own.
  EXPECT_EQ(result->Materials(), (std::vector{silk, Material::Default()}));
  const auto indicesOf = [&](int slot) { return worn[slot]->GetMesh()->Data().indices.size(); };
  EXPECT_EQ(result->GetMesh()->Parts()[0].indexCount, indicesOf(0) + indicesOf(2));
  EXPECT_EQ(result->GetMesh()->Parts()[1].indexCount, indicesOf(1) + indicesOf(3));

  Customizer& costume = Spawn(eOneBodyJ);
  costume.DoCombineMeshs();
  EXPECT_TRUE(Logged("The merge has been canceled"));
  EXPECT_EQ(Shown(costume), Names{"Costume"});
}

}  // namespace
}  // namespace vorn
