#pragma once
// Cookie creator root record.
#include "game/profile/SaveCookieCreateData.h"

namespace hc::profile {

struct CreateData {
  SaveCookieCreateData CookieCreateData;

  bool operator==(const CreateData&) const = default;
};

}  // namespace hc::profile
