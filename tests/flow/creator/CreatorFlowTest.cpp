// The creator headless: a design built from the menu's creator door, saved with its icon, read
// back after a restart and carved; deleting; the limit of designs; the carve's input held outside
// state Game; shapes without figure or plate pieces.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/templates/CookieTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "game/carving/level/CookieBlueprint.h"
#include "game/modes/creator/CookieIconCodec.h"
#include "game/modes/creator/screens/ScreenFailCreatorCookieMode.h"
#include "game/modes/creator/screens/ScreenGameCreatorCookieMode.h"
#include "game/modes/creator/screens/ScreenMessageDeleteCookie.h"
#include "game/modes/creator/screens/ScreenWinCreatorCookieMode.h"
#include "game/modes/creator/screens/SelectCookieButton.h"
#include "tests/flow/creator/CreatorFlowFixture.h"

namespace hc::testing {
namespace {

using namespace hc::modes::creator;
using profile::TypeBaseCookieEnum;
using profile::TypeCenterBackCookieEnum;
using profile::TypeMainBackCookieEnum;

// Share of an icon's pixels that are drawn (not transparent).
double Drawn(const IconPixels& icon) {
  int drawn = 0;
  for (std::size_t i = 3; i < icon.rgba.size(); i += 4) drawn += icon.rgba[i] > 0 ? 1 : 0;
  return icon.rgba.empty() ? 0.0 : drawn / (icon.rgba.size() / 4.0);
}

TEST_F(CreatorFlow, FromTheMenuDoorADesignIsBuiltSavedWithItsIconReadAfterARestartAndCarved) {
  // The main scene's menu for a player past the tutorial; its creator door.
  engine().Scenes().LoadScene("game_universal");
  engine().LoadPendingSceneNow();
  ASSERT_TRUE(RunUntil([] { return profile::DataManager::IsAwake() && Game() && Game()->IsInitial(); }, 5));
  OwnEverySkinAndPlace(Data());
  Data().SetIdLevel(3);
  Manager().SetNeedSkipMenu(false);
  Manager().LoadMenu();
  ASSERT_TRUE(RunUntil([this] { return Active() == "loading"; }, 5));
  ASSERT_TRUE(RunUntil(
      [this] {
        if (Active() == "game_universal") TryClick("ScreenDailyRewards", "claimButton");
        return Active() == "game_universal" && Shown<ui::ScreenMenu>() && !Shown<ui::ScreenDailyRewards>() &&
               !Screen<ui::ScreenMenu>()->IsEffectRunning();
      },
      15));
  ASSERT_TRUE(Click("ScreenMenu", "openCreateCookieModeButton"));
  ASSERT_TRUE(RunUntil([this] { return Active() == "game_creator_cookie_mode"; }, 15));
  // A first visit opens on the shapes, not on an empty menu.
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenSelectBaseCookie>(); }, 10));
  EXPECT_FALSE(Shown<ScreenMenuCreatorCookieMode>());
  EXPECT_FALSE(Inputs()->IsEnableInput()) << "no needle while designing";

  Design(3, 2, 4);
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenCompleteCreateCookie>(); }, 5)) << "the completion screen";
  ASSERT_EQ(Designs().size(), 1u);
  const profile::CreateCookieData saved = Designs().front();
  EXPECT_EQ(saved._typeBaseCookie, TypeBaseCookieEnum::Base3);
  EXPECT_EQ(saved._typeCenterBackCookie, TypeCenterBackCookieEnum::CenterBack2);
  EXPECT_EQ(saved._typeMainBackCookie, TypeMainBackCookieEnum::MainBack4);
  EXPECT_TRUE(Data().IsFirstCookieCreated());
  const auto icon = CookieIconCodec::DecodePixels(saved._cookieIconString);
  ASSERT_TRUE(icon.has_value()) << "the icon is a PNG in Base64";
  EXPECT_EQ(icon->width, Create()->_iconSize);
  EXPECT_GT(Drawn(*icon), 0.4) << "the plate fills the icon";
  EXPECT_LT(Drawn(*icon), 0.95) << "the corners stay clear";

  // Gone and back: a new data manager reads the design from the same data directory.
  Data().Save();
  Relaunch();
  EnterCreator();
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenMenuCreatorCookieMode>(); }, 10))
      << "later visits open the menu";
  ASSERT_EQ(Designs().size(), 1u);
  EXPECT_EQ(Designs().front(), saved) << "the design and its icon came back whole";
  auto* menu = Screen<ScreenMenuCreatorCookieMode>();
  ASSERT_EQ(menu->Cells().size(), 6u);
  SelectCookieButton* cell = menu->Cells().front().Get();
  ASSERT_TRUE(cell && cell->Design());
  EXPECT_EQ(*cell->Design(), saved);

  ASSERT_TRUE(Click("ScreenMenuCreatorCookieMode", "design1Button"));
  ASSERT_TRUE(RunUntil([] { return Creator()->IsCarving() && Inputs()->IsEnableInput(); }, 2)) << "carving";
  EXPECT_EQ(Manager().CurrentStateGame(), base::StateGameEnum::Game);
  ASSERT_TRUE(Data().GetLastPlayCreateCookieData().has_value());
  EXPECT_EQ(*Data().GetLastPlayCreateCookieData(), saved);
  BaseCookieModel* model = Carve()->CurrentCookieModel();
  ASSERT_NE(model, nullptr);
  const auto& parts = Creator()->PartConfig();
  EXPECT_EQ(
      model->CurrentMaterial(true)->Name(),
      "creator/" + parts.FindCenterBack(TypeCenterBackCookieEnum::CenterBack2)->_centerBackMaterial._name);
  EXPECT_EQ(model->CurrentMaterial(false)->Name(),
            "creator/" + parts.FindMainBack(TypeMainBackCookieEnum::MainBack4)->_mainBackMaterial._name);

  // The settings pause the carve: no needle until play resumes.
  Manager().SetStateGame(base::StateGameEnum::Pause);
  EXPECT_FALSE(Inputs()->IsEnableInput());
  Manager().SetStateGame(base::StateGameEnum::Game);
  EXPECT_TRUE(Inputs()->IsEnableInput());

  const long long before = Data().Money();
  HitDesign(false);
  ASSERT_TRUE(Creator()->IsEndGame());
  EXPECT_FALSE(Inputs()->IsEnableInput());
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenWinCreatorCookieMode>(); }, 3)) << "the win screen";
  auto* win = Screen<ScreenWinCreatorCookieMode>();
  EXPECT_GT(win->Reward(), 0);
  EXPECT_EQ(Data().Money(), before + win->Reward()) << "every plate piece paid as it broke";
  EXPECT_FALSE(Manager().IsFailedLastLevel());

  // The arrow sweeps the strip; a skipped video pays nothing and lets it sweep on; a watched one pays
  // the earnings again times the zone the arrow stood on at the press, whatever it did meanwhile.
  Seconds(1.0);
  const int atFirstPress = win->CurrentMultiplier();
  ASSERT_TRUE(Click("ScreenWinCreatorCookieMode", "bonusButton", 2));
  ASSERT_TRUE(RunUntil([this] { return ads->Showing() > 0; }, 2));
  Seconds(0.3);
  EXPECT_EQ(win->CurrentMultiplier(), atFirstPress) << "the arrow stands still during the video";
  ads->Close(ads::ShowResult::Skipped);
  Frames(2);
  EXPECT_EQ(Data().Money(), before + win->Reward());
  Seconds(0.4);
  const int atPress = win->CurrentMultiplier();
  ASSERT_GE(atPress, 2);
  ASSERT_TRUE(Click("ScreenWinCreatorCookieMode", "bonusButton", 2));
  ASSERT_TRUE(RunUntil([this] { return ads->Showing() > 0; }, 2));
  ads->Close(ads::ShowResult::Finished);
  Frames(2);
  EXPECT_EQ(Data().Money(), before + win->Reward() * (1 + atPress));
  EXPECT_TRUE(win->BonusTaken());
  ASSERT_TRUE(Click("ScreenWinCreatorCookieMode", "nextButton", 5));
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenMenuCreatorCookieMode>(); }, 15))
      << "back to the creator menu";
  EXPECT_EQ(Active(), "game_creator_cookie_mode");
}

