// The item screen's coded fields: the search of each (its catalogue screen or selection
// list as a picker, by its button or the space bar), the name shown beside it, the boxes
// and the list that enable or clear other fields, and where Enter, Escape and F11 take
// the user from each value field (item_enter_chains.h).

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QScopeGuard>
#include <QToolButton>

#include "core/forms/screen_registry.h"
#include "core/lib/base_form_keys.h"
#include "core/services/record_writer.h"
#include "core/services/selection_lists.h"
#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "items/item_enter_chains.h"
#include "items/screens/brands_screen.h"
#include "items/screens/colours_screen.h"
#include "items/screens/customs_subheadings_screen.h"
#include "items/screens/item_departments_screen.h"
#include "items/screens/item_lines_screen.h"
#include "items/screens/item_screen.h"
#include "items/screens/measures_screen.h"
#include "items/screens/tax_types_screen.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

using data::NavButton;

namespace {

enum class Busqueda { Iva, Linea, Depto, Marca, Medida, Color, Unidad, UnidadM, TipoBien, BienServicio, SubAran };

// One coded field: its edit, its button, its name label, the search and the name's column.
struct CampoCodigo {
    QLineEdit* TArticulos::*campo;
    QToolButton* TArticulos::*boton;
    const char* nombreBoton;
    QLabel* TArticulos::*etiqueta;
    Busqueda busqueda;
    const char* tabla;  // where the name is looked up by CODIGO
    const char* columnaNombre;
};

const std::vector<CampoCodigo>& camposCodigo()
{
    static const std::vector<CampoCodigo> c{
        {&TArticulos::EdIva, &TArticulos::BtnTipoiva, "BtnTipoiva", &TArticulos::LbIva, Busqueda::Iva, "TIPOIVA", "PORCIVA"},
        {&TArticulos::EdLinea, &TArticulos::btnlinea, "btnlinea", &TArticulos::lbnomlinea, Busqueda::Linea, "LINEAMAT",
         "DESCRIP"},
        {&TArticulos::EdDptoArt, &TArticulos::btnDptoArt, "btnDptoArt", &TArticulos::lbldescripdptoart, Busqueda::Depto,
         "DEPTOART", "DESCRIP"},
        {&TArticulos::edmarca, &TArticulos::Btnmarca, "Btnmarca", &TArticulos::lbMarca, Busqueda::Marca, "MARCAART",
         "DESCRIP"},
        {&TArticulos::EdMedida, &TArticulos::BtnMedida, "BtnMedida", nullptr, Busqueda::Medida, nullptr, nullptr},
        {&TArticulos::Edcolor, &TArticulos::Btncolor, "Btncolor", nullptr, Busqueda::Color, nullptr, nullptr},
        {&TArticulos::EdUnidad, &TArticulos::BtnUnidad, "BtnUnidad", nullptr, Busqueda::Unidad, nullptr, nullptr},
        {&TArticulos::EdUnidadM, &TArticulos::BtnUnidadM, "BtnUnidadM", nullptr, Busqueda::UnidadM, nullptr, nullptr},
        {&TArticulos::EdTipoBien, &TArticulos::BtnTipoBien, "BtnTipoBien", nullptr, Busqueda::TipoBien, nullptr, nullptr},
        {&TArticulos::EdBienServicio, &TArticulos::BtnBienServicio, "BtnBienServicio", nullptr, Busqueda::BienServicio,
         nullptr, nullptr},
        {&TArticulos::EdSubAran, &TArticulos::BtnSubAran, "BtnSubAran", &TArticulos::LbSubAran, Busqueda::SubAran, "CODCP",
         "NOMBRE"},
    };
    return c;
}

const CampoCodigo* campoDe(const TArticulos& f, const QLineEdit* e)
{
    for (const CampoCodigo& c : camposCodigo())
        if (f.*c.campo == e) return &c;
    return nullptr;
}

// The box layout that holds the widget, searched from the layout given.
QBoxLayout* cajaDe(QLayout* l, QWidget* w)
{
    if (!l) return nullptr;
    if (auto* b = qobject_cast<QBoxLayout*>(l); b && b->indexOf(w) >= 0) return b;
    for (int i = 0; i < l->count(); ++i)
        if (QBoxLayout* r = cajaDe(l->itemAt(i)->layout(), w)) return r;
    return nullptr;
}

// A catalogue dataset reopened on the rows of one code (all rows for a blank one).
void reabrirPorCodigo(data::Dataset& ds, const QString& tabla, const QString& codigo)
{
    ds.close();
    if (codigo.trimmed().isEmpty()) {
        ds.setSql(QStringLiteral("SELECT * FROM ") + tabla);
    } else {
        ds.setSql(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE CODIGO = :CODIGO"));
        ds.bind(QStringLiteral("CODIGO"), codigo.trimmed());
    }
    ds.open();
}

std::optional<QString> seleccionar(const char* tabla, const QString& titulo, const QStringList& campos,
                                   const QStringList& titulos)
{
    SelectionLists::Seleccionar(QString::fromLatin1(tabla), titulo, campos.value(0), campos.value(1), campos.value(2),
                                titulos.value(0), titulos.value(1), titulos.value(2));
    QString elegido = GlobalC().gexporta;
    GlobalC().gexporta.clear();
    if (elegido.trimmed().isEmpty()) return std::nullopt;
    return elegido;
}

}  // namespace

bool TArticulos::editando() const
{
    const data::DatasetState s = DatosI().TMaterial.state();
    return s == data::DatasetState::Edit || s == data::DatasetState::Insert;
}

void TArticulos::instalarBusquedas()
{
    for (const CampoCodigo& c : camposCodigo()) {
        QLineEdit* e = this->*c.campo;
        QToolButton*& b = this->*c.boton;
        b = botonPlano(e->parentWidget(), c.nombreBoton, QStringLiteral("…"), QStringLiteral("Buscar (Espacio)"));
        if (QBoxLayout* fila = cajaDe(e->parentWidget()->layout(), e)) fila->insertWidget(fila->indexOf(e) + 1, b);
        connect(b, &QToolButton::clicked, this, [this, e] { seguro([this, e] { buscarCodigo(e); }); });
        alEspacio(e, [this, e] { buscarCodigo(e); });
        if (c.etiqueta) alSalir(e, [this, e] { nombreCodigo(e); });
    }
    connect(ChkExcIva, &QCheckBox::clicked, this, [this] { seguro([this] { ChkExcIvaClick(); }); });
    connect(ChkSoloINC, &QCheckBox::clicked, this, [this] { ChkSoloINCClick(); });
    connect(ChkINCAsumido, &QCheckBox::clicked, this, [this] { ChkINCAsumidoClick(); });
    connect(ChkICUI, &QCheckBox::clicked, this, [this] { ChkICUIClick(); });
    connect(ChkImpBaseExent, &QCheckBox::clicked, this, [this] { ChkImpBaseExentClick(); });
    connect(CmbConBen, &QComboBox::currentIndexChanged, this, [this] { CmbConBenChange(); });
    // the pop-up menus of the exempt base and the observations only while editing
    for (QWidget* w : {static_cast<QWidget*>(EdImpBaseExenta), static_cast<QWidget*>(EdObservaciones)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& p) {
            if (!editando()) return;
            QMenu* m = nullptr;
            if (auto* l = qobject_cast<QLineEdit*>(w)) m = l->createStandardContextMenu();
            if (auto* t = qobject_cast<QPlainTextEdit*>(w)) m = t->createStandardContextMenu();
            if (!m) return;
            m->setAttribute(Qt::WA_DeleteOnClose);
            m->popup(w->mapToGlobal(p));
        });
    }
    instalarCadenasEnter();
}

