#include "items/screens/item_supplier_codes_screen.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/forms/form_controls.h"
#include "invoicing/api/datos_f.h"
#include "items/screens/code_name_row.h"
#include "parties/api/third_party_picker.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"
#include "platform/text/display_format.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"

namespace qor {

namespace {

data::Dataset& proveedores()
{
    return DatosF().TDeMatProv;
}

bool editando()
{
    const data::DatasetState e = proveedores().state();
    return e == data::DatasetState::Insert || e == data::DatasetState::Edit;
}

}  // namespace

TDeMatProv::TDeMatProv(QWidget* parent) : CatalogoArticulos(proveedores(), {.codigosSistema = {}}, parent)
{
    setObjectName(QStringLiteral("TDeMatProv"));
    setWindowTitle(QStringLiteral("Códigos de Proveedor de Artículo"));
    auto* forma = static_cast<QFormLayout*>(pnFicha->layout());
    filaCodigoNombre(pnFicha, forma, QStringLiteral("Proveedor"), 13, EdProveedor, "EdProveedor", Btnprovedor,
                     "Btnprovedor", lblNomTer, "lblNomTer");
    EdProveedor->setMaxLength(13);
    agregarCampoSinFila(EdProveedor);
    EdCodigo = campoTexto("EdCodigo", QStringLiteral("CODBARRA"), QStringLiteral("Código"), 15);

    auto* compra = nuevo<QGroupBox>(pnFicha, "GbUltimaCompra");
    compra->setTitle(QStringLiteral(" Ultima Compra "));
    auto* fc = new QFormLayout(compra);
    fecultprov = etiqueta(compra, "fecultprov", {});
    precultprov = etiqueta(compra, "precultprov", {});
    canultprov = etiqueta(compra, "canultprov", {});
    fc->addRow(QStringLiteral("Fecha"), fecultprov);
    fc->addRow(QStringLiteral("Precio"), precultprov);
    fc->addRow(QStringLiteral("Cantidad"), canultprov);
    forma->addRow(compra);

    connect(Btnprovedor, &QToolButton::clicked, this, [this] { seguro([this] { BtnprovedorClick(); }); });
    alEspacio(EdProveedor, [this] { BtnprovedorClick(); });
    connect(EdProveedor, &QLineEdit::editingFinished, this, [this] { EdProveedorExit(); });
    duena.alRefrescar(QStringLiteral("Actualizalockup"), [this] { Actualizalockup(); });
    declarar({.dataset = &proveedores(),
              .campoClave = QStringLiteral("DEMATPROVID"),
              .columnas = {{QStringLiteral("NIT"), QStringLiteral("Proveedor"), 110},
                           {QStringLiteral("TERCERO"), QStringLiteral("Nombre"), 260},
                           {QStringLiteral("CODBARRA"), QStringLiteral("Código"), 120}},
              .permisos = {QStringLiteral("091"), QStringLiteral("092"), QStringLiteral("094")}});
    // the row's key comes from the database: the focus goes on to the supplier
    EdCampo1->setReadOnly(true);
    alEntrar(EdCampo1, [this] { enfocar(EdProveedor); });
}

void TDeMatProv::FormShow()
{
    CatalogoArticulos::FormShow();
    data::Dataset& ds = proveedores();
    if (ds.active()) ds.first();
    Actualizalockup();
}

void TDeMatProv::Actualizalockup()
{
    EdProveedor->clear();
    for (QLabel* l : {lblNomTer, fecultprov, precultprov, canultprov}) l->clear();
    data::Dataset& ds = proveedores();
    if (!ds.active() || ds.isEmpty()) return;
    const QString terid = ds.field(QStringLiteral("TERID")).asString();
    EdProveedor->setText(nombreDeCodigo(terid, "TERCEROS", "TERID", "NIT"));
    lblNomTer->setText(nombreDeCodigo(terid, "TERCEROS", "TERID", "NOMBRE"));
    const QString cifra = QStringLiteral("###,###,###,##0.000");
    const data::Field& fecha = ds.field(QStringLiteral("FECULTPROV"));
    if (!fecha.isNull()) fecultprov->setText(fecha.asDate().toString(QStringLiteral("dd/MM/yyyy")));
    precultprov->setText(text::formatNumber(cifra, ds.field(QStringLiteral("PRECULTPROV")).asFloat()));
    canultprov->setText(text::formatNumber(cifra, ds.field(QStringLiteral("CANULTPROV")).asFloat()));
}

void TDeMatProv::EdProveedorExit()
{
    lblNomTer->setText(nombreDeCodigo(EdProveedor->text(), "TERCEROS", "NIT", "NOMBRE"));
}

void TDeMatProv::BtnprovedorClick()
{
    if (!editando()) return;
    const std::optional<QString> nit = elegirTercero();
    if (nit && !nit->trimmed().isEmpty()) EdProveedor->setText(nit->trimmed());
    EdProveedorExit();
    enfocar(EdProveedor);
}

void TDeMatProv::btnListaClick()
{
    CatalogoArticulos::btnListaClick();
    data::Dataset& ds = proveedores();
    if (!modoLista()) Actualizalockup();
    else if (ds.active()) ds.first();
}

void TDeMatProv::DBNavigatorClick(data::NavButton b)
{
    CatalogoArticulos::DBNavigatorClick(b);
    data::Dataset& ds = proveedores();
    if (b == data::NavButton::Insert && ds.state() == data::DatasetState::Insert) {
        ds.field(QStringLiteral("CANULTPROV")).setValue(0.0);
        ds.field(QStringLiteral("PRECULTPROV")).setValue(0.0);
        Actualizalockup();
        enfocar(EdProveedor);
    } else if (b == data::NavButton::Edit) {
        enfocar(EdProveedor);
    } else if (!modoLista()) {
        Actualizalockup();
    }
}

}  // namespace qor
