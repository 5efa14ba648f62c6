#include "platform/SleepWatcher.h"

#include "support/SessionBusTest.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The session bus stands in for the system bus; a second connection that owns
// logind's name plays logind.
class SleepWatcherTest : public SessionBusTest
{
protected:
    void SetUp() override
    {
        SessionBusTest::SetUp();
        if (!IsSkipped()) {
            ASSERT_TRUE(logind.registerService(SleepWatcher::LogindService));
        }
    }

    QDBusConnection logind = connectAs(QStringLiteral("fake-logind"));
};

TEST_F(SleepWatcherTest, AnnouncesSleepAndWakeFromLogind)
{
    SleepWatcher watcher(QDBusConnection::sessionBus());
    ASSERT_TRUE(watcher.isWatching());
    QSignalSpy sleeps(&watcher, &SleepWatcher::willSleep);
    QSignalSpy wakes(&watcher, &SleepWatcher::didWake);

    ASSERT_TRUE(announcePrepareForSleep(logind, true));
    ASSERT_TRUE(sleeps.wait(5000));
    EXPECT_EQ(wakes.count(), 0);

    ASSERT_TRUE(announcePrepareForSleep(logind, false));
    ASSERT_TRUE(wakes.wait(5000));
    EXPECT_EQ(sleeps.count(), 1);
}

TEST_F(SleepWatcherTest, IgnoresTheSignalFromAnyoneButLogind)
{
    SleepWatcher watcher(QDBusConnection::sessionBus());
    QSignalSpy sleeps(&watcher, &SleepWatcher::willSleep);
    QDBusConnection impostor = connectAs(QStringLiteral("impostor"));

    ASSERT_TRUE(announcePrepareForSleep(impostor, true));
    // A round trip to the bus makes sure the impostor's signal was routed
    // before logind's, so it would have arrived first.
    ASSERT_TRUE(impostor.interface()->isServiceRegistered(SleepWatcher::LogindService).value());
    ASSERT_TRUE(announcePrepareForSleep(logind, false));
    QSignalSpy wakes(&watcher, &SleepWatcher::didWake);
    ASSERT_TRUE(wakes.wait(5000));
    EXPECT_EQ(sleeps.count(), 0);
}

TEST(SleepWatcherWithoutBus, WatchesNothing)
{
    SleepWatcher watcher(QDBusConnection(QStringLiteral("never-connected")));
    EXPECT_FALSE(watcher.isWatching());
}

}  // namespace
