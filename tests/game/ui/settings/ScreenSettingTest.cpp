// The settings popup on its own: the game state it pauses and gives back, the switches saved at
// once, the privacy row and the games-service button.
#include <memory>
#include <string>

#include "engine/core/FileSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/base/StateGameEnum.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/ProfileSerializer.h"
#include "game/services/GameServiceManager.h"
#include "game/ui/menu/ScreenSetting.h"
#include "tests/game/services/FakeGamesServiceBackend.h"
#include "tests/game/ui/menu/MenuScreensFixture.h"

namespace hc::testing {
namespace {

using base::StateGameEnum;
using ui::ScreenSetting;

class ScreenSettingTest : public MenuScreens {
 protected:
  ScreenSetting& Settings() { return Get<ScreenSetting>(); }
  // The settings as the game wires them, over a game state the test owns.
  void Wire(std::function<void(const std::string&)> policy = nullptr) {
    Settings().InitActions({.onShowAction = [this] { ++shows; },
                            .onHideAction = [this] { ++hides; },
                            .onGetStateGameFunc = [this] { return state; },
                            .onSetStateGameAction = [this](StateGameEnum s) { state = s; },
                            .onPolicyAction = std::move(policy)});
  }
  profile::GameData OnDisk() const {
    const auto text = engine::FileSystem::ReadFile(dataDir() / "MainProfile.json");
    auto read = profile::ProfileSerializer::FromFileText(text.value_or(""));
    EXPECT_TRUE(read.data.has_value());
    return read.data.value_or(profile::GameData{});
  }

