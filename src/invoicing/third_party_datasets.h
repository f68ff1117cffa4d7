#pragma once
// The save rules of the third parties (TDatosF.TTerceros) that belong to the area of third
// parties, reached through its hooks (parties/api/third_party_save_hooks.h): before an edit,
// before a post and after the data module applied an edited row. A hook the area has not
// installed leaves the event to the data module alone.

namespace qor {

class TDatosF;

// Binds the hooks to TTerceros's events; call after the data module's own rules are bound
// (the after-post hook follows the data module's apply).
void enlazarReglasTercero(TDatosF& d);

}  // namespace qor
