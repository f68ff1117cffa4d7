#include "items/screens/warehouses_screen.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "accounting/api/branch_picker.h"
#include "core/services/master_save_protocol.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "items/api/datos_i.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

data::Dataset& bodegas()
{
    return DatosI().TBodega;
}

}  // namespace

TBodegas::TBodegas(QWidget* parent) : CatalogoArticulos(bodegas(), {}, parent)
{
    setObjectName(QStringLiteral("TBodegas"));
    setWindowTitle(QStringLiteral("Bodegas"));
    data::Dataset& ds = bodegas();
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(2);
    dbChkBODTEMP = nuevo<ui::DBCheckBox>(pnFicha, "dbChkBODTEMP");
    dbChkBODTEMP->setText(QStringLiteral("Bodega Temporal"));
    dbChkBODTEMP->setField(&ds, QStringLiteral("BODTEMP"));
    dbChkBODTEMP->setValues(QStringLiteral("S"), QStringLiteral("N"));
    agregarCampo({}, dbChkBODTEMP);
    DBDescripcion = campoTexto("DBDescripcion", QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 40);

    QHBoxLayout* fila = nullptr;
    EdSuc = edicionEnFila(pnFicha, "EdSuc", fila);
    enMayusculas(EdSuc);
    BtnSuc = botonPlano(EdSuc->parentWidget(), "BtnSuc", QStringLiteral("…"), QStringLiteral("Buscar (Espacio)"));
    fila->addWidget(BtnSuc);
    Lblnomsucursal = etiqueta(EdSuc->parentWidget(), "Lblnomsucursal", {});
    fila->addWidget(Lblnomsucursal, 1);
    static_cast<QFormLayout*>(pnFicha->layout())->addRow(QStringLiteral("Sucursal"), EdSuc->parentWidget());
    agregarCampoSinFila(EdSuc);
    connect(BtnSuc, &QToolButton::clicked, this, [this] { seguro([this] { BtnSucClick(); }); });
    alSalir(EdSuc, [this] { EdSucExit(); });
    alEspacio(EdSuc, [this] { BtnSucClick(); });

    PnRuta = nuevo<QGroupBox>(pnFicha, "PnRuta");
    PnRuta->setTitle(QStringLiteral("Ruta de Impresión"));
    auto* ruta = new QFormLayout(PnRuta);
    DbPUERTO = nuevo<ui::DBEdit>(PnRuta, "DbPUERTO");
    DbPUERTO->setField(&ds, QStringLiteral("PUERTO"));
    DbPUERTO->setMaxLength(7);
    enMayusculas(DbPUERTO);
    ruta->addRow(QStringLiteral("Puerto"), DbPUERTO);
    static_cast<QFormLayout*>(pnFicha->layout())->addRow(PnRuta);
    agregarCampoSinFila(DbPUERTO);

    alEntrar(EdCampo1, [this] {
        if (esRegistroSistema(EdCampo1->text()) && bodegas().state() != data::DatasetState::Insert)
            enfocar(DBDescripcion);
    });

    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("CODIGO"),
              .consultaBase = QStringLiteral("SELECT * FROM Bodega"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Dirección"), QStringLiteral("NOMBRE")}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 80},
                           {QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 300}},
              .permisos = {QStringLiteral("021"), QStringLiteral("022"), QStringLiteral("024")},
              .campoRespuesta = QStringLiteral("CODIGO"),
              .avisoNoEncontrado = QStringLiteral("Bodega no Encontrada!!!")});
}

void TBodegas::FormShow()
{
    CatalogoArticulos::FormShow();
    PnRuta->setVisible(GlobalF().gTipoComanSimul == QLatin1String("B"));
}

void TBodegas::Actualizar()
{
    EdSuc->clear();
    Lblnomsucursal->clear();
    data::Dataset& ds = bodegas();
    if (!ds.active() || ds.isEmpty() || ds.field(QStringLiteral("BODID")).isNull()) return;
    const QString sucid = ds.field(QStringLiteral("SUCID")).asString();
    if (sucid.isEmpty()) return;
    EdSuc->setText(
        RecordWriter::Lockup(sucid, QStringLiteral("SUCURSAL"), QStringLiteral("SUCID"), QStringLiteral("CODSUC")));
    Lblnomsucursal->setText(
        RecordWriter::Lockup(sucid, QStringLiteral("SUCURSAL"), QStringLiteral("SUCID"), QStringLiteral("NOMSUC")));
}

void TBodegas::EdSucExit()
{
    const QString codigo = EdSuc->text().trimmed();
    if (codigo.isEmpty()) return;
    Lblnomsucursal->setText(
        RecordWriter::Lockup(codigo, QStringLiteral("SUCURSAL"), QStringLiteral("CODSUC"), QStringLiteral("NOMSUC")));
}

void TBodegas::BtnSucClick()
{
    const std::optional<QString> codigo = elegirSucursal();
    enfocar(EdSuc);
    if (codigo && !codigo->isEmpty()) EdSuc->setText(*codigo);
    EdSucExit();
}

void TBodegas::btnListaClick()
{
    CatalogoArticulos::btnListaClick();
    if (!modoLista()) Actualizar();
}

void TBodegas::DBNavigatorClick(data::NavButton b)
{
    CatalogoArticulos::DBNavigatorClick(b);
    if (b != data::NavButton::Edit && !modoLista()) Actualizar();
}

}  // namespace qor
