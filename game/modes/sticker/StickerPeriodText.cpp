#include "game/modes/sticker/StickerPeriodText.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace hc::modes::sticker {
namespace {

struct Fields {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

std::optional<std::time_t> ToLocalTime(const Fields& f) {
  if (f.year < 1970 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31 ||
      f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 || f.second < 0 || f.second > 60)
    return std::nullopt;
  std::tm tm{};
  tm.tm_year = f.year - 1900;
  tm.tm_mon = f.month - 1;
  tm.tm_mday = f.day;
  tm.tm_hour = f.hour;
  tm.tm_min = f.minute;
  tm.tm_sec = f.second;
  tm.tm_isdst = -1;
  const std::time_t moment = std::mktime(&tm);
  // mktime rolls the 31st of April into May; such a day was never written by the game.
  if (moment == static_cast<std::time_t>(-1) || tm.tm_mday != f.day || tm.tm_mon != f.month - 1)
    return std::nullopt;
  return moment;
}

// The whole text must be used: "%n" tells how far the scan got.
bool ScanAll(const std::string& text, const char* pattern, int count, Fields& f, std::string* suffix) {
  int used = -1;
  int got = 0;
  if (suffix) {
    char tail[8] = {};
    got = std::sscanf(text.c_str(), pattern, &f.year, &f.month, &f.day, &f.hour, &f.minute, &f.second, tail,
                      &used);
    if (got != count + 1 || used != static_cast<int>(text.size())) return false;
    *suffix = tail;
    return true;
  }
  got = std::sscanf(text.c_str(), pattern, &f.year, &f.month, &f.day, &f.hour, &f.minute, &f.second, &used);
  return got == count && used == static_cast<int>(text.size());
}

std::optional<std::time_t> ParseIso(const std::string& text) {
  Fields f;
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T') return std::nullopt;
  if (!ScanAll(text, "%4d-%2d-%2dT%2d:%2d:%2d%n", 6, f, nullptr)) return std::nullopt;
  return ToLocalTime(f);
}

// Day-first and month-first forms share their separators; the fields are read in the order the
// pattern names them and swapped into place.
std::optional<std::time_t> ParseLocaleForms(const std::string& text) {
  struct Form {
    const char* pattern;
    enum Order { YearFirst, DayFirst, MonthFirst } order;
    bool meridiem;
  };
  static constexpr std::array kForms{
      Form{"%4d-%2d-%2d %2d:%2d:%2d%n", Form::YearFirst, false},
      Form{"%4d/%2d/%2d %2d:%2d:%2d%n", Form::YearFirst, false},
      Form{"%2d.%2d.%4d %2d:%2d:%2d%n", Form::DayFirst, false},
      Form{"%2d-%2d-%4d %2d:%2d:%2d%n", Form::DayFirst, false},
      Form{"%2d/%2d/%4d %2d:%2d:%2d %7[APMapm.]%n", Form::MonthFirst, true},
      Form{"%2d/%2d/%4d %2d:%2d:%2d%n", Form::MonthFirst, false},
  };
  for (const Form& form : kForms) {
    Fields raw;
    std::string meridiem;
    if (!ScanAll(text, form.pattern, 6, raw, form.meridiem ? &meridiem : nullptr)) continue;
    Fields f = raw;
    if (form.order != Form::YearFirst) {
      // The scan put the first number in `year`, the second in `month`, the year in `day`.
      const int first = raw.year, second = raw.month, year = raw.day;
      f.year = year;
      if (form.order == Form::DayFirst) {
        f.day = first;
        f.month = second;
      } else {
        f.month = first;
        f.day = second;
        // A slash date without a day above 12 is read month first (the invariant form); one
        // whose first number cannot be a month was written day first.
        if (!form.meridiem && first > 12) std::swap(f.month, f.day);
      }
    }
    if (form.meridiem) {
      std::string m;
      for (char c : meridiem)
        if (c != '.') m.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
      if ((m != "AM" && m != "PM") || f.hour < 1 || f.hour > 12) continue;
      f.hour = f.hour % 12 + (m == "PM" ? 12 : 0);
    }
    if (auto moment = ToLocalTime(f)) return moment;
  }
  return std::nullopt;
}

}  // namespace

std::string StickerPeriodText::Format(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

std::optional<std::time_t> StickerPeriodText::Parse(std::string_view view, std::string* error) {
  const std::string text(view);
  if (text.empty() || text.size() > 32) {
    if (error) *error = text.empty() ? "empty text" : "text too long for a date";
    return std::nullopt;
  }
  if (auto moment = ParseIso(text)) return moment;
  if (auto moment = ParseLocaleForms(text)) return moment;
  if (error) *error = "'" + text + "' is not a date and time";
  return std::nullopt;
}

}  // namespace hc::modes::sticker
