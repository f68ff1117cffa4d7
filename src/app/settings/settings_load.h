#pragma once
// The full load of the settings cache: reads every company row of VARIOS once, walks the
// table of settings in order and runs the explicit steps where they stand. A write of the
// load is seen by its later reads; everything else is the snapshot taken at its start.

#include <QDate>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>

#include "app/settings/settings_key_table.h"

namespace qor {

class TGlobalC;
class TGlobalF;
class TGlobalI;
class TGlobalT;
class TGlobalCar;
struct SettingsCacheHooks;

// The conversions of setting texts: blanks around the text are allowed; nullopt when the
// text is not a number (or date) of the kind.
std::optional<int> settingInteger(const QString& text);
std::optional<double> settingReal(const QString& text);
// The system's short date form, dd/MM/yyyy (a day or month of one digit is accepted).
std::optional<QDate> settingDate(const QString& text);
QString settingDateText(const QDate& date);
// The work folder a user without one gets: the root of drive C: on Windows, the user's
// home folder elsewhere.
QString defaultWorkFolder();

// A start-up alert or hook whose failure was already shown to the user (a missing layout):
// the load goes on without it.
void runStartupWork(const std::function<void()>& work);

class SettingsLoad {
public:
    SettingsLoad();
    void run();

private:
    // VARIOS during the load
    QString local(const QString& key) const;
    bool exists(const QString& key) const;
    bool write(const QString& key, const QString& value);
    QString userKey(const QString& key) const;
    QString branchKey(const QString& key) const;
    // The user key; when missing, the company key's value (the same key unless another is
    // named), written under the user key.
    QString userOrCompany(const QString& key, bool trim = false, const QString& companyKey = {});
    // The user key; when missing, the fallback ("00" when that is empty too), written
    // under the user key.
    QString userOrFallback(const QString& key, const QString& fallback);
    bool isOn(const QString& key) const { return local(key) == QLatin1String("S"); }

    // One row of the table
    bool applies(settings::Guard guard) const;
    void apply(const settings::SettingRow& row);
    QString resolve(const settings::SettingRow& row, QString& usedKey);
    void assign(const settings::SettingRow& row, const QString& usedKey, const QString& value);
    int integer(const QString& key, const QString& value, const QString& fallback, bool quiet = false);
    double real(const QString& key, const QString& value, bool quiet = false);
    void warn(const QString& key, const QString& value, const QString& expected, const QString& used);
    void runStep(settings::Step step);

    // Steps of the accounting, receivables and treasury side
    void cashOpening();
    void costCentre();
    void adjustItemPrice();
    void thirdParty00();
    void workFolder();
    void freightDocument();
    void receiptFormat();
    void purseSerialPort();
    void costCentreOfModule();
    void lastCostVoucher();
    void treasuryIntegration();
    void consumptionTax();
    void startupReports();
    void partialWithoutTax();
    void userBanks();
    void electronicInvoicing();
    void repairElectronicStates();
    // Steps of the invoicing side
    void defaultWarehouse();
    void defaultPrefix();
    void tips();
    void invoiceFormat();
    void invoiceCopies();
    void optionalForms(std::initializer_list<const char*> forms);
    void poleDisplay();
    void fixedPrices();
    void priceListChange();
    void defaultPrefixesAndSeller();
    void perishableArticles();
    void selfWithholding();
    void workingDate();
    void userPaymentForm();
    void userSales();
    void gridSize();
    void decimalMasks();
    void invoiceButton();
    void documentPrefixes();
    QString decimalMask(bool fourDecimals, const QString& key, const QString& decimals);

    TGlobalC& g;
    TGlobalF& f;
    TGlobalI& i;
    TGlobalT& t;
    TGlobalCar& car;
    SettingsCacheHooks& hooks;
    QHash<QString, QString> written_;  // upper-cased key -> value written by this load
    bool warningsOpened_ = false;  // the warnings file was opened for a bad value
};

}  // namespace qor
