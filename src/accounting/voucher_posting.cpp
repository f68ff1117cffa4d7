#include "accounting/api/voucher_posting.h"

#include <iterator>
#include <map>
#include <optional>
#include <tuple>

#include "accounting/account_centre_list.h"
#include "accounting/api/area_prefixes.h"
#include "accounting/balance_recalculation.h"
#include "accounting/posting_messages.h"
#include "accounting/voucher_rules.h"
#include "accounting/voucher_totals.h"
#include "accounting/withholding_check.h"
#include "core/lib/conversion_error.h"
#include "core/lib/lib.h"
#include "core/lib/period_names.h"
#include "core/services/audit_log.h"
#include "core/services/permissions.h"
#include "core/services/process_warnings.h"
#include "core/services/record_writer.h"
#include "core/services/supervisor_authorisation.h"
#include "core/services/warnings_file.h"
#include "core/services/warnings_window.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/text/display_format.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"
#include "platform/ui/silent_abort.h"

namespace qor {

namespace {

constexpr int kIntentos = 10;

// The settings a posting reads, every time it runs, in the statement of the header.
struct Ajustes {
    bool actTerSarlaft = false;   // GACTTERSARLAFT: third parties' data older than a year
    bool alertaOrigen = false;    // GALERTAORIGENF: origin-of-funds control
    QString montoOrigen;          // GMONTO_ORIGENF
    bool chkActividad = false;    // GCHKMANPRODABC: class 7 lines need a productive activity
    bool ctrlPresupuesto = false;  // GCTRLPRESUPUESTO
    bool modTrans = false;        // GMODTRANS: a voucher without date skips the period lock
    bool logMemo = false;         // GLOGMEMO + user
    QString nitEmpresa;           // GNITTEREMP
    bool valRetTer = false;       // GVALRETXTER
    bool fechaTerminal = false;   // GFECHATERMINAL + user
};

struct Cabecera {
    QString codcomp, codprefijo, numero;
    QDate fecha;  // invalid when the voucher has none
    QString periodo;
    int sucid = 0;
    int areadid = 0;
    QString areaCodigo;     // CODAREAD of the header's area
    QString areaPrefijos;   // its allowed prefixes
    QString preimp;         // the printed prefix the header stores with its totals
};

struct Linea {
    int dmvid = 0;
    int pucid = 0;
    QString tipocd;
    db::Value terid, cenid, areadid, actprodid;
    double valor = 0;
    QString codigo;
    bool inactiva = false;
    QString manejaterc, rettipo;
    int areaCuenta = 0;  // the account's own area (PLANCUENTASSELF), 0 when none
};

// A row of the summary of the lines: one per account, side, third party, centre (and line
// area with multilevel areas).
struct Resumen {
    const Linea* primera = nullptr;
    double valor = 0;
};

// A two-digit period as a number (-1 when it is not one).
int numeroPeriodo(const QString& periodo)
{
    bool ok = false;
    const int n = periodo.trimmed().toInt(&ok);
    return ok ? n : -1;
}

class Asiento {
public:
    Asiento(TGlobalC& g, db::Connection& c, db::Transaction& tr, const QString& movid, bool modo, bool prog)
        : g_(g), c_(c), tr_(tr), movid_(movid.trimmed().toInt()), textoMovid_(movid.trimmed()), modo_(modo), prog_(prog)
    {
    }

    bool ejecutar();

private:
    // --- reading ---
    void leerAjustes(const db::Query& q, int desde);
    bool leerCabecera();
    void leerLineas();

    // --- checks, in the order they run ---
    bool cuentasInactivas();
    bool tercerosAlDia();
    bool origenDeFondos();
    bool actividades();
    bool presupuesto();
    bool prefijoDelArea();
    bool periodoAbierto();
    bool anoFiscal();
    bool valoresNegativos(bool& cambiaron);
    bool cuentasDeOrden();
    void desbalanceado(const TotalesComprobante& t);
    std::vector<Resumen> resumen() const;
    bool validarFilas(const std::vector<Resumen>& filas);
    bool comprobar();
    bool escribirCabecera(bool asienta);
    void auditar();

