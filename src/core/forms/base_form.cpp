#include "core/forms/base_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "platform/data/abort.h"
#include "platform/db/db_error.h"
#include "platform/ui/dialog_service.h"

namespace qor {

BaseForm::BaseForm(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &BaseForm::focoCambiado);
}

BaseForm::~BaseForm()
{
    // the form is half gone: no key or focus change reaches it any more
    qApp->removeEventFilter(this);
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    zonas_.clear();
    teclasControl_.clear();
}

void BaseForm::agregarAccion(const QString& nombre, std::function<void()> accion)
{
    acciones_[nombre] = std::move(accion);
}

bool BaseForm::ejecutarAccion(const QString& nombre)
{
    const auto it = acciones_.find(nombre);
    if (it == acciones_.end() || !it->second) return false;
    seguro(it->second);
    return true;
}

void BaseForm::seguro(const std::function<void()>& manejador)
{
    try {
        manejador();
    } catch (const data::Abort&) {
    } catch (const data::DataError& e) {
        ui::dialogs().error(e.text());
    } catch (const db::DbError& e) {
        ui::dialogs().error(e.text());
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

void BaseForm::centrar()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->geometry();
    move(int(std::lround(area.width() / 2.0 - width() / 2.0)), int(std::lround(area.height() / 2.0 - height() / 2.0)));
}

void BaseForm::enfocar(QWidget* w)
{
    if (w && w->isEnabled() && !w->isHidden()) w->setFocus(Qt::OtherFocusReason);
}

bool BaseForm::dentroDe(const QWidget* w, const QWidget* zona)
{
    return w && zona && (w == zona || zona->isAncestorOf(w));
}

void BaseForm::setBotonPredeterminado(QPushButton* b, bool on)
{
    if (on) {
        predeterminado_ = b;
    } else if (predeterminado_ == b) {
        predeterminado_ = nullptr;
    }
}

void BaseForm::alTeclear(QWidget* control, std::function<bool(QKeyEvent*)> manejador)
{
    teclasControl_.emplace_back(control, std::move(manejador));
}

void BaseForm::alEspacio(QWidget* control, std::function<void()> accion)
{
    alTeclear(control, [accion = std::move(accion)](QKeyEvent* k) {
        if (k->key() != Qt::Key_Space) return false;
        accion();
        return true;
    });
}

void BaseForm::agregarBusquedas(const std::array<QString, 4>& acciones, QComboBox* lista, std::function<void()> aplicar)
{
    for (int n = 1; n <= 4; ++n) {
        agregarAccion(acciones[std::size_t(n - 1)], [lista, aplicar, n] {
            if (lista->count() < n) return;  // no such choice: nothing changes
            lista->setCurrentIndex(n - 1);
            aplicar();
        });
    }
}

void BaseForm::alEntrar(QWidget* zona, std::function<void()> manejador)
{
    zonas_.push_back({zona, std::move(manejador), {}});
}

void BaseForm::alSalir(QWidget* zona, std::function<void()> manejador)
{
    zonas_.push_back({zona, {}, std::move(manejador)});
}

void BaseForm::focoCambiado(QWidget* antes, QWidget* ahora)
{
    // leaving first, then entering, as the focus moves
    for (const Zona& z : std::vector<Zona>(zonas_))
        if (z.salir && dentroDe(antes, z.widget) && !dentroDe(ahora, z.widget)) z.salir();
    for (const Zona& z : std::vector<Zona>(zonas_))
        if (z.entrar && dentroDe(ahora, z.widget) && !dentroDe(antes, z.widget)) z.entrar();
}

void BaseForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    // Return belongs to the default button only, never to a focused push button
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    FormShow();
}

void BaseForm::closeEvent(QCloseEvent* e)
{
    bool cerrar = true;
    seguro([&] { cerrar = FormCloseQuery(); });
    if (!cerrar) {
        e->ignore();
        return;
    }
    FormClose();
    QDialog::closeEvent(e);
}

void BaseForm::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && predeterminado_ && predeterminado_->isEnabled()) {
        predeterminado_->click();
        return;
    }
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();  // no closing or accepting of its own
        return;
    }
    QDialog::keyPressEvent(e);
}

bool BaseForm::eventFilter(QObject* obj, QEvent* ev)
{
    if (ev->type() == QEvent::KeyRelease) {
        teclaEnCurso_ = nullptr;
        return false;
    }
    if (ev->type() != QEvent::KeyPress || !obj->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(obj);
    if (w->window() != this) return false;
    // a key a control left unhandled goes on to its parents: it was seen already
    if (ev == teclaEnCurso_ && receptorEnCurso_ && w->isAncestorOf(receptorEnCurso_)) return false;
    teclaEnCurso_ = ev;
    receptorEnCurso_ = w;
    return teclaDeFormulario(w, static_cast<QKeyEvent*>(ev));
}

bool BaseForm::teclaDeFormulario(QWidget* receptor, QKeyEvent* e)
{
    bool atendida = false;
    bool terminada = false;
    seguro([&] {
        if (keyPreview_ && FormKeyDown(e)) {
            atendida = true;
        } else {
            for (const auto& [control, manejador] : std::vector(teclasControl_)) {
                if (control == receptor && manejador && manejador(e)) {
                    atendida = true;
                    break;
                }
            }
            if (!atendida && keyPreview_ && !e->text().isEmpty() && e->text().at(0).isPrint())
                atendida = FormKeyPress(e->text());
        }
        terminada = true;
    });
    return atendida || !terminada;  // a refusal or an error ends the key
}

}  // namespace qor
