#include "accounting/account_codes.h"

#include "core/lib/conversion_error.h"
#include "core/lib/lib_text.h"

namespace qor::cuentas {

bool esAuxiliar(const QString& codigo)
{
    return codigo.contains(QLatin1Char('.'));
}

bool longitudValida(const QString& codigo)
{
    const qsizetype n = codigo.size();
    return n == 1 || n == 2 || n == 4 || n == 6 || (n >= 7 && n <= 14);
}

QString cuentaMayor(const QString& codigo, const std::function<bool(const QString&)>& existe)
{
    const qsizetype punto = codigo.indexOf(QLatin1Char('.'));
    if (punto >= 0) return codigo.left(punto);
    const qsizetype n = codigo.size();
    if (n <= 1) return {};
    if (n > 6) {
        const QString menosUno = codigo.left(n - 1);
        return existe && existe(menosUno) ? menosUno : codigo.left(n - 2);
    }
    if (n == 2) return codigo.left(1);
    return codigo.left(n - 2);
}

QString siguienteAuxiliar(const QString& ultimo)
{
    const qsizetype punto = ultimo.indexOf(QLatin1Char('.'));
    const QString numero = ultimo.mid(punto + 1).trimmed();
    bool ok = false;
    const qint64 n = numero.toLongLong(&ok);
    if (!ok || numero.startsWith(QLatin1Char('-')) || numero.startsWith(QLatin1Char('+')))
        throw ConversionError(QStringLiteral("'%1' no es un valor entero válido").arg(numero));
    const int ancho = int(numero.size());
    const QString siguiente = LibText::Ceros_i(n + 1, ancho);
    return ultimo.left(punto) + QLatin1Char('.') + siguiente.right(ancho);
}

QString sugerirCodigo(const QString& ancla, const std::function<QString(const QString& prefijo)>& ultimo)
{
    const qsizetype punto = ancla.indexOf(QLatin1Char('.'));
    if (punto >= 0) {
        const QString u = ultimo(ancla.left(punto + 1));
        return siguienteAuxiliar(u.isEmpty() ? ancla : u);
    }
    if (ancla.size() < 6) return ancla;
    const QString u = ultimo(ancla);
    if (u.isEmpty() || !esAuxiliar(u)) return (u.isEmpty() ? ancla : u) + QStringLiteral(".01");
    return siguienteAuxiliar(u);
}

QString condicionRango(const QString& rango)
{
    if (rango == QLatin1String("1"))
        return QStringLiteral(" AND (P.CODIGO STARTING WITH '1' OR P.CODIGO STARTING WITH '2' OR P.CODIGO STARTING WITH '3' "
                              "OR P.CODIGO STARTING WITH '4' OR P.CODIGO STARTING WITH '5' OR P.CODIGO STARTING WITH '6' "
                              "OR P.CODIGO STARTING WITH '7')");
    if (rango == QLatin1String("2")) return QStringLiteral(" AND (P.CODIGO STARTING WITH '8' OR P.CODIGO STARTING WITH '9')");
    return {};
}

QString tipoSaldoInicial(const QString& codigo)
{
    for (const char* p : {"11", "15", "21", "25"})
        if (codigo.startsWith(QLatin1String(p))) return QStringLiteral("C");
    return QStringLiteral("N");
}

QString textoTipo(const QString& tipoc)
{
    if (tipoc == QLatin1String("N")) return QStringLiteral("NIIF");
    if (tipoc == QLatin1String("F")) return QStringLiteral("2649");
    if (tipoc == QLatin1String("A")) return QStringLiteral("Ambas");
    return {};
}

QString textoCorriente(const QString& tiposal)
{
    if (tiposal == QLatin1String("C")) return QStringLiteral("CORRIENTE");
    if (tiposal == QLatin1String("N")) return QStringLiteral("NO CORRIENTE");
    if (tiposal == QLatin1String("T")) return QStringLiteral("NO APLICA");
    return {};
}

}  // namespace qor::cuentas
