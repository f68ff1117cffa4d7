#include "platform/db/connection.h"

#include <ibase.h>

#include <QElapsedTimer>
#include <QFile>
#include <mutex>

#include "platform/db/firebird_api.h"
#include "platform/db/prepared_statement.h"

namespace qor::db {

namespace {
constexpr std::size_t kStatementCacheSize = 256;

// Every connection alive, for rollbackAll().
std::mutex liveMutex;
std::set<Connection*>& live()
{
    static std::set<Connection*> connections;
    return connections;
}

// The host of a "host:path" or "host/port:path" connection string; empty for a local file.
QString hostOf(const QString& connectionString)
{
    const int colon = connectionString.indexOf(QLatin1Char(':'));
    return colon > 1 ? connectionString.left(colon).section(QLatin1Char('/'), 0, 0) : QString();
}

}  // namespace

Connection::Connection(QString name) : name_(std::move(name)), default_(name_ + QStringLiteral("_TR"))
{
    default_.setDefaultConnection(this);
    std::lock_guard<std::mutex> lock(liveMutex);
    live().insert(this);
}

Connection::~Connection()
{
    {
        std::lock_guard<std::mutex> lock(liveMutex);
        live().erase(this);
    }
    close();
    // transactions that outlive us must not point here
    for (Transaction* t : std::set<Transaction*>(bound_))
        if (t != &default_) t->connection_ = nullptr;
    bound_.clear();
    for (Transaction* t : std::set<Transaction*>(joined_)) t->forgetJoined(this);
    joined_.clear();
}

void Connection::attachWith(bool createIt, const QString& dbCharset, int pageSize)
{
    if (isOpen()) close();
    if (params_.database.trimmed().isEmpty())
        throw DbError(QStringLiteral("No se indicó la base de datos de la conexión %1").arg(name_));
    const QByteArray path = params_.connectionString().toUtf8();
    const QString user = params_.user.isEmpty() ? defaultDbUser() : params_.user;
    const QString password = params_.password.isEmpty() ? defaultDbPassword() : params_.password;
    const int timeout = params_.connectTimeout.value_or(defaultConnectTimeout());
    QElapsedTimer clock;
    clock.start();
    try {
        attachment_ = attachTo(createIt, path, user, password, timeout, dbCharset, pageSize);
    } catch (const DbError& e) {
        // the server took the connection and then said nothing until the time ran out
        const QString host = hostOf(params_.connectionString());
        if (!host.isEmpty() && e.hasGdsCode(isc_connect_reject) && clock.elapsed() >= timeout * 1000 - 250)
            throw DbError(QStringLiteral("El servidor de base de datos %1 no respondió a tiempo (se esperó %2 s): "
                                         "está detenido, sobrecargado o algo en la red retiene la conexión.")
                              .arg(host)
                              .arg(timeout),
                          e.sqlcode(), e.gdsCodes(), e.sqlState(), e.engineText());
        throw;
    }
    autoCommit_ = true;
}

Firebird::IAttachment* Connection::attachTo(bool createIt, const QByteArray& path, const QString& user,
                                            const QString& password, int timeout, const QString& dbCharset,
                                            int pageSize)
{
    return fb::call([&](Firebird::ThrowStatusWrapper* st) {
        Firebird::IXpbBuilder* dpb =
            fb::util()->getXpbBuilder(st, Firebird::IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(st, isc_dpb_user_name, user.toUtf8().constData());
        if (!password.isEmpty()) dpb->insertString(st, isc_dpb_password, password.toUtf8().constData());
        if (!params_.role.isEmpty()) dpb->insertString(st, isc_dpb_sql_role_name, params_.role.toUtf8().constData());
        dpb->insertString(st, isc_dpb_lc_ctype, params_.charset.toUtf8().constData());
        dpb->insertTag(st, isc_dpb_utf8_filename);
        if (params_.forcedWrites) dpb->insertInt(st, isc_dpb_force_write, *params_.forcedWrites ? 1 : 0);
        dpb->insertInt(st, isc_dpb_connect_timeout, timeout);
        Firebird::IAttachment* a = nullptr;
        if (createIt) {
            dpb->insertInt(st, isc_dpb_page_size, pageSize);
            dpb->insertInt(st, isc_dpb_sql_dialect, 3);
            dpb->insertString(st, isc_dpb_set_db_charset, dbCharset.toUtf8().constData());
            a = fb::provider()->createDatabase(st, path.constData(), dpb->getBufferLength(st),
                                               dpb->getBuffer(st));
        } else {
            a = fb::provider()->attachDatabase(st, path.constData(), dpb->getBufferLength(st),
                                               dpb->getBuffer(st));
        }
        dpb->dispose();
        return a;
    });
}

void Connection::open()
{
    attachWith(false, {}, 0);
}

void Connection::create(const QString& dbCharset, int pageSize)
{
    attachWith(true, dbCharset, pageSize);
}

void Connection::close()
{
    if (!attachment_) return;
    clearStatementCache();
    // a transaction that took this database in ends with it: its work is lost on both
    for (Transaction* t : std::set<Transaction*>(joined_)) t->abandon();
    for (Transaction* t : std::set<Transaction*>(bound_)) t->abandon();
    attached_.clear();
    try {
        fb::call([&](Firebird::ThrowStatusWrapper* st) { attachment_->detach(st); });
    } catch (const DbError&) {
        attachment_->release();
    }
    attachment_ = nullptr;
    autoCommit_ = true;
}

void Connection::dropDatabase()
{
    if (!attachment_) return;
    clearStatementCache();
    for (Transaction* t : std::set<Transaction*>(bound_)) t->abandon();
    attached_.clear();
    fb::call([&](Firebird::ThrowStatusWrapper* st) { attachment_->dropDatabase(st); });
    attachment_ = nullptr;
}

QString Connection::engineVersion()
{
    Transaction tr(*this, QStringLiteral("VERSION"), {TransactionOptions::Isolation::ReadCommitted, false, 0, true});
    tr.start();
    auto stmt = prepare(tr, QStringLiteral(
        "SELECT RDB$GET_CONTEXT('SYSTEM','ENGINE_VERSION') FROM RDB$DATABASE"));
    Row row;
    stmt->fetchAll(tr, {}, [&](Row&& r) { row = std::move(r); });
    tr.commit();
    return row.empty() ? QString() : row.front().asString();
}

std::shared_ptr<PreparedStatement> Connection::prepare(Transaction& tr, const QString& sql)
{
    if (!attachment_) throw DbError(QStringLiteral("La conexión %1 no está abierta").arg(name_));
    auto it = cache_.find(sql);
    if (it != cache_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second.stmt;
    }
    auto stmt = std::make_shared<PreparedStatement>(*this, tr, sql);
    if (stmt->isDdl()) return stmt;  // DDL runs once and changes what later statements see
    if (cache_.size() >= kStatementCacheSize) {
        cache_.erase(lru_.back());
        lru_.pop_back();
    }
    lru_.push_front(sql);
    cache_.emplace(sql, CacheEntry{stmt, lru_.begin()});
    return stmt;
}

void Connection::forgetStatement(const QString& sql)
{
    auto it = cache_.find(sql);
    if (it == cache_.end()) return;
    lru_.erase(it->second.lru);
    cache_.erase(it);
}

void Connection::clearStatementCache()
{
    catalogCache_.clear();
    cache_.clear();
    lru_.clear();
}

namespace {

std::set<Connection*> liveConnections()
{
    std::lock_guard<std::mutex> lock(liveMutex);
    return live();
}

}  // namespace

void Connection::rollbackAll()
{
    Transaction::refuseNewWork();
    for (Connection* c : liveConnections())
        for (Transaction* t : std::set<Transaction*>(c->bound_)) t->abandon();
}


namespace {

// Firebird stops its engine on SIGINT and SIGTERM from a thread of its own, behind the
// program's back: that shutdown and the program's own closing of its connections lock each
// other up. A shutdown for a signal is always refused.
int refuseSignalShutdown(const int reason, const int, void*)
{
    return reason == fb_shutrsn_signal ? 1 : 0;
}

}  // namespace

void leaveSignalsToProgram()
{
    // The client library sets its handlers of SIGINT and SIGTERM the first time a database is
    // attached. An attachment that cannot succeed makes it do so now, so the handlers the
    // program installs after this call replace them instead of being chained behind them.
    try {
        fb::call([](Firebird::ThrowStatusWrapper* st) { fb::provider()->attachDatabase(st, "", 0, nullptr); });
    } catch (const DbError&) {
        // expected: there is no database without a name
    }
    ISC_STATUS_ARRAY status;
    fb_shutdown_callback(status, refuseSignalShutdown, fb_shut_confirmation, nullptr);
}

void shutdownEngine()
{
    try {
        fb::call([](Firebird::ThrowStatusWrapper* st) { fb::provider()->shutdown(st, 5000, fb_shutrsn_app_stopped); });
    } catch (const DbError&) {
        // the process is ending: nothing more to do
    }
}

}  // namespace qor::db
