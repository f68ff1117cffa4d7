#include "accounting/tax_return_lines.h"

namespace qor {

namespace {

std::vector<LineaDeclaracion> conGuion(std::initializer_list<std::pair<int, const char*>> lineas)
{
    std::vector<LineaDeclaracion> out;
    for (const auto& [n, nombre] : lineas)
        out.push_back({QString::number(n), QStringLiteral("%1-%2").arg(n).arg(QString::fromUtf8(nombre))});
    return out;
}

}  // namespace

const std::vector<LineaDeclaracion>& lineasIva()
{
    static const std::vector<LineaDeclaracion> lineas = conGuion({
        {27, "Por operaciones gravadas al 5%"},
        {28, "Por operaciones gravadas a la tarifa general"},
        {29, "A.I.U. por operaciones gravadas (base gravable especial)"},
        {30, "Por exportación de bienes"},
        {31, "Por exportación de servicios"},
        {32, "Por ventas a sociedades de comercialización internacional"},
        {33, "Por ventas a zonas francas"},
        {34, "Por juegos de suerte y azar"},
        {35, "Por operaciones exentas (Art. 477, 478 y 481 del E.T.)"},
        {36, "Por venta de cerveza de producción nacional o importada"},
        {37, "Por ventas de gaseosas y similares"},
        {38, "Por operaciones excluidas"},
        {39, "Por operaciones no gravadas"},
        {41, "Devoluciones en ventas anuladas, rescindidas o resueltas"},
        {43, "Importación de bienes gravados a la tarifa del 5%"},
        {44, "Importación de bienes gravados a la tarifa general"},
        {45, "De bienes y servicios gravados provenientes de zonas francas"},
        {46, "Importación de bienes no gravados"},
        {47, "De bienes excluidos, exentos y no gravados provenientes de zonas francas"},
        {48, "Importación de servicios"},
        {49, "Compras nacionales de bienes gravados a la tarifa del 5%"},
        {50, "Compras nacionales de bienes gravados a la tarifa general"},
        {51, "Compras nacionales de servicios gravados a la tarifa del 5%"},
        {52, "Compras nacionales de servicios gravados a la tarifa general"},
        {53, "De bienes y servicios excluidos, exentos y no gravados"},
        {55, "Devoluciones en compras anuladas, rescindidas o resueltas"},
        {57, "Impuesto Generado a la tarifa del 5%"},
        {58, "Impuesto Generado a la tarifa general"},
        {59, "Impuesto Generado sobre A.I.U. en operaciones gravadas"},
        {60, "Impuesto Generado en juegos de suerte y azar"},
        {61, "Impuesto Generado en venta de cerveza de producción nacional o importada"},
        {62, "Impuesto Generado en venta de gaseosas y similares"},
        {63, "Impuesto Generado En retiro de inventario para activos fijos, consumo, muestras gratis o donaciones"},
        {64, "Impuesto Generado IVA recuperado en devoluciones en compras anuladas, rescindidas o resueltas"},
        {66, "Impuesto descontable por importaciones gravadas a la tarifa del 5%"},
        {67, "Impuesto descontable por importaciones gravadas a la tarifa general"},
        {68, "Impuesto descontable de bienes y servicios gravados provenientes de zonas francas"},
        {69, "Impuesto descontable por compras de bienes gravados a la tarifa del 5%"},
        {70, "Impuesto descontable por compras de bienes gravados a la tarifa general"},
        {71, "Impuesto descontable por servicios gravados a la tarifa del 5%"},
        {72, "Impuesto descontable por servicios gravados a la tarifa general"},
        {73, "Descuento IVA exploración hidrocarburos (Art. 485-2 E.T.)"},
        {74, "Total impuestos pagados o facturados"},
        {76, "Ajuste impuestos descontables (pérdidas, hurto o castigo de inventarios)"},
        {77, "Total impuestos descontables"},
        {78, "Saldo a pagar por el período fiscal"},
        {82, "Retenciones por IVA que le practicaron"},
        {83, "Saldo a pagar por impuesto"},
        {85, "Sanciones"},
        {88, "Saldo a favor susceptible de devolución y/o compensación por el presente período"},
        {89, "Saldo a favor del período fiscal anterior"},
        {90, "Saldo a favor sin derecho a devolución y/o Compensación susceptible de ser imputado en el siguiente periodo"},
    });
    return lineas;
}

const std::vector<LineaDeclaracion>& lineasReteFuente()
{
    static const std::vector<LineaDeclaracion> lineas = [] {
        // the concepts of the return in order: their bases are lines 27 to 50, their
        // withholdings lines 51 to 74
        static const char* const conceptos[] = {
            "Rentas de trabajo", "Rentas de pensiones", "Honorarios", "Comisiones", "Servicios",
            "Rendimientos financieros", "Arrendamientos (Muebles e inmuebles)",
            "Regalías y explotación de la propiedad intelectual", "Dividendos y participaciones", "Compras",
            "Transacciones con tarjetas débito y crédito", "Contratos de construcción",
            "Enajenación de activos fijos de personas naturales", "Loterías, rifas, apuestas y similares",
            "Otros pagos sujetos a retención", "Decreto 2201 de 2016", "Ventas", "Servicios",
            "Rendimientos financieros", "Otros conceptos", "Pagos al exterior - Países sin convenio",
            "Pagos al exterior - Países con convenio vigente", "Pagos al exterior - Otros conceptos",
            "Ganancia ocasional"};
        std::vector<LineaDeclaracion> out;
        for (int base = 0; base < 2; ++base) {
            for (int i = 0; i < 24; ++i) {
                const int n = 27 + base * 24 + i;
                const QString auto_ = i >= 15 && i <= 19 ? QStringLiteral("Autorretenciones-") : QString();
                const QString clase = base == 0 ? QStringLiteral("Base Sujeta a Ret. - ")
                                                : QStringLiteral("Ret. a titulo de renta - ");
                out.push_back({QString::number(n), QStringLiteral("%1-%2%3%4").arg(n).arg(auto_, clase,
                                                                                     QString::fromUtf8(conceptos[i]))});
            }
        }
        for (const auto& l : conGuion({
                 {75, "Menos retenciones practicadas en exceso o indebidas o por operaciones anuladas, rescindidas o resueltas"},
                 {77, "Retenciones practicadas a titulo de I.V.A. - A responsables del régimen común"},
                 {78, "Retenciones practicadas a titulo de I.V.A. - Practicadas por servicios a no residentes o no domiciliados"},
                 {79, "Retenciones practicadas a titulo de I.V.A. - Menos retenciones practicadas en exceso o indebidas"},
                 {81, "Retenciones impuesto de timbre nacional"},
                 {83, "Sanciones"}}))
            out.push_back(l);
        return out;
    }();
    return lineas;
}

const std::vector<LineaDeclaracion>& lineasReteIca()
{
    static const std::vector<LineaDeclaracion> lineas{
        {QStringLiteral("18"), QStringLiteral("18. Retenciones Causadas por Actividad Industrial")},
        {QStringLiteral("19"), QStringLiteral("19. Retenciones Causadas por Actividad Comercial")},
        {QStringLiteral("20"), QStringLiteral("20. Retenciones Causadas por Actividad de Servicios")},
        {QStringLiteral("22"), QStringLiteral("22. Mas Sanción por Presentación Extemporánea")},
        {QStringLiteral("23"), QStringLiteral("23. Mas Otras Sanciones (Correcciones, ETC)")}};
    return lineas;
}

const std::vector<LineaDeclaracion>& lineasFormato2276()
{
    static const std::vector<LineaDeclaracion> lineas = [] {
        static const std::pair<const char*, const char*> filas[] = {
            {"1", "1- Pagos por Salarios"},
            {"2", "2- Cesantias e Intereses de Cesantías Efectivamente Pagadas al Empleado"},
            {"3", "3- Pagos por Gastos de Representación"},
            {"4", "4- Pagos por Pensiones de Jubilación o Invalidez"},
            {"5", "5-Otros pagos"},
            {"6", "6- Aportes Obligatorios por Salud a Cargo del Trabajador"},
            {"7", "7- Aportes Obligatorios a Fondos de Pensiones y Solidaridad Pensional a Cargo del Trabajador"},
            {"8", "8- Aportes Voluntarios a Fondos de Pensiones Voluntarias"},
            {"9", "9- Aportes a Cuentas AFC"},
            {"E", "E- Pagos por Emolumentos Eclesiásticos"},
            {"R", "R- Retenciones en la Fuente por Pagos de Rentas de Trabajo o Pensiones"},
            {"H", "H- Pagos por Honorarios"},
            {"S", "S- Pagos por Servicios"},
            {"C", "C- Pagos por Comisiones"},
            {"P", "P- Pagos por Prestacion Social"},
            {"V", "V-Pagos por Viaticos"},
            {"T", "T- Pagos por Compensaciones por el Trabajo Asociado Cooperativo"},
            {"B", "B- Pagos Realizados con Bonos Electrónicos o de Papel de Servicio, Cheques, Tarjetas, Vales, Etc."},
            {"A", "A- Aportes a Cuentas AVC"},
            {"N", "N-Apoyos Economicos No Reembolsable del Estado"},
            {"U", "U- Pagos por Alimentación Menores a 41 UVT"},
            {"M", "M- Pagos por Alimentación Mayores a 41 UVT"},
            {"D", "D- Aportes Voluntarios al Régimen de Ahorro Individual con Solidariad - RAIS"},
            {"F", "F- Cesantías Consignadas al Fondo de Cesantías"},
            {"G", "G- IVA Mayor Valor del Costo o Gasto"},
            {"I", "I- Retención en la Fuente a Título de IVA"},
            {"J", "J- Auxilio de Cesantias Reconocido a Trabajadores del Regimen Tradicional del Codigo Sustantivo "
                  "del Trabajo, Capitulo VII Titulo VIII PP"}};
        std::vector<LineaDeclaracion> out;
        for (const auto& [c, t] : filas) out.push_back({QString::fromLatin1(c), QString::fromUtf8(t)});
        return out;
    }();
    return lineas;
}

int itemDeCodigo(const std::vector<LineaDeclaracion>& lineas, const QString& codigo)
{
    const QString buscado = codigo.trimmed();
    if (buscado.isEmpty()) return -1;
    for (std::size_t i = 0; i < lineas.size(); ++i)
        if (lineas[i].codigo == buscado) return int(i);
    if (&lineas == &lineasReteFuente() && buscado == QLatin1String("80")) return itemDeCodigo(lineas, QStringLiteral("81"));
    return -1;
}

}  // namespace qor
