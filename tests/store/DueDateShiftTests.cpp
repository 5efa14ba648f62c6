#include <gtest/gtest.h>

#include "DueDateTestSupport.h"
#include "store/BWBillRecordKeys.h"
#include "store/BWBillsLoader.h"
#include "store/BWDefaultsKeys.h"
#include "support/RowName.h"

#include <vector>

namespace {

class DueDateShiftTest : public ::testing::Test, protected DateRuleSettings
{
protected:
    DueDateTestZone zone;
    BWBillsLoader loader{env};

    void avoidWeekends(bool on) { defaults.setInteger(BWDefaultsKeys::BWAvoidWeekends, on ? 1 : 0); }
    void avoidHolidays(bool on)
    {
        defaults.setBool(BWDefaultsKeys::ShouldAllowHolidayAdjustments, true);
        defaults.setBool(BWDefaultsKeys::BWAvoidHolidays, on);
    }
    void vacation(const QDateTime& first, const QDateTime& last)
    {
        defaults.setBool(BWDefaultsKeys::ShouldAllowHolidayAdjustments, true);
        defaults.setBool(BWDefaultsKeys::VacationEnabled, true);
        defaults.setObject(BWDefaultsKeys::VacationStartDate, first);
        defaults.setObject(BWDefaultsKeys::VacationEndTime, last);
    }

public:
    static QVariantMap bill(const QDateTime& due, qlonglong unit = 2, qlonglong payType = 0)
    {
        return {{BillKeys::DueDate, due},
                {BillKeys::AbsoluteDueDate, due},
                {BillKeys::Repeat, QVariantList{1, unit}},
                {BillKeys::PayType, payType}};
    }

protected:
    // The record after the load's two shifts, in the load's order.
    QVariantMap shifted(QVariantMap record) const
    {
        loader.modifyDateForWeeknedIfNecessaryForBill(record);
        loader.modifyDateForHolidayAndVacationIfNecessaryForBill(record);
        return record;
    }

