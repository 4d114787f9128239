// Durations as the win card and the best times show them: minutes and two-digit seconds, whole
// seconds rounded down, nothing below zero, and no overflow for any double.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "platform/core/text.h"

namespace {

struct ClockCase {
  const char* name;
  double seconds;
  const char* shown;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class ClockText : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockText, ShowsMinutesAndSeconds) {
  EXPECT_EQ(platform::text::clockText(GetParam().seconds), GetParam().shown);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Durations, ClockText,
    ::testing::Values(ClockCase{"Zero", 0, "0:00"}, ClockCase{"UnderASecond", 0.999, "0:00"},
                      ClockCase{"JustUnderAMinute", 59.9, "0:59"}, ClockCase{"AMinute", 60, "1:00"},
                      ClockCase{"SecondsRoundedDown", 65.9, "1:05"}, ClockCase{"TenSeconds", 70, "1:10"},
                      ClockCase{"AnHourInMinutes", 3600, "60:00"},
                      ClockCase{"TheLongestStoredTime", 360000, "6000:00"},
                      ClockCase{"Negative", -5, "0:00"}, ClockCase{"JustBelowZero", -0.001, "0:00"},
                      ClockCase{"NegativeInfinity", -kInfinity, "0:00"}, ClockCase{"NotANumber", kNaN, "0:00"},
                      // Beyond any real game the clock stops at 10^12 seconds rather than overflow.
                      ClockCase{"Huge", 1e300, "16666666666:40"}, ClockCase{"Infinity", kInfinity, "16666666666:40"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
