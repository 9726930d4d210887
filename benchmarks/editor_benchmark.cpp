// The voxel editor's own steps, on layers that hold a whole tower: dragging a box, undo and redo, saving and opening.

#include <benchmark/benchmark.h>

#include "benchmark_stage.h"

#include <chrono>
#include <optional>

#include "backend/server_manager.h"
#include "content/buildings/editor_parts.h"
#include "core/scene_names.h"
#include "editor/layer_slot.h"
#include "editor/thumbnail_screenshot.h"
#include "editor/voxel_editor.h"
#include "editor/voxel_editor_top_menu.h"
#include "editor/voxel_preset_data.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/log/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "scenes/editor/editor_parts.h"
#include "scenes/player/player_parts.h"
#include "scenes/voxel/voxel_catalogue.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

constexpr int kTowerLayers = 4;

/// Steps frames of the game's 30 a second, letting real time pass for the sockets, until `done`; false after a
/// minute.
bool StepUntil(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Runtime::Step(1.0f / 30);
  }
  return true;
}

/// Whether the editor's requests to the back end have all been answered.
bool Answered() { return ServerManager::Inst()->PendingRequests() == 0; }

/// The editor scene, headless, with `layers` layers that each hold the tower. With `online`, a local server runs and
/// a player signed up and in before the scene opened, and the thumbnail is rendered as a save renders it.
class TowerEditor {
 public:
  explicit TowerEditor(int layers, bool online = false) {
    Log::SetTerminalLevel(LogLevel::Warning);
    Device::Configure({.dataFolder = profile.path, .headless = true});
    Screen::Open(true);
    if (online) SignIn();
    RegisterVoxelTemplates();
    RegisterAvatarTemplates();
    RegisterVoxelEditor();
    Scenes::LoadNow(kVoxelEditorScene);
    Runtime::Step(0);
    editor = Object::FindOfType<VoxelEditor>().Get();
    // The thumbnail's two renders are measured on their own; the cases offline leave them out.
    if (!online) editor->thumbnailScreenShot = {};
    const Bound box{Vec3i(0), kTowerSize};
    Bytes tower(box.Volume());
    box.ForEach([&, at = tower.data()](Vec3i cell) mutable { *at++ = TowerAt(cell); });
    for (int i = 0; i < layers; ++i) {
      if (i > 0) editor->ClickAddLayer();
      editor->m_Voxel->WriteColor(box, tower);
      editor->m_Voxel->RefreshMesh();
    }
    editor->SaveRecord();
  }
  ~TowerEditor() {
    Runtime::Shutdown();
    Screen::Close();
  }

  TempFolder profile;
  std::optional<LocalServer> server;
  VoxelEditor* editor = nullptr;

 private:
  void SignIn() {
    constexpr const char* kPassword = "build & keep 42";
    server.emplace().FillBuildSettings();
    Time::scale = 0;
    ServerManager* manager = nullptr;
    Assemble([&] { manager = &Object::Create("Server").Add<ServerManager>(); });
    manager->SignUpAccount({"builder@example.org", 1, kPassword, kPassword, "builder", "+82 1012345678"},
                           {*manager, [](bool) {}});
    bool signedIn = false;
    if (!StepUntil(Answered)) throw std::runtime_error("The local server did not answer the sign-up");
    manager->LoginQuelMarin("builder@example.org", kPassword, {*manager, [&](bool done) { signedIn = done; }});
    if (!StepUntil([&] { return signedIn; })) throw std::runtime_error("The local server refused the sign-in");
  }
};

/// A step of a drag on the front wall: back to the record, a 20 x 20 x 21 box drawn, and the leaves of this and the
/// last step remeshed. The end alternates between two cells, as a pointer that moves does.
void BoxDragStep(benchmark::State& state) {
  TowerEditor scene(1);
  VoxelEditor& editor = *scene.editor;
  editor.EditToggle(VoxelEditor::EditMode::DrawBox);
  editor.FlushRecord();
  editor.m_Voxel->Ready(true);
  editor.m_Voxel->SetColliderFreeMode(true);
  editor.m_State = VoxelEditor::State::DrawBox;
  editor.m_TouchPos = {40, 90, 0, 40, 90, 0};
  bool wide = false;
  for (auto _ : state) editor.DragBoxTo((wide = !wide) ? Vec3i(59, 109, 20) : Vec3i(60, 110, 20));
}
BENCHMARK(BoxDragStep)->Unit(benchmark::kMillisecond);

/// One undo and one redo of a box in a document of four tower layers; the time is of the pair.
void UndoRedoOneBox(benchmark::State& state) {
  TowerEditor scene(kTowerLayers);
  VoxelEditor& editor = *scene.editor;
  editor.m_Voxel->DrawBox({{40, 90, 0}, {20, 20, 21}}, 5);
  editor.m_Voxel->FlushMesh(true);
  editor.SaveRecord();
  for (auto _ : state) {
    editor.Undo();
    editor.Redo();
  }
}
BENCHMARK(UndoRedoOneBox)->Unit(benchmark::kMillisecond);

