#pragma once
// The printable service history of a utility subscriber ("Historico Servicios Publicos"):
// nine datasets bound by the subscriber's TERID (and the user's branch for its documents)
// printed with the layout "RepF_RepHistoServPub.fr3": the subscriber ("MovCli1", empty when
// it has no classification or first zone), its suspensions ("MovCli2"), meters ("MovCli3"),
// consumption deviations ("MovCli4"), posted invoices ("MovCli5"), cash receipts ("Datos7"),
// returns ("Datos8"), cancelled invoices ("VenCli") and payments of its first receivable
// document ("Data1").
//
//   ServiceHistoryReport::Consultas c;
//   ServiceHistoryReport::abrir(c, terid);
//   ServiceHistoryReport::enlazar(rep, c);

#include <QString>
#include <array>
#include <memory>

namespace qor::data {
class QueryDataset;
}
namespace qor::report {
class Report;
}

namespace qor {

class ServiceHistoryReport {
public:
    static inline const QString kLayout = QStringLiteral("RepF_RepHistoServPub.fr3");
    static constexpr int kConsultas = 9;

    // The datasets by the names the layout reads, in the order above.
    struct Consultas {
        Consultas();
        ~Consultas();
        std::array<std::unique_ptr<data::QueryDataset>, kConsultas> ds;
    };
    static const std::array<const char*, kConsultas>& nombres();

    static void abrir(Consultas& c, int terid);
    static void enlazar(report::Report& rep, Consultas& c);

    // The whole operation: the datasets, the layout (the folder of specific layouts first;
    // missing: "No se encuentra el archivo RepF_RepHistoServPub.fr3 " and nothing printed)
    // and its preview.
    static void HistoricoServiciosPublicos(int terid);
};

}  // namespace qor
