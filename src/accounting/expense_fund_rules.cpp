#include "accounting/expense_fund_rules.h"

#include <QDate>

#include "accounting/datos_c.h"
#include "accounting/master_rules.h"
#include "core/lib/period_names.h"
#include "core/services/document_numbering.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

using data::Dataset;
using data::DatasetState;

namespace {

// The key typed on the screen as a code (the third party's NIT, an account's code) and
// resolved in its table; without a screen the key the row holds must exist. Empty when
// there is none.
QString claveDe(Dataset& ds, PantallaDuena* p, const QString& control, const QString& campo, const QString& tabla,
                const QString& columnaCodigo, const QString& columnaClave)
{
    if (p) return RecordWriter::Lockup(p->texto(control).trimmed(), tabla, columnaCodigo, columnaClave);
    return RecordWriter::Lockup(textoDe(ds, campo), tabla, columnaClave, columnaClave);
}

// The period a new fund must be dated in: the current one, the opening period read as
// January and the closing one as December.
QString periodoEsperado()
{
    const QString p = GlobalC().gperiodo.trimmed();
    if (p == QLatin1String("00")) return QStringLiteral("01");
    if (p == QLatin1String("13")) return QStringLiteral("12");
    return p;
}

// Value, rate or instalments changed against the stored row (as text).
bool cambiaCalculo(Dataset& ds)
{
    db::Query q(DatosC().BDActual(), QStringLiteral("SELECT VALOR, TASA, CUOTAS FROM FONDOS WHERE FONDOID = :ID"));
    q.bind(QStringLiteral("ID"), ds.field(QStringLiteral("FONDOID")).value()).open();
    if (q.eof()) return false;
    for (const char* campo : {"VALOR", "TASA", "CUOTAS"}) {
        const QString nombre = QString::fromLatin1(campo);
        if (q.field(nombre).asString() != ds.field(nombre).value().asString()) return true;
    }
    return false;
}

}  // namespace

void enlazarFondos(TDatosC& d)
{
    declararCampos(d.TFondos, {"FONDOID", "CODCOMP", "CODPREFIJO", "NUMERO", "SUCID", "FECHA", "FECASENTAD", "OBSERV",
                               "CUOTAS", "FECPAGO", "TASA", "VALOR", "TERID", "VALCAUSAR", "PERIODO", "CTAD", "CTAC"});
    enlazarReglas(d.TFondos, {.alCrear = &TFondosNewRecord,
                              .antesDeGrabar = &TFondosBeforePost,
                              .trasGrabar = &TFondosAfterPost,
                              .trasBorrar = &TFondosAfterDelete});
}

void TFondosNewRecord(Dataset& ds)
{
    ds.field(QStringLiteral("CODCOMP")).setValue(QStringLiteral("CG"));
    ds.field(QStringLiteral("SUCID")).setValue(GlobalC().gsucursal);
}

