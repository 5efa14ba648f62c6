// Changes stamped by a clock far ahead: held back on the way in, stamped
// again by the computer that made them once its clock is right.
#include "store/BWBillMerge.h"

#include "platform/HybridLogicalClock.h"
#include "store/BWBillRecordKeys.h"

namespace {

// The stamps held back: those after `after`, of `device` alone when one is named.
struct Bound
{
    QString after;
    QString device;

    // A stamp of an earlier version's record comes from a date it held (a
    // payment's date may lie ahead), never from a clock: no bound holds it.
    bool holdsBack(const QString& stamp) const
    {
        const QString madeBy = HybridLogicalClock::deviceOf(stamp);
        return stamp > after && madeBy != HybridLogicalClock::noDevice() && (device.isEmpty() || madeBy == device);
    }
};

// `stamps` (key -> stamp) with each stamp after `bound` made `stamp`, or
// left out when `stamp` is empty.
QVariantMap boundedStamps(const QVariantMap& stamps, const Bound& bound, const QString& stamp, QStringList* dropped)
{
    QVariantMap result;
    for (auto it = stamps.cbegin(); it != stamps.cend(); ++it) {
        if (!bound.holdsBack(it.value().toString()))
            result.insert(it.key(), it.value());
        else if (!stamp.isEmpty())
            result.insert(it.key(), stamp);
        else if (dropped)
            dropped->append(it.key());
    }
    return result;
}

// The totals followed payments that wait, and what they were before those
// is not in this copy: it leaves them out, so the receiver's stand.
void withoutWaitingTotals(QVariantMap& record)
{
    QVariantMap stamps = record.value(BillKeys::FieldStamps).toMap();
    for (const QString& key : {BillKeys::TotalPaid, BillKeys::Average, BillKeys::LastPayment}) {
        record.remove(key);
        stamps.remove(key);
    }
    record.insert(BillKeys::FieldStamps, stamps);
}

// The record's stamps after `bound` made `stamp`, or what they stamp left
// out when `stamp` is empty. `versions`: the stamp of each field, payment and
// removal the record holds, by its key in what a deletion saw.
QVariantMap bounded(const QVariantMap& record, const Bound& bound, const QString& stamp,
                    const QVariantMap& versions = {})
{
    QVariantMap result = record;
    QStringList droppedFields;
    result.insert(BillKeys::FieldStamps,
                  boundedStamps(record.value(BillKeys::FieldStamps).toMap(), bound, stamp, &droppedFields));
    for (const QString& key : std::as_const(droppedFields))
        result.remove(key);
    // A copy held back whole would otherwise carry the dates of its last
    // change, and a balance without the set it follows: taken over as an
    // earlier version's record, they would make a balance set far ahead
    // that no bound holds. What is left sets them again.
    if (droppedFields.contains(BillKeys::BalanceSet))
        result.remove(BillKeys::Balance);
    if (stamp.isEmpty()) {
        for (const QString& key :
             {BillKeys::ModificationStamp, BillKeys::SyncModificationDate, BillKeys::ModificationDateForFirebase})
            result.remove(key);
    }
    if (record.contains(BillKeys::RemovedPaymentIDs))
        result.insert(BillKeys::RemovedPaymentIDs,
                      boundedStamps(record.value(BillKeys::RemovedPaymentIDs).toMap(), bound, stamp, nullptr));
    if (record.contains(BillKeys::PaymentList)) {
        QVariantList payments;
        bool waiting = false;
        for (const QVariant& entry : record.value(BillKeys::PaymentList).toList()) {
            QVariantMap payment = entry.toMap();
            const QVariantMap stamps
                = boundedStamps({{PaymentKeys::LoggedStamp, payment.value(PaymentKeys::LoggedStamp)},
                                 {PaymentKeys::EditedStamp, payment.value(PaymentKeys::EditedStamp)}},
                                bound, stamp, nullptr);
            if (!stamps.contains(PaymentKeys::LoggedStamp) || !stamps.contains(PaymentKeys::EditedStamp)) {
                waiting = true;
                continue;  // logged or edited far ahead: the whole payment waits
            }
            payment.insert(PaymentKeys::LoggedStamp, stamps.value(PaymentKeys::LoggedStamp));
            if (payment.contains(PaymentKeys::EditedStamp))
                payment.insert(PaymentKeys::EditedStamp, stamps.value(PaymentKeys::EditedStamp));
            payments.append(payment);
        }
        result.insert(BillKeys::PaymentList, payments);
        if (waiting && payments.isEmpty())
            withoutWaitingTotals(result);
    }
    // Sent again, a deletion saw the very versions sent again with it that it
    // had seen; of one changed since, or held back, it saw nothing. One that
    // saw nothing else says so: without what it saw, it would read as an
    // earlier version's deletion, which holds over everything before it.
    if (record.contains(BillKeys::DeletionSeen)) {
        const QVariantMap seenThen = record.value(BillKeys::DeletionSeen).toMap();
        QVariantMap seen = boundedStamps(seenThen, bound, QString(), nullptr);
        for (auto it = seenThen.cbegin(); it != seenThen.cend() && !stamp.isEmpty(); ++it) {
            // The deletion of a bill known only by its id holds over every
            // change stamped before it, sent again as well.
            const bool sentAgainWithIt = it.key() == BillKeys::SeenBeforeKey || versions.value(it.key()) == it.value();
            if (bound.holdsBack(it.value().toString()) && sentAgainWithIt)
                seen.insert(it.key(), stamp);
        }
        if (seen.isEmpty())
            seen.insert(BillKeys::SeenBeforeKey, HybridLogicalClock::origin());
        result.insert(BillKeys::DeletionSeen, seen);
    }
    if (bound.holdsBack(record.value(BillKeys::DeletionStamp).toString())) {
        // What the deletion saw waits with it.
        if (stamp.isEmpty()) {
            result.remove(BillKeys::DeletionStamp);
            result.remove(BillKeys::DeletionSeen);
        } else {
            result.insert(BillKeys::DeletionStamp, stamp);
        }
    }
    return result;
}

}  // namespace