// Prices come from the part list: the seventh shape costs money, the ninth and the twelfth a
// video. What cannot be afforded stays locked; what is bought is chosen at once; a skipped video
// unlocks nothing.
TEST_F(CreatorFlow, BuyingAnElementWithMoneyOrAVideoChoosesItAtOnce) {
  EnterCreator();
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenSelectBaseCookie>(); }, 10));
  const auto& bases = Creator()->PartConfig()._baseCookieDataset;
  ASSERT_GE(bases.size(), 12u);
  ASSERT_GT(bases[6]._costMoneyUnlock, 0);
  ASSERT_TRUE(bases[8]._isAdsUnlock && bases[11]._isAdsUnlock);
  auto* screen = Screen<ScreenSelectBaseCookie>();
  const auto element = [screen](int n) { return screen->Elements()[static_cast<std::size_t>(n - 1)].Get(); };

  ASSERT_TRUE(Click("ScreenSelectBaseCookie", "money7Button"));
  EXPECT_TRUE(Create()->CheckLockBase(TypeBaseCookieEnum::Base7)) << "no money, no shape";
  EXPECT_FALSE(element(7)->CanUse());

  Data().AddMoney(bases[6]._costMoneyUnlock + 40);
  ASSERT_TRUE(Click("ScreenSelectBaseCookie", "money7Button"));
  EXPECT_EQ(Data().Money(), 40);
  EXPECT_FALSE(Create()->CheckLockBase(TypeBaseCookieEnum::Base7));
  EXPECT_TRUE(Create()->CheckSelectBase(TypeBaseCookieEnum::Base7)) << "chosen at once";
  EXPECT_TRUE(element(7)->IsSelected());
  EXPECT_FALSE(element(1)->IsSelected());

  // The third row lies below the list's fold: its buttons are pressed as a scrolled list would.
  element(12)->_adsButton->onClick.Invoke();
  ASSERT_TRUE(RunUntil([this] { return ads->Showing() > 0; }, 2));
  ads->Close(ads::ShowResult::Skipped);
  Frames(3);
  EXPECT_TRUE(Create()->CheckLockBase(TypeBaseCookieEnum::Base12)) << "a skipped video unlocks nothing";

  element(9)->_adsButton->onClick.Invoke();
  ASSERT_TRUE(RunUntil([this] { return ads->Showing() > 0; }, 2));
  ads->Close(ads::ShowResult::Finished);
  ASSERT_TRUE(RunUntil([] { return Create()->CheckSelectBase(TypeBaseCookieEnum::Base9); }, 2));
  EXPECT_TRUE(Data().CheckUnlockBaseCookieCreate(TypeBaseCookieEnum::Base9));
  EXPECT_TRUE(element(9)->IsSelected());

  // The last step saves once, however fast its confirm is pressed.
  ASSERT_TRUE(Click("ScreenSelectBaseCookie", "nextButton"));
  ASSERT_TRUE(Click("ScreenSelectCenterBackCookie", "nextButton"));
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenSelectMainBackCookie>(); }, 2));
  auto* last = Screen<ScreenSelectMainBackCookie>();
  ASSERT_TRUE(Click("ScreenSelectMainBackCookie", "select2Button"));
  last->_nextButton->onClick.Invoke();
  last->_nextButton->onClick.Invoke();
  EXPECT_EQ(Designs().size(), 1u);
  EXPECT_EQ(Designs().front()._typeBaseCookie, TypeBaseCookieEnum::Base9);
}

