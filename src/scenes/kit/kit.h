#pragma once

// The styled widgets that every screen is made of. A function adds one to `parent` and returns the component that the
// game talks to, or the object if it holds others. In a row, column, card or dialog, widgets line up by themselves;
// anywhere else, Place them.
//
//     auto& canvas = CityCanvas("Hud");
//     auto& menu = Place(HudButton(canvas, "menu"), Anchor::TopRight, {24, 24});
//     auto dialog = Dialog(canvas, "Quit", {.ko = "나갈까요?", .en = "Leave the city?"});
//     auto& choices = ButtonRow(dialog.body);
//     SecondaryButton(choices, {.ko = "아니요", .en = "No"}).onClick.Connect(dialog.root, &Object::SetActive, false);
//     PrimaryButton(choices, {.ko = "예", .en = "Yes"}).onClick.Connect(game, &Game::Quit);
//
// A widget's object is named by its English text or its icon, which is how scripts and tests find it.
// Control::onAnyOperated is the hook for a click sound.
#include "platform/widgets/controls.h"
#include "platform/widgets/text_field.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/indicators.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/texts.h"
#include "scenes/kit/theme.h"
