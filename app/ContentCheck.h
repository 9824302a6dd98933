#pragma once
// The start-up check of the shipped content: every asset the game can't play without, loaded
// through the parsers the game itself uses, before the engine runs. Without it a missing level
// list left --autoplay spinning forever and --frames exiting 0 over a game with nothing in it.
#include <filesystem>
#include <optional>
#include <string>

namespace hc::app {

class ContentCheck {
 public:
  // The first problem as "<file>: <what is wrong>", the file by its full path; nullopt when the
  // content folder, the text table, the level list and its cookies, the battle's opponents and
  // levels, every cookie on disk, the tool catalogue with its tools, the upgrades, the runtime
  // config (when present), the achievements with their icons, the stickers, the offline ad
  // network's settings, the boot configuration, the scenery and the mini-games all load.
  // Field values the parsers replace by their defaults don't fail it (the game plays with those);
  // anything a parser refuses or reports as an error does. Needs no templates: run it before
  // registering them, which would only add lines of its own about a missing folder.
  static std::optional<std::string> Run();
  // Run, unless the content and the executable are unchanged since a run that passed with this
  // data folder (see ContentStamp).
  static std::optional<std::string> RunUnlessUnchanged(const std::filesystem::path& dataDir);
  // The same, given the stamp of the content as it is now (ContentStamp::Current).
  static std::optional<std::string> RunUnlessStamped(const std::filesystem::path& dataDir,
                                                     const std::string& stamp);
};

}  // namespace hc::app
