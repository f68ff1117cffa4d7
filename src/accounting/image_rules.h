#pragma once
// The rules of TImagen, the one image of the table IMAGEN the gallery holds: an image has
// a title, a description and a file; saving stores the file chosen on the gallery (its
// bytes exactly as read) with its extension and today's date, the row and its file in one
// statement, and shows the image again as stored.

namespace qor::data {
class Dataset;
}

namespace qor {

void TImagenBeforeEdit(data::Dataset& ds);
void TImagenBeforePost(data::Dataset& ds);
void TImagenAfterPost(data::Dataset& ds);
void TImagenBeforeDelete(data::Dataset& ds);
void TImagenAfterDelete(data::Dataset& ds);
void TImagenCalcFields(data::Dataset& ds);

}  // namespace qor
