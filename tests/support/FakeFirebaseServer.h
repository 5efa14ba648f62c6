#pragma once

#include <httplib.h>

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The account service, the token service and a realtime database on
// 127.0.0.1 for one test, speaking the subset the cloud sync uses: sign-up,
// sign-in, reset mails, sign-in methods, token refresh; GET / PUT / DELETE of
// JSON nodes with ETags and if-match (412 with the current node), and change
// streams as server-sent events. Database paths users/<uid>/... and
// deletedBills/<uid>/... are readable and writable only with an id token of
// that account.
//
// Faults a test can inject: expired id tokens (401), 5xx answers, dropped
// connections, slow answers, an offline server, and any of them at random.
//
// With email-enumeration protection on, as projects made since late 2023
// have it, no answer tells whether an address has an account: the lookup
// names no methods, a refused sign-in says INVALID_LOGIN_CREDENTIALS for a
// wrong password and an unknown address alike, and a reset mail to an
// unknown address is "sent". Without it, as older projects answer, they say
// EMAIL_NOT_FOUND and INVALID_PASSWORD.
class FakeFirebaseServer
{
public:
    static constexpr const char* ApiKey = "test-api-key";

    enum class Fault { None, ServerError, Drop, Slow, ExpireTokens };

    FakeFirebaseServer();
    ~FakeFirebaseServer();

    QString url() const;
    // A settings file's text pointing everything at this server.
    QByteArray settingsJson() const;

    // ---- Accounts ----
    QString addAccount(const QString& email, const QString& password, const QString& provider = "password");
    void setEnumerationProtection(bool on);
    QStringList resetMails() const;
    // Every id token handed out so far stops working (401).
    void expireIdTokens();
    void revokeRefreshTokens();
    int refreshes() const { return m_refreshCount; }

    // ---- Database ----
    // A value as the database keeps it: like the real one, without nulls and
    // empty objects or arrays (an array keeps its places, with nulls).
    static QJsonValue stored(const QJsonValue& value);
    // A value written and read back by a client: through JSON text, as kept.
    static QVariant served(const QVariant& value);

    QJsonValue valueAt(const QString& path) const;
    // A write as another client would make it; streams hear of it.
    void setValueAt(const QString& path, const QJsonValue& value);

    // The next PUT to the path finds this value written just before it, as
    // by another device between a read and a write.
    void writeBeforeNextPut(const QString& path, const QJsonValue& value);

    // ---- Faults ----
    // The next `count` requests (streams excepted) meet the fault.
    void injectFault(Fault fault, int count = 1);
    // Each request meets a random fault with this chance (0..1).
    void setRandomFaultRate(double rate, unsigned seed = 1);
    // Offline: every request and stream is dropped.
    void setOffline(bool offline);
    void dropStreams();
    int slowAnswerMs = 1500;

    int openStreams() const;
    int streamsOpened() const { return m_streamCount; }
    int requests() const { return m_requestCount; }
    int conflicts() const { return m_conflictCount; }
    int faultsInjected() const { return m_faultCount; }

private:
    struct Account
    {
        QString password;
        QString uid;
        QString provider;
    };
    struct Stream
    {
        QStringList path;
        std::deque<std::string> events;
        std::condition_variable wake;
        bool alive = true;
    };
    using Identity = void (FakeFirebaseServer::*)(const QJsonObject&, httplib::Response&);

    // ---- Plumbing ----
    static QStringList segments(const QString& path);
    static QByteArray compact(const QJsonValue& value);
    static std::string etagOf(const QJsonValue& value);
    static void answer(httplib::Response& response, int status, const QJsonValue& body);
    static void identityError(httplib::Response& response, const QString& message);

    // A slow answer leaves slowAnswerMs late, or at once when the server stops.
    void holdAnswer();
    // Picks the fault for a request, if any; true when the request was
    // answered by it.
    bool meetFault(httplib::Response& response);
    QJsonObject issueTokens(const QString& uid);

    // ---- Account service ----
    void identity(const httplib::Request& request, httplib::Response& response, Identity handler);
    void signUp(const QJsonObject& body, httplib::Response& response);
    void signIn(const QJsonObject& body, httplib::Response& response);
    void reset(const QJsonObject& body, httplib::Response& response);
    void methods(const QJsonObject& body, httplib::Response& response);
    void refresh(const httplib::Request& request, httplib::Response& response);

    // ---- Database ----
    static QJsonValue lookup(const QJsonValue& node, const QStringList& path);
    static QJsonValue replaced(const QJsonValue& node, QStringList path, const QJsonValue& value);
    static bool startsWith(const QStringList& list, const QStringList& prefix);
    // Stores the value and tells every stream that watches it (the lock is held).
    void write(const QStringList& path, const QJsonValue& value);
    static std::string event(const char* name, const QString& path, const QJsonValue& data);
    // Only the account itself reads and writes below its id.
    bool authorized(const QStringList& path, const std::string& token) const;
    void database(const httplib::Request& request, httplib::Response& response, const char* verb);
    void openStream(const QStringList& path, httplib::Response& response);

    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    bool m_enumerationProtection = false;
    int m_counter = 0;
    QMap<QString, Account> m_accounts;
    QMap<QString, QString> m_idTokens;       // token -> uid
    QMap<QString, QString> m_refreshTokens;  // token -> uid
    QStringList m_resetMails;
    QJsonValue m_root = QJsonObject();
    std::vector<std::shared_ptr<Stream>> m_streams;
    std::optional<std::pair<QStringList, QJsonValue>> m_interleaved;
    std::deque<Fault> m_faults;
    double m_randomFaultRate = 0;
    std::mt19937 m_random;
    std::atomic<bool> m_offline{false};
    std::atomic<int> m_requestCount{0};
    std::atomic<int> m_refreshCount{0};
    std::atomic<int> m_streamCount{0};
    std::atomic<int> m_conflictCount{0};
    std::atomic<int> m_faultCount{0};
};
