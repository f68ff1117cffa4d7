#include "invoicing/api/datos_f.h"
#include "items/screens/item_combo_screen.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/forms/form_controls.h"
#include "core/forms/screen_registry.h"
#include "core/services/selection_lists.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "items/api/datos_i.h"
#include "items/screens/code_name_row.h"
#include "items/screens/colours_screen.h"
#include "items/screens/sizes_screen.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"

namespace qor {

namespace {

// The rows of one combo item, the component's code and name with them.
QString consulta(bool ventas)
{
    return QStringLiteral("SELECT c.*, m.codigo, m.descrip FROM %1 c, material m WHERE c.matidhijo=m.matid"
                          " and c.matid = :MATID")
        .arg(ventas ? QStringLiteral("Combomat") : QStringLiteral("Combomatinv"));
}

bool editando(const data::Dataset& ds)
{
    return ds.state() == data::DatasetState::Insert || ds.state() == data::DatasetState::Edit;
}

// The sales combo shows the quantity and unit only while sizes and colours are tracked,
// and always the row's value; the inventory combo the quantity.
std::vector<ui::GridColumn> columnas(bool ventas, bool tallaColor)
{
    std::vector<ui::GridColumn> c = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 90},
                                     {QStringLiteral("DESCRIP"), QStringLiteral("Nombre"), 260}};
    if (!ventas || tallaColor) c.push_back({QStringLiteral("CANTIDAD"), QStringLiteral("Cantidad"), 80});
    if (ventas && tallaColor) c.push_back({QStringLiteral("UNIDAD"), QStringLiteral("Unidad"), 60});
    if (ventas) c.push_back({QStringLiteral("VRPARCIAL"), QStringLiteral("Vr. Parcial"), 100});
    return c;
}

}  // namespace

TComboArt::TComboArt(QWidget* parent) : TComboArt(DatosF().TComboMat, true, parent) {}

TComboArtInv::TComboArtInv(QWidget* parent) : TComboArt(DatosI().TComboMatInv, false, parent) {}

