#pragma once
// Suspending and reinstating the service of a utility subscriber: the history row
// (HISTOSUSP), the suspension date of TERCEROSSELF and the flag TERCEROS.SN_SUSPEND written
// in one unit of work with the audit line after it; the subscriber's latest action; the
// six settings of the charge invoices; and the charge invoice itself ("FV", one line),
// numbered under the series lock in the unit of work of its header and line, then posted.
//
//   if (!SubscriberSuspension::motivo(codigo)) ... "Motivo no Existe"
//   SubscriberSuspension::registrar({.terid = 7, .suspender = true, .fecha = hoy, .motivo = "01"});
//   SubscriberSuspension::facturar(accion, SubscriberSuspension::leerCargos().suspension);

#include <QDate>
#include <QString>
#include <optional>
#include <utility>

namespace qor::db {
class Connection;
}

namespace qor {

struct AccionSuspension {
    int terid = 0;
    bool suspender = true;  // false: reinstate
    QDate fecha;
    QString motivo;  // the reason's CODIGO as typed
    QString lectura;
    QString observacion;

    // "S" or "R", and the word of the messages ("Suspender", "Reinstalar").
    QString estado() const { return suspender ? QStringLiteral("S") : QStringLiteral("R"); }
    QString palabra() const { return suspender ? QStringLiteral("Suspender") : QStringLiteral("Reinstalar"); }
};

// The subscriber's latest history row (highest HISTOSUSPID, its reason found).
struct UltimaSuspension {
    bool existe = false;
    int histosuspid = 0;
    // "SUSPENDIDO el 03/05/2026 por Motivo: 01" ("REINSTALADO", a blank for another state).
    QString informacion;
    QString lectura;
    QString observacion;
};

// What one charge invoice takes, as the dialog's boxes hold it.
struct CargoFactura {
    QString prefijo;
    QString articulo;  // MATERIAL.CODIGO
    QString valor;     // "12,500.00"
};
struct CargosSuspension {
    CargoFactura suspension;
    CargoFactura reconexion;
};

struct FacturaCargo {
    int kardexid = 0;
    QString numero;
};

class SubscriberSuspension {
public:
    static UltimaSuspension ultima(int terid);

    // The six settings (GCODPREFIJOSUS, GARTICULOSUS, GVALORSUS and the three of the
    // reconnection); an empty value reads "0".
    static CargosSuspension leerCargos();
    static void grabarCargos(const CargosSuspension& cargos);

    // The MOTIVODEVID of the reason of that code; nothing for an empty or unknown code.
    static std::optional<int> motivo(const QString& codigo);

    // Records the action: the history row (with the user's name), FECSUSPEND (NULL on
    // reinstatement) and SN_SUSPEND in one unit of work, then the audit line. An unknown
    // reason: "Motivo no Existe" and nothing written (false). A database failure rolls all
    // back and raises.
    static bool registrar(const AccionSuspension& accion);

    // The charge of the action: the prefix, the item and the value are checked before
    // anything is written (a refusal raises a DbError with its Spanish text); then the
    // number of the user's branch's "FV" series of the prefix, the header (KARDEX, the
    // user's branch) and its line in one unit of work on the connection. Raises when the
    // series stays locked or a statement fails, leaving nothing.
    static FacturaCargo crearFactura(db::Connection& c, const AccionSuspension& accion, const CargoFactura& cargo);
    // crearFactura on the company's database, then the invoice posted by the sales posting
    // service; a posting that is refused leaves the invoice unposted and says so. The
    // invoice written.
    static FacturaCargo facturar(const AccionSuspension& accion, const CargoFactura& cargo);

    // The subscriber's latest history row whatever its reason: its key (0: none) and observation.
    static std::pair<int, QString> ultimaObservacion(int terid);
    // The observation of a history row, written by itself.
    static void editarObservacion(int histosuspid, const QString& observacion);
};

}  // namespace qor
