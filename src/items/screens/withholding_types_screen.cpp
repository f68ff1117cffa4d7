#include "items/screens/withholding_types_screen.h"

#include <QComboBox>
#include <QFormLayout>

#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "items/catalogue_account_columns.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

// The activity kinds in the order of the combo, by their CODACT.
const QStringList kActividades{QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                               QStringLiteral("04")};

}  // namespace

TiposRetencion::TiposRetencion(data::Dataset& ds, const QString& tabla, const QString& llave,
                               const QString& campoCodigo, const QString& campoTasa, const QString& unidad,
                               const std::vector<ColumnaCodificada>& columnas, const std::vector<Cuenta>& cuentas,
                               QWidget* parent)
    : CatalogoConCodigos(ds, {.codigosSistema = {}}, tabla, llave, columnas, parent), ds_(ds)
{
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(6);
    DBActividad = campoTexto("DBActividad", QStringLiteral("ACTIVIDAD"), QStringLiteral("Actividad"), 40);
    DbPorcentaje = campoTexto("DbPorcentaje", campoTasa, QStringLiteral("Tasa (") + unidad + QLatin1Char(')'), 10);
    CBoxTipo = nuevo<QComboBox>(pnFicha, "CBoxTipo");
    CBoxTipo->addItems({QStringLiteral("NINGUNA"), QStringLiteral("INDUSTRIAL"), QStringLiteral("COMERCIAL"),
                        QStringLiteral("SERVICIOS"), QStringLiteral("FINANCIERA")});
    agregarCampo(QStringLiteral("Act. Desarrollada"), CBoxTipo);
    connect(CBoxTipo, &QComboBox::activated, this, [this] { seguro([this] { CBoxTipoChange(); }); });
    auto* forma = static_cast<QFormLayout*>(pnFicha->layout());
    for (const Cuenta& c : cuentas)
        filaCodigo(forma, QString::fromUtf8(c.caption), QString::fromLatin1(c.control), c.boton, c.etiqueta);
    Q_UNUSED(campoCodigo);
}

void TiposRetencion::CBoxTipoChange()
{
    const int i = CBoxTipo->currentIndex();
    if (i < 0 || (ds_.state() != data::DatasetState::Edit && ds_.state() != data::DatasetState::Insert)) return;
    ds_.field(QStringLiteral("CODACT")).setValue(kActividades.at(i));
}

void TiposRetencion::trasRefrescar()
{
    CBoxTipo->setCurrentIndex(0);
    if (!ds_.active() || ds_.isEmpty() || ds_.state() == data::DatasetState::Insert) return;
    const QString codact = ds_.field(QStringLiteral("CODACT")).asString().trimmed();
    CBoxTipo->setCurrentIndex(codact.isEmpty() ? -1 : std::max<int>(0, kActividades.indexOf(codact)));
}

TTipoICA::TTipoICA(QWidget* parent)
    : TiposRetencion(DatosI().TTIca, QStringLiteral("TIPOICA2"), QStringLiteral("TIPOICA2ID"), QStringLiteral("CODICA"),
                     QStringLiteral("PORCICA"), QStringLiteral("x Mil"), columnasTipoIca(),
                     {{"Cuenta Compras", "EdCtaICA", "Btnctaica", "LbNomctaica"},
                      {"Cuenta Ventas", "EdCtaVent", "BtnCtaVent", "LbCtaVent"},
                      {"Cta AutoReteIca Venta", "EdCtaAutoReteIcaV", "btnCtaAutoIcaV", "lblCtaAutoReteIcaV"},
                      {"Cta ReteIca por Pagar", "edtCtaReteIcaP", "btnCtaIcaP", "lblCtaReteIcaP"}},
                     parent)
{
    setObjectName(QStringLiteral("TTipoICA"));
    setWindowTitle(QStringLiteral("Tipos de Rete ICA"));
    data::Dataset& ds = DatosI().TTIca;
    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("CODICA"),
              .consultaBase = QStringLiteral("SELECT * FROM TipoIca2"),
              .busquedas = {{QStringLiteral("Codigo"), QStringLiteral("CODICA")},
                            {QStringLiteral("Actividad"), QStringLiteral("ACTIVIDAD")},
                            {QStringLiteral("Porcentaje"), QStringLiteral("PORCICA")}},
              .columnas = {{QStringLiteral("CODICA"), QStringLiteral("Código"), 80},
                           {QStringLiteral("ACTIVIDAD"), QStringLiteral("Actividad"), 280},
                           {QStringLiteral("PORCICA"), QStringLiteral("xMil"), 80}},
              .permisos = {QStringLiteral("AZ1"), QStringLiteral("AZ2"), QStringLiteral("AZ4")},
              .campoRespuesta = QStringLiteral("CODICA"),
              .avisoNoEncontrado = QStringLiteral("Tipo de Ica no Encontrado!!!")});
    duena.alRefrescar(QStringLiteral("Act_IcaLookup"), [this] { Act_IcaLookup(); });
    Act_IcaLookup();
}

TTipoCREE::TTipoCREE(QWidget* parent)
    : TiposRetencion(DatosI().TRetCree, QStringLiteral("TIPOCREE"), QStringLiteral("TIPOCREEID"),
                     QStringLiteral("CODCREE"), QStringLiteral("PORCREE"), QStringLiteral("%"), columnasTipoCree(),
                     {{"Cuenta Compras", "EdCtaICA", "Btnctaica", "LbNomctaica"},
                      {"Cuenta Ventas", "EdCtaVent", "BtnCtaVent", "LbCtaVent"},
                      {"Cta x Pagar Autorretenedor", "EdCtaxauto", "BtnCtaauto", "LbCtaAuto"}},
                     parent)
{
    setObjectName(QStringLiteral("TTipoCREE"));
    data::Dataset& ds = DatosI().TRetCree;
    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("CODCREE"),
              .consultaBase = QStringLiteral("SELECT * FROM TIPOCREE"),
              .busquedas = {{QStringLiteral("Codigo"), QStringLiteral("CODCREE")},
                            {QStringLiteral("Actividad"), QStringLiteral("ACTIVIDAD")},
                            {QStringLiteral("Porcentaje"), QStringLiteral("PORCREE")}},
              .columnas = {{QStringLiteral("CODCREE"), QStringLiteral("Código"), 80},
                           {QStringLiteral("ACTIVIDAD"), QStringLiteral("Actividad"), 280},
                           {QStringLiteral("PORCREE"), QStringLiteral("Porcentaje"), 80}},
              .permisos = {QStringLiteral("821"), QStringLiteral("822"), QStringLiteral("824")},
              .campoRespuesta = QStringLiteral("CODCREE"),
              .avisoNoEncontrado = QStringLiteral("Tipo de CREE no Encontrado!!!")});
    alSalir(CBoxTipo, [this] { CBoxTipoChange(); });
    duena.alRefrescar(QStringLiteral("Act_RCreeLookup"), [this] { Act_RCreeLookup(); });
    Act_RCreeLookup();
}

void TTipoCREE::FormShow()
{
    TiposRetencion::FormShow();
    setWindowTitle(GlobalC().ganofis.toInt() >= 2017 ? QStringLiteral("Tipos de Rete RENTA")
                                                     : QStringLiteral("Tipos de Rete CREE"));
}

}  // namespace qor
