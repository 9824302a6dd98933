/*
 * Plays through the card bonus screen: a free pick, an optional second pick paid for with a video,
 * then a summary. The fixture builds the screen's objects by hand, replaces the ad network with a
 * fake one and answers the screen's callbacks itself. Prizes come from a queue the test fills, and
 * the callbacks write what they were asked into a list, so both the outcome and the order of
 * events can be compared. The screen is already shown when a test body starts, which is why that
 * list begins with "show".
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdsService.h"
#include "game/carving/cards/CardItem.h"
#include "game/carving/cards/ScreenCardBonus.h"
#include "game/profile/DataManager.h"
#include "tests/game/ads/FakeAdNetwork.h"
#include "tests/support/EngineTest.h"

namespace hc::carving {
namespace {

using ads::ShowResult;
using Kind = TypeCardBonusEnum;
using profile::TypeCookieSkinEnum;
using profile::TypeToolEnum;

// Three cards to pick from, two to show the prizes, the groups and buttons as the template has
// them, and prize draws the test decides.
class ScreenCardBonusTest : public testing::EngineTest {
 protected:
  ScreenCardBonusTest() {
    engine().AddSystem<engine::TweenManager>();
    // The fake network is given a loaded video before the ad service starts, so the second pick
    // has one to show.
    network->ready.insert(testing::AdFormat::RewardedVideo);
    network->ServeEveryFrame();
    ads::AdsService::Instance().ManualInitialization();

    engine::GameObject& root = engine::GameObject::Create("ScreenCardBonus");
    // The root stays inactive until its references are set, so that the screen does not come alive
    // half wired.
    root.SetActive(false);
    screen = &root.AddComponent<ScreenCardBonus>();
    const auto group = [&](const char* name) -> engine::CanvasGroup& {
      return engine::GameObject::Create(name, &root.GetTransform()).AddComponent<engine::CanvasGroup>();
    };
    engine::CanvasGroup& cards = group("Cards");
    screen->_cardsCanvasGroup.Reset(&cards);
    engine::CanvasGroup& summary = group("Summary");
    screen->_cardsEndCanvasGroup.Reset(&summary);
    // Builds one card with the two parts these tests rely on, a button to pick it and the mark
    // that says it costs a video.
    const auto card = [&](engine::CanvasGroup& parent) {
      engine::GameObject& object = engine::GameObject::Create("Card", &parent.GetTransform());
      auto& item = object.AddComponent<CardItem>();
      item._selectButton.Reset(
          &engine::GameObject::Create("Face", &object.GetTransform()).AddComponent<engine::Button>());
      item._adsIconTransform.Reset(&engine::GameObject::Create("Mark", &object.GetTransform()));
      return &item;
    };
    for (int i = 0; i < 3; ++i) screen->_cardsList.emplace_back(card(cards));
    for (int i = 0; i < 2; ++i) screen->_cardsEndList.emplace_back(card(summary));
    engine::CanvasGroup& next = group("Next");
    screen->_nextButtonGroup.Reset(&next);
    screen->_nextButton.Reset(
        &engine::GameObject::Create("NextButton", &next.GetTransform()).AddComponent<engine::Button>());
    engine::CanvasGroup& end = group("End");
    screen->_endButtonGroup.Reset(&end);
    screen->_endButton.Reset(
        &engine::GameObject::Create("EndButton", &end.GetTransform()).AddComponent<engine::Button>());
    screen->_blockCanvasGroup.Reset(&group("Block"));
    root.SetActive(true);
    // Skins and tools are written with their enum number, so Tool3 appears as "tool 2". Money has
    // no callback here and is checked through the player's balance instead.
    screen->InitAction(
        {.onShowAction = [this] { heard.push_back("show"); },
         .onHideAction = [this] { heard.push_back("hide"); },
         .onResetCounterAction = [this] { heard.push_back("reset counter"); },
         .onUnlockSkinAction =
             [this](TypeCookieSkinEnum s) { heard.push_back("skin " + std::to_string(static_cast<int>(s))); },
         .onUnlockToolAction =
             [this](TypeToolEnum t) { heard.push_back("tool " + std::to_string(static_cast<int>(t))); },
         .onGetSkinIconFunc = [](TypeCookieSkinEnum) { return std::string("skins/honey_icon"); },
         .onGetToolIconFunc = [](TypeToolEnum) { return std::string("tools/icons/tool3"); },
         .onGetRewardFunc = [this] { return Next(); },
         .onGetRewardForTypeFunc =
             [this](Kind last) {
               // Keeps the kind the screen passes to the second draw, so a test can check that it
               // is the first prize's kind.
               secondAfter.push_back(last);
               return Next();
             },
         .onGenerateIdUnlockSkinFunc = [] { return TypeCookieSkinEnum::SkinCookie8; },
         .onGenerateIdUnlockToolFunc = [] { return TypeToolEnum::Tool3; }});
    screen->Show();
    Frames(2);
  }
  // Hands out the queued prizes in order. Once the queue is empty it gives money from {5, 6},
  // which can roll nothing but 5, so tests that do not care about the prize still get a fixed one.
  CardBonusInfo Next() {
    CardBonusInfo prize = prizes.empty() ? CardBonusInfo(Kind::Money, 1.0f, {5, 6}) : prizes.front();
    if (!prizes.empty()) prizes.erase(prizes.begin());
    return prize;
  }
  CardItem& Card(int i) { return *screen->_cardsList[static_cast<size_t>(i)].Get(); }
  std::int64_t Money() { return profile::DataManager::Instance().Money(); }

  // Made before the ad service, which takes its network at creation.
  std::unique_ptr<testing::FakeAdNetwork> network = std::make_unique<testing::FakeAdNetwork>();
  ScreenCardBonus* screen = nullptr;
  std::vector<CardBonusInfo> prizes;
  std::vector<Kind> secondAfter;
  std::vector<std::string> heard;
};

TEST_F(ScreenCardBonusTest, TheFreePickPaysAtOnceAndTheOtherCardsThenAskForAVideo) {
  prizes = {CardBonusInfo(Kind::Tool, 1.0f, {0, 0})};
  Card(1).SelectCard();
  // The unlock comes before the counter reset, and both happen within SelectCard, before any frame
  // has passed.
  EXPECT_EQ(heard, (std::vector<std::string>{"show", "tool 2", "reset counter"}));
  EXPECT_EQ(screen->IdStep(), ScreenCardBonus::kVideoPick);
  EXPECT_TRUE(Card(1).IsBlocked());
  Card(0).SelectCard();  // while the first turns
  // A pick during the turn is dropped, not kept for later.
  EXPECT_EQ(screen->RewardList().size(), 1u);
  // Long enough for the turn to finish; after it the remaining cards show their video marks.
  Seconds(0.6);
  EXPECT_TRUE(Card(0).IsAds());
  EXPECT_TRUE(Card(2).IsAds());
  EXPECT_FALSE(Card(1).IsAds()) << "the turned card asks for nothing";
  EXPECT_TRUE(screen->CanOpenCard());
}

TEST_F(ScreenCardBonusTest, TheSecondPickIsPaidOnlyForAFinishedVideoAndNeverRepeatsTheFirstKind) {
  // The range {40, 41} can roll only 40, which rounding leaves alone, so the payment is known
  // exactly.
  prizes = {CardBonusInfo(Kind::CookieSkin, 1.0f, {0, 0}), CardBonusInfo(Kind::Money, 1.0f, {40, 41})};
  Card(0).SelectCard();
  Seconds(0.6);
  const auto before = Money();
  // Both ways of not finishing a video must leave the card open for another try, so the same card
  // is picked each time and once more below.
  for (ShowResult result : {ShowResult::Skipped, ShowResult::Failed}) {
    Card(2).SelectCard();
    Frames(1);
    ASSERT_EQ(network->Showing(), 1);
    network->Close(result);
    Frames(3);  // answered a frame after the close; the next video loads after that
    EXPECT_EQ(screen->RewardList().size(), 1u) << "no prize for a video not watched";
    EXPECT_FALSE(Card(2).IsBlocked()) << "the card can still be picked";
    EXPECT_EQ(Money(), before);
  }
  Card(2).SelectCard();
  Frames(1);
  Card(1).SelectCard();  // a second card while the first one's video plays
  Frames(1);
  // The second tap must not start another video or take over the prize from the card that asked
  // first.
  ASSERT_EQ(network->Showing(), 1);
  network->Close(ShowResult::Finished);
  Frames(3);  // answered a frame after the close; the next video loads after that
  ASSERT_EQ(screen->RewardList().size(), 2u);
  EXPECT_EQ(secondAfter, std::vector<Kind>{Kind::CookieSkin}) << "the second draw knows the first kind";
  EXPECT_EQ(Money(), before + 40);
  // The list holds the sum paid as both bounds, replacing the range it was rolled from.
  EXPECT_EQ(screen->RewardList()[1].HelperValue(), glm::ivec2(40, 40));
  EXPECT_EQ(screen->IdStep(), ScreenCardBonus::kSummary);
  Card(1).SelectCard();
  EXPECT_EQ(screen->RewardList().size(), 2u) << "two prizes at most";
}

TEST_F(ScreenCardBonusTest, BackBeforeAnyPickClosesWithoutAPrizeAndLeavesTheCounter) {
  screen->BackButton();
  EXPECT_FALSE(screen->IsShowed());
  EXPECT_TRUE(screen->RewardList().empty());
  // No counter reset is heard, so closing without a pick does not use up the bonus.
  EXPECT_EQ(heard, (std::vector<std::string>{"show", "hide"}));
}

// Regression: "no, thanks" (or back) after the free pick went to the summary but left the step at
// the video pick, so back on the summary ran the summary again and the screen never closed.
TEST_F(ScreenCardBonusTest, BackOnTheSummaryClosesTheScreen) {
  Card(1).SelectCard();
  Seconds(0.6);
  // The first back after a pick goes to the summary instead of closing, so the player still sees
  // the prize.
  screen->BackButton();
  EXPECT_EQ(screen->IdStep(), ScreenCardBonus::kSummary);
  EXPECT_FALSE(screen->CanOpenCard());
  EXPECT_TRUE(screen->IsShowed());
  // Card 0 was not turned, so it is the step, not the card's own state, that has to refuse this
  // pick.
  Card(0).SelectCard();
  Frames(1);
  EXPECT_EQ(network->Showing(), 0) << "no card asks for a video on the summary";
  EXPECT_EQ(screen->RewardList().size(), 1u) << "no card opens on the summary";
  Seconds(1.2);
  // From the summary the same button closes the screen, which requires the step to have moved on.
  screen->BackButton();
  EXPECT_FALSE(screen->IsShowed());
  EXPECT_EQ(heard.back(), "hide");
}

TEST_F(ScreenCardBonusTest, MoneyIsPaidAsTheRoundedAmountShownOnTheCard) {
  // Only 57 can be rolled, and it is rounded down to 50. Balance and prize list must both use the
  // rounded sum, or the card would show something other than what was paid.
  prizes = {CardBonusInfo(Kind::Money, 1.0f, {57, 58})};
  const auto before = Money();
  Card(2).SelectCard();
  EXPECT_EQ(Money(), before + 50);
  EXPECT_EQ(screen->RewardList()[0].HelperValue(), glm::ivec2(50, 50));
  EXPECT_EQ(screen->RewardList()[0].TypeCardBonus(), Kind::Money);
}

}  // namespace
}  // namespace hc::carving
