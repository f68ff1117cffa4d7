#pragma once
// One HTTPS request with a bearer token and a JSON body (the city table, the buyer lookup
// by tax identification, the receivables portal). Despite its name it serves any method.

#include <QString>

namespace qor {

class BearerRequest {
public:
    // url: path and query ("/v2/tablas/Ciudades/GetAllCiudades"); Conexion: the service's
    // host, reached with TLS on port 443 (or "host:port"); mhttp: "GET", "POST", ...;
    // Data: the UTF-8 JSON body, empty for none. Returns the answer's text; a request that
    // cannot be made, fails, or is answered with an HTTP error status shows a message
    // and returns "".
    static QString SendGetRequest(const QString& url, const QString& Conexion, const QString& mhttp,
                                  const QString& BearerToken, const QString& Data);
};

}  // namespace qor
