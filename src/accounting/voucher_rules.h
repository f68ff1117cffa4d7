#pragma once
// The save rules of an accounting voucher (MOVI with its lines DEMOVI) and of its internal
// note numbers (MOVINOTA), on plain values: the voucher screen hands what its boxes hold,
// an unattended caller (the HTTP server, an import) hands its own values. Each rule reads the
// state of the logged-in work from TGlobalC (current period, fiscal year, branch, the
// handling of areas and cost centres) and the catalogues of the company database, and answers
// either the first refusal, with the box of the voucher screen to correct, or the values to
// store: the keys the codes stand for, the period, the cleaned texts.

#include <QDate>
#include <QString>
#include <optional>
#include <variant>

#include "platform/db/value.h"

namespace qor::comprobantes {

// A refused value: the warning and the box of the voucher screen to correct.
struct Rechazo {
    QString mensaje;
    QString control;
};

// --- Header --------------------------------------------------------------------------------

struct Encabezado {
    QString tipo;     // CODCOMP (EdCodComp)
    QString prefijo;  // CODPREFIJO (EdCodPrefijo)
    QString numero;   // NUMERO (EdCampo1)
    QDate fecha;      // FECHA (EdFecha); invalid when none
    QString area;     // the area's code (EdAread)
    QString obs;      // OBS
    bool nuevo = false;
};

struct EncabezadoValido {
    QDate fecha;      // an IFRS adjustment ("NF") moves to 31 December of the fiscal year
    QString periodo;  // PERIODO
    int areadid = 0;
    QString obs;      // trimmed
    // The information shown, without stopping the save, when an IFRS adjustment's date was
    // moved (empty otherwise).
    QString avisoNiif;
};

std::variant<Rechazo, EncabezadoValido> validarEncabezado(const Encabezado& e);

// The period a voucher of that type and date belongs to while the work is in period
// `actual`: the month of the date, except that the opening period "00" keeps January's
// vouchers and the closing period "13" December's; an IFRS adjustment is always "12".
QString periodoDeComprobante(const QString& tipo, const QDate& fecha, const QString& actual);

// --- Which vouchers may be written -----------------------------------------------------------

// The accounting lock of the current branch (gperbloq, "00" when nothing is locked): a voucher
// whose period, a two-digit text, lies below it can be neither written, posted nor reversed.
// A period that is not a number counts as locked.
bool periodoBloqueado(const QString& periodo);
// The same against a given lock.
bool periodoBloqueadoPor(const QString& periodo, const QString& bloqueo);

// What a refused write was about to do to the voucher.
enum class Escritura { Grabar, Eliminar };

// Whether the header or the lines of a voucher in this state may be written (`fecha` invalid
// when it has none): a posted voucher changes only through its reversal, and no write lands
// in a locked period or outside the fiscal year. The refusal's text, or nullopt.
std::optional<QString> escrituraNegada(bool asentado, const QString& periodo, const QDate& fecha, Escritura e);

// --- Lines ---------------------------------------------------------------------------------

struct Linea {
    QString cuenta;                       // EdCodCta
    QString nit;                          // EdNitTer
    QString centro = QStringLiteral("00");  // EdCC
    QString area;                         // EdAreAdm, with multilevel areas
    QString fuente = QStringLiteral("00");  // EdRecurso
    QString ica;                          // EdTipIca: TIPOICA2.CODICA
    QString cree;                         // EdTipCree: TIPOCREE.CODCREE
    QString conceptoCree;                 // edtConcD: CONCDIAN.CODIGO
    QString actividad;                    // EdActProd: ACTPROD.CODIGO
    QString ivaGasto;                     // EdIva: the expense's VAT (a number or empty)
    QString conceptoIva;                  // EdConcdian: CONCDIAN.CODIGO
    bool sinIva = false;                  // chkSinIVA
    // The withholding group (grpReten) is shown, with the VAT percentage box or not.
    bool conRetencion = false;
    bool conPorcentajeIva = false;
    QString base, porcentaje, porcentajeIva;  // EdBase, EdPorRete, EdPorIva
    QString tipocd = QStringLiteral("D");  // TIPOCD: "D" debit, "C" credit
    double valor = 0;      // VALORTRA
    double valorNiif = 0;  // VALORTRANIIF
    QString obs;           // OBSTRA
    QString tipdocum, nrodocum, nrocontrol;  // the supporting document and the control number
    // The expense base (DBBaseGasto) and the VAT base (DBBASEIVA) as numbers, empty for none.
    QString baseGasto, baseIva;
    // The supporting voucher's date "dd/mm/aaaa" (EdFechaComp, empty for none) and the number of
    // the withholding voucher (EdCompReten).
    QString fechaComp, compReten;
    int areaEncabezado = 0;  // the header's AREADID
};

struct LineaValida {
    QString codigoCuenta;  // trimmed
    int pucid = 0;
    int terid = 0;
    std::optional<int> cenid;  // with cost centres; without them the line keeps its centre
    int areadid = 0;
    int fuenterecid = 0;
    // Optional concepts: NULL when the box is empty.
    db::Value tipoica2id, tipocreeid, condcree, actprodid, ivaexo, concdianid;
    db::Value baseGasto, baseIva, fechaComp;  // NULL when the box is empty
    QString compReten;  // trimmed
    QString bsiniva;  // "S" or "N"
    QString obs;      // trimmed
};

std::variant<Rechazo, LineaValida> validarLinea(const Linea& l);

// The amount a new line offers so that the voucher balances: the header's difference as a
// credit when debits exceed credits, else as a debit; when the local books balance, the side
// follows the IFRS difference.
struct LineaQueCuadra {
    double valor = 0;
    QString tipocd;
    double valorNiif = 0;
};
LineaQueCuadra lineaQueCuadra(double diferencia, double diferenciaNiif);

// --- Internal note numbers -----------------------------------------------------------------

// A number is required and no other note (any but the one of key `propia`, NULL for a new
// one) may hold it, compared trimmed.
std::optional<Rechazo> validarNota(const QString& nronota, const db::Value& propia);

}  // namespace qor::comprobantes
