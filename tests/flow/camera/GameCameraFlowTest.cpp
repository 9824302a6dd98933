// The main scene's camera, headless: carving zooms it toward the cookie with the whole cookie kept
// on screen, a loss sends it home shaking, a win leaves it still.
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "app/GameApp.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/Camera.h"
#include "game/carving/CookieModel.h"
#include "game/carving/CookiePart.h"
#include "game/carving/camera/CameraController.h"
#include "game/carving/camera/DynamicCamera.h"
#include "game/carving/camera/ViewFit.h"
#include "game/carving/level/LevelController.h"
#include "game/carving/tools/InputsController.h"
#include "game/core/CookieGame.h"
#include "game/core/GameManager.h"
#include "game/profile/DataManager.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;

// Runs the game's main scene without a window in fixed steps of a sixtieth of a second and
// measures what its camera does. Boot loads the scene, moves on to level 1 and fills the two
// camera pointers that the measuring helpers dereference, so it has to come first in a test. After
// that a test hands RunUntil a callback, which samples the camera or injects pointer moves between
// frames and ends the run by returning true.
class GameCameraFlow : public hc::testing::EngineTest {
 protected:
  // A failed ASSERT leaves only Boot, not the calling test, and cameras or zoom may then still be
  // null; hence the HasFatalFailure() check after each call.
  void Boot(int autoplay) {
    engine::LaunchOptions options;
    options.headless = true;
    options.autoplay = autoplay;
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
    logs.SetLowest(engine::LogLevel::Warning);
    engine().Scenes().LoadScene("game_universal");
    engine().LoadPendingSceneNow();
    ASSERT_TRUE(RunUntil([] { return profile::DataManager::IsAwake() && Game() && Game()->IsInitial(); }, 5));
    // Past the tutorial: level 1 can be lost.
    profile::DataManager::Instance().SetIdLevel(1);
    core::GameManager::Instance().SetNeedSkipMenu(false);
    core::GameManager::Instance().LoadMenu();
    // Through "loading" and the level's own loading screen into play.
    ASSERT_TRUE(RunUntil(
        [] {
          // IsInitial() already held before LoadMenu(), so the level index, enabled input and Game
          // state are needed too, or the wait could end early.
          auto* inputs = engine::FindObjectOfType<carving::InputsController>();
          return Level() && Level()->CurrentIndexLevel() == 1 && Game() && Game()->IsInitial() && inputs &&
                 inputs->IsEnableInput() &&
                 core::GameManager::Instance().CurrentStateGame() == base::StateGameEnum::Game;
        },
        20));
    cameras = engine::FindObjectOfType<carving::CameraController>();
    ASSERT_NE(cameras, nullptr);
    zoom = cameras->GetDynamicCamera();
    ASSERT_NE(zoom, nullptr);
    ASSERT_EQ(engine::FindObjectOfType<carving::InputsController>()->_dynamicCamera, zoom);
  }
  template <class F>
  bool RunUntil(F done, double seconds) {
    // The limit counts simulated time, so 5 seconds is about 300 frames. done() is first asked
    // after one frame has run.
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      engine().RunFrame(1.0 / 60.0);
      if (done()) return true;
    }
    return false;
  }
  static core::CookieGame* Game() { return engine::FindObjectOfType<core::CookieGame>(); }
  // Also null while the level exists without a cookie, so a non-null result has a model to read.
  static carving::LevelController* Level() {
    auto* level = engine::FindObjectOfType<carving::LevelController>();
    return level && level->CurrentCookieModel() ? level : nullptr;
  }
  float Travel() const {
    // Only movement along the resting view direction counts: with an unrotated rest, an offset of
    // (0.3, 0, 2) gives 2, and backing away gives a negative value.
    const glm::vec3 forward = zoom->RestRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::dot(zoom->GetTransform().Position() - zoom->OriginalPosition(), forward);
  }
  bool CookieOnScreen() const {
    // Rim points suffice: a view frustum is convex, so whatever lies between points inside it is
    // inside too.
    for (const glm::vec3& p : carving::DiscRim({0.0f, 0.0f, 0.0f}, 2.5f, 0.1f))
      if (!cameras->CheckInCameraFrustum(p)) return false;
    return true;
  }

  carving::CameraController* cameras = nullptr;
  carving::DynamicCamera* zoom = nullptr;
};

