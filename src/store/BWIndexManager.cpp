#include "store/BWIndexManager.h"

#include <QSet>

#include "platform/Log.h"
#include "platform/PackedList.h"
#include "store/BWBillRecordKeys.h"

namespace {

// The moments that may fall in a local month: a local time is never more
// than a day and a few hours off UTC, so a moment more than two days outside
// the month's UTC days is outside its local days too. Telling those apart
// spares the costly local-time conversion for all but the few payments near
// the month.
struct UtcWindow {
    qint64 startMs = 0, endMs = 0;
    bool contains(const QDateTime& moment) const
    {
        const qint64 at = moment.toMSecsSinceEpoch();
        return at >= startMs && at < endMs;
    }
};

UtcWindow windowAround(const BWIndexManager::YearMonth& month)
{
    constexpr qint64 TwoDaysMs = 2 * 24 * 3600 * 1000;
    const QDate first(month.year, month.month, 1);
    return {QDateTime(first, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() - TwoDaysMs,
            QDateTime(first.addMonths(1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() + TwoDaysMs};
}

bool hasPayments(const QVariantMap& bill)
{
    return bill.value(BillKeys::LastPayment).toDateTime().isValid()
           && PackedList::itemCount(bill.value(BillKeys::PaymentList)) > 0;
}

}  // namespace

BWIndexManager::MonthTotals BWIndexManager::calculateTotalPaidinArray(const QVariantList& bills,
                                                                      const QDateTime& date)
{
    const YearMonth month = localMonthOf(date);
    totalPaymentsThisMonth = 0;
    MonthTotals totals;
    QSet<QString> seenIDs;
    for (const QVariant& entry : bills) {
        const QVariantMap bill = entry.toMap();
        const QString billID = bill.value(BillKeys::Bid).toString();
        // A record without an id has no copies to be confused with.
        if (!billID.isEmpty()) {
            if (seenIDs.contains(billID))
                continue;
            seenIDs.insert(billID);
        }
        const bool income = bill.value(BillKeys::IsIncome).toBool();
        if (income)
            Log::line(QStringLiteral("GOT AN INCOME, %1").arg(billID));
        if (!hasPayments(bill))
            continue;
        const double paid = totalPaidIn(bill.value(BillKeys::PaymentList), month);
        (income ? totals.incomeTotal : totals.billsTotal) += paid;
    }
    totals.paymentsCounted = totalPaymentsThisMonth;
    return totals;
}

double BWIndexManager::parseTotalPaidThisInPaymentList(const QVariantList& paymentList,
                                                       const YearMonth& currentComponents)
{
    return totalPaidIn(paymentList, currentComponents);
}

// The side bar reads the date of every payment of every item: each is read
// where it stands, as making the payments whole costs more than the test.
double BWIndexManager::totalPaidIn(const QVariant& payments, const YearMonth& currentComponents)
{
    double sum = 0;
    const UtcWindow nearMonth = windowAround(currentComponents);
    static const QStringList fieldsRead{PaymentKeys::Date, PaymentKeys::Amount};
    PackedList::visitFields(payments, fieldsRead, [&](const QVariantList& fields) {
        const QVariant& date = fields.at(0);
        const QDateTime paidOn = date.typeId() == QMetaType::QDateTime
                                     ? *static_cast<const QDateTime*>(date.constData())
                                     : date.toDateTime();
        if (!paidOn.isValid() || !nearMonth.contains(paidOn))
            return;
        const YearMonth month = localMonthOf(paidOn);
        if (month.year != currentComponents.year || month.month != currentComponents.month)
            return;
        sum += fields.at(1).toDouble();
        ++totalPaymentsThisMonth;
    });
    return sum;
}

BWIndexManager::YearMonth BWIndexManager::localMonthOf(const QDateTime& moment) const
{
    const QDate day = m_localDates.dateOf(moment);
    return {day.year(), day.month()};
}
