/*
 * Looks up menu texts by key and puts one value into them, with both Format overloads sharing a
 * single template.
 */
#include "game/ui/menu/MenuText.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/localization/ZLocalizationManager.h"

namespace hc::ui {
namespace {

template <class T>
std::string FormatWith(const std::string& key, const T& value) {
  // The format is known only at run time, so a bad translation throws here and is caught, and the
  // menu still gets a text to show.
  const std::string format = MenuText::Get(key);
  try {
    return fmt::format(fmt::runtime(format), value);
  } catch (const fmt::format_error&) {
    engine::Log::Error("Text '" + key + "' does not take one value: " + format);
    return format;
  }
}

}  // namespace

std::string MenuText::Get(const std::string& key) {
  return localization::ZLocalizationManager::Instance().GetLocalText(key);
}

std::string MenuText::Format(const std::string& key, long long value) {
  return FormatWith(key, value);
}

std::string MenuText::Format(const std::string& key, const std::string& value) {
  return FormatWith(key, value);
}

}  // namespace hc::ui
