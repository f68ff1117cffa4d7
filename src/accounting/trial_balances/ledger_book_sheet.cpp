#include "accounting/trial_balances/ledger_book_sheet.h"

#include <cmath>
#include <vector>

#include "accounting/trial_balances/ledger_book_values.h"
#include "accounting/trial_balances/trial_balance_values.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"
#include "platform/spreadsheet/application.h"

namespace qor {

namespace {

const QString kFormatoImporte = QStringLiteral("###,###,###,##0.00");

void estiloBanda(const sheet::Range& r)
{
    r.font().setBold(true);
    r.borders().setColor(0);
    r.font().setColor(16777215);
    r.interior().setColor(8421376);
    r.setHorizontalAlignment(sheet::xlCenter);
    r.setVerticalAlignment(sheet::xlCenter);
}

}  // namespace

void LedgerBookSheet::llenar(sheet::Worksheet& hoja, data::RecordSource& filas, const VariablesMayor& vars)
{
    const TGlobalC& g = GlobalC();
    const bool detalle = vars.opciones().detalle;
    const QString ultima = detalle ? QStringLiteral("H") : QStringLiteral("F");
    const auto rango = [&](const QString& a, int fila) {
        return hoja.range(QStringLiteral("%1%2:%3%2").arg(a, QString::number(fila), ultima));
    };
    hoja.range(QStringLiteral("A1:B1")).setMergeCells(true);
    hoja.range(QStringLiteral("A1")).setValue(g.gnomemp);
    hoja.range(QStringLiteral("C1")).setValue(QStringLiteral("FECHA"));
    hoja.range(QStringLiteral("D1")).setValue(QDate::currentDate());
    hoja.range(QStringLiteral("D1")).setColumnWidth(15);
    hoja.range(QStringLiteral("A2:B2")).setMergeCells(true);
    hoja.range(QStringLiteral("A2")).font().setBold(true);
    hoja.range(QStringLiteral("A2")).setValue(QStringLiteral("NIT ") + g.gnitemp);
    rango(QStringLiteral("A"), 3).setMergeCells(true);
    estiloBanda(rango(QStringLiteral("A"), 3));
    hoja.range(QStringLiteral("A3")).setValue(QStringLiteral("MAYOR Y BALANCES"));
    rango(QStringLiteral("A"), 5).borders().setColor(0);
    hoja.range(QStringLiteral("A5:C5")).setMergeCells(true);
    hoja.range(QStringLiteral("A5")).setValue(QStringLiteral("PERIODO: ") + vars.periodo());
    rango(QStringLiteral("D"), 5).setMergeCells(true);
    hoja.range(QStringLiteral("D5")).setValue(QStringLiteral("SUCURSAL: ") + vars.sucursal());
    rango(QStringLiteral("A"), 6).setMergeCells(true);
    rango(QStringLiteral("A"), 6).borders().setColor(0);
    hoja.range(QStringLiteral("A6")).setValue(QStringLiteral("AREA ADMIN.: ") + vars.areas());

    int fila = 7;
    const auto titulos = [&](int f, const QStringList& textos) {
        estiloBanda(rango(QStringLiteral("A"), f));
        for (int i = 0; i < textos.size(); ++i)
            if (!textos[i].isEmpty()) hoja.cells(f, i + 1).setValue(textos[i]);
    };
    if (detalle) {
        for (const char* m : {"A7:B7", "C7:D7", "E7:F7", "G7:H7"}) hoja.range(QString::fromLatin1(m)).setMergeCells(true);
        titulos(7, {QString(), QString(), QStringLiteral("SALDO ANT."), QString(), QStringLiteral("MOVIMIENTO"), QString(),
                    QStringLiteral("TOTAL")});
        titulos(8, {QStringLiteral("CUENTA"), QStringLiteral("NOMBRE"), QStringLiteral("DEBITO."), QStringLiteral("CREDITO"),
                    QStringLiteral("DEBITO"), QStringLiteral("CREDITO"), QStringLiteral("DEBITO"), QStringLiteral("CREDITO")});
        fila = 8;
    } else {
        titulos(7, {QStringLiteral("CUENTA"), QStringLiteral("NOMBRE"), QStringLiteral("SALDO ANT."), QStringLiteral("DEBITO"),
                    QStringLiteral("CREDITO"), QStringLiteral("TOTAL")});
    }
    hoja.range(QStringLiteral("B7")).setColumnWidth(40);
    hoja.range(QStringLiteral("C7:") + ultima + QStringLiteral("7")).setColumnWidth(15);

    // the totals add the highest level present: the classes when the ranges hold them
    int nivel = 0;
    for (filas.first(); !filas.eof(); filas.next()) {
        const int largo = int(campoFila(filas, QStringLiteral("CODIGO")).asString().trimmed().size());
        if (nivel == 0 || largo < nivel) nivel = largo;
    }
    std::vector<double> totales(detalle ? 6 : 4, 0.0);
    for (filas.first(); !filas.eof(); filas.next()) {
        const QString codigo = campoFila(filas, QStringLiteral("CODIGO")).asString();
        const auto v = [&](const char* n) { return campoFila(filas, QString::fromLatin1(n)).asFloat(); };
        std::vector<db::Value> valores{db::Value(codigo),
                                       db::Value(VariablesMayor::nomCuenta(codigo, campoFila(filas, QStringLiteral("NOMBRE")).asString()))};
        std::vector<double> suma;
        if (detalle) {
            suma = {v("ANTSALDB"), v("ANTSALCR"), v("TOTALDB"), v("TOTALCR"), v("ANTSALDB") + v("TOTALDB"),
                    v("TOTALCR") + v("ANTSALCR")};
            for (double x : suma) valores.emplace_back(x);
        } else {
            suma = {v("SALDOANT"), v("TOTALDB"), v("TOTALCR"), v("NUEVOSALDO")};
            valores.insert(valores.end(), {db::Value(std::fabs(suma[0])), db::Value(suma[1]), db::Value(suma[2]),
                                           db::Value(std::fabs(suma[3])),
                                           db::Value(suma[3] >= 0 ? QStringLiteral("D") : QStringLiteral("C"))});
        }
        if (codigo.trimmed().size() == nivel)
            for (std::size_t i = 0; i < suma.size(); ++i) totales[i] += suma[i];
        if (!vars.seImprime(codigo)) continue;
        ++fila;
        hoja.range(QStringLiteral("A%1").arg(fila)).setHorizontalAlignment(sheet::xlLeft);
        hoja.range(QStringLiteral("A%1").arg(fila)).setNumberFormat(QStringLiteral("@"));
        rango(QStringLiteral("C"), fila).setNumberFormat(kFormatoImporte);
        for (std::size_t i = 0; i < valores.size(); ++i) hoja.cells(fila, int(i) + 1).setValue(valores[i]);
    }
    if (!detalle) hoja.range(QStringLiteral("G7")).setColumnWidth(2);

    ++fila;
    rango(QStringLiteral("C"), fila).setNumberFormat(kFormatoImporte);
    rango(detalle ? QStringLiteral("A") : QStringLiteral("B"), fila).font().setBold(true);
    hoja.range(QStringLiteral("B%1").arg(fila)).setValue(QStringLiteral("TOTALES"));
    for (std::size_t i = 0; i < totales.size(); ++i) hoja.cells(fila, int(i) + 3).setValue(totales[i]);
}

void LedgerBookSheet::creaExcel(data::RecordSource& filas, const VariablesMayor& vars)
{
    sheet::Application excel;
    excel.setVisible(true);
    llenar(excel.workbooks().add().activeSheet(), filas, vars);
    excel.disconnect();
}

}  // namespace qor
