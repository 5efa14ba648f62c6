#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "store/BWStoreEnvironment.h"
#include "sync/OrvaneTurnQueue.h"

// Once the clock is set right after running more than a day ahead, what it
// stamped then goes out again, stamped sanely (the others held it back).
// The bills that carry such stamps are found on a worker, and each is then
// stamped again and handed on in a turn of its own: at thousands of bills
// the window never waits for the whole of it.
class OrvaneFarAheadResend : public QObject
{
    Q_OBJECT

public:
    explicit OrvaneFarAheadResend(const BWStoreEnvironment& env, QObject* parent = nullptr);

    // Starts unless nothing was stamped far ahead or it is under way.
    void start();
    bool isUnderWay() const { return m_underWay; }

    // The bills of the data folder whose stored copy carries a stamp past
    // `bound`. Only reads, so it runs on a worker.
    static QStringList billsStampedAfter(const QString& dataFolder, const QString& bound);

private:
    void sendAgain(const QStringList& billIDs);
    // Every bill went: the clock, and what it keeps for the next run, forget
    // the stamps made far ahead. A bill that could not be stored leaves them
    // for the next pass, in this run or the next.
    void finish(bool allSent);

    BWStoreEnvironment m_env;
    OrvaneTurnQueue m_turns;
    bool m_underWay = false;
};
