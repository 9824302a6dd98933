#pragma once
// The games service's leaderboard view, in the game: the "main" board's rows best first, the
// player's row highlighted and scrolled into view. On this machine the other rows are the battle
// mode's opponents, and each says so.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/services/LeaderboardScores.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace hc::engine

namespace hc::app::screens {

class ScreenLeaderboard : public ui::GUIScreen {
 public:
  static constexpr int kRows = 100;

  // Configured by the template.
  engine::Handle<engine::Button> _closeButton;
  engine::Handle<engine::Text> _footerText;
  engine::Handle<engine::RectTransform> _content;
  engine::Handle<engine::ScrollRect> _scroll;

  void Awake() override;
  void OnShow() override;
  void BackButton() override;
  ui::ScreenButtons Buttons() const override;

  // Loads the board again.
  void Refresh();
  // What the screen was last given; empty when the board could not be loaded.
  const std::optional<services::LeaderboardScores>& Shown() const { return _scores; }

 private:
  struct Row {
    engine::Handle<engine::Image> back;
    engine::Handle<engine::Image> medal;
    engine::Handle<engine::Text> rank;
    engine::Handle<engine::Text> name;
    engine::Handle<engine::Text> tag;
    engine::Handle<engine::Text> score;
  };

  void Render(std::optional<services::LeaderboardScores> scores);
  Row& RowAt(std::size_t index);
  void ScrollToPlayer();
  void Close();

  std::vector<Row> _rows;
  std::optional<services::LeaderboardScores> _scores;
};

}  // namespace hc::app::screens
