#pragma once
// The games service's achievements view, in the game: one row per configured achievement with its
// icon, title, description, a progress bar and a mark once earned. The game's own statistics give
// the progress; what the service already holds counts as earned too (an achievement unlocked on
// another install of the game stays unlocked here).
#include <string>
#include <vector>

#include "app/screens/ContentPictures.h"
#include "engine/core/Object.h"
#include "game/services/AchievementData.h"
#include "game/services/ServiceAchievement.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace hc::engine

namespace hc::app::screens {

class ScreenAchievements : public ui::GUIScreen {
 public:
  // Configured by the template.
  engine::Handle<engine::Button> _closeButton;
  engine::Handle<engine::Text> _progressText;
  engine::Handle<engine::RectTransform> _content;
  engine::Handle<engine::ScrollRect> _scroll;

  void Awake() override;
  void OnShow() override;
  void BackButton() override;
  ui::ScreenButtons Buttons() const override;

  // Reads the achievements again and, when the service answers, what it holds.
  void Refresh();

  // What a row shows: the share of the bar and the count beside it ("3/5"), from the statistic,
  // or for a level count not yet earned from the levels completed against the level it names.
  struct Shown {
    float fill = 0.0f;
    std::string count;
    bool earned = false;
  };
  static Shown ShownProgress(const services::AchievementData& row, int completedLevels,
                             const std::vector<services::ServiceAchievement>& fromService);

 private:
  struct Row {
    engine::Handle<engine::Image> back;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::Image> fill;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::Image> mark;
  };

  void Render(const std::vector<services::ServiceAchievement>& fromService);
  Row& RowAt(std::size_t index);
  void Close();

  std::vector<Row> _rows;
  std::vector<services::AchievementData> _table;
  ContentPictures _pictures;
};

}  // namespace hc::app::screens
