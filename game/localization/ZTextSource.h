#pragma once
// One loaded key-to-text table of the XML text resource, in the current language. The resource's
// root holds one element per text: its tag is the key, its language-code attributes ("EN", "RU",
// "CN", "JP", "DE", "PT") the texts; any other attribute is an extra key column.
#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace hc::localization {

class ZTextSource : public engine::Component {
 public:
  static constexpr const char* DEFAULT_LANGUAGE_CODE = "EN";

  // A lookup key: the tag name plus the values of any extra columns.
  class Key {
   public:
    Key() = default;
    explicit Key(std::string single) : _allKeys{std::move(single)} {}
    explicit Key(std::vector<std::string> parts) : _allKeys(std::move(parts)) {}
    bool operator==(const Key& other) const { return _allKeys == other._allKeys; }
    std::size_t Hash() const;
    // "[first], second, third"; empty for a key without parts.
    std::string ToString() const;
    const std::vector<std::string>& Parts() const { return _allKeys; }

   private:
    std::vector<std::string> _allKeys;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const { return key.Hash(); }
  };

  ZTextSource();

  // Reads the table; nothing to do when it is loaded unless forced.
  void Init(bool forced = false);
  // Missing keys log an error and give the empty text. Texts hold the characters themselves, not
  // the markup the file needs for them ("&amp;" reads "&").
  std::string GetLocalText(const std::string& key, const std::vector<std::string>& moreKeys = {});
  std::string GetLocalText(const Key& key);
  // By position in the table; the empty text outside [0, KeysTotal()).
  std::string GetLocalText(int index);
  // Reloads in `other` (English when the table lacks it). From then on the source keeps that
  // language instead of following the device's.
  void ChangeLanguage(const std::string& other);

  int KeysTotal() const { return static_cast<int>(_entries.size()); }
  bool Inited() const { return inited; }
  const std::string& Language() const { return language; }
  const std::vector<std::string>& LanguageCodes() const { return languageCodes; }
  const std::vector<std::string>& ExtraKeys() const { return extraKeys; }
  // Device language (ISO 639-1, as the platform reports it) to table code; "EN" for the rest.
  std::string CodeForDevice(const std::string& deviceLanguage) const;

  // Configured fields.
  std::string resource;
  std::string language;
  bool runtimeLanguageDefinition = true;

 protected:
  std::map<std::string, std::string> _SystemLanguagesToCodes;
  std::vector<std::string> extraKeys;
  std::vector<std::string> languageCodes;
  bool inited = false;

 private:
  bool IsLanguageCode(const std::string& name) const;
  // Texts in table order (lookup by index) and the key index (lookup by key).
  std::vector<std::string> _entries;
  std::unordered_map<Key, std::size_t, KeyHash> dictionary;
};

}  // namespace hc::localization
