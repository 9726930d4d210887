/*
 * Assembles avatars from a shared skeleton, skinned meshes, an animator and a Customizer, and
 * registers the resources that go with them. The bones are made first, because the renderers of a
 * body, whether one costume or many parts, are bound to that one set and so follow the same
 * animation. Portraits are made by dressing an avatar in the studio when the picture is loaded.
 */
#include "scenes/avatar/avatar_look.h"

#include "content/avatars/looks.h"
#include "content/avatars/motions.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/scene/templates.h"
#include "player/look/blob_shadow.h"
#include "player/look/stride_keeper.h"
#include "scenes/avatar/avatar_studio.h"

namespace vorn {
namespace {

using Bones = std::vector<Ref<Object>>;

// A joint's parent is looked up among the bones made so far, so the skeleton must list parents
// before their children. The first bone hangs on the body itself.
Bones AddBones(Object& body) {
  Bones bones;
  for (int bone = 0; bone < skeleton::kBoneCount; ++bone) {
    const skeleton::Joint& joint = skeleton::JointOf(bone);
    Object& parent = bones.empty() ? body : *bones[joint.parent];
    bones.emplace_back(parent.AddChild(std::string(joint.name), skeleton::Physique().LocalPosition(bone)));
    bones.back()->SetLocalScale(Vec3(joint.restScale));
  }
  return bones;
}

// Adds one body type on the common bones. The type's own bone positions are kept in its
// CostumeAvatar, since the bones themselves stand at the default physique.
Object& AddModularBody(Object& body, const Bones& bones, CharacterTypes type) {
  Object& holder = body.AddChild(NameOf(type));
  auto& costume = holder.Add<CostumeAvatar>();
  for (int bone = 0; bone < skeleton::kBoneCount; ++bone)
    costume.avatar.push_back({bones[bone], PhysiqueOf(type).LocalPosition(bone)});

  Object& root = holder.AddChild("Parts");
  for (int slot = 0; slot < kPartCount; ++slot) {
    for (int alternative = 0; alternative < kAlternativeCount; ++alternative) {
      Object& part = root.AddChild(PartName(type, Customizer::meshDelimiters[slot], alternative));
      // Every alternative of every slot is built up front and hidden, so a change of look only has
      // to switch parts on and off.
      part.SetActive(false);
      part.Add<SkinnedMeshRenderer>(PartMesh(type, static_cast<Parts>(slot), alternative)).bones = bones;
    }
  }
  return root;
}

void AddBlob(Customizer& body) {
  // The mesh and the material are made once and shared by the blobs of all avatars.
  static const MeshPtr mesh = BlobMesh();
  static const MaterialPtr material =
      Material::Make({.name = "Blob", .shading = Shading::Unlit, .blend = Blend::Alpha});
  auto& shadow = body.object.AddChild("Blob").Add<BlobShadow>();
  shadow.body = body;
  shadow.blob = shadow.object.Add<MeshRenderer>(mesh, material);
  shadow.blob->SetCastsShadows(false);
  shadow.blob->SetEnabled(false);
}

void BuildFingerHeart(Object& root) {
  /// Just over the fingers of the pose.
  constexpr Vec3 kStart{0.52f, 1.32f, 0.36f};
  constexpr float kSize = 0.3f;
  static const MeshPtr mesh = HeartMesh();
  Object& heart = root.AddChild("Heart", kStart);
  heart.SetLocalScale(Vec3(kSize));
  heart.Add<MeshRenderer>(mesh).SetCastsShadows(false);
  // The step of zero seconds puts the heart in the first pose of its animation before time runs.
  root.Add<Animator>(HeartController()).Advance(0);
  // The heart removes itself, so whoever creates it need not keep track of it.
  root.Destroy(kHeartSeconds);
}

SpritePtr TakePortrait(CharacterTypes type) {
  constexpr int kPixels = 256;
  const Sitting sitting{.look = {.charType = static_cast<int>(type)}};
  return Sprite::Make(PhotographAvatars({&sitting, 1}, kHeadAndShoulders, kPixels), {.mipmaps = true});
}

}  // namespace

Customizer& DressAvatar(Object& avatar, CharacterTypes type) {
  Object& body = avatar.AddChild("Body");
  const Bones bones = AddBones(body);
  avatar.Add<Animator>(AvatarController());
  avatar.Add<StrideKeeper>().naturalScale = skeleton::kCityScale;
  auto& customizer = avatar.Add<Customizer>();
  // A costume type at or beyond kCharacterTypeCount is treated as modular.
  customizer.OneBody = IsOneBody(type) && static_cast<int>(type) < kCharacterTypeCount;
  if (customizer.OneBody) {
    Object& costume = body.AddChild("Costume");
    costume.Add<SkinnedMeshRenderer>(CostumeMesh(type)).bones = bones;
    customizer.meshsRoot = {costume};
    customizer.curMeshIdx = static_cast<int>(type);
  } else {
    // All modular bodies are added whatever the type asked for; the type matters here only for
    // costumes.
    for (int each = 0; each < kBodyCount; ++each) {
      customizer.meshsRoot.emplace_back(AddModularBody(body, bones, static_cast<CharacterTypes>(each)));
    }
  }
  AddBlob(customizer);
  return customizer;
}

void RegisterAvatarLooks() {
  Templates::Register("DeruziRudu/Pavo/fingerheart", BuildFingerHeart);
  for (const char* path : {"Animation/PlayerAnimController", "Animation/PlayerAnimController(Mobile)"}) {
    Resources<const AnimatorController>::Register(path, AvatarController);
  }
  for (int number = 0; number < kCharacterTypeCount; ++number) {
    const auto type = static_cast<CharacterTypes>(number);
    // The type is captured by value because the portrait is taken long after this loop has ended.
    if (type != CharacterTypes::eCnt)
      Resources<Sprite>::Register("Icons/Avatar/" + NameOf(type), [type] { return TakePortrait(type); });
  }
}

}  // namespace vorn
