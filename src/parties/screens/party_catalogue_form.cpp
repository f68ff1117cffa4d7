#include "parties/screens/party_catalogue_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/services/master_save_protocol.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

using data::NavButton;

CatalogoTerceros::CatalogoTerceros(data::Dataset& ds, QWidget* parent) : TfrmMaestra(parent), ds_(ds)
{
    duena.poseer(ds);
}

ui::DBEdit* CatalogoTerceros::campoTexto(const char* nombre, const QString& campo, const QString& etiqueta, int largo,
                                         bool mayusculas)
{
    ui::DBEdit* e = campoEnlazado(ds_, nombre, campo, etiqueta, largo, mayusculas);
    if (!trasCodigo) trasCodigo = e;
    return e;
}

QLineEdit* CatalogoTerceros::campoCodigo(const char* nombre, const char* boton, const char* nombreEtiqueta,
                                         const QString& titulo, int largo, QToolButton*& btn, QLabel*& lbl,
                                         const std::function<void()>& alBuscar, const std::function<void()>& alSalirDe)
{
    QHBoxLayout* fila = nullptr;
    QLineEdit* e = edicionEnFila(pnFicha, nombre, fila);
    enMayusculas(e);
    if (largo > 0) e->setMaxLength(largo);
    btn = botonPlano(e->parentWidget(), boton, QStringLiteral("…"), QStringLiteral("Buscar (Espacio)"));
    fila->addWidget(btn);
    lbl = etiqueta(e->parentWidget(), nombreEtiqueta, {});
    fila->addWidget(lbl, 1);
    static_cast<QFormLayout*>(pnFicha->layout())->addRow(titulo, e->parentWidget());
    agregarCampoSinFila(e);
    connect(btn, &QToolButton::clicked, this, [this, alBuscar] { seguro(alBuscar); });
    alSalir(e, alSalirDe);
    alEspacio(e, [this, alBuscar] { seguro(alBuscar); });
    return e;
}

QComboBox* CatalogoTerceros::lista(const char* nombre, const QString& etiqueta, const QStringList& items)
{
    auto* c = nuevo<QComboBox>(pnFicha, nombre);
    c->addItems(items);
    c->setEditable(false);
    agregarCampo(etiqueta, c);
    return c;
}

bool CatalogoTerceros::editando() const
{
    return ds_.active() &&
           (ds_.state() == data::DatasetState::Edit || ds_.state() == data::DatasetState::Insert);
}

QString CatalogoTerceros::codigoActual() const
{
    return EdCampo1->text().trimmed();
}

bool CatalogoTerceros::Buscar(const QString& texto)
{
    const BusquedaCatalogo* b = busquedaActual();
    if (!b || !TfrmMaestra::Buscar(texto)) return false;
    filtro_ = b->campo + separadorFiltro + texto;
    if (modoLista()) lbltitulo->setText(QStringLiteral("Modo Filtrado: ") + filtro_);
    return true;
}

void CatalogoTerceros::btnListaClick()
{
    TfrmMaestra::btnListaClick();
    if (!modoLista()) actualizarDetalle();
    else if (!filtro_.isEmpty()) lbltitulo->setText(QStringLiteral("Modo Filtrado ") + filtro_);
}

void CatalogoTerceros::bbtnBuscarClick()
{
    TfrmMaestra::bbtnBuscarClick();
    if (!modoLista()) actualizarDetalle();
}

void CatalogoTerceros::DBNavigatorBeforeAction(NavButton b)
{
    if (b == NavButton::Delete && !sistema.codigoBorrado.isEmpty() && codigoActual() == sistema.codigoBorrado) {
        ui::dialogs().information(sistema.alBorrar);
        data::silentAbort();
    }
    TfrmMaestra::DBNavigatorBeforeAction(b);
}

void CatalogoTerceros::DBNavigatorClick(NavButton b)
{
    TfrmMaestra::DBNavigatorClick(b);
    const bool fijo = b == NavButton::Edit && !sistema.codigoFijo.isEmpty() && codigoActual() == sistema.codigoFijo;
    EdCampo1->setReadOnly(fijo);
    if (fijo && trasCodigo) enfocar(trasCodigo);
    if (b != NavButton::Insert && b != NavButton::Edit && !modoLista()) actualizarDetalle();
}

}  // namespace qor
