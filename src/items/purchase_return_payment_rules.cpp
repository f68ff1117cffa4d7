#include "items/purchase_return_payment_rules.h"

#include <cmath>
#include <utility>

#include "core/lib/lib.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/payment_form_rates.h"
#include "items/api/datos_i.h"
#include "items/document_rule_helpers.h"
#include "platform/data/navigator.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using data::FieldType;

namespace {


db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

// " en Devolución en Compra No. " + the return's prefix and number.
QString enDevolucion()
{
    Dataset& h = DatosF().TDevCompras;
    return QStringLiteral(" en Devolución en Compra No. ") + textoDe(h, QStringLiteral("CODPREFIJO")) +
           textoDe(h, QStringLiteral("NUMERO"));
}

QString codigoFormaPago(Dataset& ds)
{
    if (PantallaDuena* p = pantallaDuena(ds)) return p->texto(QStringLiteral("EdFormaPago"));
    return RecordWriter::Lockup(ds.field(QStringLiteral("FORMAPAGOID")).asString(), QStringLiteral("FORMAPAGO"),
                                QStringLiteral("FORMAPAGOID"), QStringLiteral("CODIGO"));
}

// The screen's total of the payment forms shown again.
void mostrarTotal(Dataset& ds)
{
    if (PantallaDuena* p = pantallaDuena(ds)) p->refrescar(QStringLiteral("MostrarTotalFP"));
}

QString& borradoPendienteFP()
{
    static QString linea;
    return linea;
}

}  // namespace

void abrirFormasPagoDevCompra(Dataset& fp, Dataset& encabezado)
{
    fp.close();
    fp.setSql(QStringLiteral("SELECT * FROM DEKARDEXFP WHERE KARDEXID = :KARDEXID ORDER BY DEKARDEXFPID"));
    fp.setMasterByParams(encabezado, {QStringLiteral("KARDEXID")});
    fp.open();
}

void TDDevComprasFPBeforePost(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    const QString codigo = p ? p->texto(QStringLiteral("EdFormaPago")) : codigoFormaPago(ds);
    if (codigo.trimmed().isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe Ingresar la Forma de Pago"), QStringLiteral("EdFormaPago"));
    if (formaPagoNoValidaCompras(codigo))
        rechazarCampo(ds, QStringLiteral("Forma de Pago no Valida para Facturas de Compra"), QStringLiteral("EdFormaPago"));
    const QString valorTexto = textoTecleado(ds, p, QStringLiteral("EdValor"), QStringLiteral("VALOR"));
    if (valorTexto.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe Ingresar el valor de la Forma de Pago"), QStringLiteral("EdValor"));
    bool numero = false;
    const double valor = QString(valorTexto).remove(QLatin1Char(',')).toDouble(&numero);
    if (!numero || !std::isfinite(valor)) rechazarCampo(ds, QStringLiteral("Valor inválido"), QStringLiteral("EdValor"));
    const QString nit = p ? p->texto(QStringLiteral("EdTerFP")).trimmed() : nitDeTercero(ds.field(QStringLiteral("TERID")).value());
    if (nit.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe ingresar el tercero de la forma de pago"), QStringLiteral("EdTerFP"));

    db::Query fp(empresa(), QStringLiteral("SELECT FORMAPAGOID, MONEDAEXT FROM FORMAPAGO WHERE CODIGO = :CODIGO"));
    fp.bind(QStringLiteral("CODIGO"), codigo.trimmed()).open();
    if (fp.eof()) rechazarCampo(ds, QStringLiteral("Forma de Pago NO Existe!"), QStringLiteral("EdFormaPago"));
    const db::Value formapagoid = fp.field(0);
    ds.field(QStringLiteral("FORMAPAGOID")).setValue(formapagoid);
    if (fp.field(1).asString().trimmed() != QLatin1String("S")) {
        ds.field(QStringLiteral("VALOR")).setValue(valor);
    } else {
        const double tasa = tasaDelDia(ds, formapagoid, DatosF().TDevCompras.field(QStringLiteral("FECHA")).asDate());
        ds.field(QStringLiteral("FACTORCONV")).setValue(tasa);
        ds.field(QStringLiteral("VALOR")).setValue(redondeoAlPar(valor * tasa));
    }
    const QString terid = RecordWriter::Lockup(nit, QStringLiteral("TERCEROS"), QStringLiteral("NIT"), QStringLiteral("TERID"));
    if (terid.isEmpty()) rechazarCampo(ds, QStringLiteral("Tercero No Existe!"), QStringLiteral("EdTerFP"));
    ds.field(QStringLiteral("TERID")).setValue(terid.toInt());

    const QString linea = QStringLiteral("Insertar Forma de Pago ") + codigo.trimmed() + enDevolucion();
    grabarNueva(ds, 1, linea, [&ds, p] {
        abrirFormasPagoDevCompra(ds, DatosF().TDevCompras);
        if (p) p->refrescar(QStringLiteral("Act_DDevCompraLookupFP"));
        mostrarTotal(ds);
    });
}

void TDDevComprasFPAfterPost(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!aplicarEnTransaccion(ds)) {
        data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
        ui::dialogs().warning(kOtroUsuarioLinea);
        return;
    }
    auditar(QStringLiteral("Editar Forma de Pago ") + codigoFormaPago(ds).trimmed() + enDevolucion());
    mostrarTotal(ds);
}

void TDDevComprasFPBeforeDelete(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    const QString codigo = textoDe(ds, QStringLiteral("codigo")).isEmpty() ? codigoFormaPago(ds) : textoDe(ds, QStringLiteral("codigo"));
    if (!ui::dialogs().confirm(QStringLiteral("Eliminar Forma de Pago"))) {
        if (p) p->enfocar({});
        data::silentAbort();
    }
    borradoPendienteFP() = QStringLiteral("Borrar Forma de Pago ") + codigo.trimmed() + enDevolucion();
    if (p) p->enfocar({});
}

void TDDevComprasFPAfterDelete(Dataset& ds)
{
    const QString linea = std::exchange(borradoPendienteFP(), {});
    if (!aplicarBorradoSuave(ds)) {
        ui::dialogs().warning(kOtroUsuarioLinea);
        data::silentAbort();
    }
    auditar(linea);
    mostrarTotal(ds);
}

void TDDevComprasFPCalcFields(Dataset& ds)
{
    mostrarFormaPagoConvertida(ds, 3);
}

void enlazarFormasPagoDevCompra(TDatosI& d)
{
    Dataset& fp = d.TDDevComprasFP;
    declararCampos(fp,
                   {"DEKARDEXFPID", "KARDEXID", "FORMAPAGOID", "PLAZO", "FECVENCE", "TIPODOC", "DOCUMENTO", "VALOR",
                    "FACTORCONV", "VRPRONPAG", "VRIVA", "TERID", "ESCUOTAINI"},
                   {{"codigo", FieldType::String, 3}, {"descrip", FieldType::String, 40}, {"valorconv", FieldType::Float, 0}});
    enlazarReglas(fp, {.antesDeGrabar = &TDDevComprasFPBeforePost,
                       .trasGrabar = &TDDevComprasFPAfterPost,
                       .antesDeBorrar = &TDDevComprasFPBeforeDelete,
                       .trasBorrar = &TDDevComprasFPAfterDelete,
                       .calcular = &TDDevComprasFPCalcFields});
}

}  // namespace qor
