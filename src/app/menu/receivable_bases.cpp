#include "app/menu/receivable_bases.h"

#include <QDate>
#include <QHash>
#include <QMap>

#include "app/menu/console_command.h"
#include "app/menu/global_m.h"
#include "core/lib/lib.h"
#include "core/services/warnings_file.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor::menu {

void actualizarBasesProntoPago()
{
    {
        TrabajoComando t;
        db::Query documentos = t.consulta(QStringLiteral(
            "SELECT d.docuid, d.codcomp,d.codprefijo,d.numero FROM documento d WHERE saldo<>0 AND codcomp<>'DE' "
            "ORDER BY d.docuid"));
        documentos.open();
        ui::ProgressScope barra(QStringLiteral("Actualizando Base de Pronto pago ..."), documentos.recordCount());
        ui::progress().setItem(QString());
        db::Query base = t.consulta(QStringLiteral(
            "SELECT FIRST 1 vrbase FROM kardex WHERE codcomp=:CODCOMP AND codprefijo=:CODPREFIJO AND numero=:NUMERO"));
        // the base each document's instalments take in this run
        QMap<qint64, double> bases;
        for (; !documentos.eof(); documentos.next()) {
            barra.step();
            const QString codigo = documentos.field(QStringLiteral("CODCOMP")).asString();
            // a receivable credit note takes the base of the sales return of its prefix and number
            const bool devolucion = codigo == QLatin1String("NC") || codigo == QLatin1String("DV");
            base.bind(QStringLiteral("CODCOMP"), devolucion ? QStringLiteral("DV") : codigo)
                .bind(QStringLiteral("CODPREFIJO"), documentos.field(QStringLiteral("CODPREFIJO")))
                .bind(QStringLiteral("NUMERO"), documentos.field(QStringLiteral("NUMERO")))
                .open();
            const double vrbase = base.field(0).asFloat();
            if (TLib::comparaMontos(vrbase, 0) > 0)
                bases.insert(documentos.field(QStringLiteral("DOCUID")).asLargeInt(), TLib::redondea(vrbase, 2));
        }

        // the sales returns take their base off the document they affect: only off the bases
        // set just now, so that running the command again gives the same bases
        ui::progress().setMessage(QStringLiteral("Actualizando Base de Devoluciones ..."));
        db::Query devoluciones =
            t.consulta(QStringLiteral("SELECT docuid,vrbase FROM kardex WHERE codcomp='DV' AND docuid IS NOT NULL"));
        devoluciones.open();
        for (; !devoluciones.eof(); devoluciones.next()) {
            const auto it = bases.find(devoluciones.field(QStringLiteral("DOCUID")).asLargeInt());
            if (it == bases.end()) continue;
            *it = TLib::redondea(*it - devoluciones.field(QStringLiteral("VRBASE")).asFloat(), 2);
        }
        db::Query cuotas = t.consulta(QStringLiteral("UPDATE dedocum SET vrbase=:VRBASE WHERE docuid=:DOCUID"));
        for (auto it = bases.cbegin(); it != bases.cend(); ++it) {
            cuotas.bind(QStringLiteral("VRBASE"), it.value()).bind(QStringLiteral("DOCUID"), it.key());
            t.ejecutar(cuotas);
        }
        t.commit();
    }
    ui::dialogs().information(QStringLiteral("Bases de pronto pago actualizada con Exito"));
}

