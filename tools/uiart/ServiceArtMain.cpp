// serviceart CONTENT_DIR: writes the achievement icons and the review dialog's stars.
#include <cstdio>

#include "tools/uiart/ServiceArt.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: serviceart CONTENT_DIR\n");
    return 2;
  }
  return hc::tools::GenerateServiceArt(argv[1]) ? 0 : 1;
}