/// The document, the merged mesh and its optimised data of four tower layers, renders aside.
void SaveFiles(benchmark::State& state) {
  TowerEditor scene(kTowerLayers);
  size_t bytes = 0;
  for (auto _ : state) {
    const auto files = scene.editor->BuildFiles();
    bytes = files.original.size() + files.optimized.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveFiles)->Unit(benchmark::kMillisecond);

/// Saving the document of four tower layers as a new object on the local server, as the save window's button does:
/// the three files made (the thumbnail rendered), sent, and once the server has taken them the GLB made and sent too;
/// the time runs until the server has answered that upload as well.
void SaveAndUpload(benchmark::State& state) {
  TowerEditor scene(kTowerLayers, true);
  VoxelEditor& editor = *scene.editor;
  const Ref menu = Object::FindOfType<VoxelEditorTopMenuViewController>();
  if (!StepUntil(Answered)) state.SkipWithError("the editor's first requests were not answered");
  int saved = 0;
  // The files alone, the thumbnail drawn from the merged mesh, beside the thumbnail's two renders drawn from the
  // layers' own meshes, as the editor drew it before; the camera is placed by the first.
  const auto Milliseconds = [](auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  state.counters["files_ms"] = Milliseconds([&] { benchmark::DoNotOptimize(editor.BuildFiles()); });
  if (editor.thumbnailScreenShot) {
    state.counters["layers_thumbnail_ms"] =
        Milliseconds([&] { benchmark::DoNotOptimize(editor.thumbnailScreenShot->Render()); });
  }
  for (auto _ : state) {
    const size_t before = menu ? menu->loadSlotList.size() : 0;
    editor.SaveAs(fmt::format("Tower {}", saved));
    if (!StepUntil(Answered)) state.SkipWithError("the save was not answered");
    if (!menu || menu->loadSlotList.size() != before + 1) state.SkipWithError("the server did not store the save");
    ++saved;
  }
  state.counters["saved"] = saved;
}
BENCHMARK(SaveAndUpload)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Opening that document: every layer decoded, written and meshed.
void OpenDocument(benchmark::State& state) {
  TowerEditor scene(kTowerLayers);
  const Bytes document = scene.editor->WriteDocument();
  for (auto _ : state) {
    if (!scene.editor->Load(document)) state.SkipWithError("the document was refused");
  }
  state.counters["bytes"] = static_cast<double>(document.size());
}
BENCHMARK(OpenDocument)->Unit(benchmark::kMillisecond);

/// Opening it after a clear, as from a new document: one row serves again and three are made.
void OpenDocumentAfterClear(benchmark::State& state) {
  TowerEditor scene(kTowerLayers);
  const Bytes document = scene.editor->WriteDocument();
  for (auto _ : state) {
    state.PauseTiming();
    scene.editor->Clear();
    Runtime::Step(0);
    state.ResumeTiming();
    if (!scene.editor->Load(document)) state.SkipWithError("the document was refused");
  }
}
BENCHMARK(OpenDocumentAfterClear)->Unit(benchmark::kMillisecond);

/// A press of a ready-made part's button over one tower layer: the part decoded, written into a new layer, that layer
/// meshed and a record saved. Each new layer is undone between presses, unmeasured.
void PresetPress(benchmark::State& state) {
  TowerEditor scene(1);
  VoxelEditor& editor = *scene.editor;
  const int part = static_cast<int>(state.range(0));
  for (auto _ : state) {
    editor.LoadPart(part);
    state.PauseTiming();
    if (editor.m_LayerSlot.size() != 2) state.SkipWithError("the part added no layer");
    editor.Undo();
    Runtime::Step(0);
    state.ResumeTiming();
  }
}
BENCHMARK(PresetPress)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

/// The meshing alone of a new layer that holds a part: every leaf of the layer's tree.
void PresetLayerMesh(benchmark::State& state) {
  TowerEditor scene(1);
  VoxelEditor& editor = *scene.editor;
  const auto presets = Object::FindOfType<VoxelEditorData::VoxelPresetData>(Hidden::Include);
  const Bytes block = presets->Get(4);
  editor.ClickAddLayer();
  const Bound box{Vec3i(0), {editor.m_Width, editor.m_Height, editor.m_Depth}};
  for (auto _ : state) {
    state.PauseTiming();
    editor.m_Voxel->WriteColor(box, Bytes(block.size()));
    editor.m_Voxel->RefreshMesh();
    editor.m_Voxel->WriteColor(box, block);
    state.ResumeTiming();
    editor.m_Voxel->RefreshMesh();
  }
}
BENCHMARK(PresetLayerMesh)->Unit(benchmark::kMillisecond);

/// What the packaged parts add to opening the editor: the six parts made and written as text, read back, and a
/// button made for each with its thumbnail.
void PackagedParts(benchmark::State& state) {
  TowerEditor scene(1);
  const auto shown = Object::FindOfType<VoxelEditorData::VoxelPresetData>(Hidden::Include);
  const Template button = shown->presetOrigin;
  const Vec3i box{scene.editor->m_Width, scene.editor->m_Height, scene.editor->m_Depth};
  int made = 0;
  for (auto _ : state) {
    Resources<std::string>::Register(VoxelEditorData::VoxelPresetData::kResource,
                                     [box] { return std::make_shared<std::string>(EditorPartsText(box)); });
    Object& holder = Object::Create("Parts");
    holder.SetActive(false);
    Object& list = holder.AddChild("List");
    list.SetActive(false);
    auto& presets = holder.Add<VoxelEditorData::VoxelPresetData>();
    presets.content = list;
    presets.presetOrigin = button;
    // Showing it makes the store, as the scene does.
    holder.SetActive(true);
    made = list.ChildCount();
    state.PauseTiming();
    holder.DestroyNow();
    state.ResumeTiming();
  }
  state.counters["buttons"] = made;
}
BENCHMARK(PackagedParts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
