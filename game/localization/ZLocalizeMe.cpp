/*
 * Works out a label's text and writes it when the scene starts. Init finds the label, ResolveText
 * builds the string, and Source picks the component's own table or the global manager. Specials
 * live in one registry shared by all instances and are called during ResolveText, so a value that
 * changes later shows only after another Init.
 */
#include "game/localization/ZLocalizeMe.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localization/ZLocalizationManager.h"

namespace hc::localization {
namespace {

std::unique_ptr<std::map<std::string, ZLocalizeMe::Substitute::SpecialFunc>>& Specials() {
  // Created on first use, so registering works even during static initialisation elsewhere.
  static std::unique_ptr<std::map<std::string, ZLocalizeMe::Substitute::SpecialFunc>> specials;
  return specials;
}

bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // The search goes on behind the inserted text, so a replacement containing the placeholder can't
  // loop: "x" to "xx" turns "x-x" into "xx-xx".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

void ZLocalizeMe::Substitute::RegisterSpecial(const std::string& match, SpecialFunc function) {
  auto& specials = Specials();
  if (!specials) specials = std::make_unique<std::map<std::string, SpecialFunc>>();
  if (function)
    (*specials)[match] = std::move(function);
  else
    specials->erase(match);
}

const std::map<std::string, ZLocalizeMe::Substitute::SpecialFunc>& ZLocalizeMe::Substitute::SpecialResults() {
  static const std::map<std::string, SpecialFunc> none;
  return Specials() ? *Specials() : none;
}

void ZLocalizeMe::Start() {
  Init();
}

ZTextSource& ZLocalizeMe::Source() {
  if (ZTextSource* own = textSource.Get()) return *own;
  return ZLocalizationManager::Instance();
}

std::string ZLocalizeMe::ResolveText() {
  if (substitutes.empty()) return Source().GetLocalText(code);
  std::string text = code;
  const auto& specials = Substitute::SpecialResults();
  for (const Substitute& substitute : substitutes) {
    // An empty placeholder counts as blank too; ReplaceAll would match it everywhere and never
    // end.
    if (IsBlank(substitute.code)) continue;
    auto special = specials.find(substitute.result);
    // A special wins over a table key of the same name.
    const std::string with =
        special != specials.end() ? special->second() : Source().GetLocalText(substitute.result);
    ReplaceAll(text, substitute.code, with);
  }
  return text;
}

void ZLocalizeMe::Init() {
  // The engine has one label type; it shows markup when its rich-text switch is on.
  if (!_text) _text.Reset(GetComponent<engine::Text>());
  engine::Text* label = _text.Get();
  if (!label) return;
  label->SetText(ResolveText());
  label->SetLanguage(Source().Language());
}

}  // namespace hc::localization
