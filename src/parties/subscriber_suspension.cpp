#include "parties/subscriber_suspension.h"

#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/document_numbering.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "parties/typed_entry.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

constexpr int kIntentos = 3;

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

QString fechaTexto(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString leer(const char* clave)
{
    return SettingsStore::LeeVar(QString::fromLatin1(clave));
}

QString valorLeido(const char* clave)
{
    const QString v = leer(clave);
    return v.isEmpty() ? QStringLiteral("0") : v;
}

// A statement of the unit of work: lock conflicts retried, a failure raises.
void ejecutar(db::Query& q)
{
    Lib().ExecSQLConReintentosOError(q, kIntentos);
}

// The checked parts of a charge, before anything is written.
struct CargoRevisado {
    QString prefijo;
    int matid = 0;
    QString descripcion;
    double valor = 0;
};

CargoRevisado revisar(db::Connection& c, const CargoFactura& cargo)
{
    CargoRevisado r;
    r.prefijo = cargo.prefijo.trimmed();
    db::Query p(c, QStringLiteral("SELECT COUNT(*) FROM PREFIJO WHERE CODPREFIJO = :P"));
    p.bind(QStringLiteral("P"), r.prefijo).open();
    if (r.prefijo.isEmpty() || p.field(0).asInteger() == 0)
        throw db::DbError(QStringLiteral("El Prefijo \"") + r.prefijo + QStringLiteral("\" no Existe. No se Genera la Factura"));
    db::Query m(c, QStringLiteral("SELECT MATID, DESCRIP FROM MATERIAL WHERE CODIGO = :C"));
    m.bind(QStringLiteral("C"), cargo.articulo.trimmed()).open();
    if (cargo.articulo.trimmed().isEmpty() || m.eof())
        throw db::DbError(QStringLiteral("El Artículo \"") + cargo.articulo.trimmed() +
                          QStringLiteral("\" no Existe. No se Genera la Factura"));
    r.matid = m.field(0).asInteger();
    r.descripcion = m.field(1).asString().trimmed();
    const std::optional<double> valor = numeroTecleado(QString(cargo.valor).remove(QLatin1Char(',')));
    if (!valor)
        throw db::DbError(QStringLiteral("El Valor \"") + cargo.valor + QStringLiteral("\" no es un número válido"));
    r.valor = *valor;
    return r;
}

}  // namespace

UltimaSuspension SubscriberSuspension::ultima(int terid)
{
    UltimaSuspension u;
    db::Query q(empresa(), QStringLiteral("SELECT H.HISTOSUSPID, H.FECHA, H.ESTADOSUSP, H.LECTURA, H.OBSERVACION, "
                                          "M.CODIGO FROM HISTOSUSP H JOIN MOTIVODEV M ON M.MOTIVODEVID = H.MOTIVODEVID "
                                          "WHERE H.HISTOSUSPID = (SELECT MAX(HISTOSUSPID) FROM HISTOSUSP "
                                          "WHERE TERID = :TERID)"));
    q.bind(QStringLiteral("TERID"), terid).open();
    if (q.eof()) return u;
    u.existe = true;
    u.histosuspid = q.field(0).asInteger();
    const QString estado = q.field(2).asString().trimmed();
    const QString palabra = estado == QLatin1String("S")   ? QStringLiteral("SUSPENDIDO")
                            : estado == QLatin1String("R") ? QStringLiteral("REINSTALADO")
                                                           : QStringLiteral(" ");
    u.informacion = palabra + QStringLiteral(" el ") + fechaTexto(q.field(1).asDate()) + QStringLiteral(" por Motivo: ") +
                    q.field(5).asString().trimmed();
    u.lectura = q.field(3).asString();
    u.observacion = q.field(4).asString();
    return u;
}

CargosSuspension SubscriberSuspension::leerCargos()
{
    return {{leer("GCODPREFIJOSUS"), leer("GARTICULOSUS"), valorLeido("GVALORSUS")},
            {leer("GCODPREFIJOREC"), leer("GARTICULOREC"), valorLeido("GVALORREC")}};
}

void SubscriberSuspension::grabarCargos(const CargosSuspension& c)
{
    const std::pair<const char*, const QString*> valores[] = {
        {"GCODPREFIJOSUS", &c.suspension.prefijo}, {"GARTICULOSUS", &c.suspension.articulo},
        {"GVALORSUS", &c.suspension.valor},        {"GCODPREFIJOREC", &c.reconexion.prefijo},
        {"GARTICULOREC", &c.reconexion.articulo}, {"GVALORREC", &c.reconexion.valor}};
    for (const auto& [clave, valor] : valores) SettingsStore::GrabaVar(QString::fromLatin1(clave), *valor);
}

