#include "platform/widgets/db_field_editors.h"

#include <QKeyEvent>

#include "platform/db/db_error.h"
#include "platform/ui/dialog_service.h"

namespace qor::ui {

using data::DatasetChange;
using data::DatasetState;

QString inputMaskFromEditMask(const QString& editMask)
{
    if (editMask.isEmpty()) return {};
    const QStringList parts = editMask.split(QLatin1Char(';'));
    const QString mask = parts.value(0);
    const QString blank = parts.size() > 2 && !parts[2].isEmpty() ? parts[2].left(1) : QString();
    QString out;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        switch (c.unicode()) {
        case '0': out += QLatin1Char('9'); break;   // required digit
        case '9': out += QLatin1Char('0'); break;   // optional digit
        case '#': out += QLatin1Char('#'); break;   // optional digit or sign
        case 'L': out += QLatin1Char('A'); break;
        case 'l': out += QLatin1Char('a'); break;
        case 'A': out += QLatin1Char('N'); break;
        case 'a': out += QLatin1Char('n'); break;
        case 'C': out += QLatin1Char('X'); break;
        case 'c': out += QLatin1Char('x'); break;
        case '>':
        case '<': out += c; break;
        case '!': break;  // blanks first: Qt has no such option
        case '\\':
            if (i + 1 < mask.size()) out += QLatin1Char('\\') + QString(mask[++i]);
            break;
        default:
            // a literal; Qt's mask characters among them must be escaped
            if (QStringLiteral("AaNnXx90Dd#HhBb><!|\\").contains(c)) out += QLatin1Char('\\');
            out += c;
        }
    }
    if (!blank.isEmpty()) out += QLatin1Char(';') + blank;
    return out;
}

// --- FieldLink ---------------------------------------------------------------------------

FieldLink::~FieldLink()
{
    if (ds_) ds_->removeObserver(this);
}

void FieldLink::setField(data::Dataset* ds, const QString& fieldName)
{
    if (ds_) ds_->removeObserver(this);
    ds_ = ds;
    fieldName_ = fieldName;
    if (ds_) ds_->addObserver(this);
    loading_ = true;
    loadValue();
    loading_ = false;
    dirty_ = false;
}

std::optional<data::Field> FieldLink::field() const
{
    if (!ds_ || !ds_->active()) return std::nullopt;
    return ds_->findField(fieldName_);
}

bool FieldLink::beginEdit()
{
    if (!ds_ || !ds_->active() || !field()) return false;
    if (field()->readOnly()) return false;
    bool ok = true;
    starting_ = true;
    try {
        if (ds_->state() == DatasetState::Browse) ok = ds_->edit();
    } catch (const data::DataError& e) {
        dialogs().error(e.text());
        ok = false;
    }
    starting_ = false;
    dirty_ = ok;
    return ok;
}

bool FieldLink::commitValue()
{
    if (!dirty_) return true;
    auto f = field();
    if (!f || (ds_->state() != DatasetState::Edit && ds_->state() != DatasetState::Insert)) {
        dirty_ = false;
        return true;
    }
    try {
        dirty_ = false;
        f->setValue(controlValue());
        return true;
    } catch (const data::DataError& e) {
        dirty_ = true;
        dialogs().error(e.text());
    } catch (const db::DbError& e) {
        dirty_ = true;
        dialogs().error(e.text());
    }
    return false;
}

void FieldLink::datasetChanged(data::Dataset&, DatasetChange change, int arg)
{
    if (starting_) return;  // the edit this control started: keep what the user typed
    switch (change) {
    case DatasetChange::Destroyed: ds_ = nullptr; return;
    case DatasetChange::UpdateRecord:
        if (!commitValue()) data::silentAbort();  // the post stops; the control keeps the text
        return;
    case DatasetChange::FieldChanged:
        if (dirty_) return;  // the user is still typing here
        break;
    case DatasetChange::RowChanged:
        if (arg != ds_->recNo()) return;
        dirty_ = false;
        break;
    default: dirty_ = false; break;
    }
    loading_ = true;
    loadValue();
    loading_ = false;
}

// --- DBEdit ------------------------------------------------------------------------------

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!loading_ && !beginEdit()) loadValue();
    });
    connect(this, &QLineEdit::returnPressed, this, [this] { commitValue(); });
}

void DBEdit::loadValue()
{
    auto f = field();
    if (!f) {
        setInputMask({});
        clear();
        setEnabled(dataset() && dataset()->active());
        return;
    }
    setEnabled(true);
    setReadOnly(f->readOnly() || !f->def().isData());
    const QString mask = inputMaskFromEditMask(f->editMask());
    if (inputMask() != mask) setInputMask(mask);
    if (f->size() > 0 && f->def().isText()) setMaxLength(f->size());
    const DatasetState st = dataset()->state();
    const bool editing = st == DatasetState::Edit || st == DatasetState::Insert;
    setText(editing ? f->asString() : f->displayText());
}

db::Value DBEdit::controlValue() const
{
    return db::Value(inputMask().isEmpty() ? text() : text().trimmed());
}

void DBEdit::focusOutEvent(QFocusEvent* e)
{
    commitValue();
    QLineEdit::focusOutEvent(e);
}

void DBEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && dataset() && dataset()->active() &&
        dataset()->state() != DatasetState::Browse) {
        dirty_ = false;
        dataset()->cancel();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// --- DBMemo ------------------------------------------------------------------------------

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading_ && !dirty_ && !beginEdit()) {
            loading_ = true;
            loadValue();
            loading_ = false;
        }
    });
}

void DBMemo::loadValue()
{
    auto f = field();
    setPlainText(f ? f->asString() : QString());
    setReadOnly(!f || f->readOnly());
}

db::Value DBMemo::controlValue() const
{
    return db::Value(toPlainText());
}

void DBMemo::focusOutEvent(QFocusEvent* e)
{
    commitValue();
    QPlainTextEdit::focusOutEvent(e);
}

// --- DBCheckBox --------------------------------------------------------------------------

DBCheckBox::DBCheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::toggled, this, [this] {
        if (loading_) return;
        if (!beginEdit()) {
            loading_ = true;
            loadValue();
            loading_ = false;
            return;
        }
        commitValue();
    });
}

void DBCheckBox::setValues(const QString& checked, const QString& unchecked)
{
    checked_ = checked;
    unchecked_ = unchecked;
    loading_ = true;
    loadValue();
    loading_ = false;
}

void DBCheckBox::loadValue()
{
    auto f = field();
    if (!f) {
        setChecked(false);
        return;
    }
    if (f->type() == data::FieldType::Boolean) setChecked(f->asBoolean());
    else setChecked(f->asString().trimmed().compare(checked_, Qt::CaseInsensitive) == 0);
}

db::Value DBCheckBox::controlValue() const
{
    auto f = field();
    if (f && f->type() == data::FieldType::Boolean) return db::Value(isChecked());
    return db::Value(isChecked() ? checked_ : unchecked_);
}

// --- DBText ------------------------------------------------------------------------------

DBText::DBText(QWidget* parent) : QLabel(parent) {}

void DBText::loadValue()
{
    auto f = field();
    setText(f ? f->displayText() : QString());
}

}  // namespace qor::ui
