#pragma once
// The CRM history of a third party: the customer-contact cases recorded for it in the
// contracts database (setting GRUTACONTRATO, "server:path" or a local path), one line per
// case with its latest follow-up. The database is reached on a connection of its own,
// opened for the reading and closed after it; state, type, group, author and reassigned
// party are outer joins, so a case whose follow-up lacks one of them is still listed.

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace qor {

struct CasoCrm {
    QString llamadaId, deLlamadaId, numero;
    QDate fechaCrm, fecha;
    QString horaIni, horaFin, solucion;
    QString codEstado, estado, codTipo, tipo, codGrupo, grupo;
    QString solNit, solNombre, reasNit, reasNombre;
    int clasificacion = 0;
};

class CrmHistory {
public:
    // The cases of the third party with that code, ordered by case date and number;
    // nullopt after "Debe Digitar Correctamente la Ruta Servidor:Ruta de la Base de
    // contratos en Configuración - Generales" when the database cannot be read.
    static std::optional<std::vector<CasoCrm>> casos(const QString& nit);
    // The items of the follow-up's classification, by position.
    static const QStringList& clasificaciones();
};

}  // namespace qor
