#pragma once
namespace hc::engine {
class Scene;
}

namespace hc::app {

// "game_creator_cookie_mode": the table with the shape being designed, the camera's three poses,
// the screenshot camera for the designs' icons, the carving controllers and the creator's screens.
void BuildGameCreatorCookieScene(hc::engine::Scene& scene);

}  // namespace hc::app
