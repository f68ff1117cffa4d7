#include "core/forms/script_table_dialog.h"

#include <QLabel>
#include <QToolButton>

#include "core/lib/base_form_keys.h"
#include "core/lib/lib.h"
#include "core/services/script_events.h"
#include "core/session/datos_c_aux.h"
#include "platform/data/dataset.h"
#include "platform/db/catalog.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"

namespace qor {

using data::NavButton;

TFSMaestra::TFSMaestra(QWidget* parent) : TfrmMaestraSel(parent)
{
    setFixedSize(669, 399);
    GridExcel->hide();
    lbltitulo->setText(QStringLiteral("Nombre de la Tabla "));
    lbltitulo->setAlignment(Qt::AlignCenter);
    DBNavigator->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last,
                                    NavButton::Insert, NavButton::Delete, NavButton::Edit, NavButton::Refresh});
    DBNavigator->button(NavButton::Refresh)->setToolTip(QStringLiteral("Refrescar"));
    DBNavigator->beforeAction = [this](NavButton b) { DBNavigatorBeforeAction(b); };
    teclasLista = KeyMap();
    teclasComunes = teclas::comunesTablaScript();
    agregarAccion(accion::Editar, [this] { DBNavigator->press(NavButton::Edit); });
    agregarAccion(accion::Insertar, [this] { DBNavigator->press(NavButton::Insert); });
    agregarAccion(accion::Eliminar, [this] { DBNavigator->press(NavButton::Delete); });
    connect(DBGdDatos, &QAbstractItemView::doubleClicked, this, [this] { seguro([this] { DBGdDatosDblClick(); }); });
}

void TFSMaestra::DBGdDatosDblClick()
{
    DBNavigator->press(NavButton::Edit);
}

void TFSMaestra::buscar(const QString& texto)
{
    if (!vtabla || !vtabla->active()) return;
    vtabla->setFiltered(false);
    if (texto.isEmpty() || texto == QLatin1String("*")) return;
    textoFiltro_ = texto;
    vtabla->setFilter([this](data::Dataset& ds) {
        return ds.field(campoOrden()).asString().toUpper().startsWith(textoFiltro_);
    });
    vtabla->setFiltered(true);
}

QString TFSMaestra::codigoActual() const
{
    return vtabla && vtabla->active() && !vtabla->isEmpty() ? vtabla->field(vcampo[1]).asString() : QString();
}

void TFSMaestra::DBNavigatorBeforeAction(NavButton b)
{
    switch (b) {
    case NavButton::Insert: ejecutarEventoScript(vnomevento, QStringLiteral("INSERT")); break;
    case NavButton::Edit: ejecutarEventoScript(vnomevento, QStringLiteral("EDIT"), codigoActual()); break;
    case NavButton::Delete: eliminar(); break;
    default: return;  // the moves and the refresh act as usual
    }
    if (vtabla && vtabla->active()) vtabla->refresh();
    data::silentAbort();  // the navigator's own insert, edit or delete does not happen
}

void TFSMaestra::eliminar()
{
    const QString codigo = codigoActual();
    if (ejecutarEventoScript(vnomevento, QStringLiteral("DELETE"), codigo, QStringLiteral("S")) == QLatin1String("N"))
        return;
    if (vnomtabla.trimmed().isEmpty()) return;
    if (!ui::dialogs().confirm(QStringLiteral("Eliminar Registro"))) {
        enfocar(DBGdDatos);
        return;
    }
    db::Connection& c = DatosCAux().IBCBDActual;
    bool borrado = false;
    try {
        db::Catalog catalogo(c);
        db::Query q(c, QStringLiteral("DELETE FROM %1 WHERE %2 = :VALOR")
                           .arg(catalogo.checkedTable(vnomtabla), catalogo.checkedColumn(vnomtabla, vcampo[1])));
        q.bind(QStringLiteral("VALOR"), codigo);
        borrado = Lib().ExecSQLConReintentos(q, 10);
    } catch (const db::DbError&) {
        borrado = false;
    }
    if (!borrado)
        ui::dialogs().warning(QStringLiteral("No se puede borrar el Registro porque está relacionado con otra tabla"));
}

TFSMaestra2::TFSMaestra2(QWidget* parent) : TFSMaestra(parent)
{
    lbltitulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace qor
