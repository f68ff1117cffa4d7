#pragma once
// What the benchmarks over a company database share: a fresh company database in a
// temporary folder, opened as the current company with the global objects and silent
// dialogs; a block of statements run on it; and the median of the timed runs.
//
//   EmpresaDePrueba empresa;
//   ejecutarBloque(empresa.conexion(), "EXECUTE BLOCK AS ... END");

#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/schema/database_creator.h"
#include "app/startup/global_objects.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor::bench {

class EmpresaDePrueba {
public:
    // conLog: the company's log database too, for the work that writes the audit log.
    explicit EmpresaDePrueba(bool conLog = false)
    {
        abrir(conexion(), QStringLiteral("EMPRESA.FDB"), DatabaseKind::Company);
        if (conLog) abrir(DatosCAux().IBCBDLog, QStringLiteral("EMPRESA.LOG"), DatabaseKind::Log);
    }
    db::Connection& conexion() { return DatosCAux().IBCBDActual; }

private:
    void abrir(db::Connection& c, const QString& archivo, DatabaseKind tipo)
    {
        db::ConnectParams p(dir_.filePath(archivo));
        p.forcedWrites = false;
        createDatabase(tipo, p);
        c.setParams(p);
        c.open();
    }

    QTemporaryDir dir_;
    GlobalObjects globales_;
    ui::ScopedDialogService dialogos_{std::make_shared<ui::SilentDialogService>()};
};

// A statement with variables of its own (an EXECUTE BLOCK), not checked for parameters.
inline void ejecutarBloque(db::Connection& c, const QString& sql)
{
    db::Query q(c, sql);
    q.setParamCheck(false);
    q.exec();
}

inline double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace qor::bench
