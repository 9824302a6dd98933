#pragma once
// Cookie creator progress: made cookies and unlocked parts.
#include <optional>
#include <vector>

#include "game/profile/CreateCookieData.h"
#include "game/profile/TypeBaseCookieEnum.h"
#include "game/profile/TypeCenterBackCookieEnum.h"
#include "game/profile/TypeMainBackCookieEnum.h"

namespace hc::profile {

struct SaveCookieCreateData {
  std::vector<CreateCookieData> CreateCookieDataset;
  std::vector<TypeBaseCookieEnum> UnlockBaseCookieList;
  std::vector<TypeMainBackCookieEnum> UnlockMainBackCookieList;
  std::vector<TypeCenterBackCookieEnum> UnlockCenterBackCookieList;
  // Absent until a made cookie is first played; an absent record is left out of the file.
  std::optional<CreateCookieData> LastPlayCreateCookieData;
  bool IsFirstCookieCreated = false;
  bool IsCompleteFirstMode = false;

  bool operator==(const SaveCookieCreateData&) const = default;

  // The stored fields, once each, in file order; the reader and the writer both walk this list.
  template <class Self, class Visitor>
  static void Visit(Self& self, Visitor& v) {
    v("CreateCookieDataset", self.CreateCookieDataset);
    v("UnlockBaseCookieList", self.UnlockBaseCookieList);
    v("UnlockMainBackCookieList", self.UnlockMainBackCookieList);
    v("UnlockCenterBackCookieList", self.UnlockCenterBackCookieList);
    v("LastPlayCreateCookieData", self.LastPlayCreateCookieData);
    v("IsFirstCookieCreated", self.IsFirstCookieCreated);
    v("IsCompleteFirstMode", self.IsCompleteFirstMode);
  }
};

}  // namespace hc::profile
