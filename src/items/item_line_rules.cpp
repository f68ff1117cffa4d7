#include "core/services/master_save_protocol.h"
#include "items/api/datos_i.h"
#include "items/catalogue_rules.h"
#include "items/catalogue_save_pattern.h"
#include "platform/data/dataset.h"

namespace qor {

namespace {

// LINEAMATID, CODIGO, DESCRIP, the collection rates CCP<list>R<range> (lists 1 to 5 of
// range 1, then of range 2, ...) and the sales rates CVP1 to CVP5.
std::vector<QString> camposLinea()
{
    std::vector<QString> campos{QStringLiteral("LINEAMATID"), QStringLiteral("CODIGO"), QStringLiteral("DESCRIP")};
    for (int rango = 1; rango <= 5; ++rango)
        for (int lista = 1; lista <= 5; ++lista) campos.push_back(QStringLiteral("CCP%1R%2").arg(lista).arg(rango));
    for (int lista = 1; lista <= 5; ++lista) campos.push_back(QStringLiteral("CVP%1").arg(lista));
    return campos;
}

void comprobarLinea(data::Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código a la Línea de Artículo"), QStringLiteral("EdCampo1"));
}

}  // namespace

void enlazarLineas(TDatosI& d)
{
    declararGuardado(d.TLineaMat, {.tabla = QStringLiteral("LINEAMAT"),
                                   .llave = QStringLiteral("LINEAMATID"),
                                   .campoCodigo = QStringLiteral("CODIGO"),
                                   .sustantivo = QStringLiteral("Línea de Artículo"),
                                   .confirmacion = QStringLiteral("Eliminar Línea de Artículo"),
                                   .campos = camposLinea(),
                                   .comprobar = &comprobarLinea,
                                   .textos = {.insertar = QStringLiteral("Insertar Línea de Artículo No. "),
                                              .editar = QStringLiteral("Editar Línea de Artículo No. "),
                                              .borrar = QStringLiteral("Borrar Línea de Artículo No. ")},
                                   .sistema = {.alBorrar = QStringLiteral("Registro de Sistema. No se puede Borrar"),
                                               .codigoFijo = true},
                                   .alFallar = AlFallarGuardado::AvisoAlBorrar});
}

}  // namespace qor
