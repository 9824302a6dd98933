// The menu on its own: the level label, the doors (open or coming), the nickname as typed, the
// counters, the upgrades' listeners, the games-service buttons, the sticker countdown and the
// review prompt's rule on showing the menu.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/services/GameServiceManager.h"
#include "game/services/RateUsManager.h"
#include "game/ui/menu/ScreenMenu.h"
#include "game/ui/menu/UpgradeButton.h"
#include "game/ui/screens/ScreenMessageExit.h"
#include "game/ui/screens/ToastMessage.h"
#include "tests/game/services/FakeGamesServiceBackend.h"
#include "tests/game/services/FakeInAppReviewBackend.h"
#include "tests/game/ui/menu/MenuScreensFixture.h"

namespace hc::testing {
namespace {

using ui::ScreenMenu;
using namespace std::chrono_literals;

std::string Localized(const std::string& key) {
  return localization::ZLocalizationManager::Instance().GetLocalText(key);
}

class ScreenMenuTest : public MenuScreens {
 protected:
  ScreenMenu& Menu() { return Get<ScreenMenu>(); }
  std::string ToastText() {
    auto& toast = Get<ui::ToastMessage>();
    return toast.IsShowed() && toast._messageText ? toast._messageText->GetText() : std::string();
  }
};

TEST_F(ScreenMenuTest, TheLevelLabelShowsTheLevelToPlay) {
  Menu().Init(12, false, false, "", nullptr);
  EXPECT_EQ(Menu()._levelText->GetText(), fmt::format(fmt::runtime(Localized("level_n")), 12));
}

TEST_F(ScreenMenuTest, ADoorWithoutItsModeShowsItIsComingAndDoesNothingElse) {
  int opened = 0;
  Menu().InitAction({.onStartPlayAction = [&] { ++opened; },
                     .onOpenShopAction = [&] { ++opened; },
                     .onOpenBattleModeAction = [&] { ++opened; }});
  ScreenMenu& menu = Shown<ScreenMenu>();
  const struct {
    const char* door;
    engine::Handle<engine::GameObject> ScreenMenu::*badge;
    bool open;
  } doors[] = {{"openBattleModeButton", &ScreenMenu::_openBattleModeComing, true},
               {"openBookButton", &ScreenMenu::_openBookComing, false},
               {"openCreateCookieModeButton", &ScreenMenu::_openCreateCookieModeComing, false},
               {"openStickerModeButton", &ScreenMenu::_openStickerModeComing, false},
               {"openMiniGamesButton", &ScreenMenu::_openMiniGamesComing, false}};
  for (const auto& d : doors) {
    SCOPED_TRACE(d.door);
    EXPECT_EQ((menu.*d.badge)->ActiveSelf(), !d.open) << "the badge says soon";
    const int before = opened;
    ASSERT_TRUE(Click(menu, d.door)) << "a coming door can still be pressed";
    EXPECT_EQ(opened, before + (d.open ? 1 : 0));
    if (!d.open) {
      EXPECT_EQ(ToastText(), Localized("menu_coming_soon"));
    }
    Seconds(1.5);  // the toast goes
  }
  ASSERT_TRUE(Click(menu, "shopToolButton"));
  ASSERT_TRUE(Click(menu, "playButton"));
  EXPECT_EQ(opened, 3);
}

TEST_F(ScreenMenuTest, TheNicknameIsStoredAndShownExactlyAsTyped) {
  ScreenMenu& menu = Get<ScreenMenu>();
  menu.InitAction({.onSetNickNameAction = [](const std::string& typed) {
    Data().SetNickName(typed);
    return Data().GetNickName();
  }});
  menu.Init(1, false, false, "Baker", nullptr);
  Shown<ScreenMenu>();
  engine::InputField& field = *menu._nicknameInputField;
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"Пекарь", "Пекарь"},
      {"蜂蜜クッキー職人", "蜂蜜クッキー職人"},
      {"<b>bold</b> & co", "<b>bold</b> & co"},
      // Sixteen characters at most, counted as characters: the Japanese one is cut whole.
      {"ハニカムハニカムハニカムハニカムハニカム", "ハニカムハニカムハニカムハニカム"},
      // Emoji, skin tones and accents made of combining marks are kept as typed, and the limit
      // counts each as one character: the family at the end is kept or left out whole.
      {"\U0001F36A Baker \U0001F469\u200D\U0001F373\U0001F44B\U0001F3FD",
       "\U0001F36A Baker \U0001F469\u200D\U0001F373\U0001F44B\U0001F3FD"},
      {"Zoe\u0308 Cre\u0300me", "Zoe\u0308 Cre\u0300me"},
      {"aaaaaaaaaaaaaaa\U0001F468\u200D\U0001F469\u200D\U0001F467b",
       "aaaaaaaaaaaaaaa\U0001F468\u200D\U0001F469\u200D\U0001F467"},
      {"a\tb\nc", "abc"},
  };
  // As the platform delivers typing: a tap on the field, the IME's composition, the committed
  // text, then Return.
  auto* input = engine::InputSystem::Current();
  // A key goes down in one frame and up in the next, as a finger on a keyboard does.
  const auto key = [&](engine::Key k) {
    input->Inject(engine::InputEvent::KeyPress(k));
    Frames(1);
    input->Inject(engine::InputEvent::KeyRelease(k));
    Frames(1);
  };
  const auto type = [&](const std::string& text) {
    ASSERT_TRUE(engine::EventSystem::Current()->ClickObject(
        field.GetGameObject(), engine::Application::ScreenWidth(), engine::Application::ScreenHeight()));
    Frames(1);
    ASSERT_TRUE(field.IsFocused());
    for (int i = 0; i < 32 && !field.GetText().empty(); ++i) key(engine::Key::Backspace);
    input->Inject(engine::InputEvent::TextCompose("かな"));
    Frames(1);

    EXPECT_EQ(field.Composition(), "かな");
    input->Inject(engine::InputEvent::TextCommit(text));
    Frames(1);
    key(engine::Key::Return);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    type(c.typed);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(Data().GetNickName(), c.stored);
    EXPECT_EQ(field.GetText(), c.stored);
  }
  // The label shows the text as it is, markup and all.
  engine::Transform* label = field.GetTransform().Find("NickNameText");
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->GetGameObject().GetComponent<engine::Text>()->RichText());
  // A name left empty is no name: the last one comes back.
  type("");
  EXPECT_EQ(Data().GetNickName(), "abc");
  EXPECT_EQ(field.GetText(), "abc");
}

