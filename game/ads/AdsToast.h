#pragma once
// The short message the adapters show when a rewarded video fails or is skipped: the game's toast
// unless another one is set (tests listen here).
#include <functional>
#include <string>

namespace hc::ads {

class AdsToast {
 public:
  using Show = std::function<void(const std::string& text)>;

  // Null goes back to the game's toast.
  static void Set(Show show);
  // Shows the localised text of `key`; nothing for an empty key.
  static void ShowKey(const std::string& key);
  static void ShowText(const std::string& text);

 private:
  static inline Show _show;
};

}  // namespace hc::ads
