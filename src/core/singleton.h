#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/scene/component.h"

namespace vorn {

/// Logs "There is no " and the type's full name.
void ReportMissingManager(const std::type_info& type);

/// Base of a component that a scene holds exactly one of.
template <class T>
class Singleton : public Component {
 public:
  /// Finds the one on a shown object, even before its create hook has run, and never makes one. When there is none, it
  /// logs an error and gives nothing. Ask at each use: the answer changes with the scene.
  static Ref<T> Inst() {
    const Ref<T> found = InstIfAny();
    if (!found) ReportMissingManager(typeid(T));
    return found;
  }

  /// Inst for callers that also run in scenes without a T. A miss walks the scene, so not every frame.
  static Ref<T> InstIfAny() {
    std::scoped_lock guard(instLock);
    if (!instance) instance = Object::FindOfType<T>();
    return instance;
  }

 protected:
  void OnQuit() override { instance = nullptr; }

 private:
  static inline Ref<T> instance;
  static inline std::mutex instLock;
};

template <class T>
class Manager : public Singleton<T> {};

/// A singleton that makes its own holder object when there is none.
template <class T>
class MonoSingleton_mobile : public Component {
 public:
  static Ref<T> Instance() {
    if (!_Instance) _Instance = Object::Create("MonoSingleton_mobileObj").Add<T>();
    return _Instance;
  }

 protected:
  void OnCreate() final { _Instance = static_cast<T*>(this); }

 private:
  static inline Ref<T> _Instance;
};

}  // namespace vorn
