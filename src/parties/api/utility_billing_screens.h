#pragma once
// The screens of utility billing that the classifications screen opens: the SUI service
// codes as a picker, the uses and strata of a classification and its average consumption
// by stratum. Utility billing installs them at start-up; until then each one says that the
// screen is not in this version.

#include <QString>
#include <functional>
#include <optional>

namespace qor {

struct PantallasServiciosPublicos {
    // TCodSerPub as a picker: the chosen CODSERPUB.CODIGO, or nullopt.
    std::function<std::optional<QString>()> elegirCodSerPub;
    // TusosyEstratos ("Usos y Estratos") of the classification: code, name and key.
    std::function<void(const QString& codigo, const QString& nombre, int clasificaid)> usosyEstratos;
    // TConsPromEstrato of the classification.
    std::function<void(int clasificaid)> consPromEstrato;
};

// The installed screens (each empty until installed).
PantallasServiciosPublicos& pantallasServiciosPublicos();

// The text shown for a screen that is not installed.
inline const QString kPantallaServicioNoDisponible = QStringLiteral("Pantalla no disponible en esta versión");

}  // namespace qor
