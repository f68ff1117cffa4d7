#include "invoicing/payment_form_datasets.h"

#include <memory>
#include <utility>

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/sales_dataset_helpers.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using data::FieldType;

namespace {

const char* const kNombresTipo[] = {"CONTADO", "CREDITO", "TARJETA DE CREDITO", "CHEQUES",
                                    "BONOS",   "VALES",   "OTROS",              "ANTICIPOS"};

QString codigoForma()
{
    return textoDe(DatosF().TFormaPago, QStringLiteral("CODIGO"));
}

// The type the screen shows ("Contado", "Tarjeta de Credito", "Anticipos"), or without a
// screen the row's own.
QString tipoElegido(Dataset& ds)
{
    if (PantallaDuena* p = pantallaDuena(ds)) return p->texto(QStringLiteral("cmbTipo")).trimmed().toUpper();
    const int tipo = textoDe(ds, QStringLiteral("TIPO")).toInt();
    return tipo >= 1 && tipo <= 8 ? QString::fromLatin1(kNombresTipo[tipo - 1]) : QString();
}

// The key of the code typed in a box: null when empty, refused when unknown (no message:
// kept as it was).
void resolver(Dataset& ds, const char* caja, const char* campo, const char* tabla, const char* columna,
              const char* llave, const char* mensaje)
{
    if (!pantallaDuena(ds)) return;  // without the screen the row keeps its keys
    const QString control = QString::fromLatin1(caja);
    const QString codigo = ventas::tecleado(ds, control);
    db::Value valor;
    if (!codigo.isEmpty()) {
        const QString id = RecordWriter::Lockup(codigo, QString::fromLatin1(tabla), QString::fromLatin1(columna),
                                                QString::fromLatin1(llave));
        if (id.isEmpty()) rechazarCampo(ds, QString::fromUtf8(mensaje), control);
        valor = id.toInt();
    }
    ds.field(QString::fromLatin1(campo)).setValue(valor);
}

// Deletion in the cache: asked, applied, then logged.
void enlazarBorrado(Dataset& ds, const char* pregunta, std::function<QString(Dataset&)> linea,
                    std::function<QString()> rechazo, ui::MessageKind tipo = ui::MessageKind::Warning)
{
    auto pendiente = std::make_shared<QString>();
    ds.beforeDelete = [pendiente, linea, p = QString::fromUtf8(pregunta)](Dataset& d) {
        confirmarBorrado(p);
        *pendiente = linea(d);
        if (PantallaDuena* s = pantallaDuena(d)) s->enfocar({});
    };
    ds.afterDelete = [pendiente, rechazo, tipo](Dataset& d) {
        const QString texto = std::exchange(*pendiente, {});
        aplicarBorrado(d, rechazo, tipo);
        auditar(texto);
    };
}

QString delDia(Dataset& ds)
{
    return ds.field(QStringLiteral("FECHA")).asDate().toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(" a Forma Pago No. ") + codigoForma();
}

void abrirTasas(Dataset& ds)
{
    ds.close();
    ds.setSql(QStringLiteral("SELECT * FROM DEFPTASA WHERE FORMAPAGOID = :FORMAPAGOID ORDER BY FECHA"));
    ds.setMasterByParams(DatosF().TFormaPago, {QStringLiteral("FORMAPAGOID")});
    if (DatosF().TFormaPago.active()) ds.open();
}

}  // namespace

