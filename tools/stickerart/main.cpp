/*
 * Runs the generator on one content folder; wrong usage exits with 2.
 */
#include <cstdio>

#include "tools/stickerart/StickerArt.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: stickerart <content dir>\n");
    return 2;
  }
  return hc::tools::GenerateStickerArt(argv[1]) ? 0 : 1;
}
