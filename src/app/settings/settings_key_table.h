#pragma once
// The table of the settings cache: one row per setting that the full load copies into a
// field of a global object (key, field, kind, default, variant, when it applies), in the
// order the load reads them, with the steps that need more than one row's rule standing
// where they run. The load walks it from the first row to the last.

#include <cstdint>
#include <span>

namespace qor::settings {

enum class FieldType : std::uint8_t { None, Bool, Text, Int, Real };

// Where a row's value goes: the field's type and its address on its global object (the
// address is looked up when the row runs, on the objects of that moment).
struct FieldSlot {
    FieldType type = FieldType::None;
    void* (*address)() = nullptr;
};

enum class Kind : std::uint8_t {
    Flag,          // true only for exactly "S"
    NegativeFlag,  // false only for exactly "N"
    YesNoText,     // "S" for exactly "S", else "N"
    Text,
    Integer,       // a 32-bit integer
    Real,
    Step,          // one of the explicit steps below
};

enum class Variant : std::uint8_t {
    Company,          // the key itself
    User,             // the key followed by the login name
    Branch,           // the key followed by the branch number
    UserOrCompany,    // the user key; when missing, the company key's value, copied to the user key
    BranchOrCompany,  // the branch key; when missing, the company key's value, copied to the branch key
};

enum Option : std::uint8_t {
    Trim = 1,           // blanks around the value are dropped
    Stored = 2,         // a missing key is written with the default
    FromDatabase = 4,   // read from VARIOS now, not from the rows loaded at the start
    LenientNumber = 8,  // a number that does not convert counts as the default, silently
    CreateMissing = 16, // a key without a row is created with the default (empty rows stay)
};

enum class Guard : std::uint8_t {
    Always,
    AccountingModule,          // the active module is "CONTABILIDAD"
    ReceivablesNotConfiguring, // the receivables settings screen did not ask for this load
    TreasuryNotConfiguring,    // the treasury settings screen did not ask for this load
    TextInvoiceFormat4,        // the invoice print format is 4
    SpecialFormat12,           // print format 3 with special format 12
};

enum class Step : std::uint8_t {
    None,
    // accounting, receivables and treasury side
    MailAccount,
    CashOpening,
    CostCentre,
    AdjustItemPrice,
    ThirdParty00,
    WorkFolder,
    SpecificLayouts,
    BudgetInfo,
    FreightDocument,
    ReceiptFormat,
    PurseSerialPort,
    CostCentreOfModule,
    LastCostVoucher,
    TreasuryIntegration,
    ConsumptionTax,
    // invoicing side
    DefaultWarehouse,
    DefaultPrefix,
    Tips,
    InvoiceFormat,
    InvoiceCopies,
    BatchForms,
    SizeColourForm,
    ConfirmBaseForm,
    PoleDisplay,
    FixedPrices,
    PriceListChange,
    DefaultPrefixesAndSeller,
    SellerOnInvoice,
    TerminalNumber,
    NoUserTextPrint,
    PerishableArticles,
    SelfWithholding,
    WorkingDate,
    StartupReports,
    UserPaymentForm,
    UserSales,
    GridSize,
    DecimalMasks,
    InvoiceButton,
    DocumentPrefixes,
    // closing steps
    PartialWithoutTax,
    UserBanks,
    Prefixes,
    NotWeb,
    ElectronicInvoicing,
    OperatingDay,
};

struct SettingRow {
    const char* key = "";
    Kind kind = Kind::Step;
    FieldSlot field;
    const char* def = "";
    std::uint8_t options = 0;
    Variant variant = Variant::Company;
    Guard guard = Guard::Always;
    Step step = Step::None;
};

// The whole table, in reading order.
std::span<const SettingRow> settingRows();

}  // namespace qor::settings
