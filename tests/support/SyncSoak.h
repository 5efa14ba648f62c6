#pragma once

// Three computers, each with its own data folder and clock (one an hour ahead,
// one 40 minutes behind; in some runs one ten years ahead for a while), keep
// their bills in step through one back-end that misbehaves: the in-memory
// record server losing, delaying and reordering messages; shared folders kept
// in step by a file-sync service that delivers files late, in any order and
// with conflict copies; or the Firebase fake failing requests and dropping its
// change streams. In some runs two computers start from one copied settings
// file. The computers make random new bills, edits, payments, reversals,
// payment edits back and forth, Quick Log-undo-Quick Log, archives and
// restores, deletions, restores from a backup, erase-and-imports and saves
// that change nothing; each operation's changes are taken down in a model
// (SyncModel) that says what the bills must come to. Then the faults stop and
// every computer catches up until nothing changes any more. The result says
// whether every computer holds what the model holds, and, for the shared
// folder, whether it came to rest.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "support/SimulatedFileSync.h"

struct BWStoreEnvironment;

namespace SyncSoak {

enum class BackendKind { MemoryServer, SharedFolder, Firebase };

inline const char* nameOf(BackendKind kind)
{
    switch (kind) {
    case BackendKind::MemoryServer: return "in-memory server";
    case BackendKind::SharedFolder: return "shared folder";
    case BackendKind::Firebase: return "Firebase";
    }
    return "";
}

struct Config
{
    BackendKind backend = BackendKind::MemoryServer;
    int devices = 3;
    int edits = 1000;
    double faultRate = 0.10;
    quint32 seed = 20261209;
    int maxPasses = 12;
    // For the shared folder: how the file-sync service names conflict copies.
    SimulatedFileSync::Service service = SimulatedFileSync::Service::Syncthing;
    // The second computer starts from a copy of the first one's settings.
    bool copiedSettings = false;
};

struct Result
{
    int creates = 0, changes = 0, payments = 0, reversals = 0, paymentEdits = 0, quickLogs = 0, archives = 0,
        deletes = 0, offlineBills = 0, backupRestores = 0, eraseImports = 0, emptySaves = 0, refusedEdits = 0;
    int passes = 0;
    bool converged = false;
    bool distinctDeviceIDs = true;
    bool folderAtRest = true;  // no file written for a minute after catching up
    int billsChecked = 0, paymentsChecked = 0, modelDifferences = 0, stampProblems = 0;
    int filesDiffering = 0;    // bill files not byte for byte alike on every computer, display keys aside
    int listedWithoutFile = 0; // ids a computer's index lists with no bill file
    int silentVersionsLeft = 0; // versions of a computer silent for 90 days that the others kept
    int finalBills = 0;
    qint64 editMs = 0, convergeMs = 0;
    QString traffic;   // what the back-end carried and the faults it made
    QString firstDifference;
    QStringList problems;  // each difference from the model, each wrong stamp
};

// The bill's file as every computer must hold it alike, byte for byte: the
// display keys left out, and the payments in id order, since a computer
// keeps its payments in the order it logged them until a merge orders them.
QByteArray comparableBillFile(const BWStoreEnvironment& env, const QString& billID);

Result run(const Config& config);

}  // namespace SyncSoak
