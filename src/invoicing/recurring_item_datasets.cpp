#include "invoicing/recurring_item_datasets.h"

#include <memory>
#include <utility>

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/sales_dataset_helpers.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"

namespace qor {

using data::Dataset;
using data::FieldType;

namespace {

db::Value& contratoActual()
{
    static db::Value id;
    return id;
}

// The item code typed on the screen, or without one the code of the row's item.
QString articulo(Dataset& ds)
{
    if (pantallaDuena(ds)) return ventas::tecleado(ds, QStringLiteral("EdArticulo"));
    return RecordWriter::Lockup(textoDe(ds, QStringLiteral("MATID")), QStringLiteral("MATERIAL"), QStringLiteral("MATID"),
                                QStringLiteral("CODIGO"))
        .trimmed();
}

// " al tercero " + the master's NIT, or " del Contrato " + the contract's number.
QString deTercero()
{
    return DatosF().TTerceros.active() ? textoDe(DatosF().TTerceros, QStringLiteral("NIT")) : QString();
}

QString deContrato(Dataset& ds)
{
    return RecordWriter::Lockup(textoDe(ds, QStringLiteral("CONTRATOINMID")), QStringLiteral("CONTRATOINM"),
                                QStringLiteral("CONTRATOINMID"), QStringLiteral("NUMERO"))
        .trimmed();
}

// Steps shared by both: the item and its value; the item's code answered.
QString articuloYValor(Dataset& ds)
{
    const QString codigo = articulo(ds);
    if (codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un Artículo"), QStringLiteral("EdArticulo"));
    if (ds.field(QStringLiteral("VALOR")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar valor al Artículo"), QStringLiteral("DBValor"));
    const QString matid =
        RecordWriter::Lockup(codigo, QStringLiteral("MATERIAL"), QStringLiteral("CODIGO"), QStringLiteral("MATID"));
    if (matid.isEmpty()) rechazarCampo(ds, QStringLiteral("Artículo NO EXISTE!!!"), QStringLiteral("EdArticulo"));
    ds.field(QStringLiteral("MATID")).setValue(matid.toInt());
    return codigo;
}

// The id of the code typed in an optional box: null when empty, refused when unknown.
db::Value opcional(Dataset& ds, const char* caja, const char* campo, const char* tabla, const char* columna,
                   const char* llave, const char* mensaje)
{
    const QString control = QString::fromLatin1(caja);
    const QString codigo = pantallaDuena(ds) ? ventas::tecleado(ds, control)
                                             : RecordWriter::Lockup(textoDe(ds, QString::fromLatin1(campo)),
                                                                    QString::fromLatin1(tabla), QString::fromLatin1(llave),
                                                                    QString::fromLatin1(columna));
    if (codigo.isEmpty()) return {};
    const QString id = RecordWriter::Lockup(codigo, QString::fromLatin1(tabla), QString::fromLatin1(columna),
                                            QString::fromLatin1(llave));
    if (id.isEmpty()) rechazarCampo(ds, QString::fromUtf8(mensaje), control);
    return id.toInt();
}

void columnasArticulo(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p || !p->visible() || !p->marcado(QStringLiteral("DBGdDatos"))) return;
    if (ds.field(QStringLiteral("MATID")).isNull()) return;
    try {
        db::Query q(DatosF().BDActual(), QStringLiteral("SELECT CODIGO, DESCRIP FROM MATERIAL WHERE MATID = :ID"));
        q.bind(QStringLiteral("ID"), ds.field(QStringLiteral("MATID")).value()).open();
        if (q.eof()) return;
        ds.field(QStringLiteral("codigo")).setValue(q.field(0).asString().left(15));
        ds.field(QStringLiteral("descrip")).setValue(q.field(1).asString().left(40));
    } catch (const std::exception&) {
        // the columns stay empty
    }
}

void abrirDeTercero(Dataset& ds)
{
    ds.close();
    ds.setSql(QStringLiteral("SELECT * FROM FACAUTO WHERE TERID = :TERID ORDER BY FACAUTOID"));
    Dataset& terceros = DatosF().TTerceros;
    ds.setMasterByParams(terceros, {QStringLiteral("TERID")});
    if (terceros.active()) ds.open();
}

void abrirDeContrato(Dataset& ds)
{
    ds.close();
    ds.setSql(QStringLiteral("SELECT * FROM FACAUTOIN WHERE CONTRATOINMID = :CONTRATOINMID ORDER BY FACAUTOINID"));
    ds.clearParams();
    ds.bind(QStringLiteral("CONTRATOINMID"), contratoActual());
    ds.open();
}

// An edited item applied from the cache, then "Editar Art. " + its code + texto + owner.
void aplicarConLinea(Dataset& ds, const char* texto, const QString& dueno)
{
    aplicarEdicion(ds, QStringLiteral("Editar Art. ") + articulo(ds) + QString::fromUtf8(texto) + dueno,
                   ventas::kConflictoEdicion, ui::MessageKind::Warning);
}

// Deletion in the cache: asked, applied, then logged; a refusal reads the rows again and stops.
void enlazarBorrado(Dataset& ds, std::function<QString(Dataset&)> linea)
{
    auto pendiente = std::make_shared<QString>();
    ds.beforeDelete = [pendiente, linea](Dataset& d) {
        confirmarBorrado(QStringLiteral("Eliminar Artículo"));
        *pendiente = linea(d);
        if (PantallaDuena* p = pantallaDuena(d)) p->enfocar({});
    };
    ds.afterDelete = [pendiente](Dataset& d) {
        const QString texto = std::exchange(*pendiente, {});
        aplicarBorrado(d, [] { return ventas::kConflictoEdicion; });
        auditar(texto);
    };
}

}  // namespace

void abrirArticulosTercero()
{
    abrirDeTercero(DatosF().TFacAuto);
}

void abrirArticulosContrato(const db::Value& contratoinmid)
{
    contratoActual() = contratoinmid;
    abrirDeContrato(DatosF().TFacAutoIn);
}

void TFacAutoBeforePost(Dataset& ds)
{
    const QString codigo = articuloYValor(ds);
    ds.field(QStringLiteral("CENID"))
        .setValue(opcional(ds, "Edcentro", "CENID", "CENTROS", "NRO", "CENID", "Centro de Costo NO EXISTE!!!"));
    const db::Value causacion = opcional(ds, "Edtercero", "TERID2", "TERCEROS", "NIT", "TERID", "Tercero NO EXISTE!!!");
    ds.field(QStringLiteral("TERID2")).setValue(causacion);
    if (ds.field(QStringLiteral("TERID")).isNull() && DatosF().TTerceros.active())
        ds.field(QStringLiteral("TERID")).setValue(DatosF().TTerceros.field(QStringLiteral("TERID")).value());
    if (!causacion.isNull() && causacion.asInteger() == ds.field(QStringLiteral("TERID")).asInteger())
        rechazarCampo(ds, QStringLiteral("Tercero de Causación debe ser Diferente al Tercero!!!"),
                      QStringLiteral("Edtercero"));
    grabarNueva(ds, 1,
                QStringLiteral("Insertar Art. ") + codigo + QStringLiteral(" de Fact. automática al tercero ") +
                    deTercero(),
                [&ds] {
                    abrirDeTercero(ds);
                    ventas::refrescar(ds, QStringLiteral("Actualizalookup"));
                });
}

void TFacAutoInBeforePost(Dataset& ds)
{
    const QString codigo = articuloYValor(ds);
    if (ds.field(QStringLiteral("CONTRATOINMID")).isNull())
        ds.field(QStringLiteral("CONTRATOINMID")).setValue(contratoActual());
    grabarNueva(ds, 1,
                QStringLiteral("Insertar Art. ") + codigo + QStringLiteral(" de Fact. automática del Contrato ") +
                    deContrato(ds),
                [&ds] {
                    abrirDeContrato(ds);
                    ventas::refrescar(ds, QStringLiteral("Actualizalookup"));
                });
}

void enlazarArticulosFacturacionAutomatica(TDatosF& d)
{
    Dataset& fa = d.TFacAuto;
    fa.setConnection(&d.BDActual());
    declararCampos(fa, {"FACAUTOID", "TERID", "MATID", "CANTIDAD", "VALOR", "TIPO", "CENID", "MONEDAEXT", "FECHA", "TERID2"},
                   {{"codigo", FieldType::String, 15}, {"descrip", FieldType::String, 40}});
    abrirDeTercero(fa);
    enlazarReglas(fa, {.alCrear =
                           [](Dataset& ds) {
                               ds.field(QStringLiteral("TIPO")).setValue(QStringLiteral("V"));
                               ds.field(QStringLiteral("MONEDAEXT")).setValue(QStringLiteral("N"));
                               ds.field(QStringLiteral("CANTIDAD")).setValue(1.0);
                           },
                       .antesDeGrabar = &TFacAutoBeforePost,
                       .trasGrabar = [](Dataset& ds) { aplicarConLinea(ds, " de Fact. Automática al tercero ", deTercero()); },
                       .calcular = &columnasArticulo});
    enlazarBorrado(fa, [](Dataset& ds) {
        return QStringLiteral("Borrar Art. ") + articulo(ds) + QStringLiteral(" de Fact. Automática al Tercero ") +
               deTercero();
    });

    Dataset& fi = d.TFacAutoIn;
    fi.setConnection(&d.BDActual());
    declararCampos(fi, {"FACAUTOINID", "CONTRATOINMID", "MATID", "VALOR", "TIPO"},
                   {{"codigo", FieldType::String, 15}, {"descrip", FieldType::String, 40}});
    fi.setSql(QStringLiteral("SELECT * FROM FACAUTOIN WHERE CONTRATOINMID = :CONTRATOINMID ORDER BY FACAUTOINID"));
    enlazarReglas(fi, {.alCrear =
                           [](Dataset& ds) {
                               ds.field(QStringLiteral("TIPO")).setValue(QStringLiteral("P"));
                               ds.field(QStringLiteral("VALOR")).setValue(1.0);
                           },
                       .antesDeGrabar = &TFacAutoInBeforePost,
                       .trasGrabar =
                           [](Dataset& ds) { aplicarConLinea(ds, " de Fact. Automática del Contrato ", deContrato(ds)); },
                       .calcular = &columnasArticulo});
    enlazarBorrado(fi, [](Dataset& ds) {
        return QStringLiteral("Borrar Art. ") + articulo(ds) + QStringLiteral(" de Fact. Automática del Contrato ") +
               deContrato(ds);
    });
}

}  // namespace qor
