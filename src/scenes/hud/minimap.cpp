/*
 * Makes a camera that looks straight down on the world, and the framed picture, markers and player
 * arrow that go with it. The controller sits on the camera's object and gets references into the
 * frame, which is a child of the HUD. The frame and the round map button share a corner and call
 * the same toggle.
 */
#include "scenes/hud/minimap.h"

#include "content/modelling/palette.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/kit/kit.h"
#include "ui/minimap/minimap.h"

namespace vorn {
namespace {

using namespace theme;

Template Dot(Color color) {
  // The colour is captured by value, because the recipe is kept and runs after this function has
  // returned.
  return {"Marker", [color](Object& marker) {
            auto& dot = Sized(marker.Add<Picture>(), Vec2(20));
            dot.color = color;
            dot.cornerRadius = kRound;
            dot.outline = {kCard, 3};
            dot.blocksRays = false;
          }};
}

}  // namespace

NewMinimapController& BuildMinimap(Object& hud) {
  Object& eye = Object::Create("Minimap camera");
  eye.SetEulerAngles({90, 0, 0});
  auto& camera = eye.Add<Camera>();
  camera.SetEnabled(false);
  camera.orthographic = true;
  // A section and half a frame on either side, so that the picture's edge never shows.
  camera.orthographicSize = 42;
  // With farClip this covers 70 units of height, from 40 above the camera to 30 below it.
  camera.nearClip = -40;  // Towers reach above the camera.
  camera.farClip = 30;
  // Draws every layer but these. BuildHudEffects puts its bursts on "Effects", so they stay off
  // the map.
  camera.cullingMask = ~Layers::Mask("Player", "PseudoAmbient", "UI", "Effects", "Minimap");
  camera.background = Camera::Background::Color;
  camera.backgroundColor = palette::kWater;

  // Made before the frame, so the frame lies over it while it is unfolded.
  auto& open = Place(HudButton(hud, "map"), Anchor::TopRight, Vec2(kMargin));
  auto& rim =
      Place(Box(hud, "Minimap", kCard, kRadius + kStep / 2), Anchor::TopRight, Vec2(kMargin), Vec2(kMinimapSide));
  rim.shadow = kKnobShadow;
  auto& toggle = rim.object.Add<MiniMapToggle>();
  Tappable(rim.object).onClick.Connect(toggle, &MiniMapToggle::TogglePanel);
  open.onClick.Connect(toggle, &MiniMapToggle::TogglePanel);

  Object& frame = Stretch(Layer(rim.object, "Frame"), kStep * 0.75f);
  frame.Add<UiMask>().cornerRadius = kRadius;
  auto& map = eye.Add<NewMinimapController>();
  map.minimap = Box(frame, "Picture", kCard, 0);
  map.users.recipe = Dot(kBad);
  map.npcs.recipe = Dot(kGood);
  map.buses.recipe = Dot(kInk);
  map.tresures.recipe = Dot(kCoin);

  // A child of the rim and not of the masked frame, so the mask can't clip it and it lies over the
  // map.
  auto& disc = Place(Box(rim.object, "Player", kPrimary, kRound), Anchor::Centre, {}, Vec2(44));
  disc.outline = {kCard, 3};
  // The controller gets the arrow alone, so it can move that without the disc.
  map.iconPlayer = Place(Tinted(Icon(disc.object, "navigation", 28), kCard), Anchor::Centre).rect;
  return map;
}

}  // namespace vorn
