#pragma once
// "Unidad Auxiliar": the quantity of a document or transfer line in the item's auxiliary
// unit. The caller sets the line's table (vtabla: "dekardex" or "detrasla") and key (vid)
// and shows it modally; it is created on first use and kept. "&Aceptar" stores the typed
// quantity on the line and closes; a line still locked by another user is told and the
// dialog stays open; "&Cancelar" (Escape) stores nothing.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qor {

class TUnidadAuxiliar : public QDialog {
    Q_OBJECT
public:
    explicit TUnidadAuxiliar(QWidget* parent = nullptr);

    QString vtabla;
    QString vid;

    QLabel* LblArticulo;
    QLineEdit* EdCantidad;
    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;

    void BtnAceptarClick();
    void BtnCancelarClick();

    // The single dialog, shown modally for the line (installed as the items' auxiliary-unit
    // opener, auxiliary_unit.h).
    static void mostrar(const QString& tabla, const QString& id);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace qor
