#include "invoicing/loyalty_points_datasets.h"

#include "invoicing/api/datos_f.h"

namespace qor {

void enlazarPuntos(TDatosF& d)
{
    data::Dataset& ds = d.TPuntos;
    ds.setConnection(&d.BDActual());
    ds.clearDeclaredFields();
    ds.addField({.name = QStringLiteral("PUNTOSID"), .type = data::FieldType::Integer, .required = true});
    ds.addField({.name = QStringLiteral("TERID"), .type = data::FieldType::Integer, .required = true});
    ds.addField({.name = QStringLiteral("PUNTOS"), .type = data::FieldType::Float,
                 .displayFormat = QStringLiteral("###,###,##0")});
    for (const char* c : {"TIPORA", "FECHA", "OBS", "FECASENTAD", "nit", "nombre"})
        ds.addField({.name = QString::fromLatin1(c)});
    ds.setUpdateTable(QStringLiteral("PUNTOS"));
    ds.setKeyFields(QStringLiteral("PUNTOSID"));
    ds.setSql(QStringLiteral("SELECT P.*, T.NIT, T.NOMBRE FROM PUNTOS P JOIN TERCEROS T ON T.TERID = P.TERID "
                             "ORDER BY P.FECHA, P.PUNTOSID"));
}

void refrescarPuntosTrasImportar(TDatosF& d)
{
    if (d.TPuntos.active()) d.TPuntos.refresh();
}

}  // namespace qor
