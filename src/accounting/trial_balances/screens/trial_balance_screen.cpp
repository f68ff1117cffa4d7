#include "accounting/trial_balances/screens/trial_balance_screen.h"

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
#include "accounting/screens/cost_centres_screen.h"
#include "accounting/trial_balances/trial_balance_sheet.h"
#include "accounting/trial_balances/trial_balance_text.h"
#include "accounting/trial_balances/trial_balance_values.h"
#include "accounting/trial_balances/trial_balance_windows.h"
#include "core/forms/form_controls.h"
#include "core/forms/print_mode_dialog.h"
#include "core/forms/screen_registry.h"
#include "core/lib/conversion_error.h"
#include "core/lib/report_filters.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "parties/api/third_party_picker.h"
#include "platform/data/record_source.h"
#include "platform/report/report.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

QCheckBox* opcion(QWidget* padre, QVBoxLayout* l, const char* nombre, const QString& texto)
{
    auto* c = nuevo<QCheckBox>(padre, nombre);
    c->setText(texto);
    l->addWidget(c);
    return c;
}

// Checking the box unchecks the others.
void excluye(QCheckBox* caja, std::initializer_list<QCheckBox*> otras)
{
    QObject::connect(caja, &QCheckBox::toggled, caja, [otras = std::vector<QCheckBox*>(otras)](bool marcado) {
        if (marcado)
            for (QCheckBox* o : otras) o->setChecked(false);
    });
}

}  // namespace

