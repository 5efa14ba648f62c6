#pragma once

// A file-sync service in small, for tests: it keeps two or more device
// folders in step the way Syncthing, Nextcloud or Dropbox would, only worse.
// Each file changed, added or removed in one folder reaches the others
// late, after a random number of rounds, so files arrive in any order (a
// journal before its record, a new version before the folder it is in). A
// file changed on both sides before the other's change arrived keeps the
// arriving version, and the local one is renamed the way the chosen service
// names its conflict copies; that copy then travels like any other file.
// At a truncation rate, a share of the arriving files lands cut short
// first and whole a few rounds later, as a file the service is still writing.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>
#include <vector>

class SimulatedFileSync : public QObject
{
public:
    enum class Service { Syncthing, Nextcloud, Dropbox };

    SimulatedFileSync(const QStringList& folders, Service service, quint32 seed, int longestDelayRounds = 6);

    // Runs a round every `intervalMs` on the event loop.
    void start(int intervalMs = 5) { m_timer.start(intervalMs); }
    void stop() { m_timer.stop(); }
    void setPaused(bool paused) { m_paused = paused; }
    // A folder cut off (its computer off the network) neither sends nor
    // receives; what is on its way to it waits.
    void setCutOff(int index, bool cutOff);
    void setTruncationRate(double rate) { m_truncationRate = rate; }

    // One round: what changed in each folder is sent off; what is due arrives.
    void round();

    // Nothing on its way and nothing changed since the last round, but to
    // and from the folders cut off.
    bool isIdle();

    int conflictCopiesMade() const { return int(m_conflictCopies.size()); }
    int filesCarried() const { return m_carried; }
    int filesTruncated() const { return m_truncated; }

    static QString conflictName(Service service, const QString& fileName, int number);

private:
    // One version of a file and every version it was made over: a version
    // arriving where one of its ancestors is replaces it; one arriving where
    // a version it does not descend from is, is a conflict.
    struct Version
    {
        std::optional<QByteArray> content;  // none: the file was removed
        QSet<int> ancestors;
    };
    struct Held
    {
        int version = 0;  // 0: none
        qint64 size = -1;
        qint64 modified = -1;
    };
    struct Transfer
    {
        int to;
        QString path;
        int version;
        qint64 due;
    };

    // The files of a folder, read again only when their size or time moved.
    QHash<QString, Held> scan(int index);
    int newVersion(const std::optional<QByteArray>& content, int over);
    void sendChanges(int from);
    void send(int from, const QString& path, int version);
    void deliverDue();
    void deliver(const Transfer& transfer);
    void apply(int to, const QString& path, int version);
    // The files that landed cut short and are due get the rest of their
    // content, unless something replaced or removed them meanwhile.
    void finishDue();
    // A file written here that the next round sends on, unless `apply`
    // says which version it is.
    bool write(int to, const QString& path, const QByteArray& content);

    QStringList m_folders;
    Service m_service;
    QRandomGenerator m_random;
    int m_longestDelay;
    std::vector<QHash<QString, Held>> m_held;
    QHash<int, Version> m_versions;
    int m_lastVersion = 0;
    QList<Transfer> m_inFlight;
    QList<Transfer> m_unfinished;  // landed cut short, due to be whole
    double m_truncationRate = 0.0;
    int m_truncated = 0;
    qint64 m_round = 0;
    QSet<QString> m_conflictCopies;
    int m_carried = 0;
    bool m_paused = false;
    QSet<int> m_cutOff;
    QTimer m_timer;
};
