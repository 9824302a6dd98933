#pragma once
// A cookie the player assembled in the creator. The fields are private to the creator but stored
// under these names.
#include <string>

#include "game/profile/TypeBaseCookieEnum.h"
#include "game/profile/TypeCenterBackCookieEnum.h"
#include "game/profile/TypeMainBackCookieEnum.h"

namespace hc::profile {

struct CreateCookieData {
  TypeBaseCookieEnum _typeBaseCookie = TypeBaseCookieEnum::Base1;
  TypeMainBackCookieEnum _typeMainBackCookie = TypeMainBackCookieEnum::None;
  TypeCenterBackCookieEnum _typeCenterBackCookie = TypeCenterBackCookieEnum::None;
  std::string _cookieIconString;  // the icon picture as text

  bool operator==(const CreateCookieData&) const = default;

  // The stored fields, once each, in file order; the reader and the writer both walk this list.
  template <class Self, class Visitor>
  static void Visit(Self& self, Visitor& v) {
    v("_typeBaseCookie", self._typeBaseCookie);
    v("_typeMainBackCookie", self._typeMainBackCookie);
    v("_typeCenterBackCookie", self._typeCenterBackCookie);
    v("_cookieIconString", self._cookieIconString);
  }
};

}  // namespace hc::profile
