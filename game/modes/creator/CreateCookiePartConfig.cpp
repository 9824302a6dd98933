/*
 * Turns the creator's JSON into three typed lists and looks entries up by type. FromJson clears
 * the target, then walks the base, plate and figure lists in turn; the small helpers check one
 * field each, and a Reader shared by all three lists logs and counts refusals. A bad entry is
 * dropped without stopping the load, so a false result can still come with usable lists. The
 * finders return pointers into those lists, which stay valid only while the lists are unchanged.
 */
#include "game/modes/creator/CreateCookiePartConfig.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace hc::modes::creator {
namespace {

// The member pointer names the type field to compare, so one linear search serves all three entry
// structs. When a type occurs twice the earlier entry wins.
template <class T, class E>
const T* FindFirst(const std::vector<T>& list, E T::*field, E type) {
  for (const T& entry : list)
    if (entry.*field == type) return &entry;
  return nullptr;
}

// Carries the error count across the three lists; FromJson succeeds only if it is still 0 at the
// end.
struct Reader {
  int bad = 0;
  void Fail(const std::string& why) {
    engine::Log::Error("[CreateCookiePartConfig] " + why);
    ++bad;
  }
};

// An absent key takes its default here: no icon name, unlocked, no unlock by video, price 0.
void ReadCommon(const nlohmann::json& item, CookieData& out) {
  out._iconSprite = item.value("_iconSprite", std::string{});
  out._isLock = item.value("_isLock", false);
  out._isAdsUnlock = item.value("_isAdsUnlock", false);
  out._costMoneyUnlock = item.value("_costMoneyUnlock", 0LL);
}

// Requires an object with a non-empty _name. The texture is optional, and a _color that is absent
// or not a list of three leaves the colour already in `out`.
bool ReadColoring(const nlohmann::json& item, const char* field, CookieColoring& out) {
  const auto found = item.find(field);
  if (found == item.end() || !found->is_object()) return false;
  out._name = found->value("_name", std::string{});
  out._texture = found->value("_texture", std::string{});
  const auto color = found->find("_color");
  if (color != found->end() && color->is_array() && color->size() == 3) {
    for (int i = 0; i < 3; ++i) {
      // A three-element colour with a non-number refuses the whole colouring, while a number out
      // of range is only clamped: 1.5 becomes 1 and -0.2 becomes 0.
      if (!(*color)[i].is_number()) return false;
      out._color[i] = std::clamp((*color)[i].get<float>(), 0.0f, 1.0f);
    }
  }
  return !out._name.empty();
}

// An absent field is valid and yields the fallback; a field that is present must be a finite
// number from 0 to 100, both ends allowed.
bool Percent(const nlohmann::json& item, const char* field, float fallback, float& out) {
  const auto found = item.find(field);
  if (found == item.end()) {
    out = fallback;
    return true;
  }
  if (!found->is_number()) return false;
  out = found->get<float>();
  return std::isfinite(out) && out >= 0.0f && out <= 100.0f;
}

template <class Enum>
bool TypeOf(const nlohmann::json& item, const char* field, Enum& out) {
  const auto found = item.find(field);
  // Only numbers written as integers pass, so 2 is accepted and 2.0 is not. The cast alone proves
  // nothing about the value, hence the IsKnown check after it.
  if (found == item.end() || !found->is_number_integer()) return false;
  out = static_cast<Enum>(found->get<int>());
  return profile::IsKnown(out);
}

// Returns null after logging one error when the list is missing or not an array; the caller then
// skips that list and goes on to the next.
const nlohmann::json* List(const nlohmann::json& j, const char* field, Reader& reader) {
  const auto found = j.find(field);
  if (found == j.end() || !found->is_array()) {
    reader.Fail(std::string(field) + " must be a list");
    return nullptr;
  }
  return &*found;
}

}  // namespace

const BaseCookieData* CreateCookiePartConfig::FindBase(profile::TypeBaseCookieEnum type) const {
  return FindFirst(_baseCookieDataset, &BaseCookieData::_typeBaseCookie, type);
}
const MainBackCookieData* CreateCookiePartConfig::FindMainBack(profile::TypeMainBackCookieEnum type) const {
  return FindFirst(_mainBackCookieDataset, &MainBackCookieData::_typeMainBackCookie, type);
}
const CenterBackCookieData* CreateCookiePartConfig::FindCenterBack(
    profile::TypeCenterBackCookieEnum type) const {
  return FindFirst(_centerBackCookieDataset, &CenterBackCookieData::_typeCenterBackCookie, type);
}