    static QDate shiftedDay(const QVariantMap& record)
    {
        return localDay(record.value(BillKeys::DueDate).toDateTime());
    }
    static QVariant reason(const QVariantMap& record) { return record.value(BillKeys::DateWasModified); }
};

// ---- The load's shifts ----

// What a load shows of a stored due date under the settings: the exact
// moment, and why it moved (1 off a weekend, keeping the time of day; 2 off a
// holiday, to the start of the day; 3 before a vacation, to the day before it
// at the time of day of its stored start; 0: not moved). The stored date
// stays. Income, and automatic bills due twice a month off holidays, never
// move; weekends not avoided still move automatic bills due twice a month.
struct ShiftCase
{
    const char* name;
    bool weekends, holidays;
    std::pair<QDateTime, QDateTime> vacation;  // none where invalid
    QVariantMap bill;
    QDateTime shown;
    qlonglong reason;
};

class DueDateLoadShiftTest : public DueDateShiftTest, public testing::WithParamInterface<ShiftCase>
{
};

TEST_P(DueDateLoadShiftTest, ShowsTheDueDateTheSettingsAskFor)
{
    const ShiftCase& c = GetParam();
    avoidWeekends(c.weekends);
    if (c.holidays)
        avoidHolidays(true);
    if (c.vacation.first.isValid())
        vacation(c.vacation.first, c.vacation.second);
    const QVariantMap record = shifted(c.bill);
    EXPECT_EQ(record.value(BillKeys::DueDate).toDateTime(), c.shown);
    EXPECT_EQ(reason(record).toLongLong(), c.reason);
    EXPECT_EQ(record.contains(BillKeys::DateWasModified), c.reason != 0);
    EXPECT_EQ(record.value(BillKeys::AbsoluteDueDate), c.bill.value(BillKeys::AbsoluteDueDate));
}

QVariantMap incomeOn(const QDateTime& due)
{
    QVariantMap income = DueDateShiftTest::bill(due);
    income.insert(BillKeys::IsIncome, true);
    return income;
}

// Each case is built in the zone of the tests.
std::vector<ShiftCase> shiftCases()
{
    const DueDateTestZone zone;
    const auto bill = [](const QDateTime& due, qlonglong unit = 2, qlonglong payType = 0) {
        return DueDateShiftTest::bill(due, unit, payType);
    };
    const std::pair<QDateTime, QDateTime> none;
    const std::pair<QDateTime, QDateTime> july{localMoment(2016, 7, 1), localMoment(2016, 7, 31)};
    const std::pair<QDateTime, QDateTime> lateEvening{localMoment(2016, 8, 10, 23), localMoment(2016, 8, 19, 0)};
    const QDateTime saturday = localMoment(2016, 10, 15, 8);
    return {
        {"SundayToFriday", true, false, none, bill(localMoment(2016, 3, 6, 9)), localMoment(2016, 3, 4, 9), 1},
        {"WorkingDay", true, false, none, bill(localMoment(2016, 3, 4, 9)), localMoment(2016, 3, 4, 9), 0},
        // Spring forward on 13 March 2016: Sunday 09:00 EDT moves to Friday 09:00 EST.
        {"SundayAcrossDaylightSaving", true, false, none, bill(localMoment(2016, 3, 13, 9)),
         localMoment(2016, 3, 11, 9), 1},
        {"AutomaticTwiceMonthlyOnAWeekend", false, false, none, bill(saturday, 1, 1), localMoment(2016, 10, 14, 8), 1},
        {"AutomaticMonthlyOnAWeekend", false, false, none, bill(saturday, 2, 1), saturday, 0},
        {"TwiceMonthlyByHandOnAWeekend", false, false, none, bill(saturday, 1, 0), saturday, 0},
        {"Income", true, true, july, incomeOn(localMoment(2016, 7, 4, 12)), localMoment(2016, 7, 4, 12), 0},
        {"IndependenceDayWeekendsAvoided", true, true, none, bill(localMoment(2016, 7, 4, 15)),
         localMoment(2016, 7, 1), 2},
        {"IndependenceDayWeekendsAllowed", false, true, none, bill(localMoment(2016, 7, 4, 15)),
         localMoment(2016, 7, 3), 2},
        {"NewYearOnSundayWeekendsAllowed", false, true, none, bill(localMoment(2017, 1, 1)),
         localMoment(2016, 12, 31), 2},
        {"NewYearOnSundayWeekendsAvoided", true, true, none, bill(localMoment(2017, 1, 1)), localMoment(2016, 12, 30),
         1},
        {"AutomaticTwiceMonthlyOnAHoliday", false, true, none, bill(localMoment(2016, 7, 4), 1, 1),
         localMoment(2016, 7, 4), 0},
        {"LastDayOfAVacation", false, false, {localMoment(2016, 8, 10, 8), localMoment(2016, 8, 19, 8)},
         bill(localMoment(2016, 8, 19, 17)), localMoment(2016, 8, 9, 8), 3},
        // The vacation's window takes in both of its ends by the day.
        {"FirstDayOfAVacation", false, false, lateEvening, bill(localMoment(2016, 8, 10, 0)),
         localMoment(2016, 8, 9, 23), 3},
        {"LastMinuteOfAVacation", false, false, lateEvening, bill(localMoment(2016, 8, 19, 23, 59)),
         localMoment(2016, 8, 9, 23), 3},
        {"DayBeforeAVacation", false, false, lateEvening, bill(localMoment(2016, 8, 9, 23, 59)),
         localMoment(2016, 8, 9, 23, 59), 0},
        {"AfterAVacation", false, false, lateEvening, bill(localMoment(2016, 8, 22)), localMoment(2016, 8, 22), 0},
        {"VacationStartingOnMondayWeekendsAvoided", true, false,
         {localMoment(2016, 8, 15), localMoment(2016, 8, 19)}, bill(localMoment(2016, 8, 17)),
         localMoment(2016, 8, 12), 3},
        {"HolidayInAVacation", false, true, {localMoment(2016, 6, 28), localMoment(2016, 7, 8)},
         bill(localMoment(2016, 7, 4)), localMoment(2016, 6, 27), 3},
    };
}

INSTANTIATE_TEST_SUITE_P(Settings, DueDateLoadShiftTest, testing::ValuesIn(shiftCases()), RowName());

// ---- Weekend shift ----

TEST_F(DueDateShiftTest, RecordWithoutRepeatOrPayTypeReadsThemAsZero)
{
    avoidWeekends(false);
    QVariantMap record{{BillKeys::DueDate, localMoment(2016, 10, 15)}};
    loader.modifyDateForWeeknedIfNecessaryForBill(record);
    EXPECT_FALSE(record.contains(BillKeys::DateWasModified));
}

TEST_F(DueDateShiftTest, MovingOffWeekendGoesBothWays)
{
    const QDateTime saturday = localMoment(2016, 3, 5, 18, 30);
    const QDateTime sunday = localMoment(2016, 3, 6, 18, 30);

    EXPECT_EQ(loader.modifyDueDateToAvoidWeekends(saturday, -1), localMoment(2016, 3, 4, 18, 30));
    EXPECT_EQ(loader.modifyDueDateToAvoidWeekends(sunday, -1), localMoment(2016, 3, 4, 18, 30));
    EXPECT_EQ(loader.modifyDueDateToAvoidWeekends(saturday, 1), localMoment(2016, 3, 7, 18, 30));
    EXPECT_EQ(loader.modifyDueDateToAvoidWeekends(sunday, 1), localMoment(2016, 3, 7, 18, 30));
    EXPECT_FALSE(loader.modifyDueDateToAvoidWeekends(localMoment(2016, 3, 7), -1).isValid());
    EXPECT_FALSE(loader.modifyDueDateToAvoidWeekends(QDateTime(), -1).isValid());
}

TEST_F(DueDateShiftTest, WeekendIsJudgedByLocalDayNotUtcDay)
{
    // Friday 21:00 in New York is already Saturday in UTC.
    EXPECT_FALSE(loader.modifyDueDateToAvoidWeekends(localMoment(2016, 3, 4, 21), -1).isValid());
    // Sunday 22:00 in New York is Monday in UTC.
    EXPECT_TRUE(loader.modifyDueDateToAvoidWeekends(localMoment(2016, 3, 6, 22), -1).isValid());
}

// ---- Day before ----

TEST_F(DueDateShiftTest, DayBeforeMovesToFridayOnlyWhenWeekendsAreAvoided)
{
    const QDateTime monday = localMoment(2016, 7, 4, 10);
    avoidWeekends(false);
    EXPECT_EQ(loader.subtractOneDayFromDate(monday), localMoment(2016, 7, 3, 10));
    avoidWeekends(true);
    EXPECT_EQ(loader.subtractOneDayFromDate(monday), localMoment(2016, 7, 1, 10));
    EXPECT_EQ(loader.subtractOneDayFromDate(localMoment(2016, 7, 6, 10)), localMoment(2016, 7, 5, 10));
}

TEST_F(DueDateShiftTest, DayBeforeOfNothingIsYesterday)
{
    avoidWeekends(false);
    clock.setNow(localMoment(2016, 3, 1, 0, 5));
    EXPECT_EQ(loader.subtractOneDayFromDate(), localMoment(2016, 2, 29, 0, 5));
}

// ---- Holidays ----

TEST_F(DueDateShiftTest, EveryHolidayOfTheTableIsAvoided)
{
    avoidWeekends(false);
    avoidHolidays(true);
    const QList<QDate> sample = {QDate(2015, 1, 19), QDate(2016, 2, 15), QDate(2017, 5, 29),
                                 QDate(2018, 9, 3),  QDate(2019, 11, 28), QDate(2020, 7, 3),
                                 QDate(2020, 12, 25), QDate(2016, 12, 26)};
    for (const QDate& holiday : sample) {
        const QVariantMap record = shifted(bill(QDateTime(holiday, QTime(12, 0)).toUTC()));
        EXPECT_EQ(shiftedDay(record), holiday.addDays(-1)) << holiday.toString().toStdString();
    }
}

TEST_F(DueDateShiftTest, DaysOutsideTheTableAreNoHolidays)
{
    avoidWeekends(false);
    avoidHolidays(true);
    // 25 December 2016 was a Sunday; the table lists the observed Monday instead.
    for (const QDate& day : {QDate(2016, 12, 25), QDate(2021, 7, 5), QDate(2014, 12, 25)}) {
        const QVariantMap record = shifted(bill(QDateTime(day, QTime(12, 0)).toUTC()));
        EXPECT_EQ(shiftedDay(record), day) << day.toString().toStdString();
        EXPECT_FALSE(record.contains(BillKeys::DateWasModified));
    }
}

TEST_F(DueDateShiftTest, HolidaysAreFoundWhateverTheUsersLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    avoidWeekends(false);
    avoidHolidays(true);
    const QVariantMap record = shifted(bill(localMoment(2016, 7, 4)));
    QLocale::setDefault(previous);

    EXPECT_EQ(shiftedDay(record), QDate(2016, 7, 3));
}

TEST_F(DueDateShiftTest, MasterSwitchOffStopsHolidayAndVacationButNotWeekend)
{
    avoidWeekends(true);
    defaults.setBool(BWDefaultsKeys::BWAvoidHolidays, true);
    defaults.setBool(BWDefaultsKeys::VacationEnabled, true);
    defaults.setObject(BWDefaultsKeys::VacationStartDate, localMoment(2016, 7, 1));
    defaults.setObject(BWDefaultsKeys::VacationEndTime, localMoment(2016, 7, 31));
    defaults.setBool(BWDefaultsKeys::ShouldAllowHolidayAdjustments, false);

    EXPECT_EQ(shiftedDay(shifted(bill(localMoment(2016, 7, 4)))), QDate(2016, 7, 4));
    const QVariantMap weekend = shifted(bill(localMoment(2016, 7, 9)));
    EXPECT_EQ(shiftedDay(weekend), QDate(2016, 7, 8));
    EXPECT_EQ(reason(weekend).toLongLong(), 1);
}

// ---- Vacation ----

TEST_F(DueDateShiftTest, VacationWithoutDatesShiftsNothing)
{
    defaults.setBool(BWDefaultsKeys::ShouldAllowHolidayAdjustments, true);
    defaults.setBool(BWDefaultsKeys::VacationEnabled, true);
    EXPECT_FALSE(shifted(bill(localMoment(2016, 8, 17))).contains(BillKeys::DateWasModified));
}

TEST_F(DueDateShiftTest, DateBetweenIncludesBothEnds)
{
    const QDateTime start = localMoment(2016, 8, 10);
    const QDateTime end = localMoment(2016, 8, 19);
    EXPECT_TRUE(loader.date(start, start, end));
    EXPECT_TRUE(loader.date(end, start, end));
    EXPECT_FALSE(loader.date(end.addSecs(1), start, end));
    EXPECT_FALSE(loader.date(start.addSecs(-1), start, end));
    EXPECT_FALSE(loader.date(localMoment(2016, 8, 12), end, start));
}

}  // namespace
