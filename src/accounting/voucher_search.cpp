#include "accounting/voucher_search.h"

#include "core/lib/catalogue_query.h"
#include "core/lib/conversion_error.h"

namespace qor::comprobantes {

namespace {

const QString kColumnas = QStringLiteral("SELECT * FROM MOVI WHERE %1SUCID = :SUCID");

QString clausulaPeriodo(const ListaComprobantes& l, db::SqlCondition& c)
{
    if (!l.soloPeriodoActual) return {};
    return QStringLiteral(" AND PERIODO = ") + c.add(QStringLiteral("PERIODO"), l.periodo);
}

// "%" typed is a wildcard; "_" and the escape character are themselves.
QString comienzaCon(const QString& texto)
{
    QString t = texto;
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return parametroBusqueda(t);
}

db::SqlCondition inicio(const ListaComprobantes& l)
{
    db::SqlCondition c;
    c.text = kColumnas.arg(l.activacion.trimmed().isEmpty() ? QString() : l.activacion);
    c.params.emplace_back(QStringLiteral("SUCID"), l.sucursal);
    return c;
}

void prefijosYOrden(const ListaComprobantes& l, db::SqlCondition& c, const QString& orden)
{
    c.text += l.prefijos.text;
    for (const auto& p : l.prefijos.params) c.params.push_back(p);
    c.text += QStringLiteral(" ORDER BY ") + orden;
}

const QString kOrdenNumero = QStringLiteral("CODCOMP, CODPREFIJO, NUMERO");

}  // namespace

db::SqlCondition consultaComprobantes(const ListaComprobantes& l)
{
    db::SqlCondition c = inicio(l);
    c.text += clausulaPeriodo(l, c);
    prefijosYOrden(l, c, kOrdenNumero);
    return c;
}

QDate fechaBuscada(const QString& texto, const QString& periodo, int anoFiscal)
{
    const QString t = texto.trimmed();
    QDate d;
    if (t.size() <= 2) {
        bool ok = false;
        const int dia = t.toInt(&ok);
        if (ok) d = QDate(anoFiscal, periodo.toInt(), dia);
    } else {
        d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    }
    if (!d.isValid()) throw ConversionError(QStringLiteral("'%1' no es una fecha válida").arg(t));
    return d;
}

db::SqlCondition busquedaComprobantes(const ListaComprobantes& l, BuscarPor por, const QString& texto)
{
    db::SqlCondition c = inicio(l);
    if (texto == QLatin1String("*")) {
        c.text += clausulaPeriodo(l, c);
        prefijosYOrden(l, c, kOrdenNumero);
        return c;
    }
    QString orden = kOrdenNumero;
    switch (por) {
    case BuscarPor::TipoPrefijoNumero:
        c.text += QStringLiteral(" AND (CODCOMP || CODPREFIJO || NUMERO) LIKE %1 ESCAPE '\\'")
                      .arg(c.add(QStringLiteral("BUSCAR"), comienzaCon(texto.trimmed())));
        break;
    case BuscarPor::Numero:
        c.text += QStringLiteral(" AND NUMERO LIKE %1 ESCAPE '\\'").arg(c.add(QStringLiteral("BUSCAR"), comienzaCon(texto)));
        orden = QStringLiteral("NUMERO");
        break;
    case BuscarPor::Fecha:
        c.text += QStringLiteral(" AND CAST(FECHA AS DATE) = %1")
                      .arg(c.add(QStringLiteral("FECHA"), fechaBuscada(texto, l.periodo, l.anoFiscal)));
        orden = QStringLiteral("FECHA");
        break;
    case BuscarPor::Concepto:
        c.text += QStringLiteral(" AND OBS LIKE %1 ESCAPE '\\'").arg(c.add(QStringLiteral("BUSCAR"), comienzaCon(texto)));
        orden = QStringLiteral("OBS");
        break;
    }
    if (!l.todosLosPeriodos) c.text += clausulaPeriodo(l, c);
    prefijosYOrden(l, c, orden);
    return c;
}

QString filtroMostrado(BuscarPor por, const QString& texto)
{
    static const char* const indices[] = {"TIP+PREF+NUMERO", "NUMERO", "FECHA", "OBS"};
    return QStringLiteral("%1='%2'").arg(QString::fromLatin1(indices[int(por)]), texto);
}

}  // namespace qor::comprobantes
