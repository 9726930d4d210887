#include "personal_world/my_world_nav_mesh_baker.h"

#include "core/yielder.h"
#include "platform/log/log.h"

namespace vorn {

void MyWorldNavMeshBaker::OnCreate() {
  if (!surface) surface = object.Get<NavMeshSurface>();
  if (surface) surface->onUpdated.Connect(*this, [this] { OnBakeComplete(); });
  AddCommand("Bake", &MyWorldNavMeshBaker::Bake);
}

void MyWorldNavMeshBaker::Bake() {
  Log::Info("BAKE");
  Start(Rebuild());
}

Routine MyWorldNavMeshBaker::Rebuild() {
  co_await Yielder::EndOfFrame();
  if (!surface) co_return;
  surface->BuildNavMesh();
  surface->UpdateNavMesh();
}

}  // namespace vorn