TfrmRepbalcoFec::TfrmRepbalcoFec(QWidget* parent) : TfrmReporte(parent), q_(DatosCAux().IBCBDActual)
{
    setObjectName(QStringLiteral("frmRepbalcoFec"));
    setWindowTitle(QString::fromUtf8("Balance de Comprobación"));
    auto* principal = new QWidget(this);
    auto* izq = new QVBoxLayout(principal);

    cuentas = rango(principal, {nullptr, {}, "Edctainicial", QStringLiteral("Cuenta Inicial"), "Edctafinal",
                                QStringLiteral("Cuenta Final")},
                    [] { return pick<TPlanCuentas>(); });
    izq->addWidget(cuentas.panel);

    GbPeriodos = nuevo<QGroupBox>(principal, "GbPeriodos");
    auto* per = new QHBoxLayout(GbPeriodos);
    Cmbperiodoini = listaPeriodos(GbPeriodos, "Cmbperiodoini");
    Cmbperiodofinal = listaPeriodos(GbPeriodos, "Cmbperiodofinal");
    per->addWidget(new QLabel(QStringLiteral("Periodo Inicial"), GbPeriodos));
    per->addWidget(Cmbperiodoini);
    per->addWidget(new QLabel(QStringLiteral("Periodo Final"), GbPeriodos));
    per->addWidget(Cmbperiodofinal);
    izq->addWidget(GbPeriodos);
    PnFechas = new QWidget(principal);
    auto* fechas = new QHBoxLayout(PnFechas);
    fechas->setContentsMargins(0, 0, 0, 0);
    Edfechaini = edicionFecha(PnFechas, "Edfechaini");
    Edfechafin = edicionFecha(PnFechas, "Edfechafin");
    fechas->addWidget(new QLabel(QStringLiteral("Fecha Inicial"), PnFechas));
    fechas->addWidget(Edfechaini);
    fechas->addWidget(new QLabel(QStringLiteral("Fecha Final"), PnFechas));
    fechas->addWidget(Edfechafin);
    izq->addWidget(PnFechas);
    const auto [desde, hasta] = fechasDelPeriodo(GlobalC().gperiodo, GlobalC().ganofis.toInt());
    Edfechaini->setText(desde.toString(QStringLiteral("dd/MM/yyyy")));
    Edfechafin->setText(hasta.toString(QStringLiteral("dd/MM/yyyy")));

    auto* filaDig = new QHBoxLayout;
    filaDig->addWidget(new QLabel(QStringLiteral("Digitos"), principal));
    Eddigitos = nuevo<QLineEdit>(principal, "Eddigitos");
    Eddigitos->setText(QStringLiteral("16"));
    filaDig->addWidget(Eddigitos);
    izq->addLayout(filaDig);

    terceros = rango(principal, {"Chkterceros", QStringLiteral("Con Terceros"), "Edterini",
                                 QStringLiteral("Tercero Inicial"), "Edterfin", QStringLiteral("Tercero Final")},
                     [] { return elegirTercero(); }, true);
    izq->addWidget(terceros.panel);
    chkMostrarNit = nuevo<QCheckBox>(principal, "chkMostrarNit");
    chkMostrarNit->setText(QStringLiteral("Mostrar por NIT"));
    izq->addWidget(chkMostrarNit);
    auto* botones = new QHBoxLayout;
    botones->addWidget(Btnimprimir);
    botones->addWidget(BtnGridExcel1);
    botones->addWidget(Btncancelar);
    botones->addWidget(btnFiltros);
    izq->addLayout(botones);
    izq->addStretch();

    auto* der = new QWidget(this);
    auto* derL = new QVBoxLayout(der);
    GbFiltrar = nuevo<QGroupBox>(der, "GbFiltrar");
    GbFiltrar->setTitle(QStringLiteral("Filtrar por"));
    auto* filtrar = new QVBoxLayout(GbFiltrar);
    sucursales = rango(GbFiltrar, {"Chksucur", QStringLiteral("Sucursales"), "Edsucurini", QStringLiteral("Sucursal Inicial"),
                                   "Edsucurfin", QStringLiteral("Sucursal Final")},
                       [] { return pick<TSucursal>(); }, true);
    areas = rango(GbFiltrar, {"Chkareas", QStringLiteral("Areas Administrativas"), "Edareaini",
                              QStringLiteral("Area Admin. Inicial"), "Edareafin", QStringLiteral("Area Admin. Final")},
                  [] { return pick<TAread>(); }, true);
    centros = rango(GbFiltrar, {"Chkcc", QStringLiteral("Centros de Costo"), "Edcentroini",
                                QStringLiteral("Centro C. Inicial"), "Edcentrofin", QStringLiteral("Centro C. Final")},
                    [] { return pick<TCentros>(); });
    for (const Rango* r : {&sucursales, &areas, &centros}) filtrar->addWidget(r->panel);
    derL->addWidget(GbFiltrar);
    GbOpciones = nuevo<QGroupBox>(der, "GbOpciones");
    GbOpciones->setTitle(QStringLiteral("Opciones"));
    auto* op = new QVBoxLayout(GbOpciones);
    Chkorden = opcion(GbOpciones, op, "Chkorden", QString::fromUtf8("Orden alfabético de terceros"));
    Chksaldosdif = opcion(GbOpciones, op, "Chksaldosdif", QStringLiteral("Solo saldos diferentes a su naturaleza"));
    ChkAuxsinm = opcion(GbOpciones, op, "ChkAuxsinm", QStringLiteral("Imprimir Auxiliares sin Movimiento"));
    chktersaldo = opcion(GbOpciones, op, "chktersaldo", QStringLiteral("Solo terceros con saldo"));
    chkceros = opcion(GbOpciones, op, "chkceros", QStringLiteral("No Mostrar cuentas saldo cero"));
    chkCentros = opcion(GbOpciones, op, "chkCentros", QStringLiteral("Mostrar Centros de Costos"));
    chkCentros->setEnabled(false);
    ChkFiscal = opcion(GbOpciones, op, "ChkFiscal", QStringLiteral("Informe Fiscal"));
    ChkNoIncCierre = opcion(GbOpciones, op, "ChkNoIncCierre", QStringLiteral("No Incluir Periodo de Cierre"));
    op->addWidget(new QLabel(QStringLiteral("Titulo"), GbOpciones));
    EdTitulo = nuevo<QLineEdit>(GbOpciones, "EdTitulo");
    op->addWidget(EdTitulo);
    derL->addWidget(GbOpciones);

    auto* todo = new QHBoxLayout(this);
    todo->addWidget(principal);
    todo->addWidget(der);

    // at most one of the detail by third party, by cost centre and the nature filter
    excluye(terceros.check, {chkCentros, Chksaldosdif});
    excluye(Chksaldosdif, {terceros.check, chkCentros});
    excluye(chkCentros, {terceros.check, chktersaldo, Chksaldosdif});
    excluye(chktersaldo, {chkCentros});
    connect(centros.check, &QCheckBox::clicked, this, [this] {
        chkCentros->setEnabled(centros.check->isChecked());
        chkCentros->setChecked(false);
    });

    ordenFoco({cuentas.ini, cuentas.fin, Cmbperiodoini, Cmbperiodofinal, Edfechaini, Edfechafin, Eddigitos,
               terceros.check, terceros.ini, terceros.fin, chkMostrarNit, sucursales.check, sucursales.ini,
               sucursales.fin, areas.check, areas.ini, areas.fin, centros.check, centros.ini, centros.fin, Chkorden,
               Chksaldosdif, ChkAuxsinm, chktersaldo, chkceros, chkCentros, ChkFiscal, EdTitulo});
    anchos(260, 501, der, sucursales.check);
    gtiturepbalco = BalanceTexto::tituloTexto();
}

