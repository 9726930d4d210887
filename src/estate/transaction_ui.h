#pragma once

#include "core/singleton.h"
#include "map/map_objects.h"
#include "platform/widgets/pointer.h"

namespace vorn {

class ClickUIAnimationController;
class MapLoader;
class PurchaseExplorer;
class RealEstateMyPage;
class VornVoxelObject;

enum class ButtonContentsIn3DUI : int32_t { eBuy, eSell, eEdit, eCnt };

class UIIn3DButtonClickSender;

/// The buy, sell and edit panels of buttons that stand in the world beside a block.
class TransactionUIController : public Manager<TransactionUIController> {
 public:
  /// `buyUI` carries a RealEstateInformation, filled for the clicked block.
  Ref<Object> sellUI, buyUI, editUI;
  Ref<ClickUIAnimationController> UIAnim;
  int curX = -1, curZ = -1;
  Ref<VornTile> curClickedTile;

  void OnSignal(const UIIn3DButtonClickSender& sender);
  void OffAllUIPanel();
  void SetCurCoordinates(VornTile& tile, int x, int z);
  Vec2 GetCurrentIndex() const { return {curX, curZ}; }
};

/// A button in the world that tells its controller which of the three it is.
class UIIn3DButtonClickSender : public PointerTarget {
 public:
  Ref<TransactionUIController> root;
  ButtonContentsIn3DUI buttonContent = ButtonContentsIn3DUI::eBuy;

  ButtonContentsIn3DUI GetContent() const { return buttonContent; }

 private:
  void OnPointer(PointerAction action, const PointerEvent& event) override;
};

/// Drops a copy of a building on the selected block, once, at the first press on it.
class LocatingStructure : public PointerTarget {
 public:
  Ref<VornVoxelObject> instance;
  Ref<RealEstateMyPage> MyPage;
  Ref<MapLoader> Mapper;
  Ref<PurchaseExplorer> pExplorer;
  Ref<VornTile> TilePos;
  Ref<VornVoxelObject> obj;

  /// The copy stands on the selected block with its building's scale, at the scene's root: the map keeps no
  /// "Voxels" holder among a tile's ancestors. Nothing without a building or a selected block.
  Ref<VornVoxelObject> BuildStructure();
  void SetStructure(VornVoxelObject& building) { instance = &building; }
  Ref<VornVoxelObject> GetStructure() const { return obj; }
  /// At the end of the frame.
  void RemoveStructure();
  void ReMoveStructure(Object& copy) { copy.DestroyNow(); }

 private:
  void OnStart() override;
  void OnPointer(PointerAction action, const PointerEvent& event) override;
};

}  // namespace vorn
