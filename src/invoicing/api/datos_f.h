#pragma once
// TDatosF: the data module of invoicing. For now it holds the dataset of third parties,
// TTerceros, with what the screen of third parties needs of it: its fields, the values of
// a new row, the name of the document type, the deletion (asked, logged, refused while
// other tables name the third party) and the report of a repeated identification number.
// A posted edit is applied in the dataset's update transaction, so the companion rows the
// save of a third party wrote there first (ThirdPartyStore, in the area of third parties)
// commit or roll back with it. The datasets of the documents
// join it as they are built.
//
// The module is created with the global objects; DataModuleCreate() binds the dataset to
// the company connection. The screen sets the dataset's statement.

#include <QString>

#include "core/single_instance.h"
#include "platform/data/dataset.h"

namespace qor::db {
class Connection;
class DbError;
}  // namespace qor::db

namespace qor {

class TDatosF : public SingleInstance<TDatosF> {
public:
    TDatosF() = default;
    TDatosF(const TDatosF&) = delete;
    TDatosF& operator=(const TDatosF&) = delete;

    // Binds the datasets to their connection and their rules to their events.
    void DataModuleCreate();
    db::Connection& BDActual() const;

    // TERCEROS, every column and ZONACONSEC (the zone code and route consecutive when the
    // screen's statement yields them), plus the calculated TipoDoc. The code (NIT) is the
    // update key. Read 1000 rows a packet.
    data::ClientDataset TTerceros{QStringLiteral("TTerceros")};

    // CIUDANE, the cities (city_rules.h); the cities screen sets its statement.
    data::ClientDataset TCiudane{QStringLiteral("TCiudane")};

    // --- Rules of TTerceros ----------------------------------------------------------------
    static void TTercerosNewRecord(data::Dataset& ds);
    static void TTercerosCalcFields(data::Dataset& ds);
    void TTercerosAfterPost(data::Dataset& ds);
    void TTercerosBeforeDelete(data::Dataset& ds);
    void TTercerosAfterDelete(data::Dataset& ds);
    data::UpdateAction TTercerosUpdateError(data::Dataset& ds, const db::DbError& e, data::UpdateKind kind);

private:
    bool nitRepetido_ = false;  // the last refused change was a repeated NITTRI (already told)
    QString ultimoError_;
};

inline TDatosF& DatosF()
{
    return TDatosF::get();
}

}  // namespace qor
