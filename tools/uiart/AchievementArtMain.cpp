// achievementart OUTPUT_DIR: writes the achievement icons.
#include <cstdio>

#include "tools/uiart/AchievementArt.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: achievementart OUTPUT_DIR\n");
    return 2;
  }
  return hc::tools::GenerateAchievementIcons(argv[1]) ? 0 : 1;
}
