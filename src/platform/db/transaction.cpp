#include "platform/db/transaction.h"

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

void Transaction::start()
{
    if (isActive()) return;
    if (ending) throw DbError(QStringLiteral("El programa se está cerrando: no se empieza ningún trabajo nuevo."));
    if (!connection_ || !connection_->isOpen())
        throw DbError(QStringLiteral("La transacción %1 no tiene una conexión abierta").arg(name_));
    handle_ = fb::call([&](Firebird::ThrowStatusWrapper* st) {
        Firebird::IXpbBuilder* tpb =
            fb::util()->getXpbBuilder(st, Firebird::IXpbBuilder::TPB, nullptr, 0);
        switch (options_.isolation) {
        case TransactionOptions::Isolation::ReadCommitted:
            tpb->insertTag(st, isc_tpb_read_committed);
            tpb->insertTag(st, isc_tpb_rec_version);
            break;
        case TransactionOptions::Isolation::Snapshot: tpb->insertTag(st, isc_tpb_concurrency); break;
        case TransactionOptions::Isolation::Consistency:
            tpb->insertTag(st, isc_tpb_consistency);
            break;
        }
        tpb->insertTag(st, options_.readOnly ? isc_tpb_read : isc_tpb_write);
        if (options_.wait) {
            tpb->insertTag(st, isc_tpb_wait);
            if (options_.lockTimeout > 0) tpb->insertInt(st, isc_tpb_lock_timeout, options_.lockTimeout);
        } else {
            tpb->insertTag(st, isc_tpb_nowait);
        }
        Firebird::ITransaction* t = connection_->attachment()->startTransaction(
            st, tpb->getBufferLength(st), tpb->getBuffer(st));
        tpb->dispose();
        return t;
    });
}

void Transaction::commit()
{
    if (!handle_) return;
    fb::call([&](Firebird::ThrowStatusWrapper* st) { handle_->commit(st); });
    handle_ = nullptr;  // a successful commit releases the interface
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
    handle_ = nullptr;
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
        handle_ = nullptr;
    }
}

}  // namespace qor::db