TfrmRepbalcoFec::~TfrmRepbalcoFec() = default;

void TfrmRepbalcoFec::FormShow()
{
    const bool fechas = porFechas();
    setWindowTitle(fechas ? QString::fromUtf8("Balance de Comprobación entre Fechas")
                          : QString::fromUtf8("Balance de Comprobación"));
    GbPeriodos->setVisible(!fechas);
    PnFechas->setVisible(fechas);
    enfocar(cuentas.ini);
}

QWidget* TfrmRepbalcoFec::siguienteFiltro(QWidget* desde) const
{
    if (desde == terceros.check && !terceros.check->isChecked())
        return btnFiltros->text() == QLatin1String("<<") ? static_cast<QWidget*>(sucursales.check) : Btnimprimir;
    return TfrmReporte::siguienteFiltro(desde);
}

OpcionesBalance TfrmRepbalcoFec::opciones() const
{
    const TGlobalC& g = GlobalC();
    OpcionesBalance o;
    o.porFechas = porFechas();
    o.fechaIni = fechaDeFiltro(Edfechaini->text()).value_or(QDate());
    o.fechaFin = fechaDeFiltro(Edfechafin->text()).value_or(QDate());
    o.periodoIni = Cmbperiodoini->currentIndex();
    o.periodoFin = Cmbperiodofinal->currentIndex();
    o.periodoActual = g.gperiodo;
    o.anoFiscal = g.ganofis.toInt();
    o.sucursalActual = g.gsucursal;
    o.areaPorLinea = g.gAreaAdmMulNivel;
    o.ctaIni = cuentas.ini->text().trimmed();
    o.ctaFin = cuentas.fin->text().trimmed();
    o.digitos = Eddigitos->text().trimmed().toInt();
    o.conTerceros = terceros.check->isChecked();
    o.terIni = terceros.ini->text().trimmed();
    o.terFin = terceros.fin->text().trimmed();
    o.sucursales = sucursales.check->isChecked();
    o.sucIni = sucursales.ini->text().trimmed();
    o.sucFin = sucursales.fin->text().trimmed();
    o.areas = areas.check->isChecked();
    o.areaIni = areas.ini->text().trimmed();
    o.areaFin = areas.fin->text().trimmed();
    o.centros = centros.check->isChecked();
    o.cenIni = centros.ini->text().trimmed();
    o.cenFin = centros.fin->text().trimmed();
    o.ordenAlfabetico = Chkorden->isChecked();
    o.saldosDif = Chksaldosdif->isChecked();
    o.auxSinMov = ChkAuxsinm->isChecked();
    o.terSaldo = chktersaldo->isChecked();
    o.sinCeros = chkceros->isChecked();
    o.mostrarCentros = chkCentros->isChecked();
    o.fiscal = ChkFiscal->isChecked();
    o.noIncCierre = ChkNoIncCierre->isChecked();
    return o;
}

bool TfrmRepbalcoFec::leerFiltros(OpcionesBalance& o)
{
    try {
        strToInt(Eddigitos->text());
    } catch (const ConversionError& e) {
        rechazar(e.text(), Eddigitos);
        return false;
    }
    o = opciones();
    if (o.porFechas && !TrialBalanceQuery::pidePeriodoEspecial(o)) {
        for (QLineEdit* e : {Edfechaini, Edfechafin}) {
            if (fechaVacia(e->text())) {
                ui::dialogs().message(e == Edfechaini ? QStringLiteral(" Debe Digitar la Fecha Inicial ")
                                                      : QStringLiteral(" Debe Digitar la Fecha Final "));
                enfocar(e);
                return false;
            }
            if (!fechaDeFiltro(e->text())) {
                rechazar(fechaNoValida(e->text()), e);
                return false;
            }
        }
    }
    if (const auto falla = TrialBalanceQuery::validar(o)) {
        rechazar(falla->mensaje, findChild<QWidget*>(falla->control));
        return false;
    }
    // in date mode in the opening or closing period only that period prints; No prints nothing
    if (TrialBalanceQuery::pidePeriodoEspecial(o) &&
        !ui::dialogs().confirm(TrialBalanceQuery::preguntaPeriodoEspecial(o)))
        return false;
    return true;
}

