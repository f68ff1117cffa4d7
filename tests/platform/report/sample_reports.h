#pragma once
// A sales report by zone and customer: two groups with their sums, a grand total, and the
// page number with the page count in the page footer. Small pages so it takes two.

#include <QByteArray>

#include "platform/report/layout_reader.h"
#include "platform/report/test_rows.h"

namespace qor::test {

inline QByteArray ventasPorZonaXml()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-report name="VentasPorZona" title="Ventas por Zona">
  <page width="150" height="120" left="10" top="10" right="10" bottom="10"/>
  <band type="title" name="Titulo" height="8">
    <text name="Empresa" x="0" y="0" w="130" h="7" size="12" bold="true">[vnomemp]</text>
  </band>
  <band type="pageheader" name="Encabezado" height="6">
    <text x="0" y="0" w="130" h="5">Ventas por zona y cliente</text>
  </band>
  <band type="groupheader" name="GroupHeader1" condition='Datos."ZONA"' height="6">
    <text name="TituloZona" x="0" y="0" w="130" h="5" bold="true">Zona [Datos."ZONA"]</text>
  </band>
  <band type="groupheader" name="GroupHeader2" condition='Datos."CLIENTE"' height="6">
    <text x="5" y="0" w="125" h="5">Cliente [Datos."CLIENTE"]</text>
  </band>
  <band type="masterdata" name="MasterData1" dataset="Datos" height="5">
    <text name="Documento" x="10" y="0" w="60" h="5">Doc [Datos."DOCUMENTO"]</text>
    <text name="Valor" x="80" y="0" w="50" h="5" align="right" format="#,##0.00">[Datos."VALOR"]</text>
  </band>
  <band type="groupfooter" name="GroupFooter2" group="GroupHeader2" height="6">
    <text x="5" y="0" w="125" h="5">Total cliente [Datos."CLIENTE"]: [SUM(Datos."VALOR")|#,##0.00]</text>
  </band>
  <band type="groupfooter" name="GroupFooter1" group="GroupHeader1" height="6">
    <text x="0" y="0" w="130" h="5" bold="true">Total zona [Datos."ZONA"]: [SUM(Datos."VALOR")|#,##0.00]</text>
  </band>
  <band type="summary" name="Resumen" height="6">
    <text x="0" y="0" w="130" h="5" bold="true">Total general: [SUM(Datos."VALOR")|#,##0.00] en [COUNT()] documentos</text>
  </band>
  <band type="pagefooter" name="PiePagina" height="6">
    <text x="0" y="0" w="130" h="5" align="right">Página [Page] de [TotalPages]</text>
  </band>
</qor-report>
)";
}

// Two zones, two customers each, three documents per customer.
inline TestRows ventasPorZonaRows()
{
    std::vector<std::vector<db::Value>> rows;
    int doc = 1;
    for (const char* zona : {"NORTE", "SUR"})
        for (const char* cliente : {"ALFA", "BETA"})
            for (int i = 1; i <= 3; ++i, ++doc)
                rows.push_back({db::Value(zona), db::Value(QString::fromLatin1(cliente) + QLatin1Char('-') + zona),
                                db::Value(QStringLiteral("FV%1").arg(doc)), db::Value(1000.5 * i)});
    return TestRows({QStringLiteral("ZONA"), QStringLiteral("CLIENTE"), QStringLiteral("DOCUMENTO"), QStringLiteral("VALOR")},
                    std::move(rows));
}

}  // namespace qor::test
