/*
 * Holds the configured policy address and the opener, and passes an address on only after Problem
 * finds nothing wrong with it. Open asks Problem first and looks for an opener second, so a
 * refused address is logged as such even when no browser is plugged in. The address and the opener
 * are static, shared by all callers.
 */
#include "game/ads/PrivacyPolicy.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/ads/IUrlOpener.h"

namespace hc::ads {
namespace {

std::string& ConfiguredUrl() {
  static std::string url = "https://honeycomb.example.org/privacy";
  return url;
}

// Shown in a log line without letting control characters of a hostile address into it.
std::string Printable(const std::string& text) {
  std::string out;
  for (char c : text.substr(0, 120)) {
    // A plain char may be negative for bytes from 0x80 up; as unsigned they stay above 0x20 and
    // are kept.
    const auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u == 0x7f) ? '?' : c;
  }
  if (text.size() > 120) out += "...";
  return out;
}

}  // namespace

const std::string& PrivacyPolicy::DefaultUrl() {
  return ConfiguredUrl();
}

void PrivacyPolicy::SetDefaultUrl(std::string url) {
  ConfiguredUrl() = std::move(url);
}

void PrivacyPolicy::SetOpener(std::shared_ptr<IUrlOpener> opener) {
  _opener = std::move(opener);
}

std::string PrivacyPolicy::Problem(const std::string& url) {
  static const std::string scheme = "https://";
  if (url.size() > kMaxUrlLength) return "longer than " + std::to_string(kMaxUrlLength) + " characters";
  if (url.compare(0, scheme.size(), scheme) != 0) return "not an https:// address";
  const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u != 0x7f;
  });
  if (!printable) return "has spaces or control characters";
  const std::string rest = url.substr(scheme.size());
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#' ||
      rest.front() == '@')
    return "has no host";
  return {};
}

bool PrivacyPolicy::Open(const std::string& url) {
  if (const std::string why = Problem(url); !why.empty()) {
    engine::Log::Error("Privacy policy: refused to open '" + Printable(url) + "': " + why);
    return false;
  }
  if (!_opener) {
    engine::Log::Warning("Privacy policy: no browser in this run; not opening " + url);
    return false;
  }
  engine::Log::Info("Privacy policy: opening " + url);
  return _opener->Open(url);
}

}  // namespace hc::ads
