// The preparation of a disbursement voucher (ReporteCompEgre) and of a cash receipt of
// format 1 (ReporteRecCaja) before their layouts load: the bank of the paying account with
// its cheque positions (the defaults written once for a bank without them), the cheque's
// date and beneficiary through the cheque dialog, the layout kind and the column texts.

#include "accounting/voucher_print_positions.h"
#include "accounting/voucher_print_sources.h"
#include "accounting/voucher_printing.h"
#include "core/lib/lib.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

QString ajuste(const char* clave)
{
    return SettingsStore::LeeVar(QString::fromLatin1(clave)).trimmed();
}

const QString kSinBanco = QStringLiteral("Debe configurar un Banco a la cuenta");

// A bank without cheque positions gets the default ones.
void posicionesPorDefecto(db::Query& bancos)
{
    if (bancos.field(QStringLiteral("FVALOR")).asFloat() != 0 || bancos.field(QStringLiteral("CVALOR")).asFloat() != 0)
        return;
    db::Query q(empresa(), QStringLiteral("UPDATE BANCO SET FFECHA = 24, CFECHANO = 95, CFECHMM = 109, CFECHDD = 120, "
                                          "FVALOR = 22, CVALOR = 140, FNOMBRE = 30, CNOMBRE = 25, C1VRLETRAS = 25, "
                                          "F1VRLETRAS = 37, ANCHO = 160 WHERE BCOID = :ID"));
    q.bind(QStringLiteral("ID"), bancos.field(QStringLiteral("BCOID")));
    Lib().ExecSQLConReintentos(q, 10);
}

// The cheque record of the voucher: date, beneficiary, document and bank name.
bool registroCheque(int movid, DatosCheque& d)
{
    db::Query q(empresa(), QStringLiteral("SELECT FECHA, BENEFICIARIO, NRODOCUM, NOMBANCO FROM MOVISELF WHERE MOVID = :ID"));
    q.bind(QStringLiteral("ID"), movid).open();
    if (q.eof()) return false;
    d.fecha = q.field(0).asDate();
    d.beneficiario = q.field(1).asString().trimmed();
    d.documento = q.field(2).asString().trimmed();
    d.banco = q.field(3).asString().trimmed();
    return true;
}

void aplicar(EstadoImpresion& e, const DatosCheque& d)
{
    e.gimp = d.aceptado;
    e.gfeccheque = d.fecha;
    e.gbeneficiario = d.beneficiario;
    e.gdocumento = d.documento;
    e.gbanco = d.banco;
    e.gimpsolocheque = e.gimpsolocheque || d.soloCheque;
    e.gimpsincheque = d.sinCheque;
    e.gimpsinanexo = d.sinAnexo;
    e.gimptotbancaja = d.totBancaja;
    e.gtotalbanco = d.totalBanco;
    e.gtotalcaja = d.totalCaja;
    e.gpagoefec = d.pagoEfectivo;
    e.gbancochequeid = d.bancoChequeId;
    e.gbanpucid = d.banPucid;
}

}  // namespace

bool ImpresionComprobante::ReporteCompEgre(Impresion& i, const QDate& fechaPantalla)
{
    EstadoImpresion& e = estado;
    const int movid = e.cabecera.movid;
    e.gbanpucid.clear();
    e.gimpsincheque = false;
    QString tipo = ajuste("GTIPOCOMPEGR");
    if (tipo.isEmpty()) {
        tipo = QStringLiteral("1");
        SettingsStore::GrabaVar(QStringLiteral("GTIPOCOMPEGR"), tipo);
    }
    e.vtipoegr = tipo.toInt();
    QString cheque = ajuste("GCE_IMPCHEQUE");
    if (e.vtipoegr == 3 && ajuste("GFCCONTROL") != QLatin1String("S")) {
        // paid from one cash account: no cheque
        db::Query q(empresa(), QStringLiteral("SELECT COUNT(*), MIN(p.CODIGO) FROM DEMOVI d JOIN PLANCUENTAS p ON p.PUCID = "
                                              "d.PUCID WHERE d.MOVID = :ID AND d.TIPOCD = 'C' AND p.CODIGO LIKE '11%'"));
        q.bind(QStringLiteral("ID"), movid).open();
        if (q.field(0).asInteger() == 1 && q.field(1).asString().startsWith(QLatin1String("1105"))) cheque = QStringLiteral("N");
    }

    i.bancos.abrir(DatosImpresionComprobante::bancosEgreso(movid));
    db::Query& b = *i.bancos.q;
    if (!b.eof()) {
        if (b.field(QStringLiteral("BCOID")).isNull()) {
            ui::dialogs().warning(kSinBanco);
            return false;
        }
        const bool sinPosiciones = b.field(QStringLiteral("FVALOR")).asFloat() == 0 && b.field(QStringLiteral("CVALOR")).asFloat() == 0;
        posicionesPorDefecto(b);
        if (sinPosiciones) i.bancos.abrir(DatosImpresionComprobante::bancosEgreso(movid));
    }
    db::Query& bancos = *i.bancos.q;
    bancos.first();
    e.banco = i.bancos.fuente();

    if (cheque == QLatin1String("S")) {
        e.gconcheque = true;
        DatosCheque d{.movid = movid};
        if (!registroCheque(movid, d)) {
            d.fecha = fechaPantalla;
            const QString tributario = bancos.field(QStringLiteral("NOMREGTRI")).asString().trimmed();
            d.beneficiario = tributario.isEmpty() ? bancos.field(QStringLiteral("NOMTER")).asString().trimmed() : tributario;
        }
        mostrarDialogoCheque(d);
        aplicar(e, d);
        if (!e.gimp) return false;
    } else {
        e.gconcheque = false;
    }
    if (e.gimpsincheque) e.gconcheque = false;
    const QString formato = bancos.field(QStringLiteral("FORMATOCE")).asString().trimmed();
    if (!formato.isEmpty() && formato != QLatin1String("0")) e.vtipoegr = formato.toInt();
    PosicionesImpresion::asegurarComp();
    e.columnas = DatosImpresionComprobante::columnasEgreso(*e.principal, e.vtipoegr);
    return true;
}

bool ImpresionComprobante::ReporteRecCaja(Impresion& i, const QDate& fechaPantalla)
{
    EstadoImpresion& e = estado;
    const int movid = e.cabecera.movid;
    i.bancos.abrir(DatosImpresionComprobante::bancosRecibo(movid));
    db::Query& b = *i.bancos.q;
    if (b.eof()) {
        ui::dialogs().warning(QStringLiteral("El Comprobante debe tener una cuenta CAJA o BANCO"));
        return false;
    }
    if (b.field(QStringLiteral("BCOID")).isNull()) {
        ui::dialogs().warning(kSinBanco);
        return false;
    }
    const bool sinPosiciones = b.field(QStringLiteral("FVALOR")).asFloat() == 0 && b.field(QStringLiteral("CVALOR")).asFloat() == 0;
    posicionesPorDefecto(b);
    if (sinPosiciones) i.bancos.abrir(DatosImpresionComprobante::bancosRecibo(movid));
    e.banco = i.bancos.fuente();
    db::Query& bancos = *i.bancos.q;
    DatosCheque d{.movid = movid, .recibo = true};
    if (!registroCheque(movid, d)) {
        d.fecha = fechaPantalla;
        d.beneficiario = bancos.field(QStringLiteral("NOMTER")).asString().trimmed();
        d.documento = bancos.field(QStringLiteral("NRODOCUM")).asString().trimmed();
    }
    mostrarDialogoCheque(d);
    aplicar(e, d);
    return true;
}

}  // namespace qor
