#pragma once
// The dialogs of other areas that the screen of third parties opens, installed at
// start-up by the area that builds them. A dialog not installed is not in this version.
//
//   dialogosTerceros().verificarEmail = [] { pick<TContVerEmail>(); };

#include <QString>
#include <functional>
#include <optional>

namespace qor {

struct DialogosTerceros {
    // "Contenido del E-Mail" (TContVerEmail): the data-verification message to the e-mail
    // of the current row of TDatosF.TTerceros, shown modally.
    std::function<void()> verificarEmail;
    // The pickers of the banks (TBancos, receivables) and of the neighbourhoods (TBarrioin,
    // rental invoicing) for the code fields of the screen: the chosen code, nullopt when
    // nothing was chosen.
    std::function<std::optional<QString>()> elegirBanco;
    std::function<std::optional<QString>()> elegirBarrio;
    // The pickers of the ICA and CREE withholding types (TTipoICA, TTipoCREE, items) and of
    // the commercial activities (TActComer) for the accounting tab; until installed the
    // button says the screen is not in this version (the codes are still checked on save).
    std::function<std::optional<QString>()> elegirTipoICA;
    std::function<std::optional<QString>()> elegirTipoCREE;
    std::function<std::optional<QString>()> elegirActComer;
    // The reasons of returns and cancellations (TMotivosdev, "Motivos de Devolución o
    // Anulación"), for the inactivation and suspension reasons.
    std::function<std::optional<QString>()> elegirMotivo;
    // The meter readings of a utility subscriber (TLectServicios, utility billing) for its
    // TERID, shown modally; until installed the item says the screen is not in this version.
    std::function<void(int terid)> lecturaServicios;
    // "Lectura de Cedula" (TLecturaCedulaP, sales tools), shown modally: a card it read
    // leaves GCONTROLPUSU + user = "S" and the card's data under GCEDULAPUSU, GAPELL1PUSU,
    // GAPELL2PUSU, GNOMBRE1PUSU, GNOMBRE2PUSU and GRHPUSU + user.
    std::function<void()> leerCedula;
    // The market segments (TSegmentoMer, items) opened on the typed code (the rows of
    // SMERCADO with that CODIGO; every row when it is empty): the chosen code.
    std::function<std::optional<QString>(const QString& codigo)> elegirSegmento;
};
DialogosTerceros& dialogosTerceros();

}  // namespace qor
