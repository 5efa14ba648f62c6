#include "support/SyncModel.h"

#include "platform/PropertyList.h"
#include "store/BWBillRecordKeys.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

QString paymentStamp(const QVariantMap& payment)
{
    return std::max(payment.value(PaymentKeys::LoggedStamp).toString(),
                    payment.value(PaymentKeys::EditedStamp).toString());
}

QVariantMap paymentsByID(const QVariantMap& record)
{
    QVariantMap byID;
    for (const QVariant& entry : record.value(BillKeys::PaymentList).toList())
        byID.insert(entry.toMap().value(PaymentKeys::PaymentID).toString(), entry);
    return byID;
}

QStringList contentStamps(const QVariantMap& record)
{
    QStringList stamps;
    for (const QVariant& stamp : record.value(BillKeys::RemovedPaymentIDs).toMap())
        stamps.append(stamp.toString());
    for (const QVariant& stamp : record.value(BillKeys::FieldStamps).toMap())
        stamps.append(stamp.toString());
    for (const QVariant& entry : record.value(BillKeys::PaymentList).toList())
        stamps.append(paymentStamp(entry.toMap()));
    return stamps;
}

QString latestStamp(const QVariantMap& record)
{
    QString latest = record.value(BillKeys::DeletionStamp).toString();
    for (const QVariant& stamp : record.value(BillKeys::FieldStamps).toMap())
        latest = std::max(latest, stamp.toString());
    for (const QVariant& entry : record.value(BillKeys::PaymentList).toList())
        latest = std::max(latest, paymentStamp(entry.toMap()));
    for (const QVariant& stamp : record.value(BillKeys::RemovedPaymentIDs).toMap())
        latest = std::max(latest, stamp.toString());
    return latest;
}

constexpr qint64 DayMs = 24LL * 60 * 60 * 1000;
// What a payment holds that a user typed.
const QStringList PaymentContent = {PaymentKeys::Amount, PaymentKeys::Date, PaymentKeys::Note};

qint64 wallMsOf(const QString& stamp)
{
    return stamp.section(QLatin1Char('-'), 0, 0).toLongLong();
}

// Whether `stamp` is more than a day after `earlier`. A stamp in the place
// of one far ahead of it in a computer's own file is a change it stamped
// with its clock far ahead, sent again as it is set right: then the change
// counts as made at `stamp`. No stamp of a change goes back otherwise.
bool isFarAhead(const QString& stamp, const QString& earlier)
{
    return wallMsOf(stamp) > wallMsOf(earlier) + DayMs;
}

QString latestNotFarAheadOf(const QStringList& stamps, const QString& stamp)
{
    QString latest;
    for (const QString& held : stamps) {
        if (!isFarAhead(held, stamp))
            latest = std::max(latest, held);
    }
    return latest;
}

// The change sent again in the place of those its computer stamped far ahead.
void sendAgainIn(SyncModel::Versions& versions, const QString& stamp, const QVariant& value)
{
    for (auto it = versions.begin(); it != versions.end();)
        it = isFarAhead(it.key(), stamp) ? versions.erase(it) : std::next(it);
    versions.insert(stamp, value);
}

QString stampOf(const QVariantMap& record, const QString& key)
{
    return record.value(BillKeys::FieldStamps).toMap().value(key).toString();
}

QString describe(const QVariant& value)
{
    if (!value.isValid())
        return QStringLiteral("(none)");
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(Qt::ISODate);
    return value.toString();
}

}  // namespace

