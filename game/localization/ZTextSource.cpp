#include "game/localization/ZTextSource.h"

#include <algorithm>
#include <cctype>

#include <pugixml.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace hc::localization {
namespace {
const char* const kCodes[] = {"EN", "RU", "CN", "JP", "DE", "PT"};
}

std::size_t ZTextSource::Key::Hash() const {
  std::size_t hash = 19;
  for (const std::string& part : _allKeys) hash = hash * 31 + std::hash<std::string>{}(part);
  return hash;
}

std::string ZTextSource::Key::ToString() const {
  if (_allKeys.empty()) return {};
  std::string text = "[" + _allKeys.front() + "]";
  for (size_t i = 1; i < _allKeys.size(); ++i) text += ", " + _allKeys[i];
  return text;
}

ZTextSource::ZTextSource()
    : _SystemLanguagesToCodes{{"en", "EN"}, {"ru", "RU"}, {"zh", "CN"},
                              {"ja", "JP"}, {"de", "DE"}, {"pt", "PT"}} {}

std::string ZTextSource::CodeForDevice(const std::string& deviceLanguage) const {
  // Only the language matters, not the region ("pt-BR", "de_AT"); a three-letter code is another
  // language altogether, so it is not cut down to two letters.
  std::string lower;
  for (char c : deviceLanguage) {
    if (c == '-' || c == '_' || c == '.') break;
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  auto it = _SystemLanguagesToCodes.find(lower);
  return it == _SystemLanguagesToCodes.end() ? DEFAULT_LANGUAGE_CODE : it->second;
}

bool ZTextSource::IsLanguageCode(const std::string& name) const {
  return std::find(std::begin(kCodes), std::end(kCodes), name) != std::end(kCodes);
}

void ZTextSource::Init(bool forced) {
  if (inited && !forced) return;
  if (runtimeLanguageDefinition) language = CodeForDevice(engine::Application::SystemLanguage());
  _entries.clear();
  dictionary.clear();
  languageCodes.clear();
  extraKeys.clear();
  inited = true;  // a missing or broken table is not retried on every lookup

  const std::string file = resource + ".xml";
  const auto text = engine::Resources::LoadText(resource, ".xml");
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed =
      text ? doc.load_buffer(text->data(), text->size()) : pugi::xml_parse_result();
  if (!text || !parsed) {
    engine::Log::Error(file + ": the text table couldn't be read: " +
                       (text ? std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset)
                             : std::string("not there")));
    language = DEFAULT_LANGUAGE_CODE;  // no table holds the chosen language
    return;
  }
  const pugi::xml_node root = doc.document_element();
  const pugi::xml_node first =
      root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
  for (const pugi::xml_attribute& a : first.attributes())
    (IsLanguageCode(a.name()) ? languageCodes : extraKeys).push_back(a.name());
  if (language.empty() ||
      std::find(languageCodes.begin(), languageCodes.end(), language) == languageCodes.end())
    language = DEFAULT_LANGUAGE_CODE;

  // The parser already turned "&amp;" and friends back into the characters they stand for, which
  // is what the player must see.
  for (const pugi::xml_node& node : root.children()) {
    if (node.type() != pugi::node_element || !node.attribute(language.c_str())) continue;
    std::vector<std::string> parts{node.name()};
    for (const std::string& extra : extraKeys) parts.emplace_back(node.attribute(extra.c_str()).value());
    Key key(std::move(parts));
    std::string value = node.attribute(language.c_str()).value();
    if (value.empty()) value = node.attribute(DEFAULT_LANGUAGE_CODE).value();
    if (dictionary.count(key)) {
      engine::Log::Info("В словаре локализации есть дубликаты! (" + key.ToString() +
                        ") Они будут пропущены.");
      continue;
    }
    dictionary.emplace(std::move(key), _entries.size());
    _entries.push_back(std::move(value));
  }
  if (_entries.empty()) engine::Log::Error(file + ": the text table holds no texts in " + language);
}

std::string ZTextSource::GetLocalText(const std::string& key, const std::vector<std::string>& moreKeys) {
  Init(false);
  if (moreKeys.empty()) return GetLocalText(Key(key));
  std::vector<std::string> parts{key};
  parts.insert(parts.end(), moreKeys.begin(), moreKeys.end());
  return GetLocalText(Key(std::move(parts)));
}

std::string ZTextSource::GetLocalText(const Key& key) {
  Init(false);
  auto it = dictionary.find(key);
  if (it == dictionary.end()) {
    engine::Log::Error("Не найден ключ локализации: " + key.ToString());
    return {};
  }
  return _entries[it->second];
}

std::string ZTextSource::GetLocalText(int index) {
  Init(false);
  if (index < 0 || index >= KeysTotal()) return {};
  return _entries[static_cast<size_t>(index)];
}

void ZTextSource::ChangeLanguage(const std::string& other) {
  Init(false);  // the known codes come from the table, so it must be read before judging `other`
  if (std::find(languageCodes.begin(), languageCodes.end(), other) == languageCodes.end())
    engine::Log::Info("Язык сменён на неизвестый, будет использован язык по умолчанию.");
  language = other;
  // A language chosen on purpose outlives the device language: otherwise the reload would take
  // the device's language again and the player's choice would be silently undone.
  runtimeLanguageDefinition = false;
  inited = false;
  Init(false);
}

}  // namespace hc::localization
