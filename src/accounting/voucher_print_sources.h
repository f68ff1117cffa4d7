#pragma once
// The datasets of one voucher print (voucher_printing.h), kept while its report may still be
// exported: each an opened query with the record source the layout reads it through.

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "accounting/voucher_printing.h"
#include "platform/data/record_source.h"
#include "platform/db/query.h"

namespace qor {

struct FuenteImpresion {
    std::unique_ptr<db::Query> q;
    std::unique_ptr<data::QueryRecordSource> r;

    void abrir(std::unique_ptr<db::Query> consulta)
    {
        r.reset();
        q = std::move(consulta);
        if (q) r = std::make_unique<data::QueryRecordSource>(*q);
    }
    data::RecordSource* fuente() const { return r.get(); }
};

struct ImpresionComprobante::Impresion {
    FuenteImpresion principal, niif, lineas, caja, bancos, filaBanco, terceros;
    // The data links of the layout about to load, in order.
    std::vector<std::pair<QString, data::RecordSource*>> enlaces;
};

}  // namespace qor
