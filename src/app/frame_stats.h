#pragma once

#include <string>
#include <vector>

namespace vorn {

struct DrawStats;

/// What the frames since the last report cost.
class FrameStats {
 public:
  void Add(double mainThreadSeconds, const DrawStats& drawn);
  /// One line of JSON. Starts counting anew.
  std::string TakeReport();

 private:
  std::vector<float> milliseconds;
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace vorn
