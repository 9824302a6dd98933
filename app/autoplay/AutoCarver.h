#pragma once
// The built-in carver behind --autoplay: it plays main-mode levels through the same input path as
// a player (pointer presses and drags fed to the input system), looking only at what a player
// sees — where the cookie's pieces are and which are still there — goes on through the win and
// fail screens by pressing their buttons, and quits after N wins.
// It is the balancing and soak tool, so it never calls into the cookie.
//
// A level that can't be built (a cookie without pieces, a list that never starts a level) would
// leave it waiting forever, so it gives up instead: at once for a cookie it can see is empty, and
// after kPatienceFrames frames in which no piece broke and no level changed for anything else. The
// game then quits and the caller reports Failure() with a non-zero exit code.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/autoplay/PlaneGrid.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace hc::carving {
class CookieModel;
class CookiePart;
}  // namespace hc::carving

namespace hc::app {

class AutoCarver : public hc::engine::EngineSystem {
 public:
  // The process's exit code after the carver gave up (a level it cannot play).
  static constexpr int kGaveUpExitCode = 4;

  explicit AutoCarver(int levels) : _levels(levels) {}
  const char* SystemName() const override { return "AutoCarver"; }
  void OnFrameBegin() override;

  int LevelsWon() const { return _won; }
  bool GaveUp() const { return !_failure.empty(); }
  // Why it gave up, naming the level and its cookie where it knows them.
  const std::string& Failure() const { return _failure; }

  // World units per second the needle is dragged at.
  static constexpr float kDragSpeed = 9.0f;
  // Keep the needle's centre this far from any figure piece's centre.
  static constexpr float kSafety = 0.125f;
  // A minute at 60 frames a second. In a healthy run the longest stretch without a broken piece,
  // a win through the menu and the loading screen into the next level, is under 120 frames.
  static constexpr int kPatienceFrames = 3600;

 private:
  struct Target {
    const carving::CookiePart* part;
    glm::vec3 point;
  };
  // True while a full-screen house ad is up (it is tapped shut once it can be).
  bool CloseAdOnScreen();
  void Plan(carving::CookieModel& cookie);
  void OrderNearestFirst();
  static void ResetGridFor(PlaneGrid& grid, const std::vector<glm::vec2>& points);
  bool SegmentIsSafe(const glm::vec3& a, const glm::vec3& b) const;
  // Distance in the cookie plane to the nearest figure piece.
  float Clearance(const glm::vec3& at) const;
  void Press(const glm::vec3& world, bool down);
  // Clicks a screen's button through the interface once it is shown and fully faded in; false
  // while it is not there yet.
  static bool PressScreenButton(const std::string& screenName, const std::string& field);
  // Presses the next button of whichever screen between two levels is up; false when none is.
  static bool PressRewardButton();
  // True while a full-screen house ad is up; closes it the way a player would once it can be.
  bool CloseFullScreenAd();
  void Release();
  // True when the frame shows progress: a level won, another cookie, another piece broken.
  bool SawProgress(carving::CookieModel* cookie);
  void GiveUp(const std::string& why);
  std::string Stalled(const carving::CookieModel* cookie, bool playable) const;
  static std::string LevelName();
  static std::string CookieName(
      const carving::CookieModel& cookie);  // "level N" as the player counts, N = levels completed + 1

  int _levels;
  int _won = 0;
  int _startLevel = -1;
  hc::engine::Handle<carving::CookieModel> _cookie;
  std::vector<Target> _plan;
  std::vector<glm::vec3> _inner;
  PlaneGrid _innerGrid;  // _inner by place, for Clearance
  size_t _next = 0;
  bool _pressed = false;
  int _framesWithoutProgress = 0;
  int _wonSeen = 0;
  hc::engine::Handle<carving::CookieModel> _cookieSeen;
  int _brokenSeen = 0;
  std::string _failure;
  glm::vec3 _needle{0.0f};
  hc::engine::Handle<hc::engine::Object> _adTapped;  // the house ad already tapped away
};

}  // namespace hc::app
