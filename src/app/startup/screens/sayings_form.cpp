#include "app/startup/screens/sayings_form.h"

#include "core/session/datos_c_aux.h"
#include "platform/db/query.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

TPiensa::TPiensa(QWidget* parent) : TPiensaDS(DatosCAux().IBCBDAdmin, QString(), QStringLiteral("TPiensa"))
{
    if (parent) setParent(parent, windowFlags());
    setObjectName(QStringLiteral("TPiensa"));
    setWindowTitle(QStringLiteral("Pensamientos"));
    EdAutor = new ui::DBEdit(pnFicha);
    EdAutor->setObjectName(QStringLiteral("EdAutor"));
    EdDescripcion = new ui::DBEdit(pnFicha);
    EdDescripcion->setObjectName(QStringLiteral("EdDescripcion"));
    agregarCampo(QStringLiteral("Autor"), EdAutor);
    agregarCampo(QStringLiteral("Descripción"), EdDescripcion);
    TPiensaDS.setUpdateTable(QStringLiteral("PIENSA"));
    TPiensaDS.setKeyFields(QStringLiteral("CODPEN"));
    declarar({.dataset = &TPiensaDS,
              .campoClave = QStringLiteral("CODPEN"),
              .consultaBase = QStringLiteral("SELECT CODPEN, AUTOR, DESPEN FROM PIENSA"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODPEN")},
                            {QStringLiteral("Autor"), QStringLiteral("AUTOR")}},
              .columnas = {{QStringLiteral("CODPEN"), QStringLiteral("Código"), 70},
                           {QStringLiteral("AUTOR"), QStringLiteral("Autor"), 300}},
              .campoRespuesta = QStringLiteral("CODPEN")});
    EdAutor->setField(&TPiensaDS, QStringLiteral("AUTOR"));
    EdDescripcion->setField(&TPiensaDS, QStringLiteral("DESPEN"));
    // the code is the program's: entering it moves on to the author
    alEntrar(EdCampo1, [this] { enfocar(EdAutor); });
}

QString TPiensa::siguienteCodigo()
{
    db::Query q(DatosCAux().IBCBDAdmin, QStringLiteral("SELECT MAX(CODPEN) FROM PIENSA"));
    const int ultimo = q.open().field(0).asString().trimmed().toInt();
    return QStringLiteral("%1").arg(ultimo + 1, 6, 10, QLatin1Char('0'));
}

void TPiensa::DBNavigatorClick(data::NavButton button)
{
    TfrmMaestra::DBNavigatorClick(button);
    if (button == data::NavButton::Insert && TPiensaDS.state() == data::DatasetState::Insert) {
        TPiensaDS.field(QStringLiteral("CODPEN")).setValue(siguienteCodigo());
        enfocar(EdAutor);
    } else if (button == data::NavButton::Edit) {
        enfocar(EdAutor);
    }
}

}  // namespace qor
