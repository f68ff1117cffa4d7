#pragma once
// TLib: the single utility object of the system. Its operations are grouped by theme in
// the classes it inherits; pure helpers are static members callable as TLib::name().

#include "core/lib/lib_amount_words.h"
#include "core/lib/lib_dates.h"
#include "core/lib/lib_encoders.h"
#include "core/lib/lib_files.h"
#include "core/lib/lib_rounding.h"
#include "core/lib/lib_text.h"
#include "core/lib/lib_text_clean.h"
#include "core/lib/lib_excel_export.h"
#include "core/lib/lib_bookmarks.h"
#include "core/lib/lib_script_areas.h"
#include "core/lib/lib_transactions.h"
#include "core/single_instance.h"

namespace qor {

class TLib : public SingleInstance<TLib>,
             public LibTransactions,
             public LibDates,
             public LibAmountWords,
             public LibText,
             public LibTextClean,
             public LibRounding,
             public LibEncoders,
             public LibFiles,
             public LibExcelExport,
             public LibBookmarks,
             public LibScriptAreas {
public:
    TLib() = default;
    TLib(const TLib&) = delete;
    TLib& operator=(const TLib&) = delete;

protected:
    void GetBookMarksForCommit(db::Transaction& Tr) override { keepPositionsFor(Tr); }
    void SetBookMarksAfterCommit() override { restorePositions(); }
};

// The single instance, as every subsystem reaches it.
inline TLib& Lib()
{
    return TLib::get();
}

}  // namespace qor
