#include "invoicing/stored_line_values.h"

#include <QHash>

#include "core/lib/lib.h"
#include "core/lib/lib_rounding.h"
#include "core/session/datos_c_aux.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/run_settings.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/unit_of_work.h"

namespace qor {

namespace {

constexpr int kIntentos = 10;
const QString kBloqueado = QStringLiteral(
    "Las líneas del documento siguen bloqueadas por otro usuario (deadlock). No se recalcularon.");

double r7(double x)
{
    return LibRounding::redondea(x, 7);
}

double num(const db::Query& q, const char* campo)
{
    const db::Value& v = q.field(QString::fromLatin1(campo));
    return v.isNull() ? 0.0 : v.asFloat();
}

// A text setting or column that holds a value other than "0".
bool conValor(const QString& t)
{
    return !t.trimmed().isEmpty() && t.trimmed() != QLatin1String("0");
}

// An amount as stored: two decimals, or whole units for the fuel-station import.
db::Value grabado(double x)
{
    return LibRounding::redondea(x, DatosF().gredondearApi.trimmed() == QLatin1String("S") ? 0 : 2);
}

}  // namespace

void StoredLineValues::CalcularTotDKdx(const QString& kardexId, double factor)
{
    db::Connection& c = DatosCAux().IBCBDActual;
    db::UnitOfWork unidad(c, QStringLiteral("VALORES_DKDX"));
    db::Transaction& tr = unidad.transaction();
    const TGlobalF& gf = GlobalF();
    const bool manejaAjuste =
        variablesDeCorrida(c, tr, {QStringLiteral("GMANEJADAJUS")}).value(QStringLiteral("GMANEJADAJUS")) ==
        QLatin1String("S");
    db::Query lineas(c, QStringLiteral(
        "SELECT D.DEKARDEXID, D.PRECIOLISTA, D.PRECIOTASA, D.DESCUENTO, D.DCTOADIC, D.DESCUENTO3, D.DESCUENTO4, "
        " D.PRECIOEXCENTO, D.PORCIVA, D.IMPADVA, D.PRECIOICONSUMO, D.PRECIOBASE, D.DAJUSTEBASE, D.CANLISTA, D.TIPUND, "
        " S.IMPCONS, S.PORIMPCONS, M.FACTOR, M.SOLOINC "
        "FROM KARDEX K JOIN DEKARDEX D ON D.KARDEXID = K.KARDEXID LEFT JOIN MATERIAL M ON M.MATID = D.MATID "
        "LEFT JOIN MATERIALSUC S ON S.MATID = D.MATID AND S.SUCID = K.SUCID WHERE K.KARDEXID = :ID"),
        &tr);
    lineas.bind(QStringLiteral("ID"), kardexId.trimmed().toLongLong()).open();
    db::Query escribir(c, QStringLiteral(
        "UPDATE DEKARDEX SET PRECIOLISTA = :L, DESCUENTO = :D1, DCTOADIC = :D2, DESCUENTO3 = :D3, "
        " PRECIOEXCENTO = :E, DESCUENTO4 = :D4, PRECIOVTA = :P, PRECIOBASE = :B, PRECIOICONSUMO = :C, "
        " PRECIOIVA = :IVA, PRECIONETO = :N, PARCVTA = :PARC WHERE DEKARDEXID = :ID"),
        &tr);
    const double f = factor == 0 ? 1 : factor;
    for (; !lineas.eof(); lineas.next()) {
        // 1 and 2. list price and discounted price
        const double L = f > 1 ? num(lineas, "PRECIOTASA") * f : r7(num(lineas, "PRECIOLISTA"));
        const double d1 = num(lineas, "DESCUENTO"), d2 = num(lineas, "DCTOADIC"), d3 = num(lineas, "DESCUENTO3"),
                     d4 = num(lineas, "DESCUENTO4");
        double P = L * (1 - d1 / 100) * (1 - d2 / 100) * (1 - d3 / 100) * (1 - d4 / 100);
        P = gf.gAjustarPrecItem ? LibRounding::redondea(P, gf.gNumAjusPrecio.trimmed().toInt()) : r7(P);
        // 3 and 4. ad-valorem tax and the base inside the gross price
        const double A = gf.gPreIncIva ? num(lineas, "IMPADVA") : 0;
        const double E = num(lineas, "PRECIOEXCENTO");
        const double V = num(lineas, "PORCIVA") / 100;
        const QString impcons = lineas.field(QStringLiteral("IMPCONS")).asString();
        const double impconsValor = impcons.trimmed().toDouble();
        const double porImpCons = num(lineas, "PORIMPCONS");
        const bool mayor = lineas.field(QStringLiteral("TIPUND")).asString().trimmed() == QLatin1String("M");
        const double factorItem = num(lineas, "FACTOR");
        double B0;
        if (gf.geditico) B0 = r7((E + P - A - num(lineas, "PRECIOICONSUMO")) / (1 + V));
        else if (porImpCons != 0) B0 = r7((E + P - A) / (1 + V + porImpCons / 100));
        else if (mayor) B0 = r7((E + P - A - impconsValor * factorItem) / (1 + V));
        else B0 = r7((E + P - impconsValor - A) / (1 + V));
        // 5 to 8. base, consumption tax, VAT
        const bool cero = L == 0 && num(lineas, "CANLISTA") == 0;
        double B = cero ? num(lineas, "PRECIOBASE") : (gf.gPreIncIva ? B0 : r7(E + P));
        double C = 0;
        if (gf.geditico) C = num(lineas, "PRECIOICONSUMO");
        else if (gf.gImpConsumo && porImpCons != 0) C = r7(porImpCons / 100 * B);
        else if (gf.gImpConsumo && conValor(impcons)) C = mayor ? r7(factorItem * impconsValor) : r7(impconsValor);
        const double IVA = r7(V * B);
        if (gf.gPreIncIva && !cero) B = r7(E + P - (IVA + C + A));
        // 9 to 11. base adjustment, net, line total
        const double T = lineas.field(QStringLiteral("SOLOINC")).asString().trimmed() == QLatin1String("S")
                             ? -B
                             : (manejaAjuste ? num(lineas, "DAJUSTEBASE") : 0);
        const double N = r7(B + T + IVA + A + C);
        const double parc = LibRounding::redondea(cero ? N : num(lineas, "CANLISTA") * N, 2);
        escribir.bind(QStringLiteral("L"), grabado(L))
            .bind(QStringLiteral("D1"), grabado(d1))
            .bind(QStringLiteral("D2"), grabado(d2))
            .bind(QStringLiteral("D3"), grabado(d3))
            .bind(QStringLiteral("E"), grabado(E))
            .bind(QStringLiteral("D4"), grabado(d4))
            .bind(QStringLiteral("P"), grabado(P))
            .bind(QStringLiteral("B"), grabado(B))
            .bind(QStringLiteral("C"), grabado(C))
            .bind(QStringLiteral("IVA"), grabado(IVA))
            .bind(QStringLiteral("N"), grabado(N))
            .bind(QStringLiteral("PARC"), grabado(parc))
            .bind(QStringLiteral("ID"), lineas.field(QStringLiteral("DEKARDEXID")));
        Lib().ExecSQLConReintentosOError(escribir, kIntentos, kBloqueado);
    }
    unidad.commit();
}

void StoredLineValues::CalcularTotDKdxFP(const QString& kardexId)
{
    db::Connection& c = DatosCAux().IBCBDActual;
    db::UnitOfWork unidad(c, QStringLiteral("VALORES_DKDXFP"));
    db::Transaction& tr = unidad.transaction();
    db::Query filas(c, QStringLiteral("SELECT P.DEKARDEXFPID, P.VALOR, K.NETO FROM DEKARDEXFP P "
                                      "JOIN KARDEX K ON K.KARDEXID = P.KARDEXID WHERE P.KARDEXID = :ID "
                                      "ORDER BY P.DEKARDEXFPID"),
                    &tr);
    filas.bind(QStringLiteral("ID"), kardexId.trimmed().toLongLong()).open();
    if (filas.isEmpty()) return;
    double resto = num(filas, "NETO");
    const bool una = filas.recordCount() == 1;
    db::Query escribir(c, QStringLiteral("UPDATE DEKARDEXFP SET VALOR = :V WHERE DEKARDEXFPID = :ID"), &tr);
    for (; !filas.eof(); filas.next()) {
        double valor = num(filas, "VALOR");
        if (una || valor > resto) valor = resto;
        resto -= valor;
        escribir.bind(QStringLiteral("V"), grabado(valor)).bind(QStringLiteral("ID"), filas.field(QStringLiteral("DEKARDEXFPID")));
        Lib().ExecSQLConReintentosOError(escribir, kIntentos, kBloqueado);
    }
    unidad.commit();
}

int StoredLineValues::ContarDecimales(double valor)
{
    const QString t = QString::number(valor, 'g', 15);
    const qsizetype punto = t.indexOf(QLatin1Char('.'));
    return punto < 0 ? 0 : int(t.size() - punto - 1);
}

QString StoredLineValues::RecEncXComillas(const QString& texto, QChar comilla)
{
    QStringList elementos;
    const auto separa = [](QChar ch) { return ch <= QLatin1Char(' '); };
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n && separa(texto[i])) ++i;
    while (i < n) {
        QString e;
        if (texto[i] == comilla) {  // a quoted element: up to its closing quote, a doubled one kept once
            for (++i; i < n; ++i) {
                if (texto[i] != comilla) {
                    e += texto[i];
                } else if (i + 1 < n && texto[i + 1] == comilla) {
                    e += comilla;
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        }
        for (; i < n && texto[i] != QLatin1Char(',') && !separa(texto[i]); ++i) e += texto[i];
        e.replace(QLatin1Char('\''), QStringLiteral("''"));
        elementos << QLatin1Char('\'') + e + QLatin1Char('\'');
        while (i < n && separa(texto[i])) ++i;
        if (i < n && texto[i] == QLatin1Char(',')) {
            ++i;
            while (i < n && separa(texto[i])) ++i;
            if (i == n) elementos << QStringLiteral("''");  // a trailing comma ends on an empty element
        }
    }
    return elementos.join(QLatin1Char(','));
}

std::unique_ptr<db::Query> StoredLineValues::consultar(const QString& sql,
                                                       const std::vector<std::pair<QString, db::Value>>& parametros)
{
    auto q = std::make_unique<db::Query>(DatosCAux().IBCBDActual, sql);
    for (const auto& [nombre, valor] : parametros) q->bind(nombre, valor);
    q->open();
    return q;
}

}  // namespace qor
