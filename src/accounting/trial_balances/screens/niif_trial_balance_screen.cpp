#include "accounting/trial_balances/screens/niif_trial_balance_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "accounting/trial_balances/trial_balance_sheet.h"
#include "accounting/trial_balances/trial_balance_values.h"
#include "core/forms/form_controls.h"
#include "core/forms/print_mode_dialog.h"
#include "core/lib/conversion_error.h"
#include "core/lib/report_filters.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"
#include "platform/db/db_error.h"
#include "platform/report/report.h"
#include "platform/ui/dialog_service.h"

namespace qor {

TRepbalcoFecNIIF::TRepbalcoFecNIIF(QWidget* parent) : TfrmRepbalcoFec(parent)
{
    setObjectName(QStringLiteral("RepbalcoFecNIIF"));
    ChkFiscal->hide();
    ChkNoIncCierre->hide();
    auto* op = static_cast<QVBoxLayout*>(GbOpciones->layout());
    const auto caja = [&](const char* nombre, const QString& texto) {
        auto* c = nuevo<QCheckBox>(GbOpciones, nombre);
        c->setText(texto);
        op->insertWidget(op->indexOf(ChkFiscal), c);
        return c;
    };
    chkincluirsuc = caja("chkincluirsuc", QStringLiteral("Incluir todas las sucursales"));
    ChkConcNiif = caja("ChkConcNiif", QStringLiteral("Imprimir con Conceptos Niif"));
    ChkNoMostrarLocal = caja("ChkNoMostrarLocal", QStringLiteral("No Mostrar Valor Local"));
    // the options get a column of their own, the third width
    layout()->addWidget(GbOpciones);
    GbOpciones->setVisible(false);
    ordenFoco({cuentas.ini, cuentas.fin, Cmbperiodoini, Cmbperiodofinal, Edfechaini, Edfechafin, Eddigitos,
               terceros.check, terceros.ini, terceros.fin, sucursales.check, sucursales.ini, sucursales.fin,
               areas.check, areas.ini, areas.fin, centros.check, centros.ini, centros.fin, Chkorden, Chksaldosdif,
               ChkAuxsinm, chktersaldo, chkceros, chkCentros, chkincluirsuc, ChkConcNiif, ChkNoMostrarLocal, EdTitulo});
}

void TRepbalcoFecNIIF::btnFiltrosClick()
{
    paso_ = (paso_ + 1) % 4;
    const bool filtros = paso_ != 0, opciones = paso_ == 2;
    GbFiltrar->parentWidget()->setVisible(filtros);
    GbOpciones->setVisible(opciones);
    btnFiltros->setText(paso_ >= 2 ? QStringLiteral("<<") : QStringLiteral(">>"));
    setFixedWidth(opciones ? kOpciones : filtros ? kFiltros : kAngosto);
    centrar();
    if (paso_ == 1) enfocar(sucursales.check);
    if (opciones) enfocar(Chkorden);
}

void TRepbalcoFecNIIF::FormShow()
{
    TfrmRepbalcoFec::FormShow();
    setWindowTitle(vtitulo);
    const ClaseNiif k = clase();
    const QString ano = GlobalC().ganofis;
    Edfechaini->setEnabled(k != ClaseNiif::Ajustes);
    if (k == ClaseNiif::Ajustes) Edfechaini->setText(QStringLiteral("01/01/") + ano);
    const QString periodo = GlobalC().gperiodo;
    if (k == ClaseNiif::Apertura && periodo == QLatin1String("00"))
        for (QLineEdit* e : {Edfechaini, Edfechafin}) e->setText(QStringLiteral("01/01/") + ano);
    if (k == ClaseNiif::Apertura && (periodo == QLatin1String("12") || periodo == QLatin1String("13")))
        for (QLineEdit* e : {Edfechaini, Edfechafin}) e->setText(QStringLiteral("31/12/") + ano);
}

void TRepbalcoFecNIIF::imprimir(bool excel)
{
    const ClaseNiif k = clase();
    try {
        strToInt(Eddigitos->text());
    } catch (const ConversionError& e) {
        rechazar(e.text(), Eddigitos);
        return;
    }
    OpcionesBalance o = opciones();
    o.todasSucursales = chkincluirsuc->isChecked();
    o.noMostrarLocal = ChkNoMostrarLocal->isChecked();
    o.noIncCierre = false;
    o.fiscal = false;
    if (k == ClaseNiif::Apertura && o.periodoActual != QLatin1String("00") && o.periodoActual != QLatin1String("12")) {
        rechazar(QStringLiteral("Debe Ubicarse en el Periodo Inicial o Diciembre"), cuentas.ini);
        return;
    }
    if (k != ClaseNiif::PeriodosNiif && !NiifTrialBalance::pidePeriodoInicial(k, o)) {
        for (QLineEdit* e : {Edfechaini, Edfechafin}) {
            if (fechaVacia(e->text())) {
                ui::dialogs().message(e == Edfechaini ? QStringLiteral("Debe Digitar la Fecha Inicial")
                                                      : QStringLiteral("Debe Digitar la Fecha Final"));
                return;
            }
            if (!fechaDeFiltro(e->text())) {
                ui::dialogs().warning(QString::fromUtf8("Formato de fecha inválido"));
                enfocar(e);
                return;
            }
        }
        vtipo = NiifTrialBalance::vtipo(k);
    }
    if (const auto falla = NiifTrialBalance::validar(k, o)) {
        rechazar(falla->mensaje, findChild<QWidget*>(falla->control));
        return;
    }
    // a date kind in the opening period prints only that period; No prints nothing
    if (NiifTrialBalance::pidePeriodoInicial(k, o) &&
        !ui::dialogs().confirm(TrialBalanceQuery::preguntaPeriodoEspecial(o)))
        return;

    const SentenciaBalance s = NiifTrialBalance::construir(k, o);
    db::Query& q = filas();
    try {
        correr(s);
    } catch (const db::DbError& e) {
        ui::dialogs().error(QStringLiteral("Error al ejecutar la consulta: ") + e.text());
        return;
    }
    if (q.isEmpty()) {
        ui::dialogs().information(QStringLiteral("No se encontraron datos para el reporte con los filtros aplicados."));
        return;
    }
    TextosBalance t{Edfechaini->text(), Edfechafin->text(), Eddigitos->text().trimmed(), EdTitulo->text(), false};
    t.niif = true;
    t.tituloNiif = vtitulo;
    t.vtipo = vtipo;
    t.conConceptos = ChkConcNiif->isChecked();
    t.apertura = k == ClaseNiif::Apertura;
    const VariablesBalance vars(NiifTrialBalance::opcionesDe(k, o), t);
    data::QueryRecordSource fuente(q);
    const TotalesBalance tot = vars.totales(fuente);
    if (excel) {
        TrialBalanceSheet::creaExcelNiif(fuente, vars, s.forma);
        return;
    }
    const int modo = Tfrmmodoimp::elegir();
    if (modo == 2)
        salidaTexto(vars, [k, o]() mutable {
            o.saldosDif = o.mostrarCentros = o.conTerceros = false;
            return NiifTrialBalance::construir(k, o);
        });
    if (modo != 1) return;
    const QString archivo = (s.forma == FormaBalance::Terceros || s.forma == FormaBalance::Centros)
                                ? QStringLiteral("RepC_balcografFecTerNIIF.fr3")
                                : QStringLiteral("RepC_balcografFecNIIF.fr3");
    report::Report rep;
    rep.setDataset(QStringLiteral("Data2"), &fuente);
    rep.setValueCallback([&](const QString& nombre) -> std::optional<db::Value> {
        if (nombre == QLatin1String("vtotsaldoant")) return db::Value(tot.saldoAnt);
        if (nombre == QLatin1String("vtotdebito")) return db::Value(tot.debito);
        if (nombre == QLatin1String("vtotcredito")) return db::Value(tot.credito);
        if (nombre == QLatin1String("vtotnuevosaldo")) return db::Value(tot.nuevoSaldo);
        return vars.valor(nombre, &fuente);
    });
    mostrarLayout(archivo, QStringLiteral("No se encuentra el archivo ") + archivo, vtitulo + QStringLiteral(" - ") + archivo,
                  rep, QStringLiteral("Error al cargar el reporte: "));
}

}  // namespace qor
