#include "accounting/summary_vouchers.h"

#include <cmath>
#include <vector>

#include "accounting/account_codes.h"
#include "core/lib/lib.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/query.h"

namespace qor {

namespace {

constexpr int kIntentos = 10;

// Accounts whose lines may be netted: not withholding accounts.
const QString kSinRetencion = QStringLiteral(" AND COALESCE(P.RETTIPO, '') IN ('N', '')");
const QString kSinTercero = QStringLiteral(" AND COALESCE(P.MANEJATERC, '') IN ('N', '')");
const QString kConTercero = QStringLiteral(" AND P.MANEJATERC = 'S'");

// A statement of the summary: retried while the lines are locked, and an error when they stay
// locked, so the caller's transaction is rolled back rather than left with a partial summary.
void ejecutar(db::Query& q)
{
    Lib().ExecSQLConReintentosOError(q, kIntentos);
}

// How one pass groups the voucher's lines and what the new line of each group carries.
struct Pasada {
    QString filtro;              // fixed conditions on the account (alias P)
    bool porTercero = true;      // TERID is a key
    bool porArea = true;         // AREADID is a key (else the new line has no area)
    bool porDocumento = false;   // TIPDOCUM and NRODOCUM are keys
    bool soloRepetidos = false;  // only groups of more than one line
    // the new line
    db::Value terceroFijo;       // the third party of every new line; null: the group's
    bool documentoDado = false;  // TIPDOCUM/NRODOCUM = prefijo/numero; else, by document, the
                                 // group's own document; neither: empty texts
    QString prefijo, numero;
    bool signoYTexto = false;    // SIGNO and OBSTRA are written
    QString obs;
};

struct Grupo {
    db::Value pucid, cenid, fuente, terid, area, tipdoc, nrodoc;
    double neto = 0;
    db::Value netoNiif;  // null when no line of the group has an IFRS amount
};

class Resumidor {
public:
    Resumidor(db::Connection& c, db::Transaction* tr, int movid) : c_(c), tr_(tr), movid_(movid) {}

    void fijarSignos()
    {
        for (const char* sql : {"UPDATE DEMOVI SET SIGNO = 1 WHERE TIPOCD = 'D' AND MOVID = :MOVID",
                                "UPDATE DEMOVI SET SIGNO = -1 WHERE TIPOCD = 'C' AND MOVID = :MOVID"}) {
            db::Query q(c_, QString::fromLatin1(sql), tr_);
            q.bind(QStringLiteral("MOVID"), movid_);
            ejecutar(q);
        }
    }

    QString observacion()
    {
        db::Query q(c_, QStringLiteral("SELECT OBS FROM MOVI WHERE MOVID = :MOVID"), tr_);
        q.bind(QStringLiteral("MOVID"), movid_).open();
        return q.field(0).asString();
    }

