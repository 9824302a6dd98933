/*
 * Runs the three save commands on top of the game's profile code and returns each outcome as an
 * exit code. Run picks a command by its name and argument count. Decode only undoes the Base64 and
 * parses the JSON, so it can print a profile whose fields need repair, while Encode and Check go
 * through ProfileSerializer and act on its data, error and problem list. Decoded JSON and the
 * verdicts of Check go to out, other failures to err, so the output can be piped.
 */
#include "tools/save/SaveTool.h"

#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "game/profile/ProfileSerializer.h"
#include "game/util/Base64.h"

namespace hc::tools {
namespace {

using engine::FileSystem;
using profile::ProfileSerializer;

constexpr const char* kUsage =
    "usage: honeycomb-save decode SAVE\n"
    "       honeycomb-save encode JSON SAVE\n"
    "       honeycomb-save check SAVE\n"
    "decode prints the stored profile as indented JSON; encode writes JSON as a save the game loads\n"
    "as is; check lists every field the game would repair (exit 0: loads as is, 1: would repair,\n"
    "2: not a profile or unreadable).\n";

// The same read the game makes at start: a regular file within the same size limit.
std::optional<std::string> ReadLikeTheGame(const std::filesystem::path& path, std::ostream& err) {
  // An empty result means the message is already on err, so callers only return their exit code.
  if (!FileSystem::Exists(path)) {
    err << path.string() << ": no such file\n";
    return std::nullopt;
  }
  auto text = FileSystem::ReadFile(path);
  if (!text) err << path.string() << ": the file could not be read\n";
  return text;
}

}  // namespace

int SaveTool::Decode(const std::filesystem::path& save, std::ostream& out, std::ostream& err) {
  const auto text = ReadLikeTheGame(save, err);
  if (!text) return kUnusable;
  const auto json = util::Base64::DecodeLenient(*text);
  if (!json) {
    err << save.string() << ": not Base64, so not a profile\n";
    return kUnusable;
  }
  // Printed as stored, repairs and all, in the file's own key order; `check` says what the game
  // would change.
  const auto parsed = nlohmann::ordered_json::parse(*json, nullptr, false);
  // The parser was told not to throw, so bad syntax arrives as a discarded value. A bare array or
  // number parses but is refused here too.
  if (parsed.is_discarded() || !parsed.is_object()) {
    err << save.string() << ": the decoded text is not a JSON object\n";
    return kUnusable;
  }
  // With the replace handler, invalid UTF-8 in a string is printed as a replacement character; the
  // default handler would throw.
  out << parsed.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  return kOk;
}

int SaveTool::Encode(const std::filesystem::path& json, const std::filesystem::path& save, std::ostream& out,
                     std::ostream& err) {
  if (!FileSystem::Exists(json)) {
    err << json.string() << ": no such file\n";
    return kUnusable;
  }
  const auto text = FileSystem::ReadFile(json, ProfileSerializer::kMaxFileBytes);
  if (!text) {
    err << json.string() << ": the file could not be read\n";
    return kUnusable;
  }
  const auto result = ProfileSerializer::FromJson(*text);
  if (!result.data) {
    err << json.string() << ": " << result.error << '\n';
    return kUnusable;
  }
  // Data can be present together with problems, so both must be tested before anything is written.
  if (!result.problems.empty()) {
    for (const auto& problem : result.problems) err << json.string() << ": " << problem << '\n';
    err << "nothing written: the game would repair the fields above\n";
    return kNeedsRepair;
  }
  const std::string fileText = ProfileSerializer::ToFileText(*result.data);
  // The limit is applied again to the finished text, whose size can differ from that of the JSON
  // read above.
  if (fileText.size() > ProfileSerializer::kMaxFileBytes) {
    err << "nothing written: " << fileText.size() << " bytes is over the game's file limit\n";
    return kNeedsRepair;
  }
  // Reached only after every check has passed, so a refused edit leaves an existing save
  // untouched.
  if (!FileSystem::WriteFileAtomic(save, fileText)) {
    err << save.string() << ": could not be written\n";
    return kUnusable;
  }
  out << "wrote " << save.string() << '\n';
  return kOk;
}

int SaveTool::Check(const std::filesystem::path& save, std::ostream& out, std::ostream& err) {
  const auto text = ReadLikeTheGame(save, err);
  if (!text) return kUnusable;
  const auto result = ProfileSerializer::FromFileText(*text);
  if (!result.data) {
    // The game moves such a file aside and starts the player over.
    out << save.string() << ": refused (" << result.error
        << "); the game would start from the default profile\n";
    return kUnusable;
  }
  if (result.problems.empty()) {
    out << save.string() << ": ok, loads as is\n";
    return kOk;
  }
  for (const auto& problem : result.problems) out << save.string() << ": " << problem << '\n';
  out << result.problems.size() << " field(s) would be repaired\n";
  return kNeedsRepair;
}

int SaveTool::Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  const std::string command = argc > 1 ? argv[1] : "";
  // argc counts the program name, so decode with one path is 3. A wrong count matches no command
  // and falls through to the usage text on err.
  if (command == "decode" && argc == 3) return Decode(argv[2], out, err);
  if (command == "encode" && argc == 4) return Encode(argv[2], argv[3], out, err);
  if (command == "check" && argc == 3) return Check(argv[2], out, err);
  if (command == "--help" || command == "-h") {
    out << kUsage;
    return kOk;
  }
  err << kUsage;
  return kUnusable;
}

}  // namespace hc::tools
