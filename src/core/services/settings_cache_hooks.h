#pragma once
// Services of other subsystems that the settings cache calls while it loads. Each owner
// installs its own when it is built; until then the cache goes on without it. The list
// is incomplete on purpose: it holds only what the cache needs.

#include <QDate>
#include <QString>
#include <functional>

namespace qor {

struct SettingsCacheHooks {
    // Replaces the company opening's TGlobalC.AsignaNomEspecificos (the folder of specific
    // report layouts) when set.
    std::function<void()> asignaNomEspecificos;
    // Start-up companion: the customer-service information of the day (TGlobalC.AbrirInfoSAC).
    std::function<void(const QDate& hoy)> abrirInfoSAC;
    // Electronic invoicing: the documents still pending (TGlobalFEL.RepFactElectonica).
    std::function<void()> repFactElectonica;
    // POS devices: opens the customer pole display on TGlobalF.gPtoDisplay (TGlobalF.AbrirPtoDisplay).
    std::function<void()> abrirPtoDisplay;
    // Sales rules: the trade-fair discounts of the day (TGlobalF.ActDescuentosFerias).
    std::function<void()> actDescuentosFerias;
    // Stock posting: the user's item groups for reports (TGlobalF.ActivarGrupoArticulos).
    std::function<void()> activarGrupoArticulos;
    // Stock posting: TGlobalF.gUltCompCosto from the newest posted cost voucher of the branch,
    // also stored under GULTCOMPCOSTO + branch (TGlobalF.ActFechaCos, without message).
    std::function<void()> actFechaCos;
    // Optional forms created up front: "TSerialesArt", "TLotesArt", "TSelLotes",
    // "TLoteTallaColor", "TConfBaseCompra", "TDevArtprcedero". A failure is ignored.
    std::function<void(const QString& forma)> crearForma;
    // Counter sale: its print variant gtipdis ("" or "2").
    std::function<QString()> tipoImpresionMostrador;
    // The warnings file: one line for each setting whose value could not be used.
    std::function<void(const QString& linea)> advertencia;
};

}  // namespace qor
