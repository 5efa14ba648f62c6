#include "support/FakeFirebaseServer.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <chrono>

FakeFirebaseServer::FakeFirebaseServer()
{
    m_server.new_task_queue = [] { return new httplib::ThreadPool(48); };
    m_server.Post("/v1/accounts:signUp", [this](const auto& rq, auto& rs) { identity(rq, rs, &FakeFirebaseServer::signUp); });
    m_server.Post("/v1/accounts:signInWithPassword",
                  [this](const auto& rq, auto& rs) { identity(rq, rs, &FakeFirebaseServer::signIn); });
    m_server.Post("/v1/accounts:sendOobCode", [this](const auto& rq, auto& rs) { identity(rq, rs, &FakeFirebaseServer::reset); });
    m_server.Post("/v1/accounts:createAuthUri",
                  [this](const auto& rq, auto& rs) { identity(rq, rs, &FakeFirebaseServer::methods); });
    m_server.Post("/v1/token", [this](const auto& rq, auto& rs) { refresh(rq, rs); });
    m_server.Get(R"(/(.*)\.json)", [this](const auto& rq, auto& rs) { database(rq, rs, "GET"); });
    m_server.Put(R"(/(.*)\.json)", [this](const auto& rq, auto& rs) { database(rq, rs, "PUT"); });
    m_server.Delete(R"(/(.*)\.json)", [this](const auto& rq, auto& rs) { database(rq, rs, "DELETE"); });
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
}

FakeFirebaseServer::~FakeFirebaseServer()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stopped.notify_all();
    dropStreams();
    m_server.stop();
    if (m_thread.joinable())
        m_thread.join();
}

QString FakeFirebaseServer::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QByteArray FakeFirebaseServer::settingsJson() const
{
    return QJsonDocument(QJsonObject{{"apiKey", ApiKey}, {"databaseURL", url()}, {"identityURL", url()},
                                     {"tokenURL", url()}})
        .toJson();
}

// ---- Accounts ----

QString FakeFirebaseServer::addAccount(const QString& email, const QString& password, const QString& provider)
{
    std::lock_guard lock(m_mutex);
    const QString uid = QStringLiteral("uid%1").arg(++m_counter);
    m_accounts.insert(email, {password, uid, provider});
    return uid;
}

void FakeFirebaseServer::setEnumerationProtection(bool on)
{
    std::lock_guard lock(m_mutex);
    m_enumerationProtection = on;
}

QStringList FakeFirebaseServer::resetMails() const
{
    std::lock_guard lock(m_mutex);
    return m_resetMails;
}

void FakeFirebaseServer::expireIdTokens()
{
    std::lock_guard lock(m_mutex);
    m_idTokens.clear();
}

void FakeFirebaseServer::revokeRefreshTokens()
{
    std::lock_guard lock(m_mutex);
    m_refreshTokens.clear();
}

// ---- Database ----

QJsonValue FakeFirebaseServer::stored(const QJsonValue& value)
{
    const auto empty = [](const QJsonValue& v) {
        return v.isNull() || v.isUndefined() || (v.isObject() && v.toObject().isEmpty())
               || (v.isArray() && v.toArray().isEmpty());
    };
    if (value.isObject()) {
        QJsonObject kept;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (const QJsonValue member = stored(it.value()); !empty(member))
                kept.insert(it.key(), member);
        }
        return kept;
    }
    if (value.isArray()) {
        QJsonArray kept;
        for (const QJsonValue& element : value.toArray()) {
            const QJsonValue keptElement = stored(element);
            kept.append(empty(keptElement) ? QJsonValue(QJsonValue::Null) : keptElement);
        }
        return kept;
    }
    return value;
}

QVariant FakeFirebaseServer::served(const QVariant& value)
{
    return QJsonDocument::fromJson("[" + compact(stored(QJsonValue::fromVariant(value))) + "]")
        .array().at(0).toVariant();
}

QJsonValue FakeFirebaseServer::valueAt(const QString& path) const
{
    std::lock_guard lock(m_mutex);
    return lookup(m_root, segments(path));
}

void FakeFirebaseServer::setValueAt(const QString& path, const QJsonValue& value)
{
    std::lock_guard lock(m_mutex);
    write(segments(path), stored(value));
}

