#include "items/item_stock.h"

#include <QStringList>
#include <cmath>
#include <map>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

bool esS(const char* clave)
{
    return SettingsStore::LeeVar(QString::fromLatin1(clave)) == QLatin1String("S");
}

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

// The code of a warehouse of the company, as it is stored; none when there is no such warehouse.
std::optional<QString> bodegaDeCodigo(const QString& codigo)
{
    db::Query q(empresa(), QStringLiteral("SELECT CODIGO FROM BODEGA WHERE CODIGO = :CODIGO"));
    q.bind(QStringLiteral("CODIGO"), codigo.trimmed()).open();
    if (q.isEmpty()) return std::nullopt;
    return q.field(QStringLiteral("CODIGO")).asString().trimmed();
}

// " AND B.CODIGO IN (:BOD0, :BOD1)" for a set, empty for none. The warehouses go by their
// codes, which the central database shares with the company's, not by their keys.
QString filtroBodegas(const QStringList& bodegas)
{
    if (bodegas.isEmpty()) return {};
    QStringList params;
    for (int i = 0; i < bodegas.size(); ++i) params << QStringLiteral(":BOD%1").arg(i);
    return QStringLiteral(" AND B.CODIGO IN (") + params.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void ligarBodegas(db::Query& q, const QStringList& bodegas)
{
    for (int i = 0; i < bodegas.size(); ++i) q.bind(QStringLiteral("BOD%1").arg(i), bodegas[i]);
}

struct DatosArticulo {
    QString codigo;
    QString grupo;
    double divisor = 1;
};

DatosArticulo datosArticulo(db::Connection& c, int matid)
{
    db::Query q(c, QStringLiteral("SELECT M.CODIGO, M.FACTOR, G.CODIGO AS CODGRUPO FROM MATERIAL M"
                                  " LEFT JOIN GRUPMAT G ON G.GRUPMATID = M.GRUPMATID WHERE M.MATID = :MATID"));
    q.bind(QStringLiteral("MATID"), matid).open();
    DatosArticulo d;
    if (q.isEmpty()) return d;
    d.codigo = q.field(QStringLiteral("CODIGO")).asString().trimmed();
    d.grupo = q.field(QStringLiteral("CODGRUPO")).asString().trimmed();
    // stock in wholesale units when that is the user's default; a factor that is no
    // positive number leaves the retail figure
    const double factor = q.field(QStringLiteral("FACTOR")).asFloat();
    if (GlobalF().gUnidadPred == 1 && factor > 0) d.divisor = factor;
    return d;
}

double tresDecimales(double v)
{
    return std::round(v * 1000) / 1000;
}

// The item's locations by warehouse, joined by ", " and cut to 200 characters.
std::map<int, QString> ubicaciones(int matid)
{
    db::Query q(empresa(), QStringLiteral("SELECT BODID, UBICACION FROM UBICACIONXBOD WHERE MATID = :MATID"
                                          " ORDER BY UBICACIONXBODID"));
    q.bind(QStringLiteral("MATID"), matid).open();
    std::map<int, QStringList> partes;
    for (; !q.eof(); q.next()) {
        const QString u = q.field(QStringLiteral("UBICACION")).asString().trimmed();
        if (!u.isEmpty()) partes[q.field(QStringLiteral("BODID")).asInteger()] << u;
    }
    std::map<int, QString> r;
    for (const auto& [bodid, lista] : partes) r[bodid] = lista.join(QStringLiteral(", ")).left(200);
    return r;
}

std::vector<ExistenciaBodega> filasDe(db::Query& q, double divisor, const std::map<int, QString>* ubica)
{
    std::vector<ExistenciaBodega> filas;
    for (; !q.eof(); q.next()) {
        ExistenciaBodega f;
        f.matid = q.field(QStringLiteral("MATID")).asInteger();
        f.bodid = q.field(QStringLiteral("BODID")).asInteger();
        f.codigo = q.field(QStringLiteral("CODIGO")).asString().trimmed();
        f.nombre = q.field(QStringLiteral("NOMBRE")).asString().trimmed();
        f.valor = tresDecimales(q.field(QStringLiteral("EXISTENC")).asFloat() / divisor);
        if (ubica) {
            const auto it = ubica->find(f.bodid);
            if (it != ubica->end()) f.ubicacion = it->second;
        }
        filas.push_back(f);
    }
    return filas;
}

// The warehouse of the item's last posted movement of the fiscal year in the branch where
// it has a location (the lines found by the item's index, the documents by their key: the
// document conditions are kept off the indexes of KARDEX); on the same date the line's real priority decides (5 on a negative
// quantity counts as 6, 6 to 8 one more), then its priority, document and line.
std::optional<ExistenciaBodega> ultimaUbicacion(int matid, const std::map<int, QString>& ubica)
{
    const int ano = GlobalC().ganofis.trimmed().toInt();
    if (ano <= 0) return std::nullopt;
    db::Query q(empresa(),
                QStringLiteral(
                    "SELECT FIRST 1 D.BODID, B.CODIGO, B.NOMBRE,"
                    " IIF(TRIM(D.PRIORIDAD) SIMILAR TO '[0-9]+', CAST(TRIM(D.PRIORIDAD) AS INTEGER), 0) AS PRIO"
                    " FROM DEKARDEX D JOIN KARDEX K ON K.KARDEXID = D.KARDEXID JOIN BODEGA B ON B.BODID = D.BODID"
                    " WHERE D.MATID = :MATID AND K.SUCID + 0 = :SUCID AND K.FECASENTAD + 0 IS NOT NULL"
                    " AND K.FECHA + 0 >= :DESDE AND K.FECHA + 0 < :HASTA"
                    " AND K.CODCOMP || '' NOT IN ('PV', 'PC', 'CT', 'TC', 'RQ', 'NE')"
                    " AND (K.CODCOMP <> 'OC' OR COALESCE(K.PERIODO, '') <> '00')"
                    " AND EXISTS (SELECT 1 FROM UBICACIONXBOD U WHERE U.MATID = D.MATID AND U.BODID = D.BODID)"
                    " ORDER BY K.FECHA DESC,"
                    " IIF(TRIM(D.PRIORIDAD) = '5' AND D.CANMAT < 0, 6,"
                    "   IIF(TRIM(D.PRIORIDAD) IN ('6', '7', '8'), CAST(TRIM(D.PRIORIDAD) AS INTEGER) + 1,"
                    "     IIF(TRIM(D.PRIORIDAD) SIMILAR TO '[0-9]+', CAST(TRIM(D.PRIORIDAD) AS INTEGER), 0))) DESC,"
                    " D.PRIORIDAD DESC, K.KARDEXID DESC, D.DEKARDEXID DESC"));
    q.bind(QStringLiteral("MATID"), matid)
        .bind(QStringLiteral("SUCID"), GlobalC().gsucursal)
        .bind(QStringLiteral("DESDE"), QDate(ano, 1, 1))
        .bind(QStringLiteral("HASTA"), QDate(ano + 1, 1, 1))
        .open();
    if (q.isEmpty()) return std::nullopt;
    ExistenciaBodega f;
    f.matid = matid;
    f.bodid = q.field(QStringLiteral("BODID")).asInteger();
    f.codigo = q.field(QStringLiteral("CODIGO")).asString().trimmed();
    f.nombre = q.field(QStringLiteral("NOMBRE")).asString().trimmed();
    const auto it = ubica.find(f.bodid);
    if (it == ubica.end() || it->second.isEmpty()) return std::nullopt;
    f.ubicacion = it->second;
    return f;
}

QString columnasTotales(bool sumar)
{
    QStringList c;
    for (int k = 0; k < TotalesMes::kSeries; ++k)
        for (int n = 0; n < TotalesMes::kPeriodos; ++n) {
            const QString col = TotalesMes::columna(k, n);
            c << (sumar ? QStringLiteral("SUM(%1) AS CO%1").arg(col) : QStringLiteral("%1 AS CO%1").arg(col));
        }
    return c.join(QStringLiteral(", "));
}

std::vector<TotalesMes> leerTotales(int matid, const QString& bodega, bool soloSucursal)
{
    const bool porBodega = !bodega.trimmed().isEmpty();
    QString sql = QStringLiteral("SELECT ") + columnasTotales(!porBodega) +
                  QStringLiteral(" FROM SALMATERIAL WHERE MATID = :MATID");
    if (porBodega) sql += QStringLiteral(" AND BODID = :BODID");
    if (soloSucursal) sql += QStringLiteral(" AND SUCID = :SUCID");
    db::Query q(empresa(), sql);
    q.bind(QStringLiteral("MATID"), matid);
    if (porBodega) q.bind(QStringLiteral("BODID"), bodega.trimmed().toInt());
    if (soloSucursal) q.bind(QStringLiteral("SUCID"), GlobalC().gsucursal);
    q.open();
    std::vector<TotalesMes> filas;
    for (; !q.eof(); q.next()) {
        TotalesMes t;
        for (int k = 0; k < TotalesMes::kSeries; ++k)
            for (int n = 0; n < TotalesMes::kPeriodos; ++n)
                t.serie(k)[std::size_t(n)] = q.field(QStringLiteral("CO") + TotalesMes::columna(k, n)).asFloat();
        t.saldos();
        filas.push_back(t);
    }
    return filas;
}

}  // namespace

