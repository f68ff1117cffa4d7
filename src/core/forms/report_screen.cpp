#include "core/forms/report_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/forms/form_controls.h"
#include "core/lib/report_filters.h"
#include "core/print/report_loading.h"
#include "core/services/audit_log.h"
#include "core/session/global_c.h"
#include "platform/report/layout_lookup.h"
#include "platform/report/report.h"
#include "platform/report/report_error.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

TfrmReporte::TfrmReporte(QWidget* parent) : BaseForm(parent)
{
    Btnimprimir = nuevo<QPushButton>(this, "Btnimprimir");
    Btnimprimir->setText(QStringLiteral("&Imprimir"));
    Btnimprimir->setToolTip(QStringLiteral("Imprimir"));
    BtnGridExcel1 = nuevo<QPushButton>(this, "BtnGridExcel1");
    BtnGridExcel1->setText(QStringLiteral("Excel"));
    BtnGridExcel1->setToolTip(QStringLiteral("Excel"));
    Btncancelar = nuevo<QPushButton>(this, "Btncancelar");
    Btncancelar->setText(QStringLiteral("&Cancelar"));
    btnFiltros = nuevo<QToolButton>(this, "btnFiltros");
    btnFiltros->setText(QStringLiteral(">>"));
    connect(Btnimprimir, &QPushButton::clicked, this, [this] { BtnimprimirClick(Btnimprimir); });
    connect(BtnGridExcel1, &QPushButton::clicked, this, [this] { BtnimprimirClick(BtnGridExcel1); });
    connect(Btncancelar, &QPushButton::clicked, this, [this] { reject(); });
    connect(btnFiltros, &QToolButton::clicked, this, [this] { btnFiltrosClick(); });
}

void TfrmReporte::BtnimprimirClick(QPushButton* boton)
{
    const bool excel = boton && boton->toolTip() == QLatin1String("Excel");
    seguro([&] { imprimir(excel); });
}

bool TfrmReporte::FormKeyDown(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Escape) return false;
    Btncancelar->click();
    return true;
}

void TfrmReporte::ordenFoco(std::vector<QWidget*> controles)
{
    orden_ = std::move(controles);
    for (QWidget* w : orden_)
        alTeclear(w, [this, w](QKeyEvent* k) {
            if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
            enfocar(siguienteFiltro(w));
            return true;
        });
}

QWidget* TfrmReporte::siguienteFiltro(QWidget* desde) const
{
    auto it = std::find(orden_.begin(), orden_.end(), desde);
    if (it != orden_.end()) ++it;
    for (; it != orden_.end(); ++it)
        if ((*it)->isEnabled() && (*it)->isVisibleTo(this)) return *it;
    return Btnimprimir;
}

void TfrmReporte::selector(QLineEdit* edicion, QToolButton* boton, const SelectorCodigo& elegir,
                           const QString& sinSelector)
{
    if (!elegir) {
        boton->setEnabled(false);
        boton->setToolTip(sinSelector);
        boton->setProperty("sinSelector", true);
        return;
    }
    const auto abrir = [this, edicion, elegir] {
        const std::optional<QString> codigo = elegir();
        activateWindow();
        enfocar(edicion);
        if (codigo && !codigo->isEmpty()) edicion->setText(*codigo);
    };
    connect(boton, &QToolButton::clicked, this, abrir);
    alEspacio(edicion, abrir);
}

