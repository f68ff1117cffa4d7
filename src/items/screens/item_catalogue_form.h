#pragma once
// The base of the catalogue screens of the item classifications: the screen owns its
// dataset's save rules while it lives, adds its detail fields in Enter order, and keeps
// the code edit's rules: the keys it ignores, and on an edit a read-only code for the
// system row "00" (and, where the screen says so, for every row while items are tracked
// by size and colour), with the focus on the field after it.

#include "core/forms/catalogue_form.h"
#include "core/forms/owning_screen_controls.h"

#include <QStringList>

namespace qor::ui {
class DBEdit;
}

namespace qor {

class CatalogoArticulos : public TfrmMaestra {
    Q_OBJECT
public:
    struct ReglaCodigo {
        bool porTallaColor = false;    // read-only on every edit while sizes and colours are tracked
        bool enfocarSiguiente = true;  // a read-only code sends the focus to the next field
        QString teclasIgnoradas = QStringLiteral("',");  // characters the code edit does not take
        QStringList codigosSistema = {QStringLiteral("00")};  // the system rows' codes, trimmed
    };

    void DBNavigatorClick(data::NavButton button) override;
    bool EdCampo1KeyDown(QKeyEvent* e) override;

protected:
    CatalogoArticulos(data::Dataset& ds, ReglaCodigo regla, QWidget* parent);

    // A data-aware edit of the record view, added after the ones there.
    ui::DBEdit* campoTexto(const char* nombre, const QString& campo, const QString& etiqueta, int largo,
                           bool mayusculas = true);
    // Whether the code of the row being edited stays as it is.
    bool codigoFijo() const;

    ControlesDePantalla duena{*this};
    QWidget* trasCodigo = nullptr;  // the field after the code

private:
    data::Dataset& ds_;
    ReglaCodigo regla_;
};

}  // namespace qor
