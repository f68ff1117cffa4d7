#pragma once
// What the layouts of a printed voucher ask while they print: the values answered by name
// (report callbacks) and the band events that lay out the page texts, the amount in words
// and the cheque band. A ".frf" layout and a ".fr3" layout are two routes whose answers
// differ for some names (vdebe, vhaber, vletrascech, ...); the route follows the layout asked
// for. Names are answered as written: another case is not answered.
//
// The state is the print's own (EstadoImpresion): the voucher, its datasets, the cheque
// data, the amounts and the column texts the preparation left.

#include <QDate>
#include <QString>
#include <optional>

#include "accounting/voucher_print_data.h"
#include "platform/db/value.h"

namespace qor::data {
class RecordSource;
}
namespace qor::report {
struct PrintEvent;
}

namespace qor {

struct EstadoImpresion {
    TipoImpresion tipo = TipoImpresion::Ninguno;
    CabeceraComprobante cabecera;
    QString gmosrango = QStringLiteral("N");

    // What the cheque dialog leaves.
    bool gimpsolocheque = false, gimpsincheque = false, gimpsinanexo = false, gimptotbancaja = false;
    bool gtotalbanco = false, gtotalcaja = false, gimp = false, gpagoefec = false;
    QString gbancochequeid, gbanpucid, gbeneficiario, gdocumento, gbanco;
    QDate gfeccheque;

    double gvalrecibo = 0, gvalce = 0, vvalorpri = 0, gtotalniif = 0;
    int vtipoegr = 0;
    bool gvariosprov = false, gimppagecomp = false, gconcheque = false, vcomprobantemail = false;
    QString vconsecutivo;

    // The column texts and the page texts the band events fill from them.
    ColumnasComprobante columnas, pagina;
    int glonasien = 0;
    double gancholet = 0;
    QString texto1, texto2, textorec;

    // The datasets of the print (not owned).
    data::RecordSource* principal = nullptr;
    data::RecordSource* niif = nullptr;
    data::RecordSource* lineas = nullptr;  // receipt lines ("Datos1")
    data::RecordSource* caja = nullptr;    // receipt cash lines ("Datos2")
    data::RecordSource* banco = nullptr;   // the bank row of the cheque
    data::RecordSource* terceros = nullptr;
};

class ValoresComprobante {
public:
    explicit ValoresComprobante(EstadoImpresion& e) : e_(e) {}

    // The value of a layout variable on the ".frf" route (fr3 false) or the ".fr3" route;
    // nullopt when the name is not one of ours.
    std::optional<db::Value> valor(const QString& nombre, bool fr3) const;
    // A position setting ("GCE_FFECHA"): its content × 3.6 rounded; 0 when missing or empty.
    static int posicion(const QString& clave);
    // The withholding label of a line's base and rate (empty for no base or "0").
    static QString etiquetaRetencion(const QString& base, double porcret, const QString& rettipo);

    // The band events: "bndmaster", "bndmaster1", "bandatitle", "bndmasterrecibo",
    // "bndmasterrecibo1" and "PageComp".
    void antesDeImprimir(report::PrintEvent& ev, bool fr3);

private:
    // The values read from the lines and the lookups of the voucher's rows.
    std::optional<db::Value> valorDeLinea(const QString& nombre, bool fr3) const;
    void llenarPagina(const QString& claveLongitud, bool conDocumento);
    void letrasCheque(double valor, double ancho);

    EstadoImpresion& e_;
};

}  // namespace qor
