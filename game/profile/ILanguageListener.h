#pragma once
// Told by the data manager after the value changed; registered listeners remove themselves when
// destroyed.
#include "game/profile/TypeLanguageEnum.h"

namespace hc::profile {

class ILanguageListener {
 public:
  virtual ~ILanguageListener() = default;
  virtual void OnLanguageChange(TypeLanguageEnum newLanguage) = 0;
};

}  // namespace hc::profile
