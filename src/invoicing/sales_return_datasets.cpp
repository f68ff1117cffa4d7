#include "invoicing/api/payment_form_rates.h"
#include "invoicing/sales_return_datasets.h"

#include <cmath>

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/document_rules.h"
#include "invoicing/sales_dataset_helpers.h"
#include "invoicing/sales_return_header_rules.h"
#include "invoicing/sales_return_line_rules.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/query.h"

namespace qor {

using data::Dataset;
using data::DatasetState;

namespace {

Dataset& encabezado()
{
    return DatosF().TDevVentas;
}

// " en Devolución de Venta No. " + the return's prefix and number.
QString enDevolucion(const char* texto)
{
    Dataset& h = encabezado();
    return QString::fromUtf8(texto) + textoDe(h, QStringLiteral("CODPREFIJO")) + textoDe(h, QStringLiteral("NUMERO"));
}

void fijar(Dataset& ds, const char* campo, const db::Value& v)
{
    ds.field(QString::fromLatin1(campo)).setValue(v);
}

// The id of the row of a dimension whose code is "00" (empty when there is none).
db::Value idSistema(const char* tabla, const char* codigo, const char* llave)
{
    const QString id = RecordWriter::Lockup(QStringLiteral("00"), QString::fromLatin1(tabla),
                                            QString::fromLatin1(codigo), QString::fromLatin1(llave));
    return id.isEmpty() ? db::Value() : db::Value(id.toInt());
}

void kardexDelEncabezado(Dataset& ds)
{
    if (ds.field(QStringLiteral("KARDEXID")).isNull())
        ds.field(QStringLiteral("KARDEXID")).setValue(encabezado().field(QStringLiteral("KARDEXID")).value());
}

QString codigoFormaPago(Dataset& ds)
{
    return RecordWriter::Lockup(textoDe(ds, QStringLiteral("FORMAPAGOID")), QStringLiteral("FORMAPAGO"),
                                QStringLiteral("FORMAPAGOID"), QStringLiteral("CODIGO"))
        .trimmed();
}

}  // namespace

bool formaPagoNoValidaVentas(const QString& codigo)
{
    return codigo.trimmed().left(3) == QLatin1String("CEA") || codigo == QLatin1String("CND");
}

void TDevVentasNewRecord(Dataset& ds)
{
    TGlobalC& g = GlobalC();
    fijar(ds, "PERIODO", QString::number(g.gperiodo.trimmed().toInt()));
    fijar(ds, "CODCOMP", QStringLiteral("DV"));
    fijar(ds, "CODPREFIJO", g.gPrefSist.trimmed().isEmpty() ? GlobalF().gPrefijoDV : g.gPrefSist.trimmed());
    fijar(ds, "SUCID", g.gsucursal);
    fijar(ds, "AREADID", idSistema("AREAD", "CODAREAD", "AREADID"));
    fijar(ds, "CENID", idSistema("CENTROS", "NRO", "CENID"));
    fijar(ds, "FORMAPAGO", QStringLiteral("CO"));
    for (const char* campo : {"TOTAL", "RETFTE", "RETIVA", "RETICA", "VRIVAEXC", "AJUSTEIVA", "AJUSTENETO", "VRRCREE",
                              "RETCREE", "VRINC"})
        fijar(ds, campo, 0.0);
    fijar(ds, "USUACREA", g.gnomusuario.left(10));
    PantallaDuena* p = pantallaDuena(ds);
    if (!p) return;
    const QString centro = GlobalF().gFVcentro.trimmed();
    p->fijarTexto(QStringLiteral("EdCentro"), centro.isEmpty() ? QStringLiteral("00") : centro);
    for (const char* caja : {"EdArea", "EdNitTer", "EdNitTer2", "EdBanco", "EdMotivodev"})
        p->fijarTexto(QString::fromLatin1(caja), QStringLiteral("00"));
    for (const char* etiqueta : {"LbNomArea", "LbNomCentro", "lblNomTer", "lblNomTer2", "lblnombanco", "LbNomMotivo"})
        p->fijarTexto(QString::fromLatin1(etiqueta), {});
    p->fijarIndice(QStringLiteral("cmbFormapago"), 0);
    p->refrescar(QStringLiteral("NuevaDevolucion"));  // the cash panel shown, the credit one hidden
}

void TDDevVentasNewRecord(Dataset& ds)
{
    fijar(ds, "PRIORIDAD", QStringLiteral("4"));
    for (const char* campo : {"PRECIOLISTA", "PRECIOEXCENTO", "PRECIOICONSUMO", "PRECIOBASE", "PRECIOIVA", "DESCUENTO",
                              "REMTOTFAC", "DAJUSTEBASE"})
        fijar(ds, campo, 0.0);
    fijar(ds, "TIPUND", QStringLiteral("D"));
    fijar(ds, "CANLISTA", 1.0);
}

void TDDevVentasFPBeforePost(Dataset& ds)
{
    const QString codigo = ventas::tecleado(ds, QStringLiteral("EdFormaPago"));
    if (codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe Ingresar la Forma de Pago"), QStringLiteral("EdFormaPago"));
    if (formaPagoNoValidaVentas(codigo))
        rechazarCampo(ds, QStringLiteral("Forma de Pago no Valida para Facturas de Venta"), QStringLiteral("EdFormaPago"));
    const QString valorTexto = ventas::tecleado(ds, QStringLiteral("EdValor"), QStringLiteral("VALOR"));
    if (valorTexto.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe Ingresar el valor de la Forma de Pago"), QStringLiteral("EdValor"));
    bool numero = false;
    const double valor = QString(valorTexto).remove(QLatin1Char(',')).toDouble(&numero);
    if (!numero || !std::isfinite(valor)) rechazarCampo(ds, QStringLiteral("Valor inválido"), QStringLiteral("EdValor"));
    const QString nit = ventas::tecleado(ds, QStringLiteral("EdTerFP"));
    if (nit.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe ingresar el tercero de la forma de pago"), QStringLiteral("EdTerFP"));

    db::Query fp(DatosF().BDActual(), QStringLiteral("SELECT FORMAPAGOID, MONEDAEXT FROM FORMAPAGO WHERE CODIGO = :C"));
    fp.bind(QStringLiteral("C"), codigo).open();
    if (fp.eof()) rechazarCampo(ds, QStringLiteral("Forma de Pago NO Existe!"), QStringLiteral("EdFormaPago"));
    const db::Value formapagoid = fp.field(0);
    fijar(ds, "FORMAPAGOID", formapagoid);
    if (fp.field(1).asString().trimmed() != QLatin1String("S")) {
        fijar(ds, "VALOR", valor);
    } else {
        const double tasa =
            tasaDelDia(ds, formapagoid, encabezado().field(QStringLiteral("FECHA")).asDate());
        fijar(ds, "FACTORCONV", tasa);
        fijar(ds, "VALOR", redondeoAlPar(tasa * valor));
    }
    const QString terid = RecordWriter::Lockup(nit, QStringLiteral("TERCEROS"), QStringLiteral("NIT"), QStringLiteral("TERID"));
    if (terid.isEmpty()) rechazarCampo(ds, QStringLiteral("Tercero No Existe!"), QStringLiteral("EdTerFP"));
    fijar(ds, "TERID", terid.toInt());
    kardexDelEncabezado(ds);
    grabarNueva(ds, 1, QStringLiteral("Insertar Forma de Pago ") + codigo + enDevolucion(" en Devolución de Venta No. "),
                [&ds] {
                    ventas::reabrirDetalle(ds, encabezado(), QStringLiteral("DEKARDEXFP"));
                    ventas::refrescar(ds, QStringLiteral("Act_DDevVentaLookup1"));
                    ventas::refrescar(ds, QStringLiteral("MostrarTotalFP"));
                });
}

void TDDevVentasFPAfterPost(Dataset& ds)
{
    if (!ventas::guardarFila(ds)) return;
    auditar(QStringLiteral("Editar Forma de Pago ") + codigoFormaPago(ds) + enDevolucion(" en Devolución de Venta No. "));
    ventas::refrescar(ds, QStringLiteral("MostrarTotalFP"));
}

void TDDevVentasFPCalcFields(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p || !p->visible() || p->marcado(QStringLiteral("DBGdDatos"))) return;
    try {
        db::Query q(DatosF().BDActual(), QStringLiteral("SELECT CODIGO, DESCRIP FROM FORMAPAGO WHERE FORMAPAGOID = :ID"));
        q.bind(QStringLiteral("ID"), ds.field(QStringLiteral("FORMAPAGOID")).value()).open();
        if (!q.eof()) {
            fijar(ds, "codigo", q.field(0).asString().left(3));
            fijar(ds, "descrip", q.field(1).asString().left(40));
        }
        const double valor = ds.field(QStringLiteral("VALOR")).asFloat();
        const double factor = ds.field(QStringLiteral("FACTORCONV")).asFloat();
        fijar(ds, "valorconv", factor != 0 ? redondeoAlPar(valor / factor) : valor);
    } catch (const std::exception&) {
        // the grid shows the row without its display columns
    }
}

void TDDevVentasDtoBeforePost(Dataset& ds)
{
    Dataset& h = encabezado();
    if (documentos::asentado(textoDe(h, QStringLiteral("KARDEXID")))) {
        ui::dialogs().warning(QStringLiteral("Factura asentada. No se puede modificar"));
        PantallaDuena* p = pantallaDuena(ds);
        data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
        PantallaDuena* ph = pantallaDuena(h);
        data::pressOrRun(ph ? ph->navegador() : nullptr, h, data::NavButton::Refresh);
        data::silentAbort();
    }
    const QString caja = QStringLiteral("EdCampo1De2");
    const QString concepto = ventas::tecleado(ds, caja);
    if (concepto.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un Concepto al Item"), caja);
    if (!(ds.field(QStringLiteral("VALORDTO")).asFloat() > 0))
        rechazarCampo(ds, QStringLiteral("El valor al concepto debe ser >= 0"), QStringLiteral("DBvalordto"));
    if (ds.field(QStringLiteral("BASERETD")).asFloat() == 0)
        rechazarCampo(ds, QStringLiteral("Debe asignar la Base de la Retención !!"), QStringLiteral("DBBaseret"));
    if (ds.field(QStringLiteral("PORCRETD")).asFloat() == 0)
        rechazarCampo(ds, QStringLiteral("Debe asignar porcentaje de la Retención !"), QStringLiteral("DBPorcRet"));
    db::Query q(DatosF().BDActual(), QStringLiteral("SELECT CONCID, TIPOIE, RETTIPO FROM CONCEPTO WHERE CODIGO = :C"));
    q.bind(QStringLiteral("C"), concepto).open();
    if (q.eof()) rechazarCampo(ds, QStringLiteral("Concepto NO EXISTE!!!"), caja);
    fijar(ds, "CONCID", q.field(0));
    if (q.field(1).asString().trimmed() != QLatin1String("E"))
        rechazarCampo(ds, QStringLiteral("El Concepto debe ser tipo Egreso"), caja);
    const QString tipo = q.field(2).asString().trimmed();
    if (tipo.size() != 1 || !QStringLiteral("RICEBFAU").contains(tipo))
        rechazarCampo(ds, QStringLiteral("El concepto no es de tipo Retención !!"), caja);
    kardexDelEncabezado(ds);
    grabarNueva(ds, 1, {}, [&ds, &h] {
        ventas::reabrirDetalle(ds, h, QStringLiteral("DEKARDEXDTO"));
        ventas::totalesYRelectura(h);
        ventas::refrescar(ds, QStringLiteral("Act_DDevVentaLookup2"));
    });
}

void enlazarDevolucionesVenta(TDatosF& d)
{
    d.TDevVentas.onNewRecord = &TDevVentasNewRecord;
    // the header's save rules, then (an edited header) the family's save by statement
    d.TDevVentas.beforePost = [grabar = d.TDevVentas.beforePost](Dataset& ds) { ventas::antesDeGrabarDevolucion(ds, grabar); };
    // the shared save by statement and its event, then the totals of the return
    d.TDevVentas.afterPost = [despues = d.TDevVentas.afterPost](Dataset& ds) {
        if (despues) despues(ds);
        ventas::totalesYRelectura(ds);
    };
    d.TDDevVentas.onNewRecord = &TDDevVentasNewRecord;
    d.TDDevVentas.beforePost = [&d](Dataset& ds) { ventas::antesDeGrabarLineaDevolucion(ds, d.TDevVentas); };
    d.TDDevVentas.beforeEdit = [&d](Dataset& ds) {
        d.gunidadDV = textoDe(ds, QStringLiteral("TIPUND"));
        d.gcodDVen = RecordWriter::Lockup(textoDe(ds, QStringLiteral("MATID")), QStringLiteral("MATERIAL"),
                                          QStringLiteral("MATID"), QStringLiteral("CODIGO"));
    };
    d.TDDevVentas.afterPost = [](Dataset& ds) {
        if (!ventas::guardarFila(ds)) return;
        auditar(QStringLiteral("Editar Artículo ") + ventas::tecleado(ds, QStringLiteral("EdArticulo")) +
                enDevolucion(" en Devolución en Venta No."));
        ventas::totalesYRelectura(encabezado());
    };
    Dataset& fp = d.TDDevVentasFP;
    for (const CampoCalculado& c : {CampoCalculado{"codigo", data::FieldType::String, 3},
                                    CampoCalculado{"descrip", data::FieldType::String, 40},
                                    CampoCalculado{"valorconv", data::FieldType::Float, 0}})
        fp.addField({.name = QString::fromLatin1(c.nombre), .type = c.tipo, .size = c.largo,
                     .kind = data::FieldKind::Calculated});
    fp.beforePost = &TDDevVentasFPBeforePost;
    fp.afterPost = &TDDevVentasFPAfterPost;
    fp.afterDelete = [despues = fp.afterDelete](Dataset& ds) {
        if (despues) despues(ds);
        ventas::refrescar(ds, QStringLiteral("MostrarTotalFP"));
    };
    fp.onCalcFields = &TDDevVentasFPCalcFields;
    Dataset& dto = d.TDDevVentasDto;
    dto.addField({.name = QStringLiteral("CONCEPTO"), .size = 40, .kind = data::FieldKind::Calculated});
    dto.beforePost = &TDDevVentasDtoBeforePost;
    dto.onCalcFields = [](Dataset& ds) {
        PantallaDuena* p = pantallaDuena(ds);
        if (!p || !p->visible() || p->marcado(QStringLiteral("DBGdDatos"))) return;
        ds.field(QStringLiteral("CONCEPTO"))
            .setValue(RecordWriter::Lockup(textoDe(ds, QStringLiteral("CONCID")), QStringLiteral("CONCEPTO"),
                                           QStringLiteral("CONCID"), QStringLiteral("DESCRIP")));
    };
}

}  // namespace qor
