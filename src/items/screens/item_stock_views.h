#pragma once
// The views of an item's stock that the item screen prepares and shows modally: by
// warehouse ("Existencia por Bodega", with its pop-up "Totales por Mes" of the selected
// warehouse), by warehouse in the central database, the period totals, and the serials or
// batches by warehouse. Each only lists the rows it is given (items/item_stock.h).

#include <functional>
#include <vector>

#include "core/forms/base_form.h"
#include "items/item_stock.h"

class QLabel;
class QTabWidget;
class QTableWidget;

namespace qor {

class TExisteBodega : public BaseForm {
    Q_OBJECT
public:
    explicit TExisteBodega(QWidget* parent = nullptr);
    void mostrarFilas(const std::vector<ExistenciaBodega>& filas);
    QTableWidget* DBGdDatos;
    // "Totales por Mes" of the selected row's warehouse (set by the item screen).
    std::function<void(int bodid, const QString& codigo, const QString& nombre)> totalesDeBodega;
    // The pop-up entry's action on the selected row.
    void mnuTotalesMesClick();

private:
    std::vector<ExistenciaBodega> filas_;
};

class TExisteBodegaAnt : public BaseForm {
    Q_OBJECT
public:
    explicit TExisteBodegaAnt(QWidget* parent = nullptr);
    void mostrarFilas(const std::vector<ExistenciaBodega>& filas);
    QTableWidget* DBGdDatos;
};

class TTotalesMes : public BaseForm {
    Q_OBJECT
public:
    explicit TTotalesMes(QWidget* parent = nullptr);
    // The branch's first row and all branches' first row (none: zeros).
    void mostrarTotales(const TotalesMesArticulo& t);
    // The warehouse shown (code and name), or "TODAS" for every warehouse.
    void mostrarBodega(const QString& codigo, const QString& nombre);
    QTabWidget* Paginas;
    QTableWidget* GrdSucursal;
    QTableWidget* GrdTodas;
    QLabel *DBCodBodega, *DBNomBodega, *LbBodega;
};

class TSerialxBod : public BaseForm {
    Q_OBJECT
public:
    explicit TSerialxBod(QWidget* parent = nullptr);
    // The batch ("L") or serial ("S") layout; with packs (GMANEJOPACK) the pack column and
    // label, with batch prices (GPRECIOSXLOTES) the price columns of batches.
    void preparar(bool lotes, bool pack, bool preciosLote);
    void mostrarFilas(const std::vector<SerialBodega>& filas);
    QTableWidget* DBGdDatos;
    QLabel* Label5;
};

}  // namespace qor
