#include "app/menu/statistics_rebuild.h"

#include "app/menu/console_command.h"
#include "core/lib/lib.h"
#include "core/services/settings_store.h"
#include "core/session/database_files.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor::menu {

namespace {

// One side of an item's statistics: the documents that count and the columns it fills.
struct LadoArticulo {
    const char* codcomp;
    const char* precio;  // the price column of the current year's lines
    const char* ultimo;  // the third party
    const char* fecha;
    const char* cantidad;
    const char* valor;
};
const LadoArticulo kCompraArticulo{"FC", "PRECIOBASE", "ULTPRO", "FECULTPROV", "CANULTPROV", "PRECULTPROV"};
const LadoArticulo kVentaArticulo{"FV", "PRECIONETO", "ULTCLI", "FECULTCLI", "CANULTCLI", "PRECULTCLI"};

// One side of a third party's statistics.
struct LadoTercero {
    const char* codcomp;
    const char* fecha;
    const char* valor;
    const char* numero;
};
const LadoTercero kCompraTercero{"FC", "FECHULTCOM", "VRULTCOM", "NROULTCOM"};
const LadoTercero kVentaTercero{"FV", "FECHULTVEN", "VRULTVEN", "NROULTVEN"};

QString q(const char* s)
{
    return QString::fromLatin1(s);
}

// The statistics of the branch's items and of every third party.
class Reconstruccion {
public:
    Reconstruccion(TrabajoComando& t, bool conAnterior)
        : t_(t),
          anterior_(DatosCAux().IBCBDAnterior),
          conAnterior_(conAnterior),
          sucursal_(GlobalC().gsucursal),
          prefijoExcluido_(GlobalF().gPrefAd)
    {
    }

    void articulos()
    {
        db::Query filas = t_.consulta(QStringLiteral(
            "SELECT S.MATID, M.CODIGO, S.FECULTPROV, S.FECULTCLI FROM MATERIALSUC S LEFT JOIN MATERIAL M "
            "ON M.MATID = S.MATID WHERE S.SUCID = :SUCID ORDER BY S.MATID"));
        filas.bind(QStringLiteral("SUCID"), sucursal_).open();
        ui::ProgressScope barra(QStringLiteral("Actualizando Estadisticas de Artículos ..."), 2 * filas.recordCount());
        ui::progress().setItem(QStringLiteral("Un momento por favor"));
        for (; !filas.eof(); filas.next()) {
            const db::Row& fila = filas.currentRow();
            barra.step();
            articulo(fila, kCompraArticulo, filas.field(QStringLiteral("FECULTPROV")).isNull());
            barra.step();
            articulo(fila, kVentaArticulo, filas.field(QStringLiteral("FECULTCLI")).isNull());
        }
    }

    void terceros()
    {
        db::Query filas =
            t_.consulta(QStringLiteral("SELECT TERID, NIT, FECHULTCOM, FECHULTVEN FROM TERCEROS ORDER BY TERID"));
        filas.open();
        ui::ProgressScope barra(QStringLiteral("Actualizando Estadisticas de Clientes ..."), filas.recordCount());
        ui::progress().setItem(QStringLiteral("Un momento por favor"));
        for (; !filas.eof(); filas.next()) {
            const db::Value terid = filas.field(QStringLiteral("TERID"));
            tercero(terid, kCompraTercero, filas.field(QStringLiteral("FECHULTCOM")).isNull());
            barra.step();
            tercero(terid, kVentaTercero, filas.field(QStringLiteral("FECHULTVEN")).isNull());
        }
    }

private:
    // The excluded prefix never gives an item its last document; without one, none is.
    QString sinPrefijoExcluido() const
    {
        return prefijoExcluido_.isEmpty() ? QString() : QStringLiteral(" AND K.CODPREFIJO IS DISTINCT FROM :PREFAD");
    }
    void bindPrefijo(db::Query& c) const
    {
        if (!prefijoExcluido_.isEmpty()) c.bind(QStringLiteral("PREFAD"), prefijoExcluido_);
    }

    void escribirArticulo(const db::Value& matid, const LadoArticulo& lado, const db::Value& tercero,
                          const db::Value& fecha, const db::Value& cantidad, const db::Value& valor)
    {
        db::Query u = t_.consulta(QStringLiteral("UPDATE MATERIALSUC SET %1 = :TERCERO, %2 = :FECHA, %3 = :CANTIDAD, "
                                                 "%4 = :VALOR WHERE MATID = :MATID AND SUCID = :SUCID")
                                      .arg(q(lado.ultimo), q(lado.fecha), q(lado.cantidad), q(lado.valor)));
        u.bind(QStringLiteral("TERCERO"), tercero.isNull() ? db::Value() : db::Value(tercero.asString()))
            .bind(QStringLiteral("FECHA"), fecha)
            .bind(QStringLiteral("CANTIDAD"), cantidad)
            .bind(QStringLiteral("VALOR"), valor)
            .bind(QStringLiteral("MATID"), matid)
            .bind(QStringLiteral("SUCID"), sucursal_);
        t_.ejecutar(u);
    }

