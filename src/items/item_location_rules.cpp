// The save rules of an item's inventory combo (TComboMatInv over COMBOMATINV) and of its
// locations by warehouse (TUbicacionxBod over UBICACIONXBOD), and the bar code of a line's
// size and colour variant (BuscarTC). (The sales combo TComboMat is the invoicing data
// module's.) The datasets insert through the insert service, write an
// edited row whole, and delete a row by its own statement: the text and the refresh follow
// only a row the database really deleted. The audit texts name the item's code.

#include <QRegularExpression>
#include <cmath>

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

AlEditar& combo()
{
    static AlEditar a;
    return a;
}

AlEditar& ubicacion()
{
    static AlEditar a;
    return a;
}

double tresDecimales(double v)
{
    return std::round(v * 1000) / 1000;
}

QString codigoArticulo(const db::Value& matid)
{
    return RecordWriter::Lockup(matid.asString(), QStringLiteral("MATERIAL"), QStringLiteral("MATID"),
                                QStringLiteral("CODIGO"))
        .trimmed();
}

// The item the rows belong to (their MATID), as the texts name it.
QString codigoDelCombo(Dataset& ds)
{
    return codigoArticulo(ds.field(QStringLiteral("MATID")).value());
}

// A number as the texts show it: without trailing zeros.
QString numero(double v)
{
    return QString::number(v, 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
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

// The sales combo (ventas) checks the size and colour and the unit value too.
void comprobarCombo(Dataset& ds, bool ventas)
{
    const QString codigo = textoDeControl(ds, QStringLiteral("EdArticulo"));
    if (codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe digitar el código del artículo"), QStringLiteral("EdArticulo"));
    const QString hijo = RecordWriter::Lockup(codigo, QStringLiteral("MATERIAL"), QStringLiteral("CODIGO"), QStringLiteral("MATID"));
    if (hijo.trimmed().isEmpty())
        rechazarCampo(ds, QStringLiteral("El código del artículo ") + codigo + QStringLiteral(" no existe"),
                      QStringLiteral("EdArticulo"));
    // an item made of itself would be consumed without end
    if (hijo.trimmed() == textoDe(ds, QStringLiteral("MATID")))
        rechazarCampo(ds, QStringLiteral("Un Artículo no puede ser componente de su propio Combo"),
                      QStringLiteral("EdArticulo"));
    ds.field(QStringLiteral("MATIDHIJO")).setValue(hijo.trimmed().toInt());
    const bool tallaColor = ventas && GlobalF().gLoteTallaColor &&
                            RecordWriter::Lockup(hijo, QStringLiteral("MATERIAL"), QStringLiteral("MATID"),
                                                 QStringLiteral("TIPSERIAL"))
                                    .trimmed() == QLatin1String("T");
    if (tallaColor) {
        const std::optional<QString> talla =
            llaveDeCodigo(ds, QStringLiteral("Edtalla"), QStringLiteral("TALLA"), QStringLiteral("CODTALLA"),
                          QStringLiteral("TALLAID"), QStringLiteral("Talla no existe"));
        if (!talla) rechazarCampo(ds, QStringLiteral("Debe digitar el código de la Talla"), QStringLiteral("Edtalla"));
        const std::optional<QString> color =
            llaveDeCodigo(ds, QStringLiteral("Edcolor"), QStringLiteral("COLOR"), QStringLiteral("CODCOLOR"),
                          QStringLiteral("COLORID"), QStringLiteral("Color no existe"));
        if (!color) rechazarCampo(ds, QStringLiteral("Debe digitar el código del Color"), QStringLiteral("Edcolor"));
        fijarLlave(ds, QStringLiteral("TALLAID"), talla);
        fijarLlave(ds, QStringLiteral("COLORID"), color);
    }
    if (ds.field(QStringLiteral("CANTIDAD")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe digitar la cantidad del artículo"), QStringLiteral("Edcantidad"));
    if (ventas && ds.field(QStringLiteral("PRECIOC")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe digitar el precio del artículo"), QStringLiteral("DBprecio"));
    if (ds.state() != data::DatasetState::Edit) return;
    GlobalC().ginslog = true;
    const QString delCombo = QStringLiteral(" del Combo del Art. ") + codigoDelCombo(ds);
    const AlEditar& antes = combo();
    if (antes.codigo != codigo)
        AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Cambia Código de Art. de ") + antes.codigo +
                                                    QStringLiteral(" a ") + codigo + delCombo);
    const double cantidad = tresDecimales(ds.field(QStringLiteral("CANTIDAD")).asFloat());
    if (cantidad != antes.cantidad)
        AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Cambia Cant. del Art. ") + codigo + QStringLiteral(" de ") +
                                                    numero(antes.cantidad) + QStringLiteral(" a ") + numero(cantidad) +
                                                    delCombo);
    if (!ventas) return;
    const QString precio = ds.field(QStringLiteral("PRECIOC")).asString();
    if (precio != antes.precio)
        AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Cambia Precio. del Art. ") + codigo + QStringLiteral(" de ") +
                                                    antes.precio + QStringLiteral(" a ") + precio + delCombo);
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
    const QString articulo = codigoDelCombo(ds);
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

// The unit of the row's component.
QString unidadDe(Dataset& ds)
{
    return RecordWriter::Lockup(textoDe(ds, QStringLiteral("MATIDHIJO")), QStringLiteral("MATERIAL"),
                                QStringLiteral("MATID"), QStringLiteral("UNIDAD"))
        .trimmed();
}

bool insertarPorAlias(Dataset& ds, const QString& alias, const QString& consulta)
{
    PantallaDuena* p = pantallaDuena(ds);
    return RecordWriter::Insertar(ds, p ? p->navegador() : nullptr, alias, consulta, 2);
}

// The sales combo (COMBOMAT, ventas) or the inventory combo (COMBOMATINV) of an item.
void declararCombo(Dataset& conjunto, bool ventas)
{
    const QString tabla = ventas ? QStringLiteral("COMBOMAT") : QStringLiteral("COMBOMATINV");
    std::vector<QString> campos = camposDe({"MATID", "MATIDHIJO", "CANTIDAD"});
    campos.insert(campos.begin(), tabla + QStringLiteral("ID"));
    if (ventas)
        for (const QString& c : camposDe({"PRECIOC", "TALLAID", "COLORID"})) campos.push_back(c);
    declararGuardado(
        conjunto,
        {.tabla = tabla,
         .llave = tabla + QStringLiteral("ID"),
         .campoCodigo = QStringLiteral("CODIGO"),
         .sustantivo = QStringLiteral("Artículo del Combo"),
         .confirmacion = QStringLiteral("Eliminar Artículo del Combo"),
         .campos = campos,
         .comprobar = [ventas](Dataset& ds) { comprobarCombo(ds, ventas); },
         .identidadAlInsertar = [](Dataset& ds) {
             return textoDeControl(ds, QStringLiteral("EdArticulo")) + QStringLiteral(" al Combo del Artículo No. ") +
                    codigoDelCombo(ds);
         },
         .identidadAlBorrar = [](Dataset& ds) {
             return textoDe(ds, QStringLiteral("CODIGO")) + QStringLiteral(" del Combo del Artículo No. ") + codigoDelCombo(ds);
         },
         .insertar = [tabla](Dataset& ds) {
             return insertarPorAlias(ds, QStringLiteral("c"),
                                     QStringLiteral("SELECT c.*, m.codigo, m.descrip FROM %1 c, material m"
                                                    " WHERE c.matidhijo=m.matid ")
                                         .arg(tabla));
         },
         .textos = {.insertar = QStringLiteral("Insertar Artículo No. "), .borrar = QStringLiteral("Borrar Artículo No. ")},
         .filaEntera = true,
         .borradoDirecto = QStringLiteral("Ocurrió la siguiente advertencia al eliminar el Artículo del Combo: "),
         .marcaEdicion = true,
         .refrescoAlInsertar = QStringLiteral("Actualizalockup")});
    // shown, not stored: the component's code, name and unit and, on the sales combo, the
    // row's value (quantity by unit value, two decimals)
    calculados(conjunto, "MATIDHIJO", "MATERIAL", "MATID", "DESCRIP");
    for (const char* c : {"UNIDAD", "VRPARCIAL"})
        conjunto.addField({.name = QString::fromLatin1(c), .size = 250, .kind = data::FieldKind::Calculated});
    conjunto.onCalcFields = [componente = conjunto.onCalcFields](Dataset& ds) {
        componente(ds);
        ds.field(QStringLiteral("UNIDAD")).setValue(unidadDe(ds));
        const double parcial = ds.field(QStringLiteral("CANTIDAD")).asFloat() *
                               (ds.findField(QStringLiteral("PRECIOC")) ? ds.field(QStringLiteral("PRECIOC")).asFloat() : 0);
        ds.field(QStringLiteral("VRPARCIAL")).setValue(QString::number(parcial, 'f', 2));
    };
    encadenarAntesDeEditar(conjunto, [ventas](Dataset& ds) {
        combo() = {.codigo = textoDe(ds, QStringLiteral("CODIGO")),
                   .cantidad = tresDecimales(ds.field(QStringLiteral("CANTIDAD")).asFloat()),
                   .precio = ventas ? ds.field(QStringLiteral("PRECIOC")).asString() : QString()};
    });
}

}  // namespace

void enlazarCombosYUbicaciones(TDatosI& d)
{
    declararCombo(d.TComboMatInv, false);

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
             return textoDeControl(ds, QStringLiteral("EdBodega")) + QStringLiteral(" al Articulo No. ") + codigoDelCombo(ds);
         },
         .identidadAlBorrar = [](Dataset& ds) {
             return textoDe(ds, QStringLiteral("CODIGO")) + QStringLiteral(" del Artículo No. ") + codigoDelCombo(ds);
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