void actualizarBasesCredito()
{
    TGlobalC& g = GlobalC();
    g.gerror = false;
    if (!WarningsFile::CrearErroresLog()) return;
    ArchivoDeAdvertencias cierre;

    TrabajoComando t;
    db::Query documentos = t.consulta(QStringLiteral(
        "SELECT d.docuid,d.fecha, d.codprefijo,d.numero,d.neto  FROM documento d WHERE  codcomp='FV' order by FECHA "));
    documentos.open();
    // the credit sales invoices by prefix and number
    QHash<QString, double> credito;
    db::Query facturas =
        t.consulta(QStringLiteral("SELECT k.codprefijo,k.numero,k.vrbase  FROM kardex k WHERE  codcomp='FV' AND "
                                  "(formapago='CR' OR formapago='MU') "
                                  " AND fpcredito>0 ORDER BY k.fecha"));
    facturas.open();
    for (; !facturas.eof(); facturas.next()) {
        const QString llave = facturas.field(0).asString() + QLatin1Char('|') + facturas.field(1).asString();
        if (!credito.contains(llave)) credito.insert(llave, facturas.field(2).asFloat());
    }

    g.gcontinuacar = false;
    if (!documentos.isEmpty() && documentos.field(QStringLiteral("FECHA")).asDate().year() < g.ganofis.toInt()) {
        // documents of earlier years: their invoices are in the previous year's company
        if (!GlobalM().acciones.hasScreen(QStringLiteral("TactbaseCR"))) {
            ui::dialogs().information(
                QStringLiteral("Hay documentos crédito de años anteriores y la selección de la "
                               "empresa del año anterior no está disponible en esta versión."));
            return;
        }
        GlobalM().acciones.openScreen(QStringLiteral("TactbaseCR"), Opening::Modal);
        if (!g.gcontinuacar) return;
    }
    if (documentos.isEmpty()) return;

    db::Connection& anterior = DatosCAux().IBCBDAnterior;
    {
        ui::ProgressScope barra(QStringLiteral("Actualizando VRBase de Documentos a Crédito ..."),
                                documentos.recordCount());
        db::Query escribir =
            t.consulta(QStringLiteral("UPDATE documento SET vrbase=:VRBASE,vrinicial=:VRINICIAL WHERE docuid=:DOCUID"));
        for (; !documentos.eof(); documentos.next()) {
            barra.step();
            const QString prefijo = documentos.field(QStringLiteral("CODPREFIJO")).asString();
            const QString numero = documentos.field(QStringLiteral("NUMERO")).asString();
            double vrbase = 0;
            double inicial = documentos.field(QStringLiteral("NETO")).asFloat();
            const auto it = credito.constFind(prefijo + QLatin1Char('|') + numero);
            if (it != credito.cend()) {
                vrbase = *it;
            } else if (g.gcontinuacar) {
                db::Query previa(anterior, QStringLiteral("SELECT FIRST 1 vrbase FROM kardex WHERE codcomp='FV'  AND "
                                                          "codprefijo=:CODPREFIJO AND numero=:NUMERO"));
                previa.bind(QStringLiteral("CODPREFIJO"), prefijo).bind(QStringLiteral("NUMERO"), numero).open();
                if (!previa.eof())
                    vrbase = previa.field(0).asFloat();
                else
                    WarningsFile::EscribirAdvertencia(
                        QStringLiteral("Al Documento crédito No. FV ") + prefijo + numero +
                        QStringLiteral(": no se pudo actualizar VRBASE, no existe en la Empresa del año "
                                       "anterior."));
                db::Query neto(anterior, QStringLiteral("SELECT FIRST 1 neto FROM documento WHERE codcomp='FV'  AND "
                                                        "codprefijo=:CODPREFIJO AND numero=:NUMERO"));
                neto.bind(QStringLiteral("CODPREFIJO"), prefijo).bind(QStringLiteral("NUMERO"), numero).open();
                if (!neto.eof()) inicial = neto.field(0).asFloat();
            } else {
                // no previous year chosen: the document keeps its own net value as initial value
                WarningsFile::EscribirAdvertencia(QStringLiteral("Documento crédito No. FV ") + prefijo + numero +
                                                  QStringLiteral(": no existe en el módulo Facturación."));
            }
            escribir.bind(QStringLiteral("VRBASE"), TLib::redondea(vrbase, 2))
                .bind(QStringLiteral("VRINICIAL"), TLib::redondea(inicial, 2))
                .bind(QStringLiteral("DOCUID"), documentos.field(QStringLiteral("DOCUID")));
            t.ejecutar(escribir);
        }
        t.commit();
    }
    if (g.gcontinuacar) anterior.close();
    if (g.gerror) {
        WarningsFile::CerrarErroresLog(
            QStringLiteral("Se produjeron Advertencias al Actualizar Vrbase en Documentos Crédito."));
        return;
    }
    WarningsFile::CerrarErroresLog(QString());
    ui::dialogs().information(QStringLiteral("VrBase de Documentos crédito actualizada con Exito"));
}

}  // namespace qor::menu
