#include "accounting/niif_report_rules.h"

#include <memory>

#include "accounting/datos_c.h"
#include "accounting/master_rules.h"
#include "accounting/niif_formula.h"
#include "core/lib/lib.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using data::FieldType;

namespace {

constexpr int kIntentos = 10;

// A line of the report has that code.
bool existeItem(const QString& item, const db::Value& reporte)
{
    db::Query q(DatosC().BDActual(),
                QStringLiteral("SELECT COUNT(*) FROM DEREPORTENIIF WHERE ITEM = :ITEM AND REPORTID = :REPORTID"));
    q.bind(QStringLiteral("ITEM"), item).bind(QStringLiteral("REPORTID"), reporte);
    return q.open().field(0).asLargeInt() > 0;
}

// A text column from a yes/empty choice of the screen.
db::Value siOVacio(bool si)
{
    return si ? QStringLiteral("S") : QString();
}

}  // namespace

void enlazarReportesNiif(TDatosC& d)
{
    Dataset& reporte = d.TReporteNIIF;
    reporte.clearDeclaredFields();
    for (const char* c : {"REPORTID", "CODIGOREP", "DESCRIPCION"}) reporte.addField({.name = QString::fromLatin1(c)});
    reporte.addField({.name = QStringLiteral("FECHA"), .editMask = QStringLiteral("!99/99/0000;1;_")});
    reporte.addField({.name = QStringLiteral("TIPONIIF")});
    // the report's deletion and that of its lines' accounts are stored together; the
    // transaction goes with the dataset's rules
    auto borrado = std::make_shared<db::Transaction>(d.BDActual(), QStringLiteral("TDREPORTENIIF"));
    reporte.setUpdateTransaction(borrado.get());
    enlazarReglas(reporte, {.antesDeEditar = &TReporteNIIFBeforeEdit,
                            .antesDeGrabar = &TReporteNIIFBeforePost,
                            .trasGrabar = &TReporteNIIFAfterPost,
                            .antesDeBorrar = [borrado](Dataset& ds) { TReporteNIIFBeforeDelete(ds); },
                            .trasBorrar = &TReporteNIIFAfterDelete});

    Dataset& lineas = d.TDereporteNIIF;
    declararCampos(lineas, {"DEREPNIIFID", "REPORTID", "ITEM", "DESCRIP", "CALCULO", "CNA", "CALCULA", "ACUMULA",
                            "NOTAS", "PORCENTAJE"});
    enlazarReglas(lineas, {.antesDeGrabar = &TDereporteNIIFBeforePost,
                           .trasGrabar = &TDereporteNIIFAfterPost,
                           .antesDeBorrar = &TDereporteNIIFBeforeDelete,
                           .trasBorrar = &TDereporteNIIFAfterDelete});

    Dataset& cuentas = d.TRepucInfNIIF;
    declararCampos(cuentas, {"REPUCREPNIIFID", "DEREPNIIFID", "PUCID", "OPERAC"},
                   {{"codigo", FieldType::String, 16}, {"nombre", FieldType::String, 80}});
    // an edited account was written by its own statement: the cache only takes it as stored
    enlazarReglas(cuentas, {.antesDeGrabar = &TRepucInfNIIFBeforePost,
                            .trasGrabar = [](Dataset& ds) { ds.mergeChangeLog(); },
                            .antesDeBorrar = &TRepucInfNIIFBeforeDelete,
                            .trasBorrar = &TRepucInfNIIFAfterDelete,
                            .calcular = &TRepucInfNIIFCalcFields});

    Dataset& notas = d.TNotasNIIF;
    declararCampos(notas, {"NOTASNIIFID", "CODIGO", "OBSERV", "CONTENIDO", "CONCEPTONIIFID"});
    enlazarReglas(notas, {.antesDeGrabar = &TNotasNIIFBeforePost,
                          .trasGrabar = &TNotasNIIFAfterPost,
                          .antesDeBorrar = &TNotasNIIFBeforeDelete,
                          .trasBorrar = &TNotasNIIFAfterDelete});
}

// --- Reports -----------------------------------------------------------------------------

void TReporteNIIFBeforeEdit(Dataset&)
{
    rechazarEdicionUnaVez();
}

void TReporteNIIFBeforePost(Dataset& ds)
{
    const QString tecleado = ds.field(QStringLiteral("CODIGOREP")).asString();
    if (ds.state() == DatasetState::Insert &&
        RecordWriter::Buscar(tecleado.trimmed(), QStringLiteral("REPORTENIIF"), QStringLiteral("CODIGOREP")))
        rechazarCampo(ds, QStringLiteral("Reporte ") + tecleado + QStringLiteral("  Ya Existe!!!"), QStringLiteral("EdCampo1"));
    grabarNueva(ds, 1, QStringLiteral("Insertar Reporte de NIIF No. ") + tecleado.trimmed());
}

void TReporteNIIFAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, {});
}

void TReporteNIIFBeforeDelete(Dataset& ds)
{
    confirmarBorrado(QStringLiteral("Eliminar Reporte"));
    // the accounts of every line go first, in the transaction the report's deletion is
    // applied in (after delete): both stay, or neither
    db::Transaction& tr = ds.effectiveUpdateTransaction();
    if (!tr.isActive()) tr.start();
    try {
        db::Connection& c = DatosC().BDActual();
        db::Query lineas(c, QStringLiteral("SELECT DEREPNIIFID FROM DEREPORTENIIF WHERE REPORTID = :REPORTID"), &tr);
        lineas.bind(QStringLiteral("REPORTID"), ds.field(QStringLiteral("REPORTID")).value()).open();
        for (lineas.first(); !lineas.eof(); lineas.next()) {
            db::Query q(c, QStringLiteral("DELETE FROM REPUCREPNIIF WHERE DEREPNIIFID = :ID"), &tr);
            q.bind(QStringLiteral("ID"), lineas.field(0));
            if (!Lib().ExecSQLConReintentos(q, kIntentos)) {
                tr.rollback();
                rechazarCampo(ds, QStringLiteral("Reporte no se puede Eliminar. Es necesario eliminar las Cuentas Asociadas "
                                                 "en los Items Marcados como ACUMULA!!!"),
                              {});
            }
        }
    } catch (const data::Abort&) {
        throw;
    } catch (...) {
        if (tr.isActive()) tr.rollback();
        throw;
    }
}

void TReporteNIIFAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] {
        return QStringLiteral("Reporte no se puede Eliminar. Es necesario eliminar las Cuentas Asociadas en los Items "
                              "Marcados como ACUMULA!!!");
    });
}

// --- Lines -------------------------------------------------------------------------------

void TDereporteNIIFBeforePost(Dataset& ds)
{
    const db::Value reporte = ds.field(QStringLiteral("REPORTID")).value();
    const QString tecleado = ds.field(QStringLiteral("ITEM")).asString();
    if (ds.state() == DatasetState::Insert && existeItem(tecleado.trimmed(), reporte))
        rechazarCampo(ds, QStringLiteral("Item ") + tecleado + QStringLiteral("  Ya Existe!!!"), QStringLiteral("EdCampo1De"));
    if (PantallaDuena* p = pantallaDuena(ds)) {
        static const char* const kCna[] = {"C", "N", "T"};
        const int item = p->indice(QStringLiteral("cmbcna"));
        ds.field(QStringLiteral("CNA")).setValue(item >= 0 && item <= 2 ? QString::fromLatin1(kCna[item]) : QString());
        ds.field(QStringLiteral("CALCULA")).setValue(siOVacio(p->marcado(QStringLiteral("chkCalcula"))));
        ds.field(QStringLiteral("ACUMULA")).setValue(siOVacio(p->marcado(QStringLiteral("chkacumula"))));
    }
    const QString formula = ds.field(QStringLiteral("CALCULO")).asString();
    if (textoDe(ds, QStringLiteral("CALCULA")) == QLatin1String("S") && !formula.trimmed().isEmpty()) {
        for (const QString& codigo : codigosDeFormula(formula))
            if (!existeItem(codigo, reporte))
                rechazarCampo(ds, QStringLiteral("Item ") + codigo + QStringLiteral(" no Existe!!!"), QStringLiteral("DBEdit1"),
                              ui::MessageKind::Plain);
    }
    if (ds.state() == DatasetState::Insert) {
        PantallaDuena* p = pantallaDuena(ds);
        if (RecordWriter::Insertar(ds, p ? p->navegador() : nullptr, QString(), QString(),
                                   QStringLiteral("DEREPORTENIIF"), 1)) {
            Dataset& r = DatosC().TReporteNIIF;
            auditar(QStringLiteral("Insertar Item para Reporte NIIF No. ") +
                    (r.active() && !r.isEmpty() ? textoDe(r, QStringLiteral("CODIGOREP")) : QString()));
        }
        data::silentAbort();
    }
    RecordWriter::ValidaUpdate(ds);
}

void TDereporteNIIFAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, QStringLiteral("Edita Item No. ") + textoDe(ds, QStringLiteral("ITEM")));
}

void TDereporteNIIFBeforeDelete(Dataset& ds)
{
    confirmarBorrado(QStringLiteral("Eliminar Item"));
    auditar(QStringLiteral("Borrar Item No. ") + textoDe(ds, QStringLiteral("ITEM")));
}

void TDereporteNIIFAfterDelete(Dataset& ds)
{
    aplicarBorrado(
        ds, [] { return QStringLiteral("Los datos han sido modificados por otro usuario"); }, ui::MessageKind::Plain);
}

// --- Accounts of a line ------------------------------------------------------------------

