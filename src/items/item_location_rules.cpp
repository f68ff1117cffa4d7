// The save rules of an item's locations by warehouse (TUbicacionxBod over UBICACIONXBOD),
// and the bar code of a line's size and colour variant (BuscarTC). The dataset inserts
// through the insert service, writes an edited row whole, and deletes a row by its own
// statement: the text and the refresh follow only a row the database really deleted. The
// audit texts name the item's code. (The sales combo TComboMat is the invoicing data
// module's.)


#include "core/services/audit_log.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/datos_f.h"
#include "items/api/datos_i.h"
#include "items/catalogue_rules.h"
#include "items/catalogue_save_pattern.h"
#include "items/master_rule_helpers.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"

namespace qor {

using data::Dataset;

namespace {

// What an edit began with.
struct AlEditar {
    QString codigo;
    double cantidad = 0;
    QString precio;
    QString bodega;
    QString ubicacion;
};

AlEditar& ubicacion()
{
    static AlEditar a;
    return a;
}

QString codigoArticulo(const db::Value& matid)
{
    return RecordWriter::Lockup(matid.asString(), QStringLiteral("MATERIAL"), QStringLiteral("MATID"),
                                QStringLiteral("CODIGO"))
        .trimmed();
}

// The item the rows belong to (their MATID), as the texts name it.
QString codigoDelArticulo(Dataset& ds)
{
    return codigoArticulo(ds.field(QStringLiteral("MATID")).value());
}

void encadenarAntesDeEditar(Dataset& ds, std::function<void(Dataset&)> recordar)
{
    Dataset::Event previo = ds.beforeEdit;
    ds.beforeEdit = [previo, recordar](Dataset& d) {
        if (previo) previo(d);
        recordar(d);
    };
}

// The code and name of the row's component or warehouse (CODIGO and DESCRIP), calculated
// for each row from the table the row's key field points to.
void calculados(Dataset& ds, const char* campo, const char* tabla, const char* llave, const char* nombre)
{
    for (const char* c : {"CODIGO", "DESCRIP"})
        ds.addField({.name = QString::fromLatin1(c), .size = 250, .kind = data::FieldKind::Calculated});
    ds.onCalcFields = [=](Dataset& d) {
        const QString valor = d.field(QString::fromLatin1(campo)).asString();
        const auto de = [&](const char* c) {
            return RecordWriter::Lockup(valor, QString::fromLatin1(tabla), QString::fromLatin1(llave), QString::fromLatin1(c))
                .trimmed();
        };
        d.field(QStringLiteral("CODIGO")).setValue(de("CODIGO"));
        d.field(QStringLiteral("DESCRIP")).setValue(de(nombre));
    };
}

void comprobarUbicacion(Dataset& ds)
{
    const QString bodega = textoDeControl(ds, QStringLiteral("EdBodega"));
    if (bodega.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe digitar el código de la Bodega"), QStringLiteral("EdBodega"));
    const std::optional<QString> bodid =
        llaveDeCodigo(ds, QStringLiteral("EdBodega"), QStringLiteral("BODEGA"), QStringLiteral("CODIGO"),
                      QStringLiteral("BODID"), QStringLiteral("El código de la Bodega %1 no existe"));
    fijarLlave(ds, QStringLiteral("BODID"), bodid);
    if (textoDe(ds, QStringLiteral("UBICACION")).isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe digitar la Ubicación de la Bodega"), QStringLiteral("EdUbicacion"));
    if (ds.state() != data::DatasetState::Edit) return;
    GlobalC().ginslog = true;
    const QString articulo = codigoDelArticulo(ds);
    const AlEditar& antes = ubicacion();
    if (bodega != antes.bodega)
        AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Cambia Código de Bodega de ") + antes.bodega +
                                                    QStringLiteral(" a ") + bodega +
                                                    QStringLiteral(" de la Ubicación por Bodega del Art. ") + articulo);
    const QString nueva = ds.field(QStringLiteral("UBICACION")).asString();
    if (nueva != antes.ubicacion)
        AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Cambia Ubicación del Art. ") + bodega + QStringLiteral(" de ") +
                                                    antes.ubicacion + QStringLiteral(" a ") + nueva +
                                                    QStringLiteral(" de la Ubicación del Art. ") + articulo);
}

bool insertarPorAlias(Dataset& ds, const QString& alias, const QString& consulta)
{
    PantallaDuena* p = pantallaDuena(ds);
    return RecordWriter::Insertar(ds, p ? p->navegador() : nullptr, alias, consulta, 2);
}

}  // namespace

void enlazarUbicaciones(TDatosI& d)
{
    declararGuardado(
        d.TUbicacionxBod,
        {.tabla = QStringLiteral("UBICACIONXBOD"),
         .llave = QStringLiteral("UBICACIONXBODID"),
         .campoCodigo = QStringLiteral("CODIGO"),
         .sustantivo = QStringLiteral("Ubicación por Bodega"),
         .confirmacion = QStringLiteral("Eliminar Ubicación por Bodega?"),
         .campos = camposDe({"UBICACIONXBODID", "MATID", "BODID", "UBICACION"}),
         .comprobar = &comprobarUbicacion,
         .identidadAlInsertar = [](Dataset& ds) {
             return textoDeControl(ds, QStringLiteral("EdBodega")) + QStringLiteral(" al Articulo No. ") + codigoDelArticulo(ds);
         },
         .identidadAlBorrar = [](Dataset& ds) {
             return textoDe(ds, QStringLiteral("CODIGO")) + QStringLiteral(" del Artículo No. ") + codigoDelArticulo(ds);
         },
         .insertar = [](Dataset& ds) {
             return insertarPorAlias(ds, QStringLiteral("u"),
                                     QStringLiteral("SELECT u.*, b.codigo, b.nombre descrip FROM ubicacionxbod u, bodega b,"
                                                    " material m WHERE u.bodid=b.bodid and m.matid=u.matid "));
         },
         .textos = {.insertar = QStringLiteral("Insertar Ubicación por Bodega No. "),
                    .borrar = QStringLiteral("Borrar Ubicación por Bodega No. ")},
         .filaEntera = true,
         .borradoDirecto = QStringLiteral("Ocurrió la siguiente advertencia al eliminar la Ubicación por Bodega: "),
         .marcaEdicion = true,
         .refrescoAlInsertar = QStringLiteral("Actualizalockup")});
    calculados(d.TUbicacionxBod, "BODID", "BODEGA", "BODID", "NOMBRE");
    encadenarAntesDeEditar(d.TUbicacionxBod, [](Dataset& ds) {
        ubicacion() = {.bodega = textoDe(ds, QStringLiteral("CODIGO")),
                       .ubicacion = ds.field(QStringLiteral("UBICACION")).asString()};
    });
}

QString TDatosI::BuscarTC(const QString& dekardexid, const QString& matid)
{
    // the invoicing data module finds it (a size or colour that does not exist matches none)
    DatosF().BuscarTC(dekardexid, matid);
    gtallacolor = DatosF().gtallacolor;
    return gtallacolor;
}

}  // namespace qor
