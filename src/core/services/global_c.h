#pragma once
// TGlobalC: the global service object of the accounting side. It keeps the state of the
// logged-in work (GlobalCState) and gathers the services every subsystem calls, each
// group in its own class: audit log, settings, numbering, permissions, ...

#include "core/services/audit_log.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/single_instance.h"

namespace qor {

class TGlobalC : public SingleInstance<TGlobalC>,
                 public AuditLog,
                 public SettingsStore,
                 public RecordWriter {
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