TComboArt::TComboArt(data::Dataset& ds, bool ventas, QWidget* parent)
    : CatalogoArticulos(ds, {.codigosSistema = {}}, parent), datos_(ds), ventas_(ventas)
{
    setObjectName(ventas ? QStringLiteral("TComboArt") : QStringLiteral("TComboArtInv"));
    setWindowTitle(ventas ? QStringLiteral("Combo de Artículo") : QStringLiteral("Combo de Inventario"));
    auto* forma = static_cast<QFormLayout*>(pnFicha->layout());
    const FilaCodigoNombre articulo = filaCodigoNombre(pnFicha, forma, QStringLiteral("Artículo"), 12, EdArticulo,
                                                       "EdArticulo", BtnArticulo, "BtnArticulo", LbArticulo, "LbArticulo");
    agregarCampoSinFila(EdArticulo);

    // size and colour, shown while items are tracked by batch, size and colour
    tallaColor_ = panelTallaColor(pnFicha, "PnTallaColor", "Edtalla", "Edcolor");
    tallaColor_.repartir(PnTallaColor, Edtalla, LbTalla, Edcolor, LbColor);
    forma->addRow(PnTallaColor);
    agregarCampoSinFila(Edtalla);
    agregarCampoSinFila(Edcolor);
    // the pickers: their buttons, or the space bar in their edits
    const std::pair<FilaCodigoNombre, void (TComboArt::*)()> pickers[] = {
        {articulo, &TComboArt::BtnArticuloClick},
        {tallaColor_.talla, &TComboArt::BtnTallaClick},
        {tallaColor_.color, &TComboArt::BtnColorClick}};
    for (const auto& [fila, elegir] : pickers) {
        connect(fila.boton, &QToolButton::clicked, this, [this, e = elegir] { seguro([this, e] { (this->*e)(); }); });
        alEspacio(fila.edicion, [this, e = elegir] { (this->*e)(); });
    }

    Edcantidad = campoTexto("Edcantidad", QStringLiteral("CANTIDAD"), QStringLiteral("Cantidad Detal"), 0, false);
    DBprecio = ventas ? campoTexto("DBprecio", QStringLiteral("PRECIOC"), QStringLiteral("Vr. Unidad"), 0, false) : nullptr;
    connect(EdArticulo, &QLineEdit::editingFinished, this, [this] { EdArticuloExit(); });
    duena.alRefrescar(QStringLiteral("Actualizalockup"), [this] { Actualizalockup(); });
    abrirFilas(QStringLiteral("m.codigo"));
    declarar({.dataset = &ds,
              .campoClave = ventas ? QStringLiteral("COMBOMATID") : QStringLiteral("COMBOMATINVID"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Nombre"), QStringLiteral("DESCRIP")}},
              .columnas = columnas(ventas, true),
              .permisos = ventas ? PermisosCatalogo{QStringLiteral("CA1"), QStringLiteral("CA2"), QStringLiteral("CA4")}
                                 : PermisosCatalogo{},
              .avisoNoEncontrado = QStringLiteral("Artículo de Combo no Encontrado!!!")});
    EdCampo1->setReadOnly(true);
    // the row's key is never typed: the focus goes on to the component
    alEntrar(EdCampo1, [this] { enfocar(EdArticulo); });
}

void TComboArt::abrirFilas(const QString& orden)
{
    datos_.close();
    datos_.setSql(consulta(ventas_) + QStringLiteral(" ORDER BY ") + orden);
    datos_.clearParams();
    datos_.bind(QStringLiteral("MATID"), vmatid.trimmed().toInt());
    datos_.open();
}

void TComboArt::FormShow()
{
    const bool tallaColor = ventas_ && GlobalF().gLoteTallaColor;
    PnTallaColor->setVisible(tallaColor);
    DBGdDatos->setColumns(columnas(ventas_, tallaColor));
    abrirFilas(QStringLiteral("m.codigo"));
    CatalogoArticulos::FormShow();
    Actualizalockup();
}

bool TComboArt::Buscar(const QString& texto)
{
    const QString buscado = texto.trimmed();
    const bool porNombre = cboxBuscar->currentIndex() == 1;
    const QString columna = porNombre ? QStringLiteral("m.descrip") : QStringLiteral("m.codigo");
    const std::pair<QString, db::Value> matid{QStringLiteral("MATID"), vmatid.trimmed().toInt()};
    bool ok = false;
    if (buscado == QLatin1String("*"))
        ok = abrirBusqueda(consulta(ventas_) + QStringLiteral(" ORDER BY ") + columna, {matid},
                           QStringLiteral("Artículo de Combo no Encontrado!!!"));
    else
        ok = abrirBusqueda(consulta(ventas_) + QStringLiteral(" AND ") + columna + QStringLiteral(" STARTING WITH :BUSCAR ORDER BY ") +
                               columna,
                           {matid, {QStringLiteral("BUSCAR"), buscado}},
                           QStringLiteral("Artículo de Combo no Encontrado!!!"));
    if (ok && modoLista())
        lbltitulo->setText((porNombre ? QStringLiteral("NOMBRE = ") : QStringLiteral("CODIGO = ")) + buscado);
    Actualizalockup();
    return ok;
}

void TComboArt::Actualizalockup()
{
    data::Dataset& ds = datos_;
    const bool conFila = ds.active() && !ds.isEmpty() && !ds.field(ventas_ ? QStringLiteral("COMBOMATID")
                                                                           : QStringLiteral("COMBOMATINVID"))
                                                             .isNull();
    const auto de = [&](const char* campo) { return conFila ? ds.field(QString::fromLatin1(campo)).asString() : QString(); };
    EdArticulo->setText(de("CODIGO").trimmed());
    LbArticulo->setText(de("DESCRIP").trimmed());
    if (!ventas_) return;
    tallaColor_.mostrarIds(de("TALLAID"), de("COLORID"));
}

void TComboArt::BtnArticuloClick()
{
    if (!editando(datos_)) return;
    data::ClientDataset articulos(QStringLiteral("IBCQGeneral"));
    articulos.setConnection(&DatosCAux().IBCBDActual);
    articulos.setSql(QStringLiteral("SELECT m.codigo, m.descrip, m.unidad, s.costo, s.existenc FROM material m"
                                    " INNER JOIN materialsuc s ON (s.matid = m.matid) WHERE s.sucid = :SUCID"
                                    " AND m.matid <> :MATID ORDER BY m.codigo"));
    articulos.bind(QStringLiteral("SUCID"), GlobalC().gsucursal);
    articulos.bind(QStringLiteral("MATID"), vmatid.trimmed().toInt());
    articulos.open();
    const QString tecleado = EdArticulo->text().trimmed().toUpper();
    if (!tecleado.isEmpty())
        for (articulos.first(); !articulos.eof(); articulos.next())
            if (articulos.field(QStringLiteral("CODIGO")).asString().trimmed().toUpper() == tecleado) break;
    if (articulos.eof()) articulos.first();
    const std::optional<QString> codigo =
        SelectionLists::SeleccionarCodigo(articulos, QStringLiteral("Artículos"),
                                          {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 90},
                                           {QStringLiteral("DESCRIP"), QStringLiteral("Nombre"), 260},
                                           {QStringLiteral("UNIDAD"), QStringLiteral("Und"), 45},
                                           {QStringLiteral("COSTO"), QStringLiteral("Costo"), 80},
                                           {QStringLiteral("EXISTENC"), QStringLiteral("Existencia"), 80}});
    elegirCodigo(codigo, EdArticulo);
    EdArticuloExit();
}

