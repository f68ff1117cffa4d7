#include "items/screens/item_statistics_screen.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/session/global_c.h"
#include "inventory/api/global_i.h"
#include "invoicing/api/global_f.h"
#include "items/item_statistics.h"
#include "platform/text/display_format.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

// Amounts with the decimals of inventory values, or of invoicing values when those have more.
QString formatoCifras()
{
    const bool factura = GlobalI().gdecValoresDetInv.toInt() < GlobalF().gdecValoresDetFac.toInt();
    return QStringLiteral("###,###,###,##0") + (factura ? GlobalF().gnumDecValoresFFac : GlobalI().gnumDecValoresFInv);
}

QString fecha(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace

TEstadisticasArt::TEstadisticasArt(QWidget* parent) : BaseForm(parent)
{
    setObjectName(QStringLiteral("TEstadisticasArt"));
    setWindowTitle(QStringLiteral("Estadisticas de Artículo"));
    auto* l = new QVBoxLayout(this);
    auto* costo = new QFormLayout;
    CostoProm = etiqueta(this, "CostoProm", {});
    costo->addRow(QStringLiteral("Costo Promedio"), CostoProm);
    l->addLayout(costo);
    const auto grupo = [&](const char* nombre, const QString& titulo,
                           std::initializer_list<std::pair<const char*, QLabel**>> filas, const char* rotulos[]) {
        auto* g = nuevo<QGroupBox>(this, nombre);
        g->setTitle(titulo);
        auto* f = new QFormLayout(g);
        int n = 0;
        for (const auto& [control, destino] : filas) {
            *destino = etiqueta(g, control, {});
            f->addRow(QString::fromUtf8(rotulos[n++]), *destino);
        }
        l->addWidget(g);
    };
    const char* rotulosCompra[] = {"Fecha", "Proveedor", "Cantidad", "Costo", "Documento", "IVA", "Impoconsumo",
                                   "Total"};
    grupo("GbCompra", QStringLiteral(" Ultima Compra "),
          {{"FecUltProv", &FecUltProv}, {"UltPro", &UltPro}, {"CanUltProv", &CanUltProv}, {"ultimocosto", &ultimocosto},
           {"Docultprov", &Docultprov}, {"Preiva", &Preiva}, {"Preiconsumo", &Preiconsumo}, {"Total", &Total}},
          rotulosCompra);
    const char* rotulosVenta[] = {"Fecha", "Cliente", "Cantidad", "Precio", "Documento"};
    grupo("GbVenta", QStringLiteral(" Ultima Venta "),
          {{"FecUltCli", &FecUltCli}, {"UltCli", &UltCli}, {"CanUltCli", &CanUltCli}, {"PrecUltCli", &PrecUltCli},
           {"Docultcli", &Docultcli}},
          rotulosVenta);
    QPushButton* cancelar = nullptr;
    QHBoxLayout* botones = filaAceptarCancelar(this, btnAceptar, cancelar);
    cancelar->hide();
    btnActualizar = nuevo<QPushButton>(this, "btnActualizar");
    btnActualizar->setText(QStringLiteral("Actualizar"));
    botones->insertWidget(0, btnActualizar);
    l->addLayout(botones);
    setBotonPredeterminado(btnAceptar, true);
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnActualizar, &QPushButton::clicked, this, [this] { seguro([this] { btnActualizarClick(); }); });
}

void TEstadisticasArt::mostrar(int matid, const QString& codigo, const QString& costoPromedio)
{
    matid_ = matid;
    setWindowTitle(QStringLiteral("Estadisticas de Articulo : ") + codigo);
    CostoProm->setText(costoPromedio);
    FormShow();
}

void TEstadisticasArt::FormShow()
{
    const EstadisticasArticulo e = EstadisticasArticulos::leer(matid_, GlobalC().gsucursal);
    const QString cifra = formatoCifras();
    const auto numero = [&cifra](double v) { return text::formatNumber(cifra, v); };
    FecUltProv->setText(fecha(e.compra.fecha));
    UltPro->setText(e.compra.nombre);
    CanUltProv->setText(numero(e.compra.cantidad));
    ultimocosto->setText(numero(e.compra.precio));
    Docultprov->setText(e.compra.documento);
    Preiva->setText(numero(e.compra.iva));
    Preiconsumo->setText(numero(e.compra.iconsumo));
    Total->setText(numero(e.compra.total()));
    FecUltCli->setText(fecha(e.venta.fecha));
    UltCli->setText(e.venta.nombre);
    CanUltCli->setText(numero(e.venta.cantidad));
    PrecUltCli->setText(numero(e.venta.precio));
    Docultcli->setText(e.venta.documento);
}

void TEstadisticasArt::btnActualizarClick()
{
    EstadisticasArticulos::actualizar(matid_, GlobalC().gsucursal);
    ui::dialogs().information(QStringLiteral("Proceso de Actualizacion de Estadisticas finalizado"));
    FormShow();
}

}  // namespace qor
