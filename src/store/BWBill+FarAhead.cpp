// What this computer stamped while its clock ran more than a day ahead: the
// others hold it back, so it goes out again, stamped sanely, once the clock
// is set right.
#include "store/BWBill.h"

#include "platform/HybridLogicalClock.h"
#include "platform/Log.h"
#include "store/BWBillMerge.h"

bool BWBill::sendAgainIfStampedFarAhead(const QString& billID)
{
    // Read again here: the bill may have changed since it was found.
    const std::optional<QVariantMap> stored = storedCopy(billID);
    const QString bound = HybridLogicalClock::boundFor(now());
    if (!stored || BWBillMerge::latestStamp(*stored) <= bound)
        return true;
    Log::line(QStringLiteral("Bill %1 was stamped while the clock ran far ahead; sending it again").arg(billID));
    const QVariantMap again = restampedFarAhead(*stored, std::nullopt);
    return writeRecordFile(billID, again) && listAndHandOn(billID, again, std::nullopt);
}

QVariantMap BWBill::restampedFarAhead(const QVariantMap& stored, const std::optional<QVariantMap>& replaced) const
{
    const QString bound = HybridLogicalClock::boundFor(now());
    if (replaced)
        stampClock().observe(BWBillMerge::latestStampUpTo(*replaced, bound), now());
    if (BWBillMerge::latestStamp(stored) <= bound)
        return stored;
    return BWBillMerge::restampedAfter(stored, bound, nextStamp(stored));
}
