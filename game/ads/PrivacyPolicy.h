#pragma once
// Opening the privacy policy in the browser. Only an https:// address with a host and nothing
// but printable characters is opened; anything else is refused and logged. Until the game plugs
// in the desktop's browser, and in tests, nothing is started at all.
#include <memory>
#include <string>

namespace hc::ads {

class IUrlOpener;

class PrivacyPolicy {
 public:
  static constexpr std::size_t kMaxUrlLength = 2048;

  // The configured policy page, opened when a caller gives no address.
  static const std::string& DefaultUrl();
  static void SetDefaultUrl(std::string url);
  // Null: no browser in this run (the refusal is logged).
  static void SetOpener(std::shared_ptr<IUrlOpener> opener);

  // Why `url` may not be opened, or empty when it may.
  static std::string Problem(const std::string& url);
  // Opens `url` when it passes; true when the browser was asked to.
  static bool Open(const std::string& url);

 private:
  static inline std::shared_ptr<IUrlOpener> _opener;
};

}  // namespace hc::ads
