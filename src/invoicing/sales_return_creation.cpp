#include "invoicing/sales_return_creation.h"

#include <QStringList>
#include <memory>

#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/document_numbering.h"
#include "core/services/master_save_protocol.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/document_families.h"
#include "invoicing/kardex_totals.h"
#include "invoicing/previous_year_translation.h"
#include "invoicing/sales_return_header_rules.h"
#include "invoicing/sales_unit.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor::ventas {

using data::Dataset;
using documentos::Maestro;
using documentos::TraduccionAnoAnterior;

const QString kDevolucionYaExiste = QStringLiteral("Número de Devolución de Venta YA EXISTE !!!");

namespace {

constexpr int kIntentos = 10;

db::Connection& empresa()
{
    return DatosF().BDActual();
}

bool enBlanco(const db::Value& v)
{
    return v.isNull() || v.asString().trimmed().isEmpty();
}

db::Value ceroSiNulo(const db::Value& v)
{
    return v.isNull() ? db::Value(0.0) : v;
}

void ejecutar(db::Query& q)
{
    Lib().ExecSQLConReintentosOError(q, kIntentos);
}

// The stop of a copy for a reference without counterpart here: its warning; the unit rolls back.
struct Detenida {
    QString mensaje;
};

// Where the invoice is read: this year's database inside the unit, or the previous year's
// with the translation of its references.
struct Origen {
    db::Connection& c;
    db::Transaction* tr = nullptr;
    TraduccionAnoAnterior* traduccion = nullptr;
    qint64 factura = 0;