    // The line's unit price from a result holding PRECIO, TIPUND, CANMAT and CANLISTA.
    static double precio(const db::Query& linea)
    {
        return precioUnitarioLinea(
            linea.field(QStringLiteral("PRECIO")).asFloat(), linea.field(QStringLiteral("TIPUND")).asString(),
            linea.field(QStringLiteral("CANMAT")).asFloat(), linea.field(QStringLiteral("CANLISTA")).asFloat());
    }

    // Lines in the order of "last": the first row read is the last line.
    static QString ordenUltimaLinea()
    {
        return QStringLiteral(
            " ORDER BY K.FECHA DESC, D.PRIORIDAD DESC, K.CODPREFIJO DESC, K.NUMERO DESC, "
            "D.DEKARDEXID DESC");
    }

    void articulo(const db::Row& fila, const LadoArticulo& lado, bool sinFecha)
    {
        const db::Value matid = fila[0];
        db::Query linea =
            t_.consulta(QStringLiteral("SELECT FIRST 1 K.CLIENTE, K.FECHA, D.CANMAT, D.CANLISTA, D.TIPUND, D.%1 PRECIO "
                                       "FROM DEKARDEX D JOIN KARDEX K ON K.KARDEXID = D.KARDEXID "
                                       "WHERE D.MATID = :MATID AND K.CODCOMP = :CODCOMP AND K.FECASENTAD IS NOT NULL")
                            .arg(q(lado.precio)) +
                        sinPrefijoExcluido() + ordenUltimaLinea());
        linea.bind(QStringLiteral("MATID"), matid).bind(QStringLiteral("CODCOMP"), q(lado.codcomp));
        bindPrefijo(linea);
        linea.open();
        if (!linea.eof()) {
            escribirArticulo(matid, lado, linea.field(QStringLiteral("CLIENTE")), linea.field(QStringLiteral("FECHA")),
                             linea.field(QStringLiteral("CANMAT")).asFloat(), precio(linea));
            return;
        }
        if (!conAnterior_ || !sinFecha) return;
        try {
            articuloDelAnterior(matid, fila[1].asString(), lado);
        } catch (const db::DbError&) {
            // the previous year's database may lack the item or a column: this one keeps its values
        }
    }

    void articuloDelAnterior(const db::Value& matid, const QString& codigo, const LadoArticulo& lado)
    {
        db::Query linea(
            anterior_,
            QStringLiteral("SELECT FIRST 1 T.NIT, K.FECHA, D.CANMAT, D.CANLISTA, D.TIPUND, D.PRECIOBASE PRECIO "
                           "FROM DEKARDEX D JOIN KARDEX K ON K.KARDEXID = D.KARDEXID "
                           "JOIN MATERIAL M ON M.MATID = D.MATID LEFT JOIN TERCEROS T ON T.TERID = K.CLIENTE "
                           "WHERE M.CODIGO = :CODIGO AND K.CODCOMP = :CODCOMP AND K.FECASENTAD IS NOT NULL") +
                sinPrefijoExcluido() + ordenUltimaLinea());
        linea.bind(QStringLiteral("CODIGO"), codigo).bind(QStringLiteral("CODCOMP"), q(lado.codcomp));
        bindPrefijo(linea);
        linea.open();
        if (!linea.eof()) {
            // the supplier or customer as this year's database knows it, by its NIT
            db::Query tercero = t_.consulta(QStringLiteral("SELECT FIRST 1 TERID FROM TERCEROS WHERE NIT = :NIT"));
            tercero.bind(QStringLiteral("NIT"), linea.field(QStringLiteral("NIT"))).open();
            if (tercero.eof()) return;
            escribirArticulo(matid, lado, tercero.field(0), linea.field(QStringLiteral("FECHA")),
                             linea.field(QStringLiteral("CANMAT")).asFloat(), precio(linea));
            return;
        }
        db::Query previa(anterior_, QStringLiteral("SELECT FIRST 1 %1, %2, %3, %4 FROM MATERIALSUC "
                                                   "WHERE MATID = :MATID AND SUCID = :SUCID")
                                        .arg(q(lado.ultimo), q(lado.fecha), q(lado.cantidad), q(lado.valor)));
        previa.bind(QStringLiteral("MATID"), matid).bind(QStringLiteral("SUCID"), sucursal_).open();
        if (previa.eof() || previa.field(1).isNull()) {
            escribirArticulo(matid, lado, {}, {}, 0.0, 0.0);
            return;
        }
        escribirArticulo(matid, lado, previa.field(0), previa.field(1), previa.field(2), previa.field(3));
    }

