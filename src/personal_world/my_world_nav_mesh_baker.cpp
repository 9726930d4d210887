/*
 * Lets the pets find their home and spawn point, and rebuilds the walkable surface through a
 * routine that Bake starts and does not wait for.
 */
#include "personal_world/my_world_nav_mesh_baker.h"

#include "core/yielder.h"
#include "personal_world/my_world_manager.h"
#include "personal_world/my_world_theme.h"
#include "platform/log/log.h"

namespace vorn {

void MyWorldNavMeshBaker::OnCreate() {
  if (!surface) surface = object.Get<NavMeshSurface>();
  if (surface) surface->onUpdated.Connect(*this, [this] { OnBakeComplete(); });
  AddCommand("Bake", &MyWorldNavMeshBaker::Bake);
  PetHome::registered = this;
}

void MyWorldNavMeshBaker::OnDestroy() {
  // A newer baker may have registered itself before this one goes, so only its own registration is
  // cleared.
  if (PetHome::registered == this) PetHome::registered = nullptr;
}

Vec3 MyWorldNavMeshBaker::PetSpawnPoint() const {
  const Ref manager = MyWorldManager::InstIfAny();
  const Ref themes = manager ? manager->myWorldThemeController : nullptr;
  const Ref theme = themes ? themes->GetTheme() : nullptr;
  const Ref spot = theme ? theme->petRoot() : nullptr;
  return spot ? spot->Position() : Vec3(0);
}

void MyWorldNavMeshBaker::Bake() {
  Log::Info("BAKE");
  Start(Rebuild());
}

Routine MyWorldNavMeshBaker::Rebuild() {
  // Waits until the frame's scene changes are done, so that the build takes them in.
  co_await Yielder::EndOfFrame();
  if (!surface) co_return;
  surface->BuildNavMesh();
  surface->UpdateNavMesh();
}

}  // namespace vorn
