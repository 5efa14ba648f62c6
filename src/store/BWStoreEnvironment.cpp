#include "store/BWStoreEnvironment.h"

#include "platform/BWUIDMaker.h"
#include "platform/Clock.h"
#include "platform/HybridLogicalClock.h"

HybridLogicalClock& BWStoreEnvironment::stampClock() const
{
    if (stamps)
        return *stamps;
    static HybridLogicalClock ofThisProcess(BWUIDMaker::makeUID());
    return ofThisProcess;
}

QDateTime BWStoreEnvironment::now() const
{
    return (clock ? clock->now() : QDateTime::currentDateTimeUtc()).toUTC();
}