    // The last posted document of the kind of the branch with the third party.
    static db::Query ultimoDocumento(db::Query c, const db::Value& terid, const LadoTercero& lado, int sucursal)
    {
        c.bind(QStringLiteral("TERID"), terid)
            .bind(QStringLiteral("CODCOMP"), q(lado.codcomp))
            .bind(QStringLiteral("SUCID"), sucursal);
        c.open();
        return c;
    }
    static QString sqlUltimoDocumento()
    {
        return QStringLiteral(
            "SELECT FIRST 1 K.FECHA, K.TOTAL, K.CODPREFIJO, K.NUMERO FROM KARDEX K "
            "WHERE K.CODCOMP = :CODCOMP AND K.CLIENTE = :TERID AND K.SUCID = :SUCID "
            "AND K.FECASENTAD IS NOT NULL ORDER BY K.FECHA DESC, K.CODPREFIJO DESC, K.NUMERO DESC");
    }

    void escribirTercero(const db::Value& terid, const LadoTercero& lado, const db::Value& fecha,
                         const db::Value& valor, const db::Value& numero)
    {
        db::Query u = t_.consulta(QStringLiteral("UPDATE TERCEROS SET %1 = :FECHA, %2 = :VALOR, %3 = :NUMERO "
                                                 "WHERE TERID = :TERID")
                                      .arg(q(lado.fecha), q(lado.valor), q(lado.numero)));
        u.bind(QStringLiteral("FECHA"), fecha)
            .bind(QStringLiteral("VALOR"), valor)
            .bind(QStringLiteral("NUMERO"), numero)
            .bind(QStringLiteral("TERID"), terid);
        t_.ejecutar(u);
    }
    void escribirTercero(const db::Value& terid, const LadoTercero& lado, const db::Query& documento)
    {
        escribirTercero(terid, lado, documento.field(QStringLiteral("FECHA")), documento.field(QStringLiteral("TOTAL")),
                        documento.field(QStringLiteral("CODPREFIJO")).asString() +
                            documento.field(QStringLiteral("NUMERO")).asString());
    }

    void tercero(const db::Value& terid, const LadoTercero& lado, bool sinFecha)
    {
        const db::Query actual = ultimoDocumento(t_.consulta(sqlUltimoDocumento()), terid, lado, sucursal_);
        if (!actual.eof()) {
            escribirTercero(terid, lado, actual);
            return;
        }
        if (!sinFecha || !anterior_.isOpen()) return;
        try {
            const db::Query previo =
                ultimoDocumento(db::Query(anterior_, sqlUltimoDocumento()), terid, lado, sucursal_);
            if (!previo.eof()) {
                escribirTercero(terid, lado, previo);
                return;
            }
            db::Query fila(anterior_, QStringLiteral("SELECT FIRST 1 %1, %2, %3 FROM TERCEROS WHERE TERID = :TERID")
                                          .arg(q(lado.fecha), q(lado.valor), q(lado.numero)));
            fila.bind(QStringLiteral("TERID"), terid).open();
            if (!fila.eof() && !fila.field(0).isNull())
                escribirTercero(terid, lado, fila.field(0), fila.field(1), fila.field(2));
        } catch (const db::DbError&) {
            // as with the items: what the previous year cannot give is left as it is
        }
    }

    TrabajoComando& t_;
    db::Connection& anterior_;
    bool conAnterior_;
    int sucursal_;
    QString prefijoExcluido_;
};

}  // namespace

double precioUnitarioLinea(double precio, const QString& tipund, double canmat, double canlista)
{
    if (tipund == QLatin1String("M") && TLib::comparaMontos(canmat, 0, 3) > 0)
        return TLib::redondea(precio * canlista / canmat, 2);
    return precio;
}

void actualizarEstadisticas()
{
    const QString sugerida = SettingsStore::LeeVar(QStringLiteral("GRUTAEMPANTREP"));
    const QString ruta = ui::dialogs()
                             .input(QStringLiteral("Ruta Empresa Anterior"),
                                    QStringLiteral("Digite la ruta de la Empresa Año Anterior."), sugerida)
                             .value_or(sugerida)
                             .trimmed();
    if (!ruta.isEmpty()) {
        db::Connection& anterior = DatosCAux().IBCBDAnterior;
        try {
            anterior.close();
            anterior.setParams(DatabaseFiles::parametrosBD(ruta));
            anterior.open();
        } catch (const db::DbError&) {
            ui::dialogs().warning(QStringLiteral("No se pudo conectar con ") + ruta);
            return;
        }
    }
    {
        TrabajoComando t;
        Reconstruccion r(t, !ruta.isEmpty());
        r.articulos();
        r.terceros();
        t.commit();
    }
    ui::dialogs().information(QStringLiteral("Proceso de Actualizar Estadisticas Culminado con Exito"));
}

}  // namespace qor::menu
