#include "core/forms/table_edit_form.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/forms/memo_edit_form.h"
#include "core/forms/screen_registry.h"
#include "core/services/observation_abbreviations.h"
#include "core/services/script_events.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_grid.h"

namespace qor {

namespace {

// Texts typed into the grid go through the form's text-entry rule.
class DelegadoTexto : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* linea = qobject_cast<QLineEdit*>(editor);
        if (!linea) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        if (const std::optional<QString> texto = TfrmMaestraEdit::datasetOnSetText(linea->text()))
            model->setData(index, *texto, Qt::EditRole);
    }
};

}  // namespace

TfrmMaestraEdit::TfrmMaestraEdit(QWidget* parent) : BaseForm(parent)
{
    setWindowTitle(QStringLiteral("Seleccionar"));
    resize(602, 407);
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    PnBarra = nuevo<QFrame>(this, "PnBarra");
    lbltitulo = etiqueta(PnBarra, "lbltitulo", {});
    (new QVBoxLayout(PnBarra))->addWidget(lbltitulo);
    principal->addWidget(PnBarra);
    ScBoxDatos = nuevo<QWidget>(this, "ScBoxDatos");
    auto* datos = new QVBoxLayout(ScBoxDatos);
    datos->setContentsMargins(0, 0, 0, 0);
    DBGdDatos = nuevo<ui::DBGrid>(ScBoxDatos, "DBGdDatos");
    DBGdDatos->setItemDelegate(new DelegadoTexto(DBGdDatos));
    datos->addWidget(DBGdDatos, 1);
    Panel1 = nuevo<QWidget>(ScBoxDatos, "Panel1");
    Panel1->setFixedHeight(44);
    btnAceptar = nuevo<QPushButton>(Panel1, "btnAceptar");
    btnAceptar->setText(QStringLiteral("Aceptar"));
    btnCancelar = nuevo<QPushButton>(Panel1, "btnCancelar");
    btnCancelar->setText(QStringLiteral("Cancelar"));
    btnAceptar->move(8, 8);
    btnCancelar->move(100, 8);
    Lblvalor = etiqueta(Panel1, "Lblvalor", {});
    Lblvalor->move(8, 30);
    datos->addWidget(Panel1);
    principal->addWidget(ScBoxDatos, 1);
    connect(btnAceptar, &QPushButton::clicked, this, [this] { seguro([this] { btnAceptarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { seguro([this] { btnCancelarClick(); }); });
    alTeclear(DBGdDatos, [this](QKeyEvent* e) { return DBGdDatosKeyDown(e); });
}

std::optional<QString> TfrmMaestraEdit::datasetOnSetText(const QString& texto)
{
    if (texto.isEmpty()) return std::nullopt;
    return ObservationAbbreviations::InsObsResToda(texto);
}

void TfrmMaestraEdit::FormShow()
{
    DBGdDatos->setDataset(vtabla);
    centrar();
    if (width() >= 300) {
        btnAceptar->move(width() / 2 - btnAceptar->width() - 30, btnAceptar->y());
        btnCancelar->move(width() / 2 + 30, btnCancelar->y());
    }
    std::vector<ui::GridColumn> columnas;
    if (!vcampo[1].isEmpty()) columnas.push_back({vcampo[1], vnombre[1], vancho[1], true, true, Qt::AlignCenter});
    for (std::size_t i = 2; i <= 7; ++i) {
        if (vcampo[i].isEmpty()) continue;
        columnas.push_back({vcampo[i], vnombre[i], vancho[i], !vedita[i], !vedita[i], Qt::AlignCenter});
    }
    DBGdDatos->setColumns(columnas);
    enfocar(DBGdDatos);
}

void TfrmMaestraEdit::FormClose()
{
    if (vtabla && vtabla->active()) vtabla->setFiltered(false);
}

int TfrmMaestraEdit::columnaActual() const
{
    const int c = DBGdDatos->currentIndex().isValid() ? DBGdDatos->currentIndex().column() : 0;
    // the grid's columns are the given fields in order, the empty ones left out
    int n = 0;
    for (std::size_t i = 1; i <= 7; ++i) {
        if (vcampo[i].isEmpty()) continue;
        if (n == c) return int(i);
        ++n;
    }
    return 0;
}

bool TfrmMaestraEdit::DBGdDatosKeyDown(QKeyEvent* e)
{
    const int columna = columnaActual();
    if (columna < 2 || columna > 6 || !vedita[std::size_t(columna)] || !vblob[std::size_t(columna)]) return false;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        editarTextoLargo(columna);
        return true;
    }
    if (e->key() == Qt::Key_F11) {
        btnAceptar->click();
        return true;
    }
    return false;
}

void TfrmMaestraEdit::editarTextoLargo(int columna)
{
    if (!vtabla || !vtabla->active() || vtabla->isEmpty()) return;
    TfrmMemoEdit& memo = Screens::get<TfrmMemoEdit>();
    memo.Memo1->setPlainText(vtabla->field(vcampo[std::size_t(columna)]).asString());
    memo.exec();
    enfocar(DBGdDatos);
    if (!vtabla->edit()) return;
    vtabla->field(vcampo[std::size_t(columna)]).setValue(memo.Memo1->toPlainText());
    vtabla->post();
}

bool TfrmMaestraEdit::FormKeyDown(QKeyEvent* e)
{
    // Escape in a cell being typed into belongs to the cell
    if (e->key() != Qt::Key_Escape || dentroDe(QApplication::focusWidget(), DBGdDatos->viewport())) return false;
    btnCancelarClick();
    return true;
}

void TfrmMaestraEdit::btnAceptarClick()
{
    ejecutarEventoScript(vnomevento, QStringLiteral("ACEPTAR"));
    close();
}

void TfrmMaestraEdit::btnCancelarClick()
{
    if (ui::dialogs().confirm(QStringLiteral("Esta seguro/a de salir?"))) close();
}

}  // namespace qor
