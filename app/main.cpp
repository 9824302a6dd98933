/*
 * Parses the launch options, exits on a non-negative code, and otherwise runs the game.
 */
#include "app/GameApp.h"
#include "engine/platform/LaunchOptions.h"

int main(int argc, char** argv) {
  hc::engine::LaunchOptions options;
  if (const int code = hc::engine::ParseLaunchOptions(argc, argv, options); code >= 0) return code;
  return hc::app::RunGame(options);
}
