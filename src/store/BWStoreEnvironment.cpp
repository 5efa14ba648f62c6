#include "store/BWStoreEnvironment.h"

#include "platform/BWUIDMaker.h"
#include "platform/HybridLogicalClock.h"

HybridLogicalClock& BWStoreEnvironment::stampClock() const
{
    if (stamps)
        return *stamps;
    static HybridLogicalClock ofThisProcess(BWUIDMaker::makeUID());
    return ofThisProcess;
}
