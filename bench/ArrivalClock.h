#pragma once

// Changes of another computer landing in the shared folder while a step
// runs, one after another, each timed from its landing until the bill file
// here holds it. The sync service that brings them is another program, so
// they land from a thread of their own, which also watches the bill files
// (by their stamps, then their names) and so costs the GUI thread nothing.
//
//     ArrivalClock arrivals(seed, dataFolder, bills, 1000);
//     arrivals.begin();
//     ... the step ...
//     arrivals.endLandings();
//     QTest::qWaitFor([&] { return arrivals.settled(); });
//     arrivals.summary();  // "longest 0.42 s of 6 landed, all written"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "SyncFolderSeed.h"
#include "platform/FileStamp.h"

class ArrivalClock
{
public:
    // Prepares a change of each of `bills` (named after `firstChange` on),
    // written whole beside the shared folder, ready to land.
    ArrivalClock(SyncFolderSeed& seed, const QString& dataFolder, const QStringList& bills, int firstChange,
                 const QDateTime& date)
        : m_seed(seed)
        , m_dataFolder(dataFolder)
    {
        for (const QString& id : bills) {
            const int change = firstChange + int(m_changes.size());
            const QString path = m_prepared.filePath(id + ".plist");
            seed.prepareChangeElsewhere(id, change, date, path);
            m_changes.append({id, change, path});
        }
    }
    ~ArrivalClock()
    {
        endLandings();
        if (m_thread.joinable())
            m_thread.join();
    }

    // Lands the first change now, and each next one a little after the one
    // before was written, until endLandings().
    void begin()
    {
        m_thread = std::thread([this] { run(); });
    }
    void endLandings() { m_landing = false; }
    // No change landed is waiting to be written.
    bool settled() const { return m_waiting == 0; }

    QString summary() const
    {
        std::lock_guard lock(m_mutex);
        const double longest
            = m_latenciesMs.isEmpty() ? 0 : *std::max_element(m_latenciesMs.cbegin(), m_latenciesMs.cend());
        return QStringLiteral("arrival written: longest %1 s of %2 landed, %3 (< 2 s)")
            .arg(longest / 1000, 0, 'f', 2)
            .arg(m_landed)
            .arg(m_latenciesMs.size() == m_landed
                     ? QStringLiteral("all written")
                     : QStringLiteral("%1 NOT WRITTEN").arg(m_landed - m_latenciesMs.size()));
    }

private:
    struct Change
    {
        QString id;
        int number;
        QString path;
    };
    static constexpr auto PollInterval = std::chrono::milliseconds(1);
    static constexpr auto GapBetweenLandings = std::chrono::milliseconds(50);
    static constexpr qint64 GiveUpMs = 60'000;

    void run()
    {
        for (const Change& change : std::as_const(m_changes)) {
            if (!m_landing)
                return;
            const QString billFile = QDir(m_dataFolder).filePath(change.id + ".plist");
            std::optional<FileStamp> stamp = FileStamp::of(billFile);
            ++m_waiting;
            QElapsedTimer since;
            since.start();
            if (!m_seed.land(change.path, change.id)) {
                --m_waiting;
                continue;
            }
            {
                std::lock_guard lock(m_mutex);
                ++m_landed;
            }
            while (since.elapsed() < GiveUpMs) {
                std::this_thread::sleep_for(PollInterval);
                const std::optional<FileStamp> now = FileStamp::of(billFile);
                if (now == stamp)
                    continue;
                stamp = now;
                if (storedName(billFile) == SyncFolderSeed::changedName(change.number)) {
                    std::lock_guard lock(m_mutex);
                    m_latenciesMs.append(double(since.nsecsElapsed()) / 1e6);
                    break;
                }
            }
            --m_waiting;
            std::this_thread::sleep_for(GapBetweenLandings);
        }
    }

    static QString storedName(const QString& billFile)
    {
        return PropertyList::read(billFile).value.toMap().value(BillKeys::Name).toString();
    }

    SyncFolderSeed& m_seed;
    QString m_dataFolder;
    QTemporaryDir m_prepared;
    QList<Change> m_changes;
    std::thread m_thread;
    std::atomic<bool> m_landing = true;
    std::atomic<int> m_waiting = 0;
    mutable std::mutex m_mutex;
    int m_landed = 0;
    QList<double> m_latenciesMs;
};
