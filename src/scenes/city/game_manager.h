#pragma once

#include "core/language.h"
#include "core/singleton.h"

namespace vorn {

class RelmoManager;

/// Sets the city's frame rate, orientation and language, and once the map stands starts everything that waits for it.
class VornGameManager : public Manager<VornGameManager> {
 public:
  static constexpr int kFrameRate = 30;
  static inline int& LANGUAGE = Language::code;

  Ref<RelmoManager> relmo;

  /// Looks it up by its object's name if `relmo` is empty.
  Ref<RelmoManager> GetRelmoManager();
  /// Asks for the store's review.
  void CallReview() { RequestReview({}); }
  /// Only if that was never done; otherwise, and when the request fails, runs `action`.
  void CallReview(const Callback<>& action);

 private:
  void OnCreate() override;
  void OnMapLoaded();
  void RequestReview(Callback<> failed);
};

}  // namespace vorn