    // Every group of the pass is read before any line is replaced; then all the groups'
    // lines go and their new lines come in, so no new line is taken for a line of another group.
    void resumir(const Pasada& p)
    {
        const std::vector<Grupo> grupos = leerGrupos(p);
        for (const Grupo& g : grupos) borrar(p, g);
        for (const Grupo& g : grupos) insertar(p, g);
    }

private:
    std::vector<Grupo> leerGrupos(const Pasada& p)
    {
        QString columnas = QStringLiteral("D.PUCID, D.CENID, D.FUENTERECID");
        if (p.porTercero) columnas += QStringLiteral(", D.TERID");
        if (p.porArea) columnas += QStringLiteral(", D.AREADID");
        if (p.porDocumento) columnas += QStringLiteral(", COALESCE(D.TIPDOCUM, ''), COALESCE(D.NRODOCUM, '')");
        const int llaves = 3 + int(p.porTercero) + int(p.porArea) + 2 * int(p.porDocumento);
        QStringList posiciones;
        for (int i = 1; i <= llaves; ++i) posiciones << QString::number(i);
        QString sql = QStringLiteral("SELECT ") + columnas +
                      QStringLiteral(", SUM(D.VALORTRA * D.SIGNO * 100) / 100, SUM(D.VALORTRANIIF * D.SIGNO * 100) / 100 "
                                     "FROM DEMOVI D JOIN PLANCUENTAS P ON P.PUCID = D.PUCID WHERE D.MOVID = :MOVID") +
                      p.filtro + QStringLiteral(" GROUP BY ") + posiciones.join(QStringLiteral(", "));
        if (p.soloRepetidos) sql += QStringLiteral(" HAVING COUNT(*) > 1");
        db::Query q(c_, sql, tr_);
        q.bind(QStringLiteral("MOVID"), movid_).open();
        std::vector<Grupo> grupos;
        grupos.reserve(std::size_t(q.recordCount()));
        for (q.first(); !q.eof(); q.next()) {
            int i = 0;
            Grupo g;
            g.pucid = q.field(i++);
            g.cenid = q.field(i++);
            g.fuente = q.field(i++);
            if (p.porTercero) g.terid = q.field(i++);
            if (p.porArea) g.area = q.field(i++);
            if (p.porDocumento) {
                g.tipdoc = q.field(i++);
                g.nrodoc = q.field(i++);
            }
            g.neto = LibRounding::redondea(q.field(i++).asFloat(), 2);
            const db::Value niif = q.field(i++);
            if (!niif.isNull()) g.netoNiif = LibRounding::redondea(niif.asFloat(), 2);
            grupos.push_back(std::move(g));
        }
        return grupos;
    }

    void borrar(const Pasada& p, const Grupo& g)
    {
        QString sql = QStringLiteral("DELETE FROM DEMOVI D WHERE D.MOVID = :MOVID AND D.PUCID = :PUCID "
                                     "AND D.CENID IS NOT DISTINCT FROM :CENID AND D.FUENTERECID IS NOT DISTINCT FROM :FUENTE");
        if (p.porTercero) sql += QStringLiteral(" AND D.TERID IS NOT DISTINCT FROM :TERID");
        if (p.porArea) sql += QStringLiteral(" AND D.AREADID IS NOT DISTINCT FROM :AREA");
        if (p.porDocumento)
            sql += QStringLiteral(" AND COALESCE(D.TIPDOCUM, '') = :TIPDOC AND COALESCE(D.NRODOCUM, '') = :NRODOC");
        db::Query q(c_, sql, tr_);
        q.bind(QStringLiteral("MOVID"), movid_)
            .bind(QStringLiteral("PUCID"), g.pucid)
            .bind(QStringLiteral("CENID"), g.cenid)
            .bind(QStringLiteral("FUENTE"), g.fuente);
        if (p.porTercero) q.bind(QStringLiteral("TERID"), g.terid);
        if (p.porArea) q.bind(QStringLiteral("AREA"), g.area);
        if (p.porDocumento) q.bind(QStringLiteral("TIPDOC"), g.tipdoc).bind(QStringLiteral("NRODOC"), g.nrodoc);
        ejecutar(q);
    }

