#pragma once

#include <QString>

class UserDefaults;
struct BWStoreEnvironment;

// How far this computer's stamps went (HybridLogicalClock::madeUpTo()),
// kept in its settings, so that a run started after the clock was set right
// still knows what an earlier run stamped far ahead and sends it again
// (OrvaneFarAheadResend), stamped after what it had taken in meanwhile
// (HybridLogicalClock::takenInWhileAhead()). Both are stored before a bill
// file holds a stamp past them, which a crash cannot undo; how far the
// stamps went changes once an hour of stamps at most, and what was taken in
// is kept only after a clock ran far ahead.
class BWStampsMadeUpTo
{
public:
    // What the last run kept, for the clock of this one; "" for nothing.
    static QString kept(const UserDefaults& settings);
    static QString keptTakenIn(const UserDefaults& settings);
    // Stores what the environment's clock says where it differs from what is
    // kept; false when it could not be stored. Without a clock or settings
    // there is nothing to keep.
    static bool keep(const BWStoreEnvironment& env);
};