  StateGameEnum state = StateGameEnum::Game;
  int shows = 0, hides = 0;
};

// Regression: shown again while up, the popup took its own Pause for the state to give back, and
// the game stayed paused after closing.
TEST_F(ScreenSettingTest, ClosingGivesBackTheStateItFoundEvenWhenShownTwice) {
  Wire();
  for (StateGameEnum found : {StateGameEnum::Game, StateGameEnum::Menu}) {
    SCOPED_TRACE(static_cast<int>(found));
    state = found;
    Shown<ScreenSetting>();
    EXPECT_EQ(state, StateGameEnum::Pause);
    Shown<ScreenSetting>();
    EXPECT_EQ(state, StateGameEnum::Pause);
    ASSERT_TRUE(Click(Settings(), "closeButton"));
    Seconds(0.5);
    EXPECT_EQ(state, found);
    EXPECT_FALSE(Settings().IsShowed());
  }
  EXPECT_EQ(shows, 4);
  EXPECT_EQ(hides, 2);
}

// Regression: a real-time countdown that moved the state on under the open popup was overruled
// when the popup closed.
TEST_F(ScreenSettingTest, AStateMovedOnUnderThePopupIsNotOverruled) {
  Wire();
  state = StateGameEnum::Menu;
  Shown<ScreenSetting>();
  state = StateGameEnum::Game;  // the countdown started the game meanwhile
  Hide(Settings());
  EXPECT_EQ(state, StateGameEnum::Game);
  // Opened over a pause that is not its own, it gives nothing back either.
  state = StateGameEnum::Pause;
  Shown<ScreenSetting>();
  Hide(Settings());
  EXPECT_EQ(state, StateGameEnum::Pause);
}

TEST_F(ScreenSettingTest, EachSwitchStoresItsSettingAtOnce) {
  Wire();
  const struct {
    const char* button;
    std::function<bool(const profile::GameData&)> on;
  } switches[] = {
      {"soundButton", [](const profile::GameData& d) { return d.SoundValue > 0.0f; }},
      {"musicButton", [](const profile::GameData& d) { return d.MusicValue > 0.0f; }},
      {"vibrationButton", [](const profile::GameData& d) { return d.Vibration; }},
  };
  Shown<ScreenSetting>();
  for (const auto& s : switches) {
    SCOPED_TRACE(s.button);
    ASSERT_TRUE(s.on(Data().GetCurrentData())) << "on in a fresh profile";
    ASSERT_TRUE(Click(Settings(), s.button));
    EXPECT_FALSE(s.on(Data().GetCurrentData()));
    EXPECT_FALSE(s.on(OnDisk())) << "saved at once, not a second later";
    ASSERT_TRUE(Click(Settings(), s.button));
    EXPECT_TRUE(s.on(OnDisk()));
  }
  // Sound and music are stored as volumes: 0 when off, 1 when on.
  ASSERT_TRUE(Click(Settings(), "soundButton"));
  EXPECT_EQ(OnDisk().SoundValue, 0.0f);
  ASSERT_TRUE(Click(Settings(), "soundButton"));
  EXPECT_EQ(OnDisk().SoundValue, 1.0f);
}

TEST_F(ScreenSettingTest, TheSwitchesShowWhatIsStoredEachTimeThePopupOpens) {
  Wire();
  const struct {
    float sound, music;
    bool vibration;
  } cases[] = {{0.0f, 1.0f, false}, {0.4f, 0.0f, true}, {1.0f, 1.0f, true}};
  for (const auto& c : cases) {
    Data().SetSoundValue(c.sound, false);
    Data().SetMusicValue(c.music, false);
    Data().SetVibrationValue(c.vibration, false);
    Shown<ScreenSetting>();
    EXPECT_EQ(Settings()._soundToggle->IsOn(), c.sound > 0.0f);
    EXPECT_EQ(Settings()._musicToggle->IsOn(), c.music > 0.0f);
    EXPECT_EQ(Settings()._vibrationToggle->IsOn(), c.vibration);
    // Showing a stored value saves nothing.
    EXPECT_EQ(Data().SoundValue(), c.sound);
    Hide(Settings());
  }
}

TEST_F(ScreenSettingTest, ThePrivacyRowIsThereOnlyWithSomeoneToShowIt) {
  Wire();
  const float withoutPolicy = Settings()._cardTransform->SizeDelta().y;
  Shown<ScreenSetting>();
  EXPECT_FALSE(Settings()._privacyButton->GetGameObject().ActiveSelf());
  Hide(Settings());
  std::string asked = "nothing asked";
  Wire([&](const std::string& url) { asked = url; });
  EXPECT_GT(Settings()._cardTransform->SizeDelta().y, withoutPolicy) << "the card makes room for the row";
  Shown<ScreenSetting>();
  ASSERT_TRUE(Click(Settings(), "privacyButton"));
  EXPECT_EQ(asked, Settings()._privacyUrl) << "empty: the advertising layer's configured page";
}

TEST_F(ScreenSettingTest, TheGamesServiceButtonSignsInFirstThenOpensTheAchievements) {
  auto owned = std::make_unique<FakeGamesServiceBackend>();
  FakeGamesServiceBackend* service = owned.get();
  services::GameServiceManager::Instance().SetBackend(std::move(owned));
  Wire();
  ScreenSetting& settings = Shown<ScreenSetting>();
  auto& table = localization::ZLocalizationManager::Instance();
  EXPECT_EQ(settings._titleButtonConnect->GetText(), table.GetLocalText("SingIn"));
  ASSERT_TRUE(Click(settings, "singInServiceButton"));
  service->AnswerSignIn(true);
  EXPECT_EQ(settings._titleButtonConnect->GetText(), table.GetLocalText("GPG"));
  EXPECT_EQ(service->achievementViews, 0);
  ASSERT_TRUE(Click(settings, "singInServiceButton"));
  EXPECT_EQ(service->achievementViews, 1);
}

TEST_F(ScreenSettingTest, TheBackKeyClosesThePopupAndGivesTheStateBack) {
  Wire();
  state = StateGameEnum::Game;
  Shown<ScreenSetting>();
  BackKey();
  Seconds(0.5);
  EXPECT_FALSE(Settings().IsShowed());
  EXPECT_EQ(state, StateGameEnum::Game);
}

}  // namespace
}  // namespace hc::testing
