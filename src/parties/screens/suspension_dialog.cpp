#include "parties/screens/suspension_dialog.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/forms/screen_registry.h"
#include "core/services/screen_openers.h"
#include "items/api/item_picker.h"
#include "parties/api/third_party_windows.h"
#include "parties/typed_entry.h"
#include "platform/db/db_error.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

// The prefixes catalogue (TPrefijo) as a picker, when the program has it.
std::optional<QString> elegirPrefijo()
{
    const menu::ScreenOpener* p = menu::pantallaRegistrada(QStringLiteral("TPrefijo"));
    auto* dialogo = p ? qobject_cast<QDialog*>(p->instance()) : nullptr;
    if (!dialogo) {
        ui::dialogs().information(kVentanaNoDisponible);
        return std::nullopt;
    }
    return pick(*dialogo);
}

// A fee as the boxes show it: "12,500.00".
QString conMiles(double valor)
{
    return QLocale(QLocale::English).toString(valor, 'f', 2);
}

}  // namespace

THistoSuspensiones::THistoSuspensiones(QWidget* parent)
    : DialogoMotivoFecha(parent, "THistoSuspensiones", QStringLiteral("Historico de Suspensiones"))
{
    GbDatos->setTitle(QStringLiteral("Datos para Suspensión o Reconexión"));
    EdLectCorte = nuevo<QLineEdit>(GbDatos, "EdLectCorte");
    anchoMinimo(EdLectCorte, 12);
    forma->addRow(QStringLiteral("Lectura de Corte"), EdLectCorte);
    MemoObserv = nuevo<QPlainTextEdit>(GbDatos, "MemoObserv");
    MemoObserv->setMaximumHeight(60);
    forma->addRow(QStringLiteral("Observaciones"), MemoObserv);
    construirFactura("GbFacturaSus", "Datos para Generar Factura de Suspensión", "EdCodprefijoSus", "btnPrefijoSus",
                     "EdArticuloSus", "BtnArticuloSus", "EdValorSus", "Valor Suspensión", EdCodprefijoSus,
                     btnPrefijoSus, EdArticuloSus, BtnArticuloSus, EdValorSus);
    construirFactura("GbFacturaRec", "Datos para Generar Factura de Reconexión", "EdcodPrefijoRec", "btnPrefijoRec",
                     "EdArticuloRec", "BtnArticuloRec", "EdvalorRec", "Valor Reconexión", EdcodPrefijoRec,
                     btnPrefijoRec, EdArticuloRec, BtnArticuloRec, EdvalorRec);
    agregarBotones();
    connect(BtnAceptar, &QPushButton::clicked, this, [this] { seguro([this] { BtnAceptarClick(); }); });
    connect(Btncancelar, &QPushButton::clicked, this, [this] { seguro([this] { BtncancelarClick(); }); });
    encadenar();
}

void THistoSuspensiones::construirFactura(const char* nombre, const char* titulo, const char* prefijo,
                                          const char* botonPrefijo, const char* articulo, const char* botonArticulo,
                                          const char* valor, const char* tituloValor, QLineEdit*& edPrefijo,
                                          QToolButton*& btPrefijo, QLineEdit*& edArticulo, QToolButton*& btArticulo,
                                          QLineEdit*& edValor)
{
    auto* g = nuevo<QGroupBox>(this, nombre);
    g->setTitle(QString::fromUtf8(titulo));
    raiz->addWidget(g);
    auto* f = new QFormLayout(g);
    const auto codigo = [&](const char* n, const char* b, const QString& rotulo, QToolButton*& boton,
                            std::function<std::optional<QString>(const QString&)> elegir) {
        QHBoxLayout* fila = nullptr;
        QLineEdit* e = edicionEnFila(g, n, fila);
        anchoMinimo(e, 10);
        boton = botonPlano(g, b, QStringLiteral("…"), QStringLiteral("Buscar (Espacio)"));
        fila->addWidget(boton);
        fila->addStretch(1);
        f->addRow(rotulo, e->parentWidget());
        const auto buscar = [this, e, elegir] {
            const std::optional<QString> c = elegir(e->text().trimmed());
            enfocar(e);
            if (c && !c->isEmpty()) e->setText(*c);
        };
        connect(boton, &QToolButton::clicked, this, [buscar] { seguro(buscar); });
        alEspacio(e, buscar);
        return e;
    };
    edPrefijo = codigo(prefijo, botonPrefijo, QStringLiteral("Prefijo"), btPrefijo,
                       [](const QString&) { return elegirPrefijo(); });
    edArticulo = codigo(articulo, botonArticulo, QString::fromUtf8("Cód. Artículo"), btArticulo,
                        [](const QString& c) { return elegirArticulo(c, QStringLiteral("F")); });
    edValor = nuevo<QLineEdit>(g, valor);
    anchoMinimo(edValor, 14);
    edValor->setAlignment(Qt::AlignRight);
    f->addRow(QString::fromUtf8(tituloValor), edValor);
    QLineEdit* e = edValor;
    alEntrar(e, [e] { e->setText(e->text().remove(QLatin1Char(','))); });
    alSalir(e, [e] {
        seguro([e] {
            const std::optional<double> v = numeroTecleado(QString(e->text()).remove(QLatin1Char(',')));
            if (!v) throw db::DbError(QStringLiteral("'") + e->text() + QStringLiteral("' no es un valor numérico válido"));
            e->setText(conMiles(*v));
        });
    });
}

