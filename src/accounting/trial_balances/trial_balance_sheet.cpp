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

}  // namespace

void TrialBalanceSheet::llenar(sheet::Worksheet& hoja, data::RecordSource& filas, const VariablesBalance& vars,
                               FormaBalance forma, bool mostrarNit)
{
    const TGlobalC& g = GlobalC();
    hoja.range(QStringLiteral("A1:C1")).setMergeCells(true);
    hoja.range(QStringLiteral("A1:H1")).font().setBold(true);
    hoja.range(QStringLiteral("A1")).setValue(g.gnomemp);
    hoja.range(QStringLiteral("F1")).setValue(QStringLiteral("FECHA"));
    hoja.range(QStringLiteral("G1:H1")).setMergeCells(true);
    hoja.range(QStringLiteral("G1")).setHorizontalAlignment(sheet::xlRight);
    hoja.range(QStringLiteral("G1")).setValue(QDate::currentDate());
    const sheet::Range nit = hoja.range(QStringLiteral("A2:C2"));
    nit.setMergeCells(true);
    nit.font().setBold(true);
    hoja.range(QStringLiteral("A2")).setValue(QStringLiteral("NIT ") + g.gnitemp);

    const sheet::Range titulo = hoja.range(QStringLiteral("A3:H3"));
    titulo.setMergeCells(true);
    titulo.setHorizontalAlignment(sheet::xlCenter);
    titulo.setVerticalAlignment(sheet::xlCenter);
    titulo.font().setBold(true);
    bordes(titulo);
    titulo.font().setColor(kBlanco);
    titulo.interior().setColor(kVerdeAzulado);
    hoja.range(QStringLiteral("A3")).setValue(QStringLiteral("BALANCE DE COMPROBACION"));
    const sheet::Range cuatro = hoja.range(QStringLiteral("A4:H4"));
    cuatro.setMergeCells(true);
    cuatro.setHorizontalAlignment(sheet::xlCenter);
    cuatro.font().setBold(true);

    const auto valorDe = [&](const char* nombre) {
        const auto v = vars.valor(QString::fromLatin1(nombre), nullptr);
        return v ? v->asString() : QString();
    };
    const auto bloque = [&](const QString& ref, const QString& celda, const QString& texto) {
        const sheet::Range r = hoja.range(ref);
        r.setMergeCells(true);
        bordes(r);
        hoja.range(celda).setValue(texto);
    };
    bloque(QStringLiteral("A5:C5"), QStringLiteral("A5"), QStringLiteral("PERIODO: ") + valorDe("vperiodo"));
    bloque(QStringLiteral("D5:H5"), QStringLiteral("D5"), QStringLiteral("SUCURSAL: ") + valorDe("vsucursal"));
    bloque(QStringLiteral("A6:C6"), QStringLiteral("A6"), QStringLiteral("AREA ADMIN.: ") + valorDe("vareas"));
    bloque(QStringLiteral("D6:H6"), QStringLiteral("D6"), QStringLiteral("CENTROS DE COSTOS: ") + valorDe("vcentros"));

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
        if (VariablesBalance::sumaEnTotales(codigo, nomter, nivel)) {
            t.saldoAnt += saldoAnt;
            t.debito += debito;
            t.credito += cr;
            t.nuevoSaldo += nuevo;
        }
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

void TrialBalanceSheet::creaExcel(data::RecordSource& filas, const VariablesBalance& vars, FormaBalance forma,
                                  bool mostrarNit)
{
    sheet::Application excel;
    excel.setVisible(true);
    llenar(excel.workbooks().add().activeSheet(), filas, vars, forma, mostrarNit);
    excel.disconnect();
}

}  // namespace qor
