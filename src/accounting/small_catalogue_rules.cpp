#include "accounting/small_catalogue_rules.h"

#include "accounting/datos_c.h"
#include "accounting/master_rules.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "platform/data/dataset.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using data::FieldType;

namespace {

// The nature of a SARLAFT concept by the item of its combo ("", "Débito", "Crédito").
const char* const kNaturalezas[] = {"", "D", "C"};

}  // namespace

void enlazarCatalogosMenores(TDatosC& d)
{
    Dataset& piensa = d.TPiensa;
    enlazarReglas(piensa, {.antesDeGrabar = &TPiensaBeforePost,
                           .trasGrabar = &TPiensaAfterPost,
                           .antesDeBorrar = &TPiensaBeforeDelete,
                           .trasBorrar = &TPiensaAfterDelete});

    Dataset& dian = d.TConcdian;
    declararCampos(dian, {"CONCDIANID", "CODIGO", "NOMBRE", "LITERAL"});
    enlazarReglas(dian, {.antesDeGrabar = &TConcdianBeforePost,
                         .trasGrabar = &TConcdianAfterPost,
                         .antesDeBorrar = &TConcdianBeforeDelete,
                         .trasBorrar = &TConcdianAfterDelete});

    Dataset& presupuesto = d.TPresupuesto;
    presupuesto.clearDeclaredFields();
    presupuesto.addField({.name = QStringLiteral("TOTAL"), .type = FieldType::Float, .kind = data::FieldKind::Calculated,
                          .displayFormat = QStringLiteral("###,###,###,##0.00")});
    presupuesto.onCalcFields = &TPresupuestoCalcFields;

    Dataset& sarlaft = d.TconceSARLAFT;
    declararCampos(sarlaft, {"CONCISARLAFTID", "CODIGO", "NOMBRE", "ACUMULADO", "NATURALEZA"});
    enlazarReglas(sarlaft, {.antesDeGrabar = &TconceSARLAFTBeforePost,
                            .trasGrabar = &TconceSARLAFTAfterPost,
                            .antesDeBorrar = &TconceSARLAFTBeforeDelete,
                            .trasBorrar = &TconceSARLAFTAfterDelete});
}

// --- Sayings: inserts and edits alike stay in the dataset and are applied after post ------

void TPiensaBeforePost(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("AUTOR")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Autor al pensamiento"), QStringLiteral("EdAutor"));
    if (vacio(ds, QStringLiteral("DESPEN")))
        rechazarCampo(ds, QStringLiteral("Debe Describir el pensamiento"), QStringLiteral("EdDescripcion"));
}

void TPiensaAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, {});
}

void TPiensaBeforeDelete(Dataset&)
{
    confirmarBorrado(QStringLiteral("Eliminar Pensamiento"));
}

void TPiensaAfterDelete(Dataset& ds)
{
    ds.applyUpdates(1);  // a refused deletion is not reported: the row shows again when reloaded
}

// --- Tax-information concepts ---------------------------------------------------------

void TConcdianBeforePost(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código al Concepto"), QStringLiteral("EdCampo1"));
    grabarNueva(ds, 1, {});
}

void TConcdianAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, {});
}

void TConcdianBeforeDelete(Dataset&)
{
    confirmarBorrado(QStringLiteral("Eliminar Concepto Dian."));
}

void TConcdianAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] { return QStringLiteral("Concepto DIAN No se puede Eliminar!!!"); });
}

// --- Budget ------------------------------------------------------------------------------

void TPresupuestoCalcFields(Dataset& ds)
{
    double debitos = 0;
    double creditos = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        const QString sufijo = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
        debitos += ds.field(QStringLiteral("PRDB") + sufijo).asFloat();
        creditos += ds.field(QStringLiteral("PRCR") + sufijo).asFloat();
    }
    ds.field(QStringLiteral("TOTAL")).setValue(debitos - creditos);
}

// --- SARLAFT concepts --------------------------------------------------------------------

void TconceSARLAFTBeforePost(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código al Concepto"), QStringLiteral("EdCampo1"));
    PantallaDuena* p = pantallaDuena(ds);
    if (const int item = p ? p->indice(QStringLiteral("cmbDC")) : -1; item >= 0 && item <= 2)
        ds.field(QStringLiteral("NATURALEZA")).setValue(QString::fromLatin1(kNaturalezas[item]));
    // a new concept: the combo shows its nature as stored (the dataset shows the new row)
    grabarNueva(ds, 1, {}, [p, &ds] {
        if (!p || !ds.active() || ds.isEmpty()) return;
        const QString naturaleza = textoDe(ds, QStringLiteral("NATURALEZA"));
        p->fijarIndice(QStringLiteral("cmbDC"), naturaleza == QLatin1String("D")   ? 1
                                                : naturaleza == QLatin1String("C") ? 2
                                                                                   : 0);
    });
}

void TconceSARLAFTAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, {});
}

void TconceSARLAFTBeforeDelete(Dataset&)
{
    confirmarBorrado(QStringLiteral("Eliminar Concepto SARLAFT."));
}

void TconceSARLAFTAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] { return QStringLiteral("Concepto SARLAFT No se puede Eliminar!!!"); });
}

}  // namespace qor
