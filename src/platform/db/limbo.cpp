#include "platform/db/limbo.h"

#include <QSet>
#include <ibase.h>

#include "platform/db/connection.h"
#include "platform/db/firebird_api.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor::db {

namespace {

// The items of a transaction description record, as a two-phase commit stores it.
constexpr unsigned char kTdrVersion = 1;
constexpr unsigned char kTdrTransactionId = 3;

qint64 enteroPortable(const unsigned char* p, unsigned largo)
{
    quint64 v = 0;
    for (unsigned i = 0; i < largo && i < 8; ++i) v |= quint64(p[i]) << (8 * i);
    return qint64(v);
}

// The id of the first part named by the description of a prepared transaction: the part
// of the database committed first. -1 when the description names none.
qint64 primeraParte(const QByteArray& descripcion)
{
    const auto* p = reinterpret_cast<const unsigned char*>(descripcion.constData());
    const auto* fin = p + descripcion.size();
    if (p == fin || *p++ != kTdrVersion) return -1;
    while (fin - p >= 2) {
        const unsigned char item = *p++;
        const unsigned largo = *p++;
        if (unsigned(fin - p) < largo) break;
        if (item == kTdrTransactionId) return enteroPortable(p, largo);
        p += largo;
    }
    return -1;
}

}  // namespace

QList<qint64> limboTransactions(Connection& c)
{
    QList<qint64> ids;
    if (!c.isOpen()) return ids;
    const unsigned char items[] = {isc_info_limbo, isc_info_end};
    std::vector<unsigned char> buffer(16 * 1024);
    fb::call([&](Firebird::ThrowStatusWrapper* st) {
        c.attachment()->getInfo(st, sizeof items, items, unsigned(buffer.size()), buffer.data());
    });
    const unsigned char* p = buffer.data();
    const unsigned char* end = p + buffer.size();
    while (end - p >= 3 && *p == isc_info_limbo) {
        const auto largo = unsigned(isc_portable_integer(p + 1, 2));
        p += 3;
        if (unsigned(end - p) < largo) break;
        ids << enteroPortable(p, largo);
        p += largo;
    }
    return ids;
}

int resolveLimbo(Connection& first, Connection& second)
{
    const QList<qint64> enPrimera = limboTransactions(first);
    const QList<qint64> enSegunda = limboTransactions(second);
    const QSet<qint64> pendientes(enPrimera.begin(), enPrimera.end());
    int terminadas = 0;
    // the parts of `second` first, while their partners in `first` still show their state
    for (qint64 id : enSegunda) {
        // the description is stored apart from the prepared transaction, readable by any
        Transaction lectura(second, QStringLiteral("LIMBO_DESCRIPCION"));
        lectura.start();
        Query q(second, QStringLiteral("SELECT RDB$TRANSACTION_DESCRIPTION FROM RDB$TRANSACTIONS "
                                       "WHERE RDB$TRANSACTION_ID = :ID"),
                &lectura);
        q.bind(QStringLiteral("ID"), id).open();
        const qint64 socia = q.isEmpty() ? -1 : primeraParte(q.field(0).asBytes());
        q.close();
        lectura.commit();
        Transaction t(second, QStringLiteral("LIMBO"));
        t.reconnect(id);
        // The parts prepare in order and commit in order, so a partner out of limbo has
        // committed. A part whose description cannot be read pairs, if with anything, with
        // a part still in limbo in `first`.
        const bool confirmar = socia >= 0 ? !pendientes.contains(socia) : pendientes.isEmpty();
        if (confirmar) t.commit();
        else t.rollback();
        ++terminadas;
    }
    for (qint64 id : enPrimera) {
        Transaction t(first, QStringLiteral("LIMBO"));
        t.reconnect(id);
        t.rollback();
        ++terminadas;
    }
    return terminadas;
}

}  // namespace qor::db
