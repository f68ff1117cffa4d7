#pragma once
// Mass sending ("Enviar Correos Masivos"): withholding certificates, contribution
// certificates or collection letters, one PDF per third party of the report's query,
// sent through the mail relay or saved in the user's work folder.

#include <QString>
#include <vector>

namespace qor::data {
class RecordSource;
}

namespace qor {

struct TerceroCorreo {
    QString nittri;
    QString nombre;
    QString email;
};

struct LineaCorreoMasivo {
    QString texto;  // the list's line; the third party is the text before its first blank
    bool marcada = false;
};

struct PedidoCorreoMasivo {
    int vInfGen = 0;  // the kind of document (mass_mail_report.h)
    QString vnomrep;
    QString asunto;
    bool guardar = false;  // save the PDFs instead of sending them
    std::vector<LineaCorreoMasivo> lineas;  // every line of the list, in order
    data::RecordSource* datos = nullptr;    // the report's query (NITTRI, EMAIL)
    QString carpeta;                        // the work folder, ending in its separator
};

enum class FinCorreoMasivo {
    NoIniciado,    // the warnings file or the report could not be prepared
    SinSeleccion,  // "No selecciono ningun Tercero para enviar correo"
    Terminado
};

namespace CorreoMasivo {
// The caption and subject of the kind of document.
QString titulo(int vInfGen);
// One per third party, in the query's order; a row with the previous row's NITTRI is skipped.
std::vector<TerceroCorreo> terceros(data::RecordSource& datos);
// NITTRI padded to 16, the first 32 characters of NOMBRE padded to 45, of EMAIL to 32.
QString linea(const TerceroCorreo& t);
// Pages of a collection letter of cant lines, 27 lines a page.
inline int paginasCarta(int cant)
{
    return cant / 27 + 1;
}
// The whole run: progress, one PDF per taken line, sending or saving, the warnings and
// the closing messages.
FinCorreoMasivo ejecutar(const PedidoCorreoMasivo& pedido);
}  // namespace CorreoMasivo

}  // namespace qor
