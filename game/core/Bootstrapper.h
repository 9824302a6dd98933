#pragma once
// The first scene of the build: starts the ad provider and, behind the progress bar (or
// invisibly, as the configuration says), waits for it before loading the next scene of the build
// order. The wait has a limit, so a provider that can't come up never keeps the game from starting.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/BootstrapperConfig.h"

namespace hc::ads {
class AdsService;
}

namespace hc::core {

class BootstrapperFakeLoading;

class Bootstrapper : public engine::Component {
 public:
  void Start() override;
  // Loads the scene after the active one in the build order.
  void LoadNextScene();

  std::optional<BootstrapperConfig> _bootstrapperConfig;
  engine::Handle<BootstrapperFakeLoading> _bootstrapperFakeLoading;
  // The running service when none is configured: the managers' creator makes it before any scene
  // starts.
  engine::Handle<ads::AdsService> _adsService;

 private:
  engine::Routine Boot();
};

}  // namespace hc::core
