#pragma once
// TfrmMemoEdit ("Editar Campo"): the long-text editor of the table-edit form. Escape
// closes it (the caller reads Memo1's text). The full stop first expands the observation
// abbreviation that ends the text (the expanded text also goes to the clipboard), then
// is typed after it.

#include "core/forms/base_form.h"

class QPlainTextEdit;

namespace qor {

class TfrmMemoEdit : public BaseForm {
    Q_OBJECT
public:
    explicit TfrmMemoEdit(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;

    // False: the key goes on to the memo.
    bool Memo1KeyDown(QKeyEvent* e);
};

}  // namespace qor