bool FromJson(const nlohmann::json& j, CreateCookiePartConfig& out, int* errors) {
  Reader reader;
  // Starts from a fresh configuration, so entries of an earlier load never mix with the new ones,
  // and input that is not an object leaves the lists empty.
  out = CreateCookiePartConfig{};
  if (!j.is_object()) {
    reader.Fail("the configuration is not an object");
    if (errors) *errors = reader.bad;
    return false;
  }
  if (const auto* bases = List(j, "_baseCookieDataset", reader)) {
    std::set<int> seen;
    for (const auto& item : *bases) {
      BaseCookieData entry;
      const std::string at = "base entry " + std::to_string(out._baseCookieDataset.size() + 1);
      if (!item.is_object() || !TypeOf(item, "_typeBaseCookie", entry._typeBaseCookie)) {
        reader.Fail(at + " has no known _typeBaseCookie");
        continue;
      }
      // The type is claimed before the remaining fields are checked. If the first entry of a type
      // is refused later for a missing figure, a second entry of that type is still reported as a
      // repeat.
      if (!seen.insert(static_cast<int>(entry._typeBaseCookie)).second) {
        reader.Fail(at + " repeats its type");
        continue;
      }
      ReadCommon(item, entry);
      entry._baseCookieModel = item.value("_baseCookieModel", std::string{});
      entry._figure = item.value("_figure", std::string{});
      if (entry._baseCookieModel.empty() || entry._figure.empty()) {
        reader.Fail(at + " needs _baseCookieModel and _figure");
        continue;
      }
      // Defaults are 98 to win and 5 to lose. Percent lets 0 through for both, so the extra test
      // refuses a win threshold of 0 while a loss threshold of 0 stays legal.
      if (!Percent(item, "_winPercent", 98.0f, entry._winPercent) ||
          !Percent(item, "_lossPercent", 5.0f, entry._lossPercent) || entry._winPercent <= 0.0f) {
        reader.Fail(at + " has a win or loss percentage outside 0..100");
        continue;
      }
      out._baseCookieDataset.push_back(std::move(entry));
    }
  }
  if (const auto* mains = List(j, "_mainBackCookieDataset", reader)) {
    std::set<int> seen;
    for (const auto& item : *mains) {
      MainBackCookieData entry;
      const std::string at = "main back entry " + std::to_string(out._mainBackCookieDataset.size() + 1);
      // The tests run left to right, so a type enters `seen` only once it is known and not None.
      // None is a valid enum value to TypeOf, which is why it is refused separately.
      if (!item.is_object() || !TypeOf(item, "_typeMainBackCookie", entry._typeMainBackCookie) ||
          entry._typeMainBackCookie == profile::TypeMainBackCookieEnum::None ||
          !seen.insert(static_cast<int>(entry._typeMainBackCookie)).second) {
        reader.Fail(at + " has no known, unused _typeMainBackCookie");
        continue;
      }
      ReadCommon(item, entry);
      if (!ReadColoring(item, "_mainBackMaterial", entry._mainBackMaterial)) {
        reader.Fail(at + " has no _mainBackMaterial");
        continue;
      }
      out._mainBackCookieDataset.push_back(std::move(entry));
    }
  }
  if (const auto* centres = List(j, "_centerBackCookieDataset", reader)) {
    std::set<int> seen;
    for (const auto& item : *centres) {
      CenterBackCookieData entry;
      const std::string at = "centre back entry " + std::to_string(out._centerBackCookieDataset.size() + 1);
      if (!item.is_object() || !TypeOf(item, "_typeCenterBackCookie", entry._typeCenterBackCookie) ||
          entry._typeCenterBackCookie == profile::TypeCenterBackCookieEnum::None ||
          !seen.insert(static_cast<int>(entry._typeCenterBackCookie)).second) {
        reader.Fail(at + " has no known, unused _typeCenterBackCookie");
        continue;
      }
      ReadCommon(item, entry);
      if (!ReadColoring(item, "_centerBackMaterial", entry._centerBackMaterial)) {
        reader.Fail(at + " has no _centerBackMaterial");
        continue;
      }
      out._centerBackCookieDataset.push_back(std::move(entry));
    }
  }
  if (errors) *errors = reader.bad;
  return reader.bad == 0;
}

}  // namespace hc::modes::creator
