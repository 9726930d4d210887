#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vorn {

/// The screenshot key. F12 stops game time and, at the end of that frame, saves the main camera's view at screen size
/// as Screenshots/Screenshot_yyyy-MM-dd-HH-mm-ss_WxH.png; F11 lets time run again. While it is live, F11 is its key
/// and no longer switches full screen.
///
///     call OBJECT Shot    does what F12 does
///     call OBJECT AA      logs the display's height and width, then the screen's height and width
///
/// The folder is relative to the working directory (the data folder when headless), and is made when missing.
/// Two shots in one second at one size share a name: the later one replaces the earlier.
class ScreenCapture : public Component {
 public:
  void TakeScreenShot();
  void AA();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  Routine ShootAtEndOfFrame();

  std::string screenshotPath = "Screenshots/";
};

}  // namespace vorn
