/*
 * Opens the buy, sell and edit panels when a button in the world is clicked, and sets a copy of a
 * building on the selected block. A clicked button passes itself to its controller, which picks
 * the panel from the button's content. SetCurCoordinates has to name the block before a buy click,
 * or the card opens without being filled.
 */
#include "estate/transaction_ui.h"

#include "estate/purchase_explorer.h"
#include "estate/real_estate_information.h"
#include "estate/real_estate_my_page.h"
#include "map/map_loader.h"
#include "ui/effects/motion_effects.h"
#include "voxel/voxel_object.h"

namespace vorn {

void TransactionUIController::OnSignal(const UIIn3DButtonClickSender& sender) {
  switch (sender.GetContent()) {
    case ButtonContentsIn3DUI::eBuy:
      if (buyUI) {
        buyUI->SetActive(true);
        const Ref card = buyUI->Get<RealEstateInformation>();
        if (card && curClickedTile) card->SetRealEstateDesc(*curClickedTile);
      }
      return;
    case ButtonContentsIn3DUI::eSell:
      if (sellUI) sellUI->SetActive(true);
      return;
    case ButtonContentsIn3DUI::eEdit:
      if (editUI) editUI->SetActive(true);
      return;
    case ButtonContentsIn3DUI::eCnt: return;
  }
}

void TransactionUIController::OffAllUIPanel() {
  for (Object* panel : {sellUI.Get(), buyUI.Get(), editUI.Get()}) {
    if (panel) panel->SetActive(false);
  }
  if (UIAnim) UIAnim->OnAnimation();
}

void TransactionUIController::SetCurCoordinates(VornTile& tile, int x, int z) {
  curClickedTile = &tile;
  curX = x;
  curZ = z;
}

void UIIn3DButtonClickSender::OnPointer(PointerAction action, const PointerEvent& event) {
  PointerTarget::OnPointer(action, event);
  // Other pointer actions end with the base class; only a finished click reaches the controller.
  if (action == PointerAction::Click && root) root->OnSignal(*this);
}

void LocatingStructure::OnStart() {
  // References set beforehand are kept; only the empty ones are looked up, inactive objects
  // included.
  if (!Mapper) Mapper = MapLoader::Inst();
  if (!pExplorer) {
    if (const Ref root = Object::Find("CamearaRoot(Singletone)", Hidden::Include)) {
      if (const Ref rig = root->FindChild("PurchaseExplorer")) pExplorer = rig->Get<PurchaseExplorer>();
    }
  }
  if (!MyPage) {
    if (const Ref page = Object::Find("RealEstateMyPage", Hidden::Include)) MyPage = page->Get<RealEstateMyPage>();
  }
}

void LocatingStructure::OnPointer(PointerAction action, const PointerEvent& event) {
  PointerTarget::OnPointer(action, event);
  // As long as `obj` refers to a copy, further presses add none; a press that built nothing leaves
  // it empty, so the next one tries again.
  if (action == PointerAction::Down && !obj) obj = BuildStructure();
}

Ref<VornVoxelObject> LocatingStructure::BuildStructure() {
  const Ref<VornTile> tile = pExplorer ? pExplorer->GetTile() : nullptr;
  if (!instance || !tile) return nullptr;
  TilePos = tile;
  const Ref copy = Instantiate({instance->object.name,
                                [source = instance](Object& made) {
                                  // The copy needs its building component and data first, as the
                                  // renderer made from the source's mesh is then stored in that
                                  // component.
                                  made.Add<VornVoxelObject>().SetVoxelObjectData(*source->voxelObjectData);
                                  made.Get<VornVoxelObject>()->meshrenderer =
                                      made.Add<MeshRenderer>(source->GetFilterMesh());
                                }},
                               {.position = tile->object.Position()});
  copy->SetLocalScale(instance->object.LocalScale());
  return copy->Get<VornVoxelObject>();
}

void LocatingStructure::RemoveStructure() {
  if (obj) obj->object.Destroy();
}

}  // namespace vorn
