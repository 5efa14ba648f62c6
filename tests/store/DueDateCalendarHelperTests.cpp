#include <gtest/gtest.h>

#include "DueDateTestSupport.h"
#include "platform/Clock.h"
#include "store/OrLogHelper.h"
#include "store/OvModernDateCalculations.h"

namespace {

using Components = OvModernDateCalculations::DateComponents;

// ---- Past, today or future ----

class DueDateDayRelationTest : public ::testing::Test
{
protected:
    DueDateTestZone zone;
    Clock clock;
    OrLogHelper helper{clock};
};

// Before today (0), today (1) or after it (2), by the local day: 20:00 in New
// York is already the next day in UTC, and 13 March 2016, of 23 hours there,
// is one day. A missing date never counts as arrived.
TEST_F(DueDateDayRelationTest, IsJudgedByTheLocalDay)
{
    const struct
    {
        QDateTime now, date;
        int relation;
    } cases[] = {
        {localMoment(2016, 3, 8, 10), localMoment(2016, 3, 8, 0, 0), 1},
        {localMoment(2016, 3, 8, 10), localMoment(2016, 3, 8, 23, 59), 1},
        {localMoment(2016, 3, 8, 10), localMoment(2016, 3, 7, 23, 59), 0},
        {localMoment(2016, 3, 8, 10), localMoment(2016, 3, 9, 0, 0), 2},
        {localMoment(2016, 3, 8, 23, 59), localMoment(2016, 3, 9, 0, 0), 2},
        {localMoment(2016, 3, 9, 0, 0), localMoment(2016, 3, 8, 23, 59), 0},
        {localMoment(2016, 3, 9, 0, 0), localMoment(2016, 3, 9, 0, 0), 1},
        {localMoment(2016, 3, 8, 20), localMoment(2016, 3, 8, 6), 1},
        {localMoment(2016, 3, 8, 20), localMoment(2016, 3, 9, 1), 2},
        {localMoment(2016, 3, 13, 23, 30), localMoment(2016, 3, 13, 0, 0), 1},
        {localMoment(2016, 3, 13, 23, 30), localMoment(2016, 3, 14, 0, 0), 2},
        {localMoment(2016, 3, 8, 10), QDateTime(), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date.toString(Qt::ISODate).toStdString() << " at "
                                        << c.now.toString(Qt::ISODate).toStdString());
        clock.setNow(c.now);
        EXPECT_EQ(helper.isDateTodayPastOrFutureForDate(c.date), c.relation);
    }
}

// ---- Weekday of the month ----

class DueDateWeekdayComponentsTest : public ::testing::Test
{
protected:
    DueDateTestZone zone;
};

TEST_F(DueDateWeekdayComponentsTest, SecondTuesdayOfMarch)
{
    const Components parts = OvModernDateCalculations::extractDateComponentsFromDate(localMoment(2016, 3, 8, 15));
    EXPECT_EQ(parts.year, 2016);
    EXPECT_EQ(parts.month, 3);
    EXPECT_EQ(parts.day, 8);
    EXPECT_EQ(parts.weekday, 3);
    EXPECT_EQ(parts.weekdayOrdinal, 2);
}

// Weekdays count from Sunday (1); the ordinal is the week of the month the
// day falls in.
TEST_F(DueDateWeekdayComponentsTest, WeekdayAndOrdinalOfADay)
{
    const struct
    {
        QDate day;
        int weekday, ordinal;
    } cases[] = {
        {QDate(2016, 3, 6), 1, 1}, {QDate(2016, 3, 12), 7, 2}, {QDate(2016, 1, 1), 6, 1}, {QDate(2016, 1, 7), 5, 1},
        {QDate(2016, 1, 8), 6, 2}, {QDate(2016, 1, 28), 5, 4}, {QDate(2016, 1, 29), 6, 5}, {QDate(2016, 1, 31), 1, 5},
    };
    for (const auto& c : cases) {
        const Components parts = OvModernDateCalculations::extractDateComponentsFromDate(c.day.startOfDay().toUTC());
        EXPECT_EQ(parts.weekday, c.weekday) << c.day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(parts.weekdayOrdinal, c.ordinal) << c.day.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(DueDateWeekdayComponentsTest, ComponentsAreThoseOfTheLocalDay)
{
    // 22:00 on 29 February in New York is 1 March in UTC.
    const Components parts =
        OvModernDateCalculations::extractDateComponentsFromDate(localMoment(2016, 2, 29, 22));
    EXPECT_EQ(parts.month, 2);
    EXPECT_EQ(parts.day, 29);
    EXPECT_EQ(parts.weekdayOrdinal, 5);
}

TEST_F(DueDateWeekdayComponentsTest, NoDateHasNoComponentsAndNoLabel)
{
    const Components none = OvModernDateCalculations::extractDateComponentsFromDate(QDateTime());
    EXPECT_EQ(none.day, 0);
    EXPECT_EQ(none.weekday, 0);
    EXPECT_EQ(none.weekdayOrdinal, 0);
    EXPECT_EQ(OvModernDateCalculations::stringForCustomRepeatIntervalWithComponents(none), " ");
}

TEST_F(DueDateWeekdayComponentsTest, LabelNamesOrdinalAndWeekday)
{
    const Components secondTuesday =
        OvModernDateCalculations::extractDateComponentsFromDate(localMoment(2016, 3, 8));
    EXPECT_EQ(OvModernDateCalculations::stringForCustomRepeatIntervalWithComponents(secondTuesday),
              "2nd Tuesday");
    const Components fifthSunday =
        OvModernDateCalculations::extractDateComponentsFromDate(localMoment(2016, 1, 31));
    EXPECT_EQ(OvModernDateCalculations::stringForCustomRepeatIntervalWithComponents(fifthSunday),
              "5th Sunday");
}

TEST_F(DueDateWeekdayComponentsTest, LabelLeavesOutOfRangePartsEmpty)
{
    Components parts;
    parts.weekday = 8;
    parts.weekdayOrdinal = 1;
    EXPECT_EQ(OvModernDateCalculations::stringForCustomRepeatIntervalWithComponents(parts), "1st ");
    parts.weekday = 7;
    parts.weekdayOrdinal = 6;
    EXPECT_EQ(OvModernDateCalculations::stringForCustomRepeatIntervalWithComponents(parts), " Saturday");
    parts.weekdayOrdinal = 0;
    parts.weekday = 0;
    EXPECT_EQ(OvModernDateCalculations::stringForCustomRepeatIntervalWithComponents(parts), " ");
}

TEST_F(DueDateWeekdayComponentsTest, DayWithWeekdayOrdinal)
{
    // Tuesday is 3.
    EXPECT_EQ(OvModernDateCalculations::dayWithWeekdayOrdinal(2016, 4, 3, 2), QDate(2016, 4, 12));
    EXPECT_EQ(OvModernDateCalculations::dayWithWeekdayOrdinal(2016, 3, 3, 5), QDate(2016, 3, 29));
    EXPECT_FALSE(OvModernDateCalculations::dayWithWeekdayOrdinal(2016, 4, 3, 5).isValid());
    // February 2016 (leap year) has a fifth Monday, the 29th.
    EXPECT_EQ(OvModernDateCalculations::dayWithWeekdayOrdinal(2016, 2, 2, 5), QDate(2016, 2, 29));
    EXPECT_FALSE(OvModernDateCalculations::dayWithWeekdayOrdinal(2015, 2, 2, 5).isValid());
    EXPECT_FALSE(OvModernDateCalculations::dayWithWeekdayOrdinal(2016, 4, 0, 1).isValid());
    EXPECT_FALSE(OvModernDateCalculations::dayWithWeekdayOrdinal(2016, 4, 3, 0).isValid());
}

TEST_F(DueDateWeekdayComponentsTest, DaysBetweenNowAndDateAreNeverNegative)
{
    Clock clock;
    clock.setNow(localMoment(2016, 3, 13, 23));
    EXPECT_EQ(OvModernDateCalculations::numberOfDaysBetweenNowAndDateAbsolute(localMoment(2016, 3, 13, 1), clock), 0);
    EXPECT_EQ(OvModernDateCalculations::numberOfDaysBetweenNowAndDateAbsolute(localMoment(2016, 3, 14, 0), clock), 1);
    // Across the 23-hour day: still whole calendar days.
    EXPECT_EQ(OvModernDateCalculations::numberOfDaysBetweenNowAndDateAbsolute(localMoment(2016, 3, 3, 23), clock), 10);
    EXPECT_EQ(OvModernDateCalculations::numberOfDaysBetweenNowAndDateAbsolute(localMoment(2017, 3, 13, 0), clock), 365);
}

}  // namespace
