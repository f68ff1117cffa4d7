#include "accounting/screens/account_balance_viewer.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "accounting/account_month_totals.h"
#include "accounting/datos_c.h"
#include "core/forms/base_form.h"
#include "core/forms/form_controls.h"
#include "core/lib/lib.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

const char* const kPeriodos[] = {"00 - Inicial", "01 - Enero",     "02 - Febrero", "03 - Marzo",
                                 "04 - Abril",   "05 - Mayo",      "06 - Junio",   "07 - Julio",
                                 "08 - Agosto",  "09 - Septiembre", "10 - Octubre", "11 - Noviembre",
                                 "12 - Diciembre", "13 - Cierres"};

QTableView* tablaDeTotales(QWidget* parent, const char* nombre, data::Dataset& ds)
{
    auto* t = nuevo<QTableView>(parent, nombre);
    t->setModel(new TotalesMesModel(ds, t));
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    (new QVBoxLayout(parent))->addWidget(t);
    return t;
}

}  // namespace

TotalesMesModel::TotalesMesModel(data::Dataset& ds, QObject* parent) : QAbstractTableModel(parent), ds_(&ds)
{
    ds.addObserver(this);
}

TotalesMesModel::~TotalesMesModel()
{
    if (ds_) ds_->removeObserver(this);
}

int TotalesMesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 14;
}

int TotalesMesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant TotalesMesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole)
        return int(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    if (index.column() == 0) return QString::fromLatin1(kPeriodos[index.row()]);
    if (!ds_ || !ds_->active() || ds_->isEmpty()) return {};
    static const char* const kColumnas[] = {"TOTDB", "TOTCR", "SALDO"};
    const QString campo = QString::fromLatin1(kColumnas[index.column() - 1]) +
                          QStringLiteral("%1").arg(index.row(), 2, 10, QLatin1Char('0'));
    const std::optional<data::Field> f = ds_->findField(campo);
    return f ? f->displayText() : QString();
}

QVariant TotalesMesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const kTitulos[] = {" PERIODO", "DEBITOS", "CREDITOS", "SALDO"};
    return section >= 0 && section < 4 ? QString::fromLatin1(kTitulos[section]) : QVariant();
}

void TotalesMesModel::datasetChanged(data::Dataset&, data::DatasetChange change, int)
{
    if (change == data::DatasetChange::Destroyed) {
        ds_ = nullptr;
        return;
    }
    beginResetModel();
    endResetModel();
}

TSaldoCta::TSaldoCta(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TSaldoCta"));
    setWindowTitle(QStringLiteral("Saldo de la Cuenta"));
    resize(640, 460);
    TDatosC& d = DatosC();
    auto* l = new QVBoxLayout(this);
    auto* cuenta = new QHBoxLayout;
    Label1 = etiqueta(this, "Label1", QStringLiteral("Cuenta :"));
    lblCodCta = etiqueta(this, "lblCodCta", {});
    lbNomCta = etiqueta(this, "lbNomCta", {});
    lblCodCta->hide();
    lbNomCta->hide();
    DBCodigo = nuevo<ui::DBText>(this, "DBCodigo");
    DBNombre = nuevo<ui::DBText>(this, "DBNombre");
    DBCodigo->setField(&d.TPlanCuentas, QStringLiteral("CODIGO"));
    DBNombre->setField(&d.TPlanCuentas, QStringLiteral("NOMBRE"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, lblCodCta, DBCodigo, lbNomCta, DBNombre}) cuenta->addWidget(w);
    cuenta->addStretch();
    l->addLayout(cuenta);

    Paginas = nuevo<QTabWidget>(this, "Paginas");
    Pagina1 = nuevo<QWidget>(Paginas, "Pagina1");
    Pagina2 = nuevo<QWidget>(Paginas, "Pagina2");
    DBGrSucursal = tablaDeTotales(Pagina1, "DBGrSucursal", d.QSalCtaSuc);
    DBGrTotal = tablaDeTotales(Pagina2, "DBGrTotal", d.QSalCtaTot);
    Paginas->addTab(Pagina1, QStringLiteral("Sucursal Actual"));
    Paginas->addTab(Pagina2, QStringLiteral("  &Todas las Sucursales  "));
    l->addWidget(Paginas, 1);

    auto* botones = new QHBoxLayout;
    btnGridExcel = nuevo<QPushButton>(this, "btnGridExcel");
    btnGridExcel->setText(QStringLiteral("Exportar a Excel"));
    btnCancelar = nuevo<QPushButton>(this, "btnCancelar");
    btnCancelar->setText(QStringLiteral("Cerrar"));
    btnGridExcel->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    botones->addWidget(btnGridExcel);
    botones->addStretch();
    botones->addWidget(btnCancelar);
    l->addLayout(botones);
    connect(btnGridExcel, &QPushButton::clicked, this, [this] { BaseForm::seguro([this] { btnGridExcelClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - QPoint(width() / 2, height() / 2));
}

void TSaldoCta::mostrarTodasLasSucursales(bool on)
{
    Paginas->setTabVisible(Paginas->indexOf(Pagina2), on);
}

void TSaldoCta::showEvent(QShowEvent* e)
{
    Paginas->setCurrentWidget(Pagina1);
    QDialog::showEvent(e);
}

void TSaldoCta::done(int r)
{
    TDatosC& d = DatosC();
    d.QSalCtaSuc.close();
    d.QSalCtaTot.close();
    QDialog::done(r);
}

void TSaldoCta::btnGridExcelClick()
{
    if (pucid.trimmed().isEmpty()) pucid = QStringLiteral("0");
    TDatosC& d = DatosC();
    db::Query titulo(d.BDActual(), QStringLiteral("SELECT distinct 'Cuenta: ' ||p.codigo||'    '||p.nombre PERIODO  "
                                                  "FROM plancuentas p WHERE p.pucid = :PUCID"));
    titulo.bind(QStringLiteral("PUCID"), pucid.trimmed().toLongLong()).open();
    const std::optional<int> sucursal =
        Paginas->currentWidget() == Pagina1 ? std::optional<int>(GlobalC().gsucursal) : std::nullopt;
    llenarTotalesPorPeriodo(exportacion_, d.BDActual(), codigo.trimmed(), sucursal);
    Lib().ExportExcelT(exportacion_, titulo.isEmpty() ? QString() : titulo.field(0).asString(), QString());
}

}  // namespace qor
