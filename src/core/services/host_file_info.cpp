#include "core/services/host_file_info.h"

#include <QFile>
#include <QFileInfo>

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

namespace qor {

bool HostFileInfo::GetFechaCreacionArchivo(const QString& archivo, QDateTime& fecha)
{
    fecha = QDateTime();
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QFileInfo fi(archivo);
    QDateTime t = fi.birthTime();
    if (!t.isValid()) t = fi.lastModified();
    f.close();
    if (t.isValid()) fecha = t.toLocalTime();
    return true;
}

QString HostFileInfo::GetIPLocal()
{
    char nombre[256] = {};
    if (::gethostname(nombre, sizeof nombre - 1) != 0) return {};
    addrinfo pista{};
    pista.ai_family = AF_INET;
    pista.ai_socktype = SOCK_STREAM;
    addrinfo* lista = nullptr;
    if (::getaddrinfo(nombre, nullptr, &pista, &lista) != 0 || !lista) return {};
    QString ip;
    int vistas = 0;
    for (addrinfo* a = lista; a && vistas < 11; a = a->ai_next, ++vistas) {
        char texto[INET_ADDRSTRLEN] = {};
        const auto* sin = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (::inet_ntop(AF_INET, &sin->sin_addr, texto, sizeof texto)) ip = QString::fromLatin1(texto);
    }
    ::freeaddrinfo(lista);
    return ip;
}

}  // namespace qor
