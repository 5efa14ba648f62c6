#include <gtest/gtest.h>

#include "DueDateTestSupport.h"
#include "platform/PropertyList.h"
#include "store/BWBillRecordKeys.h"
#include "store/BWPaymentLogger.h"

namespace {

const QList<int> FirstAndFifteenth = {1, 15};

class RepeatRuleNextDueDateTest : public ::testing::Test, protected DateRuleSettings
{
protected:
    DueDateTestZone zone;
    BWPaymentLogger logger{env};

    // A loaded record: its shown DueDate may differ from the stored one.
    static QVariantMap bill(const QDateTime& absoluteDue, qlonglong count, qlonglong unit)
    {
        return {{BillKeys::DueDate, absoluteDue.addDays(-2)},
                {BillKeys::AbsoluteDueDate, absoluteDue},
                {BillKeys::Repeat, QVariantList{count, unit}}};
    }

    QDateTime next(const QDateTime& due, qlonglong count, qlonglong unit) const
    {
        return logger.calculateNextDueDateForBill(bill(due, count, unit));
    }
    QDateTime previous(const QDateTime& due, qlonglong count, qlonglong unit) const
    {
        return logger.calculateNextDueDateForBill(bill(due, count, unit), -1);
    }
    static QDateTime twiceForward(const QDateTime& date)
    {
        return BWPaymentLogger::calculateSpecialNextDueDateTwicePerMonthForDate(date, FirstAndFifteenth);
    }
    static QDateTime twiceBackward(const QDateTime& date)
    {
        return BWPaymentLogger::calculateSpecialNextDueDateTwicePerMonthForDateBackwards(date, FirstAndFifteenth);
    }
};

// ---- The base ----

TEST_F(RepeatRuleNextDueDateTest, StepsStartFromTheUnshiftedDate)
{
    const QDateTime sunday = localMoment(2016, 3, 6, 9);
    QVariantMap shown = bill(sunday, 1, 0);
    shown.insert(BillKeys::DueDate, localMoment(2016, 3, 4, 9));
    EXPECT_EQ(logger.calculateNextDueDateForBill(shown), localMoment(2016, 3, 13, 9));
}

TEST_F(RepeatRuleNextDueDateTest, RecordThatWasNotLoadedGetsNoDateExceptNever)
{
    const QVariantMap stored{{BillKeys::DueDate, localMoment(2016, 3, 6)},
                             {BillKeys::Repeat, QVariantList{1, 2}}};
    EXPECT_FALSE(logger.calculateNextDueDateForBill(stored).isValid());

    const QVariantMap never{{BillKeys::DueDate, localMoment(2016, 3, 6)},
                            {BillKeys::Repeat, QVariantList{0, 4}}};
    EXPECT_EQ(logger.calculateNextDueDateForBill(never), PropertyList::distantFuture());
}

TEST_F(RepeatRuleNextDueDateTest, UnreadableRuleGivesNoDate)
{
    const QDateTime due = localMoment(2016, 3, 6);
    QVariantMap shortPair = bill(due, 1, 2);
    shortPair.insert(BillKeys::Repeat, QVariantList{1});
    EXPECT_FALSE(logger.calculateNextDueDateForBill(shortPair).isValid());
    shortPair.remove(BillKeys::Repeat);
    EXPECT_FALSE(logger.calculateNextDueDateForBill(shortPair).isValid());
}

// Each rule's step forward (+1) and back (-1) from a loaded record's unshifted
// date. Plain additions keep the wall-clock time across daylight-saving
// changes; the calendar rules (twice a month, same weekday, estimated tax)
// give the start of the local day, even on a day whose clocks jump at 02:00.
TEST_F(RepeatRuleNextDueDateTest, EachRuleStepsToItsNeighbouringDate)
{
    const struct
    {
        QDateTime due;
        qlonglong count, unit;
        int step;
        QDateTime expected;  // invalid: no date
    } cases[] = {
        // An unknown unit, or a count that would overflow.
        {localMoment(2016, 3, 6), 1, 7, 1, QDateTime()},
        {localMoment(2016, 3, 6), 1, -1, 1, QDateTime()},
        {localMoment(2016, 3, 6), 1LL << 40, 2, 1, QDateTime()},
        {localMoment(2016, 3, 6), 1LL << 40, 0, 1, QDateTime()},
        // Unit 0, weeks: across month and year ends and daylight-saving changes.
        {localMoment(2016, 1, 28, 9), 1, 0, 1, localMoment(2016, 2, 4, 9)},
        {localMoment(2016, 12, 29, 9), 2, 0, 1, localMoment(2017, 1, 12, 9)},
        {localMoment(2017, 1, 5, 9), 1, 0, -1, localMoment(2016, 12, 29, 9)},
        {localMoment(2016, 2, 22), 1, 0, 1, localMoment(2016, 2, 29)},
        {localMoment(2016, 3, 10, 9), 1, 0, 1, localMoment(2016, 3, 17, 9)},
        {localMoment(2016, 11, 3, 0, 30), 1, 0, 1, localMoment(2016, 11, 10, 0, 30)},
        {localMoment(2016, 3, 17, 9), 1, 0, -1, localMoment(2016, 3, 10, 9)},
        // Unit 2, months: a month end clips to a shorter month, a leap day
        // goes to 28 February, quarters and half years cross the year end.
        {localMoment(2016, 1, 31, 9), 1, 2, 1, localMoment(2016, 2, 29, 9)},
        {localMoment(2015, 1, 31, 9), 1, 2, 1, localMoment(2015, 2, 28, 9)},
        {localMoment(2016, 3, 31), 1, 2, 1, localMoment(2016, 4, 30)},
        {localMoment(2016, 3, 31), 1, 2, -1, localMoment(2016, 2, 29)},
        {localMoment(2016, 2, 29), 12, 2, 1, localMoment(2017, 2, 28)},
        {localMoment(2016, 2, 29), 12, 2, -1, localMoment(2015, 2, 28)},
        {localMoment(2015, 2, 28), 12, 2, 1, localMoment(2016, 2, 28)},
        {localMoment(2016, 11, 30, 12), 3, 2, 1, localMoment(2017, 2, 28, 12)},
        {localMoment(2016, 8, 31), 6, 2, 1, localMoment(2017, 2, 28)},
        {localMoment(2017, 1, 15), 3, 2, -1, localMoment(2016, 10, 15)},
        {localMoment(2016, 2, 20, 9), 1, 2, 1, localMoment(2016, 3, 20, 9)},
        {localMoment(2016, 10, 20, 9), 1, 2, 1, localMoment(2016, 11, 20, 9)},
        // Unit 3, days: calendar days, the 23-hour day of the spring change too.
        {localMoment(2016, 2, 28, 9), 1, 3, 1, localMoment(2016, 2, 29, 9)},
        {localMoment(2016, 12, 31, 9), 10, 3, 1, localMoment(2017, 1, 10, 9)},
        {localMoment(2016, 3, 12, 23, 30), 1, 3, 1, localMoment(2016, 3, 13, 23, 30)},
        {localMoment(2016, 3, 1), 1, 3, -1, localMoment(2016, 2, 29)},
        // A count of zero gives the base again.
        {localMoment(2016, 3, 6, 9), 0, 3, 1, localMoment(2016, 3, 6, 9)},
        {localMoment(2016, 3, 6, 9), 0, 0, 1, localMoment(2016, 3, 6, 9)},
        {localMoment(2016, 3, 6, 9), 0, 2, -1, localMoment(2016, 3, 6, 9)},
        // Unit 4, never: the distant future both ways.
        {localMoment(2016, 3, 6), 0, 4, 1, PropertyList::distantFuture()},
        {localMoment(2016, 3, 6), 0, 4, -1, PropertyList::distantFuture()},
        {PropertyList::distantFuture(), 0, 4, 1, PropertyList::distantFuture()},
        // Unit 1, twice a month; any step other than 1 goes backward.
        {localMoment(2016, 3, 15, 9), 1, 1, 1, localMoment(2016, 4, 1)},
        {localMoment(2016, 3, 15, 9), 1, 1, -1, localMoment(2016, 3, 1)},
        {localMoment(2016, 3, 15), 1, 1, 0, localMoment(2016, 3, 1)},
        // Unit 5, the same weekday of the month: second Tuesdays, third
        // Thursdays across the year end, and a fifth Monday (29 February
        // 2016) skipping the months without one.
        {localMoment(2016, 3, 8, 9), 1, 5, 1, localMoment(2016, 4, 12)},
        {localMoment(2016, 3, 8, 9), 1, 5, -1, localMoment(2016, 2, 9)},
        {localMoment(2016, 12, 15), 1, 5, 1, localMoment(2017, 1, 19)},
        {localMoment(2017, 1, 19), 1, 5, -1, localMoment(2016, 12, 15)},
        {localMoment(2016, 2, 29), 1, 5, 1, localMoment(2016, 5, 30)},
        {localMoment(2016, 2, 29), 1, 5, -1, localMoment(2015, 11, 30)},
        {localMoment(2016, 2, 14, 18), 1, 5, 1, localMoment(2016, 3, 13)},
        // Unit 6, estimated-tax dates.
        {localMoment(2016, 3, 20), 1, 6, 1, localMoment(2016, 4, 15)},
        {localMoment(2016, 4, 10), 1, 6, 1, localMoment(2016, 6, 15)},
        {localMoment(2016, 4, 15, 9), 1, 6, 1, localMoment(2016, 6, 15)},
        {localMoment(2016, 6, 15), 1, 6, 1, localMoment(2016, 9, 15)},
        {localMoment(2016, 9, 15), 1, 6, 1, localMoment(2017, 1, 15)},
        {localMoment(2016, 12, 31), 1, 6, 1, localMoment(2017, 1, 15)},
        {localMoment(2016, 1, 15), 1, 6, 1, localMoment(2016, 4, 15)},
        {localMoment(2016, 4, 15), 1, 6, -1, localMoment(2016, 1, 15)},
        {localMoment(2016, 1, 15), 1, 6, -1, localMoment(2015, 9, 15)},
        {localMoment(2016, 6, 15), 1, 6, -1, localMoment(2016, 4, 15)},
        {localMoment(2016, 9, 15), 1, 6, -1, localMoment(2016, 6, 15)},
        {localMoment(2016, 3, 1), 1, 6, -1, localMoment(2015, 9, 15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.due.toString(Qt::ISODate).toStdString() << " by [" << c.count << ", "
                                        << c.unit << "] " << c.step);
        EXPECT_EQ(logger.calculateNextDueDateForBill(bill(c.due, c.count, c.unit), c.step), c.expected);
    }
}

// The twice-a-month rule on the 1st and the 15th, by the local day: the start
// of 15 March in New York is already 15 March in UTC, but 23:00 on 14 March
// is not.
TEST_F(RepeatRuleNextDueDateTest, TwiceMonthlyStepsByTheLocalDay)
{
    const struct
    {
        QDateTime date;
        bool forward;
        QDateTime expected;
    } cases[] = {
        {localMoment(2016, 3, 1, 9), true, localMoment(2016, 3, 15)},
        {localMoment(2016, 3, 15, 9), true, localMoment(2016, 4, 1)},
        {localMoment(2016, 3, 10), true, localMoment(2016, 4, 1)},
        {localMoment(2016, 3, 25), true, localMoment(2016, 4, 1)},
        {localMoment(2016, 3, 26), true, localMoment(2016, 4, 15)},
        {localMoment(2016, 12, 20), true, localMoment(2017, 1, 1)},
        {localMoment(2016, 12, 31), true, localMoment(2017, 1, 15)},
        {localMoment(2016, 1, 31), true, localMoment(2016, 2, 15)},
        {localMoment(2016, 3, 14, 23), true, localMoment(2016, 4, 1)},
        {localMoment(2016, 2, 29, 23), true, localMoment(2016, 3, 15)},
        {localMoment(2016, 3, 1), false, localMoment(2016, 2, 15)},
        {localMoment(2016, 3, 10), false, localMoment(2016, 2, 15)},
        {localMoment(2016, 3, 15, 9), false, localMoment(2016, 3, 1)},
        {localMoment(2016, 3, 28), false, localMoment(2016, 3, 1)},
        {localMoment(2016, 1, 1), false, localMoment(2015, 12, 15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date.toString(Qt::ISODate).toStdString() << " forward " << c.forward);
        EXPECT_EQ(c.forward ? twiceForward(c.date) : twiceBackward(c.date), c.expected);
    }
}

TEST_F(RepeatRuleNextDueDateTest, TwiceMonthlyWithoutTwoDaysGivesNoDate)
{
    EXPECT_FALSE(BWPaymentLogger::calculateSpecialNextDueDateTwicePerMonthForDate(localMoment(2016, 3, 1), {1})
                     .isValid());
    EXPECT_FALSE(BWPaymentLogger::calculateSpecialNextDueDateTwicePerMonthForDateBackwards(localMoment(2016, 3, 1), {})
                     .isValid());
}

// ---- Unit 5: same weekday of the month ----

TEST_F(RepeatRuleNextDueDateTest, EveryFifthWeekdayIsFoundAgainBothWays)
{
    for (int day = 29; day <= 31; ++day) {
        for (int month : {1, 3, 5, 7, 8, 10, 12}) {
            for (int year = 2015; year <= 2021; ++year) {
                const QDateTime base = localMoment(year, month, day);
                const QDateTime forward = BWPaymentLogger::caleculateSpecialNextDueDateForWeekdayWithDate(base, 1);
                const QDateTime backward = BWPaymentLogger::caleculateSpecialNextDueDateForWeekdayWithDate(base, -1);
                ASSERT_TRUE(forward.isValid() && backward.isValid()) << year << "-" << month << "-" << day;
                EXPECT_EQ(localDay(forward).dayOfWeek(), localDay(base).dayOfWeek());
                EXPECT_GE(localDay(forward).day(), 29);
                EXPECT_GE(localDay(backward).day(), 29);
            }
        }
    }
}

TEST_F(RepeatRuleNextDueDateTest, WeekdayRuleWantsOneStepEitherWay)
{
    EXPECT_FALSE(BWPaymentLogger::caleculateSpecialNextDueDateForWeekdayWithDate(localMoment(2016, 3, 8), 2).isValid());
    EXPECT_FALSE(BWPaymentLogger::caleculateSpecialNextDueDateForWeekdayWithDate(localMoment(2016, 3, 8), 0).isValid());
    EXPECT_FALSE(BWPaymentLogger::caleculateSpecialNextDueDateForWeekdayWithDate(QDateTime(), 1).isValid());
}

// ---- Unit 6: estimated-tax dates ----

TEST_F(RepeatRuleNextDueDateTest, EstimatedTaxForwardThenBackwardReturns)
{
    for (const QDateTime& taxDate : {localMoment(2016, 1, 15), localMoment(2016, 4, 15),
                                     localMoment(2016, 6, 15), localMoment(2016, 9, 15)})
        EXPECT_EQ(previous(next(taxDate, 1, 6), 1, 6), taxDate);
}

TEST_F(RepeatRuleNextDueDateTest, EstimatedTaxWantsOneStepEitherWay)
{
    EXPECT_FALSE(logger.calculateNextDueDateForBill(bill(localMoment(2016, 3, 20), 1, 6), 2).isValid());
    EXPECT_FALSE(BWPaymentLogger::calculateSpecialNextDueDateForEstimatedTaxInterval(localMoment(2016, 3, 20), 0)
                     .isValid());
}

}  // namespace
