#pragma once

#include <vector>

#include "core/singleton.h"
#include "platform/scene/templates.h"

namespace vorn {

class VornVoxelObject;

/// Presents the scene's buildings one at a time, the most recently acquired first. It spins open and shut by its
/// object's scale, which is 0 while it is closed.
class NewsPaper : public Manager<NewsPaper> {
 public:
  struct Story {
    Ref<VornVoxelObject> building;
    /// yyyymmdd; 0 while unknown.
    int date = 0;
    int likes = 0;
  };

  float Rotspeed = 800;  ///< Degrees a second.
  /// A card with an Article on its root.
  Template ArticleTemplate;
  /// The card that is shown.
  Ref<Object> Article;
  /// In the order of the articles. Gathered once: what streams in later is not in the paper.
  std::vector<Story> voxels;
  /// Answers received so far.
  int VoxelCount = 0;
  /// Of the next article to show.
  int currentIndex = 0;
  /// It has shrunk to nothing.
  Signal<> onClosed;

  /// Gathers the buildings, if it has none yet, and asks for their dates. The last answer shows the first article.
  void InitNews();
  void GetAllDate();
  void GetDate(int index);
  /// Likes do not change the order, but each answer turns the page.
  void GetAllLikeCount();
  void GetLikeCount(int index);
  /// Once every date is in: sorts, and shows the next article.
  void SortVoxelObjectArray();

  /// Both show the article at `currentIndex`, and only then move that.
  void Bt_NextArticle() { ShowArticle(1); }
  void Bt_PrevArticle() { ShowArticle(-1); }

  /// Closes it instead if it is at least half open.
  void OpenNews();
  void CloseNews() { Animate(false); }
  void OnPointerClick();

  /// 0 for a text that does not begin with a date.
  static int DateKey(std::string_view startedAt);

 private:
  void OnCreate() override;
  void OnDisable() override { Settle(0); }

  /// An answer finds its story by the building, since a sort may have moved it.
  void Note(const Ref<VornVoxelObject>& building, int Story::* field, int value);
  void ShowArticle(int step);
  void Animate(bool open) { animation = Restart(animation, Spin(open)); }
  Routine Spin(bool open);
  void Settle(float scale) { object.SetLocalPose(object.LocalPosition(), {}, Vec3(scale)); }

  RoutineHandle animation;
};

}  // namespace vorn
