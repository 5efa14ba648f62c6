#include "sync/OrvaneCloudManager.h"

#include "platform/BWUIDMaker.h"
#include "platform/HybridLogicalClock.h"
#include "platform/PackedList.h"
#include "platform/PropertyList.h"
#include "store/BWBillMerge.h"
#include "store/BWBillRecordKeys.h"
#include "store/BWFirebaseNodeForm.h"
#include "support/FakeFirebaseServer.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

const QDateTime Noon(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc());

}  // namespace

TEST(CloudRecordConversionTest, BillBecomesARecordAndBack)
{
    const QString billID = BWUIDMaker::makeUID();
    const QVariantMap bill{{BillKeys::Name, QStringLiteral("Loan")},
                           {BillKeys::Bid, billID},
                           {BillKeys::DueDate, Noon.addDays(3)},          // moved for display
                           {BillKeys::AbsoluteDueDate, Noon.addDays(1)},  // the real one
                           {BillKeys::HumanDueDate, QStringLiteral("Due in 3 days")},
                           {BillKeys::Repeat, QVariantList{1, 2}},
                           {BillKeys::Rev, 25.0},
                           {BillKeys::PaymentList, QVariantList{QVariantMap{{PaymentKeys::Date, Noon}}}},
                           {BillKeys::RemovedPayments, QStringList{QStringLiteral("1709640000 5 old")}},
                           {BillKeys::SyncModificationDate, Noon},
                           {BillKeys::ModificationDateForFirebase, 1.0}};
    const CloudRecord record = OrvaneCloudManager::convertBill(bill, Noon, CloudRecord());
    const QVariantMap& fields = record.fields;
    EXPECT_EQ(fields.value(BillKeys::DueDate).toDateTime(), Noon.addDays(1));
    for (const QString& key : {BillKeys::AmountVaries, BillKeys::IsArchived, BillKeys::IsIncome})
        EXPECT_EQ(fields.value(key), QVariant(false)) << key.toStdString();
    EXPECT_EQ(fields.value("PaymentListAmounts").toList(), QVariantList{0.0});
    EXPECT_EQ(fields.value("PaymentListNotes").toList(), QVariantList{QString()});
    EXPECT_EQ(fields.value("Rev").toDouble(), 25.0);
    EXPECT_EQ(fields.value("type").toInt(), 1);
    EXPECT_EQ(fields.value("localModificationDate").toDateTime(), Noon);
    // Every stored key travels; the display keys and keys the bill lacks do not.
    for (const QString& key : {BillKeys::AbsoluteDueDate, BillKeys::HumanDueDate, BillKeys::Notes})
        EXPECT_FALSE(fields.contains(key)) << key.toStdString();
    for (const QString& key : {BillKeys::SyncModificationDate, BillKeys::ModificationDateForFirebase,
                               BillKeys::RemovedPayments, BillKeys::PaymentList})
        EXPECT_TRUE(fields.contains(key)) << key.toStdString();

    const QVariantMap back = OrvaneCloudManager::convertRecordintoBill(record, QStringLiteral("/data"));
    EXPECT_EQ(back.value(BillKeys::Name).toString(), "Loan");
    EXPECT_EQ(back.value(BillKeys::DueDate).toDateTime(), Noon.addDays(1));
    EXPECT_EQ(back.value(BillKeys::Rev).toDouble(), 25.0);
    EXPECT_EQ(back.value(BillKeys::SyncModificationDate).toDateTime(), Noon);
    EXPECT_EQ(back.value(BillKeys::PaymentList).toList().size(), 1);
    EXPECT_EQ(back.value(BillKeys::RemovedPayments).toStringList(), QStringList{"1709640000 5 old"});

    // Without its own date, a record of an earlier version is as new as the
    // server says.
    CloudRecord unstamped = record;
    unstamped.fields.remove("localModificationDate");
    unstamped.fields.remove(BillKeys::SyncModificationDate);
    unstamped.modificationDate = Noon.addSecs(5);
    EXPECT_EQ(OrvaneCloudManager::convertRecordintoBill(unstamped, QString()).value(BillKeys::SyncModificationDate),
              QVariant(Noon.addSecs(5)));
}

