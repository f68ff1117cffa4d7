#include "accounting/trial_balances/trial_balance_sheet.h"

#include "accounting/trial_balances/trial_balance_values.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"
#include "platform/spreadsheet/application.h"

namespace qor {

namespace {

const QString kFormatoImporte = QStringLiteral("###,###,###,##0.00");
constexpr int kVerdeAzulado = 8421376;  // red 0, green 128, blue 128
constexpr int kNegro = 0;
constexpr int kBlanco = 16777215;

void bordes(sheet::Range r) { r.borders().setColor(kNegro); }

// Columns A to F as text, C to H as amounts: A and B stay text, C to H are numbers.
void formatosFila(sheet::Worksheet& hoja, int fila)
{
    hoja.range(QStringLiteral("A%1:F%1").arg(fila)).setNumberFormat(QStringLiteral("@"));
    hoja.range(QStringLiteral("C%1:H%1").arg(fila)).setNumberFormat(kFormatoImporte);
}

QString marca(double saldo) { return saldo >= 0 ? QStringLiteral("D") : QStringLiteral("C"); }

// Rows 1 to 6: the company, its NIT, the title band and the filters, over columns A to the
// last one; "FECHA" in its column and today's date in the two after it.
void encabezado(sheet::Worksheet& hoja, const VariablesBalance& vars, const QString& fecha)
{
    const TGlobalC& g = GlobalC();
    const QString u = QString(QChar(fecha.at(0).unicode() + 2));  // the last column
    const auto r = [&](const QString& a, int fila, const QString& b) {
        return hoja.range(QStringLiteral("%1%2:%3%2").arg(a, QString::number(fila), b));
    };
    hoja.range(QStringLiteral("A1:C1")).setMergeCells(true);
    r(QStringLiteral("A"), 1, u).font().setBold(true);
    hoja.range(QStringLiteral("A1")).setValue(g.gnomemp);
    const QString dia = QString(QChar(fecha.at(0).unicode() + 1));
    hoja.range(fecha + QStringLiteral("1")).setValue(QStringLiteral("FECHA"));
    r(dia, 1, u).setMergeCells(true);
    hoja.range(dia + QStringLiteral("1")).setHorizontalAlignment(sheet::xlRight);
    hoja.range(dia + QStringLiteral("1")).setValue(QDate::currentDate());
    const sheet::Range nit = hoja.range(QStringLiteral("A2:C2"));
    nit.setMergeCells(true);
    nit.font().setBold(true);
    hoja.range(QStringLiteral("A2")).setValue(QStringLiteral("NIT ") + g.gnitemp);

    const sheet::Range titulo = r(QStringLiteral("A"), 3, u);
    titulo.setMergeCells(true);
    titulo.setHorizontalAlignment(sheet::xlCenter);
    titulo.setVerticalAlignment(sheet::xlCenter);
    titulo.font().setBold(true);
    bordes(titulo);
    titulo.font().setColor(kBlanco);
    titulo.interior().setColor(kVerdeAzulado);
    hoja.range(QStringLiteral("A3")).setValue(QStringLiteral("BALANCE DE COMPROBACION"));
    const sheet::Range cuatro = r(QStringLiteral("A"), 4, u);
    cuatro.setMergeCells(true);
    cuatro.setHorizontalAlignment(sheet::xlCenter);
    cuatro.font().setBold(true);

    const auto valorDe = [&](const char* nombre) {
        const auto v = vars.valor(QString::fromLatin1(nombre), nullptr);
        return v ? v->asString() : QString();
    };
    const auto bloque = [&](const QString& a, int fila, const QString& b, const QString& texto) {
        const sheet::Range rr = r(a, fila, b);
        rr.setMergeCells(true);
        bordes(rr);
        hoja.range(a + QString::number(fila)).setValue(texto);
    };
    bloque(QStringLiteral("A"), 5, QStringLiteral("C"), QStringLiteral("PERIODO: ") + valorDe("vperiodo"));
    bloque(QStringLiteral("D"), 5, u, QStringLiteral("SUCURSAL: ") + valorDe("vsucursal"));
    bloque(QStringLiteral("A"), 6, QStringLiteral("C"), QStringLiteral("AREA ADMIN.: ") + valorDe("vareas"));
    bloque(QStringLiteral("D"), 6, u, QStringLiteral("CENTROS DE COSTOS: ") + valorDe("vcentros"));
}

}  // namespace

void TrialBalanceSheet::llenar(sheet::Worksheet& hoja, data::RecordSource& filas, const VariablesBalance& vars,
                               FormaBalance forma, bool mostrarNit)
{
    encabezado(hoja, vars, QStringLiteral("F"));

    const sheet::Range cabecera = hoja.range(QStringLiteral("A7:H7"));
    cabecera.font().setBold(true);
    bordes(cabecera);
    cabecera.setHorizontalAlignment(sheet::xlCenter);
    cabecera.setVerticalAlignment(sheet::xlCenter);
    hoja.range(QStringLiteral("C7:D7")).setMergeCells(true);
    hoja.range(QStringLiteral("G7:H7")).setMergeCells(true);
    const std::pair<const char*, const char*> titulos[] = {{"A7", "CUENTA"}, {"B7", "NOMBRE"}, {"C7", "SALDO ANTERIOR"},
                                                           {"E7", "DEBITO"}, {"F7", "CREDITO"}, {"G7", "TOTAL"}};
    for (const auto& [celda, texto] : titulos) hoja.range(QString::fromLatin1(celda)).setValue(QString::fromLatin1(texto));
    hoja.range(QStringLiteral("B7")).setColumnWidth(38);
    for (const char* c : {"C7", "E7", "F7", "G7"}) hoja.range(QString::fromLatin1(c)).setColumnWidth(20);
    hoja.range(QStringLiteral("D7")).setColumnWidth(2);
    hoja.range(QStringLiteral("H7")).setColumnWidth(2);

    const int nivel = vars.vdigit();
    TotalesBalance t;
    int fila = 7;
    for (filas.first(); !filas.eof(); filas.next()) {
        ++fila;
        formatosFila(hoja, fila);
        hoja.range(QStringLiteral("A%1").arg(fila)).setHorizontalAlignment(sheet::xlLeft);
        const QString codigo = campoFila(filas, QStringLiteral("CODIGO")).asString();
        const QString nomter = campoFila(filas, QStringLiteral("NOMTER")).asString();
        QString cuenta = codigo;
        QString nombre = campoFila(filas, QStringLiteral("NOMBRE")).asString();
        if (forma == FormaBalance::Terceros || forma == FormaBalance::Centros) {
            const QString clave = (forma == FormaBalance::Terceros && mostrarNit) ? QStringLiteral("NITTRI") : QStringLiteral("NIT");
            const QString detalle = campoFila(filas, clave).asString();
            if (!detalle.isEmpty()) cuenta = detalle;
            if (!nomter.isEmpty()) nombre = nomter;
        }
        const double saldoAnt = campoFila(filas, QStringLiteral("SALDOANT")).asFloat();
        const double debito = campoFila(filas, QStringLiteral("TOTALDB")).asFloat();
        const double cr = campoFila(filas, QStringLiteral("TOTALCR")).asFloat();
        const double nuevo = campoFila(filas, QStringLiteral("NUEVOSALDO")).asFloat();
        sheet::Range c = hoja.range(QStringLiteral("A%1").arg(fila));
        for (const db::Value& v : {db::Value(cuenta), db::Value(nombre), db::Value(saldoAnt), db::Value(marca(saldoAnt)),
                                   db::Value(debito), db::Value(cr), db::Value(nuevo), db::Value(marca(nuevo))}) {
            c.setValue(v);
            c = c.next();
        }
        if (VariablesBalance::sumaEnTotales(codigo, nomter, nivel)) t.sumar(saldoAnt, debito, cr, nuevo);
    }

    ++fila;
    formatosFila(hoja, fila);
    const sheet::Range totales = hoja.range(QStringLiteral("B%1:G%1").arg(fila));
    totales.font().setBold(true);
    hoja.range(QStringLiteral("B%1").arg(fila)).setHorizontalAlignment(sheet::xlRight);
    hoja.range(QStringLiteral("B%1").arg(fila))
        .setValue(forma == FormaBalance::Terceros || forma == FormaBalance::Centros ? QStringLiteral("TOTALES")
                                                                                    : QStringLiteral("TOTALES "));
    hoja.range(QStringLiteral("C%1").arg(fila)).setValue(t.saldoAnt);
    hoja.range(QStringLiteral("E%1").arg(fila)).setValue(t.debito);
    hoja.range(QStringLiteral("F%1").arg(fila)).setValue(t.credito);
    hoja.range(QStringLiteral("G%1").arg(fila)).setValue(t.nuevoSaldo);
}

void TrialBalanceSheet::llenarNiif(sheet::Worksheet& hoja, data::RecordSource& filas, const VariablesBalance& vars,
                                   FormaBalance forma)
{
    encabezado(hoja, vars, QStringLiteral("G"));
    const sheet::Range cabecera = hoja.range(QStringLiteral("A7:I7"));
    cabecera.font().setBold(true);
    cabecera.setHorizontalAlignment(sheet::xlCenter);
    const std::pair<const char*, const char*> titulos[] = {
        {"A7", "CUENTA"}, {"B7", "NOMBRE"},  {"C7", "CONCEPTO NIIF"}, {"D7", "NOMBRE NIIF"}, {"E7", "SALDO ANTERIOR"},
        {"G7", "DEBITO"}, {"H7", "CREDITO"}, {"I7", "TOTAL"}};
    for (const auto& [celda, texto] : titulos) hoja.range(QString::fromLatin1(celda)).setValue(QString::fromLatin1(texto));
    const std::pair<const char*, double> anchos[] = {{"B7", 38}, {"C7", 20}, {"D7", 40}, {"E7", 20}, {"F7", 2},
                                                     {"G7", 20}, {"H7", 20}, {"I7", 20}, {"J7", 2}};
    for (const auto& [celda, ancho] : anchos) hoja.range(QString::fromLatin1(celda)).setColumnWidth(ancho);

    const bool detalle = forma == FormaBalance::Terceros || forma == FormaBalance::Centros;
    const int nivel = vars.vdigit();
    TotalesBalance t;
    int fila = 7;
    for (filas.first(); !filas.eof(); filas.next()) {
        ++fila;
        hoja.range(QStringLiteral("A%1:D%1").arg(fila)).setNumberFormat(QStringLiteral("@"));
        hoja.range(QStringLiteral("E%1:I%1").arg(fila)).setNumberFormat(kFormatoImporte);
        hoja.range(QStringLiteral("A%1").arg(fila)).setHorizontalAlignment(sheet::xlLeft);
        const auto texto = [&](const char* n) { return campoFila(filas, QString::fromLatin1(n)).asString(); };
        const auto monto = [&](const char* n) { return campoFila(filas, QString::fromLatin1(n)).asFloat(); };
        const QString codigo = texto("CODIGO"), nomter = texto("NOMTER");
        const QString cuenta = detalle && !texto("NIT").isEmpty() ? texto("NIT") : codigo;
        const QString nombre = detalle && !nomter.isEmpty() ? nomter : texto("NOMBRE");
        const double saldoAnt = monto("SALDOANT"), debito = monto("TOTALDB"), credito = monto("TOTALCR"),
                     nuevo = monto("NUEVOSALDO");
        sheet::Range c = hoja.range(QStringLiteral("A%1").arg(fila));
        for (const db::Value& v : {db::Value(cuenta), db::Value(nombre), db::Value(texto("CONCNIIF")), db::Value(texto("NOMNIIF")),
                                   db::Value(saldoAnt), db::Value(marca(saldoAnt)), db::Value(debito), db::Value(credito),
                                   db::Value(nuevo), db::Value(marca(nuevo))}) {
            c.setValue(v);
            c = c.next();
        }
        if (VariablesBalance::sumaEnTotales(codigo, nomter, nivel)) t.sumar(saldoAnt, debito, credito, nuevo);
    }
    ++fila;
    hoja.range(QStringLiteral("B%1:I%1").arg(fila)).font().setBold(true);
    hoja.range(QStringLiteral("E%1:I%1").arg(fila)).setNumberFormat(kFormatoImporte);
    hoja.range(QStringLiteral("D%1").arg(fila)).setValue(QStringLiteral("TOTALES"));
    hoja.range(QStringLiteral("E%1").arg(fila)).setValue(t.saldoAnt);
    hoja.range(QStringLiteral("G%1").arg(fila)).setValue(t.debito);
    hoja.range(QStringLiteral("H%1").arg(fila)).setValue(t.credito);
    hoja.range(QStringLiteral("I%1").arg(fila)).setValue(t.nuevoSaldo);
}

void TrialBalanceSheet::creaExcelNiif(data::RecordSource& filas, const VariablesBalance& vars, FormaBalance forma)
{
    sheet::Application excel;
    excel.setVisible(true);
    llenarNiif(excel.workbooks().add().activeSheet(), filas, vars, forma);
    excel.disconnect();
}

void TrialBalanceSheet::creaExcel(data::RecordSource& filas, const VariablesBalance& vars, FormaBalance forma,
                                  bool mostrarNit)
{
    sheet::Application excel;
    excel.setVisible(true);
    llenar(excel.workbooks().add().activeSheet(), filas, vars, forma, mostrarNit);
    excel.disconnect();
}

}  // namespace qor
