#pragma once
// The GPS tracking companies (TDatosF.TEmpresaGPS, EMPRESAGPS, screen "Empresas de GPS"):
// the city typed on the screen ("EdCiudad") is a code of the external city list when the
// company works with it (CODCIUDADAPI), else of CIUDANE (CIUDANEID); an unknown code is
// refused, an empty box changes nothing. New rows are written by the insert service; edits
// and deletions go through the cache, logged.

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

void enlazarEmpresasGPS(TDatosF& d);

void TEmpresaGPSBeforePost(data::Dataset& ds);

}  // namespace qor
