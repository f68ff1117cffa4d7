#pragma once
// The tabs of a utility subscriber on the screen of third parties, shown only with utility
// billing: "Serv. Públicos" (the services taken, the meter, the suspension and
// disconnection flags, the cleaning components, the property data, the discounts and caps)
// and "SUI Serv. Públicos" (the coded attributes of the regulator's system). Bound controls
// edit their column of TERCEROS; the lists write the code before the "-" of the item chosen
// while editing; the three dates and "Fuentes Alternas" are filled by the record display
// and read by the save. Also the pop-up menu items of the subscriber's histories, its
// service history report and its meter readings, the suspension dialog opened by
// "Servicio Suspendido" and the meter-history dialog the save asks for.

namespace qor {

class TTerceros;

// Builds the two tabs on the screen, registers their hooks and binds the menu items.
void agregarPestanasServiciosPublicos(TTerceros& pantalla);

}  // namespace qor
