// The shop as the game builds it, over the real tool catalogue and its weighted draws: the page it
// opens on, the random needle bought with coins or videos and its roulette, the odds, the cells
// that take taps, the tool statistics, and what a page with too few cells still does.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/templates/ShopPreview.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/carving/tools/ToolController.h"
#include "game/carving/tools/ToolInformationConfig.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/AchievementNames.h"
#include "game/ui/screens/ToastMessage.h"
#include "game/ui/shop/GridCellSizeController.h"
#include "game/ui/shop/ScreenShopTools.h"
#include "game/ui/shop/ShopCategoryController.h"
#include "game/ui/shop/ShopItem.h"
#include "game/ui/shop/ShopViewEffectsController.h"
#include "game/ui/shop/ShopViewModelController.h"
#include "tests/game/ui/menu/MenuScreensFixture.h"

namespace hc::testing {
namespace {

using profile::AchievementNames;
using profile::TypeToolEnum;
using ui::ScreenShopTools;
using ui::ShopCatalogue;
using Category = ui::TypeScreenShopCategory;

// Runs the shop against the real tool controller and the real profile. The constructor leaves the
// shop unopened, so a test can change the profile or the catalogue before it calls Open. Choices
// of tools, skins and places, and the statistics reported, are also kept in vectors, in the order
// they came.
class ScreenShopToolsTest : public MenuScreens {
 protected:
  ScreenShopToolsTest() {
    // A fixed seed, set before anything is drawn, makes the weighted draws repeat from run to run.
    engine::Random::Seed(11);
    auto config = engine::Resources::Load<carving::ToolInformationConfig>("tools/ToolInformationConfig");
    // A fatal assertion can't be used in a constructor, so a missing configuration is reported
    // here and an empty one takes its place below.
    EXPECT_TRUE(config.has_value());
    tools = &engine::GameObject::Create("Tools").AddComponent<carving::ToolController>();
    tools->Init(config.value_or(carving::ToolInformationConfig{}), [](const std::string&) {}, {});
    preview = &app::BuildShopPreview(nullptr);
  }

