#pragma once
// TGlobalC: the global service object of the accounting side. It keeps the state of the
// logged-in work (GlobalCState) and gathers the services every subsystem calls, each
// group in its own class: audit log, settings, numbering, permissions, ...

#include "app/schema/schema_version_check.h"
#include "app/alerts/startup_alerts.h"
#include "core/print/report_loading.h"
#include "core/print/text_printing.h"
#include "app/startup/company_opening.h"
#include "app/startup/database_path.h"
#include "app/startup/login_rules.h"
#include "app/startup/main_window_state.h"
#include "core/mail/bearer_request.h"
#include "core/mail/mail_relay.h"
#include "core/mail/smtp_mail.h"
#include "app/menu/custom_menu_items.h"
#include "app/menu/module_state.h"
#include "app/menu/pending_posting_choice.h"
#include "app/menu/touch_launcher.h"
#include "core/services/audit_log.h"
#include "core/services/current_branch.h"
#include "core/services/document_numbering.h"
#include "core/services/document_totals.h"
#include "core/services/operating_day.h"
#include "core/services/permissions.h"
#include "core/services/fel_token.h"
#include "core/services/global_encoders.h"
#include "core/services/host_file_info.h"
#include "core/services/observation_abbreviations.h"
#include "core/services/plain_text_fields.h"
#include "core/services/record_writer.h"
#include "core/services/settings_cache.h"
#include "core/services/settings_fields_c.h"
#include "core/services/script_events.h"
#include "core/services/selection_lists.h"
#include "core/services/service_cities.h"
#include "core/services/protected_settings.h"
#include "core/services/settings_store.h"
#include "core/services/shell_helpers.h"
#include "core/services/tax_id_check_digit.h"
#include "core/services/text_scrambler.h"
#include "core/services/third_party_import.h"
#include "core/services/warnings_file.h"
#include "core/single_instance.h"
#include "app/alerts/res4505_regeneration.h"
#include "accounting/document_posting_entry_points.h"
#include "accounting/balance_recalculation.h"
#include "accounting/expense_funds.h"
#include "accounting/voucher_adjustment.h"
#include "accounting/voucher_display.h"
#include "accounting/voucher_posting.h"
#include "accounting/summary_vouchers.h"
#include "accounting/manifest_settlement.h"
#include "accounting/withholding_check.h"

namespace qor {

class TGlobalC : public SingleInstance<TGlobalC>,
                 public AuditLog,
                 public SettingsStore,
                 public DocumentNumbering,
                 public Permissions,
                 public DocumentTotals,
                 public OperatingDay,
                 public GlobalEncoders,
                 public FelToken,
                 public TextScrambler,
                 public ObservationAbbreviations,
                 public TaxIdCheckDigit,
                 public PlainTextFields,
                 public HostFileInfo,
                 public SchemaVersionCheck,
                 public TextPrinting,
                 public ReportLoading,
                 public AlertasInicio,
                 public RecordWriter,
                 public SettingsFieldsC,
                 public SettingsCache,
                 public Regeneracion4505,
                 public ImportacionTerceros,
                 public SelectionLists,
                 public DatabasePath,
                 public CompanyOpening,
                 public LoginRules,
                 public ModuleState,
                 public MainWindowState,
                 public WarningsFile,
                 public ShellHelpers,
                 public ProtectedSettings,
                 public MailRelay,
                 public SmtpMail,
                 public BearerRequest,
                 public CurrentBranch,
                 public ServiceCities,
                 public ScriptEvents,
                 public CustomMenuItems,
                 public TouchLauncher,
                 public VoucherPosting,
                 public VoucherAdjustment,
                 public WithholdingCheck,
                 public VoucherDisplay,
                 public SummaryVouchers,
                 public ManifestSettlement,
                 public DocumentPostingEntryPoints,
                 public PendingPostingChoice,
                 public BalanceRecalculation,
                 public ExpenseFunds {
public:
    TGlobalC() = default;
    TGlobalC(const TGlobalC&) = delete;
    TGlobalC& operator=(const TGlobalC&) = delete;
};

inline TGlobalC& GlobalC()
{
    return TGlobalC::get();
}

}  // namespace qor
