/*
 * Keeps waits for reuse, so routines need not build a new one each time.
 */
#include "core/yielder.h"

#include <unordered_map>

#include "platform/http/http.h"

namespace vorn {

const Wait& Yielder::Get(float seconds) {
  constexpr size_t kUsualCount = 100;
  static std::unordered_map<float, Wait> IntervalTime(kUsualCount);
  // References into an unordered_map survive its growth, so a returned wait stays valid.
  return IntervalTime.try_emplace(seconds, Seconds(seconds)).first->second;
}

const Wait& Yielder::EndOfFrame() {
  static const Wait _endOfFrame = vorn::EndOfFrame();
  return _endOfFrame;
}

const Wait& Yielder::FixedStep() {
  static const Wait fixedStep = NextFixedStep();
  return fixedStep;
}

Wait Yielder::GetRequestAsyncOperation(HttpRequest& webRequest) {
  webRequest.Send();
  // The wait holds a reference, so the request must outlive it.
  return Until([&webRequest] { return webRequest.IsDone(); });
}

}  // namespace vorn
