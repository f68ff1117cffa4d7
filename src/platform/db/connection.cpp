#include "platform/db/connection.h"

#include <QFile>

#include "platform/db/firebird_api.h"
#include "platform/db/prepared_statement.h"

namespace qor::db {

namespace {
constexpr std::size_t kStatementCacheSize = 256;
}

Connection::Connection(QString name) : name_(std::move(name)), default_(name_ + QStringLiteral("_TR"))
{
    default_.setDefaultConnection(this);
}

Connection::~Connection()
{
    close();
    // transactions that outlive us must not point here
    for (Transaction* t : std::set<Transaction*>(bound_))
        if (t != &default_) t->connection_ = nullptr;
    bound_.clear();
}

void Connection::attachWith(bool createIt, const QString& dbCharset, int pageSize)
{
    if (isOpen()) close();
    if (params_.database.trimmed().isEmpty())
        throw DbError(QStringLiteral("No se indicó la base de datos de la conexión %1").arg(name_));
    const QByteArray path = params_.connectionString().toUtf8();
    const QString user = params_.user.isEmpty() ? defaultDbUser() : params_.user;
    const QString password = params_.password.isEmpty() ? defaultDbPassword() : params_.password;
    attachment_ = fb::call([&](Firebird::ThrowStatusWrapper* st) {
        Firebird::IXpbBuilder* dpb =
            fb::util()->getXpbBuilder(st, Firebird::IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(st, isc_dpb_user_name, user.toUtf8().constData());
        if (!password.isEmpty()) dpb->insertString(st, isc_dpb_password, password.toUtf8().constData());
        if (!params_.role.isEmpty()) dpb->insertString(st, isc_dpb_sql_role_name, params_.role.toUtf8().constData());
        dpb->insertString(st, isc_dpb_lc_ctype, params_.charset.toUtf8().constData());
        dpb->insertTag(st, isc_dpb_utf8_filename);
        if (params_.forcedWrites) dpb->insertInt(st, isc_dpb_force_write, *params_.forcedWrites ? 1 : 0);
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
    autoCommit_ = true;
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

void shutdownEngine()
{
    try {
        fb::call([](Firebird::ThrowStatusWrapper* st) { fb::provider()->shutdown(st, 5000, fb_shutrsn_app_stopped); });
    } catch (const DbError&) {
        // the process is ending: nothing more to do
    }
}

}  // namespace qor::db
