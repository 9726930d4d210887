#pragma once

#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/templates.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"

// Small test scripts and editor aids that test scenes carry: meshes, materials, pointer rays, keys and section
// streaming, letters in names, a play view and an edit view, lists of texts and counts of children.
namespace vorn::scaffold {

/// On start, gives its object's mesh zero texture coordinates and vertex colours: 23 red, then one blue, then clear.
/// A mesh of fewer than 24 vertices is left alone.
class TovinTest : public Component {
 public:
  float u = 0;
  float v = 0.5f;
  uint32_t val = 0;
  MeshPtr mesh;

 private:
  void OnStart() override;
};

class TestManager : public Component {};

/// Counts presses of F into `score`: the first shows 0.
class test : public Component {  // NOLINT(readability-identifier-naming): the scenes know it by this name
 public:
  Ref<Label> score;
  int num = 0;

  void SetText(int i);

 private:
  void OnFrame() override;
};

/// A command with one operation; nothing derives from it yet.
class Command {
 public:
  virtual ~Command() = default;
  virtual void Execute() = 0;
};

/// Walks its object with "Horizontal" and "Vertical" at `speed` units a second, and with `UpdateSection` hands the
/// map loader its position first, each frame.
class TestPlayer : public Component {
 public:
  float speed = 10;
  bool UpdateSection = false;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

/// A button's placeholder: both do nothing.
class LinkButton : public Component {
 public:
  void OnWeb() {}

 private:
  void OnStart() override {}
};

/// On creation, upper-cases in the names of `target`'s children, for each entry that a name contains, every copy of
/// the character at its first occurrence, as the entry's first character in upper case. An empty entry is skipped.
class MakeCapital : public Component {
 public:
  std::vector<std::string> targetCharacters;
  Ref<Object> target;

  /// What one entry makes of one name.
  static std::string Capitalize(std::string name, std::string_view entry);

 private:
  void OnCreate() override;
};

/// `call OBJECT OnSceneChange` loads the scene of build index `SceneNumber`.
class SceneChanger : public Component {
 public:
  int SceneNumber = 0;

  void OnSceneChange();

 private:
  void OnCreate() override;
};

/// Keeps the camera of its object.
class SnapShotUtility : public Component {
 public:
  Ref<Camera> cam;
  Vec2i resolution{256, 256};

 private:
  void OnCreate() override;
};

/// Switches between a play view (panels clear and shut, `objs` hidden, the camera's bloom on) and an edit view;
/// "AA" logs every text on screen as NAME:TEXT. The scene starts in the play view.
class TemporyScriptOnWork : public Component {
 public:
  std::vector<Ref<UiGroup>> canvasGroups;
  std::vector<Ref<Object>> objs;
  Ref<Camera> cam;

  void OnPlay();
  void OnEdit();
  void asdf();

 private:
  void OnCreate() override;
};

/// On start, lays 30 x 30 copies of `borderImage` flat under this object and 30 x 30 concrete tiles above them, 5
/// units apart.
class CanvasTest : public Component {
 public:
  static constexpr const char* kTile = "DeruziRudu/MiniCity/Prefabs/Tiles/Cube/Tile_Cube_Concrete_01";

  Template borderImage;

 private:
  void OnStart() override;
};

class VornImageObjectModel : public Component {
 private:
  void OnStart() override {}
};

/// Each time `sss` is set (and once on creation, while it is), gives its object's own material a random colour;
/// `call OBJECT ChangeTransform` moves it to a random whole point from 0 to 9 on each axis.
class QVRTest : public Component {
 public:
  int number = 0;
  bool sss = true;

  bool SSS() const { return sss; }
  void SSS(bool value) { sss = value; }
  void ChangeTransform();

 private:
  void OnCreate() override;
  void OnSettingEdited(const std::string& name) override;
  void Recolour();
};

struct QVRTestData {
  static inline int number = 0;
  static void SetNumber(int n) { number = n; }
};

/// Puts `originImage`'s picture into the texture slot `mainTextureName` of its object's own material, on start and
/// by command; "GetMaterialValue" logs that texture's width.
class MaterialTextureTest : public Component {
 public:
  Ref<Picture> originImage;
  MaterialPtr targetMaterial;
  std::string mainTextureName = "BaseColorTex";

  void SetMaterialValue();
  void GetMaterialValue();

 private:
  void OnCreate() override;
  void OnStart() override;
};

/// Logs "OnMouseEnter" when the pointer comes onto its object's collider.
class RawImageRaycastTest : public Component {
 private:
  void OnFrame() override;
  bool inside = false;
};

/// Adds its object's child count to one total for the whole program and logs TOTAL:COUNT.
class TempGetChildCount : public Component {
 public:
  static inline int count = 0;

  void GetChildCount();

 private:
  void OnCreate() override;
};

class MapEditorSectionLoader : public Component {
 public:
  std::string sectionloaderText = "SectionLoader";
};

/// Names its object "MeshCombiner"; makes new roots that carry a mesh renderer and a combiner, and collects the
/// materials of the first renderer in an object's tree.
class MeshCombiner : public Component {
 public:
  std::vector<MaterialPtr> materials;

  static Object& MakeRoot(std::string n);
  void GetMaterialsbyObject(Object& Gobject);  // NOLINT(readability-identifier-naming)

 private:
  void OnStart() override;
};

}  // namespace vorn::scaffold
