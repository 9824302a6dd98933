// The text table (Localization.xml) read by the game's own manager: at start-up in the device
// language, then again after the player picks another one. Whatever the file holds, the manager
// ends up in a language it can show (one of the table's, else English) and every lookup answers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "fuzz/support/Check.h"
#include "fuzz/support/ScratchDir.h"
#include "game/localization/ZLocalizationManager.h"

namespace {
using hc::fuzz::Check;
using hc::localization::ZLocalizationManager;
using hc::localization::ZTextSource;

hc::fuzz::ScratchDir* g_content = nullptr;

void CheckLanguage(const ZLocalizationManager& table) {
  const auto& codes = table.LanguageCodes();
  const bool known = std::find(codes.begin(), codes.end(), table.Language()) != codes.end();
  Check(known || table.Language() == ZTextSource::DEFAULT_LANGUAGE_CODE,
        "the table settled on a language it does not hold: " + table.Language());
}

void LookEverythingUp(ZLocalizationManager& table) {
  for (int i = -1; i <= table.KeysTotal(); ++i) table.GetLocalText(i);
  std::vector<std::string> extras(table.ExtraKeys().size(), "x");
  table.GetLocalText("title_win");
  table.GetLocalText("title_win", extras);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hc::engine::Log::SetEcho(false);
  static hc::fuzz::ScratchDir content("hc-fuzz-texttable");
  g_content = &content;
  hc::engine::FileSystem::SetContentDir(content.Path());
  static hc::engine::Engine engine;
  hc::engine::Application::Info().systemLanguage = "ru";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  g_content->Write(std::string(ZLocalizationManager::kAutoResource) + ".xml", data, size);
  ZLocalizationManager& table = ZLocalizationManager::Instance();
  table.runtimeLanguageDefinition = true;  // a language picked on the previous input is forgotten
  table.Init(true);
  CheckLanguage(table);
  LookEverythingUp(table);

  table.ChangeLanguage("DE");
  CheckLanguage(table);
  const auto& codes = table.LanguageCodes();
  if (std::find(codes.begin(), codes.end(), "DE") != codes.end())
    Check(table.Language() == "DE", "the table dropped a language it holds for " + table.Language());
  LookEverythingUp(table);
  return 0;
}
