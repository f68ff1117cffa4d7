#pragma once
// The rules of the groups of NIIF concepts (TGrupoConNIIF) and of the lines of the
// comprehensive-income statement (TEstrucResulIntegral). Both take an edit that another
// workstation changed meanwhile softly: the change is dropped with a notice and the
// screen stays as it is.

namespace qor::data {
class Dataset;
}

namespace qor {

void TGrupoConNIIFBeforePost(data::Dataset& ds);
void TGrupoConNIIFAfterPost(data::Dataset& ds);
void TGrupoConNIIFBeforeDelete(data::Dataset& ds);
void TGrupoConNIIFAfterDelete(data::Dataset& ds);

void TEstrucResulIntegralBeforePost(data::Dataset& ds);
void TEstrucResulIntegralAfterPost(data::Dataset& ds);
void TEstrucResulIntegralBeforeDelete(data::Dataset& ds);
void TEstrucResulIntegralAfterDelete(data::Dataset& ds);

}  // namespace qor
