/*
 * Builds the newspaper once, hidden, and opens it on request. The NewsPaper component sits on the
 * sheet, makes its articles from the template that BuildArticle fills, and is driven by the
 * buttons for closing and turning pages. The backdrop round the sheet is what gets switched: off
 * by the paper's `onClosed`, on by OpenNewspaper.
 */
#include "scenes/city/newspaper.h"

#include "map/news/article.h"
#include "map/news/news_paper.h"
#include "scenes/city/city_scene.h"
#include "scenes/kit/kit.h"

namespace vorn {
namespace {

/// Over the HUD, under its popups.
constexpr int kNewspaperOrder = 40;
constexpr Vec2 kPaperSize{1360, 880};
constexpr float kPictureSize = 480;
/// The room between the masthead and the buttons.
const Padding kPage{theme::kCardPadding, 200, theme::kCardPadding, 160};

// The page's padding leaves 880 - 200 - 160 = 520 in height, enough for the picture of 480. Labels
// and picture start empty, and Article holds the references through which they can be filled.
void BuildArticle(Object& card) {
  Stretch(card, kPage);
  card.Add<Picture>().color = theme::kCard;
  auto& article = card.Add<Article>();
  article.articleImage = Place(Photo(card, "Thumbnail", nullptr, Vec2(kPictureSize), theme::kRadius), Anchor::Left);
  article.articleImage->color = theme::kPage;
  article.outline = {theme::kInk, 4};

  // The left inset is the picture's width plus a gap, so the text begins beside the picture.
  Object& story = Stretch(Column(card, theme::kMargin), {kPictureSize + theme::kCardPadding, theme::kMargin, 0, 0});
  Tinted(Strong(story, {.ko = "오늘의 건물", .en = "Building of the day"}), theme::kPrimary);
  article.Price = OneLine(Heading(story, {}));
  Object& where = Row(story, theme::kStep);
  Tinted(Icon(where, "place", theme::kBodySize), theme::kMuted);
  article.address = Tinted(Body(where, {}), theme::kMuted);
  Divider(story);
  article.mainText = Body(story, {});
  // The space for the story is fixed, so a long text is made smaller instead of running over the
  // buttons.
  article.mainText->overflow = Label::Overflow::Shrink;
}

}  // namespace

void BuildCityNewspaper() {
  Object& backdrop = Backdrop(CityCanvas("Newspaper", kNewspaperOrder), "NewspaperBackdrop");
  Object& sheet = Card(backdrop, "NewsPaper", Anchor::Centre, kPaperSize);
  // Scale zero: the sheet stays invisible, even with the backdrop switched on, until its scale is
  // raised.
  sheet.SetLocalScale({});
  auto& paper = sheet.Add<NewsPaper>();
  paper.ArticleTemplate = {"Article", BuildArticle};
  paper.onClosed.Connect(backdrop, &Object::SetActive, false);

  Centred(Heading(sheet, {.ko = "룸브로반터 일보", .en = "The Lumbrovanter Daily"}));
  Centred(Caption(sheet, {.ko = "우리 도시의 건물 소식", .en = "News of our city's buildings"}));
  Divider(sheet).color = theme::kInk;
  // The note is half as wide as the sheet, 1360 / 2 = 680.
  Place(EmptyNote(sheet, "article",
                  {.ko = "아직 펼칠 기사가 없어요. 다음 장을 넘겨 보세요.", .en = "No story yet. Try the next page."}),
        Anchor::Centre, {}, {kPaperSize.x / 2, 0});
  Place(BackKey(IconButton(sheet, "close")), Anchor::TopRight, Vec2(theme::kMargin))
      .onClick.Connect(paper, &NewsPaper::CloseNews);

  const Vec2 margin(theme::kCardPadding), size{280, 0};
  Place(SecondaryButton(sheet, {.ko = "이전 기사", .en = "Previous"}), Anchor::BottomLeft, margin, size)
      .onClick.Connect(paper, &NewsPaper::Bt_PrevArticle);
  Place(PrimaryButton(sheet, {.ko = "다음 기사", .en = "Next"}), Anchor::BottomRight, margin, size)
      .onClick.Connect(paper, &NewsPaper::Bt_NextArticle);
  // Hides the backdrop and with it the sheet, its child.
  StartHidden(backdrop);
}

void OpenNewspaper() {
  // Hidden objects must be included, since the paper lies under an inactive backdrop whenever it
  // is closed. BuildCityNewspaper must have run, because the result is used at once.
  const Ref<NewsPaper> paper = Object::FindOfType<NewsPaper>(Hidden::Include);
  // The parent is the backdrop. It is switched on first, so the paper is active when its news is
  // prepared and opened.
  paper->object.Parent()->SetActive(true);
  paper->InitNews();
  paper->OpenNews();
}

}  // namespace vorn
