// adart OUTPUT_DIR: draws the house ads of the offline ad network.
#include <cstdio>

#include "tools/adart/AdArt.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: adart OUTPUT_DIR\n");
    return 2;
  }
  return hc::tools::GenerateAdArt(argv[1]) ? 0 : 1;
}
