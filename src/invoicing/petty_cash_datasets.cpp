#include "invoicing/api/payment_form_rates.h"
#include "invoicing/petty_cash_datasets.h"

#include <cmath>

#include "core/lib/lib.h"
#include "core/lib/lib_rounding.h"
#include "core/services/document_numbering.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/sales_dataset_helpers.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using data::FieldType;

namespace {

QString caja(Dataset& ds, const char* control)
{
    return ventas::tecleado(ds, QString::fromLatin1(control));
}

QString clave(const QString& valor, const char* tabla, const char* columna, const char* llave)
{
    return RecordWriter::Lockup(valor, QString::fromLatin1(tabla), QString::fromLatin1(columna), QString::fromLatin1(llave));
}

// The posted sales order of the third party with something still to invoice, and its balance.
void pedido(Dataset& ds, int terid, double valor)
{
    const QString prefijo = caja(ds, "EdPrefPed");
    const QString numero = caja(ds, "EdNumPed");
    if (prefijo.isEmpty() && numero.isEmpty()) {
        ds.field(QStringLiteral("KARDEXID")).setValue(db::Value());
        return;
    }
    db::Query q(DatosF().BDActual(), QStringLiteral(
        "SELECT k.KARDEXID, COALESCE(k.TOTAL, 0) + COALESCE(k.AJUSTENETO, 0) - (COALESCE(k.ANTICIPO, 0) + "
        "COALESCE(k.ANTICIPOADIC, 0)) FROM KARDEX k WHERE k.CODCOMP = 'PV' AND k.FECASENTAD IS NOT NULL "
        "AND k.SUCID = :SUC AND k.CODPREFIJO = :PRE AND k.NUMERO = :NUM AND k.CLIENTE = :TER AND EXISTS "
        "(SELECT 1 FROM DEKARDEX d WHERE d.KARDEXID = k.KARDEXID AND COALESCE(d.CANMAT, 0) - COALESCE(d.REMTOTFAC, 0) > 0)"));
    q.bind(QStringLiteral("SUC"), GlobalC().gsucursal).bind(QStringLiteral("PRE"), prefijo)
        .bind(QStringLiteral("NUM"), numero).bind(QStringLiteral("TER"), terid).open();
    if (q.eof())
        rechazarCampo(ds, QStringLiteral("No existe este pedido o No corresponde al tercero o el PV ya está facturado"),
                      QStringLiteral("EdNumPed"));
    if (LibRounding::redondea(q.field(1).asFloat() - valor, 2) < 0)
        rechazarCampo(ds, QStringLiteral("Valor Mayor que el Saldo del Pedido"), QStringLiteral("EdValor"));
    ds.field(QStringLiteral("KARDEXID")).setValue(q.field(0));
}

}  // namespace