    bool actual() const { return traduccion == nullptr; }
    // A statement over the invoice's rows (parameter :K is the invoice).
    std::unique_ptr<db::Query> leer(const QString& sql) const
    {
        auto q = std::make_unique<db::Query>(c, sql, tr);
        if (q->hasParam(QStringLiteral("K"))) q->bind(QStringLiteral("K"), factura);
        return q;
    }
    // A reference carried over; null when it has no counterpart here.
    db::Value valor(Maestro m, const db::Value& v) const { return traduccion ? traduccion->valor(m, v) : v; }
    // A reference that must have a counterpart here: without one the copy stops.
    db::Value exigir(Maestro m, const db::Value& v) const
    {
        if (!traduccion || enBlanco(v)) return v;
        const auto id = traduccion->id(m, v);
        if (!id) throw Detenida{TraduccionAnoAnterior::noExiste(m, traduccion->codigo(m, v))};
        return db::Value(static_cast<long long>(*id));
    }
};

// The columns of a line copied as they are; this year's invoice adds its foreign and carbon
// prices.
const char* const kColumnasLinea[] = {"TIPUND",         "PORCIVA",    "DESCUENTO",    "CANLISTA",   "CANMAT",
                                      "PRECIOLISTA",    "PRECIOVTA",  "PRECIOBASE",   "PRECIOIVA",  "PRECIOEXCENTO",
                                      "TALLACOLOR",     "PRECIOICONSUMO", "PRECIONETO", "PARCOSTO",  "PARCVTA",
                                      "DCTOADIC",       "DESCUENTO3", "DESCUENTO4",   "EXCLUIDO",   "DAJUSTEBASE",
                                      "DVRINC",         "IMPADVA",    "PRECIOIPUU",   "IMPICUI",    "ICUIBASEEXENTA"};
const char* const kColumnasActual[] = {"PRECIOTASA", "PRECIOCARBON"};

// A layaway order's line gives its own warehouse to the invoice line that came from it.
const QString kBodegaApartado =
    QStringLiteral("IIF((SELECT K.APARTADO FROM KARDEX K INNER JOIN DEKARDEX DK ON K.KARDEXID = DK.KARDEXID "
                   "WHERE DK.DEKARDEXID = S.PEDIDOID) = 'S', (SELECT BODID FROM DEKARDEX WHERE DEKARDEXID = S.PEDIDOID), "
                   "D.BODID)");

// How the warehouse of a copied line is chosen.
enum class Bodegas {
    DeLaLinea,           // the invoice line's own
    PredeterminadaOApartado,  // the user's default one (GMANBODPREDDV), else the layaway order's or the line's
};

// The user's default warehouse here, when returns go to it; without it here the copy stops.
std::optional<qint64> bodegaPredeterminada(db::Transaction& tr)
{
    TGlobalF& f = GlobalF();
    if (!f.gManBodPredDev) return std::nullopt;
    const QString codigo = f.gBodegaPred.trimmed().isEmpty() ? QStringLiteral("00") : f.gBodegaPred.trimmed();
    db::Query q(empresa(), QStringLiteral("SELECT BODID FROM BODEGA WHERE CODIGO = :C"), &tr);
    q.bind(QStringLiteral("C"), codigo).open();
    if (q.isEmpty()) throw Detenida{TraduccionAnoAnterior::noExiste(Maestro::Bodega, codigo)};
    return q.field(0).asLargeInt();
}

// The components of a combo line copied under the new line: each component carried over (a
// previous year's by its code), its cost the component's current cost in the branch.
void copiarComponentes(db::Transaction& tr, const Origen& o, const db::Value& lineaOrigen, qint64 linea)
{
    auto q = o.leer(QStringLiteral("SELECT MATID, CANTIDAD, PRECIOC FROM DEKDXCOMBO WHERE DEKARDEXID = :D "
                                   "ORDER BY DEKDXCOMBOID"));
    q->bind(QStringLiteral("D"), lineaOrigen).open();
    for (; !q->eof(); q->next()) {
        const db::Value matid = o.exigir(Maestro::Articulo, q->field(0));
        db::Query costo(empresa(), QStringLiteral("SELECT COSTO FROM MATERIALSUC WHERE MATID = :M AND SUCID = :S"), &tr);
        costo.bind(QStringLiteral("M"), matid).bind(QStringLiteral("S"), GlobalC().gsucursal).open();
        const double unitario = costo.isEmpty() || costo.field(0).isNull() ? 0 : costo.field(0).asFloat();
        const double cantidad = q->field(1).isNull() ? 0 : q->field(1).asFloat();
        db::Query alta(empresa(), QStringLiteral("INSERT INTO DEKDXCOMBO (DEKARDEXID, MATID, CANTIDAD, PRECIOC, COSTO) "
                                                 "VALUES (:D, :M, :C, :P, :COSTO)"),
                       &tr);
        alta.bind(QStringLiteral("D"), linea)
            .bind(QStringLiteral("M"), matid)
            .bind(QStringLiteral("C"), q->field(1))
            .bind(QStringLiteral("P"), q->field(2))
            .bind(QStringLiteral("COSTO"), QString::number(unitario * cantidad, 'f', 2).toDouble());
        ejecutar(alta);
    }
}

// Every line of the invoice copied into the return, priority "4", as invoiced; the key of each
// new line comes from its insert; its companion row when the invoice line's carries anything,
// and its combo components.
void copiarLineas(db::Transaction& tr, const Origen& o, qint64 devolucion, Bodegas bodegas)
{
    const std::optional<qint64> predeterminada =
        bodegas == Bodegas::PredeterminadaOApartado ? bodegaPredeterminada(tr) : std::nullopt;
    QStringList columnas;
    for (const char* c : kColumnasLinea) columnas << QString::fromLatin1(c);
    if (o.actual())
        for (const char* c : kColumnasActual) columnas << QString::fromLatin1(c);
    const QString bodega = bodegas == Bodegas::PredeterminadaOApartado ? kBodegaApartado : QStringLiteral("D.BODID");
    const auto lineas = o.leer(QStringLiteral("SELECT D.DEKARDEXID, D.MATID, %1 AS BODEGA, D.CENID, S.TERID, S.VENREFID, "
                                              "S.OBSMAT, S.SERIALES, S.FECVENLOTE%2, D.%3 FROM DEKARDEX D "
                                              "LEFT JOIN DEKARDEXSELF S ON S.DEKARDEXID = D.DEKARDEXID "
                                              "WHERE D.KARDEXID = :K ORDER BY D.DEKARDEXID")
                                   .arg(bodega, o.actual() ? QStringLiteral(", S.REMISIONID") : QString(),
                                        columnas.join(QStringLiteral(", D."))));
    lineas->open();
    const QString alta = QStringLiteral("INSERT INTO DEKARDEX (KARDEXID, PRIORIDAD, MATID, BODID, %1) VALUES (:KARDEXID, "
                                        "'4', :MATID, :BODID, :%2) RETURNING DEKARDEXID")
                             .arg(columnas.join(QStringLiteral(", ")), columnas.join(QStringLiteral(", :")));
    QStringList companero{QStringLiteral("TERID"), QStringLiteral("VENREFID"), QStringLiteral("OBSMAT"),
                          QStringLiteral("CENID"), QStringLiteral("SERIALES")};
    if (o.actual()) companero << QStringLiteral("REMISIONID");
    const QString self = QStringLiteral("UPDATE OR INSERT INTO DEKARDEXSELF (DEKARDEXID, FECVENLOTE, %1) "
                                        "VALUES (:ID, :FECVENLOTE, :%2) MATCHING (DEKARDEXID)")
                             .arg(companero.join(QStringLiteral(", ")), companero.join(QStringLiteral(", :")));
    for (; !lineas->eof(); lineas->next()) {
        const db::Value matid = o.exigir(Maestro::Articulo, lineas->field(QStringLiteral("MATID")));
        const db::Value bodid = predeterminada ? db::Value(*predeterminada)
                                               : o.exigir(Maestro::Bodega, lineas->field(QStringLiteral("BODEGA")));
        db::Query q(empresa(), alta, &tr);
        q.bind(QStringLiteral("KARDEXID"), devolucion)
            .bind(QStringLiteral("MATID"), matid)
            .bind(QStringLiteral("BODID"), bodid);
        for (const QString& c : columnas) q.bind(c, lineas->field(c));
        q.bind(QStringLiteral("DVRINC"), ceroSiNulo(lineas->field(QStringLiteral("DVRINC"))));
        ejecutar(q);
        const qint64 linea = q.field(0).asLargeInt();
        bool lleva = false;
        for (const QString& c : companero) lleva = lleva || !enBlanco(lineas->field(c));
        if (lleva) {
            db::Query s(empresa(), self, &tr);
            s.bind(QStringLiteral("ID"), linea)
                .bind(QStringLiteral("FECVENLOTE"), lineas->field(QStringLiteral("FECVENLOTE")))
                .bind(QStringLiteral("TERID"), o.valor(Maestro::Tercero, lineas->field(QStringLiteral("TERID"))))
                .bind(QStringLiteral("VENREFID"), o.valor(Maestro::Tercero, lineas->field(QStringLiteral("VENREFID"))))
                .bind(QStringLiteral("CENID"), o.valor(Maestro::Centro, lineas->field(QStringLiteral("CENID"))))
                .bind(QStringLiteral("OBSMAT"), lineas->field(QStringLiteral("OBSMAT")))
                .bind(QStringLiteral("SERIALES"), lineas->field(QStringLiteral("SERIALES")));
            if (o.actual()) s.bind(QStringLiteral("REMISIONID"), lineas->field(QStringLiteral("REMISIONID")));
            ejecutar(s);
        }
        copiarComponentes(tr, o, lineas->field(QStringLiteral("DEKARDEXID")), linea);
    }
}

// The invoice's health data (KARDEXSELF2) under the return.
void copiarDatosSalud(db::Transaction& tr, const Origen& o, qint64 devolucion)
{
    static const QStringList columnas{
        QStringLiteral("TIPOUSUA"),  QStringLiteral("TIPOPAGO"),     QStringLiteral("COBERTURAID"),
        QStringLiteral("NUMAUTORIZACION"), QStringLiteral("NUMMIPRES"), QStringLiteral("NUMSUMINISTRO"),
        QStringLiteral("NUMCONTRATO"), QStringLiteral("NUMPOLIZA"),  QStringLiteral("FECHAINICIO"),
        QStringLiteral("FECHAFIN"),  QStringLiteral("COPAGO"),       QStringLiteral("CUOTAMODE"),
        QStringLiteral("CUOTARECU"), QStringLiteral("PAGOCOMPAR"),   QStringLiteral("LISENVIO"),
        QStringLiteral("TERID"),     QStringLiteral("CODPRESTADOR")};
    const auto q =
        o.leer(QStringLiteral("SELECT %1 FROM KARDEXSELF2 WHERE KARDEXID = :K").arg(columnas.join(QStringLiteral(", "))));
    q->open();
    if (q->isEmpty()) return;
    db::Query alta(empresa(),
                   QStringLiteral("INSERT INTO KARDEXSELF2 (KARDEXID, %1) VALUES (:KARDEXID, :%2)")
                       .arg(columnas.join(QStringLiteral(", ")), columnas.join(QStringLiteral(", :"))),
                   &tr);
    alta.bind(QStringLiteral("KARDEXID"), devolucion);
    for (const QString& c : columnas) alta.bind(c, q->field(c));
    alta.bind(QStringLiteral("TERID"), o.valor(Maestro::Tercero, q->field(QStringLiteral("TERID"))))
        .bind(QStringLiteral("COBERTURAID"), o.valor(Maestro::Cobertura, q->field(QStringLiteral("COBERTURAID"))));
    ejecutar(alta);
}

// The invoice's payment lines (a mixed-payment return only): a previous year's third party
// and payment form carried over, or the copy stops.
void copiarPagos(db::Transaction& tr, const Origen& o, qint64 devolucion)
{
    const auto q = o.leer(QStringLiteral("SELECT FORMAPAGOID, VALOR, PLAZO, FECVENCE, FACTORCONV, TIPODOC, DOCUMENTO, "
                                         "TERID, VRIVA FROM DEKARDEXFP WHERE KARDEXID = :K ORDER BY DEKARDEXFPID"));
    q->open();
    for (; !q->eof(); q->next()) {
        db::Query alta(empresa(),
                       QStringLiteral("INSERT INTO DEKARDEXFP (KARDEXID, FORMAPAGOID, VALOR, PLAZO, FECVENCE, FACTORCONV, "
                                      "TIPODOC, DOCUMENTO, TERID, VRIVA) VALUES (:K, :F, :V, :P, :FV, :FC, :TD, :D, :T, :I)"),
                       &tr);
        const bool anterior = !o.actual();
        alta.bind(QStringLiteral("K"), devolucion)
            .bind(QStringLiteral("F"), o.exigir(Maestro::FormaPago, q->field(0)))
            .bind(QStringLiteral("V"), q->field(1))
            .bind(QStringLiteral("P"), anterior ? ceroSiNulo(q->field(2)) : q->field(2))
            .bind(QStringLiteral("FV"), q->field(3))
            .bind(QStringLiteral("FC"), anterior ? ceroSiNulo(q->field(4)) : q->field(4))
            .bind(QStringLiteral("TD"), q->field(5))
            .bind(QStringLiteral("D"), q->field(6))
            .bind(QStringLiteral("T"), o.exigir(Maestro::Tercero, q->field(7)))
            .bind(QStringLiteral("I"), anterior ? ceroSiNulo(q->field(8)) : q->field(8));
        ejecutar(alta);
    }
}

// The concept of a rental invoice's withholding on its return: an income-tax code becomes
// GConceReteFteDV's; the code then held is tested for "ICA" (GConceReteICADV) and then for
// "IVA" (GConceReteIVADV).
QString conceptoDeArriendo(QString codigo)
{
    auto cambia = [&codigo](const char* marca, const char* clave) {
        if (codigo.contains(QLatin1String(marca)))
            codigo = SettingsStore::LeeVar(QString::fromLatin1(clave)).trimmed();
    };
    cambia("FTE", "GConceReteFteDV");
    cambia("ICA", "GConceReteICADV");
    cambia("IVA", "GConceReteIVADV");
    return codigo;
}

// The invoice's withholding and discount concept lines; a rental invoice's with their
// concepts of the return, a previous year's carried over by code (or the copy stops).
void copiarConceptos(db::Transaction& tr, const Origen& o, qint64 devolucion)
{
    bool arriendo = false;
    if (o.actual() && GlobalC().gInmobiliaria) {
        const auto k = o.leer(QStringLiteral("SELECT CONTRATOINMID FROM KARDEX WHERE KARDEXID = :K"));
        k->open();
        arriendo = !k->isEmpty() && !enBlanco(k->field(0));
    }
    const auto q = o.leer(QStringLiteral("SELECT D.CONCID, D.VALORDTO, D.BASERETD, D.PORCRETD, D.PORIVAD, D.TERID, C.CODIGO "
                                         "FROM DEKARDEXDTO D LEFT JOIN CONCEPTO C ON C.CONCID = D.CONCID "
                                         "WHERE D.KARDEXID = :K ORDER BY D.DEKARDEXDTOID"));
    q->open();
    for (; !q->eof(); q->next()) {
        db::Value concid = o.exigir(Maestro::Concepto, q->field(0));
        if (arriendo) {
            const db::Value& actual = q->field(6);
            const QString codigo = conceptoDeArriendo(actual.isNull() ? QString() : actual.asString().trimmed());
            db::Query c(empresa(), QStringLiteral("SELECT CONCID FROM CONCEPTO WHERE CODIGO = :C"), &tr);
            c.bind(QStringLiteral("C"), codigo).open();
            if (c.isEmpty()) throw Detenida{TraduccionAnoAnterior::noExiste(Maestro::Concepto, codigo)};
            concid = c.field(0);
        }
        const bool anterior = !o.actual();
        db::Query alta(empresa(),
                       QStringLiteral("INSERT INTO DEKARDEXDTO (KARDEXID, CONCID, VALORDTO, BASERETD, PORCRETD, PORIVAD, TERID) "
                                      "VALUES (:K, :C, :V, :B, :P, :I, :T)"),
                       &tr);
        alta.bind(QStringLiteral("K"), devolucion)
            .bind(QStringLiteral("C"), concid)
            .bind(QStringLiteral("V"), anterior ? ceroSiNulo(q->field(1)) : q->field(1))
            .bind(QStringLiteral("B"), anterior ? ceroSiNulo(q->field(2)) : q->field(2))
            .bind(QStringLiteral("P"), anterior ? ceroSiNulo(q->field(3)) : q->field(3))
            .bind(QStringLiteral("I"), anterior ? ceroSiNulo(q->field(4)) : q->field(4))
            .bind(QStringLiteral("T"), o.exigir(Maestro::Tercero, q->field(5)));
        ejecutar(alta);
    }
}

}  // namespace

