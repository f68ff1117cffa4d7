#pragma once
// The global objects of the system (TLib, TGlobalC, the data modules, the areas' global
// objects and the services that keep something of their own) exist once per run and are
// reached through their own headers. Each registers itself while it lives; tests create
// and destroy their own set.

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace qor {

template <typename T>
class SingleInstance {
public:
    static T* instance() { return slot(); }
    static T& get()
    {
        if (!slot()) throw std::logic_error(std::string("objeto global no creado: ") + typeid(T).name());
        return *slot();
    }

protected:
    SingleInstance() { slot() = static_cast<T*>(this); }
    ~SingleInstance()
    {
        if (slot() == static_cast<T*>(this)) slot() = nullptr;
    }

private:
    static T*& slot()
    {
        static T* p = nullptr;
        return p;
    }
};

}  // namespace qor
