#pragma once
// TfrmReporte: what every report screen shares. A modal screen created once and kept with
// its filters; Return and Enter move to the next filter that is shown and enabled (the
// last goes to "Imprimir"), Escape closes; code ranges with their check box and pickers
// (Space in a code edit opens its picker); the ">>" button that shows the advanced filters;
// masked date edits and period lists; "Imprimir" and the spreadsheet button (hint "Excel")
// running one handler; the layout looked up in the folder of specific layouts, then the
// program's; the usage tracking of a run.
//
// A report derives it, adds its controls, calls ordenFoco() with them and implements
// imprimir(excel).

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/forms/base_form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace qor::report {
class Report;
}

namespace qor {

// A picker: the chosen code, or nullopt when the user closed it without one.
using SelectorCodigo = std::function<std::optional<QString>()>;

class TfrmReporte : public BaseForm {
    Q_OBJECT
public:
    explicit TfrmReporte(QWidget* parent = nullptr);

    QPushButton* Btnimprimir;    // "&Imprimir"
    QPushButton* BtnGridExcel1;  // the spreadsheet, hint "Excel"
    QPushButton* Btncancelar;    // "&Cancelar"
    QToolButton* btnFiltros;     // ">>" / "<<"

    // A code range: the check box (none for ranges always enabled), the two edits and
    // their picker buttons.
    struct Rango {
        QWidget* panel = nullptr;  // the range's controls, for the screen to place
        QCheckBox* check = nullptr;
        QLineEdit* ini = nullptr;
        QLineEdit* fin = nullptr;
        QToolButton* bIni = nullptr;
        QToolButton* bFin = nullptr;
    };

    // The handler of both buttons: the spreadsheet when the button's hint is "Excel".
    void BtnimprimirClick(QPushButton* boton);
    // ">>": the advanced filters shown or hidden, the screen recentred.
    virtual void btnFiltrosClick();
    bool filtrosVisibles() const { return ancho_; }

protected:
    // The run of the report: validate, build, run, hand to the layout or the sheet.
    virtual void imprimir(bool excel) = 0;

    // The filter controls in the order Return walks them.
    void ordenFoco(std::vector<QWidget*> controles);
    // The next control of the order after this one that is shown and enabled; the Print
    // button after the last. A screen whose order depends on its options refines it.
    virtual QWidget* siguienteFiltro(QWidget* desde) const;

    // A range of two code edits (the last starts at "ZZ") with their pickers. With a
    // check box, checking enables and focuses it, unchecking empties the first edit, puts
    // "ZZ" in the last and disables both. copiaAlSalir: leaving a filled first edit copies
    // it into the last.
    struct TextosRango {
        const char* check = nullptr;  // the check box's name; none: always enabled
        QString titulo;
        const char* ini = nullptr;
        QString tituloIni;
        const char* fin = nullptr;
        QString tituloFin;
    };
    Rango rango(QWidget* padre, const TextosRango& textos, const SelectorCodigo& elegir, bool copiaAlSalir = false,
                const QString& sinSelector = {});
    // The picker of one code edit: its button and Space in the edit. Without a picker the
    // button is disabled with the reason as its tooltip.
    void selector(QLineEdit* edicion, QToolButton* boton, const SelectorCodigo& elegir, const QString& sinSelector);
    // A masked date edit "99/99/9999" (day/month/year).
    QLineEdit* edicionFecha(QWidget* padre, const char* nombre);
    // The period list "INICIAL" ... "CIERRE", on the working period.
    QComboBox* listaPeriodos(QWidget* padre, const char* nombre);
    // The narrow and wide widths and the group that ">>" shows (its first check box gets
    // the focus on widening).
    void anchos(int angosto, int ancho, QWidget* avanzado, QWidget* primero);

    // A refused filter: its message and the focus on the control (none: stays).
    void rechazar(const QString& mensaje, QWidget* control = nullptr);
    // The layout file: the specific folder, then the program's; missing everywhere, the
    // warning box with the message and false. Loaded, titled and previewed otherwise; a layout
    // that cannot be read shows its error after prefijoError.
    bool mostrarLayout(const QString& archivo, const QString& mensajeFalta, const QString& titulo, report::Report& rep,
                       const QString& prefijoError = {});

    // Usage tracking of one run: opened with the report's name, closed by cerrar().
    class Seguimiento {
    public:
        explicit Seguimiento(const QString& texto);
        void cerrar();

    private:
        QString id_;
    };

    bool FormKeyDown(QKeyEvent* e) override;

private:
    std::vector<QWidget*> orden_;
    int angosto_ = 0;
    int anchoAmplio_ = 0;
    QWidget* avanzado_ = nullptr;
    QWidget* primeroAvanzado_ = nullptr;
    bool ancho_ = false;
};

}  // namespace qor
