#include "invoicing/barcode_datasets.h"

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/inventory_document_rules.h"
#include "invoicing/inventory_documents_shared.h"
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

bool tallaColor()
{
    return GlobalF().gLoteTallaColor;
}

QString articulo()
{
    return textoDe(DatosI().TMaterial, QStringLiteral("CODIGO"));
}

QString textoBarra(Dataset& ds)
{
    return QStringLiteral("Cód. de Barras ") + textoDe(ds, QStringLiteral("CODBARRA")) +
           QStringLiteral(" de Artículo ") + articulo();
}

// The row's size and colour moved already: a serial of the item carries them, or a posted
// purchase order line does.
bool movido(Dataset& ds)
{
    if (ds.field(QStringLiteral("TALLAID")).isNull() || ds.field(QStringLiteral("COLORID")).isNull()) return false;
    db::Query q(
        empresa(),
        QStringLiteral("SELECT (SELECT TRIM(CODTALLA) FROM TALLA WHERE TALLAID = :T) || (SELECT TRIM(CODCOLOR) FROM "
                       "COLOR WHERE COLORID = :C) FROM RDB$DATABASE"));
    q.bind(QStringLiteral("T"), ds.field(QStringLiteral("TALLAID")).value())
        .bind(QStringLiteral("C"), ds.field(QStringLiteral("COLORID")).value())
        .open();
    const QString codigo = q.field(0).asString();
    if (codigo.isEmpty()) return false;
    db::Query m(
        empresa(),
        QStringLiteral("SELECT FIRST 1 1 FROM SERIAL WHERE MATID = :M AND TRIM(NROSERIAL) = :TC UNION ALL SELECT "
                       "FIRST 1 1 FROM DEKARDEX D JOIN KARDEX K ON K.KARDEXID = D.KARDEXID WHERE D.MATID = :M AND "
                       "K.CODCOMP = 'PC' AND K.FECASENTAD IS NOT NULL AND TRIM(D.TALLACOLOR) = :TC"));
    m.bind(QStringLiteral("M"), ds.field(QStringLiteral("MATID")).value()).bind(QStringLiteral("TC"), codigo).open();
    return !m.eof();
}

// TGlobalI.ValidarDeMatBarra: the barcode is another row's, an item's code or an item's main
// barcode (the current item included).
void validarBarra(Dataset& ds, const QString& barra)
{
    const bool nuevo = ds.state() == DatasetState::Insert;
    db::Query q(empresa(),
                QStringLiteral("SELECT (SELECT COUNT(*) FROM DEMATBARRA WHERE CODBARRA = :B AND (:NUEVO = 1 OR "
                               "DEMATBARRAID <> :ID)), (SELECT COUNT(*) FROM MATERIAL WHERE CODIGO = :B), "
                               "(SELECT COUNT(*) FROM MATERIAL WHERE CODBARRA = :B) FROM RDB$DATABASE"));
    q.bind(QStringLiteral("B"), barra)
        .bind(QStringLiteral("NUEVO"), nuevo ? 1 : 0)
        .bind(QStringLiteral("ID"), nuevo ? db::Value(0) : ds.field(QStringLiteral("DEMATBARRAID")).value())
        .open();
    const char* const mensajes[] = {
        "Debe asignar otro Código de Barras porque ya Existe un Detalle con ese Código de Barras !!!",
        "Debe asignar otro Código de Barras porque ya Existe un Artículo con ese Código de Artículo !!!",
        "Debe asignar otro Código de Barras porque ya Existe un Artículo con ese Código de Barras !!!"};
    for (int i = 0; i < 3; ++i)
        if (q.field(i).asInteger() > 0) rechazarCampo(ds, QString::fromUtf8(mensajes[i]), QStringLiteral("EdCampo1"));
}

// The size and colour boxes of the barcode screen.
void habilitarTallaColor(Dataset& ds, bool activo)
{
    if (PantallaDuena* p = pantallaDuena(ds)) {
        p->habilitar(QStringLiteral("EdTalla"), activo);
        p->habilitar(QStringLiteral("EdColor"), activo);
    }
}

void TDeMatBarraBeforeEdit(Dataset& ds)
{
    if (!tallaColor() || !movido(ds)) return;
    if (Permissions::Permiso(QStringLiteral("092"))) {
        // only the barcode itself changes: the variant's boxes wait for the save
        habilitarTallaColor(ds, false);
        return;
    }
    ui::dialogs().warning(QStringLiteral("Articulo tiene movimiento. No se puede Editar!!!"));
    if (PantallaDuena* p = pantallaDuena(ds)) p->enfocar({});
    data::silentAbort();
}

