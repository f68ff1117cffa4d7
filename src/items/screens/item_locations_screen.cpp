#include "items/screens/item_locations_screen.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "items/api/datos_i.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

data::Dataset& ubicaciones()
{
    return DatosI().TUbicacionxBod;
}

void abrirUbicaciones(int matid)
{
    data::Dataset& ds = ubicaciones();
    ds.close();
    ds.setSql(QStringLiteral("SELECT u.*, b.codigo, b.nombre descrip FROM ubicacionxbod u inner join material m on"
                             " (u.matid=m.matid) inner join bodega b on (u.bodid=b.bodid) WHERE u.matid = :MATID"
                             " ORDER BY m.codigo"));
    ds.bind(QStringLiteral("MATID"), matid);
    ds.open();
}

}  // namespace

TUbicacionxBod::TUbicacionxBod(QWidget* parent) : CatalogoArticulos(ubicaciones(), {.codigosSistema = {}}, parent)
{
    setObjectName(QStringLiteral("TUbicacionxBod"));
    setWindowTitle(QStringLiteral("Ubicación por Bodega"));
    auto* forma = static_cast<QFormLayout*>(pnFicha->layout());
    QHBoxLayout* fila = nullptr;
    EdBodega = edicionEnFila(pnFicha, "EdBodega", fila);
    enMayusculas(EdBodega);
    EdBodega->setMaxLength(6);
    LbBodega = etiqueta(EdBodega->parentWidget(), "LbBodega", {});
    fila->addWidget(LbBodega, 1);
    forma->addRow(QStringLiteral("Bodega"), EdBodega->parentWidget());
    agregarCampoSinFila(EdBodega);
    EdUbicacion = campoTexto("EdUbicacion", QStringLiteral("UBICACION"), QStringLiteral("Ubicación"), 100, false);
    duena.alRefrescar(QStringLiteral("Actualizalockup"), [this] { Actualizalockup(); });
    abrirUbicaciones(0);
    declarar({.dataset = &ubicaciones(),
              .campoClave = QStringLiteral("UBICACIONXBODID"),
              .busquedas = {{QStringLiteral("Bodega"), QStringLiteral("CODIGO")}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Bodega"), 80},
                           {QStringLiteral("DESCRIP"), QStringLiteral("Nombre"), 220},
                           {QStringLiteral("UBICACION"), QStringLiteral("Ubicación"), 220}}});
    EdCampo1->setReadOnly(true);
}

void TUbicacionxBod::FormShow()
{
    abrirUbicaciones(vmatid.trimmed().toInt());
    CatalogoArticulos::FormShow();
}

void TUbicacionxBod::Actualizalockup()
{
    data::Dataset& ds = ubicaciones();
    const bool conFila = ds.active() && !ds.isEmpty() && !ds.field(QStringLiteral("UBICACIONXBODID")).isNull();
    EdBodega->setText(conFila ? ds.field(QStringLiteral("CODIGO")).asString() : QString());
    LbBodega->setText(conFila ? ds.field(QStringLiteral("DESCRIP")).asString() : QString());
}

void TUbicacionxBod::DBNavigatorClick(data::NavButton b)
{
    CatalogoArticulos::DBNavigatorClick(b);
    data::Dataset& ds = ubicaciones();
    if (b == data::NavButton::Insert && ds.state() == data::DatasetState::Insert) {
        EdBodega->clear();
        LbBodega->clear();
        ds.field(QStringLiteral("MATID")).setValue(vmatid.trimmed().toInt());
        enfocar(EdBodega);
    } else {
        Actualizalockup();
    }
}

}  // namespace qor
