#include "accounting/screens/cost_centres_screen.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "accounting/datos_c.h"
#include "accounting/screens/chart_of_accounts_screen.h"
#include "core/forms/screen_registry.h"
#include "core/services/master_save_protocol.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

using data::NavButton;

namespace {

data::Dataset& centros()
{
    return DatosC().TCentros;
}

QString nombreCuenta(const QString& codigo)
{
    return RecordWriter::Lockup(codigo.trimmed(), QStringLiteral("PLANCUENTAS"), QStringLiteral("CODIGO"),
                                QStringLiteral("NOMBRE"));
}

}  // namespace

TCentros::TCentros(QWidget* parent) : TfrmMaestra(parent)
{
    setObjectName(QStringLiteral("TCentros"));
    setWindowTitle(QStringLiteral("Centros de Costos"));
    data::Dataset& ds = centros();
    enMayusculas(EdCampo1);
    DBDescrip = nuevo<ui::DBEdit>(pnFicha, "DBDescrip");
    DBDescrip->setField(&ds, QStringLiteral("DESCRIP"));
    enMayusculas(DBDescrip);
    agregarCampo(QStringLiteral("Descripción"), DBDescrip);

    GbPatrimonio = nuevo<QGroupBox>(pnFicha, "GbPatrimonio");
    GbPatrimonio->setTitle(QStringLiteral("Cuenta de Patrimonio "));
    auto* forma = new QFormLayout(GbPatrimonio);
    Edctautilcc = entradaCuenta(GbPatrimonio, "Edctautilcc", "BtnCtaUtilcc", "lbctautilcc", &BtnCtaUtilcc, &lbctautilcc,
                                &TCentros::BtnCtaUtilccClick);
    forma->addRow(QStringLiteral("Utilidad "), Edctautilcc->parentWidget());
    Edctaperejecc = entradaCuenta(GbPatrimonio, "Edctaperejecc", "Btnctaperejecc", "lbctaperejecc", &Btnctaperejecc,
                                  &lbctaperejecc, &TCentros::BtnctaperejeccClick);
    forma->addRow(QStringLiteral("Pérdida"), Edctaperejecc->parentWidget());
    static_cast<QFormLayout*>(pnFicha->layout())->addRow(GbPatrimonio);
    alSalir(Edctautilcc, [this] { EdctautilccExit(); });
    alSalir(Edctaperejecc, [this] { EdctaperejeccExit(); });

    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("NRO"),
              .consultaBase = QStringLiteral("SELECT * FROM Centros"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("NRO")},
                            {QStringLiteral("Descripción"), QStringLiteral("DESCRIP")}},
              .columnas = {{QStringLiteral("NRO"), QStringLiteral("Código"), 90},
                           {QStringLiteral("DESCRIP"), QStringLiteral("Descripción"), 300}},
              .permisos = {QStringLiteral("051"), QStringLiteral("052"), QStringLiteral("054"), QStringLiteral("056")},
              .campoRespuesta = QStringLiteral("NRO")});
    duena_.poseer(ds);
    duena_.alRefrescar(QStringLiteral("Actualizalockup"), [this] { Actualizalockup(); });
    Actualizalockup();
}

QLineEdit* TCentros::entradaCuenta(QWidget* parent, const char* nombre, const char* boton, const char* etiquetaNombre,
                                   QToolButton** btn, QLabel** lb, void (TCentros::*elegir)())
{
    QHBoxLayout* l = nullptr;
    auto* e = edicionEnFila(parent, nombre, l);
    QWidget* fila = e->parentWidget();
    *btn = botonPlano(fila, boton, QStringLiteral("…"), QStringLiteral("Buscar (Espacio)"));
    connect(*btn, &QToolButton::clicked, this, [this, elegir] { seguro([this, elegir] { (this->*elegir)(); }); });
    l->addWidget(*btn);
    *lb = etiqueta(fila, etiquetaNombre, {});
    l->addWidget(*lb, 1);
    agregarCampoSinFila(e);
    alEspacio(e, [this, elegir] { (this->*elegir)(); });
    return e;
}

// --- Account entries -----------------------------------------------------------------------

void TCentros::Actualizalockup()
{
    for (QLineEdit* e : {Edctautilcc, Edctaperejecc}) e->clear();
    for (QLabel* l : {lbctautilcc, lbctaperejecc}) l->clear();
    data::Dataset& ds = centros();
    if (!ds.active() || ds.isEmpty()) return;
    const std::pair<const char*, std::pair<QLineEdit*, QLabel*>> cuentas[] = {
        {"CTAUTILCC", {Edctautilcc, lbctautilcc}}, {"CTAPEREJECC", {Edctaperejecc, lbctaperejecc}}};
    for (const auto& [columna, controles] : cuentas) {
        const QString pucid = ds.field(QString::fromLatin1(columna)).asString();
        if (pucid.isEmpty()) continue;
        controles.first->setText(RecordWriter::Lockup(pucid, QStringLiteral("PLANCUENTAS"), QStringLiteral("PUCID"),
                                                      QStringLiteral("CODIGO")));
        controles.second->setText(RecordWriter::Lockup(pucid, QStringLiteral("PLANCUENTAS"), QStringLiteral("PUCID"),
                                                       QStringLiteral("NOMBRE")));
    }
}

void TCentros::EdctautilccExit()
{
    lbctautilcc->setText(nombreCuenta(Edctautilcc->text()));
}

void TCentros::EdctaperejeccExit()
{
    lbctaperejecc->setText(nombreCuenta(Edctaperejecc->text()));
}

void TCentros::elegirCuenta(QLineEdit* entrada, QLabel* nombre)
{
    GlobalC().gexporta.clear();
    if (const std::optional<QString> codigo = pick<TPlanCuentas>()) {
        entrada->setText(*codigo);
        nombre->setText(nombreCuenta(*codigo));
    }
    enfocar(entrada);
}

void TCentros::BtnCtaUtilccClick()
{
    elegirCuenta(Edctautilcc, lbctautilcc);
}

void TCentros::BtnctaperejeccClick()
{
    elegirCuenta(Edctaperejecc, lbctaperejecc);
}

// --- List, search and navigator ------------------------------------------------------------

void TCentros::bbtnBuscarClick()
{
    TfrmMaestra::bbtnBuscarClick();
    Actualizalockup();
}

void TCentros::btnListaClick()
{
    TfrmMaestra::btnListaClick();
    Actualizalockup();
}

void TCentros::DBNavigatorBeforeAction(NavButton b)
{
    if (b == NavButton::Delete && esRegistroSistema(EdCampo1->text())) {
        ui::dialogs().information(kRegistroSistema);
        data::silentAbort();
    }
    TfrmMaestra::DBNavigatorBeforeAction(b);
}

void TCentros::DBNavigatorClick(NavButton b)
{
    TfrmMaestra::DBNavigatorClick(b);
    if (b == NavButton::Insert) {
        EdCampo1->setReadOnly(false);
        for (QLineEdit* e : {Edctautilcc, Edctaperejecc}) e->clear();
        for (QLabel* l : {lbctautilcc, lbctaperejecc}) l->clear();
        return;
    }
    if (b == NavButton::Edit) {
        const bool sistema = esRegistroSistema(EdCampo1->text());
        EdCampo1->setReadOnly(sistema);
        if (sistema) enfocar(DBDescrip);
        return;
    }
    EdCampo1->setReadOnly(false);
    Actualizalockup();
}

}  // namespace qor