TEST_F(ScreenMenuTest, WithoutAStoreForTheNameTheFieldCannotBeEdited) {
  Get<ScreenMenu>().InitAction({});
  EXPECT_FALSE(Get<ScreenMenu>()._nicknameInputField->IsInteractable());
}

TEST_F(ScreenMenuTest, TheCountersShowTheProfileAndFollowItsChanges) {
  Data().SetRating(120);
  Data().SetTickets(2);
  ScreenMenu& menu = Get<ScreenMenu>();
  menu.InitAction({});
  Shown<ScreenMenu>();
  Seconds(3.0);
  EXPECT_EQ(menu._ratingViewer._ratingText->GetText(), "120");
  EXPECT_EQ(menu._ticketsViewer._ratingText->GetText(), "2");
  Data().AddRating(30);
  Data().AddTickets(3);
  Seconds(3.0);
  EXPECT_EQ(menu._ratingViewer._ratingText->GetText(), "150");
  EXPECT_EQ(menu._ticketsViewer._ratingText->GetText(), "5");
}

TEST_F(ScreenMenuTest, TheUpgradeButtonsListenToMoneyUntilTheMenuGoes) {
  std::vector<std::pair<profile::IMoneyListener*, bool>> calls;
  ScreenMenu& menu = Get<ScreenMenu>();
  menu.InitAction({.onChangeMoneyListenerAction = [&](profile::IMoneyListener* l, bool add) {
    calls.emplace_back(l, add);
  }});
  menu.InitActionUpgrade({.onGetCostUpgradeFunc = [](profile::TypeUpgradeEnum) { return 100; }});
  menu.InitUpgrade();
  menu.InitUpgrade();  // a second start does not add them twice
  ui::UpgradeButton* error = menu._changeErrorUpgradeButton.Get();
  ui::UpgradeButton* money = menu._moneyUpgradeButton.Get();
  ASSERT_EQ(calls.size(), 2u);
  using Call = std::pair<profile::IMoneyListener*, bool>;
  EXPECT_EQ(calls[0], Call(error, true));
  EXPECT_EQ(calls[1], Call(money, true));
  EXPECT_EQ(error->CurrentTypeUpgrade(), profile::TypeUpgradeEnum::ChanceError);
  EXPECT_EQ(money->CurrentTypeUpgrade(), profile::TypeUpgradeEnum::Money);
  engine::GameObject::Destroy(&menu.GetGameObject());
  Frames(1);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_FALSE(calls[2].second);
  EXPECT_FALSE(calls[3].second);
}

