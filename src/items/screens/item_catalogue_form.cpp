#include "items/screens/item_catalogue_form.h"

#include <QKeyEvent>

#include "core/services/master_save_protocol.h"
#include "invoicing/api/global_f.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

CatalogoArticulos::CatalogoArticulos(data::Dataset& ds, ReglaCodigo regla, QWidget* parent)
    : TfrmMaestra(parent), ds_(ds), regla_(std::move(regla))
{
    duena.poseer(ds);
}

ui::DBEdit* CatalogoArticulos::campoTexto(const char* nombre, const QString& campo, const QString& etiqueta, int largo,
                                          bool mayusculas)
{
    ui::DBEdit* e = campoEnlazado(ds_, nombre, campo, etiqueta, largo, mayusculas);
    if (!trasCodigo) trasCodigo = e;
    return e;
}

bool CatalogoArticulos::codigoFijo() const
{
    return regla_.codigosSistema.contains(EdCampo1->text().trimmed()) || (regla_.porTallaColor && GlobalF().gLoteTallaColor);
}

void CatalogoArticulos::DBNavigatorClick(data::NavButton b)
{
    TfrmMaestra::DBNavigatorClick(b);
    if (b != data::NavButton::Edit) {
        EdCampo1->setReadOnly(false);
        return;
    }
    const bool fijo = codigoFijo();
    EdCampo1->setReadOnly(fijo);
    if (fijo && regla_.enfocarSiguiente && trasCodigo) enfocar(trasCodigo);
}

bool CatalogoArticulos::EdCampo1KeyDown(QKeyEvent* e)
{
    return !e->text().isEmpty() && regla_.teclasIgnoradas.contains(e->text());
}

}  // namespace qor
