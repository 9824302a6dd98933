#pragma once
// Texts of the menu screens from the text table: a plain key, or a key whose text takes one value
// ("Level {0}"). A text whose placeholders don't take the value is logged and shown as it is.
#include <string>

namespace hc::ui {

class MenuText {
 public:
  static std::string Get(const std::string& key);
  static std::string Format(const std::string& key, long long value);
  static std::string Format(const std::string& key, const std::string& value);
};

}  // namespace hc::ui
