#include "invoicing/combo_datasets.h"

#include "core/lib/lib.h"
#include "core/lib/lib_rounding.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/inventory_document_rules.h"
#include "items/api/datos_i.h"
#include "platform/data/navigator.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::DatasetState;

namespace {

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

// What the component held when its edit began.
struct Recordado {
    QString codigo;
    double cantidad = 0;
    QString precio;
};
Recordado& recordado()
{
    static Recordado r;
    return r;
}

// The combo's code, by the row's own MATID (the list may be open without the item screen).
QString combo(Dataset& ds)
{
    return codigoArticulo(ds, QStringLiteral("MATID"));
}

QString codigoComponente(Dataset& ds)
{
    return codigoArticulo(ds, QStringLiteral("MATIDHIJO"));
}

void TComboMatBeforeEdit(Dataset& ds)
{
    recordado() = {codigoComponente(ds), cantidad3(ds), QString::number(ds.field(QStringLiteral("PRECIOC")).asFloat())};
}

void TComboMatBeforePost(Dataset& ds)
{
    const inventario::Codigo art = componenteTecleado(ds, QStringLiteral("MATIDHIJO"));
    // an item made of itself would be consumed without end
    if (art.llave.trimmed() == textoDe(ds, QStringLiteral("MATID")))
        rechazarCampo(ds, QStringLiteral("Un Artículo no puede ser componente de su propio Combo"),
                      QStringLiteral("EdArticulo"));
    ds.field(QStringLiteral("MATIDHIJO")).setValue(art.llave.toInt());
    const QString codigo = codigoComponente(ds);
    const QString tipserial = RecordWriter::Lockup(art.llave, QStringLiteral("MATERIAL"), QStringLiteral("MATID"),
                                                   QStringLiteral("TIPSERIAL"))
                                  .trimmed();
    if (GlobalF().gLoteTallaColor && tipserial == QLatin1String("T")) {
        inventario::exigirCodigo(ds, "EdTalla", "TALLA", "CODTALLA", "TALLAID",
                                 QStringLiteral("Debe digitar el código de la Talla"),
                                 QStringLiteral("Talla no existe"));
        inventario::exigirCodigo(ds, "EdColor", "COLOR", "CODCOLOR", "COLORID",
                                 QStringLiteral("Debe digitar el código del Color"), QStringLiteral("Color no existe"));
    }
    if (ds.field(QStringLiteral("CANTIDAD")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe digitar la cantidad del artículo"), QStringLiteral("DBCantidad"));
    if (ds.field(QStringLiteral("PRECIOC")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe digitar el precio del artículo"), QStringLiteral("DBPrecio"));

    if (ds.state() != DatasetState::Insert) {
        GlobalC().ginslog = true;
        const Recordado& r = recordado();
        const QString sufijo = QStringLiteral(" del Combo del Art. ") + combo(ds);
        if (codigo != r.codigo)
            auditar(QStringLiteral("Cambia Código de Art. de ") + r.codigo + QStringLiteral(" a ") + codigo + sufijo);
        if (cantidad3(ds) != r.cantidad)
            auditar(QStringLiteral("Cambia Cant. del Art. ") + codigo + QStringLiteral(" de ") +
                    QString::number(r.cantidad) + QStringLiteral(" a ") + QString::number(cantidad3(ds)) + sufijo);
        const QString precio = QString::number(ds.field(QStringLiteral("PRECIOC")).asFloat());
        if (precio != r.precio)
            auditar(QStringLiteral("Cambia Precio. del Art. ") + codigo + QStringLiteral(" de ") + r.precio +
                    QStringLiteral(" a ") + precio + sufijo);
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    if (ds.field(QStringLiteral("MATID")).isNull())
        ds.field(QStringLiteral("MATID")).setValue(DatosI().TMaterial.field(QStringLiteral("MATID")).value());
    insertarComponente(ds, QStringLiteral("COMBOMATID"),
                       QStringLiteral("Insertar Artículo No. ") + codigo +
                           QStringLiteral(" al Combo del Artículo No. ") + combo(ds));
}

void TComboMatBeforeDelete(Dataset& ds)
{
    borrarComponente(ds, QStringLiteral("COMBOMAT"), QStringLiteral("COMBOMATID"), [&ds] {
        return QStringLiteral("Borrar Artículo No. ") + codigoComponente(ds) +
               QStringLiteral(" del Combo del Artículo No. ") + combo(ds);
    });
}

void TComboMatCalcFields(Dataset& ds)
{
    if (!ds.field(QStringLiteral("COMBOMATID")).isNull())
        ds.field(QStringLiteral("vrparcial"))
            .setValue(ds.field(QStringLiteral("CANTIDAD")).asFloat() * ds.field(QStringLiteral("PRECIOC")).asFloat());
    const auto buscar = [&](const char* campo, const char* tabla, const char* llave, const char* columna) {
        ds.field(QString::fromLatin1(campo))
            .setValue(RecordWriter::Lockup(textoDe(ds, QString::fromLatin1(llave)), QString::fromLatin1(tabla),
                                           QString::fromLatin1(llave), QString::fromLatin1(columna)));
    };
    ds.field(QStringLiteral("unidad"))
        .setValue(RecordWriter::Lockup(textoDe(ds, QStringLiteral("MATIDHIJO")), QStringLiteral("MATERIAL"),
                                       QStringLiteral("MATID"), QStringLiteral("UNIDAD")));
    buscar("nomcolor", "COLOR", "COLORID", "DESCOLOR");
    buscar("nomtalla", "TALLA", "TALLAID", "DESTALLA");
}

}  // namespace

QString codigoArticulo(Dataset& ds, const QString& campo)
{
    return RecordWriter::Lockup(textoDe(ds, campo), QStringLiteral("MATERIAL"), QStringLiteral("MATID"),
                                QStringLiteral("CODIGO"))
        .trimmed();
}

double cantidad3(Dataset& ds)
{
    return LibRounding::redondea(ds.field(QStringLiteral("CANTIDAD")).asFloat(), 3);
}

inventario::Codigo componenteTecleado(Dataset& ds, const QString& campoLlave)
{
    const inventario::Codigo art = inventario::codigoTecleado(ds, QStringLiteral("EdArticulo"), campoLlave,
                                                              QStringLiteral("MATERIAL"), QStringLiteral("CODIGO"),
                                                              QStringLiteral("MATID"));
    if (art.texto.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe digitar el código del artículo"), QStringLiteral("EdArticulo"));
    if (art.llave.isEmpty())
        rechazarCampo(ds, QStringLiteral("El código del artículo ") + art.texto + QStringLiteral(" no existe"),
                      QStringLiteral("EdArticulo"));
    return art;
}

void insertarComponente(Dataset& ds, const QString& llave, const QString& auditoria)
{
    qint64 id = 0;
    try {
        db::UnitOfWork u(empresa(), QStringLiteral("COMBO"));
        id = inventario::insertarConLlave(ds, u.transaction(), llave);
        u.commit();
    } catch (const db::DbError& e) {
        ui::dialogs().warning(e.text());
        data::silentAbort();
    }
    auditar(auditoria);
    PantallaDuena* p = pantallaDuena(ds);
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
    ds.refresh();
    ds.locate(llave, db::Value(id));
    if (p) p->refrescar(QStringLiteral("Actualizalockup"));
    data::silentAbort();
}

void borrarComponente(Dataset& ds, const QString& tabla, const QString& llave,
                      const std::function<QString()>& auditoria)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (ui::dialogs().confirm(QStringLiteral("Eliminar Artículo del Combo"))) {
        const QString texto = auditoria();
        // the table is one of the two combo tables named by the code, never typed
        db::Query q(empresa(), QStringLiteral("DELETE FROM %1 WHERE %2 = :ID").arg(tabla, llave));
        q.bind(QStringLiteral("ID"), ds.field(llave).value());
        try {
            if (!Lib().ExecSQLConReintentos(q, 10))
                throw db::DbError(QStringLiteral("Otro usuario tiene bloqueado el registro. Intente de nuevo."));
            GlobalC().ginslog = true;
            auditar(texto);
        } catch (const db::DbError& e) {
            ui::dialogs().error(e.text());  // the row stays and nothing is logged
        }
        data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Refresh);
    }
    if (p) p->enfocar({});
    data::silentAbort();
}

void enlazarCombos(TDatosF& d)
{
    Dataset& ds = d.TComboMat;
    ds.setConnection(&d.BDActual());
    ds.setUpdateTable(QStringLiteral("COMBOMAT"));
    ds.setKeyFields(QStringLiteral("COMBOMATID"));
    ds.addField({.name = QStringLiteral("vrparcial"),
                 .type = data::FieldType::Float,
                 .kind = data::FieldKind::Calculated,
                 .displayFormat = QStringLiteral("###,###,##0.00")});
    for (const char* c : {"unidad", "nomcolor", "nomtalla"})
        ds.addField({.name = QString::fromLatin1(c), .size = 100, .kind = data::FieldKind::Calculated});
    enlazarReglas(ds, {.antesDeEditar = &TComboMatBeforeEdit,
                       .antesDeGrabar = &TComboMatBeforePost,
                       .trasGrabar = [](Dataset& x) { RecordWriter::Grabar(x, QStringLiteral("COMBOMAT")); },
                       .antesDeBorrar = &TComboMatBeforeDelete,
                       .calcular = &TComboMatCalcFields});
}

void abrirCombo(Dataset& ds, int matid)
{
    ds.setSql(
        QStringLiteral("SELECT c.*, m.codigo, m.descrip FROM Combomat c, material m WHERE c.matidhijo=m.matid "
                       "AND c.matid = :MATID ORDER BY c.COMBOMATID"));
    ds.clearParams();
    ds.bind(QStringLiteral("MATID"), matid);
    ds.open();
}

}  // namespace qor