QString SyncModel::takeChange(const QString& billID, const QVariantMap& before, const QVariantMap& after)
{
    if (after.isEmpty())
        return {};
    Bill& bill = m_bills[billID];
    const QString latestBefore = latestStamp(before);
    QStringList problems;
    auto checked = [&](const QString& what, const QString& stamp) {
        if (stamp <= latestBefore)
            problems.append(QStringLiteral("%1 of %2 stamped %3, not after %4").arg(what, billID, stamp, latestBefore));
        bill.followed.insert(stamp, contentStamps(before) << before.value(BillKeys::DeletionStamp).toString());
    };
    // A change sent again stays after every change it followed; sent as it
    // was, it counts as seen where it was seen.
    auto sentAgain = [&](const QString& was, const QString& stamp, bool asItWas = false) {
        if (!isFarAhead(was, stamp)) {
            problems.append(QStringLiteral("stamp %1 of %2 went back to %3").arg(was, billID, stamp));
            return false;
        }
        const QString followed = latestNotFarAheadOf(bill.followed.value(was), stamp);
        if (stamp <= followed)
            problems.append(QStringLiteral("%1 of %2 sent again as %3, not after %4, which it followed")
                                .arg(was, billID, stamp, followed));
        if (asItWas && bill.seen.contains(was))
            bill.seen.insert(stamp);
        return true;
    };

    const QVariantMap stampsBefore = before.value(BillKeys::FieldStamps).toMap();
    const QVariantMap stampsAfter = after.value(BillKeys::FieldStamps).toMap();
    for (auto it = stampsAfter.cbegin(); it != stampsAfter.cend(); ++it) {
        const QString stamp = it.value().toString();
        const QString was = stampsBefore.value(it.key()).toString();
        Versions& changes = bill.fieldChanges[it.key()];
        if (stamp < was
            && sentAgain(was, stamp, PropertyList::sameValue(after.value(it.key()), before.value(it.key()))))
            sendAgainIn(changes, stamp, after.value(it.key()));
        // One not after the latest is known already (a file brought back from a backup).
        if (stamp > was && stamp > bill.fields.value(it.key()).stamp)
            checked(it.key(), stamp);
        if (stamp > was)
            changes.insert(stamp, after.value(it.key()));
        if (!changes.isEmpty())
            bill.fields[it.key()] = {changes.lastKey(), changes.last()};
    }

    const QVariantMap paymentsBefore = paymentsByID(before);
    for (const QVariant& entry : after.value(BillKeys::PaymentList).toList()) {
        const QVariantMap payment = entry.toMap();
        const QString id = payment.value(PaymentKeys::PaymentID).toString();
        const QString stamp = paymentStamp(payment);
        const QString was = paymentStamp(paymentsBefore.value(id).toMap());
        Versions& versions = bill.paymentVersions[id];
        const QVariantMap paid = paymentsBefore.value(id).toMap();
        const bool asItWas = std::all_of(PaymentContent.cbegin(), PaymentContent.cend(), [&](const QString& key) {
            return PropertyList::sameValue(payment.value(key), paid.value(key));
        });
        if (stamp < was && sentAgain(was, stamp, asItWas))
            sendAgainIn(versions, stamp, payment);
        if (stamp > was && stamp > paymentStamp(bill.payments.value(id)))
            checked(QStringLiteral("payment ") + id, stamp);
        if (stamp > was)
            versions.insert(stamp, payment);
        if (!versions.isEmpty())
            bill.payments.insert(id, versions.last().toMap());
    }

    const QVariantMap removedBefore = before.value(BillKeys::RemovedPaymentIDs).toMap();
    const QVariantMap removedAfter = after.value(BillKeys::RemovedPaymentIDs).toMap();
    for (auto it = removedAfter.cbegin(); it != removedAfter.cend(); ++it) {
        const QString stamp = it.value().toString(), was = removedBefore.value(it.key()).toString();
        Versions& removals = bill.removals[it.key()];
        if (stamp < was && sentAgain(was, stamp, true))
            sendAgainIn(removals, stamp, {});
        if (!removedBefore.contains(it.key()) && stamp > bill.removed.value(it.key()))
            checked(QStringLiteral("removal of ") + it.key(), stamp);
        if (!removedBefore.contains(it.key()))
            removals.insert(stamp, {});
        if (!removals.isEmpty())
            bill.removed.insert(it.key(), removals.lastKey());
    }

    const QString deletion = after.value(BillKeys::DeletionStamp).toString();
    const QString deletionWas = before.value(BillKeys::DeletionStamp).toString();
    // One of a bill known only by its id, sent again, holds over what was
    // stamped before it as sent again.
    if (!deletion.isEmpty() && deletion < deletionWas && sentAgain(deletionWas, deletion)
        && bill.seenBefore == deletionWas)
        bill.seenBefore = deletion;
    // Every deletion counts, whichever is stamped last.
    if (deletion > deletionWas && !bill.deletions.contains(deletion)) {
        checked(QStringLiteral("deletion"), deletion);
        bill.deletions.insert(deletion);
        // What the computer held as it deleted: its file before the
        // operation and what the operation stamped before the deletion.
        for (const QString& stamp : contentStamps(before) + contentStamps(after)) {
            if (stamp < deletion)
                bill.seen.insert(stamp);
        }
        if (before.isEmpty())
            bill.seenBefore = std::max(bill.seenBefore, deletion);
    }
    return problems.join(QLatin1Char('\n'));
}

