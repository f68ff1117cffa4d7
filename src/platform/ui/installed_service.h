#pragma once
// A service the program installs at start-up and business code reaches through one
// accessor (dialogs, progress, the desktop...). Until something is installed, a default
// answers; tests and batch runs put their own in place for a scope.

#include <memory>
#include <utility>

namespace qor::ui {

template <typename Service, typename Default>
class InstalledService {
public:
    static Service& get() { return *slot(); }
    // Installs a service (the default when null) and returns the previous one.
    static std::shared_ptr<Service> install(std::shared_ptr<Service> s)
    {
        if (!s) s = std::make_shared<Default>();
        std::swap(slot(), s);
        return s;
    }

private:
    static std::shared_ptr<Service>& slot()
    {
        static std::shared_ptr<Service> current = std::make_shared<Default>();
        return current;
    }
};

// Puts a service in place for the life of a scope.
template <typename Service, typename Default>
class ScopedService {
public:
    explicit ScopedService(std::shared_ptr<Service> s)
        : previous_(InstalledService<Service, Default>::install(std::move(s)))
    {
    }
    ~ScopedService() { InstalledService<Service, Default>::install(previous_); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    std::shared_ptr<Service> previous_;
};

}  // namespace qor::ui
