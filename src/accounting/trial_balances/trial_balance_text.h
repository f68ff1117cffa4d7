#pragma once
// The trial balance on the character printer ("Modo Texto"), shared by the local and the
// NIIF trial-balance screens: the plain format (RepBalcoTexto), the one of "Con Terceros"
// (RepBalcoTerTexto), both under the header he_balco, and the format of the companies with
// "Datos para Empresas Venezolanas" (GFCCONTROL "S", RepBalCoVeTexto with head_balco):
// summary accounts as headings, auxiliaries with their amounts and a total line when each
// branch of the chart closes. Each writes "FteRep.txt" in the work folder and prints it.
//
//   FiltrosBalanceTexto f{...from the screen...};
//   BalanceTexto::RepBalcoTexto(filas, f);

#include <QString>
#include <functional>
#include <optional>

namespace qor::data {
class RecordSource;
}

namespace qor {

// What the headers and the row filter read from the screen.
struct FiltrosBalanceTexto {
    QString fechaIni;  // "Fecha Inicial" as typed
    QString fechaFin;
    QString sucursal;  // the branch text of the header
    QString areas;     // the area text of the header
    std::optional<QString> centros;  // the cost-centre line, only with "Centros de Costo"
    bool saldosDif = false;          // "Solo saldos diferentes a su naturaleza"
    QString titulo;                  // GTITUREPBALCO: the heading of the Venezuelan format
};

class BalanceTexto {
public:
    // Each writer walks the rows from the first; false when the print source could not be
    // created (the service has said why) and nothing was printed.
    static bool RepBalcoTexto(data::RecordSource& filas, const FiltrosBalanceTexto& f);
    static bool RepBalcoTerTexto(data::RecordSource& filas, const FiltrosBalanceTexto& f);
    static bool RepBalCoVeTexto(data::RecordSource& filas, const FiltrosBalanceTexto& f);

    // The area text of the header: "TODAS" unless the range is checked and not the default.
    static QString textoAreas(bool marcado, const QString& ini, const QString& fin);
    // The title of the text output: setting GTITUREPBALCO, stored with "BALANCE DE
    // COMPROBACION" when it is empty.
    static QString tituloTexto();

    // What the text books share: "FteRep.txt" created, written by cuerpo, closed and printed
    // (false when it could not be created); today's date and time as the headers show them;
    // the name column of the headings by code length (1, 2, 4, 6, 8 to 10), any other
    // length keeping the column before.
    static bool imprimirFuente(const std::function<void()>& cuerpo);
    static QString fechaHora();
    static int columnaNombre(int largo, int anterior);
};

}  // namespace qor
