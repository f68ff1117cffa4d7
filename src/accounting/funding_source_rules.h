#pragma once
// The rules of the funding sources' dataset TRecurso: every step of an edit is written to
// the audit log (its start, its save, its cancellation), a source needs a code, the system
// source "00" is neither edited nor deleted, and a source that voucher lines use stays.

namespace qor::data {
class Dataset;
}

namespace qor {

void TRecursoBeforeEdit(data::Dataset& ds);
void TRecursoBeforePost(data::Dataset& ds);
void TRecursoAfterPost(data::Dataset& ds);
void TRecursoBeforeCancel(data::Dataset& ds);
void TRecursoBeforeDelete(data::Dataset& ds);
void TRecursoAfterDelete(data::Dataset& ds);

}  // namespace qor
