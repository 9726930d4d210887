/*
 * Puts up a card with one id field and a button that hands the id to a scene loader and opens the
 * personal world scene.
 */
#include "core/scene_names.h"
#include "platform/widgets/text_field.h"
#include "scenes/kit/kit.h"
#include "scenes/sandbox/sandbox.h"
#include "tools/test_load_scene.h"

namespace vorn {

void BuildMyWorldExhibit(Object& canvas) {
  Stretch(Box(canvas, "Page", theme::kPage, 0));
  Object& card = Place(Card(canvas, "MyWorld"), Anchor::Centre, {}, {880, 0});
  Heading(card, {.ko = "마이월드 열기", .en = "Open a personal world"});
  Tinted(Body(card, {.ko = "월드 아이디를 비워 두면 로그인한 사람의 월드가 열립니다.",
                     .en = "Leave the id empty to open the signed-in player's own world."}),
         theme::kMuted);
  auto& launcher = card.Add<TestLoadScene>();
  TextField& id =
      InputField(card, {.ko = "월드 아이디", .en = "World id"}, {.ko = "예: mw_...", .en = "Such as mw_..."});
  // The id is read when the button is pressed, not when the card is built. It goes to the launcher
  // first, since LoadScene is given only the scene's name.
  PrimaryButton(card, {.ko = "열기", .en = "Open"}).onClick.Connect(launcher, [&launcher, &id] {
    launcher.worldID = id.Text();
    launcher.LoadScene(kMyWorldScene);
  });
}

}  // namespace vorn
