#pragma once
// What every printed form of a posted voucher reads, built from the voucher's id without a
// window: the voucher's header, the main dataset (one row per line with a value, or the
// header-only row of a voucher whose lines are all zero, or the summarised form: one row per
// account, movement and withholding type with "Varios" as third party), the NIIF lines and
// their total, the amounts received and paid out, the lines and cash lines of a cash receipt,
// the bank rows of a disbursement or a receipt, the simplified-regime third parties and the
// column texts that the disbursement and receipt layouts place by their configured
// positions.
//
//   auto v = DatosImpresionComprobante::cabecera(movid);   // nullopt: no such voucher
//   auto q = DatosImpresionComprobante::principal(movid, TipoImpresion::Comprobante);

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

namespace qor::db {
class Query;
}
namespace qor::data {
class RecordSource;
}

namespace qor {

// The five printed kinds of a voucher (gmodoimp).
enum class TipoImpresion { Ninguno = 0, Comprobante = 1, Nota = 2, Egreso = 3, Recibo = 4, NotasInternas = 5 };

struct CabeceraComprobante {
    int movid = 0;
    bool asentado = false;  // FECASENT is set
    double totdb = 0;
    QString codcomp, codprefijo, numero, nrofacteq;
    QDateTime fecha;
};

// The column texts of the disbursement and receipt layouts: one line per voucher line, each
// ended by a carriage return.
struct ColumnasComprobante {
    QString codigo, nomcta, debitos, creditos, tipocd, nrodoc, detalle, nitter;
};

class DatosImpresionComprobante {
public:
    static std::optional<CabeceraComprobante> cabecera(int movid);

    // The main dataset ("Datos"): the lines with a value ordered by line, else the header-only
    // row; the summarised form when the kind and its setting ask for it (GCOMPRESUMIDO for the
    // accounting voucher, GNOTARESUMIDA for the note).
    static std::unique_ptr<db::Query> principal(int movid, TipoImpresion tipo);
    static std::unique_ptr<db::Query> resumido(int movid, bool recibo = false);
    // The NIIF lines ("CompNiif") and their total.
    static std::unique_ptr<db::Query> niif(int movid);
    static double totalNiif(int movid);

    // The amount received: the debits to accounts "11", else the voucher's TOTDB.
    static double valorRecibo(int movid, double totdb);
    // The amount paid out: the credits to accounts "11" or "12", else the first credit to a
    // bank's account, else 0.
    static double valorEgreso(int movid);
    // The first credit line on the bank's account (pucid given) or on an account "11"/"12".
    static std::optional<double> primerCreditoBanco(int movid, const QString& pucid);
    // The credits to the bank accounts ("11" but not "1105"), to cash ("1105") and to all "11".
    static double creditosBanco(int movid);
    static double creditosCaja(int movid);
    static double creditos11(int movid);
    // The voucher's debits.
    static double debitos(int movid);

    // The lines ("Datos1") and cash lines ("Datos2") of a cash receipt; the cash lines fall
    // back to the header-only row of the voucher's first line. vvalorpri: debits minus credits
    // of the cash lines, or TOTDB for the header-only row.
    static std::unique_ptr<db::Query> lineasRecibo(int movid);
    static std::unique_ptr<db::Query> cajaRecibo(int movid, double totdb, double& vvalorpri);

    // The bank rows of a disbursement (lines on "11"/"12" with their bank, else every line)
    // and of a receipt (lines on "11").
    static std::unique_ptr<db::Query> bancosEgreso(int movid);
    static std::unique_ptr<db::Query> bancosRecibo(int movid);
    // The bank row the layouts of the disbursement and the receipt show ("SELECT * FROM banco
    // WHERE bcoid=1").
    static std::unique_ptr<db::Query> filaBanco();

    // The simplified-regime third parties of the voucher's lines, ordered by terid (internal
    // notes) or by name (equivalent invoice), with the internal-note number stored for each
    // ("0000000000 " while none); only one of them when soloTerid is given.
    static std::unique_ptr<db::Query> tercerosRegimenSimplificado(int movid, bool porNombre, int soloTerid = 0);
    // The equivalent invoice of one third party: the voucher with its VAT-withholding lines.
    static std::unique_ptr<db::Query> facturaEquivalente(int movid, int terid);

    // The disbursement columns (GCE_CNITTER, GCE_CDETALLE, GCE_CVALDEB, GCE_CVALCRE) and the
    // receipt columns (GRC_MUESTRATERCERO, GRC_CVALCRE) of the main dataset's lines.
    static ColumnasComprobante columnasEgreso(data::RecordSource& principal, int vtipoegr);
    static ColumnasComprobante columnasRecibo(data::RecordSource& principal, int formato);
};

}  // namespace qor
