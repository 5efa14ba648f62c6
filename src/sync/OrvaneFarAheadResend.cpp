#include "sync/OrvaneFarAheadResend.h"

#include <QDir>
#include <QPointer>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

#include "platform/BWUIDMaker.h"
#include "platform/HybridLogicalClock.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "store/BWBill.h"
#include "store/BWBillIndex.h"
#include "store/BWBillMerge.h"
#include "store/BWBillRecordKeys.h"
#include "store/BWDataFolder.h"
#include "store/BWStampsMadeUpTo.h"

OrvaneFarAheadResend::OrvaneFarAheadResend(const BWStoreEnvironment& env, QObject* parent)
    : QObject(parent)
    , m_env(env)
{
}

void OrvaneFarAheadResend::start()
{
    // Asked at every pass: the data folder is looked for only when there is anything to send.
    if (m_underWay || !m_env.stampClock().madeStampsFarAheadOf(m_env.now()))
        return;
    const QString folder = BWDataFolder(m_env).path();
    if (folder.isEmpty())
        return;
    m_underWay = true;
    QPointer<OrvaneFarAheadResend> self(this);
    QtConcurrent::run(&OrvaneFarAheadResend::billsStampedAfter, folder, HybridLogicalClock::boundFor(m_env.now()))
        .then(this, [self](const QStringList& billIDs) {
            if (self)
                self->sendAgain(billIDs);
        });
}

QStringList OrvaneFarAheadResend::billsStampedAfter(const QString& dataFolder, const QString& bound)
{
    const BWBillIndex index(dataFolder);
    const QStringList deletedList = index.ids(IndexKeys::DeletedBills);
    const QSet<QString> deleted(deletedList.cbegin(), deletedList.cend());
    QStringList billIDs = index.ids(IndexKeys::ActiveBills) + index.ids(IndexKeys::ArchivedBills) + deletedList;
    billIDs.removeDuplicates();
    QStringList found;
    // One file at a time: thousands parsed at once would be held at once.
    for (const QString& billID : std::as_const(billIDs)) {
        if (!BWUIDMaker::isValidUID(billID))
            continue;
        const PropertyList::ReadResult file
            = PropertyList::read(QDir(dataFolder).filePath(billID + DataFolderFiles::BillFileExtension));
        if (!file.ok() || file.value.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap stored = BWBillMerge::storedCopyOf(file.value.toMap(), deleted.contains(billID));
        if (BWBillMerge::latestStamp(stored) > bound)
            found.append(billID);
    }
    return found;
}

void OrvaneFarAheadResend::sendAgain(const QStringList& billIDs)
{
    const auto allSent = std::make_shared<bool>(true);
    for (const QString& billID : billIDs) {
        m_turns.append([this, billID, allSent] {
            if (!BWBill(m_env).sendAgainIfStampedFarAhead(billID))
                *allSent = false;
        });
    }
    m_turns.append([this, allSent] { finish(*allSent); });
}

void OrvaneFarAheadResend::finish(bool allSent)
{
    m_underWay = false;
    if (!allSent) {
        Log::line(QStringLiteral("Could not store every bill stamped while the clock ran far ahead"));
        return;
    }
    m_env.stampClock().sentAgainStampsFarAheadOf(m_env.now());
    // A failure is logged there; the next run then sends nothing new again.
    BWStampsMadeUpTo::keep(m_env);
}
