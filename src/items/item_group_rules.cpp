#include <QStringList>

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "items/api/datos_i.h"
#include "items/catalogue_account_columns.h"
#include "items/catalogue_rules.h"
#include "items/catalogue_save_pattern.h"
#include "platform/data/dataset.h"

namespace qor {

namespace {

const QString kEdCampo1 = QStringLiteral("EdCampo1");
const QString kSistemaBorrar = QStringLiteral("Registro de Sistema. No se puede Borrar");

// The text of the screen's edit, or of the field when no screen owns the dataset.
QString textoEnPantalla(data::Dataset& ds, const QString& control, const QString& campo)
{
    PantallaDuena* p = pantallaDuena(ds);
    return p ? p->texto(control).trimmed() : textoDe(ds, campo);
}

void comprobarGrupo(data::Dataset& ds)
{
    const QString tecleado = textoDe(ds, QStringLiteral("CODIGO"));
    const QString codigo = TDatosI::NCodigo(tecleado);
    ds.field(QStringLiteral("CODIGO")).setValue(codigo);
    if (codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un Código al Grupo del Artículo"), kEdCampo1);
    // A level typed with one character ("01.0") would be rebuilt into a code that looks whole.
    if (!TDatosI::grupovalido(codigo) || !TDatosI::grupovalido(tecleado))
        rechazarCampo(ds, QStringLiteral("Grupo de Artículo Invalido"), kEdCampo1);
    if (codigo.size() > 3) {
        const QString mayor = codigo.size() == 8 ? codigo.left(6) : codigo.chopped(3);
        if (!RecordWriter::Buscar(mayor, QStringLiteral("GRUPMAT"), QStringLiteral("CODIGO")))
            rechazarCampo(ds, QStringLiteral("El Grupo Mayor : ") + mayor + QStringLiteral(" No Existe"), kEdCampo1);
    }
    if (vacio(ds, QStringLiteral("DESCRIP")))
        rechazarCampo(ds, QStringLiteral("Debe asignar una Descripción al Grupo del Artículo"),
                      QStringLiteral("DBDescripcion"));
    const QString margen = textoEnPantalla(ds, QStringLiteral("DBPorUtil"), QStringLiteral("PORUTIL"));
    if (margen.isEmpty()) return;
    bool numero = false;
    const double valor = margen.toDouble(&numero);
    if (!numero) rechazarCampo(ds, QStringLiteral("Debe asignar un Porcentaje de Descuento válido"), QStringLiteral("DBPorUtil"));
    if (valor > 100 || valor < 0)
        rechazarCampo(ds, QStringLiteral("Debe asignar un Porcentaje de Utilidad válido"), QStringLiteral("DBPorUtil"));
}

void comprobarGrupoContable(data::Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código al Grupo Contable de Artículos"), kEdCampo1);
    if (vacio(ds, QStringLiteral("DESCRIP")))
        rechazarCampo(ds, QStringLiteral("Debe asignar Descripción al Grupo Contable de Artículos"),
                      QStringLiteral("DBDescripcion"));
    escribirCodigos(ds, columnasGrupoContable());
}

// GCMATID, CODIGO, DESCRIP and the 44 account and concept columns in the module's order.
std::vector<QString> camposGrupoContable()
{
    std::vector<QString> campos;
    for (const char* c :
         {"GCMATID", "CODIGO", "DESCRIP", "CONSMPACI", "VTACR", "DEVVCR", "COSTVTAS", "IMPCONSVTA", "COMPCR",
          "IMPCONSCOMP", "COSTDIRMP", "COSTMO", "CONCOMPRAS", "CONDEVCOMPRAS", "CONVENTAS", "CONDEVVENTAS", "DEVCCR",
          "REMVTADB", "REMVTACR", "REMCOMDB", "REMCOMCR", "AJUSTEDB", "AJUSTECR", "COSTEQ", "PROPMP", "PROPMO", "PROPAD",
          "PROPEQ", "VTACREXP", "CONEXPORTA", "CONIMPORTA", "INVIMPORTA", "COSTOEXP", "DEVCOMIMPORTA", "DEVVTAEXP",
          "CTAGASDCTONIIF", "CTAGASDETNIIF", "CTAINGDCTONIIF", "CTAINVDETNIIF", "DEVVTAZNFRANCA", "VTAZNFRANCA",
          "CTADESCUENTO", "CTAINCCR", "CTAINCDB", "IMPADVACOM", "IMPADVAVEN", "IMPCONSDEVVTA"})
        campos.push_back(QString::fromLatin1(c));
    return campos;
}

}  // namespace

void enlazarGruposArticulos(TDatosI& d)
{
    declararGuardado(d.TGrupMat,
                     {.tabla = QStringLiteral("GRUPMAT"),
                      .llave = QStringLiteral("GRUPMATID"),
                      .campoCodigo = QStringLiteral("CODIGO"),
                      .sustantivo = QStringLiteral("Grupo de Artículo"),
                      .confirmacion = QStringLiteral("Eliminar Grupo de Artículo"),
                      .campos = {QStringLiteral("GRUPMATID"), QStringLiteral("CODIGO"), QStringLiteral("DESCRIP"),
                                 QStringLiteral("PORUTIL"), QStringLiteral("BONIFICADO"), QStringLiteral("PUERTO"),
                                 QStringLiteral("CONSECOMAN"), QStringLiteral("INACTIVO"), QStringLiteral("OBSERVART"),
                                 QStringLiteral("PUERTO2"), QStringLiteral("PROPINART"), QStringLiteral("EXCLUIDO"),
                                 QStringLiteral("INAFACT"), QStringLiteral("AREACOCINA")},
                      .comprobar = &comprobarGrupo,
                      .textos = {.insertar = QStringLiteral("Insertar Grupo de Artículo No. "),
                                 .editar = QStringLiteral("Editar Grupo de Artículo No. "),
                                 .borrar = QStringLiteral("Borrar Grupo de Artículo No. ")},
                      .sistema = {.alBorrar = kSistemaBorrar, .codigos = {QStringLiteral("00.")}}});

    declararGuardado(d.TGCMat, {.tabla = QStringLiteral("GCMAT"),
                                .llave = QStringLiteral("GCMATID"),
                                .campoCodigo = QStringLiteral("CODIGO"),
                                .sustantivo = QStringLiteral("Grupo Contable de Artículos"),
                                .confirmacion = QStringLiteral("Eliminar Grupo Contable de Artículos"),
                                .campos = camposGrupoContable(),
                                .comprobar = &comprobarGrupoContable,
                                .textos = {.insertar = QStringLiteral("Insertar Grupo Cont. de Art. No. "),
                                           .editar = QStringLiteral("Editar Grupo Cont. de Art. No. "),
                                           .borrar = QStringLiteral("Borrar Grupo Cont. de Art. No. ")},
                                .sistema = {.alBorrar = kSistemaBorrar},
                                .refrescoAlInsertar = QStringLiteral("Act_GrupoLookup")});
}

}  // namespace qor
