#pragma once

// Every control but the text field.
#include "platform/widgets/button.h"
#include "platform/widgets/drop_down.h"
#include "platform/widgets/joystick.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/toggle.h"
