#pragma once
// The current utility bill of a subscriber, as values: the charges of his last posted
// document grouped by service (water, sewer, cleaning, others), meter data, readings and
// consumption, the reference values of his classification, the state of his receivables at
// the bill date (receivables_summary.h), the cleaning components and the consumption
// history; and the rows of the consumption chart. It writes nothing; the screen of third
// parties prints it (utility_bill_report.h).

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qor {

struct FacturaCarteraActual {
    // The fields of the bill row, in the order of the report dataset "Data".
    static const QStringList& campos();
    QHash<QString, QString> valores;  // every value is a text
    QString valor(const QString& campo) const { return valores.value(campo); }

    // A row of the chart (dataset "Data1"), newest period first.
    struct Periodo {
        QString mes;      // PERIODO: the month's name (three letters from five periods on)
        double cantidad;  // CANT
        QString clave;    // PERIODO_FACT (kardex mode) or ANOPERIODO (readings mode)
        QDate fecha;      // FECHA, first day of the period (six periods only)
    };
    std::vector<Periodo> grafico;
    bool graficoKardex = false;  // the chart's key column is PERIODO_FACT, else ANOPERIODO
    bool graficoConFecha = false;
};

class UtilityBill {
public:
    // The bill of the subscriber (TERCEROS.TERID). nullopt when there is none to print,
    // after its message: a setting that cannot serve, or no posted last document. Payments
    // after the last document only warn.
    static std::optional<FacturaCarteraActual> FacturaCarteraAct(int terid);

    // The month's name of a period "01".."12" (three letters when corto); empty otherwise.
    static QString nombreMes(const QString& periodo, bool corto);
};

}  // namespace qor
