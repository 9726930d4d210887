#include "scenes/avatar/avatar_look.h"

#include "content/avatars/looks.h"
#include "content/avatars/motions.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/scene/templates.h"
#include "player/look/blob_shadow.h"

namespace vorn {
namespace {

using Bones = std::vector<Ref<Object>>;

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

Object& AddModularBody(Object& body, const Bones& bones, CharacterTypes type) {
  Object& holder = body.AddChild(NameOf(type));
  auto& costume = holder.Add<CostumeAvatar>();
  for (int bone = 0; bone < skeleton::kBoneCount; ++bone)
    costume.avatar.push_back({bones[bone], PhysiqueOf(type).LocalPosition(bone)});

  Object& root = holder.AddChild("Parts");
  for (int slot = 0; slot < kPartCount; ++slot) {
    for (int alternative = 0; alternative < kAlternativeCount; ++alternative) {
      Object& part = root.AddChild(PartName(type, Customizer::meshDelimiters[slot], alternative));
      part.SetActive(false);
      part.Add<SkinnedMeshRenderer>(PartMesh(type, static_cast<Parts>(slot), alternative)).bones = bones;
    }
  }
  return root;
}

void AddBlob(Customizer& body) {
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
  constexpr Vec3 kStart{0.42f, 1.2f, 0.46f};
  constexpr float kSize = 0.3f;
  static const MeshPtr mesh = HeartMesh();
  Object& heart = root.AddChild("Heart", kStart);
  heart.SetLocalScale(Vec3(kSize));
  heart.Add<MeshRenderer>(mesh).SetCastsShadows(false);
  root.Add<Animator>(HeartController()).Advance(0);
  root.Destroy(kHeartSeconds);
}

/// Head and shoulders on a clear ground.
SpritePtr TakePortrait(CharacterTypes type) {
  constexpr Vec2i kPixels{256, 256};
  /// Far from whatever else is on the layer.
  constexpr Vec3 kStudio{0, -500, 0};
  constexpr Vec3 kLens{0.7f, 1.6f, 4}, kAim{0, 1.4f, 0};
  Object& studio = Object::Create("Portrait");
  studio.SetPosition(kStudio);
  Object& sitter = studio.AddChild("Sitter");
  DressAvatar(sitter, type).SetMeshCostume(static_cast<int>(type));
  sitter.Get<Animator>()->Advance(0);
  sitter.SetLayerOfTree(Layers::Number("Preview"));

  auto& camera = studio.AddChild("Camera", kLens).Add<Camera>();
  camera.SetEnabled(false);
  camera.object.LookAt(kStudio + kAim);
  camera.fieldOfView = 19;
  camera.farClip = 10;
  camera.cullingMask = Layers::Mask("Preview");
  camera.background = Camera::Background::Color;
  camera.useEnvironment = false;
  SpritePtr portrait = Sprite::Make(camera.RenderToImage(kPixels), {.mipmaps = true});
  studio.DestroyNow();
  return portrait;
}

}  // namespace

Customizer& DressAvatar(Object& avatar, CharacterTypes type) {
  Object& body = avatar.AddChild("Body");
  const Bones bones = AddBones(body);
  avatar.Add<Animator>(AvatarController());
  auto& customizer = avatar.Add<Customizer>();
  customizer.OneBody = IsOneBody(type) && static_cast<int>(type) < kCharacterTypeCount;
  if (customizer.OneBody) {
    Object& costume = body.AddChild("Costume");
    costume.Add<SkinnedMeshRenderer>(CostumeMesh(type)).bones = bones;
    customizer.meshsRoot = {costume};
    customizer.curMeshIdx = static_cast<int>(type);
  } else {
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
    if (type != CharacterTypes::eCnt)
      Resources<Sprite>::Register("Icons/Avatar/" + NameOf(type), [type] { return TakePortrait(type); });
  }
}

}  // namespace vorn
