/*
 * Holds small, unrelated components that test scenes put on objects to try one feature each. They
 * do their work on creation, on start, each frame or as a registered command, and share no state
 * with one another. Many methods log an error and return when a reference they need is missing, so
 * the scene runs on.
 */
#include "tools/scaffold/scaffold.h"

#include <cwctype>

#include "map/map_loader.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/storage/utf8.h"

namespace vorn::scaffold {

void TovinTest::OnStart() {
  const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
  if (!renderer || !renderer->GetMesh()) return Log::Error("TovinTest on {}: there is no mesh", object.name);
  const MeshPtr& painted = renderer->GetMesh();
  MeshData data = painted->Data();
  const size_t n = data.positions.size();
  constexpr size_t kPainted = 24;
  if (n < kPainted) return;
  data.uvs.assign(n, Vec2());
  // Starting from n clear colours keeps the list as long as the positions and leaves the vertices
  // after the first 24 clear.
  data.colors.assign(n, Color32(0, 0, 0, 0));
  std::fill_n(data.colors.begin(), kPainted - 1, Color32(255, 0, 0, 255));
  data.colors[kPainted - 1] = Color32(0, 0, 255, 255);
  painted->SetData(std::move(data));
}

void test::SetText(int i) {
  if (!score) return Log::Error("test on {}: there is no score label", object.name);
  score->text = std::to_string(i);
}

void test::OnFrame() {
  if (!Input::Pressed(Key::F)) return;
  SetText(num);
  ++num;
}

void TestPlayer::OnCreate() {
  AddSetting("speed", speed);
  AddSetting("UpdateSection", UpdateSection);
}

void TestPlayer::OnFrame() {
  if (UpdateSection) {
    // Without a map loader the object still walks.
    if (const Ref<MapLoader> loader = MapLoader::Inst()) loader->UpdateSections(object.Position());
  }
  const float step = speed * Time::Delta();
  // The step is turned by the object's rotation, so "Vertical" moves it along its own forward. At
  // speed 10 and a frame of 0.02 s, a full axis gives 0.2 units.
  object.Move(object.Rotation() * Vec3(step * Input::Axis("Horizontal"), 0, step * Input::Axis("Vertical")));
}

// Decodes to code points first, so a letter of several bytes is replaced whole. With "banana" and
// "na" the match is at 2, the letter there is n, and each n changes: "baNaNa". The name comes back
// as it was if the entry is not in it.
std::string MakeCapital::Capitalize(std::string name, std::string_view entry) {
  if (entry.empty()) return name;
  std::u32string letters = Utf8::Decode(name);
  const std::u32string wanted = Utf8::Decode(entry);
  const size_t at = letters.find(wanted);
  if (at == std::u32string::npos) return name;
  const char32_t found = letters[at];
  // towupper follows the C locale and returns a character without an upper case unchanged.
  const auto upper = static_cast<char32_t>(std::towupper(static_cast<std::wint_t>(wanted.front())));
  std::ranges::replace(letters, found, upper);
  return Utf8::Encode(letters);
}

void MakeCapital::OnCreate() {
  if (!target) return Log::Error("MakeCapital on {}: there is no target", object.name);
  for (Object* child : target->Children()) {
    // Each entry works on what the one before left: after "n" has made "baNaNa", "na" is no longer
    // found.
    for (const std::string& entry : targetCharacters) child->name = Capitalize(child->name, entry);
  }
}

void SceneChanger::OnCreate() { AddCommand("OnSceneChange", &SceneChanger::OnSceneChange); }

void SceneChanger::OnSceneChange() {
  Log::Info("SceneChanger: no web page hosts the program, so there is no page input field to hide");
  if (!Scenes::Load(SceneNumber)) Log::Error("SceneChanger: there is no scene of build index {}", SceneNumber);
}

void SnapShotUtility::OnCreate() { cam = object.Get<Camera>(); }

void TemporyScriptOnWork::OnCreate() {
  AddCommand("OnPlay", &TemporyScriptOnWork::OnPlay);
  AddCommand("OnEdit", &TemporyScriptOnWork::OnEdit);
  AddCommand("AA", &TemporyScriptOnWork::asdf);
  OnPlay();
}

namespace {

/// Both views: false, with the error logged, where a reference is missing.
bool ShowView(TemporyScriptOnWork& tool, bool editing) {
  // An empty entry ends the switch at that point, with the entries before it already changed.
  for (const Ref<UiGroup>& group : tool.canvasGroups) {
    if (!group) return Log::Error("TemporyScriptOnWork: an entry of canvasGroups is empty"), false;
    group->alpha = editing ? 1.0f : 0.0f;
    group->interactable = editing;
  }
  for (const Ref<Object>& shown : tool.objs) {
    if (!shown) return Log::Error("TemporyScriptOnWork: an entry of objs is empty"), false;
    shown->SetActive(editing);
  }
  if (!tool.cam) return Log::Error("TemporyScriptOnWork: there is no cam"), false;
  tool.cam->bloom = !editing;
  return true;
}

}  // namespace

void TemporyScriptOnWork::OnPlay() { ShowView(*this, false); }

void TemporyScriptOnWork::OnEdit() { ShowView(*this, true); }

void TemporyScriptOnWork::asdf() {
  for (const Ref<Label>& label : Object::FindAllOfType<Label>()) Log::Info("{}:{}", label->object.name, label->text);
}

void CanvasTest::OnStart() {
  if (!borderImage) return Log::Error("CanvasTest on {}: there is no borderImage", object.name);
  // Turns the forward axis to point up, so the image lies in the ground plane.
  const Quat flat = FromToRotation(kForward, kUp);
  constexpr int kCells = 30;
  constexpr float kApart = 5;
  for (int i = 0; i < kCells; ++i) {
    for (int j = 0; j < kCells; ++j) {
      const float x = kApart * static_cast<float>(i), z = kApart * static_cast<float>(j);
      Instantiate(borderImage, {.parent = &object, .position = Vec3(x, 0, z), .rotation = flat});
      // Tiles get no parent, unlike the images. A missing template ends both loops at the first
      // tile, so the error is logged once and not 900 times.
      if (!Instantiate(kTile, {.position = Vec3(x, 2, z)})) {
        return Log::Error("CanvasTest: there is no template {}", kTile);
      }
    }
  }
}

void QVRTest::OnCreate() {
  AddSetting("sss", sss);
  AddCommand("ChangeTransform", &QVRTest::ChangeTransform);
  Recolour();
}

void QVRTest::OnSettingEdited(const std::string&) { Recolour(); }

void QVRTest::Recolour() {
  // The flag is cleared as it is read, so setting it once gives one colour, and an edit that
  // leaves it false does nothing.
  if (std::exchange(sss, false)) {
    const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    if (!renderer) return Log::Error("QVRTest on {}: there is no mesh renderer", object.name);
    // The top of the range comes too, as near as floats tell.
    const auto channel = [] { return std::min(Random().Range(0.1f, 1.0f + 1e-7f), 1.0f); };
    const float r = channel(), g = channel(), b = channel();
    renderer->OwnMaterial().color = Color(r, g, b, 1);
  }
}

void QVRTest::ChangeTransform() {
  const int x = Random().Range(0, 10), y = Random().Range(0, 10), z = Random().Range(0, 10);
  object.SetPosition(Vec3(x, y, z));
}

void MaterialTextureTest::OnCreate() {
  AddCommand("SetMaterialValue", &MaterialTextureTest::SetMaterialValue);
  AddCommand("GetMaterialValue", &MaterialTextureTest::GetMaterialValue);
}

void MaterialTextureTest::OnStart() { SetMaterialValue(); }

void MaterialTextureTest::SetMaterialValue() {
  const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
  if (!renderer) return Log::Error("MaterialTextureTest on {}: there is no mesh renderer", object.name);
  // Called first so that GetMaterial below returns the object's own material and not one shared
  // with others.
  renderer->OwnMaterial();
  targetMaterial = renderer->GetMaterial();
  // targetMaterial is set by now, so GetMaterialValue can look into the slot even if there is no
  // picture.
  if (!originImage || !originImage->sprite) return Log::Error("MaterialTextureTest: there is no originImage picture");
  targetMaterial->TextureProperty(mainTextureName) = originImage->sprite->texture;
}

void MaterialTextureTest::GetMaterialValue() {
  if (!targetMaterial) return Log::Error("MaterialTextureTest: SetMaterialValue has not run");
  const TexturePtr& texture = targetMaterial->TextureProperty(mainTextureName);
  if (!texture) return Log::Error("MaterialTextureTest: there is no texture in {}", mainTextureName);
  Log::Info("{}", texture->Size().x);
}

void RawImageRaycastTest::OnFrame() {
  const Ref<Camera> camera = Camera::Main();
  bool over = false;
  if (camera && Input::MouseHovers()) {
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()));
    // Compares the objects themselves, so a collider on a child does not count.
    over = hit && hit->collider && &hit->collider->object == &object;
  }
  if (over && !inside) Log::Info("OnMouseEnter");
  // Kept for the next frame, so that a stay logs once. No camera or a pointer elsewhere counts as
  // outside.
  inside = over;
}

void TempGetChildCount::OnCreate() { AddCommand("GetChildCount", &TempGetChildCount::GetChildCount); }

void TempGetChildCount::GetChildCount() {
  // Starting from 0, an object with 3 children logs 3:3 on the first call and 6:3 on the second.
  count += object.ChildCount();
  Log::Info("{}:{}", count, object.ChildCount());
}

Object& MeshCombiner::MakeRoot(std::string n) {
  Object& root = Object::Create(std::move(n));
  root.Add<MeshRenderer>();
  root.Add<MeshCombiner>();
  return root;
}

void MeshCombiner::GetMaterialsbyObject(Object& Gobject) {  // NOLINT(readability-identifier-naming)
  const Ref<MeshRenderer> renderer = Gobject.GetInChildren<MeshRenderer>();
  if (!renderer) return;
  // Gives each slot its own material before the list is copied.
  for (size_t i = 0; i < renderer->Materials().size(); ++i) renderer->OwnMaterial(static_cast<int>(i));
  materials = renderer->Materials();
}

// Also replaces the name given to MakeRoot, once that root starts.
void MeshCombiner::OnStart() { object.name = "MeshCombiner"; }

}  // namespace vorn::scaffold
