/*
 * Converts between time_t and the round-trip date text without relying on the C library to parse.
 * Format shifts the moment by the zone's offset and prints it as if it were UTC; Parse goes the
 * other way, turning the written date into seconds and then taking the offset off. The small
 * readers share one position, which moves forward only when a piece matches, and Parse gives up at
 * the first mismatch.
 */
#include "game/services/daily/RoundTripDate.h"

#include <cstdlib>

#include <fmt/format.h>

namespace hc::services {
namespace {

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day at the end. 1970-01-01 becomes year 1969
  // with era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0, as it must be.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Seconds east of UTC in force at that moment, so the result can differ between summer and winter.
long LocalOffset(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return local.tm_gmtoff;
}

// Reads exactly `count` digits at `at`; false when any is not a digit.
bool Digits(std::string_view text, size_t& at, int count, int& out) {
  if (at + static_cast<size_t>(count) > text.size()) return false;
  int value = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[at + static_cast<size_t>(i)];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  at += static_cast<size_t>(count);
  out = value;
  return true;
}

bool Expect(std::string_view text, size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

std::string RoundTripDate::Format(std::time_t when) {
  return Format(when, LocalOffset(when));
}

std::string RoundTripDate::Format(std::time_t when, long offsetSeconds) {
  const std::time_t shifted = when + offsetSeconds;
  std::tm t{};
  gmtime_r(&shifted, &t);
  // The sign is printed on its own, so hours and minutes are split from the magnitude: -19800
  // seconds are 330 minutes and give "-05:30".
  const long offsetMinutes = std::labs(offsetSeconds) / 60;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.0000000{}{:02}:{:02}", t.tm_year + 1900,
                     t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, offsetSeconds < 0 ? '-' : '+',
                     offsetMinutes / 60, offsetMinutes % 60);
}

std::optional<std::time_t> RoundTripDate::Parse(std::string_view text) {
  size_t at = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!Digits(text, at, 4, year) || !Expect(text, at, '-') || !Digits(text, at, 2, month) ||
      !Expect(text, at, '-') || !Digits(text, at, 2, day) || !Expect(text, at, 'T') ||
      !Digits(text, at, 2, hour) || !Expect(text, at, ':') || !Digits(text, at, 2, minute) ||
      !Expect(text, at, ':') || !Digits(text, at, 2, second))
    return std::nullopt;
  // The month is tested before DaysInMonth uses it as a table index. Digits takes no sign, so the
  // time fields need only upper limits.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59)
    return std::nullopt;
  if (at < text.size() && text[at] == '.') {
    ++at;
    const size_t from = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == from || at - from > 7) return std::nullopt;  // the fraction only refines the second
  }
  const long long local =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
      minute * 60 + second;
  if (at == text.size()) {
    // No zone: the writer's local time, which is ours.
    const std::time_t guess = static_cast<std::time_t>(local);
    // The first offset is looked up as if the local time were UTC and may fall on the wrong side
    // of a clock change, so it is looked up again at the corrected moment. If +01:00 turns to
    // +02:00 at 01:00 UTC, local 01:30 first gets +02:00, then +01:00, and ends as 00:30 UTC.
    return static_cast<std::time_t>(local - LocalOffset(guess - LocalOffset(guess)));
  }
  if (text[at] == 'Z') return at + 1 == text.size() ? std::optional<std::time_t>(local) : std::nullopt;
  const char sign = text[at++];
  if (sign != '+' && sign != '-') return std::nullopt;
  int offHours = 0, offMinutes = 0;
  if (!Digits(text, at, 2, offHours) || !Expect(text, at, ':') || !Digits(text, at, 2, offMinutes) ||
      at != text.size() || offHours > 14 || offMinutes > 59)
    return std::nullopt;
  const long long offset = (offHours * 3600LL + offMinutes * 60LL) * (sign == '-' ? -1 : 1);
  // 13:45:12 at +02:00 is 11:45:12 UTC, so an eastern offset is subtracted.
  return static_cast<std::time_t>(local - offset);
}

}  // namespace hc::services
