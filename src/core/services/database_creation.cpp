#include "core/services/database_creation.h"

#include <stdexcept>

#include "platform/ui/installed_service.h"

namespace qor {

namespace {

class SinCreacion : public DatabaseCreation {
public:
    void crearEmpresa(const db::ConnectParams&) override { falta(); }
    void crearLog(const db::ConnectParams&) override { falta(); }

private:
    [[noreturn]] static void falta()
    {
        throw std::logic_error("La creación de bases de datos no está disponible en esta versión");
    }
};

using Instalada = ui::InstalledService<DatabaseCreation, SinCreacion>;

}  // namespace

DatabaseCreation& databaseCreation()
{
    return Instalada::get();
}

std::shared_ptr<DatabaseCreation> setDatabaseCreation(std::shared_ptr<DatabaseCreation> creation)
{
    return Instalada::install(std::move(creation));
}

}  // namespace qor
