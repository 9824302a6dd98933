#pragma once
// The economy report's picture: money per level as bars (green won, red lost) and the running
// total as a line on its own scale, with labelled axes and a legend, readable without the CSV.
#include <filesystem>
#include <vector>

#include "app/autoplay/EconomyRow.h"

namespace hc::app {

class EconomyChart {
 public:
  static constexpr int kWidth = 1200;
  static constexpr int kHeight = 675;
  // False (logged) when the picture cannot be written.
  static bool Save(const std::filesystem::path& path, const std::vector<EconomyRow>& rows);
};

}  // namespace hc::app
