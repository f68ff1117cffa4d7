#include "parties/utility_bill_report.h"

#include "core/print/report_loading.h"
#include "platform/report/report.h"

namespace qor {

UtilityBillReport::Datos UtilityBillReport::datos(const FacturaCarteraActual& f)
{
    Datos d;
    d.factura = std::make_unique<FilasValores>(FacturaCarteraActual::campos());
    std::vector<db::Value> fila;
    for (const QString& c : FacturaCarteraActual::campos())
        fila.emplace_back(QString(f.valor(c)).replace(QChar(13), QChar(10)));
    d.factura->agregar(std::move(fila));

    QStringList columnas{QStringLiteral("PERIODO"), QStringLiteral("CANT"),
                         f.graficoKardex ? QStringLiteral("PERIODO_FACT") : QStringLiteral("ANOPERIODO")};
    if (f.graficoConFecha) columnas << QStringLiteral("FECHA");
    d.grafico = std::make_unique<FilasValores>(columnas);
    for (const FacturaCarteraActual::Periodo& p : f.grafico) {
        std::vector<db::Value> g{p.mes, p.cantidad, p.clave};
        if (f.graficoConFecha) g.emplace_back(p.fecha.isValid() ? db::Value(p.fecha) : db::Value());
        d.grafico->agregar(std::move(g));
    }
    return d;
}

bool UtilityBillReport::FacturaCarteraAct(int terid)
{
    const std::optional<FacturaCarteraActual> factura = UtilityBill::FacturaCarteraAct(terid);
    if (!factura) return false;
    Datos d = datos(*factura);
    report::Report rep;
    rep.setDataset(QStringLiteral("Data"), d.factura.get());
    rep.setDataset(QStringLiteral("Data1"), d.grafico.get());
    rep.setTitle(kLayout);
    rep.setValueCallback(&ReportLoading::frReport1GetValue);
    ReportLoading::previsualizarReporte(kLayout, rep);
    return true;
}

}  // namespace qor
