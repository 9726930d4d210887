#pragma once

#include "backend/records/avatar.h"
#include "map/partitioning/partitioning_graph.h"

namespace vorn {

class Camera;
class MapLoader;
class Renderer;

/// The parent of an area's scenery, which is shown and hidden with it.
class StationaryObjectPartitionAreaRoot : public Component {
 public:
  std::vector<Ref<Renderer>> renderers;

  void Immigrate(Object& obj);
  /// An area without scenery stays as it is.
  void OnVisibleAnimation() { Show(true); }
  void OffVisibleAnimation() { Show(false); }

 private:
  void Show(bool shown);
};

/// Something that moves between areas. It is hidden until an area shows it.
class DynamicPartitioning : public Component {
 public:
  Ref<MapLoader> mapper;
  bool isVisibleByPlayer = false;
  std::vector<Ref<Renderer>> renderers;
  /// `renderers` must be gathered again.
  bool dirty = true;

  void Clean();
  void OnVisibleAnimation() { SetVisible(true); }
  void OffVisibleAnimation() { SetVisible(false); }
  /// Joins the target; it does not leave the area it was in.
  void RequestEmigration(EnviromentPartitioningGraph::Node& target) { target.RequestImigration(*this); }

 protected:
  void OnCreate() override;
  virtual void Show(bool shown) { EnableRenderers(shown); }

 private:
  void SetVisible(bool visible);
  void EnableRenderers(bool value);
};

/// An avatar that can be dressed, shown and hidden.
class DressableFigure {
 public:
  virtual void SetAvatarDesc(const UserAvatarData& description) = 0;
  virtual void OnRender() = 0;
  virtual void OffRender() = 0;

 protected:
  ~DressableFigure() = default;
};

/// A passer-by with a random look. Another component of its object is the figure.
class DynamicPartitioningForCustomizingPlayer : public DynamicPartitioning {
 private:
  void OnStart() override;
  void Show(bool shown) override;
  DressableFigure& Figure() const;
};

/// Keeps its orientation in the world under a parent that turns.
class VisibleAreaDetector : public Component {
 private:
  void OnFrame() override { object.SetRotation({}); }
};

/// Makes the camera on its object draw everything, in view or not.
class DisableFrustrumCulling : public Component {
 public:
  Ref<Camera> cam;

 private:
  void OnStart() override;
  void OnLateFrame() override;
  void OnDisable() override;
};

}  // namespace vorn
