#pragma once
// The lookup of an electronic-invoicing numbering resolution in the electronic-invoicing
// service by the company's tax number, the resolution and the prefix: its technical key,
// its range and its dates.
//
// The service's host ("host" or "host:port", HTTPS) is the installation setting
// GFELHOSTAPI; when the installation setting GFELCLAVEAPI holds an access key it is sent
// as the request's bearer authorization. Nothing of the service is built in.
//
//   const ResultadoResolucion r = consultarResolucion("900123456", "18760000001", "SETT");
//   if (r.estado == ResultadoResolucion::Encontrada) EdClave->setText(r.datos.claveTecnica);

#include <QString>
#include <chrono>

namespace qor {

inline const QString kClaveHostFel = QStringLiteral("GFELHOSTAPI");
inline const QString kClaveAccesoFel = QStringLiteral("GFELCLAVEAPI");

struct DatosResolucion {
    QString claveTecnica;
    QString desde;
    QString hasta;
    QString fechaInicial;  // dd/mm/yyyy
    QString fechaFinal;
};

struct ResultadoResolucion {
    enum Estado { Encontrada, NoEncontrada, Error };
    Estado estado = Error;
    DatosResolucion datos;
    QString error;  // why the lookup failed (Error)
};

// The company's tax number for the service: NITTRI of the company's own third party (the
// setting GNITTEREMP holds its NIT), cut before its first "-"; empty when not configured.
QString nitEmpresaResolucion();

// The answer is a JSON object, or an array whose first element is that object; the
// resolution is found when "clavetecnica" or "fechainicial" holds a value.
ResultadoResolucion consultarResolucion(const QString& nit, const QString& resolucion, const QString& prefijo,
                                        std::chrono::milliseconds espera = std::chrono::seconds(120));

}  // namespace qor
