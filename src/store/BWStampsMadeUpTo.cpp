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

QString BWStampsMadeUpTo::keptTakenIn(const UserDefaults& settings)
{
    return settings.stringForKey(BWDefaultsKeys::BWStampsTakenInWhileAhead);
}

bool BWStampsMadeUpTo::keep(const BWStoreEnvironment& env)
{
    if (!env.stamps || !env.defaults)
        return true;
    const auto store = [&env](const QString& key, const QString& stamp) {
        if (env.defaults->stringForKey(key) == stamp)
            return true;
        return stamp.isEmpty() ? env.defaults->removeObject(key) : env.defaults->setObject(key, stamp);
    };
    const bool stored = store(BWDefaultsKeys::BWStampsMadeUpTo, env.stamps->madeUpTo())
                        && store(BWDefaultsKeys::BWStampsTakenInWhileAhead, env.stamps->takenInWhileAhead());
    if (!stored)
        Log::line(QStringLiteral("Could not keep how far this computer's stamps went"));
    return stored;
}
