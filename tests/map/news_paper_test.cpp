/*
 * Opens the city's newspaper and checks which buildings it tells of, in what order, and how its
 * opening and closing animations override each other. The stories are drawn from buildings
 * standing in the loaded map together with their ownership history from the server, so the map has
 * to be loaded before the paper is opened.
 */
#include "map/news/news_paper.h"

#include "city_test.h"
#include "map/news/article.h"
#include "scenes/city/newspaper.h"
#include "support/ui_driver.h"

namespace vorn {
namespace {

class NewsPaperTest : public CityTest {
 protected:
  float Scale() const { return paper.object.LocalScale().x; }

  // The paper is inactive until it is opened, so the search must include hidden objects.
  NewsPaper& paper = *Object::FindOfType<NewsPaper>(Hidden::Include);
};

TEST_F(NewsPaperTest, TellsOfTheNewestBuildingFirstAndBearsBadRecords) {
  // Covers a date that cannot be read, dates with and without a time, and the newest date on a
  // building that will not be standing.
  const std::pair<std::string, std::string> dates[] = {{"garbled", "yesterday"},
                                                       {"a", "2023-05-17T10:00:00Z"},
                                                       {"new", "2024-01-02"},
                                                       {"b", "2023-05-17"},
                                                       {"pooled", "2030-01-01"}};
  std::vector<VornVoxelObjectData> buildings;
  for (const auto& [id, date] : dates) {
    buildings.push_back(Building(id));
    Serve("/api/v2/voxel-object-datum/" + id + "/ownership-history",
          OwnershipHistory{{{.startedAt = "1999-01-01"}, {.startedAt = date}}});
  }
  listener.Answer("/api/v2/voxel-object-datum/new/thumbnail", {.body = std::string(AsText(Image(3, 3).EncodePng()))});
  ServeBuildings(1, buildings);
  Load();
  // "pooled" was served last, so it is at the back. Once returned to its pool it must stay out of
  // the news despite its date.
  ObjectPoolingManager::Inst()->ReturnObjectByString("pooled", *loader->sectionVoxelObjectList.at({1, 0}).back());
  // A building without a record must be passed over too.
  Instantiate(VornVoxelObject::kTemplate);

  OpenNewspaper();
  Settle();
  Pass(1);
  EXPECT_TRUE(Shows("오늘의 건물인 House new은 "));
  EXPECT_TRUE(Shows("해당건물은 3, 1st Street, 시험로"));
  EXPECT_TRUE(paper.Article->Get<Article>()->articleImage->sprite);
  // The headline shows "new" already, so turning pages goes through the older ones, puts the
  // unreadable date last and then comes round to the start.
  for (const char* name : {"House a", "House b", "House garbled", "House new"}) {
    Tap("Next");
    EXPECT_TRUE(Shows(name));
  }
  Tap("Previous");
  EXPECT_TRUE(Shows("House a")) << "It shows the page that it stands on before it steps back";
  Object::Find("House new")->DestroyNow();
  Tap("Previous");
  // The destroyed building is dropped from the four pages when the reader turns to another.
  EXPECT_EQ(paper.voxels.size(), 3u);
}

TEST_F(NewsPaperTest, TheLaterOfOpeningAndClosingWins) {
  OpenNewspaper();
  // Two frames leave the opening under way, so the closing has to take over from it.
  Step(2);
  paper.CloseNews();
  Pass(1);
  EXPECT_EQ(Scale(), 0);
  EXPECT_FALSE(paper.object.IsActive());

  OpenNewspaper();
  Pass(1);
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(Shows("No story yet"));
  paper.OpenNews();
  // Opening an open paper starts the animation afresh. The second call arrives in the middle of
  // it, and the paper must still end at full size and upright.
  ASSERT_TRUE(StepUntil([&] { return Scale() < 0.5f; }));
  paper.OpenNews();
  Pass(1);
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(paper.object.LocalRotation(), Quat());
}

}  // namespace
}  // namespace vorn
