#pragma once
// The save rules of the item catalogues of the inventory data module, each declared on its
// dataset when the module is created (TDatosI::DataModuleCreate).

#include <QString>

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosI;

void enlazarBodegas(TDatosI& d);          // TBodega
void enlazarClasificaciones(TDatosI& d);  // TTalla, TColor, TMedida, TDeptoArt
void enlazarLineas(TDatosI& d);           // TLineaMat
void enlazarDescuentosDias(TDatosI& d);   // TDescuentoDia
void enlazarGruposArticulos(TDatosI& d);  // TGrupMat, TGCMat
void enlazarTiposImpuesto(TDatosI& d);    // TTIva, TTIca, TRetCree

// TPais, TZonas, TRutas, TZonavendia, TOcupacion, TEmpComunica, TClasifica
void enlazarCatalogosTerceros(TDatosI& d);

void enlazarPromociones(TDatosI& d);      // TDescEsp, TDescFerias, TObsequio, TPuntos
void enlazarCatalogosVentas(TDatosI& d);  // TSegmentoMer, TCajas, TCodCP, TObsArt
void enlazarBorradoDirecto(TDatosI& d);   // TActComer, TmarcaArt, TMotivoDev, TCausal, TConsPromedio
void enlazarVehiculos(TDatosI& d);        // TMarca, TLinea, TVehiculo
void enlazarRutas(TDatosI& d);            // TUsuRuta, TCliVend
void enlazarMaestrosMenores(TDatosI& d);  // TBarrioin, TFamiliar, TTipoComi, TCodSerPub

// A discount by days as its picker answers it and its audit texts name it: "30 - 5".
QString descuentoDiaTexto(data::Dataset& ds);

// All of the above.
void enlazarCatalogosArticulos(TDatosI& d);
// The inventory combo of an item and its locations by warehouse (item_location_rules.cpp).
void enlazarCombosYUbicaciones(TDatosI& d);

}  // namespace qor