void TFondosBeforePost(Dataset& ds)
{
    TGlobalC& g = GlobalC();
    PantallaDuena* p = pantallaDuena(ds);
    const bool nuevo = ds.state() == DatasetState::Insert;

    const QString prefijo = textoDe(ds, QStringLiteral("CODPREFIJO"));
    if (prefijo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un Prefijo al Fondo"), QStringLiteral("EdCodPrefijo"));
    if (!RecordWriter::Buscar(prefijo, QStringLiteral("PREFIJO"), QStringLiteral("CODPREFIJO")))
        rechazarCampo(ds, QStringLiteral("Prefijo de Fondo NO ES VALIDO!!!"), QStringLiteral("EdCodPrefijo"));
    if (vacio(ds, QStringLiteral("NUMERO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Numero al Fondo"), QStringLiteral("EdCampo1"));
    if (ds.field(QStringLiteral("FECHA")).value().isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar una Fecha al Fondo"), QStringLiteral("DBFecha"));

    const QString nit = p ? p->texto(QStringLiteral("EdNitTer")).trimmed() : textoDe(ds, QStringLiteral("TERID"));
    if (nit.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar el Tercero"), QStringLiteral("EdNitTer"));
    const QString terid = claveDe(ds, p, QStringLiteral("EdNitTer"), QStringLiteral("TERID"), QStringLiteral("TERCEROS"),
                                  QStringLiteral("NIT"), QStringLiteral("TERID"));
    if (terid.isEmpty())
        rechazarCampo(ds, QStringLiteral("Tercero No. ") + nit + QStringLiteral(" no existe"), QStringLiteral("EdNitTer"));
    ds.field(QStringLiteral("TERID")).setValue(terid.toInt());

    if (vacio(ds, QStringLiteral("VALOR")))
        rechazarCampo(ds, QStringLiteral("Debe asignar el valor al Fondo"), QStringLiteral("DBValor"));
    if (vacio(ds, QStringLiteral("TASA")))
        rechazarCampo(ds, QStringLiteral("Debe asignar la Tasa al Fondo"), QStringLiteral("DBTasa"));
    if (vacio(ds, QStringLiteral("CUOTAS")))
        rechazarCampo(ds, QStringLiteral("Debe asignar las Cuotas al Fondo"), QStringLiteral("DBCuotas"));

    const struct {
        const char* control;
        const char* campo;
        const char* mensaje;
    } cuentas[] = {{"EdcodctaD", "CTAD", "Cuenta Debito NO EXISTE!!!"}, {"EdcodctaC", "CTAC", "Cuenta Credito NO EXISTE!!!"}};
    for (const auto& c : cuentas) {
        const QString control = QString::fromLatin1(c.control);
        const QString campo = QString::fromLatin1(c.campo);
        const QString pucid =
            claveDe(ds, p, control, campo, QStringLiteral("PLANCUENTAS"), QStringLiteral("CODIGO"), QStringLiteral("PUCID"));
        if (pucid.isEmpty()) rechazarCampo(ds, QString::fromLatin1(c.mensaje), control);
        ds.field(campo).setValue(pucid.toInt());
    }

    const QDate fecha = ds.field(QStringLiteral("FECHA")).value().asDate();
    if (nuevo && (periodoDePosicion(fecha.month()) != periodoEsperado() || QString::number(fecha.year()) != g.ganofis.trimmed()))
        rechazarCampo(ds, QStringLiteral("Fecha no Corresponde al Periodo Actual"), QStringLiteral("DBFecha"));
    ds.field(QStringLiteral("PERIODO")).setValue(periodoDePosicion(fecha.month()));

    if (!nuevo) {
        if (p && cambiaCalculo(ds)) p->refrescar(QStringLiteral("BtnCalcularClick"));
        RecordWriter::ValidaUpdate(ds);
        return;
    }

    // A new fund is written at once, together with its series reaching the fund's number
    // (the series of prefix "00" when every prefix shares it).
    const QString codcomp = textoDe(ds, QStringLiteral("CODCOMP"));
    const QString numero = textoDe(ds, QStringLiteral("NUMERO"));
    const int sucid = int(ds.field(QStringLiteral("SUCID")).value().asInteger());
    const QString serie = g.gconsxtipo ? QStringLiteral("00") : prefijo;
    const bool escrito =
        RecordWriter::Insertar(ds, p ? p->navegador() : nullptr, 4, [&](db::Transaction& tr, const db::Value&) {
            if (!DocumentNumbering::alcanzarNumero(DatosC().BDActual(), tr, sucid, codcomp, serie, numero))
                throw db::DbError(QStringLiteral("Otro usuario tiene bloqueada la numeración %1 %2. Intente de nuevo.")
                                      .arg(codcomp, serie));
        });
    if (escrito) {
        auditar(QStringLiteral("Insertar Fondos No. ") + textoDe(ds, QStringLiteral("FONDOID")));
        if (p) p->refrescar(QStringLiteral("ActualizaLookup"));
    } else if (p) {
        p->enfocar(QStringLiteral("EdCampo1"));
    }
    g.geninsert = true;
    data::silentAbort();  // the row is in the database already (or was refused)
}

void TFondosAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, {});
}

void TFondosAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] { return QStringLiteral("Fondo no se puede Eliminar. Posiblemente otro usuario lo tenga Abierto!!!"); });
}

}  // namespace qor
