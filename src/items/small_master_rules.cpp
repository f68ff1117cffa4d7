// The save rules of neighbourhoods (TBarrioin), the family members of a third party
// (TFamiliar), commission types (TTipoComi) and public-service codes (TCodSerPub).

#include <QDate>
#include <QStringList>
#include <memory>

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "items/catalogue_rules.h"
#include "items/catalogue_save_pattern.h"
#include "items/master_rule_helpers.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;

namespace {

const QString kEdCampo1 = QStringLiteral("EdCampo1");
const QString kOtroUsuario = QStringLiteral(
    "Posiblemente otro usuario está editando este registro. Si no es así pulse el botón refrescar antes de editarlo");

bool editando(const Dataset& ds)
{
    return ds.state() == data::DatasetState::Edit;
}

// --- Neighbourhoods -----------------------------------------------------------------------

bool conCiudadesDelServicio()
{
    return !GlobalC().gtoken.isEmpty();
}

void comprobarBarrio(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO"))) rechazarCampo(ds, QStringLiteral("El Código es un dato obligatorio"), kEdCampo1);
    if (vacio(ds, QStringLiteral("NOMBRE")))
        rechazarCampo(ds, QStringLiteral("El Nombre es un dato obligatorio"), QStringLiteral("EdNombre"));
    if (vacio(ds, conCiudadesDelServicio() ? QStringLiteral("CODCIUDADAPI") : QStringLiteral("CIUDANEID")))
        rechazarCampo(ds, QStringLiteral("La ciudad es un dato obligatorio"), {});
    const QString codigo = textoDe(ds, QStringLiteral("CODIGO"));
    if (ds.state() == data::DatasetState::Insert && existeCodigo(codigo, QStringLiteral("BARRIOIN"), QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Codigo ya Existe"), {});
    if (editando(ds)) auditar(QStringLiteral("Se edito el Barrio con codigo") + codigo);
}

void calcularBarrio(Dataset& ds)
{
    QString nombre;
    if (conCiudadesDelServicio()) {
        const QString codigo = textoDe(ds, QStringLiteral("CODCIUDADAPI"));
        for (const CiudadServicio& c : GlobalC().QCiudane)
            if (c.codigo.trimmed() == codigo) nombre = c.nombre;
    } else {
        nombre = RecordWriter::Lockup(ds.field(QStringLiteral("CIUDANEID")).asString(), QStringLiteral("CIUDANE"),
                                      QStringLiteral("CIUDANEID"), QStringLiteral("NOMBRE"));
    }
    ds.field(QStringLiteral("nomciudad")).setValue(nombre.trimmed());
}

// --- Family members -----------------------------------------------------------------------

// "01" to "10": the kinship names; other codes have none.
QString nombreParentesco(const QString& codigo)
{
    static const QStringList nombres = {
        QStringLiteral("CONYUGUE"), QStringLiteral("HIJO"),    QStringLiteral("PADRE"), QStringLiteral("MADRE"),
        QStringLiteral("HERMANO"),  QStringLiteral("SOBRINO"), QStringLiteral("PRIMO"), QStringLiteral("TIO"),
        QStringLiteral("SUEGRO"),   QStringLiteral("NIETO")};
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok && codigo.trimmed().size() == 2 && n >= 1 && n <= 10 ? nombres[n - 1] : QString();
}

QString familiarDelTercero(Dataset& ds)
{
    return textoDe(ds, QStringLiteral("NIUP")) + QStringLiteral(" del tercero ") +
           RecordWriter::Lockup(ds.field(QStringLiteral("TERID")).asString(), QStringLiteral("TERCEROS"),
                                QStringLiteral("TERID"), QStringLiteral("NIT"))
               .trimmed();
}

void comprobarFamiliar(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("NIUP"))) rechazarCampo(ds, QStringLiteral("Debe digitar una Identificación"), kEdCampo1);
    if (vacio(ds, QStringLiteral("NOMBRE")))
        rechazarCampo(ds, QStringLiteral("Debe digitar un Nombre"), QStringLiteral("DBNombreFa"));
    if (PantallaDuena* p = pantallaDuena(ds)) {
        const auto marca = [p](const char* control) {
            return p->marcado(QString::fromLatin1(control)) ? db::Value(QStringLiteral("S")) : db::Value();
        };
        ds.field(QStringLiteral("INACTIVO")).setValue(marca("chkinactivo"));
        // an empty box keeps what the row holds
        for (const auto& [control, campo] : {std::pair{"EdZona1", "ZONA1"}, std::pair{"EdZona2", "ZONA2"}}) {
            const std::optional<QString> zona =
                llaveDeCodigo(ds, QString::fromLatin1(control), QStringLiteral("ZONAS"), QStringLiteral("CODIGO"),
                              QStringLiteral("ZONAID"), QStringLiteral("La Zona No. %1 no existe"));
            if (zona) fijarLlave(ds, QString::fromLatin1(campo), zona);
        }
        const std::optional<QString> clasificacion = llaveDeCodigo(
            ds, QStringLiteral("EdClasificacion"), QStringLiteral("CLASIFICA"), QStringLiteral("CODIGO"),
            QStringLiteral("CLASIFICAID"), QStringLiteral("La Clasificación No. %1 no existe"));
        if (clasificacion) fijarLlave(ds, QStringLiteral("CLASIFICAID"), clasificacion);
        const bool desafiliado = p->marcado(QStringLiteral("chkDesafiliado"));
        ds.field(QStringLiteral("DESAFILIADO")).setValue(marca("chkDesafiliado"));
        ds.field(QStringLiteral("FECDESAFILIA")).setValue(desafiliado ? db::Value(QDate::currentDate()) : db::Value());
        ds.field(QStringLiteral("INHABIL"))
            .setValue(p->marcado(QStringLiteral("chkinhabil")) ? QStringLiteral("S") : QStringLiteral("N"));
    }
    if (editando(ds)) auditar(QStringLiteral("Se edito Familiar ") + familiarDelTercero(ds));
}

// --- Commission types and public-service codes ----------------------------------------------

void comprobarTipoComi(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código al Tipo de Comisión"), kEdCampo1);
    if (vacio(ds, QStringLiteral("DESCRIP")))
        rechazarCampo(ds, QStringLiteral("Debe asignar la Descripción al Tipo de Comisión"), QStringLiteral("DBDescripcion"));
    const QString control = QStringLiteral("Porcentaje");
    if (ds.field(QStringLiteral("PORCCOMI")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar el Valor del Porcentaje al Tipo de Comisión"), control);
    QString texto = textoDeControl(ds, control);
    if (texto.isEmpty()) texto = ds.field(QStringLiteral("PORCCOMI")).asString();
    bool numero = false;
    const double porcentaje = texto.remove(QLatin1Char(',')).toDouble(&numero);
    if (!numero || porcentaje < 0 || porcentaje > 100)
        rechazarCampo(ds, QStringLiteral("Debe asignar un Porcentaje de Comisión válido"), control);
}

}  // namespace

void enlazarMaestrosMenores(TDatosI& d)
{
    declararGuardado(d.TBarrioin,
                     {.tabla = QStringLiteral("BARRIOIN"),
                      .llave = QStringLiteral("BARRIOINID"),
                      .campoCodigo = QStringLiteral("CODIGO"),
                      .sustantivo = QStringLiteral("Barrio"),
                      .campos = camposDe({"BARRIOINID", "CODIGO", "NOMBRE", "CIUDANEID", "ESTRATO", "CODCIUDADAPI"}),
                      .comprobar = &comprobarBarrio,
                      .textos = {.insertar = QStringLiteral("Insertar un Barrio "),
                                 .editar = QStringLiteral("Editar Barrio con Codigo. "),
                                 .borrar = QStringLiteral("Eliminaron el Barrio con Codigo ")},
                      .refrescoAlInsertar = QStringLiteral("Actualizar")});
    d.TBarrioin.addField({.name = QStringLiteral("nomciudad"), .size = 80, .kind = data::FieldKind::Calculated});
    d.TBarrioin.onCalcFields = &calcularBarrio;
    d.TBarrioin.beforeDelete = [borrar = d.TBarrioin.beforeDelete](Dataset& ds) {
        confirmarBorrado(QStringLiteral("Esta seguro de Eliminar el Barrio"), true);
        borrar(ds);
    };
    // the screen's default list is read again after a deletion, stored or not
    d.TBarrioin.afterDelete = [aplicar = d.TBarrioin.afterDelete](Dataset& ds) {
        const auto releer = [&ds] {
            if (PantallaDuena* p = pantallaDuena(ds)) p->refrescar(QStringLiteral("ConsxDef"));
            if (ds.active()) ds.refresh();
        };
        try {
            aplicar(ds);
        } catch (...) {
            releer();
            throw;
        }
        releer();
    };

    // The family members: an edit that another workstation changed first is read again; a
    // deletion refused is brought back with the warning of a row being edited elsewhere.
    auto borrando = std::make_shared<QString>();
    declararGuardado(d.TFamiliar,
                     {.tabla = QStringLiteral("FAMILIAR"),
                      .llave = QStringLiteral("FAMILIARID"),
                      .campoCodigo = QStringLiteral("NIUP"),
                      .sustantivo = QStringLiteral("Familiar"),
                      .campos = camposDe({"FAMILIARID", "TERID", "NIUP", "PARENTESCO", "NOMBRE", "SEXO",
                                          "FECNACIMIENT", "OBSERV", "INACTIVO", "CLASIFICAID", "ZONA1", "ZONA2",
                                          "FECAFILIACION", "FECDESAFILIA", "DESAFILIADO", "INHABIL"}),
                      .comprobar = &comprobarFamiliar,
                      .identidadAlInsertar = &familiarDelTercero,
                      .identidadAlEditar = [](Dataset& ds) { return textoDe(ds, QStringLiteral("NIUP")) + QStringLiteral(" del Tercero"); },
                      .textos = {.insertar = QStringLiteral("Inserta Familiar "),
                                 .editar = QStringLiteral("Edita Familiar No. ")},
                      .alFallar = AlFallarGuardado::Refrescar});
    d.TFamiliar.addField({.name = QStringLiteral("nomparentes"), .size = 25, .kind = data::FieldKind::Calculated});
    d.TFamiliar.onCalcFields = [](Dataset& ds) {
        const QString nombre = nombreParentesco(ds.field(QStringLiteral("PARENTESCO")).asString());
        if (!nombre.isEmpty()) ds.field(QStringLiteral("nomparentes")).setValue(nombre);
    };
    d.TFamiliar.beforeDelete = [borrando](Dataset& ds) {
        confirmarBorrado(QStringLiteral("Esta seguro de Eliminar el Familiar"), true);
        *borrando = textoDe(ds, QStringLiteral("NIUP"));
    };
    d.TFamiliar.afterDelete = [borrando](Dataset& ds) {
        aplicarBorrado(ds, [] { return kOtroUsuario; });
        auditar(QStringLiteral("Eliminaron Familiar con Codigo ") + *borrando);
    };

    declararGuardado(d.TTipoComi, {.tabla = QStringLiteral("TIPOCOMI"),
                                   .llave = QStringLiteral("TIPOCOMIID"),
                                   .campoCodigo = QStringLiteral("CODIGO"),
                                   .sustantivo = QStringLiteral("Tipo de Comisión"),
                                   .confirmacion = QStringLiteral("Eliminar Tipo de Comisión"),
                                   .campos = camposDe({"TIPOCOMIID", "CODIGO", "DESCRIP", "PORCCOMI"}),
                                   .comprobar = &comprobarTipoComi,
                                   .textos = {.insertar = QStringLiteral("Insertar Tipo de Comisión No. "),
                                              .editar = QStringLiteral("Editar Tipo de Comisión No. "),
                                              .borrar = QStringLiteral("Borrar Tipo de Comisión No. ")},
                                   .alFallar = AlFallarGuardado::AvisoAlBorrar});

    declararGuardado(d.TCodSerPub,
                     {.tabla = QStringLiteral("CODSERPUB"),
                      .llave = QStringLiteral("CODSERPUBID"),
                      .campoCodigo = QStringLiteral("CODIGO"),
                      .sustantivo = QStringLiteral("Código de Servicio Publico"),
                      .confirmacion = QStringLiteral("Eliminar Código de Servicio Publico "),
                      .campos = camposDe({"CODSERPUBID", "CODIGO", "NOMBRE"}),
                      .comprobar =
                          [](Dataset& ds) {
                              if (vacio(ds, QStringLiteral("CODIGO")))
                                  rechazarCampo(ds, QStringLiteral("Debe asignar un Código "), kEdCampo1);
                          },
                      .insertar = [](Dataset& ds) { return insertarConLlaveParaScripts(ds, QStringLiteral("CODSERPUBID")); },
                      .textos = {.insertar = QStringLiteral("Insertar Código de Servicio Publicos  "),
                                 .editar = QStringLiteral("Editar Código de Servicios Publicos No. "),
                                 .borrar = QStringLiteral("Borrar Código de Servicio Publico ")}});
    // Its changes find the row by the code; every other column as read (the id among them)
    // still keeps a code that two rows share to the edited row.
    d.TCodSerPub.setKeyFields(QStringLiteral("CODIGO"));
}

}  // namespace qor
