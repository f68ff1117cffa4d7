#pragma once
// TSelecPrefijos ("Prefijos"): the list of the document prefixes with a tick each, shown
// modally to choose several. The caller leaves the prefixes to tick in TGlobalC.gexporta
// (codes separated by commas) and its own list in gprefijos; "&Aceptar" answers in gexporta
// the ticked codes, each followed by a comma (an empty text when none is ticked), and
// "&Cancelar" puts gprefijos back there.
//
//   GlobalC().gexporta = "FV,FC";
//   TSelecPrefijos& s = Screens::get<TSelecPrefijos>();
//   s.gprefijos = "FV,FC,";
//   s.exec();

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

namespace qor {

class TSelecPrefijos : public QDialog {
    Q_OBJECT
public:
    explicit TSelecPrefijos(QWidget* parent = nullptr);

    QString gprefijos;  // given back on cancel
    QString gselpre;    // prefixes shown unticked that cannot be ticked

    QListWidget* ListaPrefijos;
    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;

    void BtnAceptarClick();
    // Cancelling (the button, Escape or closing the window) answers gprefijos.
    void BtnCancelarClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void llenar();
};

}  // namespace qor
