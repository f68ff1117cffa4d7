#include "parties/api/identification_types.h"

namespace qor {

const std::vector<TipoIdentificacion>& tiposIdentificacion()
{
    static const std::vector<TipoIdentificacion> tipos{
        {QStringLiteral("C"), QStringLiteral("CEDULA"), QStringLiteral("CEDULA")},
        {QStringLiteral("N"), QStringLiteral("NIT"), QStringLiteral("NIT")},
        {QStringLiteral("T"), QStringLiteral("TARJETA"), QStringLiteral("T. DE IDENTIDAD")},
        {QStringLiteral("E"), QStringLiteral("EXTRANJERIA"), QStringLiteral("C.C. EXTRANJERIA")},
        {QStringLiteral("U"), QStringLiteral("REGISTRO"), QStringLiteral("REGISTRO CIVIL")},
        {QStringLiteral("P"), QStringLiteral("PE"), QStringLiteral("PEP")},
        {QStringLiteral("F"), QStringLiteral("PASAPORTE"), QStringLiteral("PASAPORTE")},
        {QStringLiteral("D"), QStringLiteral("C.C EXTRANJERO"), QStringLiteral("DOC. EXTRANJERO")},
        {QStringLiteral("O"), QStringLiteral("NIT OTRO PAIS"), QStringLiteral("NIT OTRO PAIS")},
        {QStringLiteral("L"), QStringLiteral("PPT"), QStringLiteral("PPT")},
        {QStringLiteral("R"), QStringLiteral("RIF"), QStringLiteral("RIF")},
    };
    return tipos;
}

int posicionTipoDoc(const QString& letra)
{
    const std::vector<TipoIdentificacion>& tipos = tiposIdentificacion();
    for (std::size_t i = 0; i < tipos.size(); ++i)
        if (tipos[i].letra == letra) return int(i);
    return -1;
}

QString nombreTipoDoc(const QString& letra)
{
    const int i = posicionTipoDoc(letra);
    return i < 0 ? QString() : tiposIdentificacion()[std::size_t(i)].nombre;
}

}  // namespace qor