void TComboArt::EdArticuloExit()
{
    const QString codigo = EdArticulo->text().trimmed();
    LbArticulo->setText(nombreDeCodigo(codigo, "MATERIAL", "CODIGO", "DESCRIP"));
    data::Dataset& ds = datos_;
    if (!ventas_ || ds.state() != data::DatasetState::Insert || codigo.isEmpty()) return;
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT s.precio1 FROM material m INNER JOIN materialsuc s ON"
                                                        " (s.matid = m.matid) WHERE m.codigo = :CODIGO AND s.sucid = :SUCID"));
    q.bind(QStringLiteral("CODIGO"), codigo).bind(QStringLiteral("SUCID"), GlobalC().gsucursal);
    q.open();
    if (!q.isEmpty()) ds.field(QStringLiteral("PRECIOC")).setValue(q.field(0).asFloat());
}

void TComboArt::BtnTallaClick()
{
    if (editando(datos_)) tallaColor_.tomarTalla(pick<TTallas>());
}

void TComboArt::BtnColorClick()
{
    if (editando(datos_)) tallaColor_.tomarColor(pick<TColoresFac>());
}

void TComboArt::elegirCodigo(const std::optional<QString>& codigo, QLineEdit* edicion)
{
    enfocar(edicion);
    if (codigo && !codigo->trimmed().isEmpty()) edicion->setText(codigo->trimmed());
}

void TComboArt::DBNavigatorClick(data::NavButton b)
{
    CatalogoArticulos::DBNavigatorClick(b);
    data::Dataset& ds = datos_;
    if (b == data::NavButton::Insert && ds.state() == data::DatasetState::Insert) {
        EdArticulo->clear();
        LbArticulo->clear();
        tallaColor_.limpiar();
        ds.field(QStringLiteral("MATID")).setValue(vmatid.trimmed().toInt());
        if (ventas_) ds.field(QStringLiteral("PRECIOC")).setValue(0.0);
        enfocar(EdArticulo);
    } else {
        Actualizalockup();
    }
}

}  // namespace qor
