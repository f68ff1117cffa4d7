#pragma once
// What the item screen shows of an item's stock: by warehouse of the current branch
// (ExisArt), the same read from the central database (ExisArtAnt), the period totals of
// entries and issues with their running balances (TotalMes), and the serials or batches
// by warehouse. Each reads its rows with bound values and answers them; the view forms
// only show them.
//
// The warehouse set: the user's default warehouse (setting MOSTEXISTBODPRE "S" or
// TGlobalF.gExisBodPred) and, with GEXISBODPERM "S", the permitted warehouses of
// TGlobalF.gbodper (codes holding "@" left out), each kept when the company has it; empty,
// every warehouse counts. The set goes by warehouse code, so it limits the central
// database's warehouses as well, whose keys are not the company's.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace qor {

struct ExistenciaBodega {
    int matid = 0;
    int bodid = 0;
    QString codigo;  // the warehouse's code
    QString nombre;  // the warehouse's name
    double valor = 0;  // stock, in wholesale units when that is the user's default, 3 decimals
    QString ubicacion;  // the item's locations in the warehouse, joined by ", " (200 characters at most)
};

// The totals of one row: entries and issues by period (00 the opening), quantity and value,
// and the running balances (period 00 entries less issues, each later period the previous
// balance plus its entries less its issues).
struct TotalesMes {
    static constexpr int kPeriodos = 13;
    // The series of SALMATERIAL, in the order of serie(): ENTCAN, ENTVAL, SALCAN, SALVAL.
    static constexpr int kSeries = 4;
    std::array<double, kPeriodos> entCan{}, entVal{}, salCan{}, salVal{};
    std::array<double, kPeriodos> sacCan{}, sacVal{};
    std::array<double, kPeriodos>& serie(int k);
    const std::array<double, kPeriodos>& serie(int k) const;
    // The column of one period of a series: "ENTCAN05"; the totals views read it as "COENTCAN05".
    static QString columna(int serie, int periodo);
    // "05".
    static QString periodo(int n);
    // Computes the running balances from the entries and issues.
    void saldos();
};

struct TotalesMesArticulo {
    std::vector<TotalesMes> todas;     // all branches (one row; by warehouse, one per row of it)
    std::vector<TotalesMes> sucursal;  // the current branch
};

struct SerialBodega {
    QString codigo, nombre;  // the warehouse
    QString nroserial;
    double valor = 0;
    QDate fecvence;
    double preciovtalote = 0, descuentolote = 0, neto = 0;
    QString numcelular;
};

class ExistenciasArticulo {
public:
    // The codes of the warehouse set (empty: every warehouse).
    static QStringList conjuntoBodegas();
    // The item's stock by warehouse of the current branch, or, when it has none, the
    // warehouse of its last posted movement of the fiscal year where it has a location,
    // with 0. A combo item (group "00.") with GREEMPCOMBOS "S" shows its component of
    // PRECIOC 1 (none: no rows). An error is shown as a warning and answers nullopt.
    static std::optional<std::vector<ExistenciaBodega>> ExisArt(int matid);
    // The item's stock by warehouse in the central database (settings
    // SIN_SERVIDORSINCRONIZA and SIN_RUTASINCRONIZA), by item code and branch code, within
    // the warehouse set and in wholesale units as ExisArt, through a connection of its own
    // that is closed after reading. nullopt after the warning "No se puede Conectar a " and
    // the server and path, or after any other error.
    static std::optional<std::vector<ExistenciaBodega>> ExisArtAnt(int matid);
    // The period totals of the item, every warehouse (empty) or one (its key as text).
    static TotalesMesArticulo TotalMes(int matid, const QString& bodega);
    // The item's serials or batches with a balance, by warehouse.
    static std::vector<SerialBodega> seriales(int matid);
    // Whether the installation shows the central database's stock (setting GEXISBODREMOTA "S").
    static bool modoRemoto();
};

}  // namespace qor
