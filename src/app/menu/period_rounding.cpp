#include "app/menu/period_rounding.h"

#include <QStringList>
#include <cmath>
#include <vector>

#include "app/menu/console_command.h"
#include "core/lib/lib.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor::menu {

namespace {

// The lines of one voucher as they are read and as they are to be written.
struct LineaComprobante {
    db::Value dmvid;
    QString lado;
    double antes;
    double despues;
};

// The rounded lines of a voucher, its difference kept; false when it cannot be kept.
bool cuadrar(std::vector<LineaComprobante>& lineas, double& ajuste)
{
    double antes = 0, despues = 0;
    for (LineaComprobante& l : lineas) {
        l.despues = TLib::redondea(l.antes, 2);
        const double signo = l.lado == QLatin1String("D") ? 1 : l.lado == QLatin1String("C") ? -1 : 0;
        antes += signo * l.antes;
        despues += signo * l.despues;
    }
    ajuste = TLib::redondea(TLib::redondea(despues, 2) - TLib::redondea(antes, 2), 2);
    if (TLib::esCero(ajuste)) return true;
    // debits grew: the last credit line takes the difference; credits grew: the last debit
    const QString falta = ajuste > 0 ? QStringLiteral("C") : QStringLiteral("D");
    for (auto l = lineas.rbegin(); l != lineas.rend(); ++l) {
        if (l->lado != falta) continue;
        l->despues = TLib::redondea(l->despues + std::abs(ajuste), 2);
        return true;
    }
    return false;
}

// Rounds to two decimals the columns of the rows the condition picks (nulls stay null).
void redondearFilas(TrabajoComando& t, const QString& tabla, const QString& clave, const QStringList& columnas,
                    const QString& condicion, const QString& periodo, const QString& tipoie)
{
    db::Query filas = t.consulta(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4")
                                     .arg(clave, columnas.join(QStringLiteral(", ")), tabla, condicion));
    filas.bind(QStringLiteral("PERIODO"), periodo)
        .bind(QStringLiteral("TIPOIE"), tipoie)
        .bind(QStringLiteral("SUCID"), GlobalC().gsucursal)
        .open();
    QStringList asignaciones;
    for (const QString& c : columnas) asignaciones << c + QStringLiteral(" = :") + c;
    db::Query escribir = t.consulta(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :ID").arg(tabla, asignaciones.join(QStringLiteral(", ")), clave));
    for (; !filas.eof(); filas.next()) {
        for (const QString& c : columnas) {
            const db::Value v = filas.field(c);
            escribir.bind(c, v.isNull() ? v : db::Value(TLib::redondea(v.asFloat(), 2)));
        }
        escribir.bind(QStringLiteral("ID"), filas.field(clave));
        t.ejecutar(escribir);
    }
}

}  // namespace

std::optional<QString> pedirPeriodoRedondeo()
{
    const QString respuesta = ui::dialogs()
                                  .input(QStringLiteral("Redondear"), QStringLiteral("Digite el Periodo"))
                                  .value_or(QString())
                                  .trimmed();
    if (respuesta.isEmpty()) return std::nullopt;
    bool ok = false;
    const int periodo = respuesta.toInt(&ok);
    if (!ok || periodo < 0 || periodo > 13) {
        ui::dialogs().error(QStringLiteral("Periodo no valido"));
        return std::nullopt;
    }
    return QStringLiteral("%1").arg(periodo, 2, 10, QLatin1Char('0'));
}

void redondearComprobantes(const QString& periodo)
{
    QString rechazo;
    {
        TrabajoComando t;
        db::Query lineas = t.consulta(QStringLiteral(
            "SELECT D.DMVID, D.MOVID, D.VALORTRA, D.TIPOCD, M.CODCOMP, M.CODPREFIJO, M.NUMERO FROM MOVI M "
            "JOIN DEMOVI D ON D.MOVID = M.MOVID WHERE M.PERIODO = :PERIODO AND M.SUCID = :SUCID "
            "ORDER BY D.MOVID, D.DMVID"));
        lineas.bind(QStringLiteral("PERIODO"), periodo).bind(QStringLiteral("SUCID"), GlobalC().gsucursal).open();
        ui::ProgressScope barra(QStringLiteral("Redondeando Periodo ") + periodo + QStringLiteral(" ..."),
                                lineas.recordCount());
        db::Query escribir = t.consulta(QStringLiteral("UPDATE DEMOVI SET VALORTRA = :VALORTRA WHERE DMVID = :DMVID"));
        while (!lineas.eof() && rechazo.isEmpty()) {
            const db::Value movid = lineas.field(QStringLiteral("MOVID"));
            const QString comprobante = lineas.field(QStringLiteral("CODCOMP")).asString() + QLatin1Char(' ') +
                                        lineas.field(QStringLiteral("CODPREFIJO")).asString() + QLatin1Char(' ') +
                                        lineas.field(QStringLiteral("NUMERO")).asString();
            std::vector<LineaComprobante> comp;
            for (; !lineas.eof() && lineas.field(QStringLiteral("MOVID")) == movid; lineas.next()) {
                barra.step();
                comp.push_back({lineas.field(QStringLiteral("DMVID")),
                                lineas.field(QStringLiteral("TIPOCD")).asString().trimmed().toUpper(),
                                lineas.field(QStringLiteral("VALORTRA")).asFloat(), 0});
            }
            double ajuste = 0;
            if (!cuadrar(comp, ajuste)) {
                rechazo = QStringLiteral(
                              "Al redondear, el comprobante %1 quedaría descuadrado en %2 y no tiene líneas %3 "
                              "donde ajustarlo. No se redondeó ningún comprobante.")
                              .arg(comprobante, QString::number(std::abs(ajuste), 'f', 2),
                                   ajuste > 0 ? QStringLiteral("crédito") : QStringLiteral("débito"));
                break;
            }
            for (const LineaComprobante& l : comp) {
                escribir.bind(QStringLiteral("VALORTRA"), l.despues).bind(QStringLiteral("DMVID"), l.dmvid);
                t.ejecutar(escribir);
            }
        }
        if (rechazo.isEmpty()) t.commit();
    }
    if (!rechazo.isEmpty()) ui::dialogs().warning(rechazo);
}

void redondearDocumentos(const QString& periodo, const QString& tipoie)
{
    const QString documentos = QStringLiteral(
        "SELECT D.DOCUID FROM DOCUMENTO D WHERE D.PERIODO = :PERIODO AND D.TIPOIE = :TIPOIE AND D.SUCID = :SUCID "
        "AND EXISTS (SELECT 1 FROM DEDOCUM DD WHERE DD.DOCUID = D.DOCUID)");
    ui::ProgressScope barra(QStringLiteral("Redondeando Periodo ") + periodo + QStringLiteral(" ..."), 3);
    TrabajoComando t;
    redondearFilas(
        t, QStringLiteral("DOCUMENTO"), QStringLiteral("DOCUID"),
        {QStringLiteral("VALOR"), QStringLiteral("NETO"), QStringLiteral("VRBASE"), QStringLiteral("VRINICIAL")},
        QStringLiteral("DOCUID IN (%1)").arg(documentos), periodo, tipoie);
    barra.step();
    redondearFilas(
        t, QStringLiteral("DEDOCUM"), QStringLiteral("DEDOCUMID"),
        {QStringLiteral("VALOR"), QStringLiteral("SALVAL"), QStringLiteral("INTERES"), QStringLiteral("SALINT"),
         QStringLiteral("VALORINI"), QStringLiteral("VALBASE"), QStringLiteral("VRBASE"), QStringLiteral("SALBASE")},
        QStringLiteral("DOCUID IN (%1)").arg(documentos), periodo, tipoie);
    barra.step();
    redondearFilas(t, QStringLiteral("DERECIBO"), QStringLiteral("DRECIBOID"),
                   {QStringLiteral("VALOR"), QStringLiteral("VALBASE"), QStringLiteral("INTERES")},
                   QStringLiteral("DEDOCUMID IN (SELECT DEDOCUMID FROM DEDOCUM WHERE DOCUID IN (%1))").arg(documentos),
                   periodo, tipoie);
    barra.step();
    t.commit();
}

}  // namespace qor::menu
