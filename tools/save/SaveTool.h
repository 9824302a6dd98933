#pragma once
// The save inspector behind `honeycomb-save`: the game's own profile reader and writer, driven from
// the command line, so what it says about a file is what the game would do with it.
//
//   honeycomb-save decode MainProfile.json          the stored JSON, indented, as it is in the file
//   honeycomb-save encode edited.json MainProfile.json    a valid save, written atomically
//   honeycomb-save check MainProfile.json           every field the game would repair, or "ok"
#include <filesystem>
#include <iosfwd>

namespace hc::tools {

class SaveTool {
 public:
  // Exit codes shared by the commands.
  static constexpr int kOk = 0;
  static constexpr int kNeedsRepair = 1;  // check: the game would repair fields; encode: refused
  static constexpr int kUnusable = 2;     // not a profile at all, unreadable, or a bad command line

  static int Decode(const std::filesystem::path& save, std::ostream& out, std::ostream& err);
  // Refuses (writing nothing) when the JSON holds anything the game would repair: an edit that the
  // reader would quietly undo is better reported than saved.
  static int Encode(const std::filesystem::path& json, const std::filesystem::path& save, std::ostream& out,
                    std::ostream& err);
  static int Check(const std::filesystem::path& save, std::ostream& out, std::ostream& err);

  // argv as main gets it.
  static int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

}  // namespace hc::tools
