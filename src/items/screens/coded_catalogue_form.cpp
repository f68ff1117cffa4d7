#include "items/screens/coded_catalogue_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "accounting/api/account_picker.h"
#include "core/services/selection_lists.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"

namespace qor {

namespace {

// The concepts of one type (and of the typed code, when there is one) in the selection list.
std::optional<QString> elegirConcepto(const QString& tipo, const QString& codigo)
{
    data::Dataset& q = DatosCAux().QSeleccion;
    q.close();
    q.clearParams();
    q.setConnection(&DatosCAux().IBCBDActual);
    QString sql = QStringLiteral("SELECT CODIGO, DESCRIP FROM CONCEPTO WHERE TIPOIE = :TIPO");
    if (!codigo.isEmpty()) sql += QStringLiteral(" AND CODIGO = :CODIGO");
    q.setSql(sql + QStringLiteral(" ORDER BY CODIGO"));
    q.bind(QStringLiteral("TIPO"), tipo);
    if (!codigo.isEmpty()) q.bind(QStringLiteral("CODIGO"), codigo);
    q.open();
    return SelectionLists::SeleccionarCodigo(
        q, QStringLiteral("Conceptos"),
        {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 90}, {QStringLiteral("DESCRIP"), QStringLiteral("Descripción"), 260}});
}

}  // namespace

CatalogoConCodigos::CatalogoConCodigos(data::Dataset& ds, ReglaCodigo regla, QString tabla, QString llave,
                                       const std::vector<ColumnaCodificada>& columnas, QWidget* parent)
    : CatalogoArticulos(ds, std::move(regla), parent),
      ds_(ds),
      tabla_(std::move(tabla)),
      llave_(std::move(llave)),
      columnas_(columnas)
{
}

QLineEdit* CatalogoConCodigos::filaCodigo(QFormLayout* forma, const QString& caption, const QString& control,
                                          const char* nombreBoton, const char* nombreEtiqueta, bool enCadena)
{
    Fila f;
    for (const ColumnaCodificada& c : columnas_)
        if (c.control == control) f.columna = &c;
    Q_ASSERT(f.columna);
    QHBoxLayout* l = nullptr;
    const QByteArray nombreEdit = control.toLatin1();
    f.edit = edicionEnFila(forma->parentWidget(), nombreEdit.constData(), l);
    enMayusculas(f.edit);
    f.boton = botonPlano(f.edit->parentWidget(), nombreBoton, QStringLiteral("…"), QStringLiteral("Buscar (Espacio)"));
    f.boton->setFocusPolicy(Qt::NoFocus);
    l->addWidget(f.boton);
    if (nombreEtiqueta) {
        f.nombre = etiqueta(f.edit->parentWidget(), nombreEtiqueta, {});
        QFont negrita = f.nombre->font();
        negrita.setBold(true);
        f.nombre->setFont(negrita);
        l->addWidget(f.nombre, 1);
    } else {
        l->addStretch(1);
    }
    forma->addRow(caption, f.edit->parentWidget());
    connect(f.boton, &QToolButton::clicked, this, [this, control] { seguro([this, control] { elegirCodigo(control); }); });
    alEspacio(f.edit, [this, control] { elegirCodigo(control); });
    if (f.nombre && f.columna->clase == ClaseCodigo::Cuenta) alSalir(f.edit, [this, control] { mostrarNombre(control); });
    filas_.push_back(f);
    if (enCadena) agregarCampoSinFila(f.edit);
    return f.edit;
}

void CatalogoConCodigos::encadenar(const std::vector<QString>& controles)
{
    for (const QString& c : controles) agregarCampoSinFila(edicion(c));
}

const CatalogoConCodigos::Fila* CatalogoConCodigos::fila(const QString& control) const
{
    for (const Fila& f : filas_)
        if (f.columna->control == control) return &f;
    return nullptr;
}

QLineEdit* CatalogoConCodigos::edicion(const QString& control) const
{
    const Fila* f = fila(control);
    return f ? f->edit : nullptr;
}

QToolButton* CatalogoConCodigos::boton(const QString& control) const
{
    const Fila* f = fila(control);
    return f ? f->boton : nullptr;
}

QLabel* CatalogoConCodigos::nombre(const QString& control) const
{
    const Fila* f = fila(control);
    return f ? f->nombre : nullptr;
}

bool CatalogoConCodigos::editando() const
{
    return ds_.active() && (ds_.state() == data::DatasetState::Edit || ds_.state() == data::DatasetState::Insert);
}

void CatalogoConCodigos::refrescarCodigos()
{
    for (const Fila& f : filas_) {
        f.edit->clear();
        if (f.nombre) f.nombre->clear();
    }
    for (const auto& [control, mostrado] : leerCodigos(ds_, tabla_, llave_, columnas_)) {
        const Fila* f = fila(control);
        if (!f) continue;
        f->edit->setText(mostrado.codigo);
        if (f->nombre) f->nombre->setText(mostrado.nombre);
    }
    trasRefrescar();
}

void CatalogoConCodigos::elegirCodigo(const QString& control)
{
    const Fila* f = fila(control);
    if (!f || !editando()) return;
    GlobalC().gexporta.clear();
    const QString texto = f->edit->text().trimmed();
    const std::optional<QString> codigo = f->columna->clase == ClaseCodigo::Cuenta
                                              ? elegirCuenta(texto, f->columna->comienza)
                                              : elegirConcepto(f->columna->tipoLista, texto);
    enfocar(f->edit);
    if (codigo && !codigo->isEmpty()) f->edit->setText(*codigo);
    if (f->columna->clase == ClaseCodigo::Cuenta) mostrarNombre(control);
    GlobalC().gexporta.clear();
}

void CatalogoConCodigos::mostrarNombre(const QString& control)
{
    const Fila* f = fila(control);
    if (f && f->nombre) f->nombre->setText(nombreDeCuenta(f->edit->text()));
}

void CatalogoConCodigos::bbtnBuscarClick()
{
    CatalogoArticulos::bbtnBuscarClick();
    refrescarCodigos();
}

void CatalogoConCodigos::btnListaClick()
{
    CatalogoArticulos::btnListaClick();
    if (!modoLista()) refrescarCodigos();
}

void CatalogoConCodigos::DBNavigatorClick(data::NavButton b)
{
    CatalogoArticulos::DBNavigatorClick(b);
    if (b == data::NavButton::Insert || (b != data::NavButton::Edit && !modoLista())) refrescarCodigos();
}

}  // namespace qor