std::array<double, TotalesMes::kPeriodos>& TotalesMes::serie(int k)
{
    std::array<double, kPeriodos>* const series[kSeries] = {&entCan, &entVal, &salCan, &salVal};
    return *series[k];
}

const std::array<double, TotalesMes::kPeriodos>& TotalesMes::serie(int k) const
{
    return const_cast<TotalesMes*>(this)->serie(k);
}

QString TotalesMes::columna(int serie, int periodo)
{
    static const char* const prefijos[kSeries] = {"ENTCAN", "ENTVAL", "SALCAN", "SALVAL"};
    return QString::fromLatin1(prefijos[serie]) + TotalesMes::periodo(periodo);
}

QString TotalesMes::periodo(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

void TotalesMes::saldos()
{
    double can = 0, val = 0;
    for (std::size_t n = 0; n < std::size_t(kPeriodos); ++n) {
        can += entCan[n] - salCan[n];
        val += entVal[n] - salVal[n];
        sacCan[n] = can;
        sacVal[n] = val;
    }
}

QStringList ExistenciasArticulo::conjuntoBodegas()
{
    QStringList set;
    const TGlobalF& f = GlobalF();
    if ((esS("MOSTEXISTBODPRE") || f.gExisBodPred) && !f.gBodegaPred.trimmed().isEmpty())
        if (const std::optional<QString> b = bodegaDeCodigo(f.gBodegaPred)) set << *b;
    if (esS("GEXISBODPERM") && !f.gbodper.trimmed().isEmpty()) {
        for (const QString& codigo : f.gbodper.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (codigo.contains(QLatin1Char('@')) || codigo.trimmed().isEmpty()) continue;
            if (const std::optional<QString> b = bodegaDeCodigo(codigo))
                if (!set.contains(*b)) set << *b;
        }
    }
    return set;
}

std::optional<std::vector<ExistenciaBodega>> ExistenciasArticulo::ExisArt(int matid)
{
    try {
        const DatosArticulo art = datosArticulo(empresa(), matid);
        int fuente = matid;
        if (art.grupo.startsWith(QLatin1String("00.")) && esS("GREEMPCOMBOS")) {
            db::Query c(empresa(), QStringLiteral("SELECT FIRST 1 MATIDHIJO FROM COMBOMAT WHERE MATID = :MATID"
                                                  " AND PRECIOC = 1 ORDER BY COMBOMATID"));
            c.bind(QStringLiteral("MATID"), matid).open();
            if (c.isEmpty()) return std::vector<ExistenciaBodega>{};
            fuente = c.field(QStringLiteral("MATIDHIJO")).asInteger();
        }
        const std::map<int, QString> ubica = ubicaciones(fuente);
        const QStringList bodegas = conjuntoBodegas();
        db::Query q(empresa(), QStringLiteral("SELECT S.MATID, S.BODID, B.CODIGO, B.NOMBRE, S.EXISTENC"
                                              " FROM SALMATERIAL S JOIN BODEGA B ON B.BODID = S.BODID"
                                              " WHERE S.MATID = :MATID AND S.SUCID = :SUCID AND S.EXISTENC > 0"
                                              " AND COALESCE(B.BODTEMP, 'N') <> 'S'") +
                                   filtroBodegas(bodegas) + QStringLiteral(" ORDER BY B.CODIGO"));
        q.bind(QStringLiteral("MATID"), fuente).bind(QStringLiteral("SUCID"), GlobalC().gsucursal);
        ligarBodegas(q, bodegas);
        q.open();
        std::vector<ExistenciaBodega> filas = filasDe(q, art.divisor, &ubica);
        if (filas.empty())
            if (std::optional<ExistenciaBodega> u = ultimaUbicacion(fuente, ubica)) {
                u->matid = matid;
                filas.push_back(*u);
            }
        return filas;
    } catch (const db::DbError& e) {
        ui::dialogs().warning(e.text());
        return std::nullopt;
    }
}

std::optional<std::vector<ExistenciaBodega>> ExistenciasArticulo::ExisArtAnt(int matid)
{
    const QString servidor = SettingsStore::LeeVar(QStringLiteral("SIN_SERVIDORSINCRONIZA")).trimmed();
    const QString ruta = SettingsStore::LeeVar(QStringLiteral("SIN_RUTASINCRONIZA")).trimmed();
    // the central database is reached with the installation's database user, as the
    // other databases are; the company's own connections stay where they are
    db::ConnectParams p(ruta);
    p.server = servidor;
    db::Connection central(QStringLiteral("BDCentral"));
    central.setParams(p);
    try {
        if (ruta.isEmpty()) throw db::DbError(QStringLiteral("sin ruta"));
        central.open();
    } catch (const db::DbError&) {
        ui::dialogs().warning(QStringLiteral("No se puede Conectar a ") + servidor + QLatin1Char(':') + ruta);
        return std::nullopt;
    }
    try {
        std::vector<ExistenciaBodega> filas;
        const QStringList bodegas = conjuntoBodegas();
        const DatosArticulo art = datosArticulo(empresa(), matid);
        const QString codsuc = [] {
            db::Query s(empresa(), QStringLiteral("SELECT CODSUC FROM SUCURSAL WHERE SUCID = :SUCID"));
            s.bind(QStringLiteral("SUCID"), GlobalC().gsucursal).open();
            return s.isEmpty() ? QString() : s.field(QStringLiteral("CODSUC")).asString().trimmed();
        }();
        {
            db::Query q(central, QStringLiteral("SELECT S.MATID, S.BODID, B.CODIGO, B.NOMBRE, S.EXISTENC"
                                                " FROM SALMATERIAL S JOIN BODEGA B ON B.BODID = S.BODID"
                                                " JOIN MATERIAL M ON M.MATID = S.MATID"
                                                " JOIN SUCURSAL SU ON SU.SUCID = S.SUCID"
                                                " WHERE M.CODIGO = :CODIGO AND SU.CODSUC = :CODSUC AND S.EXISTENC > 0") +
                                     filtroBodegas(bodegas) + QStringLiteral(" ORDER BY B.CODIGO"));
            q.bind(QStringLiteral("CODIGO"), art.codigo).bind(QStringLiteral("CODSUC"), codsuc);
            ligarBodegas(q, bodegas);
            q.open();
            filas = filasDe(q, art.divisor, nullptr);
            q.close();
        }
        central.close();
        return filas;
    } catch (const db::DbError& e) {
        ui::dialogs().warning(e.text());
        return std::nullopt;
    }
}

TotalesMesArticulo ExistenciasArticulo::TotalMes(int matid, const QString& bodega)
{
    return {leerTotales(matid, bodega, false), leerTotales(matid, bodega, true)};
}

std::vector<SerialBodega> ExistenciasArticulo::seriales(int matid)
{
    db::Query q(empresa(), QStringLiteral("SELECT B.CODIGO, B.NOMBRE, S.NROSERIAL, S.SALDO, S.FECVENCE, S.PRECIOVTALOTE,"
                                          " S.DESCUENTOLOTE, S.NUMCELULAR FROM SERIAL S"
                                          " JOIN BODEGA B ON B.BODID = S.BODID"
                                          " WHERE S.MATID = :MATID AND S.SALDO > 0 ORDER BY B.CODIGO, S.NROSERIAL"));
    q.bind(QStringLiteral("MATID"), matid).open();
    std::vector<SerialBodega> filas;
    for (; !q.eof(); q.next()) {
        SerialBodega s;
        s.codigo = q.field(QStringLiteral("CODIGO")).asString().trimmed();
        s.nombre = q.field(QStringLiteral("NOMBRE")).asString().trimmed();
        s.nroserial = q.field(QStringLiteral("NROSERIAL")).asString().trimmed();
        s.valor = q.field(QStringLiteral("SALDO")).asFloat();
        if (!q.field(QStringLiteral("FECVENCE")).isNull()) s.fecvence = q.field(QStringLiteral("FECVENCE")).asDate();
        s.preciovtalote = q.field(QStringLiteral("PRECIOVTALOTE")).asFloat();
        s.descuentolote = q.field(QStringLiteral("DESCUENTOLOTE")).asFloat();
        s.neto = s.preciovtalote * (1 - s.descuentolote / 100);
        s.numcelular = q.field(QStringLiteral("NUMCELULAR")).asString().trimmed();
        filas.push_back(s);
    }
    return filas;
}

bool ExistenciasArticulo::modoRemoto()
{
    return esS("GEXISBODREMOTA");
}

}  // namespace qor
