// uiart OUTPUT_DIR: writes the game's user-interface sprites.
#include <cstdio>

#include "tools/uiart/UiArt.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: uiart OUTPUT_DIR\n");
    return 2;
  }
  return hc::tools::GenerateUiArt(argv[1]) ? 0 : 1;
}
