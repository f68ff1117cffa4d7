#include "accounting/screens/funding_sources_screen.h"

#include <QKeyEvent>
#include <QTextCursor>

#include "accounting/datos_c.h"
#include "core/services/master_save_protocol.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

using data::NavButton;

TFuenteRec::TFuenteRec(QWidget* parent) : TfrmMaestra(parent)
{
    setObjectName(QStringLiteral("TFuenteRec"));
    setWindowTitle(QStringLiteral("Fuentes de Recurso"));
    data::Dataset& ds = DatosC().TRecurso;
    enMayusculas(EdCampo1);
    DBNombre = nuevo<ui::DBEdit>(pnFicha, "DBNombre");
    DBNombre->setField(&ds, QStringLiteral("FUENNOMBRE"));
    enMayusculas(DBNombre);
    agregarCampo(QStringLiteral("Nombre"), DBNombre);
    DBDescripcion = nuevo<ui::DBMemo>(pnFicha, "DBDescripcion");
    DBDescripcion->setField(&ds, QStringLiteral("FUENDESCRIPCION"));
    // Enter saves from the very start of the text only; anywhere else it is a line break
    alTeclear(DBDescripcion, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
        if (DBDescripcion->textCursor().position() == 0) presionar(NavButton::Post);
        else DBDescripcion->insertPlainText(QStringLiteral("\n"));
        return true;
    });
    agregarCampo(QStringLiteral("Descripción"), DBDescripcion);

    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("FUENCODIGO"),
              .consultaBase = QStringLiteral("SELECT * FROM FuenteRec"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("FUENCODIGO")},
                            {QStringLiteral("Nombre"), QStringLiteral("FUENNOMBRE")}},
              .columnas = {{QStringLiteral("FUENCODIGO"), QStringLiteral("Código"), 90},
                           {QStringLiteral("FUENNOMBRE"), QStringLiteral("Nombre"), 300}},
              .permisos = {QStringLiteral("181"), QStringLiteral("182"), QStringLiteral("184"), QStringLiteral("186")},
              .campoRespuesta = QStringLiteral("FUENCODIGO")});
    duena_.poseer(ds);
}

void TFuenteRec::DBNavigatorBeforeAction(NavButton b)
{
    TfrmMaestra::DBNavigatorBeforeAction(b);
    if ((b == NavButton::Delete || b == NavButton::Edit) && esRegistroSistema(EdCampo1->text())) {
        ui::dialogs().information(kRegistroSistema);
        data::silentAbort();
    }
}

}  // namespace qor