std::optional<int> SubscriberSuspension::motivo(const QString& codigo)
{
    if (codigo.trimmed().isEmpty()) return std::nullopt;
    const QString id = RecordWriter::Lockup(codigo.trimmed(), QStringLiteral("MOTIVODEV"), QStringLiteral("CODIGO"),
                                            QStringLiteral("MOTIVODEVID"));
    if (id.isEmpty()) return std::nullopt;
    return id.toInt();
}

bool SubscriberSuspension::registrar(const AccionSuspension& a)
{
    const std::optional<int> motivodevid = motivo(a.motivo);
    if (!motivodevid) {
        ui::dialogs().warning(QStringLiteral("Motivo no Existe"));
        return false;
    }
    db::Connection& c = empresa();
    const db::Value fecsuspend = a.suspender ? db::Value(a.fecha) : db::Value();
    db::Transaction tr(c, QStringLiteral("HISTOSUSP"));
    tr.start();
    try {
        db::Query h(c, QStringLiteral("INSERT INTO HISTOSUSP (TERID, FECHA, MOTIVODEVID, ESTADOSUSP, LECTURA, "
                                      "OBSERVACION, USUARIO) VALUES (:TERID, :FECHA, :MOTIVO, :ESTADO, :LECTURA, "
                                      ":OBSERVACION, :USUARIO)"),
                    &tr);
        h.bind(QStringLiteral("TERID"), a.terid)
            .bind(QStringLiteral("FECHA"), a.fecha)
            .bind(QStringLiteral("MOTIVO"), *motivodevid)
            .bind(QStringLiteral("ESTADO"), a.estado())
            .bind(QStringLiteral("LECTURA"), a.lectura)
            .bind(QStringLiteral("OBSERVACION"), a.observacion)
            .bind(QStringLiteral("USUARIO"), GlobalC().gnomusuario);
        ejecutar(h);
        db::Query s(c, QStringLiteral("UPDATE OR INSERT INTO TERCEROSSELF (TERID, FECSUSPEND) VALUES (:TERID, :FEC) "
                                      "MATCHING (TERID)"),
                    &tr);
        s.bind(QStringLiteral("TERID"), a.terid).bind(QStringLiteral("FEC"), fecsuspend);
        ejecutar(s);
        db::Query t(c, QStringLiteral("UPDATE TERCEROS SET SN_SUSPEND = :SN WHERE TERID = :TERID"), &tr);
        t.bind(QStringLiteral("SN"), a.suspender ? QStringLiteral("S") : QStringLiteral("N"))
            .bind(QStringLiteral("TERID"), a.terid);
        ejecutar(t);
        if (!Lib().CommitTr(tr, false)) throw db::DbError(QStringLiteral("El Tercero sigue bloqueado por otro usuario"));
    } catch (...) {
        Lib().HacerRollback(tr);
        throw;
    }
    const QString nit = RecordWriter::Lockup(QString::number(a.terid), QStringLiteral("TERCEROS"),
                                             QStringLiteral("TERID"), QStringLiteral("NIT"));
    AuditLog::AddLog(QStringLiteral("000"), fechaTexto(a.fecha) + QLatin1Char(' ') + a.palabra() +
                                                QStringLiteral(" por Motivo: ") + a.motivo +
                                                QStringLiteral(" a Tercero: ") + nit.trimmed());
    return true;
}