void FakeFirebaseServer::writeBeforeNextPut(const QString& path, const QJsonValue& value)
{
    std::lock_guard lock(m_mutex);
    m_interleaved = {segments(path), stored(value)};
}

// ---- Faults ----

void FakeFirebaseServer::injectFault(Fault fault, int count)
{
    std::lock_guard lock(m_mutex);
    for (int i = 0; i < count; ++i)
        m_faults.push_back(fault);
}

void FakeFirebaseServer::setRandomFaultRate(double rate, unsigned seed)
{
    std::lock_guard lock(m_mutex);
    m_randomFaultRate = rate;
    m_random.seed(seed);
}

void FakeFirebaseServer::setOffline(bool offline)
{
    m_offline = offline;
    if (offline)
        dropStreams();
}

void FakeFirebaseServer::dropStreams()
{
    std::lock_guard lock(m_mutex);
    for (const auto& stream : m_streams) {
        stream->alive = false;
        stream->wake.notify_all();
    }
    m_streams.clear();
}

int FakeFirebaseServer::openStreams() const
{
    std::lock_guard lock(m_mutex);
    return int(m_streams.size());
}

// ---- Plumbing ----

QStringList FakeFirebaseServer::segments(const QString& path)
{
    return path.split('/', Qt::SkipEmptyParts);
}

