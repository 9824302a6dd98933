// The cookie templates keep only the cookies in play: a restarted level finds its bake again, a
// figure left behind is let go so that a long session does not hold every cookie it has shown.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;

class CookieTemplates : public hc::testing::EngineTest {
 protected:
  CookieTemplates() {
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
  }

  // Builds the cookie, hands back the mesh its pieces share, and takes the cookie off the table.
  std::weak_ptr<engine::Mesh> PlayAndRemove(const std::string& name) {
    engine::GameObject* cookie = engine::Templates::Instantiate(name);
    EXPECT_NE(cookie, nullptr) << name;
    if (!cookie) return {};
    auto* piece = cookie->GetComponentInChildren<engine::MeshRenderer>();
    EXPECT_NE(piece, nullptr) << name << " has no pieces";
    std::weak_ptr<engine::Mesh> mesh = piece ? piece->GetMesh() : nullptr;
    engine::GameObject::Destroy(cookie);
    Frames(1);
    return mesh;
  }
};

TEST_F(CookieTemplates, ARestartedCookieReusesItsBake) {
  const auto first = PlayAndRemove("cookies/star");
  ASSERT_FALSE(first.expired()) << "the cookie just played stays ready for a restart";
  engine::GameObject* again = engine::Templates::Instantiate("cookies/star");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetComponentInChildren<engine::MeshRenderer>()->GetMesh(), first.lock());
}

TEST_F(CookieTemplates, ThePreparedNextCookieDoesNotPushOutTheOneInPlay) {
  const auto inPlay = PlayAndRemove("cookies/star");
  engine::Templates::Prepare("cookies/heart");
  EXPECT_FALSE(inPlay.expired());
  const auto next = PlayAndRemove("cookies/heart");
  EXPECT_FALSE(inPlay.expired());
  EXPECT_FALSE(next.expired());
}

// Regression: every figure's blueprint, shades and piece mesh were kept for the whole session, so
// the memory of a long run grew with each new cookie it met.
TEST_F(CookieTemplates, ACookieLeftBehindIsReleasedOnceTwoOthersFollowIt) {
  const auto star = PlayAndRemove("cookies/star");
  const auto heart = PlayAndRemove("cookies/heart");
  EXPECT_FALSE(star.expired());
  const auto triangle = PlayAndRemove("cookies/triangle");
  EXPECT_TRUE(star.expired()) << "three cookies on, the first one is still held";
  EXPECT_FALSE(heart.expired());
  EXPECT_FALSE(triangle.expired());
}

}  // namespace