FacturaCargo SubscriberSuspension::crearFactura(db::Connection& c, const AccionSuspension& a, const CargoFactura& cargo)
{
    const CargoRevisado r = revisar(c, cargo);
    const int sucursal = GlobalC().gsucursal;
    FacturaCargo f;
    db::Transaction tr(c, QStringLiteral("FACTSUSP"));
    tr.start();
    try {
        f.numero = DocumentNumbering::takeNumber(c, tr, sucursal, QStringLiteral("FV"), r.prefijo);
        if (f.numero.isEmpty())
            throw db::DbError(QStringLiteral("La numeración de facturas del prefijo ") + r.prefijo +
                              QStringLiteral(" sigue bloqueada por otro usuario. No se Genera la Factura"));
        db::Query k(c, QStringLiteral("INSERT INTO KARDEX (CODCOMP, CODPREFIJO, NUMERO, FECHA, FECVENCE, OBSERV, PERIODO, "
                                      "CENID, AREADID, SUCID, CLIENTE, VENDEDOR, DESPACHAR_A, FORMAPAGO) VALUES ('FV', "
                                      ":PREFIJO, :NUMERO, :FECHA, :FECHA, :OBSERV, :PERIODO, 1, 1, :SUCID, :TERID, "
                                      ":TERID, :TERID, 'CR') RETURNING KARDEXID"),
                    &tr);
        k.bind(QStringLiteral("PREFIJO"), r.prefijo)
            .bind(QStringLiteral("NUMERO"), f.numero)
            .bind(QStringLiteral("FECHA"), QDateTime(a.fecha, QTime(0, 0)))
            .bind(QStringLiteral("OBSERV"), a.suspender ? QStringLiteral(" FACTURA - SUSPENSION DEL SERVICIO ")
                                                        : QStringLiteral(" FACTURA - RECONEXION DEL SERVICIO "))
            .bind(QStringLiteral("PERIODO"), QStringLiteral("%1").arg(a.fecha.month(), 2, 10, QLatin1Char('0')))
            .bind(QStringLiteral("SUCID"), sucursal)
            .bind(QStringLiteral("TERID"), a.terid);
        try {
            k.open();
        } catch (const db::DbError& e) {
            throw db::DbError(QStringLiteral("Factura con N° ") + f.numero +
                              QStringLiteral(" no se Creo Correctamente  !!! Posible Numero de Factura Duplicado ") +
                              QChar(13) + QStringLiteral(" Por Favor Revisar el Consecutivo de la Facturacion ") +
                              QChar(10) + e.text());
        }
        f.kardexid = k.field(0).asInteger();
        db::Query d(c, QStringLiteral("INSERT INTO DEKARDEX (KARDEXID, MATID, BODID, PRIORIDAD, TIPUND, CANLISTA, CANMAT, "
                                      "PRECIOLISTA, PRECIOVTA, PRECIOBASE, PRECIONETO, PARCVTA, PRECIOIVA) VALUES "
                                      "(:KARDEXID, :MATID, 1, 5, 'D', 1, 1, :V, :V, :V, :V, :V, 0)"),
                    &tr);
        d.bind(QStringLiteral("KARDEXID"), f.kardexid).bind(QStringLiteral("MATID"), r.matid).bind(QStringLiteral("V"), r.valor);
        try {
            d.exec();
        } catch (const db::DbError& e) {
            throw db::DbError(QStringLiteral("El Detalle con el Articulo ") + r.descripcion +
                              QStringLiteral(" de la Factura con N° ") + f.numero +
                              QStringLiteral(" no se Creo Correctamente  !!! ") + QChar(10) + e.text());
        }
        if (!Lib().CommitTr(tr, false))
            throw db::DbError(QStringLiteral("La Factura con N° ") + f.numero + QStringLiteral(" no se pudo guardar"));
    } catch (...) {
        Lib().HacerRollback(tr);
        throw;
    }
    return f;
}

FacturaCargo SubscriberSuspension::facturar(const AccionSuspension& a, const CargoFactura& cargo)
{
    const FacturaCargo f = crearFactura(empresa(), a, cargo);
    if (!GlobalF().AsentarVta(QString::number(f.kardexid), true, true, false, true))
        ui::dialogs().warning(QStringLiteral("La Factura con N° ") + f.numero +
                              QStringLiteral(" quedó guardada sin asentar: asiéntela desde la facturación"));
    return f;
}

std::pair<int, QString> SubscriberSuspension::ultimaObservacion(int terid)
{
    db::Query q(empresa(), QStringLiteral("SELECT FIRST 1 HISTOSUSPID, OBSERVACION FROM HISTOSUSP WHERE TERID = :TERID "
                                          "ORDER BY HISTOSUSPID DESC"));
    q.bind(QStringLiteral("TERID"), terid).open();
    if (q.eof()) return {0, QString()};
    return {q.field(0).asInteger(), q.field(1).asString()};
}

void SubscriberSuspension::editarObservacion(int histosuspid, const QString& observacion)
{
    db::Query q(empresa(), QStringLiteral("UPDATE HISTOSUSP SET OBSERVACION = :OBS WHERE HISTOSUSPID = :ID"));
    q.bind(QStringLiteral("OBS"), observacion).bind(QStringLiteral("ID"), histosuspid);
    Lib().ExecSQLConReintentosOError(q, kIntentos);
}

}  // namespace qor
