#include "core/forms/memo_edit_form.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/services/observation_abbreviations.h"

namespace qor {

TfrmMemoEdit::TfrmMemoEdit(QWidget* parent) : BaseForm(parent)
{
    setWindowTitle(QStringLiteral("Editar Campo"));
    resize(400, 136);
    setKeyPreview(false);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Memo1 = nuevo<QPlainTextEdit>(this, "Memo1");
    l->addWidget(Memo1);
    alTeclear(Memo1, [this](QKeyEvent* e) { return Memo1KeyDown(e); });
}

bool TfrmMemoEdit::Memo1KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (e->text() == QLatin1String(".")) {
        const QString expandido = ObservationAbbreviations::InsObsRes(Memo1->toPlainText());
        if (!expandido.isEmpty()) {
            Memo1->setPlainText(expandido);
            Memo1->selectAll();
            Memo1->copy();
            Memo1->paste();  // the caret ends after the text
        }
    }
    return false;
}

}  // namespace qor