void THistoSuspensiones::encadenar()
{
    const QWidget* const orden[] = {EdtFecha,      EdMotivo,        EdLectCorte,   MemoObserv, EdCodprefijoSus,
                                    EdArticuloSus, EdValorSus,      EdcodPrefijoRec, EdArticuloRec, EdvalorRec,
                                    BtnAceptar};
    for (std::size_t i = 0; i + 1 < std::size(orden); ++i) {
        auto* control = const_cast<QWidget*>(orden[i]);
        QWidget* siguiente = const_cast<QWidget*>(orden[i + 1]);
        const bool memo = control == MemoObserv;
        alTeclear(control, [this, siguiente, memo](QKeyEvent* e) {
            switch (e->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (memo && MemoObserv->textCursor().position() != 0) return false;
                enfocar(siguiente);
                return true;
            case Qt::Key_Escape: enfocar(Btncancelar); return true;
            default: return false;
            }
        });
    }
}

void THistoSuspensiones::FormShow()
{
    prepararMotivoFecha();
    GbDatos->setTitle(vsuspendido ? QStringLiteral("Suspender") : QStringLiteral("Reinstalar"));
    const UltimaSuspension u = SubscriberSuspension::ultima(vterid.toInt());
    lblinformativo->setText(u.informacion);
    const CargosSuspension c = SubscriberSuspension::leerCargos();
    EdCodprefijoSus->setText(c.suspension.prefijo);
    EdArticuloSus->setText(c.suspension.articulo);
    EdValorSus->setText(c.suspension.valor);
    EdcodPrefijoRec->setText(c.reconexion.prefijo);
    EdArticuloRec->setText(c.reconexion.articulo);
    EdvalorRec->setText(c.reconexion.valor);
    EdLectCorte->setText(u.lectura);
    MemoObserv->setPlainText(u.observacion);
}

CargosSuspension THistoSuspensiones::cargos() const
{
    return {{EdCodprefijoSus->text(), EdArticuloSus->text(), EdValorSus->text()},
            {EdcodPrefijoRec->text(), EdArticuloRec->text(), EdvalorRec->text()}};
}

void THistoSuspensiones::BtnAceptarClick()
{
    const CargosSuspension c = cargos();
    SubscriberSuspension::grabarCargos(c);
    if (!motivoElegido()) return;
    const std::optional<QDate> fecha = fechaElegida();
    if (!fecha) return;
    const AccionSuspension accion{.terid = vterid.toInt(),
                                  .suspender = vsuspendido,
                                  .fecha = *fecha,
                                  .motivo = EdMotivo->text().trimmed(),
                                  .lectura = EdLectCorte->text(),
                                  .observacion = MemoObserv->toPlainText()};
    if (ui::dialogs().confirm(QStringLiteral("Desea ") + accion.palabra() + QStringLiteral(" el Tercero"))) {
        if (!SubscriberSuspension::registrar(accion)) return;
        if (mostrarAccion) mostrarAccion(accion);
    } else if (restaurarCasilla) {
        restaurarCasilla();
    }
    if (ui::dialogs().confirm(QStringLiteral("Desea Generar Factura para ") + accion.palabra())) {
        try {
            SubscriberSuspension::facturar(accion, vsuspendido ? c.suspension : c.reconexion);
            if (guardarTercero) guardarTercero();
        } catch (const db::DbError& e) {
            ui::dialogs().error(e.text());
        }
    }
    close();
}

void THistoSuspensiones::BtncancelarClick()
{
    if (restaurarCasilla) restaurarCasilla();
    close();
}

TObservHistoSusp::TObservHistoSusp(QWidget* parent) : BaseForm(parent)
{
    setObjectName(QStringLiteral("TObservHistoSusp"));
    setWindowTitle(QString::fromUtf8("Observación de Suspensión"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = nuevo<QGroupBox>(this, "GbObservacion");
    raiz->addWidget(g);
    auto* v = new QVBoxLayout(g);
    v->addWidget(etiqueta(g, "lblObservaciones", QStringLiteral("Observaciones")));
    MemoObserv = nuevo<QPlainTextEdit>(g, "MemoObserv");
    v->addWidget(MemoObserv);
    filaAceptarCancelar(this, raiz, BtnAceptar, BtnCancelar, "BtnCancelar");
    resize(420, 220);
    connect(BtnAceptar, &QPushButton::clicked, this, [this] { seguro([this] { BtnAceptarClick(); }); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { close(); });
}

void TObservHistoSusp::FormShow()
{
    const auto [histosuspid, observacion] = SubscriberSuspension::ultimaObservacion(terid);
    histosuspid_ = histosuspid;
    MemoObserv->setPlainText(observacion);
    enfocar(MemoObserv);
}

void TObservHistoSusp::BtnAceptarClick()
{
    if (terid != 0 && histosuspid_ != 0) {
        SubscriberSuspension::editarObservacion(histosuspid_, MemoObserv->toPlainText());
        if (alGuardar) alGuardar();
    }
    close();
}

}  // namespace qor
