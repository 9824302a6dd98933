#pragma once
// A full-screen house ad on the offline network's canvas: the picture, a title and a line, and
// the ways out. An interstitial's close button comes up after a few seconds; a rewarded video
// counts down on screen, pays when the count runs out and can be closed early for nothing. While
// it is up it takes the back key: Escape closes it, early for a rewarded video.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace hc::engine

namespace hc::ads::offline {

enum class FullScreenKind : int { Interstitial = 0, Rewarded = 1, AppOpen = 2 };

struct FullScreenSpec {
  FullScreenKind kind = FullScreenKind::Interstitial;
  int creative = 0;
  float rewardSeconds = 15.0f;
  float closeAfter = 3.0f;
};

struct FullScreenEvents {
  std::function<void()> earned = nullptr;  // the rewarded count ran out
  std::function<void()> closed = nullptr;  // the ad left the screen
};

class FullScreenAdView : public engine::Component {
 public:
  // Object names a script can press with `click`.
  static constexpr const char* kCloseButton = "OfflineAdClose";
  static constexpr const char* kContinueButton = "OfflineAdContinue";
  static constexpr const char* kActionButton = "OfflineAdAction";

  static FullScreenAdView& Create(engine::Transform& canvasRoot, const FullScreenSpec& spec,
                                  FullScreenEvents events);

  void Update() override;
  void OnDestroy() override;

  // The way out the player has now (the close button, the Escape key); nothing before an
  // interstitial's close comes up.
  bool CanClose() const;
  // Closes it; a rewarded video that has not paid yet closes for nothing.
  void Close();
  bool IsRewarded() const { return _spec.kind == FullScreenKind::Rewarded; }
  bool Earned() const { return _earned; }
  float SecondsLeft() const { return _left; }

 private:
  void Build();
  void Refresh();
  void Earn();

  FullScreenSpec _spec;
  FullScreenEvents _events;
  float _left = 0.0f;  // of the reward count, or until the interstitial can be closed
  bool _earned = false;
  bool _closed = false;
  int _gate = 0;
  engine::Handle<engine::Button> _close;
  engine::Handle<engine::Text> _closeLabel;
  engine::Handle<engine::Button> _continue;
  engine::Handle<engine::Text> _countdown;
  engine::Handle<engine::Text> _hint;
  engine::Handle<engine::Image> _progress;
};

}  // namespace hc::ads::offline
