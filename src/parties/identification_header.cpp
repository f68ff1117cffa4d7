#include "parties/identification_header.h"

#include <QStringList>

#include "core/services/tax_id_check_digit.h"

namespace qor {

bool PartesNombre::vacias() const
{
    return nombre1.trimmed().isEmpty() && nombre2.trimmed().isEmpty() && apellido1.trimmed().isEmpty() &&
           apellido2.trimmed().isEmpty();
}

QString PartesNombre::unidas() const
{
    QStringList partes;
    for (const QString& p : {nombre1, nombre2, apellido1, apellido2})
        if (!p.trimmed().isEmpty()) partes << p.trimmed();
    return partes.join(QLatin1Char(' '));
}

QString IdentificationHeader::propuestaIdentificacion(const QString& letraTipo, const QString& codigo)
{
    return letraTipo == QLatin1String("N") ? TaxIdCheckDigit::NITConDigitoVerificacion(codigo) : codigo;
}

bool IdentificationHeader::verificaDigito(const QString& letraTipo, const QString& numero)
{
    if (numero.trimmed().isEmpty()) return false;
    if (letraTipo == QLatin1String("N")) return true;
    const bool sinDigito = letraTipo == QLatin1String("E") || letraTipo == QLatin1String("O") ||
                           letraTipo == QLatin1String("L");
    return !sinDigito && numero.contains(QLatin1Char('-'));
}

PartesNombre IdentificationHeader::dividirNombre(const QString& nombre, bool apellidosPrimero)
{
    const QStringList piezas = nombre.split(QLatin1Char(' '));
    const int blancos = int(piezas.size()) - 1;
    const auto pieza = [&](int i) { return i < piezas.size() ? piezas[i] : QString(); };
    PartesNombre p;
    QString* const orden[2][4] = {{&p.nombre1, &p.nombre2, &p.apellido1, &p.apellido2},
                                  {&p.apellido1, &p.apellido2, &p.nombre1, &p.nombre2}};
    QString* const* destino = orden[apellidosPrimero ? 1 : 0];
    switch (blancos) {
    case 0: *destino[0] = nombre; break;
    case 1:
        *destino[0] = pieza(0);
        *destino[2] = pieza(1);
        break;
    case 2:
        *destino[0] = pieza(0);
        *destino[1] = pieza(1);
        *destino[2] = pieza(2);
        break;
    default:
        for (int i = 0; i < 4; ++i) *destino[i] = pieza(i);
    }
    return p;
}

PartesNombre IdentificationHeader::dividirNombreTributario(const QString& texto)
{
    const QStringList piezas = texto.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    PartesNombre p;
    switch (piezas.size()) {
    case 0: break;
    case 1: p.nombre1 = piezas[0]; break;
    case 2:
        p.nombre1 = piezas[0];
        p.apellido1 = piezas[1];
        break;
    case 3:
        p.nombre1 = piezas[0];
        p.apellido1 = piezas[1];
        p.apellido2 = piezas[2];
        break;
    default:
        p.nombre1 = piezas[0];
        p.nombre2 = piezas[1];
        p.apellido1 = piezas[2];
        p.apellido2 = piezas[3];
    }
    return p;
}

QString IdentificationHeader::letraTipoUsuarioSalud(const QString& tipoDoc)
{
    static const std::pair<const char*, const char*> kTipos[] = {{"CC", "C"}, {"NIT", "N"}, {"TI", "T"},
                                                                 {"CE", "E"}, {"NU", "U"},  {"PE", "P"}};
    for (const auto& [tipo, letra] : kTipos)
        if (tipoDoc.trimmed() == QLatin1String(tipo)) return QString::fromLatin1(letra);
    return {};
}

}  // namespace qor