  // The catalogue the game reads from the tool configuration.
  ShopCatalogue Catalogue() const {
    // Keeps the order of the configuration, which the cells follow: Tool3, the third entry, is
    // expected in cell 2. Ids are the enum's values as plain integers, and Open casts them back
    // for the tool controller.
    ShopCatalogue catalogue;
    const auto& config = tools->ToolConfig();
    for (const auto& info : config.ToolInfos)
      catalogue.tools.push_back(
          {static_cast<int>(info.ToolType()), info.ToolSprite(), info.ToolLockSprite()});
    for (const auto& info : config.SpecialToolInfos)
      catalogue.specialTools.push_back(
          {static_cast<int>(info.ToolType()), info.ToolSprite(), info.ToolLockSprite()});
    // One skin with id 0 and one place with id 1. The lock callbacks in Open report exactly these
    // ids as unlocked, so the ids have to change together.
    catalogue.skins = {{0, "skins/default_icon", "skins/default_locked"}};
    catalogue.wallpapers = {{1, "locations/kitchen/icon", "locations/kitchen/icon_locked"}};
    catalogue.costUnlockTool = config.CostUnlock();
    catalogue.costUnlockSpecialTool = config.CostSpecialUnlock();
    catalogue.costUnlockAdsTool = config.AdsSpecialUnlock();
    return catalogue;
  }
  // The shop as the game wires it, over the real tool controller.
  ScreenShopTools& Open(const ShopCatalogue& catalogue, std::function<int()> draw = nullptr) {
    // A draw function passed in replaces the weighted draw of regular tools, for tests that need a
    // known prize; with none, the tool controller draws. The draw of special tools isn't affected.
    ScreenShopTools& shop = Get<ScreenShopTools>();
    preview->SetViewport(shop._previewWindow.Get());
    const auto type = [](int id) { return static_cast<TypeToolEnum>(id); };
    shop.InitAction({.onSetCategory = [this](Category c) { preview->SetModelView(c); },
                     .onSetSkinAction = [this](int id) { skinsSet.push_back(id); },
                     .onSetToolAction =
                         [this, type](int id) {
                           // The real controller is told as well as the vector, so a test can
                           // check both the calls made and the tool that ends up in use.
                           tools->SetTool(type(id));
                           equipped.push_back(id);
                         },
                     .onUnlockToolAction = [this, type](int id) { tools->UnlockTool(type(id)); },
                     .onSetWallpaperAction = [this](int id) { wallpapersSet.push_back(id); },
                     .onIsAllToolOpenFunc = [this] { return tools->IsAllToolOpen(); },
                     .onIsAllSpecialToolOpenFunc = [this] { return tools->IsAllSpecialToolOpen(); },
                     .onCheckForSpendMoneyFunc = [](std::int64_t cost) { return Data().CheckForSpend(cost); },
                     .onGenerateIdUnlockToolFunc = draw ? draw : std::function<int()>([this] {
                       return static_cast<int>(tools->GenerateIdUnlockTool());
                     }),
                     .onGenerateIdUnlockSpecialToolFunc =
                         [this] { return static_cast<int>(tools->GenerateIdUnlockSpecialTool()); },
                     .onCheckLockCookieSkinFunc = [](int id) { return id != 0; },
                     .onCheckLockToolFunc = [this, type](int id) { return tools->CheckLockTool(type(id)); },
                     .onCheckLockLocationFunc = [](int id) { return id != 1; },
                     .onIncrementStatisticAction =
                         [this](AchievementNames name, int count) { statistics.emplace_back(name, count); }});
    // The callbacks have to be in place before Init and the showing, since the statistics test
    // reads what was reported as soon as Open returns.
    shop.Init(catalogue);
    return Shown<ScreenShopTools>();
  }
  ScreenShopTools& Open() { return Open(Catalogue()); }
  std::set<int> Owned() const {
    // Read from the profile, not from the cells, so it also counts tools that have no cell. Tests
    // compare it before and after a purchase to find what was won.
    std::set<int> owned;
    for (TypeToolEnum t : Data().PlayerData().UnlockTools) owned.insert(static_cast<int>(t));
    return owned;
  }
  int Current() const { return static_cast<int>(Data().PlayerData().CurrentTypeTool); }
  ui::ShopItem* CellOf(ui::ShopCategoryController& page, int id) {
    // Empty cells are passed over before their id is compared. The result is null when no cell
    // holds the id, so the caller has to check it.
    for (const auto& handle : page.ShopItems())
      if (ui::ShopItem* item = handle.Get(); item && !item->IsEmpty() && item->Id() == id) return item;
    return nullptr;
  }
  void RouletteEnds() {
    // Steps times step length is the whole timeline, and the extra 0.2 s covers the frame in which
    // it ends. Tests also call this after a purchase that was refused, where it merely lets time
    // pass.
    Seconds(ScreenShopTools::kRouletteSteps * ScreenShopTools::kRouletteStepSeconds + 0.2);
  }
  int Statistic(AchievementNames name) const {
    // Adds up the counts, not the number of reports, so a tool statistic sent twice with 1 gives 2
    // and fails a test that expects 1.
    int n = 0;
    for (const auto& [stat, count] : statistics) n += stat == name ? count : 0;
    return n;
  }
  std::string Toast() {
    // Gives an empty string while the toast is hidden, so a text left over from an earlier notice
    // isn't mistaken for a new one.
    auto& toast = Get<ui::ToastMessage>();
    return toast.IsShowed() ? toast._messageText->GetText() : std::string();
  }