    // --- helpers ---
    QString etiqueta() const
    {
        return QStringLiteral("Advertencia en Documento ") + cab_.codcomp + QLatin1Char(' ') + cab_.codprefijo +
               QLatin1Char(' ') + cab_.numero;
    }
    QString documento() const { return cab_.codcomp + QLatin1Char(' ') + cab_.codprefijo + QLatin1Char(' ') + cab_.numero; }
    // A refusal shown in every mode: vmensajeweb while vweb is raised, else a dialog.
    void avisoSiempre(const QString& texto)
    {
        if (g_.vweb) asiento::mensajeWeb(texto);
        else ui::dialogs().warning(texto);
    }
    // The three-way report of steps that name vweb first: vmensajeweb (raising gerror when
    // asked), the dialog, or the batch line.
    void reporteWeb(const QString& web, const QString& pantalla, const QString& lote, bool errorWeb)
    {
        if (g_.vweb) {
            asiento::mensajeWeb(web);
            if (errorWeb) g_.gerror = true;
        } else if (prog_) {
            ui::dialogs().warning(pantalla);
        } else {
            asiento::advertir(lote);
        }
    }
    bool ejecutarConReintentos(db::Query& q)
    {
        if (Lib().ExecSQLConReintentos(q, kIntentos)) return true;
        const QString texto = asiento::comprobanteBloqueado(documento(), modo_);
        asiento::reportar(texto, etiqueta() + QLatin1Char(' ') + texto, prog_);
        return false;
    }