CopiaDevolucion decidirCopia(const TrabajoDevolucion& t)
{
    CopiaDevolucion c;
    if (!t.factura) return c;
    if (!t.facturaAnoAnterior)
        c.enlace = ejecutarEventoScript(QStringLiteral("INS_DEVVTA"), QString::number(*t.factura), {},
                                        QStringLiteral("S"))
                       .trimmed() == QLatin1String("S");
    else
        c.enlace = true;
    c.lineas = c.enlace && ui::dialogs().confirm(QStringLiteral("Importar Articulos de la Factura a Devolver?"));
    return c;
}

std::variant<FalloDevolucion, qint64> crearDevolucion(Dataset& ds, const TrabajoDevolucion& t,
                                                      const CopiaDevolucion& copia)
{
    const QString prefijo = textoDe(ds, QStringLiteral("CODPREFIJO"));
    const QString numero = textoDe(ds, QStringLiteral("NUMERO"));
    // the previous year's database is opened before anything is written
    std::unique_ptr<db::Connection> anterior;
    if (t.factura && t.facturaAnoAnterior) {
        QString error;
        anterior = documentos::abrirAnoAnterior(error);
        if (!anterior) return FalloDevolucion{error.isEmpty() ? QStringLiteral("Factura no Existe") : error};
    }
    try {
        UnidadVentas unidad(empresa(), QStringLiteral("INSERTAR_DEVVTA"));
        db::Transaction& tr = unidad.transaction();
        const auto r = documentos::insertarEncabezado(documentos::valoresFila(ds, QStringLiteral("KARDEX")), std::nullopt);
        if (const auto* rechazo = std::get_if<documentos::Rechazo>(&r)) {
            if (rechazo->mensaje.startsWith(QLatin1String("Advertencia al Insertar.  Registro ya Existente")))
                return FalloDevolucion{kDevolucionYaExiste};
            return FalloDevolucion{rechazo->mensaje};
        }
        const qint64 id = std::get<qint64>(r);
        AuditLog::AddLogEnTransaccion(QStringLiteral("000"),
                                      QStringLiteral("Insertar Devolución en Venta No. ") + prefijo + numero, tr);
        if (!DocumentNumbering::alcanzarNumero(empresa(), tr, ds.field(QStringLiteral("SUCID")).asInteger(),
                                               QStringLiteral("DV"), prefijo, numero))
            throw db::DbError(QStringLiteral("La numeración de la devolución está bloqueada por otro usuario (deadlock)"));
        if (t.factura) {
            std::unique_ptr<TraduccionAnoAnterior> traduccion;
            if (anterior) traduccion = std::make_unique<TraduccionAnoAnterior>(*anterior, empresa(), &tr);
            const Origen o{anterior ? *anterior : empresa(), anterior ? nullptr : &tr, traduccion.get(), *t.factura};
            if (copia.enlace) {
                db::Query enlace(empresa(),
                                 QStringLiteral("INSERT INTO KARDEXSELF (KARDEXID, FACTID, NROFACTDEV, CONTRATOHOS) "
                                                "VALUES (:K, :F, :N, :C)"),
                                 &tr);
                enlace.bind(QStringLiteral("K"), id)
                    .bind(QStringLiteral("F"), *t.factura)
                    .bind(QStringLiteral("N"), t.facturaTexto.isEmpty() ? db::Value() : db::Value(t.facturaTexto))
                    .bind(QStringLiteral("C"), anterior || t.contrato.isEmpty() ? db::Value() : db::Value(t.contrato));
                ejecutar(enlace);
                copiarDatosSalud(tr, o, id);
                if (copia.lineas) {
                    copiarLineas(tr, o, id, Bodegas::PredeterminadaOApartado);
                    // the previous year's copy writes "Automaticamente" with its capital
                    const QString copiados = anterior ? QStringLiteral("Automaticamente") : QStringLiteral("automaticamente");
                    AuditLog::AddLogEnTransaccion(QStringLiteral("000"),
                                                  QStringLiteral("Insertar  Artículos ") + copiados +
                                                      QStringLiteral(" de la FV en Devolución en Venta No. ") + prefijo +
                                                      numero,
                                                  tr);
                }
            }
            if (textoDe(ds, QStringLiteral("FORMAPAGO")) == QLatin1String("MU")) copiarPagos(tr, o, id);
            copiarConceptos(tr, o, id);
            auto ret = [&ds](const char* c) { return ds.field(QString::fromLatin1(c)).asFloat(); };
            KardexTotals::CalcularTotKdx(tr, QString::number(id), QStringLiteral("DV"), ret("RETFTE"), ret("RETIVA"),
                                         ret("RETICA"), ret("RETCREE"));
        }
        unidad.commit();
        return id;
    } catch (const Detenida& d) {
        return FalloDevolucion{d.mensaje};
    } catch (const db::DbError& e) {
        if (e.isUniqueViolation() || e.text().toUpper().contains(QLatin1String("UNIQUE INDEX")))
            return FalloDevolucion{kDevolucionYaExiste};
        return FalloDevolucion{e.text(), true};
    }
}

void copiarLineasFactura(db::Transaction& tr, qint64 factura, qint64 devolucion)
{
    const Origen o{empresa(), &tr, nullptr, factura};
    try {
        copiarLineas(tr, o, devolucion, Bodegas::DeLaLinea);
    } catch (const Detenida& d) {
        throw db::DbError(d.mensaje);
    }
}

}  // namespace qor::ventas
