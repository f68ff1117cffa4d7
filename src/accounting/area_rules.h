#pragma once
// The rules of the administrative areas' dataset TAread: a prefix is listed by one area
// at most, an area needs a code, an empty prefix list is stored as NULL, the system area
// "00" keeps its code and stays, and an area that documents use is not deleted.

namespace qor::data {
class Dataset;
}

namespace qor {

void TAreadBeforePost(data::Dataset& ds);
void TAreadAfterPost(data::Dataset& ds);
void TAreadBeforeDelete(data::Dataset& ds);
void TAreadAfterDelete(data::Dataset& ds);

}  // namespace qor