    TGlobalC& g_;
    db::Connection& c_;
    db::Transaction& tr_;
    int movid_;
    QString textoMovid_;
    bool modo_;
    bool prog_;
    Ajustes aj_;
    Cabecera cab_;
    TotalesComprobante totales_;     // the sums of the lines, stored with whatever ends the posting
    std::optional<QString> firmado_;  // FIRMADO, once the origin-of-funds control has decided it
    std::vector<Linea> lineas_;
};

// The settings a posting reads, in the order of their columns in the header's statement; the
// per-user ones are followed by the user's name.
struct ClaveAjuste {
    const char* clave;
    bool porUsuario;
};
constexpr ClaveAjuste kAjustes[] = {{"GACTTERSARLAFT", false}, {"GALERTAORIGENF", false}, {"GMONTO_ORIGENF", false},
                                    {"GCHKMANPRODABC", false}, {"GCTRLPRESUPUESTO", false}, {"GMODTRANS", false},
                                    {"GLOGMEMO", true},        {"GNITTEREMP", false},       {"GVALRETXTER", false},
                                    {"GFECHATERMINAL", true}};
constexpr int kNumAjustes = int(std::size(kAjustes));

void Asiento::leerAjustes(const db::Query& q, int desde)
{
    const auto texto = [&](int i) { return q.field(desde + i).isNull() ? QString() : q.field(desde + i).asString(); };
    const auto si = [&](int i) { return texto(i) == QLatin1String("S"); };
    aj_.actTerSarlaft = si(0);
    aj_.alertaOrigen = si(1);
    aj_.montoOrigen = texto(2);
    aj_.chkActividad = si(3);
    aj_.ctrlPresupuesto = si(4);
    aj_.modTrans = si(5);
    aj_.logMemo = si(6);
    aj_.nitEmpresa = texto(7).trimmed();
    aj_.valRetTer = si(8);
    aj_.fechaTerminal = si(9);
}

bool Asiento::leerCabecera()
{
    // The header, its area, its prefix, the sums of its lines and the settings of the posting
    // (the per-user ones with the user's name) in one statement.
    QString ajustes;
    for (int i = 0; i < kNumAjustes; ++i)
        ajustes += QStringLiteral(", (SELECT CONTENIDO FROM VARIOS WHERE VARIAB = :K%1)").arg(i);
    db::Query q(c_,
                QStringLiteral("SELECT M.CODCOMP, M.CODPREFIJO, M.NUMERO, M.FECHA, M.PERIODO, M.SUCID, M.AREADID, "
                               "A.CODAREAD, A.CODPREFIJO, P.CODPREFIJO, P.PREIMP, S.DB, S.CR, S.DBNIIF, S.CRNIIF") +
                    ajustes +
                    QStringLiteral(" FROM MOVI M LEFT JOIN AREAD A ON A.AREADID = M.AREADID "
                                   "LEFT JOIN PREFIJO P ON P.CODPREFIJO = M.CODPREFIJO CROSS JOIN (SELECT ") +
                    sumasDeLineas() +
                    QStringLiteral(" FROM DEMOVI WHERE MOVID = :LINEAS) S (DB, CR, DBNIIF, CRNIIF) "
                                   "WHERE M.MOVID = :MOVID"),
                &tr_);
    const QString usuario = g_.gnomusuario.toUpper();
    for (int i = 0; i < kNumAjustes; ++i)
        q.bind(QStringLiteral("K%1").arg(i), QLatin1String(kAjustes[i].clave) + (kAjustes[i].porUsuario ? usuario : QString()));
    q.bind(QStringLiteral("LINEAS"), movid_).bind(QStringLiteral("MOVID"), movid_).open();
    if (q.eof()) return false;
    cab_.codcomp = q.field(0).asString().trimmed();
    cab_.codprefijo = q.field(1).asString().trimmed();
    cab_.numero = q.field(2).asString().trimmed();
    cab_.fecha = q.field(3).isNull() ? QDate() : q.field(3).asDate();
    cab_.periodo = q.field(4).asString().trimmed();
    cab_.sucid = q.field(5).asInteger();
    cab_.areadid = q.field(6).asInteger();
    cab_.areaCodigo = q.field(7).asString().trimmed();
    cab_.areaPrefijos = q.field(8).asString().trimmed();
    if (!g_.gManCodprefimpresion) cab_.preimp = QStringLiteral("00");
    else if (!q.field(9).isNull()) cab_.preimp = q.field(10).asString().trimmed();
    totales_ = totalesDeCampos(q, 11);
    leerAjustes(q, 15);
    return true;
}

void Asiento::leerLineas()
{
    // One statement for every line with what the checks need of its account. The "+ 0" keep the
    // engine on the voucher's own lines: left alone it walks the chart of accounts and each
    // account's lines in the whole table (D.PUCID), or the whole primary key for the order
    // (D.DMVID), so a posting would cost more the more vouchers the company has.
    db::Query q(c_,
                QStringLiteral("SELECT D.DMVID, D.PUCID, D.TIPOCD, D.TERID, D.CENID, D.AREADID, D.ACTPRODID, D.VALORTRA, "
                               "P.CODIGO, P.INACTIVA, P.MANEJATERC, P.RETTIPO, S.AREADID "
                               "FROM DEMOVI D JOIN PLANCUENTAS P ON P.PUCID = D.PUCID + 0 "
                               "LEFT JOIN PLANCUENTASSELF S ON S.PUCID = D.PUCID WHERE D.MOVID = :MOVID "
                               "ORDER BY D.DMVID + 0"),
                &tr_);
    q.bind(QStringLiteral("MOVID"), movid_).open();
    lineas_.clear();
    lineas_.reserve(std::size_t(q.recordCount()));
    for (q.first(); !q.eof(); q.next()) {
        Linea l;
        l.dmvid = q.field(0).asInteger();
        l.pucid = q.field(1).asInteger();
        l.tipocd = q.field(2).asString().trimmed();
        l.terid = q.field(3);
        l.cenid = q.field(4);
        l.areadid = q.field(5);
        l.actprodid = q.field(6);
        l.valor = q.field(7).asFloat();
        l.codigo = q.field(8).asString().trimmed();
        l.inactiva = q.field(9).asString().trimmed() == QLatin1String("S");
        l.manejaterc = q.field(10).asString().trimmed();
        l.rettipo = q.field(11).asString().trimmed();
        l.areaCuenta = q.field(12).asInteger();
        lineas_.push_back(std::move(l));
    }
}

bool Asiento::cuentasInactivas()
{
    QStringList codigos;
    for (const Linea& l : lineas_)
        if (l.inactiva && !codigos.contains(l.codigo)) codigos << l.codigo;
    if (codigos.isEmpty()) return true;
    codigos.sort();
    QString texto = QStringLiteral("El Comprobante ") + cab_.codcomp + cab_.codprefijo + cab_.numero +
                    QStringLiteral(" tiene Cuentas Inactivas. \n");
    for (const QString& c : codigos) texto += c + QLatin1Char('\n');
    texto += modo_ ? QStringLiteral(" No se puede Asentar") : QStringLiteral(" No se puede Reversar");
    asiento::reportar(texto, texto, prog_);
    return false;
}

bool Asiento::tercerosAlDia()
{
    // A batch run keeps the warnings file it opened, with the lines of the documents before
    // this one, and its own error flag; a file is created only when none is open.
    const bool abierto = g_.gFlogAdvertencias.isOpen();
    const bool errorPrevio = g_.gerror;
    const bool memo = g_.gLogMEMOAsenPend;
    if (!memo && !abierto) {
        if (!WarningsFile::CrearErroresLog()) return false;
        g_.gFlogAdvertencias.writeLine(QStringLiteral("SUCEDIERON LAS SIGUIENTES ADVERTENCIAS AL ASENTAR:"));
    }
    // the voucher's lines first ("+ 0"), not every third party with its lines in the whole table
    db::Query q(c_,
                QStringLiteral("SELECT DISTINCT T.NIT, T.TERID, T.FECHACT FROM DEMOVI D "
                               "JOIN TERCEROS T ON T.TERID = D.TERID + 0 WHERE D.MOVID = :MOVID ORDER BY T.NIT"),
                &tr_);
    q.bind(QStringLiteral("MOVID"), movid_).open();
    const QDate hoy = QDate::currentDate();
    bool desactualizado = false;
    for (q.first(); !q.eof(); q.next()) {
        const QDate fecha = q.field(2).isNull() ? QDate() : q.field(2).asDate();
        const qint64 dias = fecha.isValid() ? fecha.daysTo(hoy) : 400;
        if (dias <= 365) continue;
        const QString linea = QStringLiteral("Actualizar Datos del Tercero ") + q.field(0).asString().trimmed();
        if (memo) warningsWindow().addLine(linea);
        else g_.gFlogAdvertencias.writeLine(linea);
        desactualizado = true;
    }
    g_.gerror = errorPrevio || desactualizado;
    if (memo) {
        g_.gLogMEMOAsenPend = false;
        if (desactualizado) warningsWindow().showModal();
        return true;
    }
    if (!desactualizado) return true;
    if (!abierto) WarningsFile::AbrirErroresLog();  // the batch run shows its own file at its end
    return false;
}

bool Asiento::origenDeFondos()
{
    double caja = 0;
    for (const Linea& l : lineas_)
        if (l.codigo.startsWith(QLatin1String("11"))) caja += l.tipocd == QLatin1String("D") ? l.valor : -l.valor;
    QString texto = aj_.montoOrigen.trimmed();
    bool ok = false;
    double umbral = texto.toDouble(&ok);
    if (!ok) umbral = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok) throw ConversionError(QStringLiteral("'%1' no es un valor válido para GMONTO_ORIGENF").arg(texto));
    const bool supera = LibRounding::comparaMontos(caja, umbral) >= 0;
    if (supera)
        ui::dialogs().warning(QStringLiteral("Valor supera Control de Origen de Fondos, para confirmar diligenciamiento click "
                                             "derecho en el Comprobante en Contabilidad y Asociar Número de Formulario."));
    firmado_ = supera ? QStringLiteral("NO") : QStringLiteral("NA");  // written with the header
    return true;
}

bool Asiento::actividades()
{
    for (const Linea& l : lineas_) {
        if (!l.codigo.startsWith(QLatin1Char('7')) || !l.codigo.contains(QLatin1Char('.')) || !l.actprodid.isNull()) continue;
        const QString texto = QStringLiteral("Debe Insertar Actividad en el Detalle del Documento de la Cuenta ") + l.codigo;
        asiento::reportar(texto, etiqueta() + QLatin1Char(' ') + texto, prog_);
        return false;
    }
    return true;
}

bool Asiento::presupuesto()
{
    const QString p = g_.gperiodo.trimmed();
    const int np = numeroPeriodo(p);
    if (np < 1 || np > 12) return true;  // neither the opening nor the closing period, nor a bad one
    // the budget's dimension: the cost centre, or the area (the line's with multilevel areas)
    const char* piezas[3][4] = {{"d.cenid=dmv.cenid", "d.cenid=pr.cenid", "d.cenid", "dmv.cenid"},
                                {"d.AREADID=dmv.AREADID", "d.AREADID=pr.AREADID", "d.AREADID", "dmv.AREADID"},
                                {"m.AREADID=mv.AREADID", "m.AREADID=pr.AREADID", "m.AREADID", "mv.AREADID"}};
    int dim = 0;
    if (g_.gtipopresu != 0 && g_.gmanarea) dim = g_.gAreaAdmMulNivel ? 1 : 2;
    const auto pieza = [&](int i) { return QString::fromLatin1(piezas[dim][i]); };
    const QString per = periodoDePosicion(np);
    const QString sql =
        QStringLiteral(" SELECT pc.codigo,(pr.prdb%1-pr.prcr%1) presupuesto,"
                       " (pr.prdb%1-pr.prcr%1)-(coalesce((select sum(iif(mv.periodo=:PERIODO,"
                       "iif(dmv.tipocd='D',dmv.valortra,dmv.valortra*(-1)),0)) "
                       " from movi mv inner join demovi dmv on mv.movid=dmv.movid where pc.pucid=dmv.pucid and %2"
                       " and mv.FECASENT is not null and mv.sucid=:SUC1 group by dmv.pucid,%3),0)"
                       "+sum(iif(d.tipocd='D',d.valortra,d.valortra*(-1)))) total "
                       " FROM movi m,demovi d, plancuentas pc,presupuesto pr "
                       " where m.movid=d.movid and d.pucid=pc.pucid  and pc.pucid=pr.pucid and %4"
                       " and (pc.codigo like '5%.%' or pc.codigo like '7%.%') and m.movid=:MOVID "
                       " and pr.sucid=:SUC2 group by pc.codigo,pc.pucid,pr.prdb%1,pr.prcr%1,%5")
            .arg(per, pieza(0), pieza(3), pieza(1), pieza(2));
    db::Query q(c_, sql, &tr_);
    q.bind(QStringLiteral("PERIODO"), per)
        .bind(QStringLiteral("SUC1"), g_.gsucursal)
        .bind(QStringLiteral("SUC2"), g_.gsucursal)
        .bind(QStringLiteral("MOVID"), movid_)
        .open();
    if (q.eof()) return true;
    if (LibRounding::comparaMontos(q.field(2).asFloat(), 0) >= 0 || LibRounding::comparaMontos(q.field(1).asFloat(), 0) <= 0)
        return true;
    if (!ui::dialogs().confirm(QStringLiteral(" El valor de la Operación Supera el montó presupuestado para la cuenta ") +
                               QStringLiteral("\n\r") + QStringLiteral("Desea Autorizar la Operación ")))
        return false;
    if (!Permissions::Permiso(QStringLiteral("XB4"), false) &&
        !SupervisorAuthorisation::autorizar(QStringLiteral("Autorizar Configuración"), QStringLiteral("Contraseña"),
                                            QStringLiteral("T"),
                                            QStringLiteral("Autorizar el sobrepaso del monto de una Cuenta")))
        throw ui::SilentAbort();
    AuditLog::AddLog(QStringLiteral("000"),
                     QStringLiteral("Autorización de sobrepasar tope de presupuesto para la cuenta  ") +
                         q.field(0).asString().trimmed());
    return true;
}

bool Asiento::prefijoDelArea()
{
    if (!g_.gmanarea || cab_.areaPrefijos.isEmpty()) return true;
    if (prefijosDeLista(cab_.areaPrefijos).contains(cab_.codprefijo)) return true;
    const QString texto = QStringLiteral("Prefijo No permitido para el Area Administrativa");
    asiento::reportar(texto, etiqueta() + QLatin1Char(' ') + texto, prog_);
    return false;
}

bool Asiento::periodoAbierto()
{
    if (aj_.modTrans && !cab_.fecha.isValid()) return true;
    if (comprobantes::periodoBloqueado(cab_.periodo)) {
        avisoSiempre(QStringLiteral("Periodo bloqueado. No puede asentar el comprobante!!!"));
        return false;
    }
    const int ano = cab_.fecha.isValid() ? cab_.fecha.year() : 1899;
    if (ano != g_.ganofis.trimmed().toInt()) {
        avisoSiempre(QStringLiteral("Fecha no corresponde al Año Fiscal de la Empresa!!!"));
        return false;
    }
    return true;
}

bool Asiento::anoFiscal()
{
    const int ano = cab_.fecha.isValid() ? cab_.fecha.year() : 1899;
    if (ano == g_.ganofis.trimmed().toInt()) return true;
    const QString texto = QStringLiteral("Fecha no Corresponde al Año Fiscal de la Empresa");
    reporteWeb(texto, texto, etiqueta() + QLatin1Char(' ') + texto, true);
    return false;
}

bool Asiento::valoresNegativos(bool& cambiaron)
{
    cambiaron = false;
    for (Linea& l : lineas_) {
        if (l.valor >= 0) continue;
        const QString otro = l.tipocd == QLatin1String("D") ? QStringLiteral("C") : QStringLiteral("D");
        db::Query q(c_, QStringLiteral("UPDATE DEMOVI SET VALORTRA = VALORTRA * -1, TIPOCD = :TIPOCD WHERE DMVID = :DMVID"), &tr_);
        q.bind(QStringLiteral("TIPOCD"), otro).bind(QStringLiteral("DMVID"), l.dmvid);
        if (!ejecutarConReintentos(q)) return false;
        l.valor = -l.valor;
        l.tipocd = otro;
        cambiaron = true;
    }
    return true;
}

bool Asiento::cuentasDeOrden()
{
    double centavos = 0;
    for (const Linea& l : lineas_)
        if (l.codigo.startsWith(QLatin1Char('8')) || l.codigo.startsWith(QLatin1Char('9')))
            centavos += (l.tipocd == QLatin1String("D") ? l.valor : -l.valor) * 100;
    const double saldo = std::abs(TLib::redondea(centavos / 100, 2));
    if (LibRounding::comparaMontos(saldo, 0.01) <= 0) return true;
    const QString texto = QStringLiteral("Cuentas de orden desbalanceadas!!!");
    reporteWeb(texto, texto, QStringLiteral("Documento con cuentas de orden DESBALANCEADO!!!") + documento(), false);
    return false;
}

void Asiento::desbalanceado(const TotalesComprobante& t)
{
    const QString texto = QStringLiteral("Documento DESBALANCEADO!!!");
    // the remainder goes with the refusal, in both books
    const QString resto = QStringLiteral("Diferencia: %1  Diferencia NIIF: %2")
                              .arg(text::formatNumber(QStringLiteral("#,##0.00"), TLib::redondea(t.db - t.cr, 2)),
                                   text::formatNumber(QStringLiteral("#,##0.00"), TLib::redondea(t.dbNiif - t.crNiif, 2)));
    if (g_.vweb) {
        asiento::mensajeWeb(texto + QLatin1Char(' ') + documento() + QLatin1Char(' ') + resto);
        g_.gerror = true;
        return;
    }
    if (!prog_) {
        const QString linea = texto + documento();
        if (g_.gLogMEMOAsenPend || aj_.logMemo) {
            warningsWindow().addLine(linea);
            warningsWindow().addLine(resto);
        } else {
            processWarnings().warn(linea);
            processWarnings().warn(resto);
        }
        g_.gerror = true;
        return;
    }
    ui::dialogs().warning(texto);
    const bool memo = g_.gLogMEMOAsenPend;
    if (!memo && !WarningsFile::CrearErroresLog()) return;
    QStringList salida{QStringLiteral("Comprobante de contabilidad : ") + cab_.codcomp + cab_.codprefijo + cab_.numero,
                       QString(), QStringLiteral("    CUENTA        | TIPO |          VALOR"),
                       QStringLiteral("--------------------------------------------")};
    for (const Linea& l : lineas_)
        salida << TLib::Padr(l.codigo, QLatin1Char(' '), 22) + l.tipocd + QStringLiteral("   ") +
                      TLib::Padl(text::formatNumber(QStringLiteral("###,###,###,##0.00"), l.valor), QLatin1Char(' '), 18);
    salida << QString() << resto;
    if (memo) {
        for (const QString& s : salida) warningsWindow().addLine(s);
        g_.gLogMEMOAsenPend = false;
        warningsWindow().showModal();
        return;
    }
    for (const QString& s : salida) g_.gFlogAdvertencias.writeLine(s);
    WarningsFile::AbrirErroresLog();
}

std::vector<Resumen> Asiento::resumen() const
{
    using Llave = std::tuple<int, QString, qint64, qint64, qint64>;
    std::map<Llave, Resumen> grupos;
    std::vector<Llave> orden;
    for (const Linea& l : lineas_) {
        const qint64 area = g_.gAreaAdmMulNivel ? (l.areadid.isNull() ? -1 : l.areadid.asLargeInt()) : 0;
        const Llave k{l.pucid, l.tipocd, l.terid.isNull() ? -1 : l.terid.asLargeInt(),
                      l.cenid.isNull() ? -1 : l.cenid.asLargeInt(), area};
        auto [it, nuevo] = grupos.try_emplace(k);
        if (nuevo) {
            it->second.primera = &l;
            orden.push_back(k);
        }
        it->second.valor += l.valor;
    }
    std::vector<Resumen> out;
    out.reserve(orden.size());
    for (const Llave& k : orden) out.push_back(grupos[k]);
    return out;
}

bool Asiento::validarFilas(const std::vector<Resumen>& filas)
{
    std::optional<ui::ProgressScope> progreso;
    if (prog_) progreso.emplace(QStringLiteral("Validando Comprobante..."), int(filas.size()));
    std::optional<std::pair<int, QString>> empresa;  // the company's TERID and regime, when asked
    for (const Resumen& fila : filas) {
        if (progreso) progreso->step();
        const Linea& l = *fila.primera;
        if (!l.codigo.contains(QLatin1Char('.'))) {
            const QString texto = QStringLiteral(" La Cuenta ") + l.codigo + QStringLiteral(" No es Auxiliar");
            reporteWeb(texto, texto, etiqueta() + texto, true);
            return false;
        }
        if (g_.gmanarea && !g_.gAreaAdmMulNivel && l.areaCuenta != 0 && l.areaCuenta != cab_.areadid) {
            if (prog_) {
                ui::dialogs().warning(QStringLiteral("El Area Administrativa ") + cab_.areaCodigo +
                                      QStringLiteral(" no se permite para la Cuenta ") + l.codigo);
            } else {
                asiento::advertir(etiqueta() + QStringLiteral("El Area Administrativa ") + cab_.areaCodigo +
                                  QStringLiteral(" no está permitida para la Cuenta ") + l.codigo);
            }
            return false;
        }
        if (aj_.valRetTer && l.tipocd == QLatin1String("C") && cab_.codcomp == QLatin1String("FC")) {
            if (!empresa) {
                QString terid;
                if (!aj_.nitEmpresa.isEmpty())
                    terid = RecordWriter::Lockup(aj_.nitEmpresa, QStringLiteral("TERCEROS"), QStringLiteral("NIT"),
                                                 QStringLiteral("TERID"));
                empresa.emplace(terid.toInt(), terid.isEmpty() ? QStringLiteral("C") : regimenTributario(terid.toInt()));
            }
            if (!WithholdingCheck::ValidaReten(l.terid.asString(), QString::number(l.pucid),
                                               QString::number(empresa->first), cab_.codcomp, cab_.codprefijo,
                                               cab_.numero, empresa->second, prog_))
                return false;
        }
    }
    return true;
}

bool Asiento::escribirCabecera(bool asienta)
{
    // One write of the header: the totals, FIRMADO when decided and, when the posting goes
    // through, the posting date, so the header's triggers see every column at once.
    QString sql = QStringLiteral("UPDATE MOVI SET ") + asignacionesTotales();
    if (firmado_) sql += QStringLiteral(", FIRMADO = :FIRMADO");
    const bool fecha = asienta && modo_ && aj_.fechaTerminal;
    if (asienta) {
        sql += !modo_   ? QStringLiteral(", FECASENT = NULL")
               : fecha ? QStringLiteral(", FECASENT = :FECHA")
                       : QStringLiteral(", FECASENT = CURRENT_DATE");
    }
    db::Query q(c_, sql + QStringLiteral(" WHERE MOVID = :MOVID"), &tr_);
    enlazarTotales(q, totales_, cab_.preimp);
    if (firmado_) q.bind(QStringLiteral("FIRMADO"), *firmado_);
    if (fecha) q.bind(QStringLiteral("FECHA"), QDateTime(QDate::currentDate(), QTime(0, 0)));
    q.bind(QStringLiteral("MOVID"), movid_);
    // a refusal stores the totals alone, quietly as ever; the posting itself reports a lock
    if (!asienta) return Lib().ExecSQLConReintentos(q, kIntentos);
    return ejecutarConReintentos(q) && q.rowsAffected() == 1;
}

void Asiento::auditar()
{
    if (cab_.codcomp.isEmpty() || cab_.codprefijo.isEmpty() || cab_.numero.isEmpty()) return;
    const QDate hoy = QDate::currentDate();
    const QString nota = cab_.fecha.isValid() && hoy > cab_.fecha
                             ? QStringLiteral(" FEC:") + cab_.fecha.toString(QStringLiteral("dd/MM/yyyy")) +
                                   QStringLiteral(" DOP:") + hoy.toString(QStringLiteral("dd/MM/yyyy")) +
                                   QStringLiteral(" MOD: Contabilidad")
                             : QStringLiteral(" SIN DOP ");
    // in the posting's own unit of work: the line exists exactly when the posting commits
    AuditLog::AddLogEnTransaccion(QStringLiteral("000"),
                                  (modo_ ? QStringLiteral("Asentar Comprobante No. ")
                                         : QStringLiteral("Reversar Comprobante No. ")) +
                                      documento() + nota,
                                  tr_);
}

bool Asiento::ejecutar()
{
    if (!leerCabecera()) {  // 1
        const QString texto = QStringLiteral("No existe el Comprobante ") + textoMovid_;
        asiento::reportar(texto, texto, prog_);
        return false;
    }
    if (!comprobar()) {
        escribirCabecera(false);
        return false;
    }
    if (!escribirCabecera(true)) return false;  // 20
    auditar();                                  // 21
    return true;
}

bool Asiento::comprobar()
{
    leerLineas();
    if (!cuentasInactivas()) return false;                    // 2
    if (aj_.actTerSarlaft && !tercerosAlDia()) return false;  // 3
    if (modo_) {
        if (aj_.alertaOrigen && !origenDeFondos()) return false;  // 4
        if (aj_.chkActividad && !actividades()) return false;     // 5
        if (aj_.ctrlPresupuesto && !presupuesto()) return false;  // 6
        if (!prefijoDelArea()) return false;                      // 8
    }
    if (!periodoAbierto()) return false;      // 9, 10
    if (modo_ && !anoFiscal()) return false;  // 11
    bool cambiaron = false;
    if (!valoresNegativos(cambiaron)) return false;  // 12
    if (modo_ && !cuentasDeOrden()) return false;    // 13
    if (cambiaron) totales_ = sumarLineasComprobante(c_, &tr_, textoMovid_);  // 14
    if (modo_ && !totales_.cuadrado()) {
        desbalanceado(totales_);
        return false;
    }
    const std::vector<Resumen> filas = resumen();  // 15
    if (modo_ && !validarFilas(filas)) return false;  // 16-18
    if (prog_) {  // 19: shown and closed at once
        const ui::ProgressScope fase(modo_ ? QStringLiteral("Asentando Comprobante Fase 1 de 2...")
                                           : QStringLiteral("Reversando Comprobante Fase 1 de 2..."),
                                     int(filas.size()));
    }
    return true;
}

}  // namespace