TEST_F(CreatorFlow, ALostCarveRestartsTheSameDesignWithoutTheMenu) {
  const auto design = Saved(0, 2, 3);
  EnterCreator([&](profile::DataManager& data) {
    data.AddCookieCreate(design);
    data.CompleteCreatedFirstCookie();
  });
  ASSERT_TRUE(Click("ScreenMenuCreatorCookieMode", "design1Button", 10));
  ASSERT_TRUE(RunUntil([] { return Creator()->IsCarving(); }, 2));
  HitDesign(true);
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenFailCreatorCookieMode>(); }, 3)) << "the fail screen";
  EXPECT_TRUE(Manager().IsFailedLastLevel());
  ASSERT_TRUE(Click("ScreenFailCreatorCookieMode", "restartButton", 5));
  ASSERT_TRUE(RunUntil([this] { return Active() == "loading"; }, 5));
  ASSERT_TRUE(RunUntil([] { return Creator() && Creator()->IsCarving(); }, 15)) << "straight into the carve";
  EXPECT_FALSE(Shown<ScreenMenuCreatorCookieMode>());
  EXPECT_EQ(Carve()->CurrentBaseCookie(), TypeBaseCookieEnum::Base1);
  EXPECT_FALSE(Manager().NeedSkipMenu());
}

