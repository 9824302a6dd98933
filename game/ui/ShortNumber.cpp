/*
 * Shortens a number to its first three digits and a suffix, cutting and not rounding: 999999 gives
 * "999K".
 */
#include "game/ui/ShortNumber.h"

namespace hc::ui {

std::string ShortNumber(std::int64_t value) {
  // INT64_MIN has no positive counterpart; INT64_MAX starts with the same digits.
  if (value < 0) return "-" + ShortNumber(value == INT64_MIN ? INT64_MAX : -value);
  const std::string digits = std::to_string(value);
  const int e = static_cast<int>(digits.size()) - 1;
  if (e < 3) return digits;
  const int group = e / 3;  // 1: thousands, 2: millions, ...
  // 12345 has e = 4, so group is 1 and whole is 2: "12" plus "3" gives "12.3K".
  const int whole = e % 3 + 1;
  std::string out = digits.substr(0, static_cast<size_t>(whole));
  std::string fraction = digits.substr(static_cast<size_t>(whole), static_cast<size_t>(3 - whole));
  static const char kSmall[] = "KMBT";
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string suffix;
  if (group <= 4) {
    suffix = std::string(1, kSmall[group - 1]);
  } else {
    const int code = group - 5;  // AA from 10^15, AB from 10^18
    suffix = std::string(1, kAlphabet[(code / 26) % 26]) + kAlphabet[code % 26];
    // Only letter pairs lose a zero fraction: 10^15 gives "1AA", but 1000 gives "1.00K".
    if (fraction.find_first_not_of('0') == std::string::npos) fraction.clear();
  }
  if (!fraction.empty()) out += "." + fraction;
  return out + suffix;
}

}  // namespace hc::ui