    void insertar(const Pasada& p, const Grupo& g)
    {
        const bool debito = g.neto > 0;
        const int signo = debito ? 1 : -1;
        db::Value tipdoc = QString(), nrodoc = QString();
        if (p.documentoDado) {
            tipdoc = p.prefijo;
            nrodoc = p.numero;
        } else if (p.porDocumento) {
            tipdoc = g.tipdoc;
            nrodoc = g.nrodoc;
        }
        db::Query q(c_,
                    QStringLiteral("INSERT INTO DEMOVI (MOVID, PUCID, VALORTRA, VALORTRANIIF, TERID, TIPDOCUM, NRODOCUM, "
                                   "CENID, FUENTERECID, AREADID, TIPOCD, SIGNO, OBSTRA) VALUES (:MOVID, :PUCID, :VALOR, "
                                   ":NIIF, :TERID, :TIPDOC, :NRODOC, :CENID, :FUENTE, :AREA, :TIPOCD, :SIGNO, :OBS)"),
                    tr_);
        q.bind(QStringLiteral("MOVID"), movid_)
            .bind(QStringLiteral("PUCID"), g.pucid)
            .bind(QStringLiteral("VALOR"), std::abs(g.neto))
            // the IFRS net keeps its difference on the side the local net chose
            .bind(QStringLiteral("NIIF"), g.netoNiif.isNull() ? db::Value() : db::Value(g.netoNiif.asFloat() * signo))
            .bind(QStringLiteral("TERID"), p.terceroFijo.isNull() ? g.terid : p.terceroFijo)
            .bind(QStringLiteral("TIPDOC"), tipdoc)
            .bind(QStringLiteral("NRODOC"), nrodoc)
            .bind(QStringLiteral("CENID"), g.cenid)
            .bind(QStringLiteral("FUENTE"), g.fuente)
            .bind(QStringLiteral("AREA"), p.porArea ? g.area : db::Value())
            .bind(QStringLiteral("TIPOCD"), debito ? QStringLiteral("D") : QStringLiteral("C"))
            .bind(QStringLiteral("SIGNO"), p.signoYTexto ? db::Value(signo) : db::Value())
            .bind(QStringLiteral("OBS"), p.signoYTexto ? db::Value(p.obs) : db::Value());
        ejecutar(q);
    }

    db::Connection& c_;
    db::Transaction* tr_;
    int movid_;
};

int idComprobante(const QString& movid)
{
    return movid.trimmed().toInt();
}

// A pass whose new lines carry the given document.
Pasada pasadaConDocumento(const QString& prefijo, const QString& numero)
{
    Pasada p;
    p.documentoDado = true;
    p.prefijo = prefijo;
    p.numero = numero;
    return p;
}

// The variants of one pass: the signs, then the pass.
void resumirUnaVez(db::Connection& c, db::Transaction* tr, const QString& movid, const Pasada& p)
{
    Resumidor r(c, tr, idComprobante(movid));
    r.fijarSignos();
    r.resumir(p);
}

}  // namespace

void SummaryVouchers::compres(const QString& movid, const QString& prefijo, const QString& numero, const QString& vcontrol,
                              db::Transaction* tr)
{
    Resumidor r(DatosCAux().IBCBDActual, tr, idComprobante(movid));
    const QString rango = cuentas::condicionRango(vcontrol);
    r.fijarSignos();
    Pasada p;
    p.obs = r.observacion();
    p.signoYTexto = true;
    p.porDocumento = SettingsStore::LeeVar(QStringLiteral("GGENCOMRESCONXDOC")).trimmed() == QLatin1String("S");
    p.documentoDado = p.porDocumento && (!prefijo.isEmpty() || !numero.isEmpty());
    p.prefijo = prefijo;
    p.numero = numero;

    p.filtro = kSinTercero + kSinRetencion + rango;
    r.resumir(p);

    p.filtro = kConTercero + kSinRetencion + rango;
    p.soloRepetidos = true;
    r.resumir(p);
}

void SummaryVouchers::compresdeting(const QString& movid, const QString& prefijo, const QString& numero,
                                    db::Transaction* tr)
{
    Pasada p = pasadaConDocumento(prefijo, numero);
    p.filtro = kSinTercero + kSinRetencion + QStringLiteral(" AND P.CODIGO NOT LIKE '4%'");
    p.porTercero = false;
    p.terceroFijo = 1;
    resumirUnaVez(DatosCAux().IBCBDActual, tr, movid, p);
}

void SummaryVouchers::compresBDAnterior(const QString& movid, const QString& prefijo, const QString& numero,
                                        db::Transaction* tr)
{
    Pasada p = pasadaConDocumento(prefijo, numero);
    p.filtro = kSinRetencion;
    p.porArea = false;
    resumirUnaVez(DatosCAux().IBCBDAnterior, tr, movid, p);
}

}  // namespace qor
