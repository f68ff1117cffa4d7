#pragma once
// The tabs "Internet", "Transporte" and "Mercadeo" of the screen of third parties: an
// internet subscriber's equipment and connection data (its user and password only to
// holders of "XA1", its addresses to holders of "XA2"), a transport company's roles,
// licence and references, and the marketing data of the person and their family. Bound
// controls edit their column of TERCEROS; the rest is filled by the record display and
// read by the save.

namespace qor {

class TTerceros;

void agregarPestanasTransporteMercadeo(TTerceros& pantalla);

}  // namespace qor
