/*
 * Builds a panel that shows the kit's widgets on four pages, with a sample dialog beside it.
 * BuildWidgetGallery makes the header, the language switch and the tabs, and its `page` helper
 * makes a tab together with the scroll list that the tab shows or hides. Each page builder then
 * fills the content object it is given and wires its widgets to one another, so that a click or a
 * drag has a visible result. The dialog is built first because the button page needs it to open
 * it.
 */
#include "scenes/sandbox/widget_gallery.h"

#include "platform/render/texture.h"
#include "scenes/kit/kit.h"

namespace vorn {
namespace {

using namespace theme;

// A third of the canvas less one margin: together with the margin on its right the panel takes up
// exactly that third, for example 640 units of 1920.
constexpr float kPanelWidth = kCitySize.x / 3 - kMargin;
constexpr int kLongListLength = 243;

// Paints a gradient from kBad in row 0 to kPrimary at the top, with a coin-coloured sun over it.
SpritePtr Sunset() {
  constexpr int kSide = 64;
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The sun has a radius of 16 pixels round (32, 21), as 64 / 3 is an integer division.
      // Clamping makes it full up to 15 pixels from the centre and fades it out over the last one:
      // a distance of 15.5 gives 0.5.
      const float sun = Clamp01(kSide / 4.0f - glm::distance(Vec2(x, y), Vec2(kSide / 2, kSide / 3)));
      image.At(x, y) = Lerp(Lerp(kBad, kPrimary, static_cast<float>(y) / kSide), kCoin, sun);
    }
  }
  return Sprite::Make(std::move(image));
}

// Returns the dialog's root hidden; the caller opens it by making it active. Both choices merely
// hide it again, so it can be opened any number of times.
Object& BuildDialog(Object& canvas) {
  const auto dialog = Dialog(canvas, "Sample dialog", {.ko = "도시를 떠날까요?", .en = "Leave the city?"});
  Body(dialog.body, {.ko = "지금 떠나도 지은 건물과 모은 코인은 그대로 남아 있어요. 언제든지 다시 놀러 오세요!",
                     .en = "Your buildings and your coins will be waiting for you. Come back whenever you like!"});
  auto& choices = ButtonRow(dialog.body);
  SecondaryButton(choices, {.ko = "머무르기", .en = "Stay"}).onClick.Connect(dialog.root, &Object::SetActive, false);
  DangerButton(choices, {.ko = "떠나기", .en = "Leave"}).onClick.Connect(dialog.root, &Object::SetActive, false);
  return StartHidden(dialog.root);
}

void BuildButtons(Object& page, Object& dialog) {
  auto& first = ButtonRow(page);
  auto& second = ButtonRow(page);
  // The caption is made after both rows, so it follows them on the page, but before any button,
  // since `report` needs it to write to.
  auto& echo = Centred(Caption(page, {.ko = "버튼을 눌러 보세요", .en = "Try a button"}));
  const auto report = [&](Button& button) {
    // The name is copied into the handler because `button` is a parameter that is gone by the time
    // of the click. The caption is captured by reference and has to outlive the handler.
    button.onClick.Connect(
        echo, [&echo, name = button.object.name] { SetText(echo, {.ko = name + " 누름", .en = "Pressed " + name}); });
  };
  report(PrimaryButton(first, {.ko = "시작", .en = "Start"}, "play_arrow"));
  SecondaryButton(first, {.ko = "대화 상자", .en = "Dialog"}).onClick.Connect(dialog, &Object::SetActive, true);
  report(DangerButton(second, {.ko = "삭제", .en = "Delete"}));
  // Left without a handler, as it is there to show the look of a button that cannot be pressed.
  PrimaryButton(second, {.ko = "잠김", .en = "Locked"}).interactable = false;
  report(TextButton(second, {.ko = "더 보기", .en = "More"}));

  // The HUD widgets are placed by anchors, so they get a box of their own to be anchored in rather
  // than standing in the page's flow.
  auto& scene = Sized(Box(page, "Scene", Color::Hex(0x7CC4FF)), {0, 380});
  scene.bottomColor = Color::Hex(0xE4F4FF);
  Place(HudJoystick(scene.object), Anchor::BottomLeft, Vec2(kMargin), Vec2(232));
  auto& coins = Place(HudPill(scene.object, "Coins"), Anchor::TopLeft, Vec2(kMargin));
  CurrencyIcon(coins, Currency::Coin);
  Strong(coins, Verbatim("12,500"));
  auto& menus = Place(Row(scene.object), Anchor::TopRight, Vec2(kMargin));
  for (const char* icon : {"photo_camera", "settings"}) report(HudButton(menus, icon));
  Place(Outlined(Strong(scene.object, {.ko = "서울 광장", .en = "Seoul Plaza"})), Anchor::Right, {kMargin, 0});
  report(Place(HudTextButton(scene.object, {.ko = "점프", .en = "Jump"}, "north"), Anchor::BottomRight, Vec2(kMargin)));
}

