// What this computer stamped while its clock ran more than a day ahead: the
// others hold it back, so it goes out again, stamped sanely, once the clock
// is set right.
#include "store/BWBill.h"

#include "platform/HybridLogicalClock.h"
#include "platform/Log.h"
#include "store/BWBillFileCache.h"
#include "store/BWBillIndex.h"
#include "store/BWBillMerge.h"
#include "store/BWBillRecordKeys.h"
#include "store/BWStampsMadeUpTo.h"

bool BWBill::sendAgainWhatWasStampedFarAhead()
{
    HybridLogicalClock& stamps = stampClock();
    const QString folder = dataFolder();
    if (folder.isEmpty() || !stamps.madeStampsFarAheadOf(now()))
        return true;
    const BWBillIndex index(folder);
    const QStringList deleted = index.ids(IndexKeys::DeletedBills);
    QStringList billIDs = index.ids(IndexKeys::ActiveBills) + index.ids(IndexKeys::ArchivedBills) + deleted;
    billIDs.removeDuplicates();
    QStringList paths;
    for (const QString& billID : std::as_const(billIDs))
        paths.append(billFilePath(folder, billID));
    // Parsed on the worker threads; most files are cached already.
    const QList<PropertyList::ReadResult> files = BWBillFileCache::shared().read(paths, BWBillFileCache::Scope::Some);
    const QString bound = HybridLogicalClock::boundFor(now());
    bool allSent = true;
    for (qsizetype i = 0; i < billIDs.size(); ++i) {
        if (!files.at(i).ok() || files.at(i).value.typeId() != QMetaType::QVariantMap)
            continue;
        const QString& billID = billIDs.at(i);
        const QVariantMap stored = BWBillMerge::storedCopyOf(files.at(i).value.toMap(), deleted.contains(billID));
        if (BWBillMerge::latestStamp(stored) <= bound)
            continue;
        Log::line(QStringLiteral("Bill %1 was stamped while the clock ran far ahead; sending it again").arg(billID));
        const QVariantMap again = BWBillMerge::restampedAfter(stored, bound, nextStamp(stored));
        allSent = writeRecordFile(billID, again) && listAndHandOn(billID, again, std::nullopt) && allSent;
    }
    // A bill that could not be written is tried again at the next pass, in
    // this run or the next.
    if (!allSent)
        return false;
    stamps.sentAgainStampsFarAheadOf(now());
    return BWStampsMadeUpTo::keep(m_env);
}
