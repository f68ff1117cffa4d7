#pragma once
// TLib: the single utility object of the system. Its operations are grouped by theme in
// the classes it inherits; pure helpers are static members callable as TLib::name().

#include "core/lib/lib_excel_export.h"
#include "core/lib/lib_transactions.h"
#include "core/single_instance.h"

namespace qor {

class TLib : public SingleInstance<TLib>,
             public LibTransactions,
             public LibExcelExport {
public:
    TLib() = default;
    TLib(const TLib&) = delete;
    TLib& operator=(const TLib&) = delete;
};

// The single instance, as every subsystem reaches it.
inline TLib& Lib()
{
    return TLib::get();
}

}  // namespace qor