  carving::ToolController* tools = nullptr;
  ui::ShopViewModelController* preview = nullptr;
  std::vector<int> equipped, skinsSet, wallpapersSet;
  std::vector<std::pair<AchievementNames, int>> statistics;
};

TEST_F(ScreenShopToolsTest, OpeningShowsTheMagicPageWithTheViewOnTheCurrentNeedle) {
  // The profile is set before the shop opens, so the needle on view has to come from what is
  // stored there.
  Data().UnlockTool(TypeToolEnum::Tool4);
  Data().SetCurrentTool(TypeToolEnum::Tool4);
  ScreenShopTools& shop = Open();
  // Tool4 belongs to the regular page, yet the shop opens on the special one: the opening page is
  // fixed, and only the view follows the needle in use.
  EXPECT_EQ(shop.CurrentCategory(), Category::SpecialTools);
  EXPECT_TRUE(shop._specialToolCategoryController->IsSelected());
  EXPECT_FALSE(shop._toolCategoryController->IsSelected());
  EXPECT_TRUE(preview->IsToolCameraOn());
  EXPECT_FALSE(preview->IsCookieCameraOn());
  ASSERT_NE(preview->ShownTool(), nullptr);
  const auto& views = preview->_objectsModelView;
  // ShownTool gives a transform without a tool type, so the entry that owns this transform is
  // looked up to learn which needle it is.
  const auto shown = std::find_if(views.begin(), views.end(), [&](const auto& v) {
    return v.ModelTransform.Get() == preview->ShownTool();
  });
  ASSERT_NE(shown, views.end());
  EXPECT_EQ(shown->TypeTool, TypeToolEnum::Tool4);
  // The cookie page turns the cookie's camera on instead; the places' page neither.
  ASSERT_TRUE(Click(shop, "skinsTab"));
  EXPECT_TRUE(preview->IsCookieCameraOn());
  EXPECT_FALSE(preview->IsToolCameraOn());
  ASSERT_TRUE(Click(shop, "wallpapersTab"));
  EXPECT_FALSE(preview->IsCookieCameraOn() || preview->IsToolCameraOn());
  // Opened again, it starts on the magic page once more.
  Hide(shop);
  Shown<ScreenShopTools>();
  EXPECT_EQ(shop.CurrentCategory(), Category::SpecialTools);
}

TEST_F(ScreenShopToolsTest, ARandomNeedleIsNeverOneOwnedIsPaidOnceAndTheRouletteStopsOnIt) {
  ScreenShopTools& shop = Open();
  const int cost = shop.CostUnlockTool();
  ASSERT_GT(cost, 0);
  // The regular page has ten needles, one owned from the start, so nine purchases empty it. Twenty
  // times the price covers them, and no round can fail for want of money.
  Data().SetMoney(static_cast<std::int64_t>(cost) * 20);
  ASSERT_TRUE(Click(shop, "toolsTab"));
  const size_t regular = tools->ToolConfig().ToolInfos.size();
  // Starts at 1 because the first needle is already owned. The limit comes from the configuration,
  // so the loop follows a change in the number of regular needles.
  for (size_t bought = 1; bought < regular; ++bought) {
    SCOPED_TRACE(bought);
    const std::set<int> before = Owned();
    const auto money = Data().Money();
    ASSERT_TRUE(Click(shop, "buyButton"));
    EXPECT_EQ(Data().Money(), money - cost);

    // Owned at once, before the roulette has moved.
    const std::set<int> now = Owned();
    // Has to stop the test on failure: with exactly one needle more, the loop below finds a single
    // prize, and otherwise prize could stay -1 or be the last of several.
    ASSERT_EQ(now.size(), before.size() + 1);
    int prize = -1;
    for (int id : now)
      if (!before.count(id)) prize = id;
    // More presses while it turns pay nothing more (the last one has nothing to turn toward).
    if (shop.IsRouletteRunning()) {
      // Called directly and not clicked, so the refusal has to come from the methods themselves
      // and not from a button that can't be reached.
      shop.UnlockMoney();
      shop.UnlockAds();
      EXPECT_EQ(Data().Money(), money - cost);
    }
    RouletteEnds();
    ASSERT_FALSE(shop.IsRouletteRunning());
    ASSERT_FALSE(shop.RouletteTrail().empty());
    EXPECT_EQ(shop.RouletteTrail().back(), prize) << "it stops on the prize";
    // Compared with what was owned ahead of the purchase. The prize is owned by now but isn't in
    // that set, so it may light up like the other locked cells.
    for (int lit : shop.RouletteTrail()) EXPECT_FALSE(before.count(lit)) << "only locked cells light up";
    ASSERT_NE(shop.HighlightedCell(), nullptr);
    EXPECT_EQ(shop.HighlightedCell()->Id(), prize);
    EXPECT_FALSE(shop.HighlightedCell()->ShowsLocked());
    EXPECT_EQ(Current(), prize) << "the prize is equipped";
    EXPECT_TRUE(shop._shopViewEffectsController->IsShowing()) << "fireworks";
    // Counted again after the roulette, because the extra presses for coins and for a video came
    // while it was turning.
    EXPECT_EQ(Owned().size(), before.size() + 1) << "one needle per purchase";
  }
  // Every needle owned: nothing to draw, the buttons can't be pressed and nothing is charged.
  EXPECT_TRUE(tools->IsAllToolOpen());
  EXPECT_FALSE(shop._buyButton->IsInteractable());
  EXPECT_FALSE(shop._buyAdsButton->IsInteractable());
  EXPECT_FALSE(shop._dropChanceText->GetGameObject().ActiveSelf());
  const auto money = Data().Money();
  // The button can't be pressed any more, so the method is called directly to show that it refuses
  // by itself.
  shop.UnlockMoney();
  EXPECT_EQ(Data().Money(), money);
  EXPECT_FALSE(shop.IsRouletteRunning());
}

TEST_F(ScreenShopToolsTest, ThePriceExactlyInThePurseBuysAndOneCoinShortOnlySaysSo) {
  ShopCatalogue catalogue = Catalogue();
  // A fixed price keeps the cases independent of the configuration: 99 is one coin short, and 100
  // buys and leaves 0.
  catalogue.costUnlockTool = 100;
  ScreenShopTools& shop = Open(catalogue);
  ASSERT_TRUE(Click(shop, "toolsTab"));
  const struct {
    std::int64_t purse;
    bool buys;
  } cases[] = {{99, false}, {100, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.purse);
    Data().SetMoney(c.purse);
    const size_t owned = Owned().size();
    ASSERT_TRUE(Click(shop, "buyButton"));
    EXPECT_EQ(shop.IsRouletteRunning(), c.buys);
    EXPECT_EQ(Data().Money(), c.buys ? 0 : c.purse);
    EXPECT_EQ(Owned().size(), owned + (c.buys ? 1 : 0));
    EXPECT_EQ(Toast(), c.buys ? std::string()
                              : localization::ZLocalizationManager::Instance().GetLocalText(
                                    "message_not_enough_money"));
    // Needed after the refused purchase too: it gives the message time to go, and the next case
    // expects no toast.
    RouletteEnds();
  }
}

// The roulette once waited a step after each step, so every step took at least a frame and a slow
// device drew it out to ten frames or more; it keeps to its timeline now and ends on time.
TEST_F(ScreenShopToolsTest, OnSlowFramesTheRouletteStillEndsWithinItsLengthAndAFrame) {
  ScreenShopTools& shop = Open();
  // Exactly one price, so the purchase goes through and the prize is the only needle won in this
  // test.
  Data().SetMoney(shop.CostUnlockTool());
  ASSERT_TRUE(Click(shop, "toolsTab"));
  ASSERT_TRUE(Click(shop, "buyButton"));
  ASSERT_TRUE(shop.IsRouletteRunning());
  constexpr double kSlowFrame = 0.45;
  // The end of the timeline can fall between two frames and is then noticed at the next one, so
  // one slow frame is allowed on top of the length.
  engine().RunFor(ScreenShopTools::kRouletteSteps * ScreenShopTools::kRouletteStepSeconds + kSlowFrame,
                  kSlowFrame);
  EXPECT_FALSE(shop.IsRouletteRunning());
  EXPECT_EQ(shop.RouletteTrail().back(), Current()) << "it still stops on the prize";
}

TEST_F(ScreenShopToolsTest, ThreeVideosBuyAMagicNeedleAndTheCountStartsAgain) {
  ScreenShopTools& shop = Open();
  // The labels below are written for a price of three videos, so another price in the
  // configuration stops the test here.
  ASSERT_EQ(shop.CostUnlockAdsTool(), 3);
  for (int video = 1; video <= 3; ++video) {
    SCOPED_TRACE(video);
    ASSERT_TRUE(Click(shop, "buyAdsSpecialButton"));
    Frames(2);
    // Ends the video with a result chosen by the test. The frames before it let the video open,
    // and those after it let the shop take the answer.
    ads->Close(ads::ShowResult::Finished);
    Frames(2);
    // The third video is left out because it starts the roulette instead; its label is checked
    // once the roulette has ended.
    if (video < 3) {
      EXPECT_EQ(shop._costAdsText->GetText(), std::to_string(video) + "/3");
      EXPECT_FALSE(shop.IsRouletteRunning());
    }
  }
  EXPECT_TRUE(shop.IsRouletteRunning());
  // The count is back at 0 while the roulette still turns, so it is cleared by the purchase and
  // not by the end of the animation.
  EXPECT_EQ(Data().PlayerData().UnlockToolAds, 0);
  RouletteEnds();
  EXPECT_EQ(shop._costAdsText->GetText(), "0/3");
  // The special needles' ids begin at Tool11, so a lower value would mean that a regular needle
  // was equipped.
  EXPECT_GE(Current(), static_cast<int>(TypeToolEnum::Tool11)) << "a magic needle is equipped";
  // A video closed early or failed buys nothing.
  for (ads::ShowResult result : {ads::ShowResult::Skipped, ads::ShowResult::Failed}) {
    ASSERT_TRUE(Click(shop, "buyAdsSpecialButton"));
    Frames(2);
    ads->Close(result);
    Frames(2);
    EXPECT_EQ(Data().PlayerData().UnlockToolAds, 0);
  }
}

// Regression: the needle was drawn inside the roulette's routine, which a closed shop refuses to
// start, so a video whose answer came after the shop had closed bought nothing, and the shop then
// took itself for mid-roulette and refused every purchase.
TEST_F(ScreenShopToolsTest, AVideoPaysOnlyWhenWatchedToTheEndEvenIfTheShopClosedMeanwhile) {
  ScreenShopTools& shop = Open();
  ASSERT_TRUE(Click(shop, "toolsTab"));
  // The rows share one shop and run in this order. The purchase made while the shop is closed
  // comes before one made while it is open, so a roulette state left behind by the first would
  // block the second.
  const struct {
    const char* what;
    ads::ShowResult result;
    bool closeShopFirst;
    bool buys;
  } cases[] = {
      {"closed early", ads::ShowResult::Skipped, false, false},
      {"failed", ads::ShowResult::Failed, false, false},
      {"closed early, shop closed", ads::ShowResult::Skipped, true, false},
      {"watched, shop closed", ads::ShowResult::Finished, true, true},
      {"watched", ads::ShowResult::Finished, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The row before may have closed the shop. It opens on the special page each time, so the
    // regular tab has to be clicked again in every row.
    if (!shop.IsShowed()) Shown<ScreenShopTools>();
    ASSERT_TRUE(Click(shop, "toolsTab"));
    const std::set<int> before = Owned();
    ASSERT_TRUE(Click(shop, "buyAdsButton"));
    Frames(2);
    // The shop closes after the video has started and before its answer comes, which is the order
    // this test is about.
    if (c.closeShopFirst) Hide(shop);
    ads->Close(c.result);
    Frames(2);
    const std::set<int> after = Owned();
    ASSERT_EQ(after.size(), before.size() + (c.buys ? 1 : 0));
    if (c.buys && c.closeShopFirst) {
      // Ownership and equipping can't wait for the roulette here, as none runs; both are checked
      // before any more time passes.
      EXPECT_FALSE(shop.IsRouletteRunning()) << "no animation in a closed shop";
      EXPECT_FALSE(before.count(Current())) << "the needle won is equipped at once";
    }
    RouletteEnds();
    if (c.buys) {
      EXPECT_FALSE(before.count(Current())) << "the needle won is equipped";
    }
  }
  // Buying still works afterwards.
  Data().SetMoney(shop.CostUnlockTool());
  const size_t owned = Owned().size();
  ASSERT_TRUE(Click(shop, "buyButton"));
  EXPECT_EQ(Owned().size(), owned + 1);
  EXPECT_EQ(Data().Money(), 0);
}

TEST_F(ScreenShopToolsTest, ChangingPageDuringTheRouletteStopsItAndKeepsTheNeedleWon) {
  ScreenShopTools& shop = Open();
  Data().SetMoney(shop.CostUnlockTool());
  ASSERT_TRUE(Click(shop, "toolsTab"));
  const std::set<int> before = Owned();
  ASSERT_TRUE(Click(shop, "buyButton"));
  Seconds(1.0);
  // Stops the test if the roulette is already over after 1 s, since changing the page would then
  // prove nothing.
  ASSERT_TRUE(shop.IsRouletteRunning());
  shop.SetInformationCategory(Category::Skin);
  EXPECT_FALSE(shop.IsRouletteRunning());
  // Both have to be switched off along with the roulette: a block panel left on would keep taking
  // the player's taps on the new page.
  EXPECT_FALSE(shop._touchBlockPanel->ActiveSelf());
  EXPECT_FALSE(shop._shopViewEffectsController->IsShowing());
  EXPECT_EQ(Owned().size(), before.size() + 1) << "the needle drawn stays owned";
  // The next look at the page shows it unlocked.
  shop.SetInformationCategory(Category::Tools);
  // An owned needle without a cell on this page gives null and is passed over.
  for (int id : Owned())
    if (ui::ShopItem* cell = CellOf(*shop._toolCategoryController, id)) {
      EXPECT_FALSE(cell->ShowsLocked()) << id;
    }
}

TEST_F(ScreenShopToolsTest, OnlyOwnedItemsCanBeChosenAndEmptyCellsTakeNoTaps) {
  Data().UnlockTool(TypeToolEnum::Tool3);
  ScreenShopTools& shop = Open();
  ASSERT_TRUE(Click(shop, "toolsTab"));
  // Tool3 (cell 2) is owned, Tool5 (cell 4) is not, cells 10 and 11 are empty.
  ASSERT_TRUE(Click(shop, "toolCell4"));
  EXPECT_TRUE(equipped.empty()) << "a locked needle only clicks";
  ASSERT_TRUE(Click(shop, "toolCell2"));
  // The list holds one entry, which also proves that the tap on the locked cell added nothing
  // before it.
  EXPECT_EQ(equipped, std::vector<int>{static_cast<int>(TypeToolEnum::Tool3)});
  EXPECT_TRUE(CellOf(*shop._toolCategoryController, static_cast<int>(TypeToolEnum::Tool3))->IsSelected());
  // Tool1 was in use when the shop opened, so choosing Tool3 has to clear the old mark as well as
  // set the new one.
  EXPECT_FALSE(CellOf(*shop._toolCategoryController, static_cast<int>(TypeToolEnum::Tool1))->IsSelected());
  EXPECT_FALSE(Click(shop, "toolCell11")) << "an empty cell is not pressable";
  EXPECT_EQ(equipped.size(), 1u);
  ASSERT_TRUE(Click(shop, "skinsTab"));
  ASSERT_TRUE(Click(shop, "skinCell0"));
  EXPECT_EQ(skinsSet, std::vector<int>{0});
  ASSERT_TRUE(Click(shop, "wallpapersTab"));
  ASSERT_TRUE(Click(shop, "wallpaperCell0"));
  // Cell 0 of this page holds the place with id 1, so a 1 here shows that the item's id is passed
  // on and not the number of its cell.
  EXPECT_EQ(wallpapersSet, std::vector<int>{1});
}

// Regressions: a page with fewer cells than needles dropped the rest, so the roulette could have
// no cell to stop on; and the empty cells counted in the odds and in "every needle", which then
// could never be reached.
TEST_F(ScreenShopToolsTest, APrizeWithoutACellIsStillEquippedAndEmptyCellsCountForNothing) {
  // The ten regular needles fill cells 0 to 9, Tool11 and Tool12 take the last two, and Tool13 and
  // Tool14 are left without a cell.
  ShopCatalogue catalogue = Catalogue();
  // Fourteen needles for the regular page's twelve cells.
  for (int id = static_cast<int>(TypeToolEnum::Tool11); id <= static_cast<int>(TypeToolEnum::Tool14); ++id)
    catalogue.tools.push_back({id, "tools/icons/tool" + std::to_string(id + 1), ""});
  // The four needles added to the regular page came from the special one, so that page is emptied
  // to keep them from being listed twice.
  catalogue.specialTools.clear();
  const int hidden = static_cast<int>(TypeToolEnum::Tool14);
  // The draw is fixed on the last needle added, one of the two without a cell, so the test doesn't
  // depend on chance.
  ScreenShopTools& shop = Open(catalogue, [hidden] { return hidden; });
  EXPECT_TRUE(logs.Contains("Shop: the page tools has 12 cells for 14 items; 2 are not shown"));
  ASSERT_TRUE(Click(shop, "toolsTab"));
  auto& table = localization::ZLocalizationManager::Instance();
  // Fourteen needles less the one owned leave 13; counting cells would give 11.
  EXPECT_EQ(shop._dropChanceText->GetText(),
            fmt::format(fmt::runtime(table.GetLocalText("shop_tools_left")), 13))
      << "the needles still to win, not the cells";
  Data().SetMoney(shop.CostUnlockTool());
  ASSERT_TRUE(Click(shop, "buyButton"));
  EXPECT_FALSE(shop.IsRouletteRunning()) << "nothing to turn toward: no roulette";
  EXPECT_FALSE(shop._touchBlockPanel->ActiveSelf());
  EXPECT_EQ(Current(), hidden) << "equipped all the same";
  EXPECT_TRUE(Owned().count(hidden));
  EXPECT_TRUE(logs.Contains("Shop: the tool won has no cell on its page; equipped without the roulette"));
}

TEST_F(ScreenShopToolsTest, TheToolStatisticsCountTheConfiguredNeedlesOnly) {
  // The last two numbers are the expected sums for UnlockSkin1 and UnlockSkinAll. Owning every
  // needle also counts as owning one more than the first, so the last row expects both.
  const struct {
    const char* what;
    int extraOwned;  // besides the first needle, in catalogue order
    int some, every;
  } cases[] = {{"only the first needle", 0, 0, 0}, {"one more", 1, 1, 0}, {"all fifteen", 14, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows share one fixture, so the profile goes back to its first needle and the recorded
    // reports are dropped; otherwise the sums would include those of earlier rows.
    Data().Clear();
    statistics.clear();
    std::vector<int> ids;
    for (const auto& e : Catalogue().tools) ids.push_back(e.id);
    for (const auto& e : Catalogue().specialTools) ids.push_back(e.id);
    // Index 0 is the first needle, owned from the start, so unlocking begins at 1. With 14 extra,
    // indexes 1 to 14 complete the fifteen.
    for (int i = 1; i <= c.extraOwned; ++i)
      Data().UnlockTool(static_cast<TypeToolEnum>(ids[static_cast<size_t>(i)]));
    // The needles are unlocked before the shop is set up, so the sums below come from what it
    // reports on opening.
    ScreenShopTools& shop = Open();
    EXPECT_EQ(Statistic(AchievementNames::UnlockSkin1), c.some);
    EXPECT_EQ(Statistic(AchievementNames::UnlockSkinAll), c.every)
        << "twelve and six cells hold fifteen needles";
    Hide(shop);
  }
}

TEST(GridCellSizeController, CellsShareWhatTheSpacingAndPaddingLeave) {
  // First row: four columns have three gaps, so (600 - 3 * 14) / 4 = 139.5, and three rows have
  // two, so (400 - 28) / 3 = 124. Second row: the first two padding values come off the width,
  // (600 - 30) / 3 = 190, and the last two off the height, (400 - 40) / 2 = 180. Last row: the
  // gaps alone need 120 of the 50 available, so the size stops at 0.
  const struct {
    glm::vec2 area;
    int columns, rows;
    glm::vec2 spacing;
    glm::vec4 padding;
    glm::vec2 cell;
  } cases[] = {
      {{600, 400}, 4, 3, {14, 14}, {0, 0, 0, 0}, {139.5f, (400 - 28) / 3.0f}},
      {{600, 400}, 3, 2, {0, 0}, {10, 20, 30, 10}, {190, 180}},
      {{100, 100}, 0, -1, {0, 0}, {0, 0, 0, 0}, {100, 100}},  // nonsense counts are one column, one row
      {{50, 50}, 4, 4, {40, 40}, {0, 0, 0, 0}, {0, 0}},       // no room: empty cells, never negative
  };
  for (const auto& c : cases) {
    const glm::vec2 cell =
        ui::GridCellSizeController::CellSize(c.area, c.columns, c.rows, c.spacing, c.padding);
    EXPECT_FLOAT_EQ(cell.x, c.cell.x);
    EXPECT_FLOAT_EQ(cell.y, c.cell.y);
  }
}

}  // namespace
}  // namespace hc::testing
