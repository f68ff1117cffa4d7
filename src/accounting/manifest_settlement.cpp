#include "accounting/manifest_settlement.h"

#include <QDate>
#include <stdexcept>
#include <vector>

#include "accounting/api/voucher_posting.h"
#include "accounting/posting_messages.h"
#include "core/lib/lib.h"
#include "core/lib/period_names.h"
#include "core/services/audit_log.h"
#include "core/services/service_cities.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/progress.h"
#include "platform/ui/silent_abort.h"

namespace qor {

namespace {

constexpr int kIntentos = 10;

// A refusal already reported: the generation stops with false.
struct Rechazo {};

struct Pago {
    int reciboid = 0;
    QString prefijo, numero, detalle;
    QDate fecha;
    db::Value terid;
};

struct Sucursal {
    QString codigo, nombre;
    db::Value cxp, ingresosRecibidos, anticipos, retFte, retIca, retCree;
    db::Value descuentos[6];
};

class Liquidacion {
public:
    Liquidacion(TGlobalC& g, db::Transaction& tr, int manifiid, bool modo, bool prog)
        : g_(g), c_(DatosCAux().IBCBDActual), tr_(tr), manifiid_(manifiid), modo_(modo), prog_(prog)
    {
    }

    void leerPago(int reciboid);
    const Pago& pago() const { return pago_; }
    bool generar();

private:
    db::Query consulta(const QString& sql) { return db::Query(c_, sql, &tr_); }
    void ejecutar(db::Query& q) { Lib().ExecSQLConReintentosOError(q, kIntentos); }
    [[noreturn]] void rechazar(const QString& linea)
    {
        asiento::advertir(linea);
        throw Rechazo{};
    }
    QString leerSetting(const char* clave) { return SettingsStore::LeeVar(QString::fromLatin1(clave)).trimmed(); }

    db::Query leerManifiesto();
    // The freight and its adjustment less their withholdings: what the manifest owes once accrued.
    double netoCausado(const db::Query& m) const;
    double totalAPagar(const db::Query& m) const;
    bool comprobanteExiste();
    int insertarCabecera(double total, const db::Value& beneficiario);
    QString textoLinea(const db::Query& m) const;
    Sucursal leerSucursal(const db::Query& m);
    void lineasDelManifiesto(const db::Query& m);
    void anticipos(const db::Query& m, const Sucursal& s, const QString& texto, const db::Value& cenid);
    void lineaBanco(double total);
    void linea(const db::Value& pucid, double valor, const QString& tipocd, const db::Value& terid, const QString& texto,
               const QString& tipdoc, const QString& nrodoc, const db::Value& cenid, const db::Value& baseret = {},
               const db::Value& porcret = {});
    void marcarManifiestos(const db::Query& m, int movid);

