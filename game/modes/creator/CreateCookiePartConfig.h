#pragma once
// The creator's elements in display order: base shapes, colourings of the plate (main back) and
// of the figure (centre back). Loaded from content/creator/CreateCookiePartConfig.json.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/modes/creator/BaseCookieData.h"
#include "game/modes/creator/CenterBackCookieData.h"
#include "game/modes/creator/MainBackCookieData.h"

namespace hc::modes::creator {

struct CreateCookiePartConfig {
  static constexpr const char* kResource = "creator/CreateCookiePartConfig";

  std::vector<BaseCookieData> _baseCookieDataset;
  std::vector<MainBackCookieData> _mainBackCookieDataset;
  std::vector<CenterBackCookieData> _centerBackCookieDataset;

  // The first entry of that type, or null.
  const BaseCookieData* FindBase(profile::TypeBaseCookieEnum type) const;
  const MainBackCookieData* FindMainBack(profile::TypeMainBackCookieEnum type) const;
  const CenterBackCookieData* FindCenterBack(profile::TypeCenterBackCookieEnum type) const;
};

// Entries with an unknown type, a type listed twice, a base without its template or figure, a
// colouring of type None, or percentages outside 0..100 are refused (one error line each, counted
// in `errors`) and left out; the rest load.
bool FromJson(const nlohmann::json& j, CreateCookiePartConfig& out, int* errors = nullptr);

}  // namespace hc::modes::creator
