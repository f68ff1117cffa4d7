#pragma once
// The start-of-work companions without their windows: the notices after login
// (TGlobalC.AbrirInfoSAC) and the maker's contact data that the customer-service window
// and the about boxes show. The contact data are settings of the installation, empty by
// default: an empty one hides its item.

#include <QDate>
#include <QString>
#include <functional>

namespace qor {

struct ContactoFabricante {
    QString telefonos;        // "GFABRICANTETELEFONOS"
    QString direccion;        // "GFABRICANTEDIRECCION"
    QString web;              // "GFABRICANTEWEB": the home page
    QString curso;            // "GFABRICANTECURSO": "Curso Kalmet QOR"
    QString actualizaciones;  // "GFABRICANTEACTUALIZACIONES": "Actualizaciones y Software"
    QString quejas;           // "GFABRICANTEQUEJAS": "Quejas y Reclamos"
    QString chat;             // "GFABRICANTECHAT": the chat page

    // From the administration settings (empty while no administration database is open).
    static ContactoFabricante leer();
};

class InfoSAC {
public:
    // The customer-service window is due for the user: never shown, or last shown more than
    // 7 days before today; when due the date of today is stored.
    static bool asesoresDebidos(const QDate& hoy);
    // The notices of pending work: the cost-of-sales voucher of the branch older than 45
    // days (in the fiscal year of the server's date), the inventory to recalculate after a
    // structure upgrade. Empty when there is none.
    static QString avisos(const QDate& fechaServidor);
    // TGlobalC.AbrirInfoSAC: the customer-service window when due (mostrarAsesores), then
    // the notices as information.
    static void AbrirInfoSAC(const QDate& hoy, const std::function<void()>& mostrarAsesores);
};

}  // namespace qor
