#include "core/lib/lib_amount_words.h"

#include <cmath>

#include "core/lib/conversion_error.h"
#include "core/lib/lib_rounding.h"
#include "core/services/settings_store.h"

namespace qor {

namespace {

const char* const kCentenas[] = {"",            "CIENTO ",      "DOSCIENTOS ", "TRESCIENTOS ", "CUATROCIENTOS ",
                                 "QUINIENTOS ", "SEISCIENTOS ", "SETECIENTOS ", "OCHOCIENTOS ", "NOVECIENTOS "};
const char* const kDiez[] = {"DIEZ ",    "ONCE ",      "DOCE ",       "TRECE ",     "CATORCE ",
                             "QUINCE ",  "DIECISEIS ", "DIECISIETE ", "DIECIOCHO ", "DIECINUEVE "};
const char* const kDecenas[] = {"", "", "", "TREINTA ", "CUARENTA ", "CINCUENTA ", "SESENTA ", "SETENTA ", "OCHENTA ", "NOVENTA "};
const char* const kUnidades[] = {"", "UN ", "DOS ", "TRES ", "CUATRO ", "CINCO ", "SEIS ", "SIETE ", "OCHO ", "NUEVE "};

// The groups of an amount: units split in thousands, and the cents.
struct Partes {
    qint64 billones = 0;       // 10^12 and up
    qint64 milesMillones = 0;  // 10^9 to 10^12 - 1
    qint64 millones = 0;
    qint64 miles = 0;
    qint64 unidades = 0;
    int centavos = 0;
};

Partes partir(double magnitud)
{
    if (magnitud >= 1e15) throw ConversionError(QStringLiteral("Valor demasiado grande para escribirlo en letras"));
    // The amount is first rounded to cents with the system's rounding, so that the words
    // always agree with the figure printed beside them (10.135 is "10.14" and "CON 14/100",
    // and 1.999 reads "DOS PESOS", never "CON 100/100").
    const double redondeado = LibRounding::redondea(magnitud, 2);
    const double enteros = std::trunc(redondeado);
    const int centavos = int(std::llround((redondeado - enteros) * 100.0));
    const qint64 n = qint64(enteros);
    Partes p;
    p.billones = n / 1000000000000LL;
    p.milesMillones = n / 1000000000LL % 1000;
    p.millones = n / 1000000 % 1000;
    p.miles = n / 1000 % 1000;
    p.unidades = n % 1000;
    p.centavos = centavos;
    return p;
}

QString dosDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString centavosDP(const QString& moneda, const Partes& p)
{
    const bool dolarPlural = moneda.trimmed() == QLatin1String("DOLAR") && p.unidades != 1;
    if (dolarPlural)
        return p.centavos != 0 ? QStringLiteral("ES CON ") + LibAmountWords::cientos(p.centavos) + QStringLiteral(" CENTAVOS")
                               : QStringLiteral("ES CON CEROS CENTAVOS");
    return p.centavos != 0 ? QStringLiteral(" CON ") + LibAmountWords::cientos(p.centavos) + QStringLiteral(" CENTAVOS")
                           : QStringLiteral(" CON CERO CENTAVOS");
}

QString centavos(const LibAmountWords::Estilo& e, const Partes& p)
{
    if (e.centavosDP) return centavosDP(e.moneda, p);
    if (p.centavos == 0) return {};
    if (e.fraccion.isEmpty()) return QStringLiteral(" CON ") + dosDigitos(p.centavos) + QStringLiteral("/100");
    return QStringLiteral(" CON ") + LibAmountWords::cientos(p.centavos) + e.fraccion;
}

LibAmountWords::Estilo estiloDeVariables(const QString& moneda)
{
    LibAmountWords::Estilo e;
    e.moneda = moneda;
    e.sinUnMil = SettingsStore::LeeVar(QStringLiteral("GVALORLETRASSINUN")) == QLatin1String("S");
    return e;
}

}  // namespace

QString LibAmountWords::cientos(int n)
{
    if (n < 0 || n > 999) return {};
    const int c = n / 100;
    const int du = n % 100;
    const int d = du / 10;
    const int u = du % 10;
    QString s;
    if (c == 1) s += du == 0 ? QStringLiteral("CIEN ") : QStringLiteral("CIENTO ");
    else s += QLatin1String(kCentenas[c]);
    if (d == 1) return s + QLatin1String(kDiez[u]);
    if (d == 2) {
        if (u == 0) return s + QStringLiteral("VEINTE ");
        return s + QStringLiteral("VEINTI") + QLatin1String(kUnidades[u]);
    }
    s += QLatin1String(kDecenas[d]);
    if (d >= 3 && u != 0) s += QStringLiteral("Y ");
    return s + QLatin1String(kUnidades[u]);
}

QString LibAmountWords::montoEnLetras(double vmonto, const Estilo& estilo)
{
    const bool negativo = vmonto < 0;
    const Partes p = partir(std::fabs(vmonto));

    QString w;
    if (p.billones > 0) w += cientos(int(p.billones)) + (p.billones == 1 ? QStringLiteral("BILLON ") : QStringLiteral("BILLONES "));
    if (p.milesMillones > 0) w += cientos(int(p.milesMillones)) + QStringLiteral("MIL ");
    if (p.millones > 0) w += cientos(int(p.millones));
    if (p.millones > 0 || p.milesMillones > 0)
        w += p.millones == 1 ? QStringLiteral("MILLON ") : QStringLiteral("MILLONES ");
    if (p.miles > 0) w += cientos(int(p.miles)) + QStringLiteral("MIL ");
    w += cientos(int(p.unidades));
    if (w.isEmpty()) return {};  // below one unit: no currency, no cents

    if (p.miles == 0 && p.unidades == 0) w += QStringLiteral("DE ");
    w += estilo.moneda + centavos(estilo, p);
    if (estilo.sinUnMil && w.startsWith(QLatin1String("UN MIL "))) w.remove(0, 3);
    return negativo ? QStringLiteral("MENOS ") + w : w;
}

QString LibAmountWords::Monto_Esc(double vmonto)
{
    const QString moneda = SettingsStore::LeeVar(QStringLiteral("GMONEDA")).trimmed();
    Estilo e = estiloDeVariables(moneda.isEmpty() ? QStringLiteral("PESOS") : moneda);
    e.fraccion = SettingsStore::LeeVar(QStringLiteral("GFRACCIONMONEDA")).trimmed();
    return montoEnLetras(vmonto, e);
}

QString LibAmountWords::Monto_Esc(const QString& vmoneda, double vmonto)
{
    return montoEnLetras(vmonto, estiloDeVariables(vmoneda));
}

QString LibAmountWords::Monto_Esc_DP(const QString& vmoneda, double vmonto)
{
    Estilo e = estiloDeVariables(vmoneda);
    e.centavosDP = true;
    return montoEnLetras(vmonto, e);
}

}  // namespace qor
