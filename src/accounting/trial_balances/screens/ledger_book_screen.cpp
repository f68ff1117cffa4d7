#include "accounting/trial_balances/screens/ledger_book_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "accounting/screens/areas_screen.h"
#include "accounting/screens/branch_screen.h"
#include "accounting/screens/chart_of_accounts_screen.h"
#include "accounting/trial_balances/ledger_book_sheet.h"
#include "accounting/trial_balances/ledger_book_text.h"
#include "accounting/trial_balances/ledger_book_values.h"
#include "accounting/trial_balances/trial_balance_values.h"
#include "core/forms/form_controls.h"
#include "core/forms/print_mode_dialog.h"
#include "core/forms/screen_registry.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"
#include "platform/report/report.h"
#include "platform/ui/dialog_service.h"

namespace qor {

TfrmRepmaybal::TfrmRepmaybal(QWidget* parent) : TfrmReporte(parent), q_(DatosCAux().IBCBDActual)
{
    setObjectName(QStringLiteral("frmRepmaybal"));
    setWindowTitle(QStringLiteral("Mayor y Balances"));
    auto* principal = new QWidget(this);
    auto* izq = new QVBoxLayout(principal);
    GbRango = nuevo<QGroupBox>(principal, "GbRango");
    GbRango->setTitle(QStringLiteral("Rango a imprimir"));
    auto* r = new QVBoxLayout(GbRango);
    cuentas = rango(GbRango, {nullptr, {}, "Edctainicial", QStringLiteral("Cuenta Inicial"), "Edctafinal",
                              QStringLiteral("Cuenta Final")},
                    [] { return pick<TPlanCuentas>(); }, true);
    r->addWidget(cuentas.panel);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Periodo"), GbRango));
    Cmbperiodoini = listaPeriodos(GbRango, "Cmbperiodoini");
    fila->addWidget(Cmbperiodoini);
    r->addLayout(fila);
    auto* filaDig = new QHBoxLayout;
    filaDig->addWidget(new QLabel(QStringLiteral("Numero de Digitos"), GbRango));
    cmbdigitos = nuevo<QComboBox>(GbRango, "cmbdigitos");
    cmbdigitos->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6")});
    cmbdigitos->setCurrentText(QStringLiteral("4"));
    filaDig->addWidget(cmbdigitos);
    r->addLayout(filaDig);
    const auto caja = [&](const char* nombre, const QString& texto) {
        auto* c = nuevo<QCheckBox>(GbRango, nombre);
        c->setText(texto);
        r->addWidget(c);
        return c;
    };
    Chkliboficial = caja("Chkliboficial", QStringLiteral("Libro Oficial"));
    chkSinCueMay = caja("chkSinCueMay", QStringLiteral("Sin cuentas Mayores"));
    chkDetallesS = caja("chkDetallesS", QStringLiteral("Detalle Debito/Credito en Saldos"));
    izq->addWidget(GbRango);
    auto* botones = new QHBoxLayout;
    for (QWidget* b : {static_cast<QWidget*>(Btnimprimir), static_cast<QWidget*>(BtnGridExcel1),
                       static_cast<QWidget*>(Btncancelar), static_cast<QWidget*>(btnFiltros)})
        botones->addWidget(b);
    izq->addLayout(botones);

    GbFiltrar = nuevo<QGroupBox>(this, "GbFiltrar");
    GbFiltrar->setTitle(QStringLiteral("Filtrar por"));
    auto* filtrar = new QVBoxLayout(GbFiltrar);
    sucursales = rango(GbFiltrar, {"Chksucur", QStringLiteral("Sucursales"), "Edsucurini", QStringLiteral("Sucursal Inicial"),
                                   "Edsucurfin", QStringLiteral("Sucursal Final")},
                       [] { return pick<TSucursal>(); }, true);
    areas = rango(GbFiltrar, {"Chkareas", QStringLiteral("Areas Administrativas"), "Edareaini",
                              QStringLiteral("Area Admin. Inicial"), "Edareafin", QStringLiteral("Area Admin. Final")},
                  [] { return pick<TAread>(); }, true);
    filtrar->addWidget(sucursales.panel);
    filtrar->addWidget(areas.panel);
    auto* todo = new QHBoxLayout(this);
    todo->addWidget(principal);
    todo->addWidget(GbFiltrar);

    ordenFoco({cuentas.ini, cuentas.fin, Cmbperiodoini, cmbdigitos, Chkliboficial, chkSinCueMay, chkDetallesS,
               sucursales.check, sucursales.ini, sucursales.fin, areas.check, areas.ini, areas.fin});
    anchos(260, 488, GbFiltrar, sucursales.check);
}

void TfrmRepmaybal::FormShow()
{
    enfocar(cuentas.ini);
}

OpcionesMayor TfrmRepmaybal::opciones() const
{
    OpcionesMayor o;
    o.ctaIni = cuentas.ini->text();
    o.ctaFin = cuentas.fin->text();
    o.periodo = Cmbperiodoini->currentIndex();
    o.digitos = cmbdigitos->currentText().toInt();
    o.detalle = chkDetallesS->isChecked();
    o.sucursales = sucursales.check->isChecked();
    o.sucIni = sucursales.ini->text();
    o.sucFin = sucursales.fin->text();
    o.areas = areas.check->isChecked();
    o.areaIni = areas.ini->text();
    o.areaFin = areas.fin->text();
    o.areaPorLinea = GlobalC().gAreaAdmMulNivel;
    return o;
}

void TfrmRepmaybal::imprimir(bool excel)
{
    Seguimiento uso(QStringLiteral("Mayor y Balance frmRepmaybal"));
    const OpcionesMayor o = opciones();
    vperiodo = QStringLiteral("%1").arg(o.periodo, 2, 10, QLatin1Char('0'));
    const SentenciaMayor s = LedgerBookQuery::principal(o);
    q_.clear();
    q_.setSql(s.sql);
    for (const auto& [nombre, valor] : s.parametros) q_.bind(nombre, valor);
    q_.open();
    uso.cerrar();
    VariablesMayor vars(o, {Chkliboficial->isChecked(), chkSinCueMay->isChecked()}, GlobalC().ganofis.toInt());
    if (excel) {
        data::QueryRecordSource filas(q_);
        LedgerBookSheet::creaExcel(filas, vars);
        return;
    }
    salidaLayout(vars, o);
}

void TfrmRepmaybal::salidaTexto(const VariablesMayor& vars, const OpcionesMayor& o)
{
    const FiltrosMayorTexto f{Chkliboficial->isChecked(), chkSinCueMay->isChecked(), o.digitos, vars.periodo(),
                              vars.sucursal(), vars.areas()};
    data::QueryRecordSource filas(q_);
    if (SettingsStore::LeeVar(QStringLiteral("GFCCONTROL")) == QLatin1String("S")) {
        LibroMayorTexto::RepmaybalVeTexto(filas, f);
        return;
    }
    const SentenciaMayor t = LedgerBookQuery::totales(o);
    db::Query q(DatosCAux().IBCBDActual);
    q.setSql(t.sql);
    for (const auto& [nombre, valor] : t.parametros) q.bind(nombre, valor);
    q.open();
    const data::QueryRecordSource fila(q);
    const auto v = [&](const char* n) { return campoFila(fila, QString::fromLatin1(n)).asFloat(); };
    LibroMayorTexto::RepmaybalTexto(filas, f, {v("SALDOANT"), v("TOTALDB"), v("TOTALCR")});
}

void TfrmRepmaybal::salidaLayout(VariablesMayor& vars, const OpcionesMayor& o)
{
    const QString archivo = o.detalle ? QStringLiteral("RepC_maybalDe.fr3") : QStringLiteral("RepC_maybal.fr3");
    const int modo = Tfrmmodoimp::elegir();
    if (modo == 2) {
        if (o.detalle)
            ui::dialogs().warning(QString::fromUtf8("Informe en Modo Texto con Detalle Debito/Crédito en Saldos NO disponible"));
        else
            salidaTexto(vars, o);
        return;
    }
    if (modo != 1) return;
    data::QueryRecordSource filas(q_);
    db::Query totales(DatosCAux().IBCBDActual);
    report::Report rep;
    rep.setDataset(QStringLiteral("Datos"), &filas);
    rep.setValueCallback([&](const QString& nombre) { return vars.valor(nombre, &filas); });
    rep.setBeforePrint([&](report::PrintEvent& e) {
        if (!e.isBand()) return;
        if (e.name == QLatin1String("ReportSummary1")) {
            const SentenciaMayor t = LedgerBookQuery::totales(o);
            totales.clear();
            totales.setSql(t.sql);
            for (const auto& [nombre, valor] : t.parametros) totales.bind(nombre, valor);
            totales.open();
            vars.leerTotales(data::QueryRecordSource(totales));
        } else if (e.name == QLatin1String("MasterData1")) {
            e.setVisible(vars.seImprime(campoFila(filas, QStringLiteral("CODIGO")).asString()));
        }
    });
    mostrarLayout(archivo, QStringLiteral("No se encuentra el archivo ") + archivo,
                  QStringLiteral("Mayor y Balance.") + archivo, rep);
}

}  // namespace qor
