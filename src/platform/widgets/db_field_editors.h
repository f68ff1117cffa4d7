#pragma once
// Edit controls bound to a field of a dataset. Each shows the field of the current row;
// typing puts the dataset in edit mode; the typed value is written into the field when
// the control loses the focus or the dataset posts. A value that does not fit the field
// is refused with its message and the control keeps it for correction.
//
//   auto* EdCampo1 = new DBEdit(this);
//   EdCampo1->setField(&ds, "CODIGO");

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/data/dataset.h"

namespace qor::ui {

// Converts an edit mask of the screens ("99999;1;_", "!(999)000-0000;0; ", ">LL") to
// Qt's input mask: 0 a required digit, 9 an optional one, L/l letters, A/a letters or
// digits, C/c any character, > < case, \ literal; after the first ';' whether literals
// are stored and the blank character.
QString inputMaskFromEditMask(const QString& editMask);

// What every bound control shares: the dataset, the field and the keeping in step.
class FieldLink : private data::DatasetObserver {
public:
    virtual ~FieldLink();
    void setField(data::Dataset* ds, const QString& fieldName);
    data::Dataset* dataset() const { return ds_; }
    const QString& fieldName() const { return fieldName_; }
    std::optional<data::Field> field() const;

protected:
    // Shows the field's current value.
    virtual void loadValue() = 0;
    // The value the control holds now.
    virtual db::Value controlValue() const = 0;
    // The user changed the control: the dataset goes into edit (false when refused).
    bool beginEdit();
    // Writes the control's value into the field when the user changed it.
    bool commitValue();
    bool dirty_ = false;
    bool loading_ = false;
    bool starting_ = false;

private:
    void datasetChanged(data::Dataset& ds, data::DatasetChange change, int arg) override;

    data::Dataset* ds_ = nullptr;
    QString fieldName_;
};

class DBEdit : public QLineEdit, public FieldLink {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

protected:
    void loadValue() override;
    db::Value controlValue() const override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class DBMemo : public QPlainTextEdit, public FieldLink {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

protected:
    void loadValue() override;
    db::Value controlValue() const override;
    void focusOutEvent(QFocusEvent* e) override;
};

// A check box over a boolean field or a text field holding valueChecked / valueUnchecked.
class DBCheckBox : public QCheckBox, public FieldLink {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    void setValues(const QString& checked, const QString& unchecked);

protected:
    void loadValue() override;
    db::Value controlValue() const override;

private:
    QString checked_ = QStringLiteral("S");
    QString unchecked_ = QStringLiteral("N");
};

// A label showing the field's display text.
class DBText : public QLabel, public FieldLink {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);

protected:
    void loadValue() override;
    db::Value controlValue() const override { return {}; }
};

}  // namespace qor::ui