void TCajaMenorBeforePost(Dataset& ds)
{
    TGlobalC& g = GlobalC();
    const QString prefijo = textoDe(ds, QStringLiteral("CODPREFIJO"));
    const QString cajaPrefijo = QStringLiteral("EdCodPrefijo");
    if (prefijo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un Prefijo "), cajaPrefijo);
    if (!RecordWriter::Buscar(prefijo, QStringLiteral("PREFIJO"), QStringLiteral("CODPREFIJO")))
        rechazarCampo(ds, QStringLiteral("Prefijo NO VALIDO!!!"), cajaPrefijo);
    const QString noPermitido = QStringLiteral("El Préfijo ") + prefijo + QStringLiteral(" No es permitido para el Usuario");
    if (!g.gPrefPerSist.trimmed().isEmpty()) {
        if (!Permissions::prefijoPermitidoSistema(prefijo))
            rechazarCampo(ds, QStringLiteral("Prefijo No permitido Para el usuario por el Sistema"), cajaPrefijo);
    } else if (!GlobalF().gFiltroPrefijos.trimmed().isEmpty() && !Permissions::prefijoPermitido(prefijo)) {
        rechazarCampo(ds, noPermitido, cajaPrefijo);
    }
    if (!GlobalF().gfilexcprefact.trimmed().isEmpty() && Permissions::ExcPrefijosFact(prefijo))
        rechazarCampo(ds, noPermitido, cajaPrefijo);
    const QString numero = textoDe(ds, QStringLiteral("NUMERO"));
    if (numero.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un Numero "), QStringLiteral("EdCampo1"));

    const QString concepto = caja(ds, "EdConcepto");
    if (concepto.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un Concepto"), QStringLiteral("EdConcepto"));
    const QString concid = clave(concepto, "CONCEPTO", "CODIGO", "CONCID");
    if (concid.isEmpty()) rechazarCampo(ds, QStringLiteral("Concepto No Existe"), QStringLiteral("EdConcepto"));
    ds.field(QStringLiteral("CONCID")).setValue(concid.toInt());
    ds.field(QStringLiteral("SUCID")).setValue(g.gsucursal);
    const QString nit = caja(ds, "EdNitTer");
    if (nit.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un Tercero"), QStringLiteral("EdNitTer"));
    const QString terid = clave(nit, "TERCEROS", "NIT", "TERID");
    if (terid.isEmpty()) rechazarCampo(ds, QStringLiteral("Tercero No Existe"), QStringLiteral("EdNitTer"));
    ds.field(QStringLiteral("TERID")).setValue(terid.toInt());
    const QString valorTexto = caja(ds, "EdValor");
    if (valorTexto.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un valor"), QStringLiteral("EdValor"));
    bool esNumero = false;
    const double valor = QString(valorTexto).remove(QLatin1Char(',')).toDouble(&esNumero);
    pedido(ds, terid.toInt(), esNumero ? valor : 0);

    QString centro = caja(ds, "EdCentro");
    if (centro.isEmpty()) centro = QStringLiteral("00");
    const QString cenid = clave(centro, "CENTROS", "NRO", "CENID");
    if (g.gmancen && cenid.isEmpty())
        rechazarCampo(ds, QStringLiteral("Centro  No. ") + centro + QStringLiteral(" no existe"), QStringLiteral("EdCentro"));
    ds.field(QStringLiteral("CENID")).setValue(cenid.isEmpty() ? db::Value() : db::Value(cenid.toInt()));
    if (!esNumero || !std::isfinite(valor)) rechazarCampo(ds, QStringLiteral("Valor inválido"), QStringLiteral("EdValor"));

    QString forma = caja(ds, "EdFormaPago");
    if (forma.isEmpty()) forma = QStringLiteral("00");
    db::Query fp(DatosF().BDActual(), QStringLiteral("SELECT FORMAPAGOID, MONEDAEXT FROM FORMAPAGO WHERE CODIGO = :C"));
    fp.bind(QStringLiteral("C"), forma).open();
    if (fp.eof()) rechazarCampo(ds, QStringLiteral("Forma de Pago NO Existe!"), QStringLiteral("EdFormaPago"));
    ds.field(QStringLiteral("FORMAPAGOID")).setValue(fp.field(0));
    if (fp.field(1).asString().trimmed() == QLatin1String("S")) {
        const double tasa = tasaDelDia(
            ds, fp.field(0), ds.field(QStringLiteral("FECHA")).asDate(),
            QStringLiteral("No existe tasa de cambio para la fecha de la E/S CajaMenor. Desea agregarla?"));
        ds.field(QStringLiteral("FACTORCONV")).setValue(tasa);
        ds.field(QStringLiteral("VALOR")).setValue(redondeoAlPar(valor * tasa));
    } else {
        ds.field(QStringLiteral("VALOR")).setValue(valor);
    }

    if (ds.state() != DatasetState::Insert) {
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    // the movement and its series in one unit
    PantallaDuena* p = pantallaDuena(ds);
    const int sucid = g.gsucursal;
    const bool escrito = RecordWriter::Insertar(
        ds, p ? p->navegador() : nullptr, 2, [&](db::Transaction& tr, const db::Value&) {
            if (!DocumentNumbering::alcanzarNumero(DatosF().BDActual(), tr, sucid, QStringLiteral("CM"), prefijo, numero))
                throw db::DbError(QStringLiteral("La numeración de Caja Menor está bloqueada por otro usuario"));
        });
    if (escrito) {
        auditar(QStringLiteral("Insertar E/S Caja Menor No. ") + prefijo + numero);
        ventas::refrescar(ds, QStringLiteral("ActualizaLookup"));
    }
    data::silentAbort();
}

void TCajaMenorBeforeDelete(Dataset& ds)
{
    ventas::borrarPorSentencia(ds, QStringLiteral("Eliminar Registro"), QStringLiteral("CAJAMENOR"),
                               QStringLiteral("Borra E/S Caja Menor No. ") + textoDe(ds, QStringLiteral("CODPREFIJO")) +
                                   textoDe(ds, QStringLiteral("NUMERO")),
                               QStringLiteral("Ocurrió la siguiente advertencia al eliminar el registro: "));
}

void enlazarCajaMenor(TDatosF& d)
{
    Dataset& ds = d.TCajaMenor;
    ds.setConnection(&d.BDActual());
    declararCampos(ds,
                   {"CAJAMENORID", "CODPREFIJO", "NUMERO", "FECHA", "HORA", "CONCID", "TERID", "FORMAPAGOID", "VALOR",
                    "FACTORCONV", "CENID", "SUCID", "KARDEXID", "RECIBOID", "DOCUID", "FECASENT", "USUARIO", "OBSERV"},
                   {{"nomcliente", FieldType::String, 120},
                    {"nitcliente", FieldType::String, 20},
                    {"NOMFORMAPAGO", FieldType::String, 100}});
    ds.setSql(QStringLiteral("SELECT * FROM CAJAMENOR ORDER BY CAJAMENORID"));
    enlazarReglas(ds, {.alCrear =
                           [](Dataset& d) {
                               const QString sist = GlobalC().gPrefSist.trimmed();
                               d.field(QStringLiteral("CODPREFIJO")).setValue(sist.isEmpty() ? GlobalF().gPrefijoPred : sist);
                           },
                       .antesDeEditar =
                           [](Dataset& d) {
                               auditar(QStringLiteral("Edita E/S Caja Menor No. ") + textoDe(d, QStringLiteral("CODPREFIJO")) +
                                       textoDe(d, QStringLiteral("NUMERO")));
                           },
                       .antesDeGrabar = &TCajaMenorBeforePost,
                       .trasGrabar = [](Dataset& d) { RecordWriter::Grabar(d, QStringLiteral("CAJAMENOR")); },
                       .antesDeBorrar = &TCajaMenorBeforeDelete,
                       .calcular =
                           [](Dataset& d) {
                               const QString terid = textoDe(d, QStringLiteral("TERID"));
                               d.field(QStringLiteral("nomcliente")).setValue(clave(terid, "TERCEROS", "TERID", "NOMBRE"));
                               d.field(QStringLiteral("nitcliente")).setValue(clave(terid, "TERCEROS", "TERID", "NIT"));
                               d.field(QStringLiteral("NOMFORMAPAGO"))
                                   .setValue(clave(textoDe(d, QStringLiteral("FORMAPAGOID")), "FORMAPAGO", "FORMAPAGOID",
                                                   "DESCRIP"));
                           }});
}

}  // namespace qor
