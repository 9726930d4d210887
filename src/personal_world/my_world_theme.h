#pragma once

#include <vector>

#include "backend/records/my_world.h"
#include "backend/records/voxel_object.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/widgets/graphic.h"

namespace vorn {

class VornVoxelObject;

/// One numbered slot of a theme, on which one building stands.
class MyWorldTile : public Component {
 public:
  int32_t m_index = 0;
  Ref<VornVoxelObject> m_voxelObject;

  int32_t index() const { return m_index; }
  Ref<VornVoxelObject>& voxelObject() { return m_voxelObject; }
  /// Hands the tile to the placement window; it decides what a tap may do.
  void OnClick();
};

/// The theme's camera for the world's thumbnail. It stays disabled, and draws only when a picture is asked for.
class MyWorldThumbnailMaker : public Component {
 public:
  Ref<Camera> thumbnailCamera;
  int32_t resWidth = 960;
  int32_t resHeight = 540;
  LayerMask layerMask = Layers::kAll;

  /// PNG bytes. Without the background, what the world left as the bare background is transparent.
  void ScreenShot(Bytes& thumbnail, bool withBackground);

 private:
  void OnCreate() override;
};

/// Two renders of the same view as the thumbnail: `background` is drawn with nothing in it, `world` with the world.
/// Without the background, every pixel that the world left as it was becomes clear. Gives the PNG.
Bytes ComposeThumbnail(const Image* background, const Image& world);

/// One theme's part of the scene: scenery, spawn point, pet spawn points, slots and thumbnail camera.
class MyWorldTheme : public Component {
 public:
  Ref<Object> m_spawnPoint;
  Ref<Object> m_voxelRoot;
  Ref<Object> m_petRoot;
  std::vector<Ref<MyWorldTile>> m_tileList;
  Ref<MyWorldThumbnailMaker> m_thumbnailMaker;

  Ref<Object> spawnPoint() const { return m_spawnPoint; }
  Ref<Object> voxelRoot() const { return m_voxelRoot; }
  const std::vector<Ref<MyWorldTile>>& tileList() const { return m_tileList; }
  Ref<MyWorldThumbnailMaker> thumbnailMaker() const { return m_thumbnailMaker; }
  /// One of the pet spawn points, a new choice each time; the theme's own object when it has none.
  Ref<Object> petRoot() const;
  /// Shows the building root of the type on show.
  void Enter();
  /// Hides that root and destroys this copy.
  void Exit();
};

/// Shows the world's theme once its record has come, converts a record of the older four-theme numbering, puts the
/// placed buildings on their slots, changes themes behind a fade to black and makes the world's thumbnail.
class MyWorldThemeController : public Component {
 public:
  MyWorldType m_currentTheme = MyWorldType::Outdoor;
  int32_t m_currentThemeIndex = 0;
  Ref<Picture> black;
  std::vector<Template> themeListOutdoor;
  std::vector<Template> themeListIndoor;
  Ref<Object> voxelRootOut, voxelRootIn;
  Signal<MyWorldType, int32_t> OnThemeChanged;
  /// When a type's buildings are all in place, and after each change. The scene binds its listeners.
  Signal<> OnThemeLoaded;
  /// Each time a theme copy has been made, before its buildings.
  Signal<MyWorldTheme&> onThemeMade;
  RoutineHandle changeThemeFade;
  Ref<MyWorldTheme> currentThemeData;
  std::vector<MyWorldType> isBuiltList;

  MyWorldType currentTheme() const { return m_currentTheme; }
  int32_t currentThemeIndex() const { return m_currentThemeIndex; }
  const std::vector<Template>& ThemeList() const;
  Ref<Object> voxelRoot() const;
  Ref<Object> VoxelRoot() const { return voxelRoot(); }
  Ref<MyWorldTheme> GetTheme() const { return currentThemeData; }
  /// The root of one type's buildings.
  Ref<Object> RootOf(MyWorldType type) const { return type == MyWorldType::Indoor ? voxelRootIn : voxelRootOut; }

  void LoadTheme(Callback<> callback);
  void ApplyTheme(MyWorldType type, int32_t index, Callback<> callback);
  void BuildPublishedVoxelList();
  /// The building joins the list of `type`, the type that asked for it, and waits under its root when that type is
  /// no longer on show.
  void CreateSampleVornVoxelObject(int32_t index, const VornVoxelObjectData& data, MyWorldType type,
                                   Callback<> callback);
  void ApplyVoxelPosition();
  void ChangeTheme(MyWorldType type, int32_t index, const std::string& notice);
  void MakeThumnail();

 private:
  void OnCreate() override;
  void OnDataLoaded();
  void Convert(Callback<> callback);
  void MakeThemeCopy(Callback<> callback);
  void ExitTheme();
  void AfterChange();
  Routine Fade(MyWorldType type, int32_t index);
};

}  // namespace vorn