TEST_F(GameCameraFlow, CarvingZoomsInWithTheCookieOnScreenAndAWinLeavesTheCameraStill) {
  Boot(100);
  ASSERT_FALSE(HasFatalFailure());
  const int won = profile::DataManager::Instance().LastLevel();
  float closest = 0.0f;
  bool shook = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Keeps the peak, since the camera need not be at its closest on the frame that records
        // the win.
        closest = std::max(closest, Travel());
        shook = shook || zoom->IsShaking();
        EXPECT_TRUE(CookieOnScreen());
        return profile::DataManager::Instance().LastLevel() > won;
      },
      240));
  EXPECT_GT(closest, 0.5f * zoom->ZoomReach()) << "carving brought the camera closer";
  EXPECT_LE(closest, zoom->ZoomReach() + 1e-4f);
  // Through the win chain (its screens, or the next scene once the carver presses on).
  const engine::Handle<carving::DynamicCamera> live(zoom);
  RunUntil(
      [&] {
        // Once the scene is replaced zoom would dangle, so the handle is tested before each use.
        if (!live) return true;
        shook = shook || live->IsShaking() || live->IsBlocked();
        return false;
      },
      10);
  EXPECT_FALSE(live) << "the win leads on to the next scene";
  EXPECT_FALSE(shook) << "a win does not shake the camera or send it home";
}

TEST_F(GameCameraFlow, ALossSendsTheCameraHomeShaking) {
  Boot(0);
  ASSERT_FALSE(HasFatalFailure());
  auto* inputs = engine::FindObjectOfType<carving::InputsController>();
  auto* input = engine::InputSystem::Current();
  engine::Camera* camera = cameras->GetCamera();
  ASSERT_TRUE(inputs && input && camera);
  std::vector<glm::vec3> figure;
  for (const carving::CookiePart* part : Level()->CurrentCookieModel()->PartsObject())
    if (part->IsEnterPart()) figure.push_back(part->GetTransform().Position());
  ASSERT_FALSE(figure.empty());
  // Drag the needle over the figure piece by piece, the finger below it by the offset.
  auto pointerAt = [&](const glm::vec3& world) {
    // Undoes the needle's offset: a piece at pixel (400, 300) with offset (0, 50) and Multi() 2
    // needs the finger at (400, 200). Recomputed for each move because zooming shifts the
    // projection.
    return glm::vec2(camera->WorldToScreenPoint(world)) - glm::vec2(inputs->_offsetVector3) * inputs->Multi();
  };
  input->Inject(engine::InputEvent::Down(pointerAt(figure.front())));
  auto* game = engine::FindObjectOfType<core::CookieGame>();
  ASSERT_NE(game, nullptr);
  size_t next = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (game->IsEndGame()) return true;
        // The index wraps, so after the last piece the stroke returns to the first until the game
        // ends.
        input->Inject(engine::InputEvent::Move(pointerAt(figure[next++ % figure.size()])));
        return false;
      },
      10));
  // RunUntil stops on the very frame that shows the loss, before the glide home can finish.
  EXPECT_GT(Travel(), 0.0f) << "the stroke had zoomed in";
  EXPECT_TRUE(zoom->IsShaking());
  EXPECT_TRUE(zoom->IsBlocked());
  RunUntil([&] { return !zoom->IsBlocked(); }, 1.2);
  EXPECT_FALSE(zoom->IsBlocked());
  // Compared exactly while the shake still runs, so neither a leftover of the glide nor the shake
  // may show in the position.
  EXPECT_EQ(zoom->GetTransform().Position(), zoom->OriginalPosition());
  EXPECT_TRUE(zoom->IsShaking()) << "the shake outlasts the glide";
}

}  // namespace
