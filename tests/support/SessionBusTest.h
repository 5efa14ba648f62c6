#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>

#include <gtest/gtest.h>

// A test on the session bus, skipped where there is none. The connections it
// opens, each playing another program, are closed after each test.
class SessionBusTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
    }
    void TearDown() override
    {
        for (const QString& name : std::as_const(m_connections))
            QDBusConnection::disconnectFromBus(name);
    }

    // A connection of the test's own, by this name.
    QDBusConnection connectAs(const QString& name)
    {
        m_connections.append(name);
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    }

private:
    QStringList m_connections;
};

// Sends what logind announces before the computer sleeps and after it wakes.
inline bool announcePrepareForSleep(const QDBusConnection& sender, bool sleeping)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                     QStringLiteral("org.freedesktop.login1.Manager"),
                                                     QStringLiteral("PrepareForSleep"));
    signal << sleeping;
    return sender.send(signal);
}