void TfrmRepbalcoFec::imprimir(bool excel)
{
    OpcionesBalance o;
    if (!leerFiltros(o)) return;
    Seguimiento uso(QStringLiteral("Balance de Comprobacion"));
    const SentenciaBalance s = TrialBalanceWindows::abrir(q_, o);
    vsentenciatxt = s.sql;
    uso.cerrar();

    const VariablesBalance vars(o, {Edfechaini->text(), Edfechafin->text(), Eddigitos->text().trimmed(),
                                    EdTitulo->text(), chkMostrarNit->isChecked()});
    data::QueryRecordSource filas(q_);
    const TotalesBalance t = vars.totales(filas);
    vtotsalant = t.saldoAnt;
    vtotdb = t.debito;
    vtotcr = t.credito;
    vtotnuevsal = t.nuevoSaldo;
    if (excel) {
        TrialBalanceSheet::creaExcel(filas, vars, s.forma, chkMostrarNit->isChecked());
        return;
    }
    switch (Tfrmmodoimp::elegir()) {
    case 1:
        salidaLayout(vars, s.forma);
        break;
    case 2:
        salidaTexto(vars, [o]() mutable {
            o.saldosDif = o.mostrarCentros = o.conTerceros = false;
            return TrialBalanceQuery::construir(o);
        });
        break;
    default:
        break;
    }
}

void TfrmRepbalcoFec::correr(const SentenciaBalance& s)
{
    vsentenciatxt = s.sql;
    q_.clear();
    q_.setSql(s.sql);
    for (const auto& [nombre, valor] : s.parametros) q_.bind(nombre, valor);
    q_.open();
}

void TfrmRepbalcoFec::salidaTexto(const VariablesBalance& vars, const std::function<SentenciaBalance()>& simple)
{
    const FiltrosBalanceTexto f{Edfechaini->text(),
                                Edfechafin->text(),
                                vars.sucursal(),
                                BalanceTexto::textoAreas(areas.check->isChecked(), areas.ini->text(), areas.fin->text()),
                                centros.check->isChecked() ? std::optional<QString>(vars.centros()) : std::nullopt,
                                Chksaldosdif->isChecked(),
                                gtiturepbalco};
    data::QueryRecordSource filas(q_);
    if (SettingsStore::LeeVar(QStringLiteral("GFCCONTROL")) != QLatin1String("S")) {
        if (terceros.check->isChecked())
            BalanceTexto::RepBalcoTerTexto(filas, f);
        else
            BalanceTexto::RepBalcoTexto(filas, f);
        return;
    }
    correr(simple());
    BalanceTexto::RepBalCoVeTexto(filas, f);
}

void TfrmRepbalcoFec::salidaLayout(const VariablesBalance& vars, FormaBalance forma)
{
    const QString archivo = (forma == FormaBalance::Terceros || forma == FormaBalance::Centros)
                                ? QStringLiteral("RepC_balcografFecTer.fr3")
                                : QStringLiteral("RepC_balcografFec.fr3");
    data::QueryRecordSource filas(q_);
    report::Report rep;
    rep.setDataset(QStringLiteral("Data2"), &filas);
    rep.setValueCallback([&](const QString& nombre) -> std::optional<db::Value> {
        if (nombre == QLatin1String("vtotsaldoant")) return db::Value(vtotsalant);
        if (nombre == QLatin1String("vtotdebito")) return db::Value(vtotdb);
        if (nombre == QLatin1String("vtotcredito")) return db::Value(vtotcr);
        if (nombre == QLatin1String("vtotnuevosaldo")) return db::Value(vtotnuevsal);
        return vars.valor(nombre, &filas);
    });
    mostrarLayout(archivo, QStringLiteral("No se encuentra el Archivo ") + archivo,
                  QStringLiteral("Balance de comprobacion - ") + archivo, rep);
}

}  // namespace qor
