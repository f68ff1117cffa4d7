// The steps of the full load whose fields live on TGlobalF (and the inventory twins on
// TGlobalI): the user's defaults, print formats, the pole display, the working date of
// invoicing, the user's own sales filter and the prefixes of each document type.

#include "app/settings/settings_load.h"
#include "core/services/operating_day.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "inventory/api/global_i.h"
#include "invoicing/api/global_f.h"
#include "platform/ui/dialog_service.h"

namespace qor {

void SettingsLoad::defaultWarehouse()
{
    const QString company = local(QStringLiteral("GBODEGAPRED"));
    f.gBodegaPred = userOrFallback(QStringLiteral("GBODEGA"), company);
}

void SettingsLoad::defaultPrefix()
{
    f.gPrefijoPred = userOrFallback(QStringLiteral("GPREFIJO"), local(QStringLiteral("GPREFIJOPRED")));
}

void SettingsLoad::tips()
{
    const QString asItem = local(QStringLiteral("GARTPROPINA")).isEmpty() ? QStringLiteral("N") : QStringLiteral("S");
    if (local(QStringLiteral("GPROPCOMOART")) != asItem) write(QStringLiteral("GPROPCOMOART"), asItem);
    f.gManejaPropina = isOn(QStringLiteral("GMANEJAPROPINA"));
    f.gComoArticulo = f.gManejaPropina && local(QStringLiteral("GPROPCOMOART")).trimmed() != QLatin1String("N");
    f.gartpropina = local(QStringLiteral("GARTPROPINA"));
    f.gporcpropina = local(QStringLiteral("GPORCPROPINA"));
}

void SettingsLoad::invoiceFormat()
{
    const QString key = userKey(QStringLiteral("GTIPOFACTVEN"));
    QString value = local(key).trimmed();
    if (value.isEmpty()) {
        value = local(QStringLiteral("GTIPOFACTVEN")).trimmed();
        if (!value.isEmpty() && !write(key, value))
            ui::dialogs().warning(QStringLiteral("Debe optimizar la Base de datos para que la configuración del tipo de "
                                                 "factura de venta por usuario quede almacenada"));
    }
    if (value.isEmpty()) value = QStringLiteral("7");
    f.gTipoFactVen = integer(key, value, QStringLiteral("7"));
}

void SettingsLoad::invoiceCopies()
{
    const QString company = QStringLiteral("GFVP_COPIAS");
    QString value = local(company).trimmed();
    if (value.isEmpty()) {
        value = QStringLiteral("1");
        write(company, value);
    }
    f.gFVP_copias = integer(company, value, QStringLiteral("1"));
    const QString key = userKey(company);
    if (SettingsStore::ExisteVar(key)) {
        const QString own = SettingsStore::LeeVar(key).trimmed();
        f.gFVP_copias = own.isEmpty() ? 1 : integer(key, own, QStringLiteral("1"));
    } else {
        write(key, value);
    }
}

void SettingsLoad::optionalForms(std::initializer_list<const char*> forms)
{
    if (!hooks.crearForma) return;
    for (const char* form : forms) {
        try {
            hooks.crearForma(QString::fromLatin1(form));
        } catch (...) {  // an optional form that cannot be made now is made on first use
        }
    }
}

void SettingsLoad::poleDisplay()
{
    const QString port = userOrCompany(QStringLiteral("GPTODISP"), true, QStringLiteral("GPTODISPLAY"));
    f.gPtoDisplay = port.isEmpty() ? 0 : integer(userKey(QStringLiteral("GPTODISP")), port, QStringLiteral("0"));
    if (hooks.abrirPtoDisplay) runStartupWork(hooks.abrirPtoDisplay);
}

void SettingsLoad::fixedPrices()
{
    f.gPrecFijos = isOn(QStringLiteral("GPRECFIJOS"));
    const QString key = userKey(QStringLiteral("GPRECFIJOS"));
    const QString own = local(key);
    if (!own.isEmpty())
        f.gPrecFijos = own == QLatin1String("S");
    else
        write(key, f.gPrecFijos ? QStringLiteral("S") : QStringLiteral("N"));
}

void SettingsLoad::priceListChange()
{
    const QString key = userKey(QStringLiteral("GNOCAMBPRECLIS"));
    const QString company = local(QStringLiteral("GNOPERCAMBPRECLIS"));
    if (local(key).isEmpty() && !company.isEmpty()) write(key, company);
}

void SettingsLoad::defaultPrefixesAndSeller()
{
    f.gPrefijoPredRs = userOrFallback(QStringLiteral("GPREFIJORS"), {});
    const QString pv = local(userKey(QStringLiteral("GPREFIJOPV")));
    f.gPrefijoPredPv = pv.isEmpty() ? QStringLiteral("00") : pv;
    f.gVendPred = userOrFallback(QStringLiteral("GVENDE"), {});
}

void SettingsLoad::perishableArticles()
{
    f.gArtdev_prcdro.clear();
    f.gManArtPerecedero = isOn(QStringLiteral("GMANARTPERECEDERO"));
    if (!f.gManArtPerecedero) return;
    f.gArtdev_prcdro = local(QStringLiteral("GARTDEV_PRCEDERO"));
    optionalForms({"TDevArtprcedero"});
}

void SettingsLoad::selfWithholding()
{
    f.gesAutoRete = false;
    const QString nit = local(QStringLiteral("GNITTEREMP"));
    const QString terid =
        RecordWriter::Lockup(nit, QStringLiteral("TERCEROS"), QStringLiteral("NIT"), QStringLiteral("TERID"));
    if (terid.isEmpty()) return;
    f.gesAutoRete = RecordWriter::Lockup(terid, QStringLiteral("TERCEROSSELF"), QStringLiteral("TERID"),
                                         QStringLiteral("AUTORRETEN")) == QLatin1String("S");
}

// The server's clock moves the working date (GACTDIAFAC); then the stored date is used, or
// today's date of the workstation, stored for the next readers.
void SettingsLoad::workingDate()
{
    const QString key = QStringLiteral("GFECHAOPERFACT");
    if (isOn(QStringLiteral("GACTDIAFAC"))) OperatingDay::ActualizaDiaOperativo();
    const QString stored = SettingsStore::LeeVar(key);
    const QDate today = QDate::currentDate();
    if (stored.isEmpty()) {
        f.gFecOper = today;
        write(key, settingDateText(today));
        return;
    }
    if (const std::optional<QDate> d = settingDate(stored)) {
        f.gFecOper = *d;
    } else {
        warn(key, stored, QStringLiteral("una fecha"), settingDateText(today));
        f.gFecOper = today;
    }
}

void SettingsLoad::userPaymentForm()
{
    const QString key = userKey(QStringLiteral("GFORMAPAGOVAL"));
    const QString own = local(key);
    if (!own.isEmpty()) f.gFPpred = integer(key, own, QString::number(f.gFPpred));
}

// The filter is a condition with the login name bound as a parameter: a name holding
// quotes or SQL never becomes part of the statement.
void SettingsLoad::userSales()
{
    f.gFilventusu = {};
    if (isOn(QStringLiteral("GFILVENTUSU")) && !g.gadmin && !Permissions::Permiso(QStringLiteral("XB4"), false))
        f.gFilventusu.text = QStringLiteral(" AND USUARIO = ") + f.gFilventusu.add(QStringLiteral("FILVENTUSU"), g.gnomusuario);
    else
        f.gFilventusu.text = QStringLiteral(" ");
}

void SettingsLoad::gridSize()
{
    switch (settingInteger(local(QStringLiteral("GTAMPREDGT"))).value_or(0)) {
    case 1:
        f.gTamPredGridSel = 15;
        break;
    case 2:
        f.gTamPredGridSel = 20;
        break;
    case 3:
        f.gTamPredGridSel = 25;
        break;
    case 4:
        f.gTamPredGridSel = 30;
        break;
    default:
        f.gTamPredGridSel = 11;
    }
}

QString SettingsLoad::decimalMask(bool fourDecimals, const QString& key, const QString& decimals)
{
    if (!fourDecimals) return QStringLiteral(".00");
    const int n = integer(key, decimals, QStringLiteral("2"));
    return n <= 0 ? QString() : QLatin1Char('.') + QString(n, QLatin1Char('0'));
}

void SettingsLoad::decimalMasks()
{
    const auto decimals = [this](const QString& key) {
        const QString v = local(key);
        return v.isEmpty() ? QStringLiteral("2") : v;
    };
    f.gdecValoresDetFac = decimals(QStringLiteral("GDECVALORESDETFAC"));
    f.gnumDecValoresFFac = decimalMask(f.giva4decimalesFac, QStringLiteral("GDECVALORESDETFAC"), f.gdecValoresDetFac);
    i.gdecValoresDetInv = decimals(QStringLiteral("GDECVALORESDETINV"));
    i.gnumDecValoresFInv = decimalMask(i.giva4decimalesInv, QStringLiteral("GDECVALORESDETINV"), i.gdecValoresDetInv);
}

void SettingsLoad::invoiceButton()
{
    f.ginhabotonfactura = !isOn(QStringLiteral("GINHABILIBTNFACTURA"));
    if (hooks.actFechaCos) hooks.actFechaCos();
}

// Each document type's prefix of the user; the returns and transfers fall back on what
// their own twin held before this load read it.
void SettingsLoad::documentPrefixes()
{
    const QString previousDV = f.gPrefijoDV;
    const QString previousCT = f.gPrefijoCT;
    f.gPrefijoFC = userOrFallback(QStringLiteral("GPREFIJOFC"), f.gPrefijoPred);
    f.gPrefijoRE = userOrFallback(QStringLiteral("GPREFIJORE"), f.gPrefijoPredRs);
    f.gPrefijoDC = userOrFallback(QStringLiteral("GPREFIJODC"), previousDV);
    f.gPrefijoPC = userOrFallback(QStringLiteral("GPREFIJOPC"), f.gPrefijoPredPv);
    f.gPrefijoTC = userOrFallback(QStringLiteral("GPREFIJOTC"), previousCT);
    f.gPrefijoDV = userOrFallback(QStringLiteral("GPREFIJODV"), previousDV);
    f.gPrefijoCT = userOrFallback(QStringLiteral("GPREFIJOCT"), previousCT);
}

}  // namespace qor
