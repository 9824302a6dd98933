#pragma once
namespace hc::engine {
class Scene;
}

namespace hc::app {

// The first scene of the build ("boot"): the managers' creator, and the boot sequence behind the
// loading bar that waits for the ad network before "loading".
void BuildBootScene(hc::engine::Scene& scene);

}  // namespace hc::app
