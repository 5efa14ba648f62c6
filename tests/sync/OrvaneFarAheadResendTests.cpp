#include "sync/OrvaneFarAheadResend.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include "store/BWBill.h"
#include "store/BWBillMerge.h"
#include "support/TempStoreEnvironment.h"
#include "support/TestBillRecords.h"

// Once the clock is set right, in this run or the next, the bills it stamped
// ten years ahead (changed, made, deleted) go again stamped sanely, with what
// was typed then; the others are not written. The clock and the settings
// then forget the stamps made far ahead.
TEST(OrvaneFarAheadResendTest, WhatWasStampedFarAheadGoesAgainAndNothingElseIsWritten)
{
    const QDateTime start(QDate(2024, 5, 1), QTime(9, 0), Qt::UTC);
    for (const bool restarted : {false, true}) {
        TempStoreEnvironment store(QStringLiteral("data"));
        QDir().mkpath(store.env.defaultDataFolder);
        const QStringList ids = {BWUIDMaker::makeUID(), BWUIDMaker::makeUID(), BWUIDMaker::makeUID()};
        const QString &rent = ids[0], &gas = ids[1], &phone = ids[2], water = BWUIDMaker::makeUID();
        const auto add = [&](const QString& id) {
            return BWBill(store.env).finishWritingBillWithDictionary(newMonthlyBill("Bill", id, start, 5.0), false,
                                                                     true);
        };
        store.clock.setNow(start);
        ASSERT_TRUE(add(rent) && add(gas) && add(phone));
        store.clock.setNow(start.addYears(10));
        ASSERT_TRUE(BWBill(store.env).saveSpecificKey(BillKeys::Notes, QStringLiteral("typed ahead"), gas) && add(water)
                    && BWBill(store.env).deleteBillWithBid(phone));
        store.clock.setNow(start.addSecs(120));
        if (restarted)
            store.restart();
        const quint64 rentBefore = TempFolder::inodeOf(QDir(store.env.defaultDataFolder).filePath(rent + ".plist"));

        OrvaneFarAheadResend resend(store.env);
        resend.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !resend.isUnderWay(); }, 10000));
        for (const QString& billID : ids + QStringList{water})
            EXPECT_LE(BWBillMerge::latestStamp(*BWBill(store.env).storedCopy(billID)),
                      HybridLogicalClock::boundFor(store.clock.now()))
                << restarted;
        EXPECT_EQ(BWBill(store.env).storedCopy(gas)->value(BillKeys::Notes).toString(), "typed ahead");
        EXPECT_TRUE(BWBillMerge::isDeleted(*BWBill(store.env).storedCopy(phone)));
        EXPECT_EQ(TempFolder::inodeOf(QDir(store.env.defaultDataFolder).filePath(rent + ".plist")), rentBefore);
        EXPECT_FALSE(store.env.stamps->madeStampsFarAheadOf(store.clock.now()));
        EXPECT_EQ(BWStampsMadeUpTo::kept(store.defaults), QString());
    }
}