void TDeMatBarraBeforePost(Dataset& ds)
{
    const QString barra = ds.field(QStringLiteral("CODBARRA")).asString();
    if (barra.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código de Barras al Artículo"), QStringLiteral("EdCampo1"));
    const bool nuevo = ds.state() == DatasetState::Insert;
    if (tallaColor()) {
        inventario::exigirCodigo(ds, "EdTalla", "TALLA", "CODTALLA", "TALLAID",
                                 QStringLiteral("Debe asignar la Talla al Artículo"),
                                 QStringLiteral("Talla No Existe"));
        inventario::exigirCodigo(ds, "EdColor", "COLOR", "CODCOLOR", "COLORID",
                                 QStringLiteral("Debe asignar el Color al Artículo"),
                                 QStringLiteral("Color No Existe"));
        db::Query q(empresa(), QStringLiteral("SELECT COUNT(*) FROM DEMATBARRA WHERE MATID = :M AND TALLAID = :T AND "
                                              "COLORID = :C AND (:NUEVO = 1 OR DEMATBARRAID <> :ID)"));
        q.bind(QStringLiteral("M"), ds.field(QStringLiteral("MATID")).value())
            .bind(QStringLiteral("T"), ds.field(QStringLiteral("TALLAID")).value())
            .bind(QStringLiteral("C"), ds.field(QStringLiteral("COLORID")).value())
            .bind(QStringLiteral("NUEVO"), nuevo ? 1 : 0)
            .bind(QStringLiteral("ID"), nuevo ? db::Value(0) : ds.field(QStringLiteral("DEMATBARRAID")).value())
            .open();
        if (q.field(0).asInteger() > 0)
            rechazarCampo(ds,
                          QStringLiteral("Para el artículo ya existe un Código de Barras con la misma Talla y Color"),
                          QStringLiteral("EdTalla"));
    }
    validarBarra(ds, barra.trimmed());
    if (!nuevo) {
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    qint64 id = 0;
    try {
        db::UnitOfWork u(empresa(), QStringLiteral("BARRA"));
        id = inventario::insertarConLlave(ds, u.transaction(), QStringLiteral("DEMATBARRAID"));
        u.commit();
    } catch (const db::DbError& e) {
        ui::dialogs().warning(e.text());
        data::silentAbort();
    }
    auditar(QStringLiteral("Insertar ") + textoBarra(ds));
    PantallaDuena* p = pantallaDuena(ds);
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
    ds.refresh();
    ds.locate(QStringLiteral("DEMATBARRAID"), db::Value(id));
    if (p) p->refrescar(QStringLiteral("Act_Lookup"));
    data::silentAbort();
}

}  // namespace

void enlazarCodigosBarras(TDatosF& d)
{
    Dataset& ds = d.TDeMatBarra;
    ds.setConnection(&d.BDActual());
    ds.setUpdateTable(QStringLiteral("DEMATBARRA"));
    ds.setKeyFields(QStringLiteral("DEMATBARRAID"));
    for (const char* c : {"codtalla", "destalla", "codcolor", "descolor"})
        ds.addField({.name = QString::fromLatin1(c), .size = 40, .kind = data::FieldKind::Calculated});
    enlazarReglas(
        ds,
        {.alCrear =
             [](Dataset& x) {
                 x.field(QStringLiteral("MATID")).setValue(DatosI().TMaterial.field(QStringLiteral("MATID")).value());
             },
         .antesDeEditar = &TDeMatBarraBeforeEdit,
         .antesDeGrabar = &TDeMatBarraBeforePost,
         .calcular =
             [](Dataset& x) {
                 if (!tallaColor() || x.field(QStringLiteral("TALLAID")).isNull() ||
                     x.field(QStringLiteral("COLORID")).isNull())
                     return;
                 const auto buscar = [&](const char* campo, const char* tabla, const char* llave, const char* col) {
                     x.field(QString::fromLatin1(campo))
                         .setValue(RecordWriter::Lockup(textoDe(x, QString::fromLatin1(llave)),
                                                        QString::fromLatin1(tabla), QString::fromLatin1(llave),
                                                        QString::fromLatin1(col)));
                 };
                 buscar("codtalla", "TALLA", "TALLAID", "CODTALLA");
                 buscar("destalla", "TALLA", "TALLAID", "DESTALLA");
                 buscar("codcolor", "COLOR", "COLORID", "CODCOLOR");
                 buscar("descolor", "COLOR", "COLORID", "DESCOLOR");
             }});
    inventario::enlazarFilaEnCache(
        ds, &textoBarra, QStringLiteral("Eliminar Código de Barras de Artículo"), [](Dataset& x) {
            if (tallaColor() && movido(x)) {
                ui::dialogs().warning(QStringLiteral("Articulo tiene movimiento. No se puede Eliminar!!!"));
                data::silentAbort();
            }
        });
    ds.afterPost = [aplicar = ds.afterPost](Dataset& x) {
        habilitarTallaColor(x, true);
        aplicar(x);
    };
}

void abrirCodigosBarras(Dataset& ds)
{
    ds.setSql(QStringLiteral("SELECT * FROM DEMATBARRA WHERE MATID = :MATID ORDER BY DEMATBARRAID"));
    ds.setMasterByParams(DatosI().TMaterial, {QStringLiteral("MATID")});
    ds.open();
}

}  // namespace qor
