#include "items/item_statistics.h"

#include <utility>

#include "core/lib/lib.h"
#include "core/lib/lib_rounding.h"
#include "core/services/settings_store.h"
#include "core/session/database_files.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/progress.h"

namespace qor {

namespace {

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

UltimoMovimiento movimientoGuardado(db::Query& q, const char* ter, const char* nombre, const char* fecha,
                                    const char* cantidad, const char* precio, const char* documento)
{
    UltimoMovimiento m;
    m.tercero = q.field(QString::fromLatin1(ter)).asString().trimmed();
    m.nombre = q.field(QString::fromLatin1(nombre)).asString().trimmed();
    m.fecha = q.field(QString::fromLatin1(fecha)).asDate();
    m.cantidad = q.field(QString::fromLatin1(cantidad)).asFloat();
    m.precio = q.field(QString::fromLatin1(precio)).asFloat();
    m.documento = q.field(QString::fromLatin1(documento)).asString().trimmed();
    return m;
}

// The item's latest posted document of the kind in the branch, its lines of the item
// summed; false when there is none.
bool ultimoDocumento(db::Connection& c, int matid, int sucid, const QString& codcomp, UltimoMovimiento& m,
                     qint64& kardexid)
{
    db::Query q(c,
                QStringLiteral(
                    "SELECT FIRST 1 K.KARDEXID, K.CODPREFIJO, K.NUMERO, K.FECHA, K.CLIENTE, MAX(D.TIPUND) TIPUND, "
                    "SUM(D.CANLISTA) CANLISTA, SUM(D.CANMAT) CANMAT, MAX(D.PRECIOBASE) PRECIOBASE, "
                    "MAX(D.PRECIOICONSUMO) PRECIOICONSUMO, MAX(D.PRECIOIVA) PRECIOIVA, (SELECT FACTOR FROM MATERIAL "
                    "WHERE MATID = :M) FACTOR FROM KARDEX K JOIN DEKARDEX D ON D.KARDEXID = K.KARDEXID WHERE "
                    "K.CODCOMP = :C AND K.SUCID = :S AND K.FECASENTAD IS NOT NULL AND COALESCE(TRIM(K.CODPREFIJO), "
                    "'') <> :PREF AND D.MATID = :M GROUP BY K.KARDEXID, K.CODCOMP, K.CODPREFIJO, K.NUMERO, K.FECHA, "
                    "K.CLIENTE, D.MATID, D.PRIORIDAD ORDER BY K.FECHA DESC NULLS LAST, D.PRIORIDAD DESC NULLS LAST, "
                    "K.CODPREFIJO DESC NULLS LAST, K.NUMERO DESC NULLS LAST"));
    q.bind(QStringLiteral("M"), matid)
        .bind(QStringLiteral("C"), codcomp)
        .bind(QStringLiteral("S"), sucid)
        .bind(QStringLiteral("PREF"), GlobalF().gPrefAd.trimmed())
        .open();
    if (q.eof()) return false;
    kardexid = q.field(QStringLiteral("KARDEXID")).asInteger();
    const bool mayor = q.field(QStringLiteral("TIPUND")).asString() == QLatin1String("M");
    const double canmat = q.field(QStringLiteral("CANMAT")).asFloat();
    const double base = q.field(QStringLiteral("PRECIOBASE")).asFloat();
    const double factor = q.field(QStringLiteral("FACTOR")).asFloat();
    m.tercero = q.field(QStringLiteral("CLIENTE")).asString().trimmed();
    m.fecha = q.field(QStringLiteral("FECHA")).asDate();
    m.cantidad = canmat;
    m.precio = mayor && canmat != 0
                   ? LibRounding::redondea(base * q.field(QStringLiteral("CANLISTA")).asFloat() / canmat, 2)
                   : base;
    m.documento = codcomp + q.field(QStringLiteral("CODPREFIJO")).asString().trimmed() +
                  q.field(QStringLiteral("NUMERO")).asString().trimmed();
    m.iva = q.field(QStringLiteral("PRECIOIVA")).asFloat();
    const double iconsumo = q.field(QStringLiteral("PRECIOICONSUMO")).asFloat();
    // the previous year's figure is taken as it stands
    m.iconsumo = mayor && factor != 0 && &c == &empresa() ? iconsumo / factor : iconsumo;
    return true;
}

bool conAdicionales()
{
    return SettingsStore::LeeVar(QStringLiteral("GChkNoSumAdUlPreCom")) != QLatin1String("S");
}

// The purchase's cost of the item with what the additional-cost documents charged to it,
// per base unit; the plain price when the purchase moved no quantity.
double precioConAdicionales(db::Connection& c, int matid, qint64 kardexid, double precio)
{
    db::Query q(c,
                QStringLiteral("SELECT (SELECT COALESCE(SUM(PARCOSTO), 0) FROM DEKARDEX WHERE KARDEXID = :K AND MATID = "
                               ":M) + (SELECT COALESCE(SUM(D.PARCOSTO), 0) FROM KARDEX A JOIN DEKARDEX D ON D.KARDEXID "
                               "= A.KARDEXID WHERE A.FACTCOMPRAKDXID = :K AND D.MATID = :M), (SELECT SUM(CANMAT) FROM "
                               "DEKARDEX WHERE KARDEXID = :K AND MATID = :M) FROM RDB$DATABASE"));
    q.bind(QStringLiteral("K"), kardexid).bind(QStringLiteral("M"), matid).open();
    const double cantidad = q.field(1).asFloat();
    return cantidad != 0 ? q.field(0).asFloat() / cantidad : precio;
}

EstadisticasArticulo leerEn(db::Connection& c, int matid, int sucid)
{
    db::Query q(c,
                QStringLiteral("SELECT S.*, P.NOMBRE NOMPRO, C.NOMBRE NOMCLI FROM MATERIALSUC S LEFT JOIN TERCEROS P ON "
                               "P.TERID = CAST(NULLIF(TRIM(S.ULTPRO), '') AS INTEGER) LEFT JOIN TERCEROS C ON C.TERID = "
                               "CAST(NULLIF(TRIM(S.ULTCLI), '') AS INTEGER) WHERE S.MATID = :M AND S.SUCID = :S"));
    q.bind(QStringLiteral("M"), matid).bind(QStringLiteral("S"), sucid).open();
    EstadisticasArticulo e;
    if (q.eof()) return e;
    e.compra = movimientoGuardado(q, "ULTPRO", "NOMPRO", "FECULTPROV", "CANULTPROV", "PRECULTPROV", "DOCULTPROV");
    e.compra.iva = q.field(QStringLiteral("PREIVA")).asString().trimmed().toDouble();
    e.compra.iconsumo = q.field(QStringLiteral("PREICONSUMO")).asString().trimmed().toDouble();
    e.venta = movimientoGuardado(q, "ULTCLI", "NOMCLI", "FECULTCLI", "CANULTCLI", "PRECULTCLI", "DOCULTCLI");
    return e;
}

// A stored movement of the current fiscal year whose document no longer holds the item
// (reversed or deleted) is stale.
bool vencido(int matid, const UltimoMovimiento& guardado)
{
    if (guardado.documento.isEmpty() || !guardado.fecha.isValid() ||
        QString::number(guardado.fecha.year()) != GlobalC().ganofis.trimmed())
        return false;
    db::Query q(empresa(), QStringLiteral("SELECT FIRST 1 1 FROM KARDEX K WHERE K.FECASENTAD IS NOT NULL AND "
                                          "TRIM(K.CODCOMP) || COALESCE(TRIM(K.CODPREFIJO), '') || TRIM(K.NUMERO) = :DOC "
                                          "AND EXISTS (SELECT 1 FROM DEKARDEX D WHERE D.KARDEXID = K.KARDEXID AND "
                                          "D.MATID = :M)"));
    q.bind(QStringLiteral("DOC"), guardado.documento).bind(QStringLiteral("M"), matid).open();
    return q.eof();
}

// The movement found is stored; none found and none kept (or a stale one) resets the
// columns; an earlier year's movement stays.
void guardar(int matid, int sucid, const UltimoMovimiento& m, bool conservar, bool compra)
{
    const QString sets =
        compra ? (!m.tercero.isEmpty()
                      ? QStringLiteral("ULTPRO = :T, FECULTPROV = :F, CANULTPROV = :CAN, PRECULTPROV = :P, DOCULTPROV = "
                                       ":D, PREIVA = :IVA, PREICONSUMO = :ICO")
                      : QStringLiteral("ULTPRO = NULL, FECULTPROV = NULL, DOCULTPROV = NULL, CANULTPROV = 0, "
                                       "PRECULTPROV = 0, PREIVA = '0', PREICONSUMO = '0'"))
               : (!m.tercero.isEmpty()
                      ? QStringLiteral("ULTCLI = :T, FECULTCLI = :F, CANULTCLI = :CAN, PRECULTCLI = :P, DOCULTCLI = :D")
                      : QStringLiteral("ULTCLI = NULL, FECULTCLI = NULL, DOCULTCLI = NULL, CANULTCLI = 0, "
                                       "PRECULTCLI = 0"));
    if (m.tercero.isEmpty() && conservar) return;
    db::Query q(empresa(),
                QStringLiteral("UPDATE MATERIALSUC SET %1 WHERE MATID = :M AND SUCID = :S").arg(sets));
    q.bind(QStringLiteral("M"), matid).bind(QStringLiteral("S"), sucid);
    if (!m.tercero.isEmpty()) {
        q.bind(QStringLiteral("T"), m.tercero)
            .bind(QStringLiteral("F"), m.fecha)
            .bind(QStringLiteral("CAN"), m.cantidad)
            .bind(QStringLiteral("P"), m.precio)
            .bind(QStringLiteral("D"), m.documento);
        if (compra)
            q.bind(QStringLiteral("IVA"), QString::number(m.iva)).bind(QStringLiteral("ICO"), QString::number(m.iconsumo));
    }
    if (!Lib().ExecSQLConReintentos(q, 3))
        throw db::DbError(QStringLiteral("Otro usuario tiene bloqueado el artículo. Intente de nuevo."));
}

// The previous fiscal year's company (GRUTABDCOMPBALCOMP) on its connection, opened once
// and left so; nullptr when there is none or it cannot be reached.
db::Connection* anterior()
{
    const QString ruta = SettingsStore::LeeVar(QStringLiteral("GRUTABDCOMPBALCOMP")).trimmed();
    if (ruta.isEmpty()) return nullptr;
    db::Connection& c = DatosCAux().IBCBDAnterior;
    try {
        c.close();
        c.setParams(DatabaseFiles::parametrosBD(ruta));
        c.open();
    } catch (const db::DbError&) {
        return nullptr;
    }
    return &c;
}

// The last document in the previous year, or failing that what its row of the item kept;
// an error there leaves what was gathered.
void buscarEnAnterior(db::Connection& c, int matid, int sucid, bool compra, UltimoMovimiento& m)
{
    try {
        qint64 kardexid = 0;
        if (ultimoDocumento(c, matid, sucid, compra ? QStringLiteral("FC") : QStringLiteral("FV"), m, kardexid)) {
            if (compra && conAdicionales()) m.precio = precioConAdicionales(c, matid, kardexid, m.precio);
            return;
        }
        const EstadisticasArticulo e = leerEn(c, matid, sucid);
        const UltimoMovimiento& guardado = compra ? e.compra : e.venta;
        if (guardado.fecha.isValid()) m = guardado;
    } catch (const db::DbError&) {
    }
}

}  // namespace

EstadisticasArticulo EstadisticasArticulos::leer(int matid, int sucid)
{
    return leerEn(empresa(), matid, sucid);
}

void EstadisticasArticulos::actualizar(int matid, int sucid)
{
    ui::ProgressScope progreso(QStringLiteral("Actualizando Estadisticas ..."), 7);
    progreso.step();
    const EstadisticasArticulo guardado = leer(matid, sucid);
    db::Connection* previo = nullptr;
    bool previoBuscado = false;
    for (const bool compra : {true, false}) {
        const UltimoMovimiento& antes = compra ? guardado.compra : guardado.venta;
        UltimoMovimiento m;
        qint64 kardexid = 0;
        if (ultimoDocumento(empresa(), matid, sucid, compra ? QStringLiteral("FC") : QStringLiteral("FV"), m, kardexid) &&
            compra && conAdicionales())
            m.precio = precioConAdicionales(empresa(), matid, kardexid, m.precio);
        progreso.step();
        // nothing found: a stored movement of an earlier year is kept, a stale one goes, and
        // with neither the previous year's company is asked
        bool conservar = false;
        if (m.tercero.isEmpty()) {
            conservar = antes.fecha.isValid() && !vencido(matid, antes);
            if (!conservar && !std::exchange(previoBuscado, true)) previo = anterior();
            if (!conservar && previo) buscarEnAnterior(*previo, matid, sucid, compra, m);
        }
        progreso.step();
        guardar(matid, sucid, m, conservar, compra);
        progreso.step();
    }
}

}  // namespace qor
