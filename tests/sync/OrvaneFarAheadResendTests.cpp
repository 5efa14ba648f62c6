#include "sync/OrvaneFarAheadResend.h"

#include <QDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "store/BWBill.h"
#include "store/BWBillMerge.h"
#include "support/TempStoreEnvironment.h"
#include "support/TestBillRecords.h"

namespace {

const QDateTime Start(QDate(2024, 5, 1), QTime(9, 0), QTimeZone::utc());

}  // namespace

// Once the clock is set right, in this run or the next, the bills it stamped
// while ten years ahead (changed, made, deleted) go out again stamped sanely,
// with what was typed then; the others are not written at all. Then the
// clock and the settings forget the stamps made far ahead.
TEST(OrvaneFarAheadResendTest, WhatWasStampedFarAheadGoesAgainAndNothingElseIsWritten)
{
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "in the next run" : "in the same run");
        TempStoreEnvironment store(QStringLiteral("data"));
        QDir().mkpath(store.env.defaultDataFolder);
        store.clock.setNow(Start);
        const QString rent = BWUIDMaker::makeUID(), gas = BWUIDMaker::makeUID(), water = BWUIDMaker::makeUID(),
                      phone = BWUIDMaker::makeUID();
        for (const auto& [name, billID] : {std::pair{"Rent", rent}, {"Gas", gas}, {"Phone", phone}})
            ASSERT_TRUE(BWBill(store.env).finishWritingBillWithDictionary(
                newMonthlyBill(name, billID, Start.addDays(10), 50.0), false, true));
        store.clock.setNow(Start.addYears(10));
        ASSERT_TRUE(BWBill(store.env).saveSpecificKey(BillKeys::Notes, QStringLiteral("typed ahead"), gas));
        ASSERT_TRUE(BWBill(store.env).finishWritingBillWithDictionary(
            newMonthlyBill("Water", water, Start.addDays(20), 20.0), false, true));
        ASSERT_TRUE(BWBill(store.env).deleteBillWithBid(phone));
        store.clock.setNow(Start.addSecs(120));
        if (restarted)
            store.restart();
        const QString rentFile = QDir(store.env.defaultDataFolder).filePath(rent + ".plist");
        const quint64 rentBefore = TempFolder::inodeOf(rentFile);

        OrvaneFarAheadResend resend(store.env);
        resend.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !resend.isUnderWay(); }, 10000));

        const QString bound = HybridLogicalClock::boundFor(store.clock.now());
        for (const QString& billID : {rent, gas, water, phone})
            EXPECT_LE(BWBillMerge::latestStamp(*BWBill(store.env).storedCopy(billID)), bound);
        EXPECT_EQ(BWBill(store.env).storedCopy(gas)->value(BillKeys::Notes).toString(), "typed ahead");
        EXPECT_TRUE(BWBillMerge::isDeleted(*BWBill(store.env).storedCopy(phone)));
        EXPECT_EQ(TempFolder::inodeOf(rentFile), rentBefore);
        EXPECT_FALSE(store.env.stamps->madeStampsFarAheadOf(store.clock.now()));
        EXPECT_EQ(BWStampsMadeUpTo::kept(store.defaults), QString());
    }
}
