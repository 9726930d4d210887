/*
 * Registers the sandbox scene, which builds one exhibit from a table and lays a chooser over it.
 * The chooser's static index picks the exhibit, so the choice outlasts the scene's objects.
 * Exhibits get a canvas of their own and know nothing of the chooser.
 */
#include "scenes/sandbox/sandbox.h"

#include "platform/device/screen.h"
#include "platform/scene/scenes.h"
#include "scenes/kit/kit.h"
#include "tools/exhibit_chooser.h"

namespace vorn {
namespace {

/// Above the exhibit's own canvas, and above any that it makes.
constexpr int kChooserOrder = 1000;

struct Exhibit {
  Localized title;
  /// Builds into an empty scene.
  void (*build)(Object& canvas);
};

// ExhibitChooser::shown is an index into this table, and the titles are listed in the same order,
// so position 2 is Avatars in both. A new exhibit needs only a row here and its builder's
// declaration.
const Exhibit kExhibits[] = {
    {{.ko = "플랫폼", .en = "Platform"}, BuildPlatformExhibit},
    {{.ko = "효과", .en = "Effects"}, BuildEffectsExhibit},
    {{.ko = "아바타", .en = "Avatars"}, BuildAvatarExhibit},
    {{.ko = "구역 나누기", .en = "Partitions"}, BuildPartitionExhibit},
    {{.ko = "소품 효과", .en = "Props"}, BuildPropExhibit},
    {{.ko = "플레이어", .en = "Player"}, BuildPlayerExhibit},
    {{.ko = "간단한 플레이어", .en = "Simple player"}, BuildSimplePlayerExhibit},
    {{.ko = "택시", .en = "Taxi"}, BuildTaxiExhibit},
    {{.ko = "교통", .en = "Traffic"}, BuildTrafficExhibit},
    {{.ko = "돌아보기", .en = "Turners"}, BuildTurnersExhibit},
    {{.ko = "로그인", .en = "Logins"}, BuildLoginExhibit},
    {{.ko = "마이월드", .en = "Personal world"}, BuildMyWorldExhibit},
    {{.ko = "주민과 동물", .en = "Townsfolk"}, BuildTownsfolkExhibit},
    {{.ko = "펫", .en = "Pets"}, BuildPetsExhibit},
};

void BuildSandbox() {
  Screen::SetOrientation(Orientation::Landscape);
  // Built before the chooser, into a scene that is still empty. The index must lie within the
  // table.
  kExhibits[ExhibitChooser::shown].build(CityCanvas("Exhibit"));

  Object& canvas = CityCanvas("Sandbox", kChooserOrder);
  auto& chooser = canvas.Add<ExhibitChooser>();
  chooser.list = Place(DropDownBox(canvas, "Exhibits"), Anchor::TopLeft, Vec2(theme::kMargin), {400, 0});
  for (const Exhibit& exhibit : kExhibits) chooser.titles.push_back(exhibit.title);
}

}  // namespace

void RegisterSandbox() { Scenes::Register("sandbox", BuildSandbox); }

}  // namespace vorn
