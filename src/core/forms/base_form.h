#pragma once
// What every base form of the screens shares:
//  - keyboard preview: while on, the form sees the keys before the focused control
//    (FormKeyDown, then FormKeyPress for a typed character); a handler that acts keeps
//    the key from the control;
//  - the key handlers of named controls (EdBuscarKeyDown...), run after the form's;
//  - focus entering and leaving a control or a panel (EdBuscarEnter, ScBoxDatosEnter...);
//  - actions by name, the targets of the key maps (a screen adds its own);
//  - the default button (Return runs it), centring on the screen, and the show and close
//    handlers (FormShow, FormClose).
// Escape never closes a form by itself: the key maps say what it does.

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <vector>

class QComboBox;
class QKeyEvent;
class QPushButton;

namespace qor {

class BaseForm : public QDialog {
    Q_OBJECT
public:
    explicit BaseForm(QWidget* parent = nullptr);
    ~BaseForm() override;

    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    // Adds (or replaces) a named action; a key map row naming it runs it.
    void agregarAccion(const QString& nombre, std::function<void()> accion);
    // Runs a named action; false when the form has none of that name.
    bool ejecutarAccion(const QString& nombre);

    // left = screen width / 2 - form width / 2, top likewise, rounded.
    void centrar();
    // Moves the focus there when the control can take it; a failure is ignored.
    static void enfocar(QWidget* w);
    // True when the widget is w or lies inside it.
    static bool dentroDe(const QWidget* w, const QWidget* zona);
    // Runs a handler of a control's signal: a refusal (silent abort) ends it quietly, a data
    // or database error is shown.
    static void seguro(const std::function<void()>& manejador);

    // The default button (nullptr: none): Return anywhere in the form clicks it, unless a
    // handler took the key first.
    void setBotonPredeterminado(QPushButton* b, bool on);
    bool esPredeterminado(const QPushButton* b) const { return b && predeterminado_ == b; }

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}
    // Before the form closes: false keeps it open (a record being edited the user wants to keep).
    virtual bool FormCloseQuery() { return true; }
    // The form's keys while preview is on; true when handled.
    virtual bool FormKeyDown(QKeyEvent* e) { return false; }
    // A typed character while preview is on; true when handled.
    virtual bool FormKeyPress(const QString& texto) { return false; }

    // The key handler of a control (its keys, typed characters included); true when handled.
    void alTeclear(QWidget* control, std::function<bool(QKeyEvent*)> manejador);
    // Space in a code field opens its picker: accion runs and the key goes no further.
    void alEspacio(QWidget* control, std::function<void()> accion);
    // The four search-choice actions of a search list: each selects its item, when the list
    // has it, and applies the choice at once.
    void agregarBusquedas(const std::array<QString, 4>& acciones, QComboBox* lista, std::function<void()> aplicar);
    // Focus entering a control or panel from outside it, and leaving it.
    void alEntrar(QWidget* zona, std::function<void()> manejador);
    void alSalir(QWidget* zona, std::function<void()> manejador);

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void focoCambiado(QWidget* antes, QWidget* ahora);
    bool teclaDeFormulario(QWidget* receptor, QKeyEvent* e);

    bool keyPreview_ = true;
    std::map<QString, std::function<void()>> acciones_;
    std::vector<std::pair<QPointer<QWidget>, std::function<bool(QKeyEvent*)>>> teclasControl_;
    struct Zona {
        QPointer<QWidget> widget;
        std::function<void()> entrar;
        std::function<void()> salir;
    };
    std::vector<Zona> zonas_;
    QPointer<QPushButton> predeterminado_;
    // the key being delivered: the parents it propagates to do not handle it again
    const QEvent* teclaEnCurso_ = nullptr;
    QPointer<QWidget> receptorEnCurso_;
};

}  // namespace qor
