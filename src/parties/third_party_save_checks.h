#pragma once
// The checks a third party passes before it is stored: a chain of 31 steps over the row
// being edited and the unbound controls of the screen of third parties, which ends at the
// first refusal or hands over the keys it resolved and the values the companion rows
// (TERCEROSSELF, TERMERCADEO) take.
//
// The chain writes resolved keys and normalised codes into the row as it goes; what it
// wrote before a refusal stays there, nothing reaches the database. Settings and
// permissions are read at each run; every lookup binds its value, and a lookup that fails
// in the database raises its error, which ends the save with its own message. Numbers
// and dates are read once, in the workstation's format ("." decimals, day/month/year),
// and handed on typed: a number, a date or NULL.
//
//   ControlesTercero c;
//   c.textos["edciudad"] = "05001";
//   c.posiciones["CBoxNaturaleza"] = 0;
//   ResultadoGuardadoTercero r = ThirdPartySaveChecks::revisar({DatosF().TTerceros, c});
//   if (r.rechazo) ...  // message, kind, tab and control
//   else ...            // r.preparados: the companion columns

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

#include "platform/db/value.h"
#include "platform/ui/dialog_service.h"

namespace qor::data {
class Dataset;
}
namespace qor::db {
class Transaction;
}

namespace qor {

// What the screen's unbound controls hold, by the controls' names: the text of edits and
// masked edits as typed, the check boxes ticked, and the item position of combos (-1 no
// choice). A control not given reads as empty, unticked, no choice.
struct ControlesTercero {
    std::map<QString, QString> textos;
    std::map<QString, bool> marcas;
    std::map<QString, int> posiciones;

    QString texto(const QString& control) const;
    bool marcado(const QString& control) const;
    int posicion(const QString& control) const;
};

// Where city codes come from: rows of CIUDANE (the record keeps their keys) or the web
// service's list (the record keeps the codes).
enum class ModoCiudades { Tabla, Portal };

struct EntradaGuardadoTercero {
    data::Dataset& fila;  // TERCEROS, the row in insert or edit
    ControlesTercero controles;
    ModoCiudades modo = ModoCiudades::Tabla;
    // The user's login name (the per-user zone GZONA + user); empty: the logged-in user.
    // Permissions are those of the logged-in user.
    QString usuario;
    // What goes with an edit's unit of work (the history row of an activation made from the
    // header's box) and the audit lines written after the edit's own.
    std::function<void(db::Transaction&)> conLaEdicion;
    QStringList lineasTrasEdicion;
};

// The first check that failed: the message and its kind (a warning, a few information
// messages), the tab to bring to the front (its name on the screen, "Pagina1" to
// "tsSARLAFT"; empty for the header or none) and the control to focus (empty: none).
struct RechazoTercero {
    QString mensaje;
    ui::MessageKind tipo = ui::MessageKind::Warning;
    QString pestana;
    QString control;
};

struct ResultadoGuardadoTercero {
    std::optional<RechazoTercero> rechazo;
    // The row columns the chain wrote, in the order written (also on a refusal).
    QStringList columnasEscritas;
    // The values for the companion rows by column (upper case); filled on success.
    std::map<QString, db::Value> preparados;
    // Controls whose text the chain changed (the company's city put in as a proposal):
    // control name and its new text.
    std::map<QString, QString> mostrar;
    // The code as it stood in the row (NIT), by which the new row is found again.
    QString codigo;
};

class ThirdPartySaveChecks {
public:
    static ResultadoGuardadoTercero revisar(const EntradaGuardadoTercero& entrada);
};

// The tabs of the screen of third parties in their order ("Pagina1" is 0, "tsSARLAFT" 10);
// -1 for any other name.
int posicionPestanaTercero(const QString& pestana);

}  // namespace qor
