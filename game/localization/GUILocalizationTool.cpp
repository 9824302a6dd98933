/*
 * Writes looked-up texts into a screen's labels. Start runs Localize once, and both kinds of entry
 * end in Fill; calling Localize again refreshes the labels from the table's current language.
 */
#include "game/localization/GUILocalizationTool.h"

#include "engine/ui/Text.h"
#include "game/localization/ZLocalizationManager.h"

namespace hc::localization {
namespace {

void Fill(engine::Text* label, const std::string& key) {
  if (!label) return;  // a label of a screen that was taken apart
  auto& manager = ZLocalizationManager::Instance();
  label->SetText(manager.GetLocalText(key));
  // Read after the lookup, because the lookup may load the table and settle the language.
  label->SetLanguage(manager.Language());
}

}  // namespace

void GUILocalizationTool::LocalizedText::Localize() {
  Fill(text.Get(), key);
}

void GUILocalizationTool::LocalizedTextMP::Localize() {
  if (engine::Text* label = text.Get()) label->SetRichText(true);
  Fill(text.Get(), key);
}

void GUILocalizationTool::Start() {
  Localize();
}

void GUILocalizationTool::Localize() {
  for (LocalizedText& entry : localizedTexts) entry.Localize();
  for (LocalizedTextMP& entry : localizedTextMPs) entry.Localize();
}

}  // namespace hc::localization
