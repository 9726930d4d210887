#pragma once

#include "backend/records/estate.h"
#include "core/language.h"
#include "map/map_objects.h"
#include "platform/render/particles.h"
#include "platform/scene/templates.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"

namespace vorn {

class MapLoader;
class PurchaseExplorer;
class RaiseEvent;
class VornVoxelObject;

/// The page of a block that the player rents: place one of his buildings on it, turn it, demolish it, give the land
/// back. Every change waits for the back end's yes before the room hears of it, and a refused one is undone here.
/// While one runs, the list, turn, demolish and give-back buttons take no press.
class RealEstateMyPage : public Component {
 public:
  /// How long an operation may wait for an answer that a failed request never gives, before the page is free again.
  static constexpr float kAnswerSeconds = 20;

  Ref<Button> landInfoButton, editButton, sellButton, quitButton;
  Ref<Button> ReMoveButton, LRotateButton, RRotateButton, SellEstateButton;
  Ref<Object> landInfoPage, editPage, sellingPage;
  Ref<Picture> selectingBar;
  Ref<Object> lastPage;
  Ref<MapLoader> Mapper;
  Ref<PurchaseExplorer> pExplorer;
  /// One button of the building list: a "Thumbnail" picture, a label and a button.
  Template voxelButton;
  Ref<Object> Contents;
  Ref<RaiseEvent> raiseEvent;
  /// Effects whose particles are copies of the building placed or demolished; they play with HUD effects 0 and 1.
  Ref<ParticleSystem> VoxelParticle, DistructVoxelParticle;
  /// The "ItemText" labels of the information tab.
  Ref<Label> placeNameText, ownerIdText;

  /// Shows the page for this block; every operation started from now on works on it.
  void SetLandinfoDesc(VornTile& tile);
  void MakeVoxelButton();
  /// Places the building of a list button on the page's block.
  void PlaceBuilding(const VornVoxelObjectData& record);
  /// Publishes a building that stands on the page's block.
  void UploadPublishingToServer(VornVoxelObject* building);
  /// `rot` 90 turns the building by -90 degrees.
  void turningPublishingVoxel(float rot);
  void DistructVoxelObject();
  void ReturnRentBlock();
  /// Hides or shows the player's published buildings of the block's section.
  void HidePublishing(bool hide);
  /// The player's building record standing on the tile, at its world position; none when there is none.
  std::optional<VornVoxelObjectData> GetVoxelDatabyTile(const VornTile& tile) const;

  bool IsBusy() const;
  Ref<VornTile> Tile() const { return tile; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnStart() override;
  void ShowTab(Object* page, Button& tab);
  /// Puts the bar under the tab.
  void MoveBar(Button& tab);
  void Begin();
  void End();
  /// The scale a building has when shown.
  Vec3 ShownScale(const VornVoxelObject& building) const;
  /// The player's buildings that have a placement and stand on the block.
  std::vector<Ref<VornVoxelObject>> PlacedOn(const VornTile& block,
                                             const std::vector<VornVoxelPublishingData>& placements) const;
  VornVoxelPublishingData RecordOf(const VornVoxelObject& building) const;
  void Publish(Ref<VornVoxelObject> building, Ref<VornTile> block, bool replacement);
  /// Demolishes what the player has on the block; `done` hears whether nothing refused.
  void Demolish(Ref<VornTile> block, Callback<bool> done);
  void Refuse(const Localized& text = {});

  Ref<VornTile> tile;
  bool listMade = false;
  int running = 0;
  double busySince = 0;
  std::vector<std::pair<Ref<VornVoxelObject>, Vec3>> hiddenScales;
};

/// Makes the effect's particles copies of the mesh and plays it. They leave from the roof of the building that the
/// effect stands at (the effect's own place being its foot), across its footprint, so that the building does not
/// hide them.
void PlayShapes(ParticleSystem& shapes, const MeshPtr& mesh);

/// True when the building stands on the block, to a hair's breadth.
bool StandsOn(const VornVoxelObject& building, VornTile& block);

}  // namespace vorn
