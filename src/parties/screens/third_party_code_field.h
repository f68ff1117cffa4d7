#pragma once
// The code field of the screen of third parties: a plain edit that holds the code of a row
// of another table, a button beside it that opens that table's screen as a picker (Space
// in the edit does the same) and a label with the row's name, shown when the edit is left.
// The record keeps the row's key, which the save resolves from the code.
//
//   CampoCodigo zona = campoCodigo(pantalla, forma, "Zona ", {"EdZona1", "BtnZona1", "LbNomZona1", 6},
//                                  {.elegir = catalogoEn<TZonas>("ZONAS"), .nombre = nombrePorCodigo("ZONAS", "NOMBRE")});

#include <QString>
#include <functional>
#include <optional>

#include "core/forms/screen_registry.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace qor {

class MaestraBase;
class TTerceros;

struct CampoCodigo {
    QLineEdit* edit = nullptr;
    QToolButton* boton = nullptr;
    QLabel* etiqueta = nullptr;  // nullptr: the field has none
};

struct NombresCampoCodigo {
    const char* edit;
    const char* boton;
    const char* etiqueta;  // nullptr: none
    int largo = 0;
    bool mayusculas = true;
};

struct ReglasCampoCodigo {
    // The picker, given the typed code (trimmed, maybe empty): the chosen code.
    std::function<std::optional<QString>(const QString& codigo)> elegir;
    // The name the label shows for a code (empty when no row has it).
    std::function<QString(const QString& codigo)> nombre;
    // The button and Space act only while this answers true (none: always).
    std::function<bool()> permitido;
    // The button and Space also act while the record is only browsed.
    bool enCualquierEstado = false;
    // What leaving the edit does after the label (the cities fill more columns).
    std::function<void()> alSalir;
};

// A code field in a row of the form layout, with its handlers bound on the screen.
CampoCodigo campoCodigo(TTerceros& pantalla, QFormLayout* forma, const QString& titulo, const NombresCampoCodigo& nombres,
                        ReglasCampoCodigo reglas);

// The code fields of another third party: its name by its NIT, and every third party by
// NIT and name in the shared selection list ("Terceros ").
QString nombreTercero(const QString& nit);
std::optional<QString> elegirTercero(const QString& codigo);

// Empties the edit and the label of a code field.
void limpiarCampo(const CampoCodigo& c);

// Reopens a catalogue screen's dataset on the rows of tabla whose CODIGO equals the code
// (or begins with it, ordered by CODIGO), the code bound as a parameter; an empty code
// leaves the catalogue's selection as it is.
void abrirCatalogoEn(MaestraBase& catalogo, const QString& tabla, const QString& codigo, bool prefijo);

// A catalogue screen of the area as a code field's picker, opened on the typed code.
template <class Pantalla>
std::function<std::optional<QString>(const QString&)> catalogoEn(const char* tabla, bool prefijo = false)
{
    return [tabla, prefijo](const QString& codigo) {
        Pantalla& p = Screens::get<Pantalla>();
        abrirCatalogoEn(p, QString::fromLatin1(tabla), codigo, prefijo);
        return pick(p);
    };
}

// The name of the row of tabla whose CODIGO is the code.
std::function<QString(const QString&)> nombrePorCodigo(const char* tabla, const char* columna);

}  // namespace qor
