/*
 * Fills shared static references from the first component that brings them, and wraps fog
 * settings, a heading calculation and a UI check.
 */
#include "core/user_define_function.h"

#include "platform/render/environment.h"
#include "platform/widgets/pointer.h"

namespace vorn {

void UserDefineFunction::OnStart() {
  if (!animCurve) animCurve = ac;
  if (!taxiDestCam) taxiDestCam = taxiTV;
  if (!taxCam) taxCam = taxiExp;
  if (!worldCam) worldCam = worldExp;
}

float UserDefineFunction::CalcRotatingDegree(Vec3 axis, Vec3 from, Vec3 to, float rot) {
  // A yaw of 30 with rot 90 gives 360 - 30 + 90 = 420, which wraps to 60.
  return std::fmod(360 - ToEuler(FromToRotation(axis, to - from)).y + rot, 360.0f);
}

void UserDefineFunction::SetFogParam(float start, float end) {
  Environment::Current().fogStart = start;
  Environment::Current().fogEnd = end;
}

void UserDefineFunction::SetFogColor(Color color) { Environment::Current().fogColor = color; }

bool UserDefineFunction::IsBolckedByUI() { return Widgets::Selected() != nullptr; }

}  // namespace vorn