bool SyncModel::isDeleted(const QString& billID) const
{
    const Bill& bill = m_bills[billID];
    if (bill.deletions.isEmpty())
        return false;
    QStringList changes;
    for (const Field& field : bill.fields)
        changes.append(field.stamp);
    for (const QVariantMap& payment : payments(billID))
        changes.append(paymentStamp(payment));
    changes.append(bill.removed.values());
    return std::all_of(changes.cbegin(), changes.cend(),
                       [&](const QString& stamp) { return stamp < bill.seenBefore || bill.seen.contains(stamp); });
}

QMap<QString, QVariantMap> SyncModel::payments(const QString& billID) const
{
    const Bill& bill = m_bills[billID];
    QMap<QString, QVariantMap> held;
    for (auto it = bill.payments.cbegin(); it != bill.payments.cend(); ++it) {
        if (!bill.removed.contains(it.key()))
            held.insert(it.key(), it.value());
    }
    return held;
}

double SyncModel::balance(const QString& billID) const
{
    const Bill& bill = m_bills[billID];
    const Field set = bill.fields.value(BillKeys::BalanceSet);
    double balance = set.value.toDouble();
    for (auto it = bill.payments.cbegin(); it != bill.payments.cend(); ++it) {
        const bool loggedAfterSet = it->value(PaymentKeys::LoggedStamp).toString() > set.stamp;
        const double share = it->value(PaymentKeys::BalanceReduction).toDouble();
        const auto removal = bill.removed.constFind(it.key());
        if (removal == bill.removed.cend() && loggedAfterSet)
            balance -= share;
        else if (removal != bill.removed.cend() && !loggedAfterSet && *removal > set.stamp)
            balance += share;  // set with it paid, and removed since
    }
    return balance;
}

QString SyncModel::differenceFrom(const QString& billID, const QVariantMap& stored, const SameValue& sameValue) const
{
    const Bill& bill = m_bills[billID];
    // The totals and the last payment follow the payments (below).
    static const QStringList followPayments = {BillKeys::TotalPaid, BillKeys::Average, BillKeys::LastPayment};
    for (auto it = bill.fields.cbegin(); it != bill.fields.cend(); ++it) {
        if (followPayments.contains(it.key()))
            continue;
        const QVariant value = stored.value(it.key());
        if (value.isValid() != it->value.isValid() || (value.isValid() && !sameValue(value, it->value)))
            return QStringLiteral("%1 is %2 (%3), not %4 (%5)")
                .arg(it.key(), describe(value), stampOf(stored, it.key()), describe(it->value), it->stamp);
    }
    const QMap<QString, QVariantMap> expected = payments(billID);
    const QVariantMap held = paymentsByID(stored);
    if (QStringList(held.keys()) != QStringList(expected.keys()))
        return QStringLiteral("payments %1, not %2").arg(held.keys().join(','), expected.keys().join(','));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariantMap payment = held.value(it.key()).toMap();
        for (const QString& key : PaymentContent)
            if (!sameValue(payment.value(key), it->value(key)))
                return QStringLiteral("payment %1's %2 is %3, not %4")
                    .arg(it.key(), key, describe(payment.value(key)), describe(it->value(key)));
    }
    if (!expected.isEmpty()) {
        double total = 0.0;
        QDateTime last;
        for (const QVariantMap& payment : expected) {
            total += payment.value(PaymentKeys::Amount).toDouble();
            last = std::max(last, payment.value(PaymentKeys::Date).toDateTime());
        }
        if (std::abs(stored.value(BillKeys::TotalPaid).toDouble() - total) > 1e-6)
            return QStringLiteral("TotalPaid is %1, not %2")
                .arg(stored.value(BillKeys::TotalPaid).toDouble())
                .arg(total);
        if (!sameValue(stored.value(BillKeys::LastPayment), last))
            return QStringLiteral("LastPayment is %1, not %2")
                .arg(describe(stored.value(BillKeys::LastPayment)), describe(last));
    }
    if (stored.contains(BillKeys::Balance)
        && std::abs(stored.value(BillKeys::Balance).toDouble() - balance(billID)) > 1e-6)
        return QStringLiteral("Balance is %1, not %2")
            .arg(stored.value(BillKeys::Balance).toDouble())
            .arg(balance(billID));
    return {};
}
