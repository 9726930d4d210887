/*
 * Builds, links, searches, copies and hides the objects of the scene tree. World's list owns the
 * objects, while the tree is made of plain pointers: an object points to its parent and stands in
 * one sibling list, either the parent's children or World's roots, and the two must change
 * together. Edits report themselves through Tell to components that watch, and changes of
 * visibility go to World::Refresh.
 */
#include "platform/scene/object.h"

#include "platform/log/log.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

namespace vorn {

Object& Object::Create(std::string name, Object* parent) {
  if (parent && !parent->Alive()) throw EmptyRefError();
  auto& objects = World::Get().objects;
  Object& object = *objects.emplace_back(std::unique_ptr<Object>(new Object));
  object.worldIndex = objects.size() - 1;
  object.name = std::move(name);
  object.parent = parent;
  object.Siblings().push_back(&object);
  if (parent) {
    // Set directly, with no hooks to run, since a new object has no components yet.
    object.active = parent->active;
    parent->Tell(ObjectChange::Children);
  }
  return object;
}

Object& Object::AddChild(std::string childName, Vec3 position) {
  Object& child = Create(std::move(childName), this);
  child.layer = layer;
  child.localPosition = position;
  return child;
}

// Defined here because destroying the components needs Component's full type, which the header
// only declares.
Object::~Object() = default;

void Object::SetLayer(int number) {
  if (std::exchange(layer, number) != number) Tell(ObjectChange::Layer);
}

void Object::SetLayerOfTree(int number) {
  SetLayer(number);
  for (Object* child : children) child->SetLayerOfTree(number);
}

void Object::SetActive(bool value) {
  if (std::exchange(activeSelf, value) == value) return;
  // The parent hears of this even when something higher up keeps the object hidden either way.
  if (parent) parent->Tell(ObjectChange::Children);
  UpdateActive();
}

void Object::UpdateActive() {
  // A child switched on under a hidden parent gives false here, which equals its `active`, so no
  // hook runs.
  const bool shown = activeSelf && !dying && (!parent || parent->active);
  if (shown == active) return;
  // The whole tree changes before any hook runs, so that each hook sees a settled scene.
  std::vector<Ref<Component>> affected;
  const auto apply = [&](const auto& self, Object& object) -> void {
    object.active = shown;
    for (const auto& component : object.components) affected.emplace_back(component.get());
    for (Object* child : object.children) {
      // A child that is itself switched off is already inactive, and so is everything below it.
      if (child->activeSelf) self(self, *child);
    }
  };
  apply(apply, *this);
  World::Get().Refresh(affected);
}

// Add calls this before it constructs the component, so the receiver is already set while the
// constructor runs.
void Object::PrepareToAdd() {
  if (!Alive()) throw EmptyRefError();
  World::Get().receiver = this;
}

void Object::Adopt(std::unique_ptr<Component> component) {
  // The component joins the list first, so Get can already find it when World welcomes it.
  World::Get().Welcome(*components.emplace_back(std::move(component)));
}

std::vector<Object*>& Object::Siblings() const { return parent ? parent->children : World::Get().roots; }

void Object::Unlink() {
  // From the back, where new objects are and where a scene's unloading starts.
  auto& siblings = Siblings();
  // The base of a reverse iterator lies one past its element: for b in [a, b, c] it points at c,
  // and one less is b. The object must be in the list.
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
  if (parent) parent->Tell(ObjectChange::Children);
}

void Object::SetParent(Object* newParent, Keep keep) {
  if (newParent == parent || dying) return;
  if (newParent && (newParent->dying || newParent->IsUnder(*this))) {
    return Log::Error("\"{}\" cannot go under \"{}\"", name, newParent->name);
  }
  // The world pose is read while the old parent still applies. Reading it also clears
  // `worldStale`; left set, it would make MarkMoved below stop at once.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  // Only a root's flag counts. A new root takes over that of its old root, which can be found only
  // before the parent changes, and an object that goes under a parent loses its own.
  kept = !newParent && Root().kept;
  Unlink();
  parent = newParent;
  Siblings().push_back(this);
  MarkMoved();
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // The local scale is what remains after the parent's: a world scale of 2 under a parent of 4
    // becomes 0.5. If the parent is flat along an axis there is nothing to divide by, and the
    // local scale stays.
    const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
    if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
  }
  if (parent) parent->Tell(ObjectChange::Children);
  // Returning false keeps the search going, so the whole tree is told, hidden objects included.
  Search([](Object& below) { return below.Tell(ObjectChange::Ancestry), false; }, Hidden::Include);
  UpdateActive();
}

