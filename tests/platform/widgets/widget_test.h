#pragma once

#include "platform/device/screen.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "support/scene_test.h"
#include "support/ui_driver.h"

namespace vorn {

/// A canvas on which a unit is a pixel.
class WidgetTest : public SceneTest {
 protected:
  WidgetTest() {
    canvas.referenceSize = Screen::Size();
    canvas.FitToScreen();
  }

  /// A white picture, placed from its parent's bottom left.
  Object& Panel(std::string name, Rect area, Object* parent = nullptr) {
    UiRect& rect = (parent ? *parent : canvas.object).AddChild(std::move(name)).Add<Picture>().rect;
    rect.SetAnchors({}, {});
    rect.SetPivot({});
    rect.SetAnchoredPosition(area.Min());
    rect.SetSize(area.Size());
    return rect.object;
  }

  Canvas& canvas = Object::Create("Canvas").Add<Canvas>();
};

}  // namespace vorn
