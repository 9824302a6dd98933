// The profile as the game reads it: the save file (Base64 of the JSON), the JSON itself, and the
// authored starting profile. Whatever a reader accepts must survive the game's own save: written
// and read back it gives the same profile with nothing refused, or the next start would lose it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "fuzz/support/Check.h"
#include "fuzz/support/ScratchDir.h"
#include "game/profile/DefaultProfile.h"
#include "game/profile/ProfileSerializer.h"
#include "game/util/Base64.h"

namespace {
using hc::fuzz::Check;
using hc::profile::GameData;
using hc::profile::ProfileSerializer;

hc::fuzz::ScratchDir* g_content = nullptr;

void CheckSurvivesSave(const GameData& data) {
  const std::string json = ProfileSerializer::ToJson(data);
  const auto again = ProfileSerializer::FromFileText(ProfileSerializer::ToFileText(data));
  Check(again.data.has_value(), "the saved profile does not read back: " + again.error);
  Check(again.problems.empty(), "the saved profile reads back with refused fields: " +
                                    (again.problems.empty() ? std::string() : again.problems.front()));
  Check(ProfileSerializer::ToJson(*again.data) == json, "the saved profile reads back different");
}

void CheckResult(const ProfileSerializer::ParseResult& result) {
  if (result.data)
    CheckSurvivesSave(*result.data);
  else
    Check(!result.error.empty(), "a profile was refused without a reason");
}

void CheckBase64(std::string_view text) {
  // The decoder is strict, so a text it accepts is the one spelling of its bytes.
  if (const auto bytes = hc::util::Base64::Decode(text))
    Check(hc::util::Base64::Encode(*bytes) == text, "Base64 accepted a text it would not write");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hc::engine::Log::SetEcho(false);
  static hc::fuzz::ScratchDir content("hc-fuzz-profile");
  g_content = &content;
  hc::engine::FileSystem::SetContentDir(content.Path());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckBase64(text);
  CheckResult(ProfileSerializer::FromFileText(text));
  CheckResult(ProfileSerializer::FromJson(text));

  g_content->Write("DefaultProfile.json", data, size);
  if (const auto authored = hc::engine::Resources::Load<hc::profile::DefaultProfile>("DefaultProfile"))
    CheckSurvivesSave(authored->profileData);
  return 0;
}
