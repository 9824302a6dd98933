#pragma once
// What the Yandex format controllers borrow from the adapter.
#include <functional>

namespace hc::ads::yandex {

struct YandexHooks {
  std::function<bool()> isEnabled = nullptr;       // false once ads are disabled
  std::function<bool()> isBlocked = nullptr;       // the pause between full-screen ads runs
  std::function<void(bool)> setShowing = nullptr;  // a full-screen ad went up (time and sound stop) or down
  std::function<void()> anyVideoShown = nullptr;   // a full-screen ad ended: the pause starts
};

}  // namespace hc::ads::yandex
