#include "platform/db/engine_error_text.h"

#include <ibase.h>

#include <cerrno>

namespace qor::db {

namespace {

const EngineStatusItem* find(const std::vector<EngineStatusItem>& status, long code)
{
    for (const EngineStatusItem& i : status)
        if (i.code == code) return &i;
    return nullptr;
}

QString text(const EngineStatusItem* item, int index)
{
    return item && index < item->texts.size() ? item->texts.at(index) : QString();
}

int osErrorOf(const std::vector<EngineStatusItem>& status)
{
    for (const EngineStatusItem& i : status)
        if (i.osError) return i.osError;
    return 0;
}

QString fileProblem(const std::vector<EngineStatusItem>& status)
{
    if (const EngineStatusItem* f = find(status, isc_bad_db_format))
        return QStringLiteral("El archivo %1 no es una base de datos o está dañado.").arg(text(f, 0));
    if (const EngineStatusItem* f = find(status, isc_wrong_ods))
        return QStringLiteral("El archivo %1 es una base de datos de otra versión de Firebird o está dañado.")
            .arg(text(f, 0));
    if (find(status, isc_db_corrupt)) return QStringLiteral("El archivo de la base de datos está dañado.");
    const EngineStatusItem* io = find(status, isc_io_error);
    if (!io) return {};
    // "I/O error during <operation> for file <name>"
    const QString operation = text(io, 0);
    const QString file = text(io, 1);
    if (operation == QLatin1String("open")) {
        switch (osErrorOf(status)) {
        case ENOENT: return QStringLiteral("No existe el archivo de base de datos %1.").arg(file);
        case EACCES:
        case EPERM: return QStringLiteral("No hay permiso para abrir el archivo de base de datos %1.").arg(file);
        default: return QStringLiteral("No se pudo abrir el archivo de base de datos %1.").arg(file);
        }
    }
    if (operation == QLatin1String("read"))
        return QStringLiteral("No se pudo leer el archivo de base de datos %1: no es una base de datos, está dañado o "
                              "el disco falla.")
            .arg(file);
    return QStringLiteral("No se pudo escribir en el archivo de base de datos %1: el disco está lleno, protegido o "
                          "falla.")
        .arg(file);
}

QString serverProblem(const std::vector<EngineStatusItem>& status)
{
    if (find(status, isc_connect_reject))
        return QStringLiteral("El servidor de base de datos no respondió a tiempo o rechazó la conexión.");
    if (find(status, isc_conn_lost)) return QStringLiteral("Se perdió la conexión con el servidor de base de datos.");
    const EngineStatusItem* net = find(status, isc_network_error);
    if (!net) return {};
    const QString host = text(net, 0);
    if (find(status, isc_net_lookup_err))
        return QStringLiteral("No se encontró el servidor de base de datos %1 en la red: revise el nombre del servidor.")
            .arg(host);
    if (find(status, isc_net_connect_err) || find(status, isc_net_connect_listen_err))
        return QStringLiteral("El servidor de base de datos %1 no acepta conexiones: el equipo está apagado, el "
                              "servicio Firebird no está iniciado o la red bloquea su puerto.")
            .arg(host);
    if (find(status, isc_net_read_err) || find(status, isc_net_write_err))
        return QStringLiteral("Se perdió la comunicación con el servidor de base de datos %1.").arg(host);
    return QStringLiteral("No se pudo comunicar con el servidor de base de datos %1.").arg(host);
}

QString valueProblem(const std::vector<EngineStatusItem>& status)
{
    if (find(status, isc_transliteration_failed) || find(status, isc_malformed_string))
        return QStringLiteral("El texto tiene un carácter que la base de datos no admite (fuera de su juego de "
                              "caracteres, como un emoji o una letra de otro alfabeto). Quite o cambie ese carácter.");
    if (!find(status, isc_string_truncation)) return {};
    const EngineStatusItem* limits = find(status, isc_trunc_limits);
    if (limits && limits->numbers.size() >= 2)
        return QStringLiteral("El texto es demasiado largo para el campo: admite %1 caracteres y tiene %2.")
            .arg(limits->numbers[0])
            .arg(limits->numbers[1]);
    return QStringLiteral("El texto es demasiado largo para el campo donde se guarda.");
}

}  // namespace

QString plainEngineMessage(const std::vector<EngineStatusItem>& status)
{
    for (auto cause : {valueProblem, fileProblem, serverProblem}) {
        const QString m = cause(status);
        if (!m.isEmpty()) return m;
    }
    return {};
}

}  // namespace qor::db