TEST_F(CreatorFlow, DeletingRemovesExactlyThatDesignAndLeavesTheLastCarvedOne) {
  const auto a = Saved(0, 1, 1), b = Saved(4, 2, 2), c = Saved(7, 3, 3);
  EnterCreator([&](profile::DataManager& data) {
    for (const auto& d : {a, b, c}) data.AddCookieCreate(d);
    data.CompleteCreatedFirstCookie();
    data.SetLastCookie(b);
  });
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenMenuCreatorCookieMode>(); }, 10));
  // Closing the question keeps the design.
  ASSERT_TRUE(Click("ScreenMenuCreatorCookieMode", "delete1Button"));
  ASSERT_TRUE(Click("ScreenMessageDeleteCookie", "closeButton"));
  ASSERT_TRUE(RunUntil([] { return !Screen<ScreenMessageDeleteCookie>()->GetGameObject().ActiveSelf(); }, 2));
  EXPECT_EQ(Designs().size(), 3u);

  ASSERT_TRUE(Click("ScreenMenuCreatorCookieMode", "delete2Button"));
  ASSERT_TRUE(Click("ScreenMessageDeleteCookie", "deleteButton"));
  // A second tap while the question shrinks away must not delete again.
  EXPECT_FALSE(Shown<ScreenMessageDeleteCookie>());
  Screen<ScreenMessageDeleteCookie>()->Delete();
  ASSERT_TRUE(RunUntil([] { return !Screen<ScreenMessageDeleteCookie>()->GetGameObject().ActiveSelf(); }, 2));
  ASSERT_EQ(Designs().size(), 2u);
  EXPECT_EQ(Designs()[0], a);
  EXPECT_EQ(Designs()[1], c);
  ASSERT_TRUE(Data().GetLastPlayCreateCookieData().has_value());
  EXPECT_EQ(*Data().GetLastPlayCreateCookieData(), b);
  // The grid was built again from the list: two designs, then the create cell.
  auto* menu = Screen<ScreenMenuCreatorCookieMode>();
  ASSERT_EQ(menu->Cells().size(), 6u);
  EXPECT_EQ(*menu->Cells()[1].Get()->Design(), c);
  EXPECT_EQ(menu->Cells()[2].Get()->Design(), nullptr);
  EXPECT_TRUE(Click("ScreenMenuCreatorCookieMode", "createButton"));
  EXPECT_TRUE(RunUntil([] { return Shown<ScreenSelectBaseCookie>(); }, 2));
}

TEST_F(CreatorFlow, AtTheLimitNoDesignCanBeStartedNorSaved) {
  EnterCreator([&](profile::DataManager& data) {
    for (int i = 0; i < 6; ++i) data.AddCookieCreate(Saved(i, 1 + i, 1 + i));
    data.CompleteCreatedFirstCookie();
  });
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenMenuCreatorCookieMode>(); }, 10));
  auto* menu = Screen<ScreenMenuCreatorCookieMode>();
  EXPECT_EQ(menu->RowCount(), 4);
  EXPECT_FALSE(PressNow("ScreenMenuCreatorCookieMode", "createButton")) << "no create cell at the limit";

  Creator()->StartCreateCookie();
  Frames(3);
  EXPECT_FALSE(Shown<ScreenSelectBaseCookie>()) << "a full shelf starts no design";
  // Even a design that got under way is not saved as a seventh.
  Create()->CreateBase(TypeBaseCookieEnum::Base9);
  ASSERT_NE(Create()->CurrentModel(), nullptr);
  EXPECT_FALSE(Create()->CreateIcon());
  EXPECT_EQ(Designs().size(), 6u);

  // The menu's back button leads out to the main mode.
  ASSERT_TRUE(Click("ScreenMenuCreatorCookieMode", "backButton"));
  ASSERT_TRUE(RunUntil([this] { return Active() == "game_universal"; }, 15));
  EXPECT_EQ(Manager().CurrentTypeGame(), base::TypeGameEnum::Default);
}