// Every key comes back as the bill stores it, of the type it is stored as,
// and none the bill lacks is made up on the way.
TEST(CloudRecordConversionTest, EveryKeyComesBackOfItsStoredTypeAndNoneIsAdded)
{
    const QString billID = BWUIDMaker::makeUID();
    struct Case
    {
        QVariantMap bill;
        QStringList absentBack;
    } cases[] = {
        {{{BillKeys::Bid, billID}, {BillKeys::AmountVaries, 0}, {BillKeys::IsArchived, false}, {BillKeys::IsIncome, true}},
         {BillKeys::PaymentList, BillKeys::Rev}},
        {{{BillKeys::Bid, billID}, {BillKeys::AmountVaries, 1}, {BillKeys::Rev, 0}, {BillKeys::PaymentList, QVariantList()}},
         {}},
        // Flags go as NO for earlier versions, but come back only where the bill had them.
        {{{BillKeys::Bid, billID}, {BillKeys::PaymentList, QVariantList{QVariantMap{{PaymentKeys::Amount, 5.0}}}}},
         {BillKeys::AmountVaries, BillKeys::IsArchived, BillKeys::IsIncome, BillKeys::Repeat}},
    };
    for (const Case& c : cases) {
        const QVariantMap back = OrvaneCloudManager::convertRecordintoBill(
            OrvaneCloudManager::convertBill(c.bill, Noon, CloudRecord()), QString());
        for (auto it = c.bill.cbegin(); it != c.bill.cend(); ++it) {
            EXPECT_EQ(back.value(it.key()), it.value()) << it.key().toStdString();
            EXPECT_EQ(back.value(it.key()).typeId(), it.value().typeId()) << it.key().toStdString();
        }
        for (const QString& key : c.absentBack)
            EXPECT_FALSE(back.contains(key)) << key.toStdString();
    }
}

// A record comes back from its Firebase node as the server serves it byte
// for byte: every key of its stored type, none added, none lost.
TEST(CloudRecordConversionTest, EveryRecordComesBackFromItsFirebaseNodeByteForByte)
{
    const QString billID = BWUIDMaker::makeUID();
    // Dates as files give them back (Qt::UTC), so that the payments can be held packed.
    const QVariantMap moved{{PaymentKeys::Amount, 20.0}, {PaymentKeys::Date, Noon.addMSecs(250).toUTC()},
                            {PaymentKeys::DueDateBeforePayment, Noon.addDays(-30).toUTC()}, {PaymentKeys::MovedDueDate, true},
                            {PaymentKeys::BalanceReduction, 0.0}};
    const QVariantMap records[] = {
        {{BillKeys::Bid, billID}, {BillKeys::Name, QStringLiteral("Rent")}, {BillKeys::Amount, 5.0},
         {BillKeys::Balance, 1200.5}, {BillKeys::AmountVaries, qlonglong(0)}, {BillKeys::PayType, qlonglong(2)},
         {BillKeys::IsArchived, false}, {BillKeys::DueDate, Noon}, {BillKeys::LastPayment, PropertyList::distantPast()},
         {BillKeys::ModificationDateForFirebase, 1709640000.0}, {QStringLiteral("OlderDate"), Noon},
         {QStringLiteral("OlderData"), QByteArray("\0\xff", 2)}},
        // A payment without Amount or Date gains neither.
        {{BillKeys::Bid, billID}, {BillKeys::Repeat, QVariantList{qlonglong(1), qlonglong(2)}},
         {BillKeys::PaymentList, QVariantList{moved, QVariantMap{{PaymentKeys::Note, QStringLiteral("cash")}}}}},
        // Empty containers, which the server drops, and numbers at dated keys.
        {{BillKeys::Bid, billID}, {BillKeys::PaymentList, QVariantList()}, {BillKeys::Tags, QVariantList()},
         {BillKeys::RemovedPaymentIDs, QVariantMap()}, {BillKeys::DueDate, qlonglong(7)},
         {BillKeys::RemovedPaymentShares, QVariantMap{{billID, QVariantMap{{PaymentKeys::BalanceReduction, 3.0}}}}}},
    };
    for (const QVariantMap& record : records) {
        // A record read from its file holds its payments packed; its node is the same.
        QVariantMap asRead = record;
        PackedList::packValuesOf(asRead);
        EXPECT_EQ(PackedList::in(asRead.value(BillKeys::PaymentList)) != nullptr,
                  !record.value(BillKeys::PaymentList).toList().isEmpty());
        for (const QVariantMap& form : {record, asRead}) {
            const QVariantMap node = FakeFirebaseServer::served(BWFirebaseNodeForm::nodeOf(form)).toMap();
            EXPECT_EQ(PropertyList::serialize(BWFirebaseNodeForm::recordOf(node)), PropertyList::serialize(record));
        }
    }
    // Peers read the node as before: dates as seconds, Amount 0 in every payment.
    const QVariantMap node = BWFirebaseNodeForm::nodeOf(records[1]);
    const QVariantList payments = node.value(BillKeys::PaymentList).toList();
    EXPECT_EQ(payments.at(0).toMap().value(PaymentKeys::Date), QVariant(Noon.toSecsSinceEpoch() + 0.25));
    EXPECT_EQ(payments.at(1).toMap().value(PaymentKeys::Amount), QVariant(qlonglong(0)));
    // A node of an earlier version, without StoredTypes, reads as it did.
    QVariantMap earlier = FakeFirebaseServer::served(node).toMap();
    earlier.remove(BillKeys::FirebaseStoredTypes);
    const QVariantList read = BWFirebaseNodeForm::recordOf(earlier).value(BillKeys::PaymentList).toList();
    EXPECT_EQ(read.at(0).toMap().value(PaymentKeys::Date), QVariant(Noon.addMSecs(250)));
    EXPECT_EQ(read.at(1).toMap().value(PaymentKeys::Amount), QVariant(qlonglong(0)));
    // Nor are its notes read once such a version changed the bill.
    QVariantMap changed = FakeFirebaseServer::served(BWFirebaseNodeForm::nodeOf(records[0])).toMap();
    changed.insert(BillKeys::ModificationStamp, QStringLiteral("later"));
    EXPECT_EQ(BWFirebaseNodeForm::recordOf(changed).value(BillKeys::Amount).typeId(), QMetaType::LongLong);
}

