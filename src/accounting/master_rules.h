#pragma once
// The save rules of the accounting masters that live in files of their own, each bound
// to its datasets when the data module is created (TDatosC::DataModuleCreate).

namespace qor {

class TDatosC;

void enlazarCentros(TDatosC& d);            // TCentros
void enlazarAreas(TDatosC& d);              // TAread
void enlazarFuentesRecurso(TDatosC& d);     // TRecurso
void enlazarCatalogosMenores(TDatosC& d);   // TPiensa, TConcdian, TPresupuesto, TconceSARLAFT
void enlazarCierresPorCentro(TDatosC& d);   // TCiexcc
void enlazarListasPrecio(TDatosC& d);       // TListaPre, TDListaPre
void enlazarPantallasTactiles(TDatosC& d);  // TDISPLAY, TBotones, TSecuencias
void enlazarReportesNiif(TDatosC& d);       // TReporteNIIF, TDereporteNIIF, TRepucInfNIIF, TNotasNIIF
void enlazarConceptosNiif(TDatosC& d);      // TGrupoConNIIF, TEstrucResulIntegral
void enlazarImagenes(TDatosC& d);           // TImagen
void enlazarFondos(TDatosC& d);             // TFondos

// All of the above.
void enlazarReglasMaestros(TDatosC& d);

}  // namespace qor