// Shapes a damaged content folder or a hand-made template could give: one without figure pieces
// must still start and be won without a missing first piece or a division by its zero count; one
// without plate pieces could never be won and is refused before it starts.
TEST_F(CreatorFlow, ShapesWithoutFigureOrPlatePiecesNeitherCrashNorHang) {
  const auto make = [](const char* name, bool inner, bool outer) {
    engine::Templates::Register(name, [name, inner, outer](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& root = engine::GameObject::Create(name, parent);
      auto& model = root.AddComponent<BaseCookieModel>();
      carving::CookieBlueprint blueprint;
      for (int i = 0; i < 12; ++i) {
        const bool isInner = inner && (!outer || i % 2 == 0);
        blueprint.pieces.push_back({glm::vec2(-0.6f + 0.1f * static_cast<float>(i), 0.0f), isInner});
      }
      app::BuildCookiePieces(blueprint, model);
      return root;
    });
  };
  make("test/creator_no_inner", false, true);
  make("test/creator_no_outer", true, false);
  engine().Scenes().LoadScene("game_creator_cookie_mode");
  engine().LoadPendingSceneNow();
  ASSERT_TRUE(RunUntil([] { return Creator() && Creator()->IsInitial(); }, 10));

  struct Case {
    const char* shape;
    bool starts;
  };
  for (const Case& c : {Case{"test/creator_no_outer", false}, Case{"test/creator_no_inner", true}}) {
    SCOPED_TRACE(c.shape);
    engine::GameObject& holder = engine::GameObject::Create("Level");
    auto& level = holder.AddComponent<LevelController>();
    LevelConfig config;
    int ends = 0;
    bool won = false;
    struct Listener : carving::IProgressListener {
      std::vector<float> seen;
      void OnProgressChange(float p) override { seen.push_back(p); }
    } listener;
    level.OnChangeProgressListener(&listener, true);
    const std::string shape = c.shape;
    level.Init(config,
               {.onEndGameAction =
                    [&](bool win) {
                      ++ends;
                      won = win;
                    },
                .onGetModelCookieFunc = [shape](const profile::CreateCookieData&) -> BaseCookieModel* {
                  engine::GameObject* made = engine::Templates::Instantiate(shape);
                  return made ? made->GetComponent<BaseCookieModel>() : nullptr;
                }});
    const auto design = Saved(0, 0, 0);
    EXPECT_EQ(level.GenerateLevel(&design), c.starts);
    if (!c.starts) {
      EXPECT_TRUE(logs.Contains("model has no plate pieces to break"));
      EXPECT_EQ(level.CurrentCookieModel(), nullptr);
      continue;
    }
    BaseCookieModel* model = level.CurrentCookieModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->InnerCount(), 0);
    for (carving::CookiePart* part : std::vector<carving::CookiePart*>(model->PartsObject()))
      if (ends == 0) part->GetDamage(part->GetTransform(), part->GetTransform().Position());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(won) << "nothing to keep, so nothing lost";
    for (float p : listener.seen) EXPECT_TRUE(std::isfinite(p));
    level.OnChangeProgressListener(&listener, false);
  }
  const auto none = static_cast<const profile::CreateCookieData*>(nullptr);
  engine::GameObject& holder = engine::GameObject::Create("Level");
  EXPECT_FALSE(holder.AddComponent<LevelController>().GenerateLevel(none));
  EXPECT_TRUE(logs.Contains("createCookieData == null"));
}

}  // namespace
}  // namespace hc::testing