// "arm/hand" looks for "arm" here and then for "hand" inside it. Only the first child with a
// matching name is followed, so a later namesake is not tried.
Ref<Object> Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  const auto found = std::ranges::find(children, path.substr(0, slash), &Object::name);
  if (found == children.end()) return nullptr;
  return slash == std::string_view::npos ? Ref(*found) : (*found)->FindChild(path.substr(slash + 1));
}

int Object::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
  if (dying) return;
  // The index counts places among the other siblings. Moving a to 1 in [a, b, c] leaves [b, c] and
  // then gives [b, a, c]; an index of 99 is clamped to 2.
  Unlink();
  auto& siblings = Siblings();
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// The starting object is tested even if it is hidden. Under Hidden::Skip, a child that is switched
// off is passed over with everything below it.
Object* Object::Search(const std::function<bool(Object&)>& matches, Hidden hidden) {
  if (matches(*this)) return this;
  for (Object* child : children) {
    if (hidden == Hidden::Skip && !child->activeSelf) continue;
    if (Object* found = child->Search(matches, hidden)) return found;
  }
  return nullptr;
}

std::span<Object* const> Object::Roots() { return World::Get().roots; }

Object* Object::SearchScene(const std::function<bool(Object&)>& matches, Hidden hidden) {
  for (Object* root : Roots()) {
    if (hidden == Hidden::Skip && !root->active) continue;
    if (Object* found = root->Search(matches, hidden)) return found;
  }
  return nullptr;
}

Ref<Object> Object::Find(std::string_view name, Hidden hidden) {
  return SearchScene([&](Object& candidate) { return candidate.name == name; }, hidden);
}

Ref<Object> Object::FindWithTag(std::string_view tag) {
  return SearchScene([&](Object& candidate) { return candidate.tag == tag; });
}

std::vector<Ref<Object>> Object::FindAllWithTag(std::string_view tag) {
  std::vector<Ref<Object>> found;
  SearchScene([&](Object& candidate) {
    if (candidate.tag == tag) found.emplace_back(candidate);
    return false;
  });
  return found;
}

Object& Object::CopyModel(Object* newParent) const {
  CopyMap copies;
  // Listed in full before anything is created, so copies placed inside this same tree are not
  // copied again. Parents come before their children, so a parent's copy exists when a child needs
  // it.
  std::vector<const Object*> originals;
  const auto list = [&](const auto& self, const Object& original) -> void {
    originals.push_back(&original);
    for (const Object* child : original.children) self(self, *child);
  };
  list(list, *this);

  Assemble([&] {
    for (const Object* original : originals) {
      const bool isTop = original == this;
      Object& copy = Create(isTop ? name + kCopySuffix : original->name, isTop ? newParent : copies[original->parent]);
      copy.tag = original->tag;
      copy.layer = original->layer;
      copy.SetLocalPose(original->localPosition, original->localRotation, original->localScale);
      copy.SetActive(original->activeSelf);
      copies[original] = &copy;
    }
    // Components wait for a second pass, when `copies` holds every object of the tree and CopyTo
    // can look up any of them.
    for (const Object* original : originals) {
      for (const auto& component : original->components) component->CopyTo(*copies[original], copies);
    }
  });
  return *copies[this];
}

void Object::Destroy(float afterSeconds) { World::Get().doomedObjects.push_back({this, Time::Now() + afterSeconds}); }

void Object::DestroyNow() { World::Get().Destroy(*this); }

void Object::Tell(ObjectChange change) const {
  if (!watched) return;
  for (const auto& component : components) {
    if (component->watching) component->OnObjectChanged(change);
  }
}

}  // namespace vorn