void TArticulos::buscarCodigo(QLineEdit* campo)
{
    const CampoCodigo* c = campoDe(*this, campo);
    if (!c) return;
    const bool enCualquierEstado =
        c->busqueda == Busqueda::Marca || c->busqueda == Busqueda::Medida || c->busqueda == Busqueda::Color;
    if (!enCualquierEstado && !editando()) return;
    if (c->busqueda == Busqueda::SubAran && !EdSubAran->isEnabled()) return;
    GlobalC().gexporta.clear();
    std::optional<QString> elegido;
    switch (c->busqueda) {
    case Busqueda::Iva: {
        TTipoIva& f = Screens::get<TTipoIva>();  // created first: its own opening is replaced
        if (!campo->text().trimmed().isEmpty()) reabrirPorCodigo(DatosI().TTIva, QStringLiteral("TIPOIVA"), campo->text());
        elegido = pick(f);
        break;
    }
    case Busqueda::Depto: {
        TDeptoArt& f = Screens::get<TDeptoArt>();
        reabrirPorCodigo(DatosI().TDeptoArt, QStringLiteral("DEPTOART"), campo->text());
        elegido = pick(f);
        break;
    }
    case Busqueda::Linea: elegido = pick<TLineaMat>(); break;
    case Busqueda::Marca: elegido = pick<TMarcaArticulo>(); break;
    case Busqueda::Medida: elegido = pick<TMedidas>(); break;
    case Busqueda::Color: elegido = pick<TColoresFac>(); break;
    case Busqueda::SubAran: elegido = pick<TConCertProv>(); break;
    case Busqueda::Unidad:
    case Busqueda::UnidadM:
        elegido = seleccionar("CODIGOSUNIDADES", QStringLiteral("Códigos de Unidades "),
                              {QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION")},
                              {QStringLiteral("Código"), QStringLiteral("Nombre")});
        break;
    case Busqueda::TipoBien:
        elegido = seleccionar("TIPOBIEN", QStringLiteral("Tipo de Bien "),
                              {QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION"), QStringLiteral("TOPEUVT")},
                              {QStringLiteral("Código"), QStringLiteral("Nombre"), QStringLiteral("Tope UVT")});
        break;
    case Busqueda::BienServicio:
        elegido = seleccionar("CODIGOBIENSERVICIO", QStringLiteral("Código Bien Servicio"),
                              {QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION")},
                              {QStringLiteral("Código"), QStringLiteral("Nombre")});
        break;
    }
    enfocar(campo);
    if (elegido && !elegido->trimmed().isEmpty()) campo->setText(elegido->trimmed());
    if (c->etiqueta) nombreCodigo(campo);
}

void TArticulos::nombreCodigo(QLineEdit* campo)
{
    const CampoCodigo* c = campoDe(*this, campo);
    if (!c || !c->etiqueta) return;
    const QString nombre = RecordWriter::Lockup(campo->text().trimmed(), QString::fromLatin1(c->tabla),
                                                QStringLiteral("CODIGO"), QString::fromLatin1(c->columnaNombre))
                               .trimmed();
    (this->*c->etiqueta)->setText(c->busqueda == Busqueda::Iva ? nombre + QStringLiteral(" %") : nombre);
}

void TArticulos::ChkExcIvaClick()
{
    if (!editando()) return;
    DatosI().TMaterial.field(QStringLiteral("EXCLUIDO")).setValue(ChkExcIva->isChecked() ? QStringLiteral("S") : QString());
}

void TArticulos::ChkSoloINCClick()
{
    if (ChkSoloINC->isChecked()) ChkINCAsumido->setChecked(false);
}

void TArticulos::ChkINCAsumidoClick()
{
    if (ChkINCAsumido->isChecked()) ChkSoloINC->setChecked(false);
}

void TArticulos::ChkICUIClick()
{
    if (!editando()) return;
    ChkImpBaseExent->setEnabled(ChkICUI->isChecked());
    EdImpBaseExenta->setEnabled(ChkICUI->isChecked() && ChkImpBaseExent->isChecked());
}

void TArticulos::ChkImpBaseExentClick()
{
    if (!editando()) return;
    EdImpBaseExenta->setEnabled(ChkImpBaseExent->isChecked());
}

void TArticulos::CmbConBenChange()
{
    const bool conBeneficio = CmbConBen->currentIndex() == 1;
    EdSubAran->setEnabled(conBeneficio);
    if (conBeneficio) return;
    EdSubAran->clear();
    LbSubAran->clear();
}

// --- Enter chains ------------------------------------------------------------------------

namespace {

// Where a step leads: nowhere (the screen's own order decides), the post button, the
// field where the user stands, or a field (with the page to show first).
struct Destino {
    enum Tipo { Ninguno, Grabar, Quedarse, Campo } tipo = Ninguno;
    QWidget* campo = nullptr;
};

}  // namespace

void TArticulos::instalarCadenasEnter()
{
    // Enter in a field of the record view runs the field's own step; a field without one
    // (or whose targets cannot take the focus) takes the common step of the record view,
    // which a Return sent again under the common map runs
    agregarCampoSinFila(EdObservaciones);
    const QString cadena = QStringLiteral("CadenaEnterArticulo");
    agregarAccion(cadena, [this, cadena] {
        if (enCadena_ || siguienteDeCadena()) return;
        QWidget* w = QApplication::focusWidget();
        if (!w) return;
        if (w == EdObservaciones) {
            EdObservaciones->insertPlainText(QStringLiteral("\n"));
            return;
        }
        enCadena_ = true;
        const auto fin = qScopeGuard([this, cadena] {
            teclasCampos.set(Qt::Key_Return, cadena);
            teclasCampos.set(Qt::Key_Enter, cadena);
            enCadena_ = false;
        });
        teclasCampos.set(Qt::Key_Return, accion::SiguienteCampo);
        teclasCampos.set(Qt::Key_Enter, accion::SiguienteCampo);
        QKeyEvent otra(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &otra);
    });
    teclasCampos.set(Qt::Key_Return, cadena);
    teclasCampos.set(Qt::Key_Enter, cadena);
}

bool TArticulos::siguienteDeCadena()
{
    QWidget* w = QApplication::focusWidget();
    if (!w || modoLista() || !dentroDe(w, pnFicha)) return false;
    // the field is the focused control or the control around it (a list's own edit)
    QString destino;
    QWidget* campo = w;
    for (; campo && campo != pnFicha; campo = campo->parentWidget()) {
        destino = destinoEnter(campo->objectName());
        if (!destino.isEmpty()) break;
    }
    if (destino.isEmpty()) return false;
    if (campo == EdObservaciones && EdObservaciones->textCursor().position() != 0) return false;  // a new line

    const auto pagina = [this](QWidget* x) -> QWidget* {
        for (; x; x = x->parentWidget())
            if (PaginaDatos->indexOf(x) >= 0) return x;
        return nullptr;
    };
    // a field takes the focus when it is enabled and nothing around it inside its page is hidden
    const auto puede = [&](QWidget* x) {
        if (!x || !x->isEnabled() || x->focusPolicy() == Qt::NoFocus) return false;
        for (QWidget* y = x; y && y != pnFicha && PaginaDatos->indexOf(y) < 0; y = y->parentWidget())
            if (y->isHidden()) return false;
        return true;
    };
    const auto buscar = [this](const QString& nombre) { return findChild<QWidget*>(nombre); };
    const auto primeroDePagina = [&]() -> Destino {
        QWidget* p = PaginaDatos->currentWidget();
        if (p == TabInformacion) return {Destino::Campo, EdExisMinima};
        if (p == TabCaracteristicas || p == TabDatosGenerales) return {Destino::Campo, EdCodBarras};
        if (p == TabPreciosCostos) {
            if (!gprecios->isHidden()) return {Destino::Campo, EdPrecio[0]};
            if (!gpcostos->isHidden()) return {Destino::Campo, Edcosinforma};
            return {Destino::Grabar};
        }
        return {Destino::Quedarse};
    };
    const auto resolver = [&](const QString& paso) -> Destino {
        if (paso == QLatin1String("#post")) return {Destino::Grabar};
        if (paso == QLatin1String("#pagina")) {
            const Destino d = primeroDePagina();
            return d.tipo != Destino::Campo || puede(d.campo) ? d : Destino{};
        }
        QWidget* x = buscar(paso.section(QLatin1Char(':'), -1));
        return puede(x) ? Destino{Destino::Campo, x} : Destino{};
    };
    const QStringList opciones = destino.split(QLatin1Char('|'));
    Destino d = resolver(opciones.front());
    // an alternative replaces a target that cannot take the focus, and the post of a page
    if (opciones.size() > 1 && (d.tipo == Destino::Ninguno || (d.tipo == Destino::Grabar && opciones.front() != QLatin1String("#post"))))
        d = resolver(opciones.at(1));
    switch (d.tipo) {
    case Destino::Ninguno: return false;
    case Destino::Grabar: presionar(NavButton::Post); return true;
    case Destino::Quedarse: return true;
    case Destino::Campo:
        if (QWidget* p = pagina(d.campo)) PaginaDatos->setCurrentWidget(p);
        d.campo->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

}  // namespace qor
