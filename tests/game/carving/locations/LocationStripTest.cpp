#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ui/game/BarItem.h"
#include "game/ui/game/ItemBarController.h"
#include "tests/support/EngineTest.h"

namespace hc::ui {
namespace {

class ItemBarTest : public testing::EngineTest {
 protected:
  explicit ItemBarTest(int n = 6) {
    auto& root = engine::GameObject::Create("Strip");
    bar = &root.AddComponent<ItemBarController>();
    for (int i = 0; i < n; ++i) {
      auto& object = engine::GameObject::Create("Item" + std::to_string(i), &root.GetTransform());
      auto& item = object.AddComponent<BarItem>();
      item.enabledView.Reset(&engine::GameObject::Create("On", &object.GetTransform()));
      item.disabledView.Reset(&engine::GameObject::Create("Off", &object.GetTransform()));
      item.activeView.Reset(&engine::GameObject::Create("Now", &object.GetTransform()));
      bar->barItems.emplace_back(&item);
    }
  }
  // One letter per item: + won, > being played for, . still to win, blank hidden.
  std::string Row() const {
    std::string row;
    for (const auto& handle : bar->barItems) {
      const BarItem& item = *handle.Get();
      const int shown = item.IsShown(BarItemType::Enabled) + item.IsShown(BarItemType::Active) +
                        item.IsShown(BarItemType::Disabled);
      EXPECT_LE(shown, 1) << "an item shows one view at most";
      row += item.IsShown(BarItemType::Enabled)    ? '+'
             : item.IsShown(BarItemType::Active)   ? '>'
             : item.IsShown(BarItemType::Disabled) ? '.'
                                                   : ' ';
    }
    return row;
  }

  ItemBarController* bar = nullptr;
};

TEST_F(ItemBarTest, TheStripLightsTheWonStepsAndMarksTheNext) {
  struct Case {
    int count, steps;
    const char* row;
  };
  const Case cases[] = {
      {0, 6, ">....."},  {2, 6, "++>..."}, {5, 6, "+++++>"},
      {0, 3, ">..   "},  {2, 3, "++>   "},  // a shorter way to the next location hides the rest
      {-4, 6, ">....."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    bar->SetBarStep(c.count, c.steps);
    EXPECT_EQ(Row(), c.row);
  }
  bar->SetAllBarItemsDisable();
  EXPECT_EQ(Row(), "......");
}

// Regression: the step marked was min(count, number of items), one past the last item once the
// count reached the strip's length (a qualifying win just before the game closed).
TEST_F(ItemBarTest, TheStripPastItsEndMarksItsLastStep) {
  for (int count : {6, 7, 100}) {
    SCOPED_TRACE(count);
    bar->SetBarStep(count);
    EXPECT_EQ(Row(), "+++++>");
    bar->SetBarStep(count, 3);
    EXPECT_EQ(Row(), "++>   ");
  }
}

}  // namespace
}  // namespace hc::ui
