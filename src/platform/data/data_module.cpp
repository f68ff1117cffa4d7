#include "platform/data/data_module.h"

#include <algorithm>

namespace qor::data {

namespace {
std::vector<DataModule*>& registry()
{
    static std::vector<DataModule*> modules;
    return modules;
}
}  // namespace

DataModule::DataModule(QString name) : name_(std::move(name))
{
    registry().push_back(this);
}

DataModule::~DataModule()
{
    for (Dataset* ds : datasets_) ds->removeObserver(this);
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void DataModule::add(Dataset& ds)
{
    if (std::find(datasets_.begin(), datasets_.end(), &ds) != datasets_.end()) return;
    datasets_.push_back(&ds);
    ds.addObserver(this);
}

void DataModule::remove(Dataset& ds)
{
    ds.removeObserver(this);
    datasets_.erase(std::remove(datasets_.begin(), datasets_.end(), &ds), datasets_.end());
}

void DataModule::addConnection(db::Connection& c)
{
    if (!owns(c)) connections_.push_back(&c);
}

Dataset* DataModule::dataset(const QString& name) const
{
    for (Dataset* ds : datasets_)
        if (ds->name().compare(name, Qt::CaseInsensitive) == 0) return ds;
    return nullptr;
}

bool DataModule::owns(const db::Connection& c) const
{
    return std::find(connections_.begin(), connections_.end(), &c) != connections_.end();
}

void DataModule::datasetChanged(Dataset& ds, DatasetChange change, int)
{
    if (change == DatasetChange::Destroyed)
        datasets_.erase(std::remove(datasets_.begin(), datasets_.end(), &ds), datasets_.end());
}

DataModule* DataModule::find(const QString& name)
{
    for (DataModule* m : registry())
        if (m->name().compare(name, Qt::CaseInsensitive) == 0) return m;
    return nullptr;
}

DataModule* DataModule::ownerOf(const db::Connection& c)
{
    for (DataModule* m : registry())
        if (m->owns(c)) return m;
    return nullptr;
}

std::vector<DataModule*> DataModule::registered()
{
    return registry();
}

}  // namespace qor::data
