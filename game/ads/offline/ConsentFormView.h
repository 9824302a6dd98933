#pragma once
// The consent form of the offline network's consent platform, and its privacy-options form: the
// player agrees to personalised ads or not. Either answer lets ads be requested; the answer is
// what the network would show.
#include <functional>

#include "engine/core/Component.h"

namespace hc::engine {
class Transform;
}

namespace hc::ads::offline {

class ConsentFormView : public engine::Component {
 public:
  static constexpr const char* kAcceptButton = "OfflineConsentAccept";
  static constexpr const char* kDeclineButton = "OfflineConsentDecline";

  // `answered` hears true for consent, false for none; nothing when the form goes with its canvas.
  static ConsentFormView& Create(engine::Transform& canvasRoot, std::function<void(bool consent)> answered);
  void Answer(bool consent);
  void OnDestroy() override;

 private:
  void Build();

  std::function<void(bool)> _answered;
  int _gate = 0;
};

}  // namespace hc::ads::offline
