#include "platform/db/transaction.h"

#include <algorithm>
#include <atomic>

#include "platform/db/connection.h"
#include "platform/db/firebird_api.h"

namespace qor::db {

namespace {
std::atomic<bool> ending{false};
}  // namespace

void Transaction::refuseNewWork(bool refuse)
{
    ending = refuse;
}

Transaction::Transaction(QString name, TransactionOptions options)
    : name_(std::move(name)), options_(options)
{
}

Transaction::Transaction(Connection& connection, QString name, TransactionOptions options)
    : Transaction(std::move(name), options)
{
    setDefaultConnection(&connection);
}

Transaction::~Transaction()
{
    abandon();
    ended();
    if (connection_) connection_->unregisterTransaction(this);
}

void Transaction::setDefaultConnection(Connection* c)
{
    if (c == connection_) return;
    if (isActive())
        throw DbError(QStringLiteral("La transacción %1 está activa en otra conexión").arg(name_));
    if (connection_) connection_->unregisterTransaction(this);
    connection_ = c;
    if (connection_) connection_->registerTransaction(this);
}

namespace {

Firebird::ITransaction* startOn(Firebird::IAttachment* attachment, const TransactionOptions& options)
{
    return fb::call([&](Firebird::ThrowStatusWrapper* st) {
        Firebird::IXpbBuilder* tpb =
            fb::util()->getXpbBuilder(st, Firebird::IXpbBuilder::TPB, nullptr, 0);
        switch (options.isolation) {
        case TransactionOptions::Isolation::ReadCommitted:
            tpb->insertTag(st, isc_tpb_read_committed);
            tpb->insertTag(st, isc_tpb_rec_version);
            break;
        case TransactionOptions::Isolation::Snapshot: tpb->insertTag(st, isc_tpb_concurrency); break;
        case TransactionOptions::Isolation::Consistency:
            tpb->insertTag(st, isc_tpb_consistency);
            break;
        }
        tpb->insertTag(st, options.readOnly ? isc_tpb_read : isc_tpb_write);
        if (options.wait) {
            tpb->insertTag(st, isc_tpb_wait);
            if (options.lockTimeout > 0) tpb->insertInt(st, isc_tpb_lock_timeout, options.lockTimeout);
        } else {
            tpb->insertTag(st, isc_tpb_nowait);
        }
        Firebird::ITransaction* t = attachment->startTransaction(st, tpb->getBufferLength(st), tpb->getBuffer(st));
        tpb->dispose();
        return t;
    });
}

}  // namespace

void Transaction::start()
{
    if (isActive()) return;
    if (ending) throw DbError(QStringLiteral("El programa se está cerrando: no se empieza ningún trabajo nuevo."));
    if (!connection_ || !connection_->isOpen())
        throw DbError(QStringLiteral("La transacción %1 no tiene una conexión abierta").arg(name_));
    handle_ = startOn(connection_->attachment(), options_);
}

bool Transaction::spans(const Connection* c) const
{
    return c && (c == connection_ || std::find(joined_.begin(), joined_.end(), c) != joined_.end());
}

void Transaction::join(Connection& other)
{
    if (spans(&other)) return;
    if (!handle_) throw DbError(QStringLiteral("La transacción %1 no está activa").arg(name_));
    if (!other.isOpen())
        throw DbError(QStringLiteral("La conexión %1 no está abierta").arg(other.name()));
    Firebird::ITransaction* otra = startOn(other.attachment(), options_);
    // The coordinator takes both transactions over: the handles given are used up, and the
    // one it answers runs statements of either database. When it fails to take in the
    // second, the first is still held by what it answers.
    Firebird::CheckStatusWrapper st(fb::master()->getStatus());
    Firebird::IDtc* dtc = fb::master()->getDtc();
    Firebird::ITransaction* ambas = dtc->join(&st, handle_, otra);
    const bool fallo = (st.getState() & Firebird::IStatus::STATE_ERRORS) != 0;
    DbError error = fallo ? fb::toDbError(&st) : DbError(QString());
    st.dispose();
    if (ambas) handle_ = ambas;
    if (fallo) {
        try {
            fb::call([&](Firebird::ThrowStatusWrapper* s) { otra->rollback(s); });
        } catch (const DbError&) {
        }
        throw error;
    }
    joined_.push_back(&other);
    other.registerJoined(this);
}

void Transaction::reconnect(qint64 id)
{
    if (isActive()) throw DbError(QStringLiteral("La transacción %1 ya está activa").arg(name_));
    if (!connection_ || !connection_->isOpen())
        throw DbError(QStringLiteral("La transacción %1 no tiene una conexión abierta").arg(name_));
    unsigned char numero[8];
    const unsigned largo = id > 0x7fffffff ? 8 : 4;
    for (unsigned i = 0; i < largo; ++i) numero[i] = static_cast<unsigned char>((quint64(id) >> (8 * i)) & 0xff);
    handle_ = fb::call([&](Firebird::ThrowStatusWrapper* st) {
        return connection_->attachment()->reconnectTransaction(st, largo, numero);
    });
}

void Transaction::ended()
{
    handle_ = nullptr;
    lineas_ = 0;
    for (Connection* c : joined_) c->unregisterJoined(this);
    joined_.clear();
}

void Transaction::forgetJoined(Connection* c)
{
    joined_.erase(std::remove(joined_.begin(), joined_.end(), c), joined_.end());
}

void Transaction::commit()
{
    if (!handle_) return;
    fb::call([&](Firebird::ThrowStatusWrapper* st) { handle_->commit(st); });
    ended();  // a successful commit releases the interface
}

void Transaction::commitRetaining()
{
    if (!handle_) return;
    fb::call([&](Firebird::ThrowStatusWrapper* st) { handle_->commitRetaining(st); });
}

void Transaction::rollback()
{
    if (!handle_) return;
    fb::call([&](Firebird::ThrowStatusWrapper* st) { handle_->rollback(st); });
    ended();
}

void Transaction::rollbackRetaining()
{
    if (!handle_) return;
    fb::call([&](Firebird::ThrowStatusWrapper* st) { handle_->rollbackRetaining(st); });
}

void Transaction::abandon()
{
    if (!handle_) return;
    try {
        rollback();
    } catch (const DbError&) {
        // the attachment is going away: the engine rolls the transaction back itself
        handle_->release();
        ended();
    }
}

}  // namespace qor::db