void TFormaPagoBeforePost(Dataset& ds)
{
    const QString codigo = textoDe(ds, QStringLiteral("CODIGO"));
    if (codigo.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código a la Forma de Pago"), QStringLiteral("EdCampo1"));
    if (vacio(ds, QStringLiteral("DESCRIP")))
        rechazarCampo(ds, QStringLiteral("Debe asignar una Descripción a la Forma de Pago"),
                      QStringLiteral("DBDescripcion"));
    const QString tipo = tipoElegido(ds);
    const QString banco = ventas::tecleado(ds, QStringLiteral("EdBanco"));
    if ((tipo == QLatin1String("CONTADO") || tipo == QLatin1String("TARJETA DE CREDITO")) && pantallaDuena(ds) &&
        banco.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe Asignar Banco a esta Forma Pago!!!"), QStringLiteral("EdBanco"));
    resolver(ds, "EdBanco", "BCOID", "BANCO", "CODIGO", "BCOID", "Banco NO EXISTE!!!");
    resolver(ds, "EdConcepto", "CONCID", "CONCEPTO", "CODIGO", "CONCID", "Concepto NO EXISTE!!!");
    resolver(ds, "EdConExporta", "CONEXPORTA", "CONCEPTO", "CODIGO", "CONCID", "Concepto NO EXISTE!!!");
    resolver(ds, "EdTercero", "TERID", "TERCEROS", "NIT", "TERID", "Tercero NO EXISTE!!!");
    resolver(ds, "EdMedioPago", "MEDIOPAGOID", "MEDIOPAGO", "CODIGO", "MEDIOPAGOID", "Medio de Pago NO EXISTE!!!");
    if (codigo.left(3) == QLatin1String("CIA")) ds.field(QStringLiteral("TIPO")).setValue(QStringLiteral("8"));
    if (tipo == QLatin1String("ANTICIPOS")) {
        if (codigo.left(3) != QLatin1String("CIA") && codigo.left(3) != QLatin1String("CEA"))
            rechazarCampo(ds, QStringLiteral("El código para este tipo de forma de pago debe comenzar con la palabra CIA "),
                          {});
        const QString bancoTecleado = pantallaDuena(ds) ? banco
                                                        : RecordWriter::Lockup(textoDe(ds, QStringLiteral("BCOID")),
                                                                               QStringLiteral("BANCO"), QStringLiteral("BCOID"),
                                                                               QStringLiteral("CODIGO"));
        if (codigo.mid(2, 4) != bancoTecleado.trimmed().mid(2, 4))
            rechazarCampo(ds, QStringLiteral("El código del Banco debe contener el mismo terminal del código de la Forma de Pago"),
                          QStringLiteral("EdBanco"));
    }
    grabarNueva(ds, 1, QStringLiteral("Insertar Forma de Pago No. ") + codigo,
                [&ds] { ventas::refrescar(ds, QStringLiteral("Actualizalockup")); });
}

void TDeFPTasaBeforePost(Dataset& ds)
{
    if (ds.field(QStringLiteral("FECHA")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe ingresar la fecha de la tasa de cambio"), QStringLiteral("DBFecha"));
    if (ds.field(QStringLiteral("FACTORCONV")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe ingresar la tasa de cambio"), QStringLiteral("DBFactor"));
    if (ds.field(QStringLiteral("FORMAPAGOID")).isNull())
        ds.field(QStringLiteral("FORMAPAGOID")).setValue(DatosF().TFormaPago.field(QStringLiteral("FORMAPAGOID")).value());
    grabarNueva(ds, 1, QStringLiteral("Inserta Tasa de Cambio del ") + delDia(ds), [&ds] { abrirTasas(ds); });
}

void TImporteBeforePost(Dataset& ds)
{
    if (ds.field(QStringLiteral("RANGOINI")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar un Rango Inicial al Importe"), QStringLiteral("DBRangoIni"));
    if (ds.field(QStringLiteral("RANGOFIN")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar un Rango Final al Importe"), QStringLiteral("DBRangoFin"));
    if (ds.field(QStringLiteral("VRIMPORTE")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar un Valor al Importe"), QStringLiteral("DBVrImporte"));
    if (ds.state() == DatasetState::Insert) {
        db::Query q(DatosF().BDActual(),
                    QStringLiteral("SELECT COUNT(*) FROM IMPORTE WHERE RANGOINI <= :INI AND RANGOFIN >= :INI"));
        q.bind(QStringLiteral("INI"), ds.field(QStringLiteral("RANGOINI")).asFloat()).open();
        if (q.field(0).asInteger() > 0)
            rechazarCampo(ds, QStringLiteral("El Rango Inicial ya Existe en Algunos de los Rangos Insertados!!!"),
                          QStringLiteral("DBRangoIni"));
    }
    const QString sql = ds.sql();
    grabarNueva(ds, 1, {}, [&ds, sql] {
        const db::Value id = ds.field(QStringLiteral("IMPORTEID")).value();
        auditar(QStringLiteral("Insertar Importeid No. ") + id.asString());
        ds.close();
        ds.setSql(sql);
        ds.open();
        ds.locate(QStringLiteral("IMPORTEID"), id);
    });
}

void enlazarFormasPagoEImportes(TDatosF& d)
{
    const QString conflicto = ventas::kConflictoEdicion;
    Dataset& fp = d.TFormaPago;
    fp.setConnection(&d.BDActual());
    declararCampos(fp,
                   {"FORMAPAGOID", "CODIGO", "DESCRIP", "TIPO", "BCOID", "CONCID", "CONEXPORTA", "TERID", "MEDIOPAGOID",
                    "PORCOMI", "PORCOMIS", "MONEDAEXT", "TIPODESCUENTO", "CTAXPAGAR", "SALDOCONT", "CRUCEADIFTERC",
                    "SALDOCTACONT"},
                   {{"nomtipo", FieldType::String, 18}});
    fp.setSql(QStringLiteral("SELECT * FROM FORMAPAGO ORDER BY CODIGO"));
    enlazarReglas(fp, {.alCrear =
                           [](Dataset& ds) {
                               ds.field(QStringLiteral("TIPO")).setValue(QStringLiteral("1"));
                               ds.field(QStringLiteral("MONEDAEXT")).setValue(QStringLiteral("N"));
                           },
                       .antesDeGrabar = &TFormaPagoBeforePost,
                       .trasGrabar =
                           [conflicto](Dataset& ds) {
                               aplicarEdicion(ds, QStringLiteral("Edita Forma Pago No. ") + textoDe(ds, QStringLiteral("CODIGO")),
                                              conflicto, ui::MessageKind::Warning);
                           },
                       .calcular =
                           [](Dataset& ds) {
                               PantallaDuena* p = pantallaDuena(ds);
                               if (!p || !p->visible() || !p->marcado(QStringLiteral("DBGdDatos"))) return;
                               const int tipo = textoDe(ds, QStringLiteral("TIPO")).toInt();
                               ds.field(QStringLiteral("nomtipo"))
                                   .setValue(tipo >= 1 && tipo <= 8 ? QString::fromLatin1(kNombresTipo[tipo - 1]) : QString());
                           }});
    enlazarBorrado(
        fp, "Eliminar Forma de Pago",
        [](Dataset& ds) {
            GlobalC().ginslog = true;
            return QStringLiteral("Borrar Forma Pago No. ") + textoDe(ds, QStringLiteral("CODIGO"));
        },
        [] { return QStringLiteral("Forma de Pago tiene movimiento. No se puede Eliminar!!!"); });

    Dataset& tasa = d.TDeFPTasa;
    tasa.setConnection(&d.BDActual());
    declararCampos(tasa, {"DEFPTASAID", "FORMAPAGOID", "FECHA", "FACTORCONV"});
    abrirTasas(tasa);
    enlazarReglas(tasa, {.antesDeGrabar = &TDeFPTasaBeforePost,
                         .trasGrabar = [conflicto](Dataset& ds) {
                             aplicarEdicion(ds, QStringLiteral("Edita Tasa de Cambio del ") + delDia(ds), conflicto,
                                            ui::MessageKind::Warning);
                         }});
    enlazarBorrado(
        tasa, "Eliminar Tasa de Cambio", [](Dataset& ds) { return QStringLiteral("Borra Tasa de Cambio del ") + delDia(ds); },
        [conflicto] { return conflicto; });

    Dataset& imp = d.TImporte;
    imp.setConnection(&d.BDActual());
    declararCampos(imp, {"IMPORTEID", "RANGOINI", "RANGOFIN", "VRIMPORTE", "MANEJAPORC"});
    imp.setSql(QStringLiteral("SELECT * FROM IMPORTE ORDER BY RANGOINI"));
    enlazarReglas(imp, {.antesDeGrabar = &TImporteBeforePost,
                        .trasGrabar = [conflicto](Dataset& ds) {
                            aplicarEdicion(ds, QStringLiteral("Editar Importeid No. ") + textoDe(ds, QStringLiteral("IMPORTEID")),
                                           conflicto, ui::MessageKind::Warning);
                        }});
    enlazarBorrado(
        imp, "Eliminar Importe",
        [](Dataset& ds) { return QStringLiteral("Borrar Importeid No. ") + textoDe(ds, QStringLiteral("IMPORTEID")); },
        [conflicto] { return conflicto; }, ui::MessageKind::Plain);
}

}  // namespace qor
