#include "platform/db/connect_params.h"

namespace qor::db {

namespace {
constexpr int kSegundosConexion = 15;
int segundosConexion = kSegundosConexion;
}  // namespace

QString ConnectParams::connectionString() const
{
    const QString s = server.trimmed();
    return s.isEmpty() ? database : s + QLatin1Char(':') + database;
}

QString defaultDbUser()
{
    for (const char* var : {"QOR_DB_USER", "ISC_USER"}) {
        const QString v = qEnvironmentVariable(var);
        if (!v.isEmpty()) return v;
    }
    return QStringLiteral("SYSDBA");
}

QString defaultDbPassword()
{
    for (const char* var : {"QOR_DB_PASSWORD", "ISC_PASSWORD"}) {
        const QString v = qEnvironmentVariable(var);
        if (!v.isEmpty()) return v;
    }
    return {};
}

int defaultConnectTimeout()
{
    return segundosConexion;
}

void setDefaultConnectTimeout(int seconds)
{
    segundosConexion = seconds >= 1 ? seconds : kSegundosConexion;
}

}  // namespace qor::db
