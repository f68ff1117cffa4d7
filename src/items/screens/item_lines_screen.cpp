#include "items/screens/item_lines_screen.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "core/services/settings_store.h"
#include "items/api/datos_i.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

const char* const kRangosPredeterminados[] = {"0", "30", "60", "90", "120"};

}  // namespace

TLineaMat::TLineaMat(QWidget* parent) : CatalogoArticulos(DatosI().TLineaMat, {}, parent)
{
    setObjectName(QStringLiteral("TLineaMat"));
    setWindowTitle(QStringLiteral("Líneas de Artículos"));
    data::Dataset& ds = DatosI().TLineaMat;
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(6);
    DBDescripcion = campoTexto("DBDescripcion", QStringLiteral("DESCRIP"), QStringLiteral("Descripción"), 40);

    auto tasa = [this, &ds](QWidget* grupo, const QString& campo, int largo) {
        auto* e = new ui::DBEdit(grupo);
        e->setObjectName(QStringLiteral("DB") + campo);
        e->setField(&ds, campo);
        e->setMaxLength(largo);
        return e;
    };
    // collections: a row per price list, a column per age range; Enter runs down each column
    GbCobros = nuevo<QGroupBox>(pnFicha, "GbCobros");
    GbCobros->setTitle(QStringLiteral("Comisiones por Cobros"));
    auto* cobros = new QGridLayout(GbCobros);
    for (int lista = 1; lista <= 5; ++lista)
        cobros->addWidget(new QLabel(QStringLiteral("Lista %1").arg(lista), GbCobros), lista, 0);
    for (int rango = 1; rango <= 5; ++rango) {
        lblRango[std::size_t(rango - 1)] = new QLabel(GbCobros);
        lblRango[std::size_t(rango - 1)]->setObjectName(QStringLiteral("lblRango%1").arg(rango));
        cobros->addWidget(lblRango[std::size_t(rango - 1)], 0, rango);
        for (int lista = 1; lista <= 5; ++lista) {
            auto* e = tasa(GbCobros, QStringLiteral("CCP%1R%2").arg(lista).arg(rango), 5);
            cobros->addWidget(e, lista, rango);
            agregarCampoSinFila(e);
        }
    }
    GbVentas = nuevo<QGroupBox>(pnFicha, "GbVentas");
    GbVentas->setTitle(QStringLiteral("Comisión por Ventas"));
    auto* ventas = new QFormLayout(GbVentas);
    for (int lista = 1; lista <= 5; ++lista) {
        auto* e = tasa(GbVentas, QStringLiteral("CVP%1").arg(lista), 9);
        ventas->addRow(QStringLiteral("Lista %1").arg(lista), e);
        agregarCampoSinFila(e);
    }
    auto* ficha = static_cast<QFormLayout*>(pnFicha->layout());
    ficha->addRow(GbCobros);
    ficha->addRow(GbVentas);

    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("CODIGO"),
              .consultaBase = QStringLiteral("SELECT * FROM LineaMat"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Descripción"), QStringLiteral("DESCRIP")}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 80},
                           {QStringLiteral("DESCRIP"), QStringLiteral("Descripción"), 300}},
              .permisos = {QStringLiteral("AX1"), QStringLiteral("AX2"), QStringLiteral("AX4")},
              .campoRespuesta = QStringLiteral("CODIGO"),
              .avisoNoEncontrado = QStringLiteral("Línea de Artículo no Encontrada!!!")});
}

void TLineaMat::FormShow()
{
    CatalogoArticulos::FormShow();
    for (int rango = 1; rango <= 5; ++rango) {
        const QString dias = SettingsStore::LeeVar(QStringLiteral("GCarComLineaRan%1").arg(rango)).trimmed();
        lblRango[std::size_t(rango - 1)]->setText(
            (dias.isEmpty() ? QString::fromLatin1(kRangosPredeterminados[rango - 1]) : dias) + QStringLiteral(" dias"));
    }
}

}  // namespace qor
