#include "store/BWStampsMadeUpTo.h"

#include "platform/HybridLogicalClock.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"
#include "store/BWDefaultsKeys.h"
#include "store/BWStoreEnvironment.h"

QString BWStampsMadeUpTo::kept(const UserDefaults& settings)
{
    return settings.stringForKey(BWDefaultsKeys::BWStampsMadeUpTo);
}

bool BWStampsMadeUpTo::keep(const BWStoreEnvironment& env)
{
    if (!env.stamps || !env.defaults)
        return true;
    const QString madeUpTo = env.stamps->madeUpTo();
    if (kept(*env.defaults) == madeUpTo)
        return true;
    const bool stored = madeUpTo.isEmpty() ? env.defaults->removeObject(BWDefaultsKeys::BWStampsMadeUpTo)
                                           : env.defaults->setObject(BWDefaultsKeys::BWStampsMadeUpTo, madeUpTo);
    if (!stored)
        Log::line(QStringLiteral("Could not keep how far this computer's stamps went"));
    return stored;
}
