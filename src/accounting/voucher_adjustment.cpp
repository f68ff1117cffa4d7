#include "accounting/voucher_adjustment.h"

#include "accounting/account_codes.h"
#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/query.h"

namespace qor {

bool VoucherAdjustment::AjustaComp(const QString& vmovid, double vvalor, db::Transaction* tr)
{
    db::Connection& c = DatosCAux().IBCBDActual;
    const QString filtro =
        cuentas::condicionRango(vvalor == 1 ? QStringLiteral("1") : vvalor == 2 ? QStringLiteral("2") : QString());

    const db::Value movid(vmovid.trimmed().toInt());
    db::Query sumas(c,
                    QStringLiteral("SELECT COALESCE(SUM(IIF(D.TIPOCD = 'D', D.VALORTRA * 100, 0)), 0) / 100, "
                                   "COALESCE(SUM(IIF(D.TIPOCD = 'C', D.VALORTRA * 100, 0)), 0) / 100, "
                                   "MIN(IIF(D.TIPOCD = 'D', D.DMVID, NULL)), MIN(IIF(D.TIPOCD = 'C', D.DMVID, NULL)) "
                                   "FROM DEMOVI D JOIN PLANCUENTAS P ON P.PUCID = D.PUCID WHERE D.MOVID = :MOVID") +
                        filtro,
                    tr);
    sumas.bind(QStringLiteral("MOVID"), movid).open();
    const double diferencia = TLib::redondea(sumas.field(0).asFloat() - sumas.field(1).asFloat(), 2);
    if (TLib::esCero(diferencia)) return true;
    if (TLib::comparaMontos(std::abs(diferencia), kToleranciaAjuste) > 0) return false;
    const db::Value linea = diferencia < 0 ? sumas.field(2) : sumas.field(3);
    if (linea.isNull()) return false;
    db::Query q(c, QStringLiteral("UPDATE DEMOVI SET VALORTRA = VALORTRA + :DIFERENCIA WHERE DMVID = :DMVID"), tr);
    q.bind(QStringLiteral("DIFERENCIA"), std::abs(diferencia)).bind(QStringLiteral("DMVID"), linea);
    return Lib().ExecSQLConReintentos(q, 10);
}

}  // namespace qor
