#pragma once
// How a full-screen ad ended.
namespace hc::ads {

enum class ShowResult : int {
  Failed = 0,    // nothing was shown, or it broke
  Skipped = 1,   // closed before the end: no reward
  Finished = 2,  // watched to the end: the reward is earned
};

}  // namespace hc::ads
