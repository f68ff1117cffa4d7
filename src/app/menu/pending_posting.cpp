#include "app/menu/pending_posting.h"

#include <QDate>
#include <cmath>
#include <stdexcept>

#include "accounting/api/voucher_posting.h"
#include "accounting/datos_c.h"
#include "accounting/posting_errors.h"
#include "app/menu/global_m.h"
#include "app/menu/menu_actions.h"
#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/operating_day.h"
#include "core/services/warnings_file.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"
#include "platform/ui/silent_abort.h"
#include "receivables/api/global_car.h"
#include "treasury/api/global_t.h"

namespace qor::menu {

namespace {

// What tells the members of the family apart.
struct Miembro {
    const char* dialogo;
    const char* titulo;
    const char* avisoBloqueo;
    const char* preguntaActual;
    const char* preguntaTodos;
    const char* consulta;  // up to the branch condition
    const char* periodo;   // the period column as its query names it
    const char* lineaBloqueados;
    const char* progreso;
    const char* clave;  // the item's key column
};

const Miembro& miembro(Pendientes clase)
{
    static const Miembro tabla[] = {
        {"TAsentarPen", "Asentar Pendientes", "Periodo Bloqueado. No pueden asentar pendientes",
         "Asentar Documentos Pendientes del Periodo Actual?", "Asentar Documentos Pendientes de Todos los periodos?",
         "SELECT * FROM MOVI WHERE FECASENT is NULL and SUCID=:SUCID", " AND PERIODO ",
         "Los comprobantes pendientes hasta el periodo ", "Asentando Comprobantes pendientes ...", "MOVID"},
        {"TAsentarPen", "Asentar Documentos Pendientes", "Periodo Bloqueado. No puede asentar pendientes.",
         "Asentar Documentos Pendientes del Periodo Actual?", "Asentar Documentos Pendientes de Todos los periodos?",
         "SELECT * FROM documento WHERE fecasent IS NULL AND tipoie='I' AND sucid=:SUCID", " AND periodo ",
         "Los documentos pendientes hasta el periodo ", "Asentando Documentos pendientes ...", "DOCUID"},
        {"TAsentarPen", "Asentar Recibos Pendientes", "Periodo Bloqueado. No puede asentar pendientes.",
         "Asentar Recibos Pendientes del Periodo Actual?", "Asentar Recibos Pendientes de Todos los periodos?",
         "SELECT * FROM recibo WHERE fecasent IS NULL AND tipoie='I' AND sucid=:SUCID", " AND periodo ",
         "Los recibos pendientes hasta el periodo ", "Asentando Recibos pendientes ...", "RECIBOID"},
        {"TAsentarPenTes", "Asentar Comprobantes Pendientes", "Periodo Bloqueado. No puede asentar pendientes.",
         "Asentar Comp. de Egreso Pendientes del Periodo Actual?",
         "Asentar Comp.de Egreso Pendientes de Todos los periodos?",
         "SELECT * FROM recibo WHERE fecasent IS NULL AND tipoie='E' AND sucid=:SUCID", " AND periodo ",
         "Los comprobantes de egreso pendientes hasta el periodo ", "Asentando Comprobantes de Egreso pendientes ...",
         "RECIBOID"},
    };
    return tabla[int(clase)];
}

QString u(const char* texto)
{
    return QString::fromUtf8(texto);
}

QString& bloqueo(Pendientes clase)
{
    TGlobalC& g = GlobalC();
    switch (clase) {
    case Pendientes::Comprobantes: return g.gperbloq;
    case Pendientes::ComprobantesEgreso: return g.gPerBloqT;
    default: return g.gPerBloqCar;
    }
}

int& eleccion(Pendientes clase)
{
    TGlobalC& g = GlobalC();
    return clase == Pendientes::ComprobantesEgreso ? g.gasentarpentes : g.gasentarpen;
}

// One pending item as its row has it.
struct Item {
    QString id, codcomp, prefijo, numero;
    QDate fecha;
    double valor = 0, descuento = 0, neto = 0;
};

Item leerItem(const db::Query& q, const char* clave)
{
    const auto texto = [&](const char* campo) {
        return q.hasField(QLatin1String(campo)) ? q.field(QLatin1String(campo)).asString().trimmed() : QString();
    };
    const auto numero = [&](const char* campo) {
        return q.hasField(QLatin1String(campo)) ? q.field(QLatin1String(campo)).asFloat() : 0.0;
    };
    Item i;
    i.id = texto(clave);
    i.codcomp = texto("CODCOMP");
    i.prefijo = texto("CODPREFIJO");
    i.numero = texto("NUMERO");
    const db::Value& f = q.field(QStringLiteral("FECHA"));
    i.fecha = f.isNull() ? QDate() : f.asDate();
    i.valor = numero("VALOR");
    i.descuento = numero("DESCUENTO");
    i.neto = numero("NETO");
    return i;
}

// How an item is named in the warning lines; payment vouchers are named a little apart by
// the kind of line.
enum class Linea { Abonados, Revision, Error, Saldos };

QString nombre(Pendientes clase, const Item& i, Linea linea)
{
    QString prefijo;
    switch (clase) {
    case Pendientes::DocumentosCartera: prefijo = QStringLiteral("Documento "); break;
    case Pendientes::RecibosCaja: prefijo = QStringLiteral("Recibo "); break;
    case Pendientes::ComprobantesEgreso:
        switch (linea) {
        case Linea::Abonados: prefijo = QStringLiteral("El Comprob. Egreso "); break;
        case Linea::Revision: prefijo = QStringLiteral("Comprob. Egreso "); break;
        case Linea::Error: prefijo = QStringLiteral("Comprob.Egreso "); break;
        case Linea::Saldos: prefijo = QStringLiteral("Comprob.Egreso  "); break;
        }
        break;
    case Pendientes::Comprobantes: break;
    }
    return prefijo + i.codcomp + QLatin1Char(' ') + i.prefijo + QLatin1Char(' ') + i.numero;
}

// The checks before posting; the warning line of the first that fails, empty when all pass.
QString revisar(Pendientes clase, const Item& i)
{
    if (clase == Pendientes::Comprobantes) return {};
    TGlobalC& g = GlobalC();
    db::Connection& c = DatosCAux().IBCBDActual;
    const auto diaOperativo = [&]() -> QString {
        const bool generaContabilidad =
            clase == Pendientes::ComprobantesEgreso ? GlobalT().ggencontes : GlobalCar().ggenconcar;
        if (generaContabilidad && g.gResDiaOperCont && !OperatingDay::DiaOperativoF(QStringLiteral("CONT"), i.fecha))
            return nombre(clase, i, Linea::Revision) +
                   QStringLiteral(" no se puede Asentar, Transacción Restringida al dia Operativo.");
        return {};
    };
    const auto abonados = [&]() -> QString {
        QString sql = QStringLiteral(
            "SELECT d.docuid FROM documento d,dedocum dd,derecibo dr,recibo r WHERE r.reciboid=dr.reciboid AND "
            "dr.dedocumid =dd.dedocumid AND dd.docuid =d.docuid  AND r.reciboid=:RECIBOID AND d.fecasent IS NULL");
        if (clase == Pendientes::RecibosCaja) sql += QStringLiteral("  AND d.docuid<>1 ");
        db::Query q(c, sql);
        q.bind(QStringLiteral("RECIBOID"), i.id.toLongLong()).open();
        if (q.eof()) return {};
        return nombre(clase, i, Linea::Abonados) + QStringLiteral(": Los Documentos abonados no están Asentados.");
    };
    const auto formasDePago = [&]() -> QString {
        db::Query q(c, QStringLiteral("SELECT SUM(valor) total FROM DereciFP WHERE reciboid =:RECIBOID"));
        q.bind(QStringLiteral("RECIBOID"), i.id.toLongLong()).open();
        if (TLib::redondea(q.field(0).asFloat(), 2) == TLib::redondea(i.neto, 2)) return {};
        return nombre(clase, i, Linea::Revision) +
               QStringLiteral(": El total de las formas de pago no es igual al total del recibo.");
    };

    QString linea;
    switch (clase) {
    case Pendientes::DocumentosCartera:
        if (std::abs(i.valor) < i.descuento)
            return nombre(clase, i, Linea::Revision) +
                   QStringLiteral(": El total de los descuentos excede el valor del documento.");
        return diaOperativo();
    case Pendientes::RecibosCaja:
        if (!(linea = abonados()).isEmpty()) return linea;
        if (!(linea = diaOperativo()).isEmpty()) return linea;
        return formasDePago();
    case Pendientes::ComprobantesEgreso:
        if (!(linea = abonados()).isEmpty()) return linea;
        if (!(linea = formasDePago()).isEmpty()) return linea;
        return diaOperativo();
    case Pendientes::Comprobantes: break;
    }
    return {};
}

bool asentar(Pendientes clase, const Item& i)
{
    switch (clase) {
    case Pendientes::Comprobantes:
        return VoucherPosting::Asentar(i.id, true, false);
    case Pendientes::DocumentosCartera: return GlobalCar().AsentarDoc(i.id, true, false);
    case Pendientes::RecibosCaja: return GlobalCar().AsentarRec(i.id, true, false, false);
    case Pendientes::ComprobantesEgreso: return GlobalT().AsentarRec(i.id, true, false, false);
    }
    return false;
}

void auditar(Pendientes clase, const Item& i)
{
    const QString documento = i.codcomp + i.prefijo + i.numero;
    switch (clase) {
    case Pendientes::DocumentosCartera:
        AuditLog::AddLog(QStringLiteral("952"),
                         QStringLiteral("Asentar Documentos Pendientes de Cartera: Documento ") + documento);
        break;
    case Pendientes::RecibosCaja:
        AuditLog::AddLog(QStringLiteral("953"),
                         QStringLiteral("Asentar Recibos Pendientes de Cartera: Recibo ") + documento);
        break;
    case Pendientes::ComprobantesEgreso:
        AuditLog::AddLog(QStringLiteral("985"),
                         QStringLiteral("Asentar Comprob. Egreso Pendientes: Comprob. Egreso ") + documento);
        break;
    case Pendientes::Comprobantes: break;
    }
}

// The payment form of the row the receipt posting left in the shared report query.
bool chequePosfechado()
{
    data::ClientDataset& q = DatosC().QInforme;
    if (!q.active() || q.isEmpty()) return false;
    const std::optional<data::Field> f = q.findField(QStringLiteral("FORMAPAGO"));
    return f && f->asString().trimmed() == QLatin1String("CP");
}

// The warning lines of an error the posting raised.
void anotarError(Pendientes clase, const Item& i, const std::exception& e)
{
    const QString mensaje = asiento::textoError(e);
    const auto linea = [&](Linea tipo, const QString& texto) {
        WarningsFile::EscribirAdvertencia(nombre(clase, i, tipo) + texto);
    };
    switch (clase) {
    case Pendientes::Comprobantes:
        WarningsFile::EscribirAdvertencia(QStringLiteral("Aborta Transaccion."));
        WarningsFile::EscribirAdvertencia(mensaje);
        return;
    case Pendientes::DocumentosCartera:
        if (asiento::esDuplicado(e)) linea(Linea::Error, QStringLiteral(": Comprobante de Contabilidad Ya Existe"));
        else linea(Linea::Error, QStringLiteral(": Advertencia de Transacción: ") + mensaje);
        return;
    case Pendientes::RecibosCaja:
    case Pendientes::ComprobantesEgreso:
        if (asiento::duplicaIndice(e, QStringLiteral("IDXMOVI")))
            linea(Linea::Error, QStringLiteral(": Comprobante de Contabilidad Ya Existe."));
        else if (asiento::duplicaIndice(e, QStringLiteral("IDX_DOC_LLAVE")))
            chequePosfechado() ? linea(Linea::Saldos, QStringLiteral(": Documento de Cheque Posfechado ya Existe."))
                               : linea(Linea::Error, QStringLiteral(": Documento de la Década ya Existe."));
        else if (asiento::violaRestriccion(e, QStringLiteral("CHK_SALVAL")))
            linea(Linea::Saldos, QStringLiteral(": El valor abonado excede el saldo del concepto."));
        else if (asiento::violaRestriccion(e, QStringLiteral("CHK_SALINT")))
            linea(Linea::Saldos, QStringLiteral(": El interes abonado excede el saldo de intereses del concepto."));
        else
            linea(Linea::Error, QStringLiteral(": Advertencia de Transacción: ") + mensaje);
        return;
    }
}

// One item in its own transaction.
void asentarItem(Pendientes clase, const Item& i)
{
    TGlobalC& g = GlobalC();
    TLib& lib = Lib();
    lib.StartTr(DatosCAux().IBCBDActual, g.IBCTD);
    try {
        if (!asentar(clase, i)) {
            lib.RollbackTr(g.IBCTD, false);
            return;
        }
        // a commit that other users' locks keep from finishing leaves the item pending, and says so
        if (!lib.CommitTr(g.IBCTD, false))
            throw std::runtime_error("No se pudo confirmar la transacción: los registros están bloqueados por otro usuario.");
        if (clase != Pendientes::Comprobantes) auditar(clase, i);
    } catch (const ui::SilentAbort&) {
        lib.RollbackTr(g.IBCTD, false);
    } catch (const std::exception& e) {
        anotarError(clase, i, e);
        lib.RollbackTr(g.IBCTD, false);
    }
}

void refrescar(Pendientes clase)
{
    // the receivables and treasury data modules with their document datasets are not built yet
    if (clase != Pendientes::Comprobantes) return;
    data::ClientDataset& movi = DatosC().TMovi;
    if (movi.active()) movi.refresh();
}

}  // namespace

void asentarPendientes(Pendientes clase)
{
    TGlobalC& g = GlobalC();
    const Miembro& m = miembro(clase);
    if (clase == Pendientes::DocumentosCartera && GlobalCar().geditdoc) {
        ui::dialogs().information(QStringLiteral("Para esta opción no debe estar editando documentos!!!"));
        return;
    }
    int& opcion = eleccion(clase);
    opcion = 9;
    GlobalM().acciones.openScreen(u(m.dialogo), Opening::New, u(m.titulo));
    const int elegida = opcion;
    if (elegida != 0 && elegida != 1) return;

    const QString bloqueado = bloqueo(clase);
    QString sql = u(m.consulta) + u(m.periodo);
    QString periodo;
    if (elegida == 0) {
        if (g.gperiodo < bloqueado) {
            ui::dialogs().warning(u(m.avisoBloqueo));
            return;
        }
        if (!ui::dialogs().confirm(u(m.preguntaActual))) return;
        sql += QStringLiteral("=:PERIODO ORDER BY fecha");
        periodo = g.gperiodo;
    } else {
        if (!ui::dialogs().confirm(u(m.preguntaTodos))) return;
        sql += QStringLiteral(">=:PERIODO ORDER BY fecha");
        periodo = bloqueado;
    }

    g.gerror = false;
    if (!WarningsFile::CrearErroresLog()) return;
    g.gFlogAdvertencias.writeLine(QStringLiteral("Resultado de asentar pendientes:"));
    if (elegida == 1 && bloqueado != QLatin1String("00"))
        WarningsFile::EscribirAdvertencia(
            u(m.lineaBloqueados) + QStringLiteral("%1").arg(bloqueado.toInt() - 1, 2, 10, QLatin1Char('0')) +
            QStringLiteral(", no fueron asentados porque los periodos se encuentran bloqueados."));

    // the items are read once: what is saved while the run goes on waits for the next
    db::Query q(DatosCAux().IBCBDActual, sql);
    q.bind(QStringLiteral("SUCID"), g.gsucursal).bind(QStringLiteral("PERIODO"), periodo).open();
    {
        ui::ProgressScope barra(u(m.progreso), q.recordCount());
        for (q.first(); !q.eof(); q.next()) {
            const Item i = leerItem(q, m.clave);
            barra.step(clase == Pendientes::Comprobantes
                           ? QStringLiteral("Un momento por favor...")
                           : i.codcomp + QLatin1Char(' ') + i.prefijo + QLatin1Char(' ') + i.numero);
            const QString aviso = revisar(clase, i);
            if (!aviso.isEmpty()) {
                WarningsFile::EscribirAdvertencia(aviso);
                continue;
            }
            asentarItem(clase, i);
        }
        refrescar(clase);
        if (clase == Pendientes::Comprobantes)
            AuditLog::AddLog(QStringLiteral("950"),
                             elegida == 1
                                 ? QStringLiteral("Asentar Pendientes Contabilidad de Todos los Periodos")
                                 : QStringLiteral("Asentar Pendientes Contabilidad del Periodo ") + g.gperiodo);
    }
    WarningsFile::CerrarErroresLog(QStringLiteral("Se Produjeron Advertencias al asentar pendientes."));
}

void registrarAsentarPendientes(MenuActions& acciones)
{
    struct Entrada {
        const char* id;
        Pendientes clase;
    };
    for (const Entrada& e : {Entrada{"AsentarPendientes1Click", Pendientes::Comprobantes},
                             Entrada{"MenuItem173Click", Pendientes::DocumentosCartera},
                             Entrada{"AsentarRecibosPendientes1Click", Pendientes::RecibosCaja},
                             Entrada{"MenuItem246Click", Pendientes::ComprobantesEgreso}}) {
        const QString dialogo = u(miembro(e.clase).dialogo);
        acciones.registerHandler(
            QString::fromLatin1(e.id), [clase = e.clase](const QString&) { asentarPendientes(clase); },
            [dialogo](const QString&) {
                return GlobalM().acciones.hasScreen(dialogo) ? QString() : QString::fromUtf16(kPantallaNoDisponible);
            });
    }
}

}  // namespace qor::menu
