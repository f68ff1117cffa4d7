#include "invoicing/sales_invoice_datasets.h"

#include "core/services/audit_log.h"
#include "core/services/document_totals.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/sales_seams.h"
#include "invoicing/document_families.h"
#include "invoicing/document_rules.h"
#include "invoicing/sales_invoice_header_rules.h"
#include "invoicing/sales_invoice_line_store.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor::ventas {

using data::Dataset;

namespace {

QString texto(Dataset& ds, const char* campo)
{
    return ds.field(QString::fromLatin1(campo)).asString().trimmed();
}

// A factor as plain decimal text: no exponent, no trailing zeros.
QString decimal(double v)
{
    QString s = QString::number(v, 'f', 10);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s;
}

void alCrearEncabezado(Dataset& ds)
{
    TGlobalC& g = GlobalC();
    TGlobalF& f = GlobalF();
    ds.field(QStringLiteral("CODCOMP")).setValue(QStringLiteral("FV"));
    ds.field(QStringLiteral("CODPREFIJO")).setValue(g.gPrefSist.trimmed().isEmpty() ? f.gPrefijoPred : g.gPrefSist);
    ds.field(QStringLiteral("SUCID")).setValue(g.gsucursal);
    ds.field(QStringLiteral("AREADID")).setValue(1);
    ds.field(QStringLiteral("CENID")).setValue(1);
    ds.field(QStringLiteral("TOTAL")).setValue(0.0);
    const char* const formas[] = {"CO", "CR", "MU"};
    if (f.gFPpred >= 0 && f.gFPpred <= 2)
        ds.field(QStringLiteral("FORMAPAGO")).setValue(QString::fromLatin1(formas[f.gFPpred]));
    for (const char* c : {"RETFTE", "RETIVA", "RETICA", "VRIVAEXC", "AJUSTEIVA", "AJUSTENETO", "PROPINA", "VRRCREE",
                          "RETCREE", "VRINC"})
        ds.field(QString::fromLatin1(c)).setValue(0.0);
    const QString tasa = f.gTasaConvVtas ? SettingsStore::LeeVar(QStringLiteral("GTASADIA")).trimmed() : QString();
    bool numero = false;
    const double factor = tasa.toDouble(&numero);
    ds.field(QStringLiteral("FACTORCONV")).setValue(numero && factor != 0 ? factor : 1.0);
    ds.field(QStringLiteral("USUACREA")).setValue(g.gnomusuario);
}

void alEditarEncabezado(Dataset& ds, const Dataset::Event& reglaFamilia)
{
    reglaFamilia(ds);  // the one-shot refusal and the edit line
    auto& a = estadoVentas().encabezado;
    a.clear();
    for (int i = 0; i < ds.fieldCount(); ++i)
        if (ds.fieldDef(i).isData()) a.insert(ds.fieldName(i).toUpper(), ds.value(i));
}

// A new exchange factor: warned, logged and the lines revalued at it. True when it changed.
bool cambioDeTasa(Dataset& ds)
{
    if (!GlobalF().gTasaConvVtas) return false;
    const db::Value antes = estadoVentas().encabezado.value(QStringLiteral("FACTORCONV"));
    const db::Value ahora = ds.field(QStringLiteral("FACTORCONV")).value();
    const bool habia = !antes.isNull();
    if (habia && !ahora.isNull() && antes.asFloat() == ahora.asFloat()) return false;
    if (!habia && ahora.isNull()) return false;
    const double factor = ahora.isNull() ? 0 : ahora.asFloat();
    const QString documento = QStringLiteral(" en FV") + texto(ds, "CODPREFIJO") + texto(ds, "NUMERO");
    ui::dialogs().warning(QStringLiteral("Se modificá el valor de la tasa. debe repasar cada uno de los articulos"));
    AuditLog::AddLog(QStringLiteral("000"),
                     habia ? QStringLiteral("Cambia Tasa ") + decimal(antes.asFloat()) + QStringLiteral(" por ") +
                                 decimal(factor) + documento
                           : QStringLiteral("Inserta Tasa por Valor ") + decimal(factor) + documento);
    const QString kardexId = texto(ds, "KARDEXID");
    DocumentTotals::CalcularTotDKdx(kardexId, factor);
    DocumentTotals::CalcularTotKdx(kardexId, texto(ds, "CODCOMP"), ds.field(QStringLiteral("RETFTE")).asFloat(),
                                   ds.field(QStringLiteral("RETIVA")).asFloat(), ds.field(QStringLiteral("RETICA")).asFloat(),
                                   ds.field(QStringLiteral("RETCREE")).asFloat());
    return true;
}

void trasGrabarEncabezado(Dataset& ds, Dataset& lineas, const Dataset::Event& reglaFamilia)
{
    TGlobalF& f = GlobalF();
    PantallaDuena* p = pantallaDuena(ds);
    const QString kardexId = texto(ds, "KARDEXID");
    const db::Value clave(kardexId.toLongLong());
    const bool credito = texto(ds, "FORMAPAGO") == QLatin1String("CR");
    const bool tasa = cambioDeTasa(ds);
    reglaFamilia(ds);  // read again, "EDIT_FACVTA"
    const QString nit = p ? p->texto(QStringLiteral("EdNitTer")).trimmed() : QString();
    if (!credito && !nit.isEmpty() && nit == f.gClienteCon.trimmed()) {
        if (ganchosVentas().datosClienteCon) ganchosVentas().datosClienteCon(kardexId);
        p->refrescar(QStringLiteral("Act_MVentaLookup"));
        ds.refresh();
        ds.locate(QStringLiteral("KARDEXID"), clave);
    }
    if (f.gTipFacEsp.trimmed() == QLatin1String("18") && f.gTipoFactVen == 3 && ganchosVentas().datosTransporte)
        ganchosVentas().datosTransporte(kardexId);
    if (!tasa) return;
    if (lineas.active()) lineas.refresh();
    ds.refresh();
    ds.locate(QStringLiteral("KARDEXID"), clave);
}

void alCrearLinea(Dataset& ds)
{
    ds.field(QStringLiteral("PRIORIDAD")).setValue(QStringLiteral("7"));
    for (const char* c : {"PRECIOLISTA", "PRECIOEXCENTO", "PRECIOICONSUMO", "PRECIOBASE", "PRECIOIVA", "DESCUENTO",
                          "REMTOTFAC", "DAJUSTEBASE"})
        ds.field(QString::fromLatin1(c)).setValue(0.0);
    ds.field(QStringLiteral("TIPUND")).setValue(QStringLiteral("D"));
    ds.field(QStringLiteral("CANLISTA")).setValue(1.0);
}

void alEditarLinea(Dataset& ds)
{
    EstadoVentas& e = estadoVentas();
    e.gunidadV = texto(ds, "TIPUND");
    e.gcodVen = RecordWriter::Lockup(texto(ds, "MATID"), QStringLiteral("MATERIAL"), QStringLiteral("MATID"),
                                     QStringLiteral("CODIGO"))
                    .trimmed();
    e.gdesdet = texto(ds, "DESCUENTO");
    e.gcantdet = texto(ds, "CANMAT");
}

// A display column of a line: its calculated field, also where DEKARDEX stores a column of
// the same name (LOTEF, CODREMISION).
data::Field calculado(Dataset& ds, const QString& nombre)
{
    for (int i = ds.fieldCount() - 1; i >= 0; --i)
        if (!ds.fieldDef(i).isData() && ds.fieldDef(i).name.compare(nombre, Qt::CaseInsensitive) == 0) return ds.field(i);
    return ds.field(nombre);
}

// The invoice line's own display columns, beside the family's: the item's profit percentage,
// the batch and its expiry (batches shown), the remission the line comes from. Only while
// the screen shows one invoice with its lines; errors leave them empty.
void calcularLinea(Dataset& ds, const Dataset::Event& familia)
{
    if (familia) familia(ds);
    PantallaDuena* p = pantallaDuena(ds);
    if (!p || !p->visible() || p->marcado(QStringLiteral("DBGdDatos")) || ds.field(QStringLiteral("DEKARDEXID")).isNull())
        return;
    try {
        db::Query q(DatosF().BDActual(),
                    QStringLiteral("SELECT M.PORUTIL, M.TIPSERIAL, S.SERIALES, S.FECVENLOTE, "
                                   "(SELECT R.CODCOMP || R.CODPREFIJO || R.NUMERO FROM DEKARDEX RD JOIN KARDEX R "
                                   "ON R.KARDEXID = RD.KARDEXID WHERE RD.DEKARDEXID = S.REMISIONID) "
                                   "FROM DEKARDEX D LEFT JOIN MATERIAL M ON M.MATID = D.MATID "
                                   "LEFT JOIN DEKARDEXSELF S ON S.DEKARDEXID = D.DEKARDEXID WHERE D.DEKARDEXID = :ID"));
        q.bind(QStringLiteral("ID"), ds.field(QStringLiteral("DEKARDEXID")).value()).open();
        if (q.isEmpty()) return;
        calculado(ds, QStringLiteral("porutil")).setValue(q.field(0));
        const QString tipserial = q.field(1).asString().trimmed();
        const QString seriales = q.field(2).asString().trimmed().left(40);
        if (tipserial == QLatin1String("L") && GlobalC().gmuestraLF) {
            calculado(ds, QStringLiteral("lotef")).setValue(seriales);
            calculado(ds, QStringLiteral("fecvenlotef")).setValue(q.field(3));
        } else if ((tipserial == QLatin1String("L") || tipserial == QLatin1String("T")) && !seriales.isEmpty()) {
            // the size and colour of any other tracked line: the first two and the next two
            // characters of its serials
            const auto c = documentos::columnasLinea(ds.field(QStringLiteral("MATID")).value(),
                                                     ds.field(QStringLiteral("BODID")).value(), texto(ds, "TIPUND"),
                                                     seriales.left(2) + seriales.mid(2, 2), GlobalF().greferencia);
            if (!c.destalla.isEmpty() || !c.codbarra.isEmpty()) {
                calculado(ds, QStringLiteral("destalla")).setValue(c.destalla);
                calculado(ds, QStringLiteral("descolor")).setValue(c.descolor);
                calculado(ds, QStringLiteral("codbarra")).setValue(c.codbarra);
            }
        }
        if (!q.field(4).isNull()) calculado(ds, QStringLiteral("codremision")).setValue(q.field(4).asString().trimmed());
    } catch (const std::exception&) {
        // display columns never report
    }
}

void declararColumnasLinea(Dataset& ds)
{
    ds.addField({.name = QStringLiteral("porutil"), .type = data::FieldType::Float, .kind = data::FieldKind::Calculated});
    ds.addField({.name = QStringLiteral("lotef"), .size = 40, .kind = data::FieldKind::Calculated});
    ds.addField({.name = QStringLiteral("fecvenlotef"), .type = data::FieldType::DateTime,
                 .kind = data::FieldKind::Calculated});
    ds.addField({.name = QStringLiteral("codremision"), .size = 20, .kind = data::FieldKind::Calculated});
}

// The touch sale's line: its item, warehouse and unit, its base and VAT, the document's net
// and, with size and colour tracking, its size, colour and barcode; computed whatever the
// screen shows, errors leave the columns empty.
void calcularLineaTouch(Dataset& ds)
{
    try {
        const double cantidad = ds.field(QStringLiteral("CANLISTA")).asFloat();
        calculado(ds, QStringLiteral("VrBase")).setValue(ds.field(QStringLiteral("PRECIOBASE")).asFloat() * cantidad);
        calculado(ds, QStringLiteral("VrIva")).setValue(ds.field(QStringLiteral("PRECIOIVA")).asFloat() * cantidad);
        db::Query neto(DatosF().BDActual(), QStringLiteral("SELECT SUM(PARCVTA) FROM DEKARDEX WHERE KARDEXID = :K"));
        neto.bind(QStringLiteral("K"), ds.field(QStringLiteral("KARDEXID")).value()).open();
        calculado(ds, QStringLiteral("NETO")).setValue(neto.field(0));
        const QString tallaColor = texto(ds, "TALLACOLOR");
        const auto c = documentos::columnasLinea(ds.field(QStringLiteral("MATID")).value(),
                                                 ds.field(QStringLiteral("BODID")).value(), texto(ds, "TIPUND"),
                                                 tallaColor, GlobalF().greferencia);
        calculado(ds, QStringLiteral("codarticulo")).setValue(c.codarticulo);
        calculado(ds, QStringLiteral("Nomarticulo")).setValue(c.nomarticulo);
        calculado(ds, QStringLiteral("Codbodega")).setValue(c.codbodega);
        calculado(ds, QStringLiteral("Nomunidad")).setValue(c.nomunidad);
        if (tallaColor.isEmpty() || !GlobalF().gLoteTallaColor) return;
        db::Query tc(DatosF().BDActual(),
                     QStringLiteral("SELECT T.DESTALLA, C.DESCOLOR, (SELECT FIRST 1 B.CODBARRA FROM DEMATBARRA B "
                                    "WHERE B.MATID = :M AND B.TALLAID = T.TALLAID AND B.COLORID = C.COLORID) "
                                    "FROM TALLA T, COLOR C WHERE T.CODTALLA = :T AND C.CODCOLOR = :C"));
        tc.bind(QStringLiteral("M"), ds.field(QStringLiteral("MATID")).value())
            .bind(QStringLiteral("T"), tallaColor.left(2))
            .bind(QStringLiteral("C"), tallaColor.right(2))
            .open();
        if (tc.isEmpty()) return;
        calculado(ds, QStringLiteral("destalla")).setValue(tc.field(0).asString());
        calculado(ds, QStringLiteral("descolor")).setValue(tc.field(1).asString());
        calculado(ds, QStringLiteral("codbarra")).setValue(tc.field(2).asString());
    } catch (const std::exception&) {
        // display columns never report
    }
}

void declararColumnasTouch(Dataset& ds)
{
    ds.setUpdateTable(QStringLiteral("DEKARDEX"));
    for (const auto& [nombre, largo] : {std::pair{"Nomarticulo", 40}, std::pair{"Codbodega", 6}, std::pair{"codarticulo", 15},
                                        std::pair{"Nomunidad", 3}, std::pair{"destalla", 40}, std::pair{"descolor", 40},
                                        std::pair{"codbarra", 15}})
        ds.addField({.name = QString::fromLatin1(nombre), .size = largo, .kind = data::FieldKind::Calculated});
    for (const char* n : {"NETO", "VrIva", "VrBase"})
        ds.addField({.name = QString::fromLatin1(n), .type = data::FieldType::Float, .kind = data::FieldKind::Calculated});
    ds.onCalcFields = &calcularLineaTouch;
}

// The deletion of an invoice line: the supervisor's message names the invoice, an answer
// "N" of the script keeps the line, the copy names the login name as both users.
documentos::OpcionesLineas opcionesBorrado()
{
    documentos::OpcionesLineas op;
    op.borradoPorSentencia = true;
    op.limiteLineas = true;
    op.preguntaBorrar = QStringLiteral("Eliminar Artículo de la Venta");
    op.textoDocumento = QStringLiteral(" en Venta No. ");
    op.textoSupervisor = QStringLiteral(" en Venta");
    return op;
}

// A companion row handed to the rule installed for it, before the family's cached save.
Dataset::Event reglaInstalada(std::function<void(Dataset&)> GanchosVentas::*regla)
{
    return [regla](Dataset& ds) {
        if (const auto& r = ganchosVentas().*regla) r(ds);
    };
}

}  // namespace

