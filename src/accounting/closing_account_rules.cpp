#include "accounting/closing_account_rules.h"

#include "accounting/datos_c.h"
#include "accounting/master_rules.h"
#include "core/lib/lib.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using data::FieldType;

namespace {

const QString kConsultaBase = QStringLiteral(
    "SELECT C.*,CN.DESCRIP,CN.NRO,P.CODIGO, P.NOMBRE FROM CIEXCC C, CENTROS CN,PLANCUENTAS P  "
    "WHERE C.CENID=CN.CENID AND C.CTACIERRE=P.PUCID");

// The key found for the code typed in the control; an empty or unknown code refuses the save.
QString llaveTecleada(Dataset& ds, PantallaDuena* p, const QString& control, const QString& tabla,
                      const QString& columnaCodigo, const QString& llave, const QString& faltante,
                      const QString& inexistente)
{
    const QString codigo = p ? p->texto(control).trimmed() : QString();
    if (codigo.isEmpty()) rechazarCampo(ds, faltante, control);
    const QString id = RecordWriter::Lockup(codigo, tabla, columnaCodigo, llave);
    if (id.isEmpty()) rechazarCampo(ds, inexistente, control);
    return id;
}

}  // namespace

void enlazarCierresPorCentro(TDatosC& d)
{
    Dataset& ds = d.TCiexcc;
    declararCampos(ds, {"CIEXCCID", "PUCID", "CENID", "CTACIERRE"},
                   {{"CodCen", FieldType::String, 8},
                    {"Nomcen", FieldType::String, 40},
                    {"CodCierre", FieldType::String, 16},
                    {"NomCtaCierre", FieldType::String, 40}});
    enlazarReglas(ds, {.antesDeGrabar = &TCiexccBeforePost,
                       .trasGrabar = &TCiexccAfterPost,
                       .antesDeBorrar = &TCiexccBeforeDelete,
                       .calcular = &TCiexccCalcFields});
}

void TCiexccCalcFields(Dataset& ds)
{
    const db::Value cenid = ds.field(QStringLiteral("CENID")).value();
    const db::Value cierre = ds.field(QStringLiteral("CTACIERRE")).value();
    if (cenid.isNull() || cierre.isNull()) return;
    db::Connection& c = DatosC().BDActual();
    db::Query centro(c, QStringLiteral("SELECT NRO, DESCRIP FROM CENTROS WHERE CENID = :ID"));
    if (!centro.bind(QStringLiteral("ID"), cenid).open().isEmpty()) {
        ds.field(QStringLiteral("CodCen")).setValue(centro.field(0));
        ds.field(QStringLiteral("Nomcen")).setValue(centro.field(1));
    }
    db::Query cuenta(c, QStringLiteral("SELECT CODIGO, NOMBRE FROM PLANCUENTAS WHERE PUCID = :ID"));
    if (!cuenta.bind(QStringLiteral("ID"), cierre).open().isEmpty()) {
        ds.field(QStringLiteral("CodCierre")).setValue(cuenta.field(0));
        ds.field(QStringLiteral("NomCtaCierre")).setValue(cuenta.field(1));
    }
}

void TCiexccBeforePost(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    const QString cenid = llaveTecleada(ds, p, QStringLiteral("EdCen1"), QStringLiteral("CENTROS"), QStringLiteral("NRO"),
                                        QStringLiteral("CENID"), QStringLiteral("Debe asignar un Centro"),
                                        QStringLiteral("El Centro No existe"));
    ds.field(QStringLiteral("CENID")).setValue(cenid.toInt());
    const QString pucid = llaveTecleada(ds, p, QStringLiteral("EdPuc1"), QStringLiteral("PLANCUENTAS"),
                                        QStringLiteral("CODIGO"), QStringLiteral("PUCID"),
                                        QStringLiteral("Debe asignar una Cuenta"), QStringLiteral("la Cuenta No existe"));
    ds.field(QStringLiteral("CTACIERRE")).setValue(pucid.toInt());
    if (ds.state() == DatasetState::Insert) {
        const QString centro = p->texto(QStringLiteral("EdCen1")).trimmed();
        const QString cuenta = p->texto(QStringLiteral("EdPuc1")).trimmed();
        if (RecordWriter::Insertar(ds, p->navegador(), QStringLiteral("C"), kConsultaBase, 2)) {
            auditar(QStringLiteral("Insertar Centro No. ") + centro + QStringLiteral(" a la Cuenta No. ") + cuenta);
            p->refrescar(QStringLiteral("Actualiza"));
        }
        data::silentAbort();
    }
    RecordWriter::ValidaUpdate(ds);
}

void TCiexccAfterPost(Dataset& ds)
{
    const QString centro = textoDe(ds, QStringLiteral("CodCen"));
    if (RecordWriter::Grabar(ds)) auditar(QStringLiteral("Editar Cuenta por Centro No. ") + centro);
}

void TCiexccBeforeDelete(Dataset& ds)
{
    confirmarBorrado(QStringLiteral("Eliminar Cuenta por Centros"));
    const QString centro = textoDe(ds, QStringLiteral("CodCen"));
    db::Query q(DatosC().BDActual(), QStringLiteral("DELETE FROM CIEXCC WHERE PUCID = :PUCID AND CENID = :CENID"));
    q.bind(QStringLiteral("PUCID"), ds.field(QStringLiteral("PUCID")).value())
        .bind(QStringLiteral("CENID"), ds.field(QStringLiteral("CENID")).value());
    Lib().ExecSQLConReintentos(q, 10);
    Dataset& plan = DatosC().TPlanCuentas;
    const QString cuenta = plan.active() && !plan.isEmpty() ? textoDe(plan, QStringLiteral("CODIGO")) : QString();
    auditar(QStringLiteral("Borrar Centro No.") + centro + QStringLiteral(" de la Cuetna No. ") + cuenta);
    ds.refresh();
    if (PantallaDuena* p = pantallaDuena(ds)) p->refrescar(QStringLiteral("Actualiza"));
    data::silentAbort();  // the rows went by the statement above
}

}  // namespace qor
