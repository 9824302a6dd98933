// prefs.json as the game meets it at start-up: read on first use, a key set, the file written
// back. Whatever was read must come back unchanged from the written file, and the key just set
// must be there: a save that drops or alters a preference the player had is lost data.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "fuzz/support/Check.h"
#include "fuzz/support/ScratchDir.h"

namespace {
using hc::engine::Prefs;
using hc::fuzz::Check;

hc::fuzz::ScratchDir* g_data = nullptr;

// The game's own key plus a few of each kind a setting would use; the seeds hold them too.
const char* const kKeys[] = {"FirstSession", "MusicVolume", "SoundVolume", "Language", "Quality", ""};
constexpr std::size_t kLanguage = 3;
constexpr const char* kSetKey = "FirstSession";
constexpr int kSetValue = 1;

struct Seen {
  bool has = false;
  int asInt = 0;
  float asFloat = 0.0f;
  std::string asString;
  bool operator==(const Seen&) const = default;
};

Seen Read(const char* key) {
  // Fallbacks no file is likely to hold, so a value that vanished cannot pass for the fallback.
  return {Prefs::HasKey(key), Prefs::GetInt(key, -12345), Prefs::GetFloat(key, -1.5f),
          Prefs::GetString(key, "\x01missing")};
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hc::engine::Log::SetEcho(false);
  static hc::fuzz::ScratchDir data("hc-fuzz-prefs");
  g_data = &data;
  hc::engine::FileSystem::SetDataDir(data.Path());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  g_data->Write("prefs.json", data, size);
  Prefs::Reload();
  std::vector<Seen> before;
  for (const char* key : kKeys) before.push_back(Read(key));

  // A text read from the file goes back in under another key, as a setting copied over would.
  if (before[kLanguage].has) Prefs::SetString("LanguageCopy", before[kLanguage].asString);
  Prefs::SetInt(kSetKey, kSetValue);
  if (!Prefs::Save()) return 0;  // refused and logged; the file on disk is the old one

  Prefs::Reload();
  Check(Prefs::GetInt(kSetKey, -1) == kSetValue, "the key just set is not in the saved file");
  if (before[kLanguage].has)
    Check(Prefs::GetString("LanguageCopy") == before[kLanguage].asString,
          "a copied text changed on the way to disk");
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (kKeys[i] == std::string(kSetKey)) continue;
    Check(Read(kKeys[i]) == before[i], std::string("preference '") + kKeys[i] + "' changed across a save");
  }
  return 0;
}
