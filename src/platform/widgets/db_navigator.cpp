#include "platform/widgets/db_navigator.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

#include "platform/db/db_error.h"
#include "platform/ui/dialog_service.h"

namespace qor::ui {

using data::DatasetState;
using data::NavButton;

namespace {
const char* const kNames[] = {"nbFirst", "nbPrior", "nbNext", "nbLast", "nbInsert",
                              "nbDelete", "nbEdit", "nbPost", "nbCancel", "nbRefresh"};
const char* const kGlyphs[] = {"|◀", "◀", "▶", "▶|", "+", "−", "✎", "✔", "✖", "↻"};
const char* const kHints[] = {"Primero (Arriba)", "Anterior (Izquierdo)", "Siguiente (Derecho)",
                              "Ultimo (Abajo)",   "Insertar (INS)",       "Eliminar (DEL)",
                              "Editar (F9)",      "Guardar (F11)",        "Cancelar (ESC)",
                              "Refrescar (F12)"};
}  // namespace

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (int i = 0; i < data::kNavButtonCount; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(kNames[i]));
        b->setText(QString::fromUtf8(kGlyphs[i]));
        b->setToolTip(QString::fromUtf8(kHints[i]));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, i] { press(NavButton(i)); });
        layout->addWidget(b);
        buttons_[std::size_t(i)] = b;
    }
    layout->addStretch();
    updateButtons();
}

DBNavigator::~DBNavigator()
{
    if (ds_) ds_->removeObserver(this);
}

void DBNavigator::setDataset(data::Dataset* ds)
{
    if (ds_) ds_->removeObserver(this);
    ds_ = ds;
    if (ds_) ds_->addObserver(this);
    updateButtons();
}

void DBNavigator::setVisibleButtons(const std::vector<NavButton>& visible)
{
    for (int i = 0; i < data::kNavButtonCount; ++i)
        buttons_[std::size_t(i)]->setVisible(std::find(visible.begin(), visible.end(), NavButton(i)) != visible.end());
}

bool DBNavigator::isButtonVisible(NavButton b) const
{
    return !button(b)->isHidden();
}

void DBNavigator::setHints(const QStringList& hints)
{
    for (int i = 0; i < data::kNavButtonCount && i < hints.size(); ++i) buttons_[std::size_t(i)]->setToolTip(hints[i]);
}

void DBNavigator::press(NavButton b)
{
    if (!ds_ || !ds_->active()) return;
    try {
        if (beforeAction) beforeAction(b);
        if (b == NavButton::Delete && confirmDelete_ && !dialogs().confirm(QStringLiteral("¿Eliminar el registro?")))
            return;
        if (!data::runNavAction(*ds_, b)) return;
    } catch (const data::Abort&) {
        return;
    } catch (const data::DataError& e) {
        dialogs().error(e.text());
        return;
    } catch (const db::DbError& e) {
        dialogs().error(e.text());
        return;
    }
    try {
        if (onClick) onClick(b);
    } catch (const data::Abort&) {
    }
    emit clicked(int(b));
}

void DBNavigator::datasetChanged(data::Dataset& ds, data::DatasetChange change, int)
{
    if (change == data::DatasetChange::Destroyed) {
        ds_ = nullptr;
        updateButtons();
        return;
    }
    if (change != data::DatasetChange::FieldChanged && change != data::DatasetChange::UpdateRecord) updateButtons();
}

void DBNavigator::updateButtons()
{
    const bool active = ds_ && ds_->active();
    const bool editing = active && (ds_->state() == DatasetState::Edit || ds_->state() == DatasetState::Insert);
    const bool browse = active && !editing;
    const bool empty = !active || ds_->isEmpty();
    const bool atFirst = active && (ds_->bof() || ds_->recNo() <= 0);
    const bool atLast = active && (ds_->eof() || ds_->recNo() >= ds_->recordCount() - 1);
    auto set = [&](NavButton b, bool on) { button(b)->setEnabled(on); };
    set(NavButton::First, active && !atFirst);
    set(NavButton::Prior, active && !atFirst);
    set(NavButton::Next, active && !atLast);
    set(NavButton::Last, active && !atLast);
    set(NavButton::Insert, active);
    set(NavButton::Delete, browse && !empty);
    set(NavButton::Edit, browse && !empty);
    set(NavButton::Post, editing);
    set(NavButton::Cancel, editing);
    set(NavButton::Refresh, browse);
}

}  // namespace qor::ui
