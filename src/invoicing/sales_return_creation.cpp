#include "invoicing/sales_return_creation.h"

#include <QStringList>
#include <memory>

#include "core/services/audit_log.h"
#include "core/services/document_numbering.h"
#include "core/services/master_save_protocol.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/document_families.h"
#include "invoicing/document_line_copy.h"
#include "invoicing/document_rules.h"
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
using documentos::ejecutar;
using documentos::empresa;
using documentos::Maestro;
using documentos::TraduccionAnoAnterior;

const QString kDevolucionYaExiste = QStringLiteral("Número de Devolución de Venta YA EXISTE !!!");

namespace {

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
db::Value bodegaFija(db::Transaction& tr)
{
    if (!GlobalF().gManBodPredDev) return {};
    const BodegaPredeterminada b = bodegaPredeterminada(tr);
    if (b.bodid.isNull()) throw CopiaDetenida{TraduccionAnoAnterior::noExiste(Maestro::Bodega, b.codigo)};
    return b.bodid;
}

// A line's item or warehouse: an empty one is copied empty, any other must have its
// counterpart here.
db::Value exigirSiHay(const OrigenCopia& o, Maestro m, const db::Value& v)
{
    return enBlanco(v) ? v : o.exigir(m, v);
}

// Every line of the invoice copied into the return, priority "4", as invoiced; the key of each
// new line comes from its insert; its companion row when the invoice line's carries anything,
// and its combo components.
void copiarLineas(const OrigenCopia& o, qint64 devolucion, Bodegas bodegas)
{
    const db::Value predeterminada = bodegas == Bodegas::PredeterminadaOApartado ? bodegaFija(o.unidad()) : db::Value();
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
    for (; !lineas->eof(); lineas->next()) {
        const db::Value matid = exigirSiHay(o, Maestro::Articulo, lineas->field(QStringLiteral("MATID")));
        const db::Value bodid = !predeterminada.isNull()
                                    ? predeterminada
                                    : exigirSiHay(o, Maestro::Bodega, lineas->field(QStringLiteral("BODEGA")));
        db::Query q(empresa(), alta, &o.unidad());
        q.bind(QStringLiteral("KARDEXID"), devolucion)
            .bind(QStringLiteral("MATID"), matid)
            .bind(QStringLiteral("BODID"), bodid);
        for (const QString& c : columnas) q.bind(c, lineas->field(c));
        const db::Value& dvrinc = lineas->field(QStringLiteral("DVRINC"));
        q.bind(QStringLiteral("DVRINC"), dvrinc.isNull() ? db::Value(0.0) : dvrinc);
        ejecutar(q);
        const db::Value linea = q.field(0);
        copiarCompanero(o, *lineas, linea, o.actual());
        copiarComponentes(o, lineas->field(QStringLiteral("DEKARDEXID")), linea);
    }
}

// The invoice's health data (KARDEXSELF2) under the return.
void copiarDatosSalud(const OrigenCopia& o, qint64 devolucion)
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
                   &o.unidad());
    alta.bind(QStringLiteral("KARDEXID"), devolucion);
    for (const QString& c : columnas) alta.bind(c, q->field(c));
    alta.bind(QStringLiteral("TERID"), o.valor(Maestro::Tercero, q->field(QStringLiteral("TERID"))))
        .bind(QStringLiteral("COBERTURAID"), o.valor(Maestro::Cobertura, q->field(QStringLiteral("COBERTURAID"))));
    ejecutar(alta);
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

// The return's payment lines (a mixed-payment return only) and withholding and discount
// lines, copied from the invoice's: a previous year's third party must have its counterpart
// here and its empty amounts are written 0; a rental invoice's concepts become the return's.
void copiarPagosYConceptos(const OrigenCopia& o, qint64 devolucion, bool pagos)
{
    OpcionesFilas op{.terceroExigido = true, .cerosAnterior = true};
    if (pagos) copiarFilas(o, devolucion, FilasDocumento::Pagos, op);
    if (o.actual() && GlobalC().gInmobiliaria) {
        const auto k = o.leer(QStringLiteral("SELECT CONTRATOINMID FROM KARDEX WHERE KARDEXID = :K"));
        k->open();
        if (!k->isEmpty() && !enBlanco(k->field(0)))
            op.maestro = [&o](const db::Value& concid) {
                db::Query actual(empresa(), QStringLiteral("SELECT CODIGO FROM CONCEPTO WHERE CONCID = :C"),
                                 &o.unidad());
                actual.bind(QStringLiteral("C"), concid).open();
                const QString codigo = conceptoDeArriendo(
                    actual.isEmpty() || actual.field(0).isNull() ? QString() : actual.field(0).asString().trimmed());
                db::Query c(empresa(), QStringLiteral("SELECT CONCID FROM CONCEPTO WHERE CODIGO = :C"), &o.unidad());
                c.bind(QStringLiteral("C"), codigo).open();
                if (c.isEmpty()) throw CopiaDetenida{TraduccionAnoAnterior::noExiste(Maestro::Concepto, codigo)};
                return c.field(0);
            };
    }
    copiarFilas(o, devolucion, FilasDocumento::Conceptos, op);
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
            const OrigenCopia o(tr, *t.factura, anterior.get());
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
                copiarDatosSalud(o, id);
                if (copia.lineas) {
                    copiarLineas(o, id, Bodegas::PredeterminadaOApartado);
                    // the previous year's copy writes "Automaticamente" with its capital
                    const QString copiados = anterior ? QStringLiteral("Automaticamente") : QStringLiteral("automaticamente");
                    AuditLog::AddLogEnTransaccion(QStringLiteral("000"),
                                                  QStringLiteral("Insertar  Artículos ") + copiados +
                                                      QStringLiteral(" de la FV en Devolución en Venta No. ") + prefijo +
                                                      numero,
                                                  tr);
                }
            }
            copiarPagosYConceptos(o, id, textoDe(ds, QStringLiteral("FORMAPAGO")) == QLatin1String("MU"));
            auto ret = [&ds](const char* c) { return ds.field(QString::fromLatin1(c)).asFloat(); };
            KardexTotals::CalcularTotKdx(tr, QString::number(id), QStringLiteral("DV"), ret("RETFTE"), ret("RETIVA"),
                                         ret("RETICA"), ret("RETCREE"));
        }
        unidad.commit();
        return id;
    } catch (const CopiaDetenida& d) {
        return FalloDevolucion{d.mensaje};
    } catch (const db::DbError& e) {
        if (e.isUniqueViolation() || e.text().toUpper().contains(QLatin1String("UNIQUE INDEX")))
            return FalloDevolucion{kDevolucionYaExiste};
        return FalloDevolucion{e.text(), true};
    }
}

void copiarLineasFactura(db::Transaction& tr, qint64 factura, qint64 devolucion)
{
    const OrigenCopia o(tr, factura);
    try {
        copiarLineas(o, devolucion, Bodegas::DeLaLinea);
    } catch (const CopiaDetenida& d) {
        throw db::DbError(d.mensaje);
    }
}

}  // namespace qor::ventas
