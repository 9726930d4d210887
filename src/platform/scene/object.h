#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/layers.h"
#include "platform/scene/ref.h"

namespace vorn {

class Component;
class Object;
enum class ObjectChange;

/// Which pose stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search also looks at hidden objects.
enum class Hidden { Skip, Include };
/// From each object of a model to its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// A named place in the scene, with children and components. The scene owns it; keep a Ref to it.
/// A destroyed object's memory lasts until the frame ends, so code may destroy the object it is running on.
class Object final : public Tracked {
 public:
  static Object& Create(std::string name, Object* parent = nullptr);
  /// The child starts on this object's layer.
  Object& AddChild(std::string childName, Vec3 position = {});
  ~Object();

  std::string name;
  std::string tag;

  int Layer() const { return layer; }
  void SetLayer(int number);
  /// Also for everything below.
  void SetLayerOfTree(int number);

  // Showing and hiding.
  void SetActive(bool value);
  bool ActiveSelf() const { return activeSelf; }
  /// Shown, and so is everything above it.
  bool IsActive() const { return active; }

  // Components. T may be a base class or an interface.
  /// Outside a scene's or template's function, the create and enable hooks have run when this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    PrepareToAdd();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Adopt(std::move(component));
    return added;
  }
  template <class T>
  Ref<T> Get() const
    requires std::derived_from<T, Tracked>
  {
    return As<T>();
  }
  /// Get for an interface that a Ref cannot point at.
  template <class T>
  T* As() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* existing = As<T>();
    return existing ? *existing : Add<T>();
  }
  /// These look at this object too, and then depth first.
  template <class T>
  Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) {
    const Object* holder = Search([](Object& candidate) { return candidate.As<T>() != nullptr; }, hidden);
    return holder ? holder->As<T>() : nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) {
    std::vector<Ref<T>> found;
    Search([&](Object& candidate) { return candidate.Collect(found); }, hidden);
    return found;
  }
  template <class T>
  Ref<T> GetInParents() const {
    if (T* match = As<T>()) return match;
    return parent ? parent->GetInParents<T>() : nullptr;
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  // The tree.
  Ref<Object> Parent() const { return parent; }
  Object& Root() { return parent ? parent->Root() : *this; }
  /// Null makes it a root. A parent that lies below this object is refused with an error.
  void SetParent(Object* newParent, Keep keep = Keep::WorldPose);
  /// Changes when children do: copy it before a loop that re-parents or destroys at once.
  std::span<Object* const> Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws when out of range.
  Object& Child(int index) const { return *children.at(index); }
  /// A child by name, or a deeper one by "arm/hand". Hidden ones count.
  Ref<Object> FindChild(std::string_view path) const;
  /// True for the object itself too.
  bool IsUnder(const Object& ancestor) const { return this == &ancestor || (parent && parent->IsUnder(ancestor)); }
  int SiblingIndex() const;
  /// Clamped, so a large number means last.
  void SetSiblingIndex(int index);
  /// The first that matches, among this object and then, depth first, those below. `matches` must not change the tree.
  Object* Search(const std::function<bool(Object&)>& matches, Hidden hidden = Hidden::Skip);

  // Searches of the whole scene. They walk every object: keep the result.
  static std::span<Object* const> Roots();
  static Object* SearchScene(const std::function<bool(Object&)>& matches, Hidden hidden = Hidden::Skip);
  static Ref<Object> Find(std::string_view name, Hidden hidden = Hidden::Skip);
  static Ref<Object> FindWithTag(std::string_view tag);
  static std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
  template <class T>
  static Ref<T> FindOfType(Hidden hidden = Hidden::Skip) {
    const Object* holder = SearchScene([](Object& candidate) { return candidate.As<T>() != nullptr; }, hidden);
    return holder ? holder->As<T>() : nullptr;
  }
  template <class T>
  static std::vector<Ref<T>> FindAllOfType(Hidden hidden = Hidden::Skip) {
    std::vector<Ref<T>> found;
    SearchScene([&](Object& candidate) { return candidate.Collect(found); }, hidden);
    return found;
  }

  // Pose relative to the parent.
  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation, localScale); }
  /// Normalised, and all zeros count as no rotation.
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale) { SetLocalPose(localPosition, localRotation, scale); }
  /// `rotation` must be of length 1. Writing the pose it already has costs nothing.
  void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

  // Pose in the world.
  const Mat4& WorldMatrix() const;
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  /// Exact unless a rotated object lies under an unevenly scaled one.
  Vec3 WorldScale() const;
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  /// Along the world's axes.
  void Move(Vec3 offset) { SetPosition(Position() + offset); }
  /// About its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 point, Vec3 up = kUp);
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  /// A copy of the tree with its names, poses and look (renderers, animators) but none of its behaviour.
  /// For a working copy of a template, instantiate the template again.
  Object& CopyModel(Object* newParent = nullptr) const;

  // The end, for everything below it too.
  /// At the end of this frame, or of the first frame after that many game seconds.
  void Destroy(float afterSeconds = 0);
  void DestroyNow();
  /// The object's root survives scene changes.
  void KeepAcrossScenes() { Root().kept = true; }

 private:
  friend class Component;
  friend class World;

  Object() = default;
  void PrepareToAdd();
  void Adopt(std::unique_ptr<Component> component);
  std::vector<Object*>& Siblings() const;
  void Unlink();
  void UpdateActive();
  void MarkMoved();
  void Tell(ObjectChange change) const;

  /// Always false, so that a search goes on.
  template <class T>
  bool Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
    return false;
  }

  Object* parent = nullptr;
  std::vector<Object*> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable Mat4 worldMatrix;
  mutable Quat worldRotation;
  mutable bool worldStale = true;  ///< If set, it is set on everything below too.
  size_t worldIndex = 0;
  int layer = 0;
  bool activeSelf = true;
  bool active = true;
  bool watched = false;
  bool kept = false;
  bool dying = false;
};

}  // namespace vorn
