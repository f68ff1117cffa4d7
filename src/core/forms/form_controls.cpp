#include "core/forms/form_controls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/lib/catalogue_query.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"

namespace qor {

namespace {

void ponerEnMayusculas(QLineEdit* e, const QString& t)
{
    const QString mayusculas = t.toUpper();
    if (mayusculas == t) return;
    const int cursor = e->cursorPosition();
    e->setText(mayusculas);
    e->setCursorPosition(cursor);
}

}  // namespace

QToolButton* botonPlano(QWidget* parent, const char* nombre, const QString& glifo, const QString& ayuda)
{
    auto* b = nuevo<QToolButton>(parent, nombre);
    b->setAutoRaise(true);
    b->setText(glifo);
    b->setToolTip(ayuda);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* etiqueta(QWidget* parent, const char* nombre, const QString& texto)
{
    auto* l = nuevo<QLabel>(parent, nombre);
    l->setText(texto);
    return l;
}

void enMayusculas(QLineEdit* e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) { ponerEnMayusculas(e, t); });
}

QLineEdit* cajaMayusculas(QWidget* parent, const char* nombre, const QString& ayuda)
{
    auto* e = nuevo<QLineEdit>(parent, nombre);
    e->setToolTip(ayuda);
    e->setMaxLength(kLargoBusqueda);
    QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString& t) { ponerEnMayusculas(e, t); });
    return e;
}

QLineEdit* edicionEnFila(QWidget* parent, const char* nombre, QHBoxLayout*& fila)
{
    auto* w = new QWidget(parent);
    fila = new QHBoxLayout(w);
    fila->setContentsMargins(0, 0, 0, 0);
    auto* e = nuevo<QLineEdit>(w, nombre);
    e->setMaximumWidth(130);
    anchoMinimo(e, 10);  // a whole code shows
    fila->addWidget(e);
    return e;
}

QLineEdit* cajaPagina(QWidget* parent, const char* nombre)
{
    auto* e = nuevo<QLineEdit>(parent, nombre);
    e->setInputMask(ui::inputMaskFromEditMask(QStringLiteral("99999;1;_")));
    e->setToolTip(QStringLiteral("Numero de pagina a buscar."));
    e->setMaximumWidth(60);
    return e;
}

ui::DBGrid* grillaDeLista(QWidget* parent, const char* nombre)
{
    auto* g = nuevo<ui::DBGrid>(parent, nombre);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return g;
}

PanelDatos panelDeDatos(QWidget* parent, const char* nombrePanel, const char* nombreGrilla)
{
    PanelDatos p;
    p.panel = nuevo<QWidget>(parent, nombrePanel);
    p.layout = new QVBoxLayout(p.panel);
    p.layout->setContentsMargins(0, 0, 0, 0);
    p.grilla = grillaDeLista(p.panel, nombreGrilla);
    p.layout->addWidget(p.grilla, 1);
    return p;
}

void ordenarPor(data::Dataset* ds, const QString& campo)
{
    if (!ds || !ds->active() || campo.isEmpty()) return;
    try {
        ds->setIndexFieldNames(campo);
    } catch (const data::DataError&) {
        // the order stays
    }
}

namespace {
class VisibilidadSeguida : public QObject {
public:
    VisibilidadSeguida(QWidget* contenedor, QWidget* contenido) : QObject(contenido), contenedor_(contenedor) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::ShowToParent) contenedor_->show();
        if (e->type() == QEvent::HideToParent) contenedor_->hide();
        return false;
    }

private:
    QWidget* contenedor_;
};
}  // namespace

void anchoMinimo(QLineEdit* e, int caracteres)
{
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('0'))) + 8);
}

void seguirVisibilidad(QWidget* contenedor, QWidget* contenido)
{
    contenido->installEventFilter(new VisibilidadSeguida(contenedor, contenido));
    contenedor->setVisible(!contenido->isHidden());
}

QHBoxLayout* filaAceptarCancelar(QWidget* parent, QPushButton*& aceptar, QPushButton*& cancelar,
                                 const char* nombreAceptar, const char* nombreCancelar, const QString& textoAceptar,
                                 const QString& textoCancelar)
{
    aceptar = nuevo<QPushButton>(parent, nombreAceptar);
    aceptar->setText(textoAceptar);
    cancelar = nuevo<QPushButton>(parent, nombreCancelar);
    cancelar->setText(textoCancelar);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    return botones;
}

}  // namespace qor
