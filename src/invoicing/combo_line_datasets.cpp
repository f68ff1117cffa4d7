#include "invoicing/combo_line_datasets.h"

#include "core/services/master_save_protocol.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/combo_datasets.h"
#include "platform/data/dataset.h"

namespace qor {

using data::Dataset;
using data::DatasetState;

namespace {

// What the component held when its edit began.
struct Recordado {
    QString codigo;
    double cantidad = 0;
};
Recordado& recordado()
{
    static Recordado r;
    return r;
}

QString codigoComponente(Dataset& ds)
{
    return codigoArticulo(ds, QStringLiteral("MATID"));
}

// " en[ el] Presupuesto[ del] Art. " + combo + " Doc. " + document.
QString presupuesto(const QString& prefijo)
{
    return prefijo + DatosF().gcodcombo + QStringLiteral(" Doc. ") + DatosF().gdocpresucombo;
}

void TPresuComboBeforeEdit(Dataset& ds)
{
    recordado() = {codigoComponente(ds), cantidad3(ds)};
}

void TPresuComboBeforePost(Dataset& ds)
{
    const inventario::Codigo art = componenteTecleado(ds, QStringLiteral("MATID"));
    ds.field(QStringLiteral("MATID")).setValue(art.llave.toInt());
    const QString codigo = codigoComponente(ds);
    if (ds.field(QStringLiteral("CANTIDAD")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe digitar la cantidad del artículo"), QStringLiteral("DBCantidad"));

    if (ds.state() != DatasetState::Insert) {
        GlobalC().ginslog = true;
        const Recordado& r = recordado();
        const QString sufijo = presupuesto(QStringLiteral(" en Presupuesto del Art. "));
        if (codigo != r.codigo)
            auditar(QStringLiteral("Cambia Código de Art. de ") + r.codigo + QStringLiteral(" a ") + codigo + sufijo);
        if (cantidad3(ds) != r.cantidad)
            auditar(QStringLiteral("Cambia Cant. del Art. ") + codigo + QStringLiteral(" de ") +
                    QString::number(r.cantidad) + QStringLiteral(" a ") + QString::number(cantidad3(ds)) + sufijo);
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    // a new component belongs to the line the list was opened for
    if (ds.field(QStringLiteral("DEKARDEXID")).isNull())
        ds.field(QStringLiteral("DEKARDEXID")).setValue(ds.param(QStringLiteral("DEKARDEXID")));
    insertarComponente(ds, QStringLiteral("DEKDXCOMBOID"),
                       QStringLiteral("Insertar Artículo No. ") + codigo +
                           presupuesto(QStringLiteral(" en el Presupuesto Art. ")));
}

void TPresuComboBeforeDelete(Dataset& ds)
{
    borrarComponente(ds, QStringLiteral("DEKDXCOMBO"), QStringLiteral("DEKDXCOMBOID"), [&ds] {
        return QStringLiteral("Borrar Artículo No. ") + codigoComponente(ds) +
               presupuesto(QStringLiteral(" en el Presupuesto del Art. "));
    });
}

// The component's price and the line's value are shown as amounts.
const QString kFormatoPrecio = QStringLiteral("###,###,##0.00");

// The line's value of the component, as the combo composition shows it.
void TPresuComboCalcFields(Dataset& ds)
{
    if (!ds.field(QStringLiteral("DEKDXCOMBOID")).isNull())
        ds.field(QStringLiteral("vrparcial"))
            .setValue(ds.field(QStringLiteral("CANTIDAD")).asFloat() * ds.field(QStringLiteral("PRECIOC")).asFloat());
}

}  // namespace

void enlazarPresuCombo(TDatosF& d)
{
    Dataset& ds = d.TPresuCombo;
    ds.setConnection(&d.BDActual());
    ds.setUpdateTable(QStringLiteral("DEKDXCOMBO"));
    ds.setKeyFields(QStringLiteral("DEKDXCOMBOID"));
    ds.addField({.name = QStringLiteral("vrparcial"),
                 .type = data::FieldType::Float,
                 .kind = data::FieldKind::Calculated,
                 .displayFormat = kFormatoPrecio});
    // PRECIOC comes from the statement: its format is given each time the list opens
    ds.afterOpen = [](Dataset& x) { x.field(QStringLiteral("PRECIOC")).setDisplayFormat(kFormatoPrecio); };
    enlazarReglas(ds, {.antesDeEditar = &TPresuComboBeforeEdit,
                       .antesDeGrabar = &TPresuComboBeforePost,
                       .trasGrabar = [](Dataset& x) { RecordWriter::Grabar(x, QStringLiteral("DEKDXCOMBO")); },
                       .antesDeBorrar = &TPresuComboBeforeDelete,
                       .calcular = &TPresuComboCalcFields});
}

void abrirPresuCombo(Dataset& ds, int dekardexid)
{
    ds.setSql(QStringLiteral("SELECT c.*, m.codigo, m.descrip FROM dekdxcombo c, material m WHERE c.matid=m.matid "
                             "AND c.dekardexid = :DEKARDEXID ORDER BY m.codigo"));
    ds.clearParams();
    ds.bind(QStringLiteral("DEKARDEXID"), dekardexid);
    ds.open();
}

}  // namespace qor
