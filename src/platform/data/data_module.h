#pragma once
// A data module: a named container of datasets (and the connections they use) in
// component order, as the program's data modules hold them. Modules register by name
// while they live, so the commit keeping and the transaction binding can walk "every
// direct-query dataset of the modules TDatosFIBC and TDatosCAux" before those modules
// have their own classes.

#include <QString>
#include <vector>

#include "platform/data/dataset.h"

namespace qor::db {
class Connection;
}

namespace qor::data {

class DataModule : private DatasetObserver {
public:
    explicit DataModule(QString name);
    ~DataModule() override;
    DataModule(const DataModule&) = delete;
    DataModule& operator=(const DataModule&) = delete;

    const QString& name() const { return name_; }

    // Adds a dataset (or connection) after the ones already there; a dataset leaves the
    // module by itself when it is destroyed.
    void add(Dataset& ds);
    void remove(Dataset& ds);
    void addConnection(db::Connection& c);

    const std::vector<Dataset*>& datasets() const { return datasets_; }
    const std::vector<db::Connection*>& connections() const { return connections_; }
    Dataset* dataset(const QString& name) const;  // by component name, ignoring case
    bool owns(const db::Connection& c) const;

    // The registry of live modules.
    static DataModule* find(const QString& name);
    static DataModule* ownerOf(const db::Connection& c);
    static std::vector<DataModule*> registered();

private:
    void datasetChanged(Dataset& ds, DatasetChange change, int arg) override;

    QString name_;
    std::vector<Dataset*> datasets_;
    std::vector<db::Connection*> connections_;
};

}  // namespace qor::data
