/*
 * Divides the screen between two cameras according to its shape. Initial picks an orientation and
 * applies it; after that Update picks again each frame and touches the cameras only when the
 * answer has changed.
 */
#include "game/carving/locations/SplitController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace hc::carving {

void SplitController::Initial() {
  _currentOrientation = InitialOrientation();
  ChangeScreen();
  // Update does nothing until this is set, so the cameras keep their own rects before Initial.
  _initial = true;
}

OrientationType SplitController::InitialOrientation() const {
  if (_isForceOrientation) return _orientation;
  const glm::ivec2 size =
      _screenSize ? _screenSize()
                  : glm::ivec2(engine::Application::ScreenWidth(), engine::Application::ScreenHeight());
  // A square screen does not count as landscape: 1000 by 1000 goes on to the portrait choice.
  if (size.x > size.y) return OrientationType::Landscape;
  return _isSplitPortrait ? OrientationType::Portrait : OrientationType::Unknown;
}

void SplitController::ChangeScreen() {
  engine::Camera* player = _playerCamera.Get();
  engine::Camera* bot = _botCamera.Get();
  switch (_currentOrientation) {
    case OrientationType::Portrait:
      // Rects are x, y, width, height as fractions from the bottom left: the player takes heights
      // 0 to 0.7, the opponent 0.7 to 1.
      if (player) player->SetRect({0.0f, 0.0f, 1.0f, 0.7f});
      if (bot) {
        bot->SetRect({0.0f, 0.7f, 1.0f, 0.3f});
        bot->GetGameObject().SetActive(true);
      }
      break;
    case OrientationType::Landscape:
      if (player) player->SetRect({0.0f, 0.0f, 0.5f, 1.0f});
      if (bot) {
        bot->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
        bot->GetGameObject().SetActive(true);
      }
      break;
    case OrientationType::Unknown:
      if (player) player->SetRect({0.0f, 0.0f, 1.0f, 1.0f});
      // Switches the opponent's camera off, which is why the two split cases switch it on again.
      if (bot) bot->GetGameObject().SetActive(false);
      break;
  }
}

void SplitController::Update() {
  if (!_initial) return;
  const OrientationType now = InitialOrientation();
  if (now == _currentOrientation) return;
  _currentOrientation = now;
  ChangeScreen();
}

}  // namespace hc::carving
