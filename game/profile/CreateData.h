#pragma once
// Cookie creator root record.
#include "game/profile/SaveCookieCreateData.h"

namespace hc::profile {

struct CreateData {
  SaveCookieCreateData CookieCreateData;

  bool operator==(const CreateData&) const = default;

  // The stored fields, once each, in file order; the reader and the writer both walk this list.
  template <class Self, class Visitor>
  static void Visit(Self& self, Visitor& v) {
    v("CookieCreateData", self.CookieCreateData);
  }
};

}  // namespace hc::profile