bool VoucherPosting::Asentar(const QString& vmovid, bool vmodo, bool vprog, db::Transaction* tr)
{
    TGlobalC& g = GlobalC();
    db::Connection& c = DatosCAux().IBCBDActual;
    db::Transaction& t = tr ? *tr : g.IBCTD;
    if (!t.isActive() || t.defaultConnection() != &c)
        throw db::DbError(QStringLiteral("El comprobante %1 solo se asienta dentro de la transacción de quien lo asienta")
                              .arg(vmovid.trimmed()));
    return Asiento(g, c, t, vmovid, vmodo, vprog).ejecutar();
}

void VoucherPosting::ActSalCuentaRecal(const QString& vsuc, const QString& varead, const QString& vcen,
                                       const QString& vter, const QString& vpuc, const QString& vper,
                                       const QString& vtipo, const QString& vvalor, bool vmodo, db::Transaction* tr)
{
    if (vpuc.trimmed().isEmpty()) return;
    const int periodo = numeroPeriodo(vper);
    const QString columna = vtipo.trimmed().toUpper();
    const bool debito = columna.left(5) == QLatin1String("TOTDB");
    if (periodo < 0 || periodo > 13 || (!debito && columna.left(5) != QLatin1String("TOTCR")) ||
        columna.mid(5) != periodoDePosicion(periodo))
        throw db::DbError(QStringLiteral("Columna de saldos no válida: %1 del periodo %2").arg(vtipo, vper));
    bool ok = false;
    const double valor = vvalor.trimmed().toDouble(&ok);
    if (!ok) throw ConversionError(QStringLiteral("'%1' no es un valor válido").arg(vvalor));

    db::Connection& c = DatosCAux().IBCBDActual;
    const QString where = QStringLiteral(" WHERE SUCID = :SUCID AND AREADID = :AREADID AND CENID = :CENID AND TERID = :TERID "
                                         "AND PUCID = :PUCID");
    const auto llave = [&](db::Query& q) {
        q.bind(QStringLiteral("SUCID"), vsuc.trimmed().toInt())
            .bind(QStringLiteral("AREADID"), varead.trimmed().toInt())
            .bind(QStringLiteral("CENID"), vcen.trimmed().toInt())
            .bind(QStringLiteral("TERID"), vter.trimmed().toInt())
            .bind(QStringLiteral("PUCID"), vpuc.trimmed().toInt());
    };
    QStringList columnas;
    for (int p = 0; p <= 13; ++p) columnas << QStringLiteral("TOTDB") + periodoDePosicion(p) << QStringLiteral("TOTCR") + periodoDePosicion(p);
    db::Query fila(c, QStringLiteral("SELECT %1 FROM SALCUENTAS").arg(columnas.join(QStringLiteral(", "))) + where, tr);
    llave(fila);
    fila.open();
    if (fila.eof()) {
        db::Query ins(c, QStringLiteral("INSERT INTO SALCUENTAS (SUCID, AREADID, CENID, TERID, PUCID) "
                                        "VALUES (:SUCID, :AREADID, :CENID, :TERID, :PUCID)"),
                      tr);
        llave(ins);
        Lib().ExecSQLConReintentosOError(ins, kIntentos, BalanceRecalculation::textoBloqueados());
        fila.open();
    }
    const double importe = vmodo ? valor : -valor;
    QStringList sets{columna + QStringLiteral(" = COALESCE(") + columna + QStringLiteral(", 0) + :VALOR")};
    double saldo = 0;
    double saldos[13];
    for (int p = 0; p <= 12; ++p) {
        saldo += fila.field(2 * p).asFloat() - fila.field(2 * p + 1).asFloat();
        if (p == periodo) saldo += debito ? importe : -importe;
        sets << QStringLiteral("SALAN%1 = :S%1").arg(periodoDePosicion(p + 1));
        saldos[p] = saldo;
    }
    db::Query upd(c, QStringLiteral("UPDATE SALCUENTAS SET ") + sets.join(QStringLiteral(", ")) + where, tr);
    llave(upd);
    upd.bind(QStringLiteral("VALOR"), importe);
    for (int p = 0; p <= 12; ++p) upd.bind(QStringLiteral("S") + periodoDePosicion(p + 1), saldos[p]);
    Lib().ExecSQLConReintentosOError(upd, kIntentos, BalanceRecalculation::textoBloqueados());
}

bool VoucherPosting::validacentro(const QString& vcentro, const QString& vcuenta)
{
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT CENTROS FROM PLANCUENTAS WHERE CODIGO = :CODIGO"));
    q.bind(QStringLiteral("CODIGO"), vcuenta.trimmed()).open();
    return centroPermitido(q.field(0).asString(), vcentro);
}

}  // namespace qor