EstadoVentas& estadoVentas()
{
    static EstadoVentas e;
    return e;
}

void enlazarVentas(TDatosF& m)
{
    Dataset& h = m.TVentas;
    Dataset& l = m.TDVentas;
    h.onNewRecord = &alCrearEncabezado;
    h.beforeEdit = [familia = h.beforeEdit](Dataset& ds) { alEditarEncabezado(ds, familia); };
    h.beforePost = [grabar = h.beforePost](Dataset& ds) { antesDeGrabarVenta(ds, grabar); };
    h.afterPost = [familia = h.afterPost, &l](Dataset& ds) { trasGrabarEncabezado(ds, l, familia); };
    l.onNewRecord = &alCrearLinea;
    l.beforeEdit = &alEditarLinea;
    declararColumnasLinea(l);
    l.onCalcFields = [familia = l.onCalcFields](Dataset& ds) { calcularLinea(ds, familia); };
    documentos::enlazarBorradoLineas(l, opcionesBorrado());
    m.TDVtaTouch.setConnection(&m.BDActual());
    declararColumnasTouch(m.TDVtaTouch);
    m.TDVentasFP.beforePost = reglaInstalada(&GanchosVentas::pagoVenta);
    m.TDVentasDto.beforePost = reglaInstalada(&GanchosVentas::retencionVenta);
    enlazarLineaVenta(m);
}

}  // namespace qor::ventas
