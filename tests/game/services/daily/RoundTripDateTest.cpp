/*
 * Checks a date text form from three sides: exact output for given offsets, reading back into a
 * UTC moment, and refusal of malformed text. Most cases lead to the same moment, so an error in
 * the sign or size of an offset shows up as a different number. The tests that depend on the
 * machine's zone set it through a guard object, because TZ belongs to the whole process and would
 * otherwise leak into later tests.
 */
#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "game/services/daily/RoundTripDate.h"

namespace hc::services {
namespace {

// 2024-05-01 13:45:12 UTC.
constexpr std::time_t kMoment = 1714571112;

TEST(RoundTripDate, WritesTheLocalTimeWithSevenFractionDigitsAndTheOffset) {
  EXPECT_EQ(RoundTripDate::Format(kMoment, 2 * 3600), "2024-05-01T15:45:12.0000000+02:00");
  // The offset is in seconds east of UTC: minus 5 h 30 min turns 13:45:12 into 08:15:12.
  EXPECT_EQ(RoundTripDate::Format(kMoment, -(5 * 3600 + 30 * 60)), "2024-05-01T08:15:12.0000000-05:30");
  EXPECT_EQ(RoundTripDate::Format(kMoment, 0), "2024-05-01T13:45:12.0000000+00:00");
}

TEST(RoundTripDate, ReadsBackWhatItWritesAndTheFormsOtherWritersUse) {
  const struct {
    const char* text;
    std::time_t moment;
  } cases[] = {
      {"2024-05-01T15:45:12.0000000+02:00", kMoment},
      {"2024-05-01T08:15:12.1234567-05:30", kMoment},
      {"2024-05-01T13:45:12Z", kMoment},
      {"2024-05-01T13:45:12.5Z", kMoment},
      {"2024-02-29T00:00:00+00:00", 1709164800},  // a leap day
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = RoundTripDate::Parse(c.text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, c.moment);
  }
  EXPECT_EQ(RoundTripDate::Parse(RoundTripDate::Format(kMoment)), kMoment) << "the machine's own zone";
}

// The machine's zone, for one test: the form is read the same whatever zone or language the
// device is set to, and a date written without a zone is the writer's local time.
class InZone {
 public:
  // The old value is copied at once, since setenv may invalidate the pointer getenv returned;
  // tzset makes the C library take up the change.
  explicit InZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) _old = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~InZone() {
    if (_old.empty())
      unsetenv("TZ");
    else
      setenv("TZ", _old.c_str(), 1);
    tzset();
  }

 private:
  std::string _old;
};

// POSIX zone strings count hours west of UTC, so "HNY-02" is two hours ahead and is written as
// +02:00.
TEST(RoundTripDate, ReadsALocalDateWithoutZoneInTheMachinesZone) {
  const struct {
    const char* zone;
    const char* written;
    const char* withoutZone;
  } cases[] = {
      {"HNY-02", "2024-05-01T15:45:12.0000000+02:00", "2024-05-01T15:45:12.1234567"},
      {"HNY+05:30", "2024-05-01T08:15:12.0000000-05:30", "2024-05-01T08:15:12"},
      {"UTC0", "2024-05-01T13:45:12.0000000+00:00", "2024-05-01T13:45:12.0000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone);
    InZone zone(c.zone);
    EXPECT_EQ(RoundTripDate::Format(kMoment), c.written);
    EXPECT_EQ(RoundTripDate::Parse(c.written), kMoment);
    EXPECT_EQ(RoundTripDate::Parse(c.withoutZone), kMoment);
  }
}

TEST(RoundTripDate, RefusesAnythingThatIsNotAWholeValidDate) {
  // Near misses, each wrong in one place: 2023 has no 29 February, a fraction needs one to seven
  // digits, and full-width digits do not count as digits.
  for (const char* text : {"", "yesterday", "2024-05-01", "2024-13-01T00:00:00Z", "2023-02-29T00:00:00Z",
                           "2024-05-01T24:00:00Z", "2024-05-01T13:45:12+2:00", "2024-05-01T13:45:12.Z",
                           "2024-05-01T13:45:12.12345678Z", "2024-05-01T13:45:12Z trailing",
                           "2024-05-01 13:45:12Z", "２０２４-05-01T13:45:12Z", "2024-05-01T13:45:12+15:00"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(RoundTripDate::Parse(text).has_value());
  }
}

}  // namespace
}  // namespace hc::services