TEST_F(ScreenMenuTest, TheStickerCountdownShowsHoursMinutesSecondsAndDaysWhenLonger) {
  ScreenMenu& menu = Get<ScreenMenu>();
  const struct {
    std::chrono::seconds wait;
    std::string shown;
  } cases[] = {
      {1h + 5min + 9s, "01:05:09"},
      {0s, "00:00:00"},
      {23h + 59min + 59s, "23:59:59"},
      // Regression: a wait of days showed only its hours, so two days and three hours read as 03:00:00.
      {48h + 3h, fmt::format(fmt::runtime(Localized("menu_countdown_days")), 2, "03:00:00")},
      {-5s, "00:00:00"},
  };
  for (const auto& c : cases) {
    menu.OnTimerUpdate(c.wait);
    EXPECT_EQ(menu._timerStickerWaitText->GetText(), c.shown) << c.wait.count();
  }
}

TEST_F(ScreenMenuTest, TheGamesServiceButtonsSignInFirstThenOpenTheLeaderboard) {
  auto owned = std::make_unique<FakeGamesServiceBackend>();
  FakeGamesServiceBackend* service = owned.get();
  services::GameServiceManager::Instance().SetBackend(std::move(owned));
  int nameRefreshes = 0;
  ScreenMenu& menu = Get<ScreenMenu>();
  menu.InitAction({.onUpdateNickName = [&] { ++nameRefreshes; }});
  Shown<ScreenMenu>();
  EXPECT_EQ(menu._titleButtonConnect->GetText(), Localized("SingIn"));
  for (const char* button : {"singInServiceButton", "ratingButton"}) {
    SCOPED_TRACE(button);
    service->signedIn = false;
    ASSERT_TRUE(Click(menu, button));
    ASSERT_EQ(service->signIns.size(), 1u);
    service->AnswerSignIn(true);
    EXPECT_EQ(menu._titleButtonConnect->GetText(), Localized("GPG"));
    EXPECT_EQ(service->leaderboardViews, 0) << "a sign-in first";
    ASSERT_TRUE(Click(menu, button));
    EXPECT_EQ(service->leaderboardViews, 1);
    service->leaderboardViews = 0;
  }
  EXPECT_GE(nameRefreshes, 2) << "the name is asked for again after each sign-in";
  // A failed sign-in leaves the caption on "sign in".
  service->signedIn = false;
  menu.CheckSingIn();
  ASSERT_TRUE(Click(menu, "singInServiceButton"));
  service->AnswerSignIn(false);
  EXPECT_EQ(menu._titleButtonConnect->GetText(), Localized("SingIn"));
}

TEST_F(ScreenMenuTest, TheBackKeyLeavesTheMenuWhereItIs) {
  Get<ScreenMenu>().InitAction({});
  Shown<ScreenMenu>();
  BackKey();
  EXPECT_TRUE(Get<ScreenMenu>().IsShowed());
  EXPECT_FALSE(Get<ui::ScreenMessageExit>().IsShowed());
}

// The menu asks for a review when shown after more than one completed level, once the waiting
// period is over, once a run; and starts the count again when it asks.
TEST_F(ScreenMenuTest, ShowingTheMenuAsksForAReviewOnlyWhenItsRuleAllows) {
  auto owned = std::make_unique<FakeInAppReviewBackend>();
  FakeInAppReviewBackend* review = owned.get();
  auto& rateUs = services::RateUsManager::Instance();
  rateUs.SetBackend(std::move(owned));
  rateUs.Init(true);
  int completed = 0, resets = 0;
  ScreenMenu& menu = Get<ScreenMenu>();
  menu.InitAction({.onGetCountCompleteLevelFunc = [&] { return completed; },
                   .onResetCountCompleteLevelAction =
                       [&] {
                         ++resets;
                         completed = 0;
                       }});
  const auto showMenu = [&] {
    Shown<ScreenMenu>();
    Hide(menu);
  };
  const struct {
    const char* what;
    int completed;
    double wait;
    size_t requests;
  } steps[] = {
      {"two levels, but 30 s have not passed", 2, 0.0, 0},
      {"one level is not enough", 1, 31.0, 0},
      {"two levels after the wait", 2, 0.0, 1},
      {"never twice in a run", 5, 200.0, 1},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    completed = s.completed;
    Seconds(s.wait);
    showMenu();
    EXPECT_EQ(review->requests.size(), s.requests);
  }
  EXPECT_EQ(resets, 1);
}

}  // namespace
}  // namespace hc::testing
