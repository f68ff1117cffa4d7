#include "app/settings/settings_load.h"

#include <QDir>
#include <QLocale>

#include "app/alerts/startup_alerts.h"
#include "core/mail/smtp_mail.h"
#include "core/print/report_loading.h"
#include "core/services/operating_day.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/services/warnings_file.h"
#include "core/session/global_c.h"
#include "inventory/api/global_i.h"
#include "invoicing/api/global_f.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/silent_abort.h"
#include "receivables/api/global_car.h"
#include "treasury/api/global_t.h"

namespace qor {

using settings::Guard;
using settings::Kind;
using settings::SettingRow;
using settings::Step;
using settings::Variant;

std::optional<int> settingInteger(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return n;
}

std::optional<double> settingReal(const QString& text)
{
    bool ok = false;
    const double d = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok) return std::nullopt;
    return d;
}

std::optional<QDate> settingDate(const QString& text)
{
    const QString s = text.trimmed();
    QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(s, QStringLiteral("d/M/yyyy"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

QString settingDateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString defaultWorkFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\");
#else
    return QDir::homePath() + QLatin1Char('/');
#endif
}

void runStartupWork(const std::function<void()>& work)
{
    try {
        work();
    } catch (const ui::SilentAbort&) {
    }
}

SettingsLoad::SettingsLoad()
    : g(GlobalC()), f(GlobalF()), i(GlobalI()), t(GlobalT()), car(GlobalCar()), hooks(GlobalC().ganchosCache)
{
}

void SettingsLoad::run()
{
    SettingsStore::CargarVariablesLocales();
    for (const SettingRow& row : settings::settingRows()) apply(row);
    if (warningsOpened_)
        WarningsFile::CerrarErroresLog(
            QStringLiteral("Algunas variables de configuración tienen valores no válidos: se usaron "
                           "sus valores por defecto. Revise el archivo de advertencias."));
}

// --- VARIOS during the load --------------------------------------------------------

QString SettingsLoad::local(const QString& key) const
{
    const auto w = written_.constFind(key.toUpper());
    return w != written_.constEnd() ? *w : SettingsStore::LeeVarLocal(key);
}

bool SettingsLoad::exists(const QString& key) const
{
    return written_.contains(key.toUpper()) || SettingsStore::ExisteVarLocal(key);
}

bool SettingsLoad::write(const QString& key, const QString& value)
{
    written_.insert(key.toUpper(), value);
    return SettingsStore::GrabaVar(key, value);
}

QString SettingsLoad::userKey(const QString& key) const
{
    return key + g.gnomusuario;
}

QString SettingsLoad::branchKey(const QString& key) const
{
    return key + QString::number(g.gsucursal);
}

QString SettingsLoad::userOrCompany(const QString& key, bool trim, const QString& companyKey)
{
    const auto read = [&](const QString& k) { return trim ? local(k).trimmed() : local(k); };
    const QString own = read(userKey(key));
    if (!own.isEmpty()) return own;
    const QString company = read(companyKey.isEmpty() ? key : companyKey);
    if (!company.isEmpty()) write(userKey(key), company);
    return company;
}

QString SettingsLoad::userOrFallback(const QString& key, const QString& fallback)
{
    QString own = local(userKey(key));
    if (own.isEmpty()) {
        own = fallback.isEmpty() ? QStringLiteral("00") : fallback;
        write(userKey(key), own);
    }
    return own;
}

// --- One row of the table ----------------------------------------------------------

bool SettingsLoad::applies(Guard guard) const
{
    switch (guard) {
    case Guard::Always:
        return true;
    case Guard::AccountingModule:
        return g.gmoduloactivo == QLatin1String("CONTABILIDAD");
    case Guard::ReceivablesNotConfiguring:
        return !g.gconfiguracionCar;
    case Guard::TreasuryNotConfiguring:
        return !g.gconfiguracionTes;
    case Guard::TextInvoiceFormat4:
        return f.gTipoFactVen == 4;
    case Guard::SpecialFormat12:
        return f.gTipoFactVen == 3 && settingInteger(f.gTipFacEsp).value_or(0) == 12;
    }
    return false;
}

void SettingsLoad::apply(const SettingRow& row)
{
    if (row.kind == Kind::Step) {
        runStep(row.step);
        return;
    }
    if (!applies(row.guard)) return;
    QString usedKey;
    const QString value = resolve(row, usedKey);
    assign(row, usedKey, value);
}

QString SettingsLoad::resolve(const SettingRow& row, QString& usedKey)
{
    const QString key = QString::fromLatin1(row.key);
    const auto read = [&](const QString& k) {
        const QString v = (row.options & settings::FromDatabase) ? SettingsStore::LeeVar(k) : local(k);
        return (row.options & settings::Trim) ? v.trimmed() : v;
    };
    usedKey = key;
    QString value;
    switch (row.variant) {
    case Variant::Company:
        value = read(key);
        break;
    case Variant::User:
        usedKey = userKey(key);
        value = read(usedKey);
        break;
    case Variant::Branch:
        usedKey = branchKey(key);
        value = read(usedKey);
        break;
    case Variant::UserOrCompany:
    case Variant::BranchOrCompany:
        usedKey = row.variant == Variant::UserOrCompany ? userKey(key) : branchKey(key);
        value = read(usedKey);
        if (value.isEmpty()) {
            value = read(key);
            if (!value.isEmpty()) write(usedKey, value);
        }
        break;
    }
    if (value.isEmpty()) {
        value = QString::fromUtf8(row.def);
        if ((row.options & settings::Stored) ||
            ((row.options & settings::CreateMissing) && !exists(usedKey)))
            write(usedKey, value);
    }
    return value;
}

void SettingsLoad::assign(const SettingRow& row, const QString& usedKey, const QString& value)
{
    if (!row.field.address) return;
    void* field = row.field.address();
    const bool quiet = row.options & settings::LenientNumber;
    switch (row.kind) {
    case Kind::Flag:
        *static_cast<bool*>(field) = value == QLatin1String("S");
        break;
    case Kind::NegativeFlag:
        *static_cast<bool*>(field) = value != QLatin1String("N");
        break;
    case Kind::YesNoText:
        *static_cast<QString*>(field) = value == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
        break;
    case Kind::Text:
        *static_cast<QString*>(field) = value;
        break;
    case Kind::Integer:
        *static_cast<int*>(field) = integer(usedKey, value, QString::fromUtf8(row.def), quiet);
        break;
    case Kind::Real:
        *static_cast<double*>(field) = real(usedKey, value, quiet);
        break;
    case Kind::Step:
        break;
    }
}

int SettingsLoad::integer(const QString& key, const QString& value, const QString& fallback, bool quiet)
{
    if (const auto n = settingInteger(value)) return *n;
    const int used = settingInteger(fallback).value_or(0);
    if (!quiet) warn(key, value, QStringLiteral("un número entero"), QString::number(used));
    return used;
}

double SettingsLoad::real(const QString& key, const QString& value, bool quiet)
{
    if (value.trimmed().isEmpty()) return 0;
    if (const auto d = settingReal(value)) return *d;
    if (!quiet) warn(key, value, QStringLiteral("un número"), QStringLiteral("0"));
    return 0;
}

void SettingsLoad::warn(const QString& key, const QString& value, const QString& expected, const QString& used)
{
    const QString line = QStringLiteral("Variable %1: el valor \"%2\" no es %3; se usa %4")
                             .arg(key.toUpper(), value, expected, used);
    if (hooks.advertencia) return hooks.advertencia(line);
    // the warnings file of the user's work folder, opened at the first bad value and shown
    // to the user when the load ends
    if (!warningsOpened_) warningsOpened_ = WarningsFile::CrearErroresLog();
    WarningsFile::EscribirAdvertencia(line);
}

void SettingsLoad::runStep(Step step)
{
    switch (step) {
    case Step::None:
        break;
    case Step::MailAccount:
        SmtpMail::CargarCuentaMail();
        break;
    case Step::CashOpening:
        cashOpening();
        break;
    case Step::CostCentre:
        costCentre();
        break;
    case Step::AdjustItemPrice:
        adjustItemPrice();
        break;
    case Step::ThirdParty00:
        thirdParty00();
        break;
    case Step::WorkFolder:
        workFolder();
        break;
    case Step::SpecificLayouts:
        if (hooks.asignaNomEspecificos)
            hooks.asignaNomEspecificos();
        else
            ReportLoading::AsignaNomEspecificos();
        break;
    case Step::BudgetInfo:
        if (hooks.abrirInfoSAC) hooks.abrirInfoSAC(QDate::currentDate());
        g.gcomcont = false;
        break;
    case Step::FreightDocument:
        freightDocument();
        break;
    case Step::ReceiptFormat:
        receiptFormat();
        break;
    case Step::PurseSerialPort:
        purseSerialPort();
        break;
    case Step::CostCentreOfModule:
        costCentreOfModule();
        break;
    case Step::LastCostVoucher:
        lastCostVoucher();
        break;
    case Step::TreasuryIntegration:
        treasuryIntegration();
        break;
    case Step::ConsumptionTax:
        consumptionTax();
        break;
    case Step::DefaultWarehouse:
        defaultWarehouse();
        break;
    case Step::DefaultPrefix:
        defaultPrefix();
        break;
    case Step::Tips:
        tips();
        break;
    case Step::InvoiceFormat:
        invoiceFormat();
        break;
    case Step::InvoiceCopies:
        invoiceCopies();
        break;
    case Step::BatchForms:
        if (f.gPreciosLote) optionalForms({"TSerialesArt", "TLotesArt", "TSelLotes"});
        break;
    case Step::SizeColourForm:
        if (isOn(QStringLiteral("GLOTETALLACOLOR"))) optionalForms({"TLoteTallaColor"});
        break;
    case Step::ConfirmBaseForm:
        if (f.gConfirmarBaseFV || f.gConfirmarBaseFC) optionalForms({"TConfBaseCompra"});
        break;
    case Step::PoleDisplay:
        poleDisplay();
        break;
    case Step::FixedPrices:
        fixedPrices();
        break;
    case Step::PriceListChange:
        priceListChange();
        break;
    case Step::DefaultPrefixesAndSeller:
        defaultPrefixesAndSeller();
        break;
    case Step::SellerOnInvoice:
        f.gFVP_vend = local(QStringLiteral("GFVP_VEND")) == QLatin1String("C") ? QStringLiteral("C") : QStringLiteral("N");
        break;
    case Step::TerminalNumber:
        f.gNumConsec.clear();
        break;
    case Step::NoUserTextPrint:
        g.gImpTextUsua = false;
        break;
    case Step::PerishableArticles:
        perishableArticles();
        break;
    case Step::SelfWithholding:
        selfWithholding();
        break;
    case Step::WorkingDate:
        workingDate();
        break;
    case Step::StartupReports:
        startupReports();
        break;
    case Step::UserPaymentForm:
        userPaymentForm();
        break;
    case Step::UserSales:
        userSales();
        break;
    case Step::GridSize:
        gridSize();
        break;
    case Step::DecimalMasks:
        decimalMasks();
        break;
    case Step::InvoiceButton:
        invoiceButton();
        break;
    case Step::DocumentPrefixes:
        documentPrefixes();
        break;
    case Step::PartialWithoutTax:
        partialWithoutTax();
        break;
    case Step::UserBanks:
        userBanks();
        break;
    case Step::Prefixes:
        Permissions::ActivarPrefijos();
        break;
    case Step::NotWeb:
        g.vweb = false;
        break;
    case Step::ElectronicInvoicing:
        electronicInvoicing();
        break;
    case Step::OperatingDay:
        OperatingDay::ActualizaDiaOperativo();
        break;
    }
}

// --- Steps of the accounting, receivables and treasury side ------------------------

void SettingsLoad::cashOpening()
{
    f.gFVP_apercaja = userOrCompany(QStringLiteral("GFVP_APERCAJA"));
    car.gRC_apercaja = f.gFVP_apercaja;
}

void SettingsLoad::costCentre()
{
    f.gFVcentro = userOrCompany(QStringLiteral("GFVCENTRO"), true);
    car.gccosto = f.gFVcentro.isEmpty() ? QStringLiteral("00") : f.gFVcentro;
}

void SettingsLoad::adjustItemPrice()
{
    f.gAjustarPrecItem = isOn(QStringLiteral("GAJUSTARPRECITEM")) && !isOn(QStringLiteral("GTASACONVVTAS"));
}

void SettingsLoad::thirdParty00()
{
    g.gidter00 = RecordWriter::Lockup(QStringLiteral("00"), QStringLiteral("TERCEROS"), QStringLiteral("NIT"),
                                      QStringLiteral("TERID"));
    if (g.gidter00.isEmpty())
        ui::dialogs().warning(QStringLiteral("Esta empresa No tiene creado el Tercero 00. \nPor favor creelo y reinicie la "
                                             "aplicación porque esto puede causar Inconsistencias en el módulo"));
    g.gidfuen00 = RecordWriter::Lockup(QStringLiteral("00"), QStringLiteral("FUENTEREC"), QStringLiteral("FUENCODIGO"),
                                       QStringLiteral("FUENTERECID"));
}

void SettingsLoad::workFolder()
{
    const QString key = userKey(QStringLiteral("GRUTAUSU"));
    g.grutausu = local(key);
    if (g.grutausu.isEmpty()) {
        g.grutausu = defaultWorkFolder();
        write(key, g.grutausu);
    }
}

void SettingsLoad::freightDocument()
{
    g.gimpFechaEnvio = false;
    QString kind;
    if (isOn(QStringLiteral("GGENTENEDOR"))) kind = QStringLiteral("T");
    if (isOn(QStringLiteral("GGENPROPI"))) kind = QStringLiteral("P");
    if (isOn(QStringLiteral("GGENCONDUCTOR"))) kind = QStringLiteral("C");
    if (kind.isEmpty()) {
        kind = QStringLiteral("P");
        write(QStringLiteral("GGENPROPI"), QStringLiteral("S"));
    }
    g.gGenDocCarga = kind;
}

void SettingsLoad::receiptFormat()
{
    const QString key = branchKey(QStringLiteral("GTIPORECCAJCAR"));
    QString value = local(key);
    if (value.isEmpty()) {
        value = local(QStringLiteral("GTIPORECCAJ"));
        if (value.isEmpty()) value = QStringLiteral("3");
        write(key, value);
    }
    car.gTipoRecCaj = integer(key, value, QStringLiteral("3"));
}

void SettingsLoad::purseSerialPort()
{
    const QString value = userOrCompany(QStringLiteral("GPTOMONE"), true, QStringLiteral("GPTOMONEDERO"));
    f.gPtoMonedero = value.isEmpty() ? 0 : integer(userKey(QStringLiteral("GPTOMONE")), value, QStringLiteral("0"));
}

void SettingsLoad::costCentreOfModule()
{
    if (g.gmoduloactivo == QLatin1String("CARTERA")) {
        const QString own = local(userKey(QStringLiteral("GFVCENTRO"))).trimmed();
        car.gccosto = own.isEmpty() ? QStringLiteral("00") : own;
    } else if (g.gmoduloactivo == QLatin1String("FACTURACION")) {
        f.gFVcentro = userOrCompany(QStringLiteral("GFVCENTRO"), true);
    }
}

void SettingsLoad::lastCostVoucher()
{
    const QString key = branchKey(QStringLiteral("GULTCOMPCOSTO"));
    QString value = SettingsStore::LeeVar(key);
    if (value.isEmpty()) {
        value = local(QStringLiteral("GULTCOMPCOSTO"));
        if (!value.isEmpty()) write(key, value);
    }
    f.gUltCompCosto = value;
    if (value.isEmpty()) return;
    const std::optional<QDate> date = settingDate(value);
    if (!date) {
        warn(key, value, QStringLiteral("una fecha"), QStringLiteral("la fecha vacía"));
        f.gUltCompCosto.clear();
        return;
    }
    const std::optional<int> year = settingInteger(g.ganofis);
    if (year && *date < QDate(*year, 1, 1)) f.gUltCompCosto.clear();
}

void SettingsLoad::treasuryIntegration()
{
    const QString value = local(QStringLiteral("GINVINTTESO"));
    g.gInvIntTeso = value.isEmpty() ? g.gInvIntegrar : value == QLatin1String("S");
}

void SettingsLoad::consumptionTax()
{
    const auto read = [this](const QString& key) {
        QString value = local(key);
        if (value.isEmpty()) {
            value = local(QStringLiteral("GIMPCONSUMO"));
            if (!value.isEmpty()) write(key, value);
        }
        return value == QLatin1String("S");
    };
    f.gImpConsumo = read(QStringLiteral("GIMPCONSUMOFAC"));
    i.gImpConsumo = read(QStringLiteral("GIMPCONSUMOINV"));
}

void SettingsLoad::startupReports()
{
    if (isOn(QStringLiteral("GREPINICIOMODULO")) && g.gmoduloactivo == QLatin1String("CARTERA") && !g.gconfiguracionCar)
        runStartupWork([this] { AlertasInicio::RepCarPendiente(QDate::currentDate()); });
    if (g.gmoduloactivo == QLatin1String("FACTURACION") && hooks.actDescuentosFerias) hooks.actDescuentosFerias();
    if (hooks.activarGrupoArticulos) hooks.activarGrupoArticulos();
}

// --- Closing steps -----------------------------------------------------------------

void SettingsLoad::partialWithoutTax()
{
    const QString variant = hooks.tipoImpresionMostrador ? hooks.tipoImpresionMostrador() : QString();
    g.gvrparcsinivasindes = isOn(QStringLiteral("GFV") + variant + QStringLiteral("_PARIVADES"));
}

void SettingsLoad::userBanks()
{
    g.gbancosper.clear();
    const QString list = local(userKey(QStringLiteral("GBANCOCAR")));
    if (list.isEmpty()) return;
    QStringList quoted;
    for (QString code : list.split(QLatin1Char(',')))
        quoted << QLatin1Char('\'') + code.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    g.gbancosper = quoted.join(QLatin1Char(','));
}

}  // namespace qor
