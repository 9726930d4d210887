#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/math/shapes.h"

namespace vorn {

/// Keeps lists of users, and logs the other player that the pointer is pressed on.
class FriendsManager : public Manager<FriendsManager> {
 public:
  std::vector<std::string> friendsIds, AllUserIds;

  void addFriends(std::string id) { friendsIds.push_back(std::move(id)); }
  void printAlluser();
  void RayCastPlayer(const Ray& ray);
  /// Looks at this frame's press.
  void DisposeIO();
};

}  // namespace vorn