TfrmReporte::Rango TfrmReporte::rango(QWidget* padre, const TextosRango& t, const SelectorCodigo& elegir,
                                      bool copiaAlSalir, const QString& sinSelector)
{
    Rango r;
    r.panel = new QWidget(padre);
    auto* g = new QGridLayout(r.panel);
    g->setContentsMargins(0, 0, 0, 0);
    int fila = 0;
    if (t.check) {
        r.check = nuevo<QCheckBox>(r.panel, t.check);
        r.check->setText(t.titulo);
        g->addWidget(r.check, fila++, 0, 1, 3);
    }
    const auto linea = [&](const char* nombre, const QString& titulo, QLineEdit*& e, QToolButton*& b) {
        g->addWidget(new QLabel(titulo, r.panel), fila, 0);
        e = nuevo<QLineEdit>(r.panel, nombre);
        enMayusculas(e);
        anchoMinimo(e, 10);
        g->addWidget(e, fila, 1);
        b = nuevo<QToolButton>(r.panel, (QByteArray("Btn") + nombre).constData());
        b->setText(QStringLiteral("..."));
        g->addWidget(b, fila++, 2);
        selector(e, b, elegir, sinSelector);
    };
    linea(t.ini, t.tituloIni, r.ini, r.bIni);
    linea(t.fin, t.tituloFin, r.fin, r.bFin);
    r.fin->setText(QStringLiteral("ZZ"));
    if (r.check) {
        const auto aplicar = [this, r](bool marcado) {
            if (!marcado) {
                r.ini->clear();
                r.fin->setText(QStringLiteral("ZZ"));
            }
            for (QWidget* w : {static_cast<QWidget*>(r.ini), static_cast<QWidget*>(r.fin)}) w->setEnabled(marcado);
            for (QToolButton* b : {r.bIni, r.bFin}) b->setEnabled(marcado && !b->property("sinSelector").toBool());
            if (marcado) enfocar(r.ini);
        };
        aplicar(false);
        connect(r.check, &QCheckBox::toggled, this, aplicar);
    }
    if (copiaAlSalir)
        alSalir(r.ini, [r] {
            if (!r.ini->text().isEmpty()) r.fin->setText(r.ini->text());
        });
    return r;
}

QLineEdit* TfrmReporte::edicionFecha(QWidget* padre, const char* nombre)
{
    auto* e = nuevo<QLineEdit>(padre, nombre);
    e->setInputMask(ui::inputMaskFromEditMask(QStringLiteral("!99/99/9999;1;_")));
    return e;
}

QComboBox* TfrmReporte::listaPeriodos(QWidget* padre, const char* nombre)
{
    auto* c = nuevo<QComboBox>(padre, nombre);
    c->addItems(periodosDeReporte());
    c->setCurrentIndex(std::clamp(GlobalC().gperiodo.toInt(), 0, 13));
    return c;
}

void TfrmReporte::anchos(int angosto, int ancho, QWidget* avanzado, QWidget* primero)
{
    angosto_ = angosto;
    anchoAmplio_ = ancho;
    avanzado_ = avanzado;
    primeroAvanzado_ = primero;
    ancho_ = false;
    avanzado_->setVisible(false);
    setFixedWidth(angosto_);
    centrar();
}

void TfrmReporte::btnFiltrosClick()
{
    ancho_ = !ancho_;
    avanzado_->setVisible(ancho_);
    btnFiltros->setText(ancho_ ? QStringLiteral("<<") : QStringLiteral(">>"));
    setFixedWidth(ancho_ ? anchoAmplio_ : angosto_);
    centrar();
    if (ancho_ && primeroAvanzado_) enfocar(primeroAvanzado_);
}

void TfrmReporte::rechazar(const QString& mensaje, QWidget* control)
{
    ui::dialogs().warning(mensaje);
    if (control) enfocar(control);
}

bool TfrmReporte::mostrarLayout(const QString& archivo, const QString& mensajeFalta, const QString& titulo,
                                report::Report& rep, const QString& prefijoError)
{
    const QString ruta = report::findLayoutFile(archivo, {ReportLoading::carpetaEspecificos()});
    if (ruta.isEmpty()) {
        ui::dialogs().warning(mensajeFalta);
        return false;
    }
    try {
        rep.loadFromFile(ruta);
        rep.setTitle(titulo);
        rep.showPreview();
    } catch (const report::ReportError& e) {
        ui::dialogs().error(prefijoError + e.text());
        return false;
    }
    return true;
}

TfrmReporte::Seguimiento::Seguimiento(const QString& texto) : id_(AuditLog::AddLogSeg(QString(), texto)) {}

void TfrmReporte::Seguimiento::cerrar()
{
    if (!id_.isEmpty()) AuditLog::AddLogSeg(id_, QString());
    id_.clear();
}

}  // namespace qor