void BuildForm(Object& page) {
  auto& name = InputField(page, {.ko = "이름", .en = "Name"}, {.ko = "이름을 입력하세요", .en = "What is your name?"});
  name.maxLength = 40;
  auto& password =
      PasswordField(page, {.ko = "비밀번호", .en = "Password"}, {.ko = "8자 이상", .en = "8 or more characters"});
  std::vector<std::string> plots;
  // Counts from 1 up to and including the length, so the entries run from No. 1 to No. 243. The
  // list is then moved into the drop-down box and is not to be used here afterwards.
  for (int i = 1; i <= kLongListLength; ++i) plots.push_back(fmt::format("No. {} · {}번지", i, i));
  DropDownBox(Labelled(page, {.ko = "주소", .en = "Address"}), "Address", std::move(plots));
  CheckBox(page, {.ko = "로그인 상태 유지", .en = "Keep me signed in"}, true);
  auto& greet = PrimaryButton(page, {.ko = "인사하기", .en = "Say hello"});
  Form({name, password}, greet);
  auto& greeting = Centred(Caption(page, {}));
  // The name is read at the moment of the click, so the greeting has what was typed last. The
  // password plays no part in it.
  greet.onClick.Connect(greeting, [&] {
    SetText(greeting, {.ko = "안녕하세요, " + name.Text() + "님!", .en = "Hello, " + name.Text() + "!"});
  });
}

void BuildValues(Object& page) {
  SwitchRow(page, {.ko = "배경 음악", .en = "Music"}, true);
  SwitchRow(page, {.ko = "그림자", .en = "Shadows"});
  auto& slider = SliderBar(Labelled(page, {.ko = "음량", .en = "Volume"}), "Volume", 0, 1, 0.6f);
  auto& waiting = Row(page, kMargin);
  BusySpinner(waiting);
  auto& bar = ProgressBar(waiting, "Progress", kGood);
  // What ProgressBar returns is the part that fills; its parent is the piece that has to stretch
  // along the row beside the spinner.
  Flex(*bar.object.Parent());
  // The bar is set once by hand, because the handler below is connected after the slider already
  // has its 0.6 and hears of later changes only.
  bar.fillAmount = slider.Value();
  slider.onValueChanged.Connect(bar, [&bar](float value) { bar.fillAmount = value; });
  Divider(page);
  auto& story = Row(page, kMargin);
  Photo(story, "Sunset", Sunset(), Vec2(128), kRadius);
  Flex(Body(story,
            {.ko = "<b>노을</b>이 질 때 한강 다리에 <color=#4C6FFF>불빛</color>이 하나둘 <size=44>켜져요</size>.",
             .en = "At <b>sunset</b> the <color=#4C6FFF>lights</color> come on along the <size=44>bridge</size>."}))
      .richText = true;
  EmptyNote(page, "inbox", {.ko = "아직 받은 선물이 없어요.", .en = "No gifts have arrived yet."});
}

void BuildList(Object& page) {
  for (int i = 1; i <= 20; ++i) {
    auto& row = ListRow(page, fmt::format("Plot {}", i));
    // Odd rows get the building icon in kPrimary and even rows the park icon in kGood; both
    // choices use the same test and must stay in step.
    Tinted(Icon(row, i % 2 ? "apartment" : "park"), i % 2 ? kPrimary : kGood);
    Flex(OneLine(Body(row, {.ko = fmt::format("한강이 내려다보이는 {}번 땅", i),
                            .en = fmt::format("Plot {} with a view of the river", i)})));
    // Marks rows 1, 4, 7 and so on up to 19, seven of the twenty, so that rows with and without a
    // badge can be compared.
    if (i % 3 == 1) Badge(row, {.ko = "신규", .en = "New"}, kCoin);
  }
}

}  // namespace

void BuildWidgetGallery(Object& canvas) {
  auto& panel =
      Place(Card(canvas, "Widget gallery"), Anchor::Right, {kMargin, 0}, {kPanelWidth, kCitySize.y - 2 * kMargin});
  LayoutOf(panel).padding = {kMargin, kMargin, kStep, kMargin};
  // The dialog hangs on the canvas, not in the panel, so it is not bound to the size of a page or
  // hidden with one.
  auto& dialog = BuildDialog(canvas);

  auto& top = Column(panel);
  LayoutOf(top).padding.after.x = kGap;
  auto& header = Row(top);
  Flex(Heading(header, {.ko = "위젯", .en = "Widgets"}));
  auto& languages = Segments(header, "Language");
  for (const auto& [name, code] : {std::pair("한국어", Language::kKorean), std::pair("English", Language::kEnglish)}) {
    auto& segment = Segment(languages, Verbatim(name), Language::Index() == Language::Index(code));
    segment.onValueChanged.Connect(segment, [code](bool on) {
      // A segment also reports when it is switched off, so the one being left must not set its
      // language again.
      if (on) Language::Set(code);
    });
  }

  auto& tabs = Segments(top, "Pages");
  const auto page = [&](const Localized& title) -> Object& {
    // Has to be read before the tab is added: the first call finds no children and gives a page
    // that starts open, and later calls find some and start hidden.
    const bool first = tabs.ChildCount() == 0;
    auto& list = Flex(ScrollList(panel, title.en + " page"));
    list.object.SetActive(first);
    // The tab's new value goes straight to SetActive, so a page is visible exactly while its tab
    // is on. The starting state is set separately on the line above, from the same `first`.
    Segment(tabs, title, first).onValueChanged.Connect(list.object, &Object::SetActive);
    // Builders get the content object, not the list, so what they add scrolls.
    return list.content->object;
  };
  BuildButtons(page({.ko = "버튼", .en = "Buttons"}), dialog);
  BuildForm(page({.ko = "입력", .en = "Form"}));
  BuildValues(page({.ko = "값", .en = "Values"}));
  BuildList(page({.ko = "목록", .en = "List"}));
}

}  // namespace vorn
