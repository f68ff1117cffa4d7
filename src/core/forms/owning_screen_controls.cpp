#include "core/forms/owning_screen_controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include "core/forms/base_form.h"
#include "platform/widgets/db_navigator.h"

namespace qor {

ControlesDePantalla::ControlesDePantalla(QWidget& raiz) : raiz_(raiz) {}

ControlesDePantalla::~ControlesDePantalla() = default;

void ControlesDePantalla::poseer(const data::Dataset& ds)
{
    registros_.push_back(std::make_unique<RegistroPantalla>(ds, *this));
}

void ControlesDePantalla::alRefrescar(const QString& rutina, std::function<void()> refresco)
{
    refrescos_.insert(rutina, std::move(refresco));
}

void ControlesDePantalla::fijarVariable(const QString& nombre, const QVariant& valor)
{
    variables_.insert(nombre, valor);
}

void ControlesDePantalla::fijarBytes(const QString& nombre, const QByteArray& valor)
{
    bytes_.insert(nombre, valor);
}

QWidget* ControlesDePantalla::control(const QString& nombre) const
{
    return raiz_.findChild<QWidget*>(nombre);
}

QString ControlesDePantalla::texto(const QString& nombre) const
{
    QWidget* w = control(nombre);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return variables_.value(nombre).toString();
}

bool ControlesDePantalla::marcado(const QString& nombre) const
{
    if (auto* b = qobject_cast<QAbstractButton*>(control(nombre))) return b->isChecked();
    return variables_.value(nombre).toBool();
}

int ControlesDePantalla::indice(const QString& nombre) const
{
    auto* c = qobject_cast<QComboBox*>(control(nombre));
    return c ? c->currentIndex() : -1;
}

void ControlesDePantalla::fijarIndice(const QString& nombre, int indice)
{
    if (auto* c = qobject_cast<QComboBox*>(control(nombre))) c->setCurrentIndex(indice);
}

void ControlesDePantalla::fijarTexto(const QString& nombre, const QString& texto)
{
    QWidget* w = control(nombre);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(texto);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setPlainText(texto);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(texto);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentText(texto);
}

void ControlesDePantalla::habilitar(const QString& nombre, bool activo)
{
    if (QWidget* w = control(nombre)) w->setEnabled(activo);
}

void ControlesDePantalla::mostrarPagina(const QString& nombre)
{
    QWidget* pagina = control(nombre);
    // the page sits in the stack of a tab widget
    for (QWidget* w = pagina ? pagina->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* t = qobject_cast<QTabWidget*>(w)) {
            t->setCurrentWidget(pagina);
            return;
        }
        if (auto* s = qobject_cast<QStackedWidget*>(w); s && s->indexOf(pagina) >= 0 && !qobject_cast<QTabWidget*>(s->parentWidget())) {
            s->setCurrentWidget(pagina);
            return;
        }
    }
}

QByteArray ControlesDePantalla::bytes(const QString& nombre) const
{
    return bytes_.value(nombre);
}

void ControlesDePantalla::enfocar(const QString& nombre)
{
    BaseForm::enfocar(control(nombre));
}

data::NavigatorButtons* ControlesDePantalla::navegador()
{
    if (navegador_) return navegador_;
    return raiz_.findChild<ui::DBNavigator*>(QStringLiteral("DBNavigator"));
}

void ControlesDePantalla::refrescar(const QString& rutina)
{
    if (const auto it = refrescos_.constFind(rutina); it != refrescos_.constEnd() && *it) (*it)();
}

bool ControlesDePantalla::visible() const
{
    return raiz_.isVisible();
}

void ControlesDePantalla::alTerminar(std::function<void()> accion)
{
    QTimer::singleShot(0, &raiz_, std::move(accion));
}

}  // namespace qor
