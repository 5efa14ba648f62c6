#pragma once

#include <QString>

class UserDefaults;
struct BWStoreEnvironment;

// How far this computer's stamps went (HybridLogicalClock::madeUpTo()),
// kept in its settings, so that a run started after the clock was set right
// still knows what an earlier run stamped far ahead and sends it again
// (OrvaneFarAheadResend). It is stored before a bill file holds a stamp past
// it, which a crash cannot undo, and changes once an hour of stamps at most.
class BWStampsMadeUpTo
{
public:
    // What the last run kept, for the clock of this one; "" for nothing.
    static QString kept(const UserDefaults& settings);
    // Stores what the environment's clock says where it differs from what is
    // kept; false when it could not be stored. Without a clock or settings
    // there is nothing to keep.
    static bool keep(const BWStoreEnvironment& env);
};