void TRepucInfNIIFBeforePost(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    const QString codigo = p ? p->texto(QStringLiteral("EdcodPuc")).trimmed() : QString();
    const QString pucid =
        RecordWriter::Lockup(codigo, QStringLiteral("PLANCUENTAS"), QStringLiteral("CODIGO"), QStringLiteral("PUCID"));
    if (pucid.isEmpty()) rechazarCampo(ds, QStringLiteral("Cuenta No Existe !!!"), QStringLiteral("EdcodPuc"), ui::MessageKind::Plain);
    ds.field(QStringLiteral("PUCID")).setValue(pucid.toInt());
    ds.field(QStringLiteral("OPERAC")).setValue(QStringLiteral("+"));
    const QString linea = p->texto(QStringLiteral("vderepNIIF")).trimmed();
    if (!linea.isEmpty()) ds.field(QStringLiteral("DEREPNIIFID")).setValue(linea.toInt());

    if (ds.state() == DatasetState::Insert) {
        if (insertarNuevo(ds, 1)) auditar(QStringLiteral("Insertar Cuenta para Reporte Reporte de NIIF"));
        GlobalC().geninsert = true;
        data::silentAbort();
    }
    const db::Value llave = ds.field(QStringLiteral("REPUCREPNIIFID")).value();
    if (llave.isNull()) return;
    db::Query q(DatosC().BDActual(), QStringLiteral("UPDATE REPUCREPNIIF SET DEREPNIIFID = :LINEA, PUCID = :PUCID, "
                                                    "OPERAC = :OPERAC WHERE REPUCREPNIIFID = :ID"));
    q.bind(QStringLiteral("LINEA"), ds.field(QStringLiteral("DEREPNIIFID")).value())
        .bind(QStringLiteral("PUCID"), ds.field(QStringLiteral("PUCID")).value())
        .bind(QStringLiteral("OPERAC"), ds.field(QStringLiteral("OPERAC")).value())
        .bind(QStringLiteral("ID"), llave);
    if (!Lib().ExecSQLConReintentos(q, kIntentos))
        rechazarCampo(ds, QStringLiteral("Otro usuario tiene bloqueado el registro; no se pudo grabar. Intente de nuevo."),
                      QStringLiteral("EdcodPuc"));
    RecordWriter::ValidaUpdate(ds);
}

void TRepucInfNIIFCalcFields(Dataset& ds)
{
    const db::Value pucid = ds.field(QStringLiteral("PUCID")).value();
    if (pucid.isNull()) return;
    try {
        db::Query q(DatosC().BDActual(), QStringLiteral("SELECT NOMBRE, CODIGO FROM PLANCUENTAS WHERE PUCID = :PUCID"));
        if (q.bind(QStringLiteral("PUCID"), pucid).open().isEmpty()) return;
        ds.field(QStringLiteral("nombre")).setValue(q.field(0));
        ds.field(QStringLiteral("codigo")).setValue(q.field(1));
    } catch (const std::exception&) {
        // the names stay as they were
    }
}

void TRepucInfNIIFBeforeDelete(Dataset& ds)
{
    confirmarBorrado(QStringLiteral("Eliminar Cuenta"));
    auditar(QStringLiteral("Borrar Cuenta No. ") + textoDe(ds, QStringLiteral("codigo")));
}

void TRepucInfNIIFAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] { return QStringLiteral(" No se puede Eliminar!!!"); });
}

// --- Disclosure notes ----------------------------------------------------------------------

void TNotasNIIFBeforePost(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (p) {
        const QString concepto = p->texto(QStringLiteral("EdConceptoNIIF")).trimmed();
        db::Value id;
        if (!concepto.isEmpty()) {
            const QString encontrado = RecordWriter::Lockup(concepto, QStringLiteral("CONCEPTONIIF"),
                                                            QStringLiteral("CODIGO"), QStringLiteral("CONCEPTONIIFID"));
            if (encontrado.isEmpty())
                rechazarCampo(ds, QStringLiteral("Concepto NIIF NO EXISTE!!!"), QStringLiteral("EdConceptoNIIF"));
            id = encontrado.toInt();
        }
        ds.field(QStringLiteral("CONCEPTONIIFID")).setValue(id);
    }
    grabarNueva(ds, 1, QStringLiteral("Insertar Nota NIIF No. ") + textoDe(ds, QStringLiteral("CODIGO")));
}

void TNotasNIIFAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, QStringLiteral("Edita Nota NIIF No. ") + textoDe(ds, QStringLiteral("CODIGO")));
}

void TNotasNIIFBeforeDelete(Dataset&)
{
    confirmarBorrado(QStringLiteral("Eliminar Nota"));
}

void TNotasNIIFAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] { return QStringLiteral("Nota NIIF no se puede Eliminar!!!"); });
}

}  // namespace qor