QByteArray FakeFirebaseServer::compact(const QJsonValue& value)
{
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

std::string FakeFirebaseServer::etagOf(const QJsonValue& value)
{
    return QCryptographicHash::hash(compact(value), QCryptographicHash::Sha1).toHex().toStdString();
}

void FakeFirebaseServer::answer(httplib::Response& response, int status, const QJsonValue& body)
{
    response.status = status;
    response.set_content(compact(body).toStdString(), "application/json");
}

void FakeFirebaseServer::identityError(httplib::Response& response, const QString& message)
{
    answer(response, 400, QJsonObject{{"error", QJsonObject{{"code", 400}, {"message", message}}}});
}

void FakeFirebaseServer::holdAnswer()
{
    std::unique_lock lock(m_mutex);
    m_stopped.wait_for(lock, std::chrono::milliseconds(slowAnswerMs), [this] { return m_stopping; });
}

bool FakeFirebaseServer::meetFault(httplib::Response& response)
{
    ++m_requestCount;
    Fault fault = Fault::None;
    {
        std::lock_guard lock(m_mutex);
        if (!m_faults.empty()) {
            fault = m_faults.front();
            m_faults.pop_front();
        } else if (m_randomFaultRate > 0 && std::uniform_real_distribution<>(0, 1)(m_random) < m_randomFaultRate) {
            fault = Fault(1 + std::uniform_int_distribution<>(0, 3)(m_random));
        }
    }
    if (m_offline)
        fault = Fault::Drop;
    if (fault == Fault::None)
        return false;
    ++m_faultCount;
    switch (fault) {
    case Fault::ServerError:
        answer(response, 503, QJsonObject{{"error", "Service Unavailable"}});
        return true;
    case Fault::Drop:
        // Headers promise a body that never comes: the connection closes.
        response.set_content_provider(64, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
        return true;
    case Fault::Slow:
        holdAnswer();
        return false;   // answered, but late
    case Fault::ExpireTokens:
        expireIdTokens();
        return false;
    case Fault::None:
        break;
    }
    return false;
}

QJsonObject FakeFirebaseServer::issueTokens(const QString& uid)
{
    const QString idToken = QStringLiteral("id-%1-%2").arg(uid).arg(++m_counter);
    const QString refreshToken = QStringLiteral("refresh-%1-%2").arg(uid).arg(++m_counter);
    m_idTokens.insert(idToken, uid);
    m_refreshTokens.insert(refreshToken, uid);
    return {{"idToken", idToken}, {"refreshToken", refreshToken}, {"expiresIn", "3600"}, {"localId", uid}};
}

// ---- Account service ----

void FakeFirebaseServer::identity(const httplib::Request& request, httplib::Response& response, Identity handler)
{
    if (meetFault(response))
        return;
    if (request.get_param_value("key") != ApiKey)
        return identityError(response, "API_KEY_INVALID");
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
    std::lock_guard lock(m_mutex);
    (this->*handler)(body, response);
}

void FakeFirebaseServer::signUp(const QJsonObject& body, httplib::Response& response)
{
    const QString email = body["email"].toString();
    const QString password = body["password"].toString();
    if (!email.contains('@'))
        return identityError(response, "INVALID_EMAIL");
    if (m_accounts.contains(email))
        return identityError(response, "EMAIL_EXISTS");
    if (password.size() < 6)
        return identityError(response, "WEAK_PASSWORD : Password should be at least 6 characters");
    const QString uid = QStringLiteral("uid%1").arg(++m_counter);
    m_accounts.insert(email, {password, uid, "password"});
    QJsonObject tokens = issueTokens(uid);
    tokens.insert("email", email);
    answer(response, 200, tokens);
}

void FakeFirebaseServer::signIn(const QJsonObject& body, httplib::Response& response)
{
    const auto account = m_accounts.constFind(body["email"].toString());
    const bool known = account != m_accounts.cend() && account->provider == "password";
    if (!known || account->password != body["password"].toString()) {
        if (m_enumerationProtection)
            return identityError(response, "INVALID_LOGIN_CREDENTIALS");
        return identityError(response, known ? "INVALID_PASSWORD" : "EMAIL_NOT_FOUND");
    }
    QJsonObject tokens = issueTokens(account->uid);
    tokens.insert("email", account.key());
    answer(response, 200, tokens);
}

void FakeFirebaseServer::reset(const QJsonObject& body, httplib::Response& response)
{
    if (body["requestType"].toString() != "PASSWORD_RESET")
        return identityError(response, "INVALID_REQ_TYPE");
    const bool known = m_accounts.contains(body["email"].toString());
    if (!known && !m_enumerationProtection)
        return identityError(response, "EMAIL_NOT_FOUND");
    if (known)
        m_resetMails.append(body["email"].toString());
    answer(response, 200, QJsonObject{{"email", body["email"]}});
}

void FakeFirebaseServer::methods(const QJsonObject& body, httplib::Response& response)
{
    if (m_enumerationProtection)
        return answer(response, 200, QJsonObject{{"kind", "identitytoolkit#CreateAuthUriResponse"}});
    const auto account = m_accounts.constFind(body["identifier"].toString());
    QJsonArray methods;
    if (account != m_accounts.cend())
        methods.append(account->provider);
    answer(response, 200, QJsonObject{{"registered", account != m_accounts.cend()}, {"signinMethods", methods}});
}

void FakeFirebaseServer::refresh(const httplib::Request& request, httplib::Response& response)
{
    if (meetFault(response))
        return;
    ++m_refreshCount;
    std::lock_guard lock(m_mutex);
    const QString uid = m_refreshTokens.value(QString::fromStdString(request.get_param_value("refresh_token")));
    if (request.get_param_value("grant_type") != "refresh_token" || uid.isEmpty())
        return identityError(response, "INVALID_REFRESH_TOKEN");
    const QJsonObject tokens = issueTokens(uid);
    answer(response, 200, QJsonObject{{"id_token", tokens["idToken"]}, {"refresh_token", tokens["refreshToken"]},
                                      {"expires_in", "3600"}, {"user_id", uid}});
}

// ---- Database ----

QJsonValue FakeFirebaseServer::lookup(const QJsonValue& node, const QStringList& path)
{
    QJsonValue value = node;
    for (const QString& segment : path)
        value = value.toObject().value(segment);
    return value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
}

QJsonValue FakeFirebaseServer::replaced(const QJsonValue& node, QStringList path, const QJsonValue& value)
{
    if (path.isEmpty())
        return value;
    QJsonObject object = node.toObject();
    const QString key = path.takeFirst();
    const QJsonValue inner = replaced(object.value(key), path, value);
    if (inner.isNull() || inner.isUndefined() || (inner.isObject() && inner.toObject().isEmpty()))
        object.remove(key);
    else
        object.insert(key, inner);
    return object;
}

bool FakeFirebaseServer::startsWith(const QStringList& list, const QStringList& prefix)
{
    return list.size() >= prefix.size() && list.mid(0, prefix.size()) == prefix;
}

void FakeFirebaseServer::write(const QStringList& path, const QJsonValue& value)
{
    m_root = replaced(m_root, path, value);
    for (const auto& stream : m_streams) {
        QString eventPath;
        QJsonValue data;
        if (startsWith(path, stream->path)) {
            eventPath = "/" + path.mid(stream->path.size()).join('/');
            data = value;
        } else if (startsWith(stream->path, path)) {
            eventPath = "/";
            data = lookup(m_root, stream->path);
        } else {
            continue;
        }
        stream->events.push_back(event("put", eventPath, data));
        stream->wake.notify_all();
    }
}

std::string FakeFirebaseServer::event(const char* name, const QString& path, const QJsonValue& data)
{
    return "event: " + std::string(name) + "\ndata: "
           + compact(QJsonObject{{"path", path}, {"data", data}}).toStdString() + "\n\n";
}

bool FakeFirebaseServer::authorized(const QStringList& path, const std::string& token) const
{
    const QString uid = m_idTokens.value(QString::fromStdString(token));
    return !uid.isEmpty() && path.size() >= 2
           && (path[0] == "users" || path[0] == "deletedBills") && path[1] == uid;
}

void FakeFirebaseServer::database(const httplib::Request& request, httplib::Response& response, const char* verb)
{
    const bool streaming = request.get_header_value("Accept") == "text/event-stream";
    if (streaming ? bool(m_offline) : meetFault(response)) {
        if (streaming)
            response.set_content_provider(64, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    const QStringList path = segments(QString::fromStdString(request.matches[1]));
    std::unique_lock lock(m_mutex);
    if (!m_idTokens.contains(QString::fromStdString(request.get_param_value("auth"))))
        return answer(response, 401, QJsonObject{{"error", "Auth token is expired"}});
    if (!authorized(path, request.get_param_value("auth")))
        return answer(response, 403, QJsonObject{{"error", "Permission denied"}});
    if (streaming)
        return openStream(path, response);

    if (std::string(verb) == "PUT" && m_interleaved && m_interleaved->first == path) {
        write(path, m_interleaved->second);
        m_interleaved.reset();
    }
    const QJsonValue current = lookup(m_root, path);
    const std::string ifMatch = request.get_header_value("if-match");
    if (std::string(verb) != "GET" && !ifMatch.empty() && ifMatch != etagOf(current)) {
        ++m_conflictCount;
        response.set_header("ETag", etagOf(current));
        return answer(response, 412, current);
    }
    QJsonValue result = current;
    if (std::string(verb) == "PUT") {
        const QJsonDocument body = QJsonDocument::fromJson("[" + QByteArray::fromStdString(request.body) + "]");
        result = stored(body.array().at(0));
        write(path, result);
    } else if (std::string(verb) == "DELETE") {
        result = QJsonValue(QJsonValue::Null);
        write(path, result);
    }
    response.set_header("ETag", etagOf(result));
    answer(response, 200, result);
}

void FakeFirebaseServer::openStream(const QStringList& path, httplib::Response& response)
{
    auto stream = std::make_shared<Stream>();
    stream->path = path;
    stream->events.push_back(event("put", "/", lookup(m_root, path)));
    m_streams.push_back(stream);
    ++m_streamCount;
    response.status = 200;
    response.set_chunked_content_provider("text/event-stream", [this, stream](size_t, httplib::DataSink& sink) {
        std::unique_lock lock(m_mutex);
        stream->wake.wait_for(lock, std::chrono::milliseconds(200),
                              [&] { return !stream->alive || !stream->events.empty(); });
        if (!stream->alive)
            return false;
        std::string text;
        if (stream->events.empty())
            text = "event: keep-alive\ndata: null\n\n";
        while (!stream->events.empty()) {
            text += stream->events.front();
            stream->events.pop_front();
        }
        lock.unlock();
        return sink.write(text.data(), text.size());
    }, [this, stream](bool) {
        std::lock_guard lock(m_mutex);
        stream->alive = false;
        std::erase(m_streams, stream);
    });
}
