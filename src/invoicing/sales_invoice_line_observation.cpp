#include "invoicing/sales_invoice_line_observation.h"

#include "core/lib/lib.h"
#include "core/services/settings_store.h"
#include "invoicing/api/datos_f.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/unit_of_work.h"

namespace qor::ventas {

namespace {

constexpr int kIntentos = 3;

db::Connection& empresa()
{
    return DatosF().BDActual();
}

// The id of a typed code (none typed: null); nullopt when the code does not exist.
std::optional<db::Value> idDe(const QString& codigo, const char* sql)
{
    if (codigo.trimmed().isEmpty()) return db::Value();
    db::Query q(empresa(), QString::fromLatin1(sql));
    q.bind(QStringLiteral("C"), codigo.trimmed()).open();
    if (q.isEmpty()) return std::nullopt;
    return q.field(0);
}

QString codigoDe(const db::Value& id, const char* sql)
{
    if (id.isNull()) return {};
    db::Query q(empresa(), QString::fromLatin1(sql));
    q.bind(QStringLiteral("ID"), id).open();
    return q.isEmpty() ? QString() : q.field(0).asString().trimmed();
}

void ejecutar(db::Transaction& tr, const QString& sql, const std::vector<std::pair<QString, db::Value>>& valores)
{
    db::Query q(empresa(), sql, &tr);
    for (const auto& [nombre, valor] : valores) q.bind(nombre, valor);
    Lib().ExecSQLConReintentosOError(q, kIntentos);
}

}  // namespace

EntradasObservacion leerObservacion(qint64 dekardexid, bool vendedorVisible)
{
    EntradasObservacion in;
    db::Query q(empresa(), QStringLiteral("SELECT S.OBSMAT, S.TERID, S.CENID, S.VENREFID, S.MANDANTEID, S.MANDATOID, "
                                          "S.AREADID, K.VENDEDOR, G.OBSERVART FROM DEKARDEXSELF S JOIN DEKARDEX D ON "
                                          "D.DEKARDEXID = S.DEKARDEXID JOIN KARDEX K ON K.KARDEXID = D.KARDEXID "
                                          "LEFT JOIN MATERIAL M ON M.MATID = D.MATID LEFT JOIN GRUPMAT G ON "
                                          "G.GRUPMATID = M.GRUPMATID WHERE S.DEKARDEXID = :ID"));
    q.bind(QStringLiteral("ID"), dekardexid).open();
    if (q.isEmpty()) return in;
    in.observacion = in.observacion2 = q.field(0).asString();
    const char* const nit = "SELECT NIT FROM TERCEROS WHERE TERID = :ID";
    in.nit = codigoDe(q.field(1), nit);
    in.centro = codigoDe(q.field(2), "SELECT NRO FROM CENTROS WHERE CENID = :ID");
    in.mandante = codigoDe(q.field(4), nit);
    in.mandato = codigoDe(q.field(5), "SELECT CODIGO FROM MANDATO WHERE MANDATOID = :ID");
    in.area = codigoDe(q.field(6), "SELECT CODAREAD FROM AREAD WHERE AREADID = :ID");
    if (vendedorVisible) {
        in.vendedor = codigoDe(q.field(3), nit);
        if (in.vendedor.isEmpty() && q.field(8).asString().trimmed() == QLatin1String("S"))
            in.vendedor = codigoDe(q.field(7), nit);
    }
    return in;
}

QString nombreObservacion(CatalogoObservacion catalogo, const QString& codigo)
{
    if (codigo.trimmed().isEmpty()) return {};
    static const char* const sentencias[] = {
        "SELECT NOMBRE FROM TERCEROS WHERE NIT = :C",
        "SELECT DESCRIP FROM CENTROS WHERE NRO = :C",
        "SELECT NOMAREAD FROM AREAD WHERE CODAREAD = :C",
        "SELECT DESCRIPCION FROM MANDATO WHERE CODIGO = :C",
    };
    db::Query q(empresa(), QString::fromLatin1(sentencias[int(catalogo)]));
    q.bind(QStringLiteral("C"), codigo.trimmed()).open();
    return q.isEmpty() ? QString() : q.field(0).asString().trimmed();
}

int columnaObservacion(bool vendedorVisible)
{
    constexpr int kColumna = 50;
    if (!vendedorVisible) return kColumna;
    bool numero = false;
    const int columna = SettingsStore::LeeVar(QStringLiteral("GNUMCAROBS")).trimmed().toInt(&numero);
    return numero && columna > 0 ? columna : kColumna;
}

bool centroAreaFijos()
{
    return SettingsStore::LeeVar(QStringLiteral("GMANTERSUCRSFV")).trimmed() == QLatin1String("S");
}

std::optional<documentos::Rechazo> aceptarObservacion(const ContextoObservacion& c, const EntradasObservacion& in)
{
    using documentos::Rechazo;
    const bool asentada = !c.asentada.trimmed().isEmpty();
    if (asentada && !c.vmodobs) return Rechazo{c.documento + QStringLiteral(" Asentada. No se puede modificar."), {}};
    const QString observacion = asentada ? in.observacion2 : in.observacion;
    const char* const porNit = "SELECT TERID FROM TERCEROS WHERE NIT = :C";
    // Every code is checked before anything is written.
    std::optional<db::Value> tercero, centro, area, vendedor, mandante, mandato;
    if (!asentada) {
        if (!(tercero = idDe(in.nit, porNit))) return Rechazo{QStringLiteral("Tercero No Existe!!!"), QStringLiteral("EdNitTer")};
        if (!(centro = idDe(in.centro, "SELECT CENID FROM CENTROS WHERE NRO = :C")))
            return Rechazo{QStringLiteral("Centro de Costo No Existe!!!"), QStringLiteral("EdCentro")};
        if (!(area = idDe(in.area, "SELECT AREADID FROM AREAD WHERE CODAREAD = :C")))
            return Rechazo{QStringLiteral("Area administrativa No Existe!!!"), QStringLiteral("EdArea")};
        vendedor = c.vendedorVisible ? idDe(in.vendedor, porNit) : std::optional<db::Value>(db::Value());
        if (!vendedor) return Rechazo{QStringLiteral("Vendedor No Existe!!!"), QStringLiteral("Edvendedor")};
        if (!(mandante = idDe(in.mandante, porNit)))
            return Rechazo{QStringLiteral("Mandante No Existe!!!"), QStringLiteral("EdMandante")};
        if (!(mandato = idDe(in.mandato, "SELECT MANDATOID FROM MANDATO WHERE CODIGO = :C")))
            return Rechazo{QStringLiteral("Mandato No Existe!!!"), QStringLiteral("EdMandato")};
    }
    try {
        db::UnitOfWork unidad(empresa(), QStringLiteral("OBS_LINEA"));
        db::Query existe(empresa(), QStringLiteral("SELECT 1 FROM DEKARDEXSELF WHERE DEKARDEXID = :ID"),
                         &unidad.transaction());
        existe.bind(QStringLiteral("ID"), c.dekardexid).open();
        ejecutar(unidad.transaction(),
                 existe.isEmpty() ? QStringLiteral("INSERT INTO DEKARDEXSELF (DEKARDEXID, OBSMAT) VALUES (:ID, :OBS)")
                                  : QStringLiteral("UPDATE DEKARDEXSELF SET OBSMAT = :OBS WHERE DEKARDEXID = :ID"),
                 {{QStringLiteral("ID"), c.dekardexid}, {QStringLiteral("OBS"), observacion}});
        if (!asentada) {
            ejecutar(unidad.transaction(),
                     QStringLiteral("UPDATE DEKARDEXSELF SET TERID = :TER, CENID = :CEN, VENREFID = :VEN, MANDANTEID = "
                                    ":MTE, MANDATOID = :MTO, AREADID = :AREA WHERE DEKARDEXID = :ID"),
                     {{QStringLiteral("TER"), *tercero},
                      {QStringLiteral("CEN"), *centro},
                      {QStringLiteral("VEN"), *vendedor},
                      {QStringLiteral("MTE"), *mandante},
                      {QStringLiteral("MTO"), *mandato},
                      {QStringLiteral("AREA"), *area},
                      {QStringLiteral("ID"), c.dekardexid}});
            ejecutar(unidad.transaction(), QStringLiteral("UPDATE DEKARDEX SET CENID = :CEN WHERE DEKARDEXID = :ID"),
                     {{QStringLiteral("CEN"), *centro}, {QStringLiteral("ID"), c.dekardexid}});
        }
        unidad.commit();
    } catch (const db::DbError& e) {
        return Rechazo{e.text(), {}};
    }
    return std::nullopt;
}

std::optional<QString> expandirObservacion(const QString& texto)
{
    const QString t = QString(texto).remove(QLatin1Char('\n'));
    const int n = int(t.size());
    int punto = -1;
    for (int i = std::max(0, n - 4); i <= n - 2 && punto < 0; ++i)
        if (t.at(i) == QLatin1Char('.')) punto = i;
    if (punto < 0) return std::nullopt;
    const QString codigo = t.mid(punto + 1);
    db::Query q(empresa(), QStringLiteral("SELECT OBSERV FROM OBSART WHERE CODIGO = :C"));
    q.bind(QStringLiteral("C"), codigo.toUpper()).open();
    if (q.isEmpty() || q.field(0).asString().trimmed().isEmpty()) return std::nullopt;
    return QString(t).replace(QLatin1Char('.') + codigo, q.field(0).asString().trimmed());
}

}  // namespace qor::ventas