TEST(CloudRecordConversionTest, LocalAndCloudCopiesAreComparedByTheMergeRule)
{
    const QString billID = BWUIDMaker::makeUID();
    const auto stamp = [](int second) {
        return HybridLogicalClock::stampOf(Noon.addSecs(second).toMSecsSinceEpoch(), 0, BWUIDMaker::makeUID());
    };
    const QVariantMap local{
        {BillKeys::Bid, billID},
        {BillKeys::Notes, QStringLiteral("local")},
        {BillKeys::Amount, 5.0},
        {BillKeys::FieldStamps, QVariantMap{{BillKeys::Notes, stamp(2)}, {BillKeys::Amount, stamp(0)}}}};
    QVariantMap cloud = local;
    cloud.insert(BillKeys::Amount, 7.0);
    cloud.insert(BillKeys::FieldStamps, QVariantMap{{BillKeys::Notes, stamp(0)}, {BillKeys::Amount, stamp(1)}});
    // Each holds a change the other lacks: each way something goes.
    EXPECT_TRUE(OrvaneCloudManager::shouldSaveRecordLocally(local, cloud));
    EXPECT_TRUE(OrvaneCloudManager::shouldSaveRecordToCloud(local, cloud));
    // A copy that holds all the other does goes one way only, and an equal one nowhere.
    const QVariantMap merged = BWBillMerge::merged(local, cloud);
    EXPECT_FALSE(OrvaneCloudManager::shouldSaveRecordLocally(merged, cloud));
    EXPECT_TRUE(OrvaneCloudManager::shouldSaveRecordToCloud(merged, cloud));
    EXPECT_FALSE(OrvaneCloudManager::shouldSaveRecordLocally(merged, merged));
    EXPECT_FALSE(OrvaneCloudManager::shouldSaveRecordToCloud(merged, merged));
    // Nothing on one side: the other's copy goes there.
    EXPECT_TRUE(OrvaneCloudManager::shouldSaveRecordLocally(std::nullopt, cloud));
    EXPECT_TRUE(OrvaneCloudManager::shouldSaveRecordToCloud(local, std::nullopt));
    EXPECT_TRUE(OrvaneCloudManager::recordIsAnIndexFileWithRecordName(IndexKeys::DeletedBills));
    EXPECT_FALSE(OrvaneCloudManager::recordIsAnIndexFileWithRecordName(IndexKeys::ArchivedBills));
}
