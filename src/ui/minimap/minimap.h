#pragma once

#include <vector>

#include "core/local_avatar.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/widgets/graphic.h"

namespace vorn {

/// A picture of the player's section that slides under a frame. The orthographic camera on its object looks straight
/// down, and draws only when what it shows may have changed.
class NewMinimapController : public Component {
 public:
  /// Things that are marked on the map, each with an icon made from `recipe`.
  struct Markers {
    void Add(Object& tracked, Object& frame);
    void Remove(Object& tracked);

    Template recipe;
    std::vector<std::pair<Ref<Object>, Ref<UiRect>>> icons;
  };

  Ref<Picture> minimap;
  /// The arrow in the middle of the frame.
  Ref<UiRect> iconPlayer;
  int pixelSize = 1024;
  Vec2 imageSize{720, 690};
  /// The picture's units per world unit, along x and z.
  Vec2 factor;
  Markers buses, npcs, users, tresures;
  /// Nothing slides while it is missing.
  Ref<Object> player;
  Vec2i sectionIndex;

  /// Captures the section that the player stands in.
  void SetSection();
  void OnChangeSection(Vec2i section);
  void SetPlayer() { player = LocalAvatar::object; }
  /// Captures again, without moving.
  void ICaptureScreen() { Start(Capture()); }
  /// Captures what lies round the player.
  void ForceCapture();

  void AddUserIcon(Object& avatar) { users.Add(avatar, Frame()); }
  void RemoveUserIcon(Object& avatar) { users.Remove(avatar); }
  void AddNPC(Object& npc) { npcs.Add(npc, Frame()); }
  void AddBus(Object& bus) { buses.Add(bus, Frame()); }
  void AddTresure(Object& treasure) { tresures.Add(treasure, Frame()); }
  void RemoveTresure(Object& treasure) { tresures.Remove(treasure); }

 private:
  void OnStart() override;
  void OnFrame() override;
  Object& Frame() const { return *minimap->object.Parent(); }
  Routine Capture();
  void Slide();

  int updateDelay = 0;
};

/// Keeps its object over a target, and tells where that is on the globe.
class MinimapCameraController : public Component {
 public:
  Ref<Object> target;
  /// Of the world's origin.
  Vec2 GeometricalCoordinatesBase;

  void SetMainTarget(Object& followed);
  Vec2 GetGeographicCoordinates() const;
  void SetGeographicCoordinatesBase(float x, float y) { GeometricalCoordinatesBase = {x, y}; }

 private:
  void OnFrame() override;
};

class MiniMapToggle : public Component {
 public:
  void TogglePanel() { object.SetActive(!object.ActiveSelf()); }
};

}  // namespace vorn
