#include "invoicing/purchase_invoice_datasets.h"

#include <QDate>
#include <cmath>

#include "core/lib/lib.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/payment_form_rates.h"
#include "invoicing/api/purchase_rules_hooks.h"
#include "invoicing/document_rules.h"
#include "invoicing/purchase_header_rules.h"
#include "platform/data/navigator.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using data::FieldType;
using namespace compras;

namespace {

const QString kAsentada = QStringLiteral("Compra asentada. No se puede modificar");

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

QString prefijoNumero(Dataset& h, const QString& entre = {})
{
    return textoDe(h, QStringLiteral("CODPREFIJO")) + entre + textoDe(h, QStringLiteral("NUMERO"));
}

// --- Header ---------------------------------------------------------------------------------

void TComprasNewRecord(Dataset& ds)
{
    nuevoEncabezado(ds, QStringLiteral("FC"), GlobalF().gPrefijoFC, {"EdArea", "EdNitTer", "EdNitTer2", "EdBanco"});
    ds.field(QStringLiteral("FACTORCONV")).setValue(1.0);
    DatosF().gmanifiid = 0;
}

// The transport manifest typed for the invoice, when manifests are kept on purchases: its
// id (0 when the box is empty), refused with an information message when it cannot serve.
qint64 manifiestoTecleado(Dataset& ds)
{
    const QString texto = tecleado(ds, QStringLiteral("EdManifiesto"), QString());
    if (texto.isEmpty()) return 0;
    db::Query q(empresa(), QStringLiteral("SELECT MANIFIID, FECANULADO, FECHALIQ, FECASENTAD FROM MANIFIESTO "
                                          "WHERE COALESCE(CODPREFIJO, '') || COALESCE(NROMANIFI, '') = :T"));
    q.bind(QStringLiteral("T"), texto).open();
    const QString nro = QStringLiteral("El Manifiesto No. ") + texto;
    const QString otro = QStringLiteral("Debe asignar otro manifiesto, porque el Manifiesto No. ") + texto;
    const auto negar = [&](const QString& m) {
        rechazarCampo(ds, m, QStringLiteral("EdManifiesto"), ui::MessageKind::Information);
    };
    if (q.eof()) negar(nro + QStringLiteral(" No Existe !!!"));
    if (!q.field(1).isNull()) negar(nro + QStringLiteral(" esta ANULADO !!!"));
    if (!q.field(2).isNull()) negar(otro + QStringLiteral(" ya esta Liquidado!!!"));
    if (q.field(3).isNull()) negar(otro + QStringLiteral(" no esta Asentado!!!"));
    return q.field(0).asLargeInt();
}

// The supplier has posted incoming remissions, dated up to the invoice, not fully invoiced.
void avisarRemisionesPendientes(Dataset& ds)
{
    if (SettingsStore::LeeVar(QStringLiteral("GINVMOSREMPEN")).trimmed() != QLatin1String("S") &&
        SettingsStore::LeeVar(QStringLiteral("GMOSREMENTPEN")).trimmed() != QLatin1String("S"))
        return;
    const Codigo proveedor = codigoTecleado(ds, kEdProveedor, QStringLiteral("CLIENTE"), QStringLiteral("TERCEROS"),
                                            QStringLiteral("NIT"), QStringLiteral("TERID"));
    if (proveedor.id.isEmpty()) return;
    db::Query q(empresa(), QStringLiteral("SELECT COUNT(*) FROM DEKARDEX D JOIN KARDEX K ON K.KARDEXID = D.KARDEXID "
                                          "WHERE K.CODCOMP = 'RE' AND K.FECASENTAD IS NOT NULL AND K.CLIENTE = :T "
                                          "AND K.FECHA <= :F AND COALESCE(D.CANMAT, 0) - COALESCE(D.REMTOTFAC, 0) > 0"));
    q.bind(QStringLiteral("T"), proveedor.id.toLongLong()).bind(QStringLiteral("F"), ds.field(QStringLiteral("FECHA")).value());
    if (q.open().field(0).asLargeInt() > 0)
        ui::dialogs().warning(QStringLiteral("El Cliente posee Remisiones de Entrada pendientes por Facturar"));
}

const TextosCambio kCambiosCompra{
    .prefijo = {QStringLiteral("Cambia Prefijo de la Compra No "), true, QStringLiteral(" de ")},
    .numero = {QStringLiteral("Cambia Número de la Compra de ")},
    .proveedor = {QStringLiteral("Cambia Proveedor de la Compra No "), true, QStringLiteral(" de nit ")},
    .vendedor = {QStringLiteral("Cambia Vendedor de la Compra No "), true, QStringLiteral("  de nit ")},
    .formaPago = {QStringLiteral("Cambia Forma de Pago de la Compra de ")},
    .fecha = {}};

void TComprasBeforePost(Dataset& ds, const Dataset::Event& grabarEdicion)
{
    TGlobalC& g = GlobalC();
    const bool nuevo = ds.state() == DatasetState::Insert;
    rechazarSiAsentado(ds, ds, kAsentada);
    validarPrefijo(ds, QStringLiteral("Debe asignar un prefijo a la Factura de Compra"),
                   QStringLiteral("Prefijo de Compra NO ES VALIDO!!!"));
    validarPrefijoPermitido(ds);
    if (vacio(ds, QStringLiteral("NUMERO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Número a la Compra"), QStringLiteral("EdCampo1"));
    if (ds.field(QStringLiteral("FECHA")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar una Fecha a la Compra"), kEdFecha);
    if (ds.field(QStringLiteral("FECEMI")).isNull())
        ds.field(QStringLiteral("FECEMI")).setValue(ds.field(QStringLiteral("FECHA")).value());
    if (GlobalF().gTasaConvMon && ds.field(QStringLiteral("FACTORCONV")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe Asignar Factor de Conversión"), QStringLiteral("DBFactorConv"));
    avisarRemisionesPendientes(ds);

    const QString mes = mesDe(ds.field(QStringLiteral("FECHA")).asDate());
    if (nuevo && mes != mesDelPeriodo())
        rechazarCampo(ds, QStringLiteral("Fecha no Corresponde al Periodo Actual"), kEdFecha);
    ds.field(QStringLiteral("PERIODO")).setValue(mes);
    validarAnoFiscal(ds);

    const Codigo concepto = codigoTecleado(ds, QStringLiteral("EdConcepto"), QStringLiteral("CONCEPTO"),
                                           QStringLiteral("CONCEPTO"), QStringLiteral("CODIGO"), QStringLiteral("CONCID"));
    if (concepto.codigo.isEmpty()) ds.field(QStringLiteral("CONCEPTO")).clear();
    else if (concepto.id.isEmpty())
        rechazarCampo(ds, QStringLiteral("Concepto No. ") + concepto.codigo + QStringLiteral(" No Existe"),
                      QStringLiteral("EdConcepto"));
    else ds.field(QStringLiteral("CONCEPTO")).setValue(concepto.id.toInt());
    validarCentro(ds, QStringLiteral("Debe asignar el Centro de Costo a la Compra"));
    validarArea(ds, QStringLiteral("Debe asignar el Area Administrativa a la Compra"));
    validarTercero(ds, kEdProveedor, QStringLiteral("CLIENTE"), QStringLiteral("Proveedor NO EXISTE!!!"));
    validarTercero(ds, kEdVendedor, QStringLiteral("VENDEDOR"), QStringLiteral("Vendedor NO EXISTE!!!"));

    const QString forma = textoDe(ds, QStringLiteral("FORMAPAGO"));
    if (forma == QLatin1String("CR")) {
        if (ds.field(QStringLiteral("FECVENCE")).isNull())
            rechazarCampo(ds, QStringLiteral("Debe asignar la Fecha de Vencimiento"), QStringLiteral("DBFecVen"));
        if (ds.field(QStringLiteral("FECHA")).asDate() > ds.field(QStringLiteral("FECVENCE")).asDate())
            rechazarCampo(ds, QStringLiteral("Fecha de Vencimiento debe ser mayor a la Fecha de la Factura"),
                          QStringLiteral("DBFecVen"));
    } else if (forma == QLatin1String("CO")) {
        validarBanco(ds);
    }
    validarAutorretenedor(ds);
    validarTiposIcaCree(ds);
    if (GlobalF().gGenTesNProv && textoDe(ds, QStringLiteral("NROFACPROV")).size() > 20)
        rechazarCampo(ds, QStringLiteral("El Número de la Factura del proveedor no debe ser mayor a 20 caracteres porque "
                                         "con este número se genera el documento de tesorería."),
                      QStringLiteral("DBNroFacProv"));
    qint64& manifiesto = DatosF().gmanifiid;
    manifiesto = 0;
    if (GlobalF().gpedirveh && SettingsStore::LeeVar(QStringLiteral("GMANMANICOMPRAS")).trimmed() == QLatin1String("S"))
        manifiesto = manifiestoTecleado(ds);

    if (!nuevo) {
        const QStringList lineas = cambios(ds, DatosF().gcompra, kCambiosCompra);
        RecordWriter::ValidaUpdate(ds);
        grabarEdicion(ds);  // the row written by statement; a refusal stops here
        if (manifiesto != 0) {
            db::UnitOfWork u(empresa(), QStringLiteral("MANIFIESTO_FC"));
            escribirKardexSelf(u.transaction(), ds.field(QStringLiteral("KARDEXID")).asLargeInt(),
                               QStringLiteral("MANIFIID"), db::Value(manifiesto));
            u.commit();
        }
        for (const QString& l : lineas) auditar(l);
        return;
    }

    // a new invoice: stored with its series, manifest and audit line; the dataset's post stops
    g.geninsert = true;
    const auto id = insertarEncabezado(ds, QStringLiteral("Número de Compra YA EXISTE !!!"),
                                       QStringLiteral("Insertar Compra No. ") + prefijoNumero(ds),
                                       [manifiesto](db::Transaction& tr, qint64 kardexid) {
                                           if (manifiesto != 0)
                                               escribirKardexSelf(tr, kardexid, QStringLiteral("MANIFIID"),
                                                                  db::Value(manifiesto));
                                       });
    if (!id) data::silentAbort();
    mostrarInsertado(ds, *id);
    refrescar(ds, QStringLiteral("Act_MCompraLookup"));
    if (evento(QStringLiteral("EDIT_FACCOM"), QString::number(*id)) && DatosF().TDCompras.active())
        DatosF().TDCompras.refresh();
    refrescar(ds, QStringLiteral("Act_MCompraLookup"));
    lineaAutomatica(DatosF().TDCompras);
    data::silentAbort();
}

void TComprasAfterPost(Dataset& ds, const Dataset::Event& grabarEncabezado)
{
    const db::Value anterior = ds.field(QStringLiteral("FACTORCONV")).oldValue();
    const db::Value nuevo = ds.field(QStringLiteral("FACTORCONV")).value();
    const QString documento = QStringLiteral(" en FC") + prefijoNumero(ds);
    if (GlobalF().gTasaConvMon && anterior.asString() != nuevo.asString()) {
        ui::dialogs().warning(QStringLiteral("Se modificó el valor de la tasa. debe repasar cada uno de los articulos"));
        auditar(anterior.isNull() ? QStringLiteral("Inserta Tasa por Valor ") + nuevo.asString() + documento
                                  : QStringLiteral("Cambia Tasa ") + anterior.asString() + QStringLiteral(" por ") +
                                        nuevo.asString() + documento);
    }
    grabarEncabezado(ds);
    recalcularTotales(ds);
}

// --- Lines ----------------------------------------------------------------------------------

void TDComprasBeforeEdit(Dataset& ds)
{
    DatosF().BuscarTC(textoDe(ds, QStringLiteral("DEKARDEXID")), textoDe(ds, QStringLiteral("MATID")));
    DatosF().gmatidTC = textoDe(ds, QStringLiteral("MATID"));
}

// --- Payment rows ---------------------------------------------------------------------------

QString codigoFormaPago(Dataset& ds)
{
    if (PantallaDuena* p = pantallaDuena(ds)) return p->texto(QStringLiteral("EdFormaPago")).trimmed();
    return RecordWriter::Lockup(textoDe(ds, QStringLiteral("FORMAPAGOID")), QStringLiteral("FORMAPAGO"),
                                QStringLiteral("FORMAPAGOID"), QStringLiteral("CODIGO"))
        .trimmed();
}

void TDComprasFPBeforePost(Dataset& ds)
{
    Dataset& h = DatosF().TCompras;
    PantallaDuena* p = pantallaDuena(ds);
    rechazarSiAsentado(ds, h, kAsentada);
    const QString codigo = p ? p->texto(QStringLiteral("EdFormaPago")) : codigoFormaPago(ds);
    if (codigo.trimmed().isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe Ingresar la Forma de Pago"), QStringLiteral("EdFormaPago"));
    if (formaPagoNoValidaCompras(codigo))
        rechazarCampo(ds, QStringLiteral("Forma de Pago no Valida para Facturas de Compra"), QStringLiteral("EdFormaPago"));
    const QString valorTexto = tecleado(ds, QStringLiteral("EdValor"), QStringLiteral("VALOR"));
    if (valorTexto.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe Ingresar el valor de la Forma de Pago"), QStringLiteral("EdValor"));
    bool numero = false;
    const double valor = QString(valorTexto).remove(QLatin1Char(',')).toDouble(&numero);
    if (!numero || !std::isfinite(valor)) rechazarCampo(ds, QStringLiteral("Valor inválido"), QStringLiteral("EdValor"));
    const Codigo tercero = codigoTecleado(ds, QStringLiteral("EdTerFP"), QStringLiteral("TERID"),
                                          QStringLiteral("TERCEROS"), QStringLiteral("NIT"), QStringLiteral("TERID"));
    if (tercero.codigo.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe ingresar el tercero de la forma de pago"), QStringLiteral("EdTerFP"));

    db::Query fp(empresa(), QStringLiteral("SELECT FORMAPAGOID, MONEDAEXT FROM FORMAPAGO WHERE CODIGO = :C"));
    fp.bind(QStringLiteral("C"), codigo.trimmed()).open();
    if (fp.eof()) rechazarCampo(ds, QStringLiteral("Forma de Pago NO Existe!"), QStringLiteral("EdFormaPago"));
    ds.field(QStringLiteral("FORMAPAGOID")).setValue(fp.field(0));
    if (fp.field(1).asString().trimmed() != QLatin1String("S")) {
        ds.field(QStringLiteral("VALOR")).setValue(valor);
    } else {
        const double tasa = tasaDelDia(ds, fp.field(0), h.field(QStringLiteral("FECHA")).asDate());
        ds.field(QStringLiteral("FACTORCONV")).setValue(tasa);
        ds.field(QStringLiteral("VALOR")).setValue(redondeoAlPar(tasa * valor));
    }
    if (tercero.id.isEmpty()) rechazarCampo(ds, QStringLiteral("Tercero No Existe!"), QStringLiteral("EdTerFP"));
    ds.field(QStringLiteral("TERID")).setValue(tercero.id.toInt());
    if (codigo == QLatin1String("CXP") &&
        SettingsStore::LeeVar(QStringLiteral("GMANMANICOMPRAS")).trimmed() == QLatin1String("S")) {
        db::Query m(empresa(), QStringLiteral("SELECT M.CONDUCTOR FROM KARDEXSELF K JOIN MANIFIESTO M ON M.MANIFIID = "
                                              "K.MANIFIID WHERE K.KARDEXID = :ID"));
        m.bind(QStringLiteral("ID"), h.field(QStringLiteral("KARDEXID")).value()).open();
        if (!m.eof() && m.field(0).asString() != tercero.id)
            rechazarCampo(ds, QStringLiteral("Tercero No pertenece al manifiesto!"), QStringLiteral("EdTerFP"));
    }
    if (ds.state() != DatasetState::Insert) {
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    if (const auto id = insertarFila(ds, QStringLiteral("DEKARDEXFPID"))) {
        auditar(QStringLiteral("Insertar Forma de Pago ") + codigo.trimmed() + QStringLiteral(" en Copmra No. ") +
                prefijoNumero(h, QStringLiteral(" ")));
        const auto mostrar = [&] {
            refrescar(ds, QStringLiteral("Act_DCompraLookup2"));
            refrescar(ds, QStringLiteral("MostrarTotalFP"));
            mostrarFila(ds, QStringLiteral("DEKARDEXFPID"), *id);
        };
        mostrar();
        if (evento(QStringLiteral("INS_FPFC"), textoDe(h, QStringLiteral("KARDEXID")), QString::number(*id))) mostrar();
    }
    data::silentAbort();
}

void TDComprasFPAfterPost(Dataset& ds)
{
    Dataset& h = DatosF().TCompras;
    if (!aplicarEnTransaccion(ds)) {
        navegar(ds, data::NavButton::Cancel);
        ui::dialogs().warning(kConflicto);
        return;
    }
    auditar(QStringLiteral("Editar Forma de Pago ") + codigoFormaPago(ds) + QStringLiteral(" en Compra No. ") +
            prefijoNumero(h));
    refrescar(ds, QStringLiteral("MostrarTotalFP"));
    if (evento(QStringLiteral("EDIT_FPFC"), textoDe(h, QStringLiteral("KARDEXID")),
               textoDe(ds, QStringLiteral("DEKARDEXFPID")))) {
        refrescar(ds, QStringLiteral("MostrarTotalFP"));
        ds.refresh();
        refrescar(ds, QStringLiteral("Act_DCompraLookup2"));
    }
}

void TDComprasFPCalcFields(Dataset& ds)
{
    mostrarFormaPagoConvertida(ds, 4);
}

// --- Withholding rows -----------------------------------------------------------------------

void retencionBeforePost(Dataset& ds, Dataset& h, const OpcionesRetencion& op)
{
    rechazarSiAsentado(ds, h, op.asentado);
    const Codigo concepto = codigoTecleado(ds, QStringLiteral("EdConceptoDto"), QStringLiteral("CONCID"),
                                           QStringLiteral("CONCEPTO"), QStringLiteral("CODIGO"), QStringLiteral("CONCID"));
    if (concepto.codigo.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe asignar un Concepto al Item"), QStringLiteral("EdConceptoDto"));
    if (!(ds.field(QStringLiteral("VALORDTO")).asFloat() > 0))
        rechazarCampo(ds, QStringLiteral("El valor al concepto debe ser >= 0"), QStringLiteral("DBValorDto"));
    if (ds.field(QStringLiteral("BASERETD")).asFloat() == 0)
        rechazarCampo(ds, QStringLiteral("Debe asignar la Base de la Retención !!"), QStringLiteral("DBBaseRetD"));
    if (ds.field(QStringLiteral("PORCRETD")).asFloat() == 0) rechazarCampo(ds, op.sinPorcentaje, QStringLiteral("DBPorcRetD"));
    if (concepto.id.isEmpty()) rechazarCampo(ds, QStringLiteral("Concepto NO EXISTE!!!"), QStringLiteral("EdConceptoDto"));
    ds.field(QStringLiteral("CONCID")).setValue(concepto.id.toInt());
    if (op.conTercero) {
        const Codigo tercero = codigoTecleado(ds, QStringLiteral("EdTerDto"), QStringLiteral("TERID"),
                                              QStringLiteral("TERCEROS"), QStringLiteral("NIT"), QStringLiteral("TERID"));
        if (tercero.codigo.isEmpty()) ds.field(QStringLiteral("TERID")).clear();
        else if (tercero.id.isEmpty()) rechazarCampo(ds, QStringLiteral("¡Tercero NO EXISTE!"), QStringLiteral("EdTerDto"));
        else ds.field(QStringLiteral("TERID")).setValue(tercero.id.toInt());
    }
    db::Query c(empresa(), QStringLiteral("SELECT C.TIPOIE, P.RETTIPO, C.DESCRIP FROM CONCEPTO C LEFT JOIN PLANCUENTAS P "
                                          "ON P.PUCID = C.CTAVAL WHERE C.CONCID = :ID"));
    c.bind(QStringLiteral("ID"), concepto.id.toInt()).open();
    if (c.field(0).asString().trimmed() != QLatin1String("I"))
        rechazarCampo(ds, QStringLiteral("El Concepto debe ser tipo Ingreso"), QStringLiteral("EdConceptoDto"));
    const QString tipo = c.field(1).asString().trimmed();
    if (tipo.size() != 1 || !QStringLiteral("RICVOEB").contains(tipo))
        rechazarCampo(ds, QStringLiteral("La cuenta del concepto no es tipo Retención !!"), QStringLiteral("EdConceptoDto"));
    if (ds.state() != DatasetState::Insert) {
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    const QString descripcion = c.field(2).asString().trimmed();
    if (insertarFila(ds, QStringLiteral("DEKARDEXDTOID"))) {
        auditar(QStringLiteral("Insertar concepto de Retención : ") + descripcion + op.documento +
                prefijoNumero(h, QStringLiteral(" ")));
        recalcularTotales(h);
        refrescar(ds, op.refresco);
    }
    data::silentAbort();
}

void retencionAfterPost(Dataset& ds, Dataset& h, const OpcionesRetencion& op)
{
    if (!aplicarEnTransaccion(ds)) {
        navegar(ds, data::NavButton::Cancel);
        ui::dialogs().warning(kConflicto);
        return;
    }
    auditar(op.logEditar + prefijoNumero(h));
    recalcularTotales(h);
}

void retencionCalcFields(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p || !p->visible() || p->marcado(QStringLiteral("DBGdDatos"))) return;
    try {
        ds.field(QStringLiteral("concepto"))
            .setValue(RecordWriter::Lockup(textoDe(ds, QStringLiteral("CONCID")), QStringLiteral("CONCEPTO"),
                                           QStringLiteral("CONCID"), QStringLiteral("DESCRIP"))
                          .left(40));
    } catch (const std::exception&) {
        // errors leave the field as it was
    }
}

}  // namespace

void enlazarRetenciones(Dataset& dto, Dataset& h, const OpcionesRetencion& op)
{
    dto.addField({.name = QStringLiteral("concepto"), .size = 40, .kind = data::FieldKind::InternalCalc});
    dto.onNewRecord = &ligarAlEncabezado;
    dto.beforePost = [&h, op](Dataset& ds) { retencionBeforePost(ds, h, op); };
    dto.afterPost = [&h, op](Dataset& ds) { retencionAfterPost(ds, h, op); };
    dto.onCalcFields = &retencionCalcFields;
}

void enlazarFacturaCompra(TDatosF& f)
{
    Dataset& h = f.TCompras;
    enlazarEncabezado(h, &TComprasNewRecord, &f.gcompra, &TComprasBeforePost);
    h.afterPost = [compartida = h.afterPost](Dataset& ds) { TComprasAfterPost(ds, compartida); };

    Dataset& l = f.TDCompras;
    for (const char* n : {"VrBase", "VrIva"})
        l.addField({.name = QString::fromLatin1(n), .type = FieldType::Float, .kind = data::FieldKind::Calculated});
    for (const char* n : {"fecvenlotec", "lotec", "numpedidocompra"})
        l.addField({.name = QString::fromLatin1(n), .size = 40, .kind = data::FieldKind::Calculated});
    l.onNewRecord = [](Dataset& ds) { lineaNueva(ds, QStringLiteral("2")); };
    l.beforeEdit = &TDComprasBeforeEdit;
    l.beforePost = reglaInstalada(&TDatosFAuxInv::TDComprasBeforePost);
    l.afterPost = reglaInstalada(&TDatosFAuxInv::TDComprasAfterPost, l.afterPost);
    l.onCalcFields = reglaInstalada(&TDatosFAuxInv::TDComprasCalcFields, l.onCalcFields);

    Dataset& fp = f.TDComprasFP;
    fp.addField({.name = QStringLiteral("codigo"), .size = 4, .kind = data::FieldKind::Calculated});
    fp.addField({.name = QStringLiteral("descrip"), .size = 40, .kind = data::FieldKind::Calculated});
    fp.addField({.name = QStringLiteral("valorconv"), .type = FieldType::Float, .kind = data::FieldKind::Calculated});
    fp.onNewRecord = &ligarAlEncabezado;
    fp.beforePost = &TDComprasFPBeforePost;
    fp.afterPost = &TDComprasFPAfterPost;
    fp.afterDelete = [compartida = fp.afterDelete](Dataset& ds) {
        compartida(ds);
        refrescar(ds, QStringLiteral("MostrarTotalFP"));
    };
    fp.onCalcFields = &TDComprasFPCalcFields;

    enlazarRetenciones(f.TDComprasDto, h,
                       {.asentado = kAsentada,
                        .sinPorcentaje = QStringLiteral("Debe asignar porcentaje de la Retención !"),
                        .documento = QStringLiteral(" en FC "),
                        .logEditar = QStringLiteral("Editar Retencion en Compra No."),
                        .refresco = QStringLiteral("Act_DCompraLookup1"),
                        .conTercero = true});
}

}  // namespace qor