QVariantMap BWBillMerge::withoutStampsAfter(const QVariantMap& record, const QString& bound)
{
    if (latestStamp(record) <= bound)
        return record;
    QVariantMap result = bounded(takenOver(record), {bound, QString()}, QString());
    completeDerivedKeys(result);
    return result;
}

QVariantMap BWBillMerge::restampedAfter(const QVariantMap& record, const QString& bound, const QString& stamp)
{
    if (latestStamp(record) <= bound)
        return record;
    const QVariantMap current = takenOver(record);
    QVariantMap versions = current;
    versions.remove(BillKeys::DeletionSeen);
    QVariantMap result = bounded(current, {bound, QString()}, stamp, seenBy(versions));
    completeDerivedKeys(result);
    return result;
}

QVariantMap BWBillMerge::withoutOwnStampsAfter(const QVariantMap& record, const QString& bound, const QString& deviceID)
{
    if (latestStamp(record) <= bound || deviceID.isEmpty())
        return record;
    QVariantMap result = bounded(takenOver(record), {bound, deviceID}, QString());
    completeDerivedKeys(result);
    return result;
}

QString BWBillMerge::latestStampUpTo(const QVariantMap& record, const QString& bound)
{
    return latestStamp(withoutStampsAfter(record, bound));
}

bool BWBillMerge::lacksWaitingField(const QVariantMap& incoming, const QVariantMap& merged)
{
    if (isDeleted(merged))
        return false;
    const QVariantMap current = takenOver(incoming);
    for (const QString& key : fieldKeys(current)) {
        // A field taken out has a stamp and no value; one never had, neither.
        if (current.contains(key) && needsStamp(key, current) && !merged.contains(key)
            && stampOf(merged, key).isEmpty())
            return true;
    }
    return false;
}
