/*
 * Puts the achievements, leaderboard and review screens behind the local services and adds a
 * script command that opens them. The services get callbacks that look the screen up in the
 * current scene's controller, bring it up to date and show it. The command does not call those
 * callbacks itself: it goes through the game manager or the rate-us manager, after waiting for a
 * scene that holds the screen. No screen pointer is kept between calls, so a change of scene needs
 * no cleanup here.
 */
#include "app/screens/ServiceScreens.h"

#include <functional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/screens/AchievementsScreenTemplate.h"
#include "app/screens/LeaderboardScreenTemplate.h"
#include "app/screens/ReviewScreenTemplate.h"
#include "app/screens/ScreenAchievements.h"
#include "app/screens/ScreenLeaderboard.h"
#include "app/screens/ScreenReview.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "game/core/GameManager.h"
#include "game/services/LocalGamesServiceBackend.h"
#include "game/services/LocalInAppReviewBackend.h"
#include "game/services/RateUsManager.h"
#include "game/ui/screens/GUIController.h"

namespace hc::app::screens {
namespace {

using Outcome = engine::InputScript::Outcome;

// Null stands for three cases alike: no engine, no current controller, or a controller without a
// T. The engine is tested first, so Current() is not asked before one exists.
template <class T>
T* Found() {
  ui::GUIController* controller = engine::Engine::Exists() ? ui::GUIController::Current() : nullptr;
  return controller ? controller->FoundScreen<T>() : nullptr;
}

template <class T>
void Open(const char* what) {
  T* screen = Found<T>();
  if (!screen) {
    engine::Log::Warning(std::string("This scene has no ") + what + " screen");
    return;
  }
  // Refreshed before it is shown, so it does not come up with old contents. Current() needs no
  // null test here, because Found got the screen from it.
  screen->Refresh();
  ui::GUIController::Current()->ShowScreen(*screen);
}

void OpenReview(std::function<void(int)> rated) {
  ScreenReview* screen = Found<ScreenReview>();
  if (!screen) {
    // Like a store that decides not to show its flow: the launch still ends.
    engine::Log::Warning("This scene has no review dialog");
    // A rating of 0 answers the caller at once; otherwise the callback moves into the screen,
    // which then has to answer.
    if (rated) rated(0);
    return;
  }
  screen->Open(std::move(rated));
  ui::GUIController::Current()->ShowScreen(*screen);
}

Outcome OpenView(const std::vector<std::string>& args) {
  if (args.size() != 1) return Outcome::Fail("open-view needs achievements, leaderboard or review");
  const std::string view = args[0];
  // Both are copied into the wait below, because it is polled after this function has returned.
  std::function<bool()> ready;
  std::function<void()> open;
  if (view == "achievements") {
    ready = [] { return Found<ScreenAchievements>() != nullptr; };
    open = [] { core::GameManager::Instance().ShowAchievements(); };
  } else if (view == "leaderboard") {
    ready = [] { return Found<ScreenLeaderboard>() != nullptr; };
    open = [] { core::GameManager::Instance().ShowLeaderboards(); };
  } else if (view == "review") {
    auto& rateUs = services::RateUsManager::Instance();
    // Tested once, before any waiting, so an early prompt fails straight away instead of using up
    // the ten seconds. Shown at 100 with a gap of 180, at time 250 it reports 30 more seconds.
    if (!rateUs.CheckShowTime())
      return Outcome::Fail(fmt::format(
          "open-view review: the rate-us prompt is not due for {:.0f} more seconds",
          rateUs.LastShowingTime() + rateUs.CurrentTimeBetweenRateUs() - engine::Time::TimeSinceStart()));
    ready = [] { return Found<ScreenReview>() != nullptr; };
    open = [] { services::RateUsManager::Instance().ShowRateUs(); };
  } else {
    return Outcome::Fail("open-view: no view '" + view + "' (achievements, leaderboard, review)");
  }
  // Checked every frame until a scene holds the screen; opened once it does.
  return Outcome::WaitFor(
      [ready, open] {
        // False keeps the wait going; true ends it, so the view is opened a single time.
        if (!ready()) return false;
        open();
        return true;
      },
      10.0, "open-view " + view + ": no scene with that screen came up");
}

}  // namespace

std::vector<std::string> ServiceScreenTemplates() {
  return {kAchievementsScreenTemplate, kLeaderboardScreenTemplate, kReviewScreenTemplate};
}

// The caller's names keep their order and come first. Duplicates are not filtered out.
std::vector<std::string> WithServiceScreens(std::vector<std::string> templates) {
  for (std::string& name : ServiceScreenTemplates()) templates.push_back(std::move(name));
  return templates;
}

void RegisterServiceScreens() {
  engine::Templates::Register(kAchievementsScreenTemplate, BuildAchievementsScreen);
  engine::Templates::Register(kLeaderboardScreenTemplate, BuildLeaderboardScreen);
  engine::Templates::Register(kReviewScreenTemplate, BuildReviewScreen);
  services::LocalGamesServiceBackend::SetViews(
      {.showAchievements = [] { Open<ScreenAchievements>("achievements"); },
       .showLeaderboard = [] { Open<ScreenLeaderboard>("leaderboard"); }});
  services::LocalInAppReviewBackend::SetDialog(OpenReview);
  engine::InputScript::RegisterCheckedCommand("open-view", OpenView);
}

}  // namespace hc::app::screens
