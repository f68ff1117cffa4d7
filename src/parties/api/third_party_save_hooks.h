#pragma once
// The save rules of a third party as the events of the invoicing data module's dataset of
// third parties (TDatosF.TTerceros) reach them. The rules belong to the area of third
// parties, which installs them at start-up (instalarReglasTercero); until then a hook left
// empty does nothing and the dataset stores what is posted as it stands.
//
//   reglasTercero().TTercerosBeforePost = [](data::Dataset& ds) { ... data::silentAbort(); };

#include <functional>

namespace qor::data {
class Dataset;
}

namespace qor {

struct ReglasTercero {
    // Before a stored third party is edited: remembers what the change log compares.
    std::function<void(data::Dataset&)> TTercerosBeforeEdit;
    // Before a new or edited third party is posted: the checks, then the row stored whole
    // with its companion rows, audit lines and user script; the dataset's own post stops
    // (silently) once the rule has stored the row or told why it refused it.
    std::function<void(data::Dataset&)> TTercerosBeforePost;
    // After the data module applied an edited third party: what the area does once the row
    // is stored.
    std::function<void(data::Dataset&)> TTercerosAfterPost;
};
ReglasTercero& reglasTercero();

// Installs the area's own rules in reglasTercero(): a post made without the screen of
// third parties is checked and stored as the screen's would be, with the boxes of the
// screen as they would show the row (empty for a new row).
void instalarReglasTercero();

}  // namespace qor