    TGlobalC& g_;
    db::Connection& c_;
    db::Transaction& tr_;
    int manifiid_;
    bool modo_;
    bool prog_;
    Pago pago_;
    int movid_ = 0;
    QString ultimoTexto_;
    db::Value ultimoCentro_;
};

double numero(const db::Query& q, const QString& columna)
{
    return q.field(columna).asFloat();
}

double numero(const db::Query& q, const char* columna)
{
    return numero(q, QString::fromLatin1(columna));
}

void Liquidacion::leerPago(int reciboid)
{
    db::Query q = consulta(
        QStringLiteral("SELECT RECIBOID, CODPREFIJO, NUMERO, DETALLE, FECHA, TERID FROM RECIBO WHERE RECIBOID = :ID"));
    q.bind(QStringLiteral("ID"), reciboid).open();
    if (q.eof()) throw db::DbError(QStringLiteral("No existe el Recibo %1").arg(reciboid));
    pago_.reciboid = q.field(0).asInteger();
    pago_.prefijo = q.field(1).asString().trimmed();
    pago_.numero = q.field(2).asString().trimmed();
    pago_.detalle = q.field(3).asString();
    pago_.fecha = q.field(4).isNull() ? QDate() : q.field(4).asDate();
    pago_.terid = q.field(5);
}

db::Query Liquidacion::leerManifiesto()
{
    // the origin and destination: the service's city codes while its token is held, else CIUDANE
    const bool servicio = ServiceCities::modoCiudadesServicio();
    const QString ciudades = servicio ? QStringLiteral("M.CODCIUDADAPIDADO AS ORIGEN, M.CODCIUDADAPID AS DESTINO ")
                                      : QStringLiteral("CO.NOMBRE AS ORIGEN, CD.NOMBRE AS DESTINO ");
    db::Query q = consulta(
        QStringLiteral("SELECT M.MANIFIID, M.NROMANIFI, M.PLACA, M.NVIAJE, M.BENEFICIARIO, M.CONDUCTOR, M.TENEDOR, "
                       "M.PROPIETARIO, M.CENID, M.VRFLETE, M.AJUSTEFLETE, M.VRRFTE, M.VRRICA, M.VRRCREE, M.RETFTE, "
                       "M.RETICA, M.RETCREE, M.AJUSVRRFTE, M.AJUSVRRICA, M.AJUSVRRCREE, M.DESCTO1, M.DESCTO2, M.DESCTO3, "
                       "M.DESCTO4, M.DESCTO5, M.DESCTO6, M.VRANTICIPO, ") +
        ciudades +
        QStringLiteral("FROM MANIFIESTO M LEFT JOIN CIUDANE CO ON CO.CIUDANEID = M.CIUDADO "
                       "LEFT JOIN CIUDANE CD ON CD.CIUDANEID = M.CIUDADD WHERE M.MANIFIID = :ID"));
    q.bind(QStringLiteral("ID"), manifiid_).open();
    return q;
}

double Liquidacion::netoCausado(const db::Query& m) const
{
    return (numero(m, "VRFLETE") - numero(m, "VRRFTE") - numero(m, "VRRCREE") - numero(m, "VRRICA")) +
           (numero(m, "AJUSTEFLETE") - numero(m, "AJUSVRRICA") - numero(m, "AJUSVRRCREE") - numero(m, "AJUSVRRFTE"));
}

double Liquidacion::totalAPagar(const db::Query& m) const
{
    double descuentos = 0;
    for (const char* d : {"DESCTO1", "DESCTO2", "DESCTO3", "DESCTO4", "DESCTO5", "DESCTO6"}) descuentos += numero(m, d);
    const double anticipo = numero(m, "VRANTICIPO");
    if (g_.gcausarmanifi) return netoCausado(m) - (descuentos + anticipo);
    return numero(m, "VRFLETE") + numero(m, "AJUSTEFLETE") -
           (descuentos + anticipo + numero(m, "VRRFTE") + numero(m, "VRRCREE") + numero(m, "VRRICA"));
}

bool Liquidacion::comprobanteExiste()
{
    db::Query q = consulta(QStringLiteral("SELECT COUNT(*) FROM MOVI WHERE CODCOMP = 'CE' AND CODPREFIJO = :PREFIJO "
                                          "AND NUMERO = :NUMERO AND SUCID = :SUCID"));
    q.bind(QStringLiteral("PREFIJO"), pago_.prefijo)
        .bind(QStringLiteral("NUMERO"), pago_.numero)
        .bind(QStringLiteral("SUCID"), g_.gsucursal)
        .open();
    return q.field(0).asInteger() > 0;
}

int Liquidacion::insertarCabecera(double total, const db::Value& beneficiario)
{
    db::Query q = consulta(
        QStringLiteral("INSERT INTO MOVI (CODCOMP, CODPREFIJO, NUMERO, OBS, FECHA, TOTDB, TOTCR, PERIODO, AREADID, SUCID, "
                       "IMPORTADO, USUARIO) VALUES ('CE', :PREFIJO, :NUMERO, :OBS, :FECHA, :TOTAL, :TOTAL, :PERIODO, 1, "
                       ":SUCID, 'S', :USUARIO) RETURNING MOVID"));
    q.bind(QStringLiteral("PREFIJO"), pago_.prefijo)
        .bind(QStringLiteral("NUMERO"), pago_.numero)
        .bind(QStringLiteral("OBS"), pago_.detalle)
        .bind(QStringLiteral("FECHA"), pago_.fecha.isValid() ? db::Value(pago_.fecha) : db::Value())
        .bind(QStringLiteral("TOTAL"), total)
        .bind(QStringLiteral("PERIODO"), pago_.fecha.isValid()
                                             ? periodoDePosicion(pago_.fecha.month())
                                             : QString())
        .bind(QStringLiteral("SUCID"), g_.gsucursal)
        .bind(QStringLiteral("USUARIO"), g_.gnomusuario);
    ejecutar(q);
    const int movid = q.field(0).asInteger();
    db::Query self = consulta(QStringLiteral("UPDATE OR INSERT INTO MOVISELF (MOVID, FECHA, BENEFICIARIO) "
                                             "VALUES (:MOVID, :FECHA, :BENEFICIARIO) MATCHING (MOVID)"));
    self.bind(QStringLiteral("MOVID"), movid)
        .bind(QStringLiteral("FECHA"), pago_.fecha.isValid() ? db::Value(pago_.fecha) : db::Value())
        .bind(QStringLiteral("BENEFICIARIO"), beneficiario);
    ejecutar(self);
    return movid;
}

QString Liquidacion::textoLinea(const db::Query& m) const
{
    QString origen = m.field(QStringLiteral("ORIGEN")).asString().trimmed();
    QString destino = m.field(QStringLiteral("DESTINO")).asString().trimmed();
    if (ServiceCities::modoCiudadesServicio()) {
        if (auto ciudad = ServiceCities::ciudadServicio(origen)) origen = ciudad->nombre;
        if (auto ciudad = ServiceCities::ciudadServicio(destino)) destino = ciudad->nombre;
    }
    const QString nro = m.field(QStringLiteral("NROMANIFI")).asString().trimmed();
    const QString ruta = origen + QStringLiteral(" - ") + destino;
    QString texto =
        SettingsStore::LeeVar(QStringLiteral("GMANIF_GEMPVENEZUELA")).trimmed() == QLatin1String("S")
            ? QStringLiteral("Preliquidación No. ") + pago_.prefijo + QLatin1Char(' ') + nro + QLatin1Char(' ') + ruta
            : QStringLiteral("Manifiesto de Carga No. ") + pago_.prefijo + QLatin1Char(' ') + nro +
                  QStringLiteral(" Placa:") + m.field(QStringLiteral("PLACA")).asString().trimmed() + QLatin1Char(' ') +
                  ruta;
    const QString viaje = m.field(QStringLiteral("NVIAJE")).asString().trimmed();
    if (!viaje.isEmpty()) texto += QStringLiteral(" Viaje:") + viaje;
    return texto;
}

Sucursal Liquidacion::leerSucursal(const db::Query& m)
{
    db::Query q = consulta(
        QStringLiteral("SELECT S.CODSUC, S.NOMSUC, S.CTACXP, S.CTACARINGREC, S.CTACARANTICIPO, S.CTACARRETFTE, "
                       "S.CTACARRETICA, S.CTACARRETCREE, S.CTACARDCTO1, S.CTACARDCTO2, S.CTACARDCTO3, S.CTACARDCTO4, "
                       "S.CTACARDCTO5, S.CTACARDCTO6 FROM SUCURSAL S WHERE S.SUCID = (SELECT FIRST 1 R.SUCID "
                       "FROM REMESA R JOIN DEREMESA D ON D.REMESAID = R.REMESAID "
                       "JOIN DEMANIFI DM ON DM.DEREMESAID = D.DEREMESAID WHERE DM.MANIFIID = :ID)"));
    q.bind(QStringLiteral("ID"), m.field(QStringLiteral("MANIFIID"))).open();
    if (q.eof())
        rechazar(QStringLiteral("El Manifiesto Número ") + m.field(QStringLiteral("NROMANIFI")).asString().trimmed() +
                 QStringLiteral(" No Tiene Sucursal !!."));
    Sucursal s;
    s.codigo = q.field(0).asString().trimmed();
    s.nombre = q.field(1).asString().trimmed();
    s.cxp = q.field(2);
    s.ingresosRecibidos = q.field(3);
    s.anticipos = q.field(4);
    s.retFte = q.field(5);
    s.retIca = q.field(6);
    s.retCree = q.field(7);
    for (int i = 0; i < 6; ++i) s.descuentos[i] = q.field(8 + i);
    return s;
}

void Liquidacion::linea(const db::Value& pucid, double valor, const QString& tipocd, const db::Value& terid,
                        const QString& texto, const QString& tipdoc, const QString& nrodoc, const db::Value& cenid,
                        const db::Value& baseret, const db::Value& porcret)
{
    // a line without its account would go unseen by the posting's checks
    if (pucid.isNull() || pucid.asLargeInt() == 0)
        throw db::DbError(QStringLiteral("Falta la cuenta de una línea del Comprobante: ") + texto);
    db::Query q = consulta(
        QStringLiteral("INSERT INTO DEMOVI (MOVID, PUCID, TIPOCD, VALORTRA, TERID, OBSTRA, TIPDOCUM, NRODOCUM, CENID, "
                       "FUENTERECID, BASERET, PORCRET) VALUES (:MOVID, :PUCID, :TIPOCD, :VALOR, :TERID, :OBS, :TIPDOC, "
                       ":NRODOC, :CENID, :FUENTE, :BASERET, :PORCRET)"));
    q.bind(QStringLiteral("MOVID"), movid_)
        .bind(QStringLiteral("PUCID"), pucid)
        .bind(QStringLiteral("TIPOCD"), tipocd)
        .bind(QStringLiteral("VALOR"), LibRounding::redondea(valor, 2))
        .bind(QStringLiteral("TERID"), terid)
        .bind(QStringLiteral("OBS"), texto)
        .bind(QStringLiteral("TIPDOC"), tipdoc)
        .bind(QStringLiteral("NRODOC"), nrodoc)
        .bind(QStringLiteral("CENID"), cenid)
        .bind(QStringLiteral("FUENTE"), g_.gidfuen00.isEmpty() ? db::Value() : db::Value(g_.gidfuen00.toInt()))
        .bind(QStringLiteral("BASERET"), baseret)
        .bind(QStringLiteral("PORCRET"), porcret);
    ejecutar(q);
}

void Liquidacion::lineasDelManifiesto(const db::Query& m)
{
    const QString texto = textoLinea(m);
    const Sucursal s = leerSucursal(m);
    if (!g_.gcausarmanifi) {
        if (s.ingresosRecibidos.isNull())
            rechazar(QStringLiteral("No Existe Cuenta de Ingresos Recibidos en la sucursal ") + s.codigo + QStringLiteral(" !!"));
        if (s.anticipos.isNull())
            rechazar(QStringLiteral("No Existe Cuenta de Anticipos en la sucursal ") + s.codigo + QStringLiteral(" !!"));
    }
    const db::Value cenManifiesto = m.field(QStringLiteral("CENID"));
    const db::Value cenid = g_.gmancen && !cenManifiesto.isNull() ? cenManifiesto : db::Value(1);
    const QString nro = m.field(QStringLiteral("NROMANIFI")).asString().trimmed();
    const auto lineaPago = [&](const db::Value& pucid, double valor, const QString& tipocd, const db::Value& base = {},
                               const db::Value& porc = {}) {
        linea(pucid, valor, tipocd, pago_.terid, texto, pago_.prefijo, nro, cenid, base, porc);
    };

    const double flete = numero(m, "VRFLETE");
    if (g_.gcausarmanifi) {
        lineaPago(s.cxp, netoCausado(m), QStringLiteral("D"));
    } else {
        lineaPago(s.ingresosRecibidos, flete, QStringLiteral("D"));
        const struct {
            const char* valor;
            const char* porcentaje;
            const db::Value& cuenta;
        } retenciones[] = {{"VRRFTE", "RETFTE", s.retFte}, {"VRRICA", "RETICA", s.retIca}, {"VRRCREE", "RETCREE", s.retCree}};
        for (const auto& r : retenciones) {
            const double valor = numero(m, r.valor);
            if (valor > 0) lineaPago(r.cuenta, valor, QStringLiteral("C"), flete, m.field(QString::fromLatin1(r.porcentaje)));
        }
    }
    for (int n = 0; n < 6; ++n) {
        const double d = LibRounding::redondea(numero(m, QStringLiteral("DESCTO%1").arg(n + 1)), 2);
        if (d > 0) lineaPago(s.descuentos[n], d, QStringLiteral("C"));
        else if (d < 0) lineaPago(s.descuentos[n], -d, QStringLiteral("D"));
    }
    if (numero(m, "VRANTICIPO") > 0) anticipos(m, s, texto, cenid);
    ultimoTexto_ = texto;
    ultimoCentro_ = cenid;
}

void Liquidacion::anticipos(const db::Query& m, const Sucursal& s, const QString& texto, const db::Value& cenid)
{
    // the advance lines go to the driver, the owner or the holder, as the company issues its documents
    const QString tipo = g_.gGenDocCarga.trimmed();
    const db::Value tercero = m.field(tipo == QLatin1String("C")   ? QStringLiteral("CONDUCTOR")
                                      : tipo == QLatin1String("T") ? QStringLiteral("TENEDOR")
                                                                   : QStringLiteral("PROPIETARIO"));
    const QString nro = m.field(QStringLiteral("NROMANIFI")).asString().trimmed();
    const db::Value id = m.field(QStringLiteral("MANIFIID"));
    // only advance receipts that were posted and not voided were paid
    const QString recibos = QStringLiteral("FROM RECIBO R JOIN DERECIBO D ON D.RECIBOID = R.RECIBOID "
                                           "JOIN CONCEPTO C ON C.CONCID = D.CONCID ");
    const QString condicion = QStringLiteral(" WHERE C.CODIGO LIKE 'EA%' AND R.FECASENT IS NOT NULL AND R.FECANULADO IS NULL "
                                             "AND R.MANIFIID = :ID");
    if (leerSetting("GCAUSANTCONPCAR") == QLatin1String("S")) {
        db::Query q = consulta(QStringLiteral("SELECT P.PUCID, C.CODIGO, D.VALOR ") + recibos +
                               QStringLiteral("LEFT JOIN PLANCUENTAS P ON P.PUCID = C.CTAVAL") + condicion +
                               QStringLiteral(" ORDER BY D.DRECIBOID"));
        q.bind(QStringLiteral("ID"), id).open();
        for (q.first(); !q.eof(); q.next()) {
            if (q.field(0).isNull()) {
                const QString aviso = QStringLiteral("Debe Configurar la Cuenta del Concepto ") + q.field(1).asString().trimmed();
                asiento::reportar(aviso, aviso, prog_);
                throw std::runtime_error(aviso.toStdString());
            }
            linea(q.field(0), q.field(2).asFloat(), QStringLiteral("C"), tercero, texto, pago_.prefijo, nro, cenid);
        }
        return;
    }
    db::Query q = consulta(QStringLiteral("SELECT SUM(D.VALOR), R.SUCID ") + recibos + condicion +
                           QStringLiteral(" GROUP BY R.SUCID"));
    q.bind(QStringLiteral("ID"), id).open();
    for (q.first(); !q.eof(); q.next())
        linea(s.anticipos, q.field(0).asFloat(), QStringLiteral("C"), tercero, texto, pago_.prefijo, nro, cenid);
}

void Liquidacion::lineaBanco(double total)
{
    db::Query q = consulta(QStringLiteral("SELECT FIRST 1 B.PUCID, F.TIPDOCUM, F.DOCUMENTO FROM DERECIFP F "
                                          "JOIN BANCO B ON B.BCOID = F.BCOID WHERE F.RECIBOID = :ID "
                                          "AND COALESCE(TRIM(B.CODIGO), '') NOT LIKE '%BEA' ORDER BY F.DRECIFPID"));
    q.bind(QStringLiteral("ID"), pago_.reciboid).open();
    linea(q.field(0), total, QStringLiteral("C"), pago_.terid, ultimoTexto_, q.field(1).asString().trimmed(),
          q.field(2).asString().trimmed(), ultimoCentro_);
}

void Liquidacion::marcarManifiestos(const db::Query& m, int movid)
{
    db::Query q = consulta(QStringLiteral("UPDATE MANIFIESTO SET FECHALIQ = :FECHA, NRORECIBO = :NRORECIBO, "
                                          "RECIBOID = :RECIBOID, MOVID = :MOVID WHERE MANIFIID = :ID"));
    q.bind(QStringLiteral("FECHA"), pago_.fecha.isValid() ? db::Value(pago_.fecha) : db::Value())
        .bind(QStringLiteral("NRORECIBO"), pago_.prefijo + pago_.numero)
        .bind(QStringLiteral("RECIBOID"), pago_.reciboid)
        .bind(QStringLiteral("MOVID"), movid)
        .bind(QStringLiteral("ID"), m.field(QStringLiteral("MANIFIID")));
    ejecutar(q);
    AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Actualizar Manifiesto No. ") +
                                                m.field(QStringLiteral("NROMANIFI")).asString().trimmed() +
                                                QStringLiteral(" al Regenerar Comprobante a Contabilidad"));
}

bool Liquidacion::generar()
{
    db::Query m = leerManifiesto();
    if (m.eof()) throw db::DbError(QStringLiteral("No existe el Manifiesto %1").arg(manifiid_));
    double total = 0;
    for (m.first(); !m.eof(); m.next()) total += totalAPagar(m);
    total = LibRounding::redondea(total, 2);

    ui::ProgressScope progreso(QStringLiteral("Generando Comprobante de Contabilidad ..."), 10);
    ui::progress().setItem(QStringLiteral("Un momento por favor..."));
    if (comprobanteExiste()) {
        db::Query s = consulta(QStringLiteral("SELECT NOMSUC FROM SUCURSAL WHERE SUCID = :SUCID"));
        s.bind(QStringLiteral("SUCID"), g_.gsucursal).open();
        rechazar(QStringLiteral("El Comprobante de Contabilidad Número ") + pago_.prefijo + QLatin1Char(' ') + pago_.numero +
                 QStringLiteral(" de la Sucursal ") + s.field(0).asString().trimmed() + QStringLiteral(" ya Existe!!."));
    }
    progreso.step();
    m.first();
    movid_ = insertarCabecera(total, m.field(QStringLiteral("BENEFICIARIO")));
    progreso.step();
    for (m.first(); !m.eof(); m.next()) lineasDelManifiesto(m);
    progreso.setPosition(7);
    if (!LibRounding::esCero(total)) lineaBanco(total);
    progreso.step();

    if (!VoucherPosting::Asentar(QString::number(movid_), modo_, prog_, &tr_))
        rechazar(QStringLiteral("Ocurrieron Advertencias al Asentar el Comprobante del Recibo Número ") + pago_.numero +
                 QStringLiteral(" Revisar Recibo !!."));
    progreso.step();

    for (m.first(); !m.eof(); m.next()) marcarManifiestos(m, movid_);
    m.first();
    if (!m.eof()) {
        db::Query r = consulta(QStringLiteral("UPDATE RECIBO SET MANIFIID = :ID WHERE RECIBOID = :RECIBOID"));
        r.bind(QStringLiteral("ID"), m.field(QStringLiteral("MANIFIID"))).bind(QStringLiteral("RECIBOID"), pago_.reciboid);
        ejecutar(r);
    }
    progreso.step();
    return true;
}

}  // namespace

bool ManifestSettlement::GenCELiqConta(const QString& vmanifiid, bool vmodo, bool vprog, const QString& vreciboid,
                                       db::Transaction* tr)
{
    TGlobalC& g = GlobalC();
    Liquidacion liq(g, tr ? *tr : g.IBCTD, vmanifiid.trimmed().toInt(), vmodo, vprog);
    try {
        liq.leerPago(vreciboid.trimmed().toInt());
        return liq.generar();
    } catch (const Rechazo&) {
        return false;
    } catch (const ui::SilentAbort&) {
        throw;  // a supervisor refused an authorisation: the caller stops without a message
    } catch (const std::exception&) {
        asiento::advertir(QStringLiteral("Ocurrieron Advertencias al Generar Recibo Número ") + liq.pago().numero +
                          QStringLiteral(" Revisar Recibo !!."));
        return false;
    }
}

}  // namespace qor
