/*
 * Runs a particle system through bursts, hand-fed time steps and engine frames, checking how many
 * particles live and how they move, shrink and fade. Tests set the settings first, then emit, then
 * advance time, either by calling Simulate directly or by running frames with the system playing.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

class ParticleTest : public hc::testing::EngineTest {
 protected:
  ParticleTest() { engine().AddSystem<RenderSystem>(true); }
  ParticleSystem& Make() {
    GameObject& go = GameObject::Create("Sparks");
    // The height of 5 is what the gravity test measures its fall against.
    go.GetTransform().SetPosition({0, 5, 0});
    return go.AddComponent<ParticleSystem>();
  }
};

TEST_F(ParticleTest, BurstsRespectTheCapAndExpireWithTheirLifetime) {
  ParticleSystem& ps = Make();
  ps.settings.maxParticles = 50;
  ps.settings.lifetime = 0.5f;
  ps.Emit(80);
  EXPECT_EQ(ps.AliveCount(), 50);
  ps.Emit(-3);
  EXPECT_EQ(ps.AliveCount(), 50);
  ps.Simulate(0.49f);
  EXPECT_EQ(ps.AliveCount(), 50);
  // 0.49 + 0.02 = 0.51 s passes the 0.5 s lifetime, so the whole burst expires in this step.
  ps.Simulate(0.02f);
  EXPECT_EQ(ps.AliveCount(), 0);
}

TEST_F(ParticleTest, GravityAndSpeedMoveParticles) {
  ParticleSystem& ps = Make();
  ps.settings.startSpeed = 0.0f;
  ps.settings.gravity = {0, -10, 0};
  ps.Emit(1);
  // Ten steps of 0.01 s at -10 add up to a velocity of -1.0.
  for (int i = 0; i < 10; ++i) ps.Simulate(0.01f);
  ASSERT_EQ(ps.AliveCount(), 1);
  EXPECT_NEAR(ps.Particles()[0].velocity.y, -1.0f, 1e-4f);
  EXPECT_LT(ps.Particles()[0].position.y, 5.0f);
  ps.Clear();
  ps.settings.startSpeed = 2.0f;
  ps.settings.gravity = {0, 0, 0};
  ps.settings.coneAngle = 0.0f;  // straight along the object's +Z
  ps.Emit(1);
  ps.Simulate(0.5f);
  EXPECT_NEAR(ps.Particles()[0].position.z, 1.0f, 1e-4f);
}

TEST_F(ParticleTest, SizeAndColourFollowTheLife) {
  ParticleSystem& ps = Make();
  ps.settings.lifetime = 2.0f;
  ps.settings.startSize = 1.0f;
  ps.settings.endSize = 0.0f;
  ps.settings.startColor = {1, 1, 1, 1};
  ps.settings.endColor = {1, 0, 0, 0};
  Particle p;
  p.lifetime = 2.0f;
  struct Case {
    float age, size, green;
  };
  // Age 1 of 2 is halfway, giving 0.5 for both values; age 5 outlives the particle and must hold
  // the end values, not extrapolate.
  for (const Case c :
       {Case{0.0f, 1.0f, 1.0f}, Case{1.0f, 0.5f, 0.5f}, Case{2.0f, 0.0f, 0.0f}, Case{5.0f, 0.0f, 0.0f}}) {
    p.age = c.age;
    EXPECT_FLOAT_EQ(ps.SizeOf(p), c.size) << c.age;
    EXPECT_FLOAT_EQ(ps.ColorOf(p).g, c.green) << c.age;
  }
}

TEST_F(ParticleTest, ASeededBurstReplaysExactly) {
  ParticleSystem& ps = Make();
  ps.settings.speedRandomness = 0.5f;
  Random::Seed(7);
  ps.Emit(20);
  const auto first = ps.Particles();
  ps.Clear();
  // Seeding again restarts the sequence; otherwise the second burst would carry on from where the
  // first left the generator.
  Random::Seed(7);
  ps.Emit(20);
  ASSERT_EQ(ps.Particles().size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(ps.Particles()[i].velocity, first[i].velocity);
}

TEST_F(ParticleTest, EmissionRateEmitsWhilePlayingThroughFrames) {
  ParticleSystem& ps = Make();
  ps.settings.emissionRate = 60.0f;
  // Longer than the 100 frames run here, so no particle expires and the count equals what was
  // emitted.
  ps.settings.lifetime = 10.0f;
  Frames(30);
  EXPECT_EQ(ps.AliveCount(), 0) << "stopped systems emit nothing";
  ps.Play();
  Frames(60);  // one second of 1/60 frames
  EXPECT_NEAR(ps.AliveCount(), 60, 1);
  ps.Stop();
  Frames(10);
  EXPECT_NEAR(ps.AliveCount(), 60, 1);
}

}  // namespace
