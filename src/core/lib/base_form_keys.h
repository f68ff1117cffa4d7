#pragma once
// The keyboard maps of the base forms, as data. Each base form copies the maps it uses
// into its own members at creation, so a screen changes its copy (a row added, replaced
// or removed) without touching the others.

#include <QString>

#include "core/lib/key_map.h"

namespace qor {

// The actions the base forms know by name.
namespace accion {
inline const QString Detalle = QStringLiteral("Detalle");          // list <-> record view
inline const QString Cerrar = QStringLiteral("Cerrar");            // closes the form
inline const QString Editar = QStringLiteral("Editar");            // navigator buttons
inline const QString Insertar = QStringLiteral("Insertar");
inline const QString Eliminar = QStringLiteral("Eliminar");
inline const QString Refrescar = QStringLiteral("Refrescar");
inline const QString Primero = QStringLiteral("Primero");
inline const QString Anterior = QStringLiteral("Anterior");
inline const QString Siguiente = QStringLiteral("Siguiente");
inline const QString Ultimo = QStringLiteral("Ultimo");
inline const QString SiguientePeriodo = QStringLiteral("SiguientePeriodo");  // next item, wrapping
inline const QString AlternarPeriodo = QStringLiteral("AlternarPeriodo");    // first <-> second item
inline const QString Busqueda1 = QStringLiteral("Busqueda1");                // search choice 1 to 4
inline const QString Busqueda2 = QStringLiteral("Busqueda2");
inline const QString Busqueda3 = QStringLiteral("Busqueda3");
inline const QString Busqueda4 = QStringLiteral("Busqueda4");
inline const QString Exportar = QStringLiteral("Exportar");  // the picker's answer
// The lines of a document screen: the same actions on the lines' navigator and search.
inline const QString DetalleDe = QStringLiteral("DetalleDe");
inline const QString EditarDe = QStringLiteral("EditarDe");
inline const QString InsertarDe = QStringLiteral("InsertarDe");
inline const QString EliminarDe = QStringLiteral("EliminarDe");
inline const QString PrimeroDe = QStringLiteral("PrimeroDe");
inline const QString AnteriorDe = QStringLiteral("AnteriorDe");
inline const QString SiguienteDe = QStringLiteral("SiguienteDe");
inline const QString UltimoDe = QStringLiteral("UltimoDe");
inline const QString CancelarDe = QStringLiteral("CancelarDe");
inline const QString GuardarDe = QStringLiteral("GuardarDe");
inline const QString Busqueda1De = QStringLiteral("Busqueda1De");
inline const QString Busqueda2De = QStringLiteral("Busqueda2De");
inline const QString Busqueda3De = QStringLiteral("Busqueda3De");
inline const QString Busqueda4De = QStringLiteral("Busqueda4De");
inline const QString BuscarEncabezado = QStringLiteral("BuscarEncabezado");
inline const QString BusquedaAnterior = QStringLiteral("BusquedaAnterior");
inline const QString BusquedaSiguiente = QStringLiteral("BusquedaSiguiente");
inline const QString Aceptar = QStringLiteral("Aceptar");
inline const QString SiguienteCampo = QStringLiteral("SiguienteCampo");  // record view fields
inline const QString Cancelar = QStringLiteral("Cancelar");
inline const QString Guardar = QStringLiteral("Guardar");
}  // namespace accion

namespace teclas {
// Catalogues: the form's keys in list view (Return and Enter to the record view, Escape
// closes), the common keys (only while the search box is blank) and the keys of the
// record view (the arrows move through the records).
KeyMap listaMaestra();
KeyMap comunesMaestra();
KeyMap fichaMaestra();
// The edit fields of a record view: Return and Enter to the next field (on the last one
// the record is saved), Escape cancels, F11 saves.
KeyMap camposFicha();

// Document screens: as the catalogues, but Escape does not close, Tab answers nothing and
// F4 alternates between the two periods; the lines have their own grid and common keys.
KeyMap listaMaestraMD();
KeyMap comunesMaestraMD();
KeyMap grillaDetalle();
KeyMap comunesDetalle();
KeyMap fichaDetalle();
KeyMap camposDetalle();

// Pickers: Escape outside the search box closes without answer; Return, Enter and Tab
// answer and F5 to F8 choose the search column (only while the search box is blank).
KeyMap listaSelector();
KeyMap comunesSelector();

// The table dialogs of the scripts (only while the search box is blank).
KeyMap comunesTablaScript();
}  // namespace teclas

}  // namespace qor
