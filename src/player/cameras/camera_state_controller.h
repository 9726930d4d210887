#pragma once

#include "core/singleton.h"
#include "player/cameras/third_person_camera.h"

namespace vorn {

class NewMinimapController;

/// Where the rest of the game finds the scene's cameras.
class CameraStateController : public Manager<CameraStateController> {
 public:
  Ref<ThirdPersonCamera> main;
  Ref<NewMinimapController> newMinimap;
  /// The land view's rig, and the camera in it.
  Ref<Object> purchaseExplorer;
  Ref<Camera> purchaseCam;

  Ref<ThirdPersonCamera> GetPlayerCam() const { return main; }
  Ref<ThirdPersonCamera> GetThirdPersonCamera() const { return main; }
  Ref<NewMinimapController> GetNewMinimapCameraController() const { return newMinimap; }
  Ref<Object> GetPurchaseExplorer() const { return purchaseExplorer; }
  Ref<Camera> GetPurchaseExplorerCameraComponent() const { return purchaseCam; }

 private:
  void OnStart() override {
    if (purchaseExplorer) purchaseCam = purchaseExplorer->GetInChildren<Camera>(Hidden::Include);
  }
};

}  // namespace vorn
