#include "invoicing/deleted_lines.h"

#include <QDate>
#include <QTime>

#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

namespace {

// The columns copied as the line holds them.
const char* const kCopiadas =
    "TIPUND, PRIORIDAD, CANLISTA, CANMAT, PRECIOLISTA, DESCUENTO, DCTOADIC, DESCUENTO3, DESCUENTO4, PRECIOVTA, "
    "PRECIOBASE, PRECIOIVA, PORCIVA, PRECIOEXCENTO, PRECIOICONSUMO, PRECIONETO, PARCVTA, PARCOSTO, DAJUSTEBASE, "
    "EXCLUIDO, TIPOVTA, SALCAN, SALCOST, REMTOTFAC, TALLACOLOR, IMPRESO, IMPRESOP, CALIDAD, CAMBIO, CONREM, "
    "FALTANTE, SOBRANTE, REALID";

}  // namespace

bool copiarAlDkdxEl(db::Transaction& tr, const QString& dekardexId, const QString& motivo,
                    const QString& usuarioAut, const QString& usuario)
{
    if (dekardexId.trimmed().isEmpty()) return true;
    db::Connection& c = *tr.defaultConnection();
    const QString copiadas = QString::fromLatin1(kCopiadas);
    QString origen = copiadas;
    origen.replace(QStringLiteral(", "), QStringLiteral(", D."));
    db::Query copia(c,
                    QStringLiteral("INSERT INTO DEKARDEXEL (NUMKDX, CODMAT, CODBOD, CODCEN, CODDEV, USUARIO, USUARIOAUT, "
                                   "FECHAEL, HORAEL, %1) "
                                   "SELECT TRIM(K.CODCOMP) || TRIM(K.CODPREFIJO) || TRIM(K.NUMERO), M.CODIGO, B.CODIGO, "
                                   "C.NRO, :MOTIVO, :USUARIO, :AUTORIZA, :FECHA, :HORA, D.%2 "
                                   "FROM DEKARDEX D JOIN KARDEX K ON K.KARDEXID = D.KARDEXID "
                                   "LEFT JOIN MATERIAL M ON M.MATID = D.MATID LEFT JOIN BODEGA B ON B.BODID = D.BODID "
                                   "LEFT JOIN CENTROS C ON C.CENID = K.CENID WHERE D.DEKARDEXID = :ID "
                                   "RETURNING DEKARDEXELID")
                        .arg(copiadas, origen),
                    &tr);
    const QString quien = usuario.trimmed().isEmpty() ? GlobalC().gnomusuario : usuario;
    copia.bind(QStringLiteral("MOTIVO"), motivo.trimmed().isEmpty() ? QStringLiteral("00") : motivo.trimmed())
        .bind(QStringLiteral("USUARIO"), quien)
        .bind(QStringLiteral("AUTORIZA"), usuarioAut)
        .bind(QStringLiteral("FECHA"), QDateTime(QDate::currentDate(), QTime(0, 0)))
        .bind(QStringLiteral("HORA"), QTime::currentTime().toString(QStringLiteral("HH:mm:ss")))
        .bind(QStringLiteral("ID"), dekardexId.trimmed().toLongLong());
    copia.exec();
    if (copia.rowsAffected() == 0) return false;
    const db::Value nuevo = copia.field(0);
    db::Query self(c,
                   QStringLiteral("INSERT INTO DEKARDEXELSELF (DEKARDEXELID, OBSMAT, SERIALES) "
                                  "SELECT :NUEVO, OBSMAT, SERIALES FROM DEKARDEXSELF WHERE DEKARDEXID = :ID"),
                   &tr);
    self.bind(QStringLiteral("NUEVO"), nuevo).bind(QStringLiteral("ID"), dekardexId.trimmed().toLongLong()).exec();
    return true;
}

}  // namespace qor
