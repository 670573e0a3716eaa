#include <gtest/gtest.h>

#include <string>

#include "work/popup/WorkTaskTimerView.h"

namespace hw::work {
namespace {

struct TimeLeftCase {
    int seconds;
    const char* shown;
};

class WorkTaskTimeLeftTest : public ::testing::TestWithParam<TimeLeftCase> {};

// The rows and the timer over a working person show minutes and seconds; an hour and more keeps its hours.
TEST_P(WorkTaskTimeLeftTest, ShowsMinutesAndSecondsAndHoursOnlyFromAnHour) {
    EXPECT_EQ(WorkTaskTimerView::MinutesSeconds(GetParam().seconds), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Times, WorkTaskTimeLeftTest,
                         ::testing::Values(TimeLeftCase{3725, "01:02:05"}, TimeLeftCase{3599, "59:59"},
                                           TimeLeftCase{59, "00:59"}, TimeLeftCase{600, "10:00"},
                                           TimeLeftCase{0, "00:00"}, TimeLeftCase{-4, "00:00"}));

}  // namespace
}  // namespace hw::work
