#include "items/screens/item_stock_views.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "platform/text/display_format.h"

namespace qor {

namespace {

const QString kCantidad = QStringLiteral("###,###,##0.000");
const QString kValor = QStringLiteral("###,###,###,##0.00");

QTableWidget* tabla(QWidget* parent, const char* nombre, const QStringList& titulos)
{
    auto* t = nuevo<QTableWidget>(parent, nombre);
    t->setColumnCount(int(titulos.size()));
    t->setHorizontalHeaderLabels(titulos);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

void celda(QTableWidget* t, int fila, int columna, const QString& texto, bool numero = false)
{
    auto* item = new QTableWidgetItem(texto);
    if (numero) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setItem(fila, columna, item);
}

void llenarBodegas(QTableWidget* t, const std::vector<ExistenciaBodega>& filas, bool ubicacion)
{
    t->setRowCount(int(filas.size()));
    for (int i = 0; i < int(filas.size()); ++i) {
        const ExistenciaBodega& f = filas[std::size_t(i)];
        celda(t, i, 0, f.codigo);
        celda(t, i, 1, f.nombre);
        celda(t, i, 2, text::formatNumber(kCantidad, f.valor), true);
        if (ubicacion) celda(t, i, 3, f.ubicacion);
    }
    if (!filas.empty()) t->selectRow(0);
}

QVBoxLayout* marco(BaseForm* f, const char* nombre, const QString& titulo, int ancho, int alto)
{
    f->setObjectName(QString::fromLatin1(nombre));
    f->setWindowTitle(titulo);
    f->resize(ancho, alto);
    return new QVBoxLayout(f);
}

void llenarTotales(QTableWidget* t, const std::vector<TotalesMes>& filas)
{
    const TotalesMes v = filas.empty() ? TotalesMes{} : filas.front();
    t->setRowCount(TotalesMes::kPeriodos);
    for (int n = 0; n < TotalesMes::kPeriodos; ++n) {
        const std::size_t i = std::size_t(n);
        celda(t, n, 0, n == 0 ? QStringLiteral("00 - Inicial") : QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        const double valores[] = {v.entCan[i], v.salCan[i], v.sacCan[i], v.entVal[i], v.salVal[i], v.sacVal[i]};
        for (int c = 0; c < 6; ++c) celda(t, n, c + 1, text::formatNumber(c < 3 ? kCantidad : kValor, valores[c]), true);
    }
}

}  // namespace

TExisteBodega::TExisteBodega(QWidget* parent) : BaseForm(parent)
{
    QVBoxLayout* l = marco(this, "TExisteBodega", QStringLiteral("Existencia por Bodega"), 560, 320);
    DBGdDatos = tabla(this, "DBGdDatos", {QStringLiteral("Cód. Bodega"), QStringLiteral("Bodega"),
                                          QStringLiteral("Existencia"), QStringLiteral("Ubicación")});
    l->addWidget(DBGdDatos);
    DBGdDatos->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* totales = new QAction(QStringLiteral("Totales por Mes"), DBGdDatos);
    totales->setObjectName(QStringLiteral("mnuTotalesMes"));
    DBGdDatos->addAction(totales);
    connect(totales, &QAction::triggered, this, [this] { seguro([this] { mnuTotalesMesClick(); }); });
}

void TExisteBodega::mostrarFilas(const std::vector<ExistenciaBodega>& filas)
{
    filas_ = filas;
    llenarBodegas(DBGdDatos, filas, true);
}

void TExisteBodega::mnuTotalesMesClick()
{
    const int fila = DBGdDatos->currentRow();
    if (fila < 0 || fila >= int(filas_.size()) || !totalesDeBodega) return;
    const ExistenciaBodega& f = filas_[std::size_t(fila)];
    totalesDeBodega(f.bodid, f.codigo, f.nombre);
}

TExisteBodegaAnt::TExisteBodegaAnt(QWidget* parent) : BaseForm(parent)
{
    QVBoxLayout* l = marco(this, "TExisteBodegaAnt", QStringLiteral("Existencia por Bodega Remota"), 480, 320);
    DBGdDatos = tabla(this, "DBGdDatos", {QStringLiteral("Cód. Bodega"), QStringLiteral("Bodega"),
                                          QStringLiteral("Existencia")});
    l->addWidget(DBGdDatos);
}

void TExisteBodegaAnt::mostrarFilas(const std::vector<ExistenciaBodega>& filas)
{
    llenarBodegas(DBGdDatos, filas, false);
}

TTotalesMes::TTotalesMes(QWidget* parent) : BaseForm(parent)
{
    QVBoxLayout* l = marco(this, "TTotalesMes", QStringLiteral("Totales por Mes"), 760, 480);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Bodega:"), this));
    DBCodBodega = etiqueta(this, "DBCodBodega", {});
    DBNomBodega = etiqueta(this, "DBNomBodega", {});
    LbBodega = etiqueta(this, "LbBodega", QStringLiteral("TODAS"));
    fila->addWidget(DBCodBodega);
    fila->addWidget(DBNomBodega, 1);
    fila->addWidget(LbBodega, 1);
    l->addLayout(fila);
    Paginas = nuevo<QTabWidget>(this, "Paginas");
    const QStringList titulos{QStringLiteral("Periodo"),         QStringLiteral("Entradas"),
                              QStringLiteral("Salidas"),         QStringLiteral("Saldo"),
                              QStringLiteral("Entradas Valor"),  QStringLiteral("Salidas Valor"),
                              QStringLiteral("Saldo Valor")};
    GrdSucursal = tabla(Paginas, "GrdSucursal", titulos);
    GrdTodas = tabla(Paginas, "GrdTodas", titulos);
    Paginas->addTab(GrdSucursal, QStringLiteral(" &Sucursal Actual"));
    Paginas->addTab(GrdTodas, QStringLiteral(" &Todas las Sucursales"));
    l->addWidget(Paginas);
}

void TTotalesMes::mostrarTotales(const TotalesMesArticulo& t)
{
    llenarTotales(GrdSucursal, t.sucursal);
    llenarTotales(GrdTodas, t.todas);
}

void TTotalesMes::mostrarBodega(const QString& codigo, const QString& nombre)
{
    const bool todas = codigo.isEmpty();
    DBCodBodega->setText(codigo);
    DBNomBodega->setText(nombre);
    DBCodBodega->setVisible(!todas);
    DBNomBodega->setVisible(!todas);
    LbBodega->setVisible(todas);
}

TSerialxBod::TSerialxBod(QWidget* parent) : BaseForm(parent)
{
    QVBoxLayout* l = marco(this, "TSerialxBod", QStringLiteral("Seriales por Bodega"), 620, 340);
    DBGdDatos = tabla(this, "DBGdDatos",
                      {QStringLiteral("Bodega"), QStringLiteral("Descripción"), QStringLiteral("Serial"),
                       QStringLiteral("Saldo"), QStringLiteral("Fecha Vcto."), QStringLiteral("Precio Vta."),
                       QStringLiteral("Desc."), QStringLiteral("Precio Neto"), QStringLiteral("Número")});
    l->addWidget(DBGdDatos);
    Label5 = etiqueta(this, "Label5", QStringLiteral("Número de Pack"));
    l->addWidget(Label5);
}

void TSerialxBod::preparar(bool lotes, bool pack, bool preciosLote)
{
    int ancho = 620;
    for (int c : {5, 6, 7}) DBGdDatos->setColumnHidden(c, true);
    DBGdDatos->setColumnHidden(8, !pack);
    Label5->setVisible(pack);
    if (pack) ancho += 120;
    DBGdDatos->horizontalHeaderItem(2)->setText(lotes ? QStringLiteral("Lote") : QStringLiteral("Serial"));
    DBGdDatos->setColumnHidden(4, !lotes);
    setWindowTitle(lotes ? QStringLiteral("Lotes por Bodega") : QStringLiteral("Seriales por Bodega"));
    if (lotes && preciosLote) {
        ancho += 300;
        for (int c : {5, 6, 7, 8}) DBGdDatos->setColumnHidden(c, false);
    }
    resize(ancho, height());
}

void TSerialxBod::mostrarFilas(const std::vector<SerialBodega>& filas)
{
    DBGdDatos->setRowCount(int(filas.size()));
    for (int i = 0; i < int(filas.size()); ++i) {
        const SerialBodega& s = filas[std::size_t(i)];
        celda(DBGdDatos, i, 0, s.codigo);
        celda(DBGdDatos, i, 1, s.nombre);
        celda(DBGdDatos, i, 2, s.nroserial);
        celda(DBGdDatos, i, 3, text::formatNumber(kCantidad, s.valor), true);
        celda(DBGdDatos, i, 4, s.fecvence.isValid() ? s.fecvence.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        celda(DBGdDatos, i, 5, text::formatNumber(kValor, s.preciovtalote), true);
        celda(DBGdDatos, i, 6, text::formatNumber(kValor, s.descuentolote), true);
        celda(DBGdDatos, i, 7, text::formatNumber(kValor, s.neto), true);
        celda(DBGdDatos, i, 8, s.numcelular);
    }
}

}  // namespace qor
