#pragma once
// What the voucher screen decides while a voucher is keyed in, on plain values, so that it is
// tested without a window: the date and number a new header starts with, the refusals of the
// header and line navigators (with the owner rule), the value boxes an account's book type
// allows, the withholding and cost-centre panels of an account, the withholding amount, the
// VAT withholding base and the value that balances the voucher. The screen only shows the
// answers and moves the focus.

#include <QDate>
#include <QString>
#include <optional>

namespace qor::comprobantes {

// --- A new header --------------------------------------------------------------------------

// The date a new voucher starts with and whether it can be changed: in the opening period "00"
// 1 January of the fiscal year, fixed; otherwise today, editable.
struct FechaInicial {
    QDate fecha;
    bool editable = true;
};
FechaInicial fechaNuevoComprobante(const QString& periodo, int anoFiscal, const QDate& hoy);

// The date an IFRS adjustment ("NF") always carries: 31 December of the fiscal year.
QDate fechaAjusteNiif(int anoFiscal);

// Whether leaving the prefix of a new voucher of that type proposes the next number: always
// for "CC" and "NF", for the other types only with GMODICONS.
bool proponeNumero(const QString& tipo, bool modicons);

// --- Navigators ----------------------------------------------------------------------------

enum class AccionNavegador { Insertar, Editar, Eliminar };

// The voucher the action works on and who asks.
struct EstadoComprobante {
    QString periodoTrabajo;  // gperiodo: an insert is checked against it
    QString periodo;         // the voucher's PERIODO
    bool asentado = false;
    QString usuarioComprobante;  // MOVI.USUARIO
    QString usuario;             // gnomusuario
    bool administrador = false;  // gadmin
    bool bloqueoPorUsuario = false;  // GBLOQDOCXUSUARIO = "S"
    QString periodoBloqueo = QStringLiteral("00");  // gperbloq
};

// A refusal of the navigator: its message and whether it is an information (the owner rule)
// rather than a warning.
struct RechazoNavegador {
    QString mensaje;
    bool informacion = false;
};

// The owner rule: with GBLOQDOCXUSUARIO a saved voucher of another user may be changed,
// deleted, posted or reversed only by "ADMIN" or an administrator; a voucher without user is
// anybody's.
bool usuarioAjeno(const EstadoComprobante& e);
inline const QString kNoCorrespondeUsuario = QStringLiteral("Comprobante no corresponde al usuario.");

// The header navigator (permissions are asked apart): the locked period, the posted voucher,
// then the owner rule. nullopt: the action goes on.
std::optional<RechazoNavegador> rechazoEncabezado(AccionNavegador a, const EstadoComprobante& e);
// The same for the lines of the voucher.
std::optional<RechazoNavegador> rechazoLinea(AccionNavegador a, const EstadoComprobante& e);

// --- The boxes of a line by its account ----------------------------------------------------

// Which value boxes an account of book type TIPOC takes ("N" IFRS only, "F" local only, else
// both); in an IFRS-only voucher (type "NF" or a prefix SOLONIIF) the local value never.
// A disabled box holds 0.
struct CajasDeValor {
    bool local = true;
    bool niif = true;
};
CajasDeValor cajasDeValor(const QString& tipoc, bool comprobanteSoloNiif);

// The panels of a line by its account: the withholding group and its parts by RETTIPO ("I" VAT
// withholding with its VAT box and base, "C" ICA per thousand, "E" CREE or income concept,
// "R", "V", "O" other withholdings; anything else none), and the cost centre.
struct PanelesCuenta {
    bool retencion = false;
    bool porcentajeIva = false;  // lblporiva, EdPorIva and the VAT base pnlBase
    bool ica = false;            // PtipIca
    bool cree = false;           // PnCree
    QString etiquetaBase;        // Label21: "Vr. IVA" or "Base"
    QString etiquetaPorcentaje;  // lblPorc: "Ica(xM)" or "% Ret."
    bool centro = false;         // pnCentro
};
bool esRetencion(const QString& rettipo);
// centrosPorLinea: GMANBALXCC; centros: cost centres are in use (GMANCEN).
PanelesCuenta panelesCuenta(const QString& rettipo, const QString& codigoCuenta, bool centrosPorLinea, bool centros);

// --- Values of a line ----------------------------------------------------------------------

// The withholding of a line: base × percentage / 100 (per thousand, / 1000, for an ICA
// account, RETTIPO "C"); in control-number mode rounded to cents, halves away from zero,
// otherwise to whole pesos, halves to the even peso.
double valorRetencion(double base, double porcentaje, const QString& rettipo, bool modoControl);

// The third parties whose lines are not valued from base × percentage: the tax office
// (GNITDIAN) and the municipal one (GNITICA + branch).
bool terceroSinCalculo(const QString& nit, const QString& nitDian, const QString& nitIca);

// The base of a VAT withholding: the VAT base × VAT percentage / 100, unrounded.
double baseRetencionIva(double baseIva, double porcentajeIva);

// The value that balances the voucher when the line's value is left at zero: the header's
// difference (which still holds the line's value before the edit, `valorAnterior` on side
// `tipoAnterior`) with the opposite sign. nullopt when the voucher already balances.
struct ValorQueCuadra {
    double valor = 0;
    QString tipocd;
};
std::optional<ValorQueCuadra> valorQueCuadra(double diferencia, double valorAnterior, const QString& tipoAnterior);

}  // namespace qor::comprobantes
