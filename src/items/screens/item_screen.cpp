#include "items/screens/item_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QScopeGuard>
#include <algorithm>
#include <tuple>

#include "core/services/document_numbering.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "core/forms/form_controls.h"
#include "core/forms/screen_registry.h"
#include "items/api/datos_i.h"
#include "items/api/item_picker.h"
#include "items/item_codes.h"
#include "items/screens/accounting_groups_screen.h"
#include "items/screens/item_groups_screen.h"
#include "items/item_search.h"
#include "platform/data/dataset.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/text/display_format.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"

namespace qor {

using data::NavButton;

namespace {

data::Dataset& articulos()
{
    return DatosI().TMaterial;
}

QString leeVar(const QString& clave)
{
    return SettingsStore::LeeVar(clave);
}

bool esS(const QString& clave)
{
    return leeVar(clave) == QLatin1String("S");
}

bool unidadMayor()
{
    return GlobalF().gUnidadPred == 1;
}

// The item list's columns by index.
enum Columna {
    ColCodigo,
    ColNombre,
    ColUnidad,
    ColReferencia,
    ColPrecio1,
    ColPrecioM1 = ColPrecio1 + 5,
    ColExistencia = ColPrecioM1 + 5,
    ColGrupo,
    ColUbicacionLista,
    ColCodBarra,
    ColIva,
    ColMarca,
    ColUbicacion
};

std::vector<ui::GridColumn> columnasGrilla()
{
    std::vector<ui::GridColumn> c{{QStringLiteral("CODIGO"), QStringLiteral("Código"), 90},
                                  {QStringLiteral("DESCRIP"), QStringLiteral("Nombre"), 260},
                                  {unidadMayor() ? QStringLiteral("UNIMAY") : QStringLiteral("UNIDAD"),
                                   QStringLiteral("Unidad"), 50},
                                  {QStringLiteral("REFERENCIA"), QStringLiteral("Referencia"), 90}};
    for (int n = 1; n <= 5; ++n)
        c.push_back({QStringLiteral("PRECIO%1").arg(n), n < 5 ? QStringLiteral("Precio") : QStringLiteral(" "), 90});
    for (int n = 1; n <= 5; ++n) c.push_back({QStringLiteral("PRECIOM%1").arg(n), QStringLiteral("Precio Mayor"), 90});
    c.push_back({QStringLiteral("EXISTENC"), QStringLiteral("Existencia"), 80});
    c.push_back({QStringLiteral("NOMGRUPO"), QStringLiteral("Grupo"), 120});
    c.push_back({QStringLiteral("UBICACION"), QStringLiteral("Ubicacion"), 80});
    c.push_back({QStringLiteral("CODBARRA"), QStringLiteral("Código de Barras"), 110});
    c.push_back({QStringLiteral("PORVIVA"), QStringLiteral("% IVA"), 50});
    c.push_back({QStringLiteral("NOMMARCA"), QStringLiteral("MARCA"), 100});
    c.push_back({QStringLiteral("UBICACION"), QStringLiteral("Ubicación"), 80});
    return c;
}

std::vector<BusquedaCatalogo> busquedas()
{
    std::vector<BusquedaCatalogo> b;
    for (const ColumnaBusquedaArticulos& c : columnasBusquedaArticulos()) b.push_back({c.titulo, c.indice});
    return b;
}

// The exit step of a number field of the page: its format and the warning of a text that
// is not a number (none: the text stays as typed, quietly).
struct FamiliaNumero {
    QString formato;
    QString aviso;
};

const QString kFormatoCosto = QStringLiteral("###,###,###,##0");

QLineEdit* edicion(QWidget* parent, const char* nombre, int ancho = 90)
{
    auto* e = nuevo<QLineEdit>(parent, nombre);
    e->setMaximumWidth(ancho);
    return e;
}

QLabel* rotulo(QWidget* parent, const char* nombre)
{
    auto* l = nuevo<QLabel>(parent, nombre);
    l->setMinimumWidth(80);
    return l;
}

QString numeroComo(const db::Query& q, const char* columna, const QString& formato)
{
    return text::formatNumber(formato, q.field(QString::fromLatin1(columna)).asFloat());
}

}  // namespace

TArticulos::TArticulos(QWidget* parent) : TfrmMaestra(parent)
{
    setObjectName(QStringLiteral("TArticulos"));
    setWindowTitle(QStringLiteral("Artículos"));
    resize(980, 660);
    construirFicha();
    duena.poseer(articulos());
    duena.alRefrescar(QStringLiteral("Refrescar"), [this] { presionar(NavButton::Refresh); });
    duena.alRefrescar(QStringLiteral("Act_ArtLookup"), [this] { Act_ArtLookup(); });

    mnuExistenciaBodega = popMenu->addAction(QStringLiteral("Existencia por Bodega (F2)"));
    mnuPreciosVenta = popMenu->addAction(QStringLiteral("Precios de Venta al Publico (F3)"));
    mnuExistenciaSerial = popMenu->addAction(QStringLiteral("Existencia por Serial/Lotes  (F4)"));
    mnuPorcentajesUtilidad = popMenu->addAction(QStringLiteral("Ver Porcentajes de Utilidad"));
    for (QAction* a : {mnuExistenciaBodega, mnuPreciosVenta, mnuExistenciaSerial, mnuPorcentajesUtilidad})
        a->setEnabled(false);  // their views join in a later version

    // a placeholder until the user searches
    aplicarConsultaArticulos(articulos(), consultaArticulos({.modo = ModoListaArticulos::Inicial},
                                                            opcionesListaArticulos(vmod)));
    declarar({.dataset = &articulos(),
              .campoClave = QStringLiteral("CODIGO"),
              .busquedas = busquedas(),
              .columnas = columnasGrilla(),
              .permisos = {QStringLiteral("091"), QStringLiteral("092"), QStringLiteral("094"), QStringLiteral("096")},
              .campoRespuesta = QStringLiteral("CODIGO"),
              .avisoNoEncontrado = QStringLiteral("Artículo no Encontrado!!!")});
    cboxBuscar->setCurrentIndex(0);
    cboxBuscarClick();
    PaginaDatos->setCurrentWidget(TabPreciosCostos);
    habilitarImpuestos(false, false);
    instalarBusquedas();
    instalarExistencias();
    instalarFotoYFicha();
    instalarHerramientas();
}

// --- Building --------------------------------------------------------------------------

void TArticulos::construirFicha()
{
    data::Dataset& ds = articulos();
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(25);
    DBDescrip = campoEnlazado(ds, "DBNombre", QStringLiteral("DESCRIP"), QStringLiteral("Nombre"), 250, true);
    DBReferencia = campoEnlazado(ds, "DBReferencia", QStringLiteral("REFERENCIA"), QStringLiteral("Referencia"), 30, true);
    // the code and the name take no apostrophe nor comma
    for (QLineEdit* e : {static_cast<QLineEdit*>(EdCampo1), static_cast<QLineEdit*>(DBDescrip)})
        alTeclear(e, [](QKeyEvent* k) {
            return k->text() == QLatin1String("'") || k->text() == QLatin1String(",");
        });

    PaginaDatos = nuevo<QTabWidget>(pnFicha, "PaginaDatos");
    static_cast<QFormLayout*>(pnFicha->layout())->addRow(PaginaDatos);
    TabDatosGenerales = nuevo<QWidget>(PaginaDatos, "TabDatosGenerales");
    TabCaracteristicas = nuevo<QWidget>(PaginaDatos, "TabCaracteristicas");
    TabPreciosCostos = nuevo<QWidget>(PaginaDatos, "TabPreciosCostos");
    TabInformacion = nuevo<QWidget>(PaginaDatos, "TabInformacion");
    PaginaDatos->addTab(TabDatosGenerales, QStringLiteral("Datos Generales"));
    PaginaDatos->addTab(TabCaracteristicas, QStringLiteral("Características"));
    PaginaDatos->addTab(TabPreciosCostos, QStringLiteral(" &Precios y Costos"));
    PaginaDatos->addTab(TabInformacion, QStringLiteral("Información"));

    // --- general data: the classifications, each a code with its name -----------------------
    auto* general = new QFormLayout(TabDatosGenerales);
    const auto clasificacion = [&](QLineEdit*& e, const char* nombre, QLabel** lb, const char* nombreLb,
                                   const QString& titulo) {
        auto* fila = new QHBoxLayout;
        e = edicion(TabDatosGenerales, nombre, 110);
        enMayusculas(e);
        fila->addWidget(e);
        if (lb) {
            *lb = rotulo(TabDatosGenerales, nombreLb);
            fila->addWidget(*lb, 1);
        }
        general->addRow(titulo, fila);
        agregarCampoSinFila(e);
    };
    clasificacion(EdGrupo, "EdGrupo", &LbNomGrupo, "LbNomGrupo", QStringLiteral("Grupo"));
    clasificacion(EdGrupoCont, "EdGrupoCont", &LbNomGrupoCont, "LbNomGrupoCont", QStringLiteral("Grupo Contable"));
    clasificacion(EdIva, "EdIva", &LbIva, "LbIva", QStringLiteral("Tipo IVA"));
    clasificacion(EdLinea, "EdLinea", &lbnomlinea, "lbnomlinea", QStringLiteral("Línea"));
    clasificacion(EdDptoArt, "EdDptoArt", &lbldescripdptoart, "lbldescripdptoart", QStringLiteral("Departamento"));
    clasificacion(edmarca, "edmarca", &lbMarca, "lbMarca", QStringLiteral("Marca"));
    clasificacion(EdMedida, "EdMedida", nullptr, nullptr, QStringLiteral("Medida"));
    clasificacion(Edcolor, "Edcolor", nullptr, nullptr, QStringLiteral("Color"));
    clasificacion(EdUnidad, "EdUnidad", nullptr, nullptr, QStringLiteral("Unidad Estándar"));
    clasificacion(EdUnidadM, "EdUnidadM", nullptr, nullptr, QStringLiteral("Unidad Estándar Mayor"));
    clasificacion(EdTipoBien, "EdTipoBien", nullptr, nullptr, QStringLiteral("Tipo de Bien"));
    clasificacion(EdBienServicio, "EdBienServicio", nullptr, nullptr, QStringLiteral("Bien o Servicio"));
    // the group and accounting-group pickers, by their button or the space bar
    for (const bool contable : {false, true}) {
        QLineEdit* e = contable ? EdGrupoCont : EdGrupo;
        QToolButton*& boton = contable ? BtnGrupoCont : BtnGrupo;
        boton = botonPlano(TabDatosGenerales, contable ? "BtnGrupoCont" : "BtnGrupo", QStringLiteral("…"),
                           QStringLiteral("Buscar (Espacio)"));
        static_cast<QHBoxLayout*>(general->itemAt(contable ? 1 : 0, QFormLayout::FieldRole)->layout())->insertWidget(1, boton);
        connect(boton, &QToolButton::clicked, this, [this, contable] { seguro([this, contable] { elegirGrupo(contable); }); });
        alEspacio(e, [this, contable] { elegirGrupo(contable); });
        alSalir(e, [this, contable] { nombreGrupo(contable); });
    }
    PnArancelaria = nuevo<QWidget>(TabDatosGenerales, "PnArancelaria");
    auto* arancel = new QHBoxLayout(PnArancelaria);
    arancel->setContentsMargins(0, 0, 0, 0);
    EdSubAran = edicion(PnArancelaria, "EdSubAran", 110);
    LbSubAran = rotulo(PnArancelaria, "LbSubAran");
    arancel->addWidget(EdSubAran);
    arancel->addWidget(LbSubAran, 1);
    general->addRow(QStringLiteral("Subpartida Arancelaria"), PnArancelaria);

    // --- characteristics: kinds, flags and taxes ----------------------------------------------
    auto* carac = new QFormLayout(TabCaracteristicas);
    const auto lista = [&](QComboBox*& c, const char* nombre, const QString& titulo, const QStringList& items) {
        c = nuevo<QComboBox>(TabCaracteristicas, nombre);
        c->addItems(items);
        carac->addRow(titulo, c);
        agregarCampoSinFila(c);
    };
    lista(CmbTipoMaterial, "CmbTipoMaterial", QStringLiteral("Tipo de Artículo"),
          {QStringLiteral("Materia Prima"), QStringLiteral("Mano de Obra"), QStringLiteral("Equipo"),
           QStringLiteral("Producto Proceso"), QStringLiteral("Producto Terminado"), QStringLiteral("Administrativo"),
           QStringLiteral("Actividad")});
    lista(cmbCanal, "cmbCanal", QStringLiteral("Canal"),
          {QString(), QStringLiteral("Comercial"), QStringLiteral("Institucional")});
    lista(cmbUnidMed, "cmbUnidMed", QStringLiteral("Unidad de Medida"),
          {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    lista(CmbConBen, "CmbConBen", QStringLiteral("Beneficio"),
          {QStringLiteral("Sin Beneficio"), QStringLiteral("Con Beneficio")});
    lista(CmbResMinAg, "CmbResMinAg", QStringLiteral("Res. 162"),
          {QStringLiteral("Ninguno"), QStringLiteral("Agricola"), QStringLiteral("Pecuario")});
    lista(CmbTipoSerial, "cmbtiposerial", QStringLiteral("Tipo de Serial"),
          {QStringLiteral("Serial"), QStringLiteral("Lote"), QStringLiteral("Ninguno")});
    LbTipoSerial = qobject_cast<QLabel*>(carac->labelForField(CmbTipoSerial));
    EdCodBarras = edicion(TabCaracteristicas, "EdCodBarras", 200);
    carac->addRow(QStringLiteral("Código de Barras"), EdCodBarras);
    agregarCampoSinFila(EdCodBarras);
    const auto casilla = [&](QCheckBox*& c, const char* nombre, const QString& texto) {
        c = nuevo<QCheckBox>(TabCaracteristicas, nombre);
        c->setText(texto);
        carac->addRow(c);
        agregarCampoSinFila(c);
    };
    casilla(ChkSoloINC, "ChkSoloINC", QStringLiteral("Solo INC"));
    casilla(ChkINCAsumido, "ChkINCAsumido", QStringLiteral("INC Asumido"));
    casilla(chkIPUU, "chkIPUU", QStringLiteral("Impuesto Plásticos de un Solo Uso"));
    casilla(ChkICUI, "ChkICUI", QStringLiteral("Impuesto Ultraprocesados"));
    casilla(ChkImpBaseExent, "ChkImpBaseExent", QStringLiteral("Imp. Base Exenta"));
    casilla(ChkUnidadAux, "ChkUnidadAux", QStringLiteral("Unidad Auxiliar"));
    casilla(ChkExcIva, "ChkExcIva", QStringLiteral("Excluido de IVA"));
    DBChkIVAMayor = nuevo<ui::DBCheckBox>(TabCaracteristicas, "DBChkIVAMayor");
    DBChkIVAMayor->setText(QStringLiteral("IVA Mayor"));
    DBChkIVAMayor->setField(&ds, QStringLiteral("IVAMAYOR"));
    DBChkIVAMayor->setValues(QStringLiteral("S"), QStringLiteral("N"));
    carac->addRow(DBChkIVAMayor);
    DBFactor = nuevo<ui::DBEdit>(TabCaracteristicas, "DBFactor");
    DBFactor->setField(&ds, QStringLiteral("FACTOR"));
    carac->addRow(QStringLiteral("Factor"), DBFactor);
    agregarCampoSinFila(DBFactor);
    DBPeso = nuevo<ui::DBEdit>(TabCaracteristicas, "DBPeso");
    DBPeso->setField(&ds, QStringLiteral("PESO"));
    carac->addRow(QStringLiteral("Peso"), DBPeso);
    agregarCampoSinFila(DBPeso);
    DBINC = nuevo<ui::DBEdit>(TabCaracteristicas, "DBINC");
    DBINC->setField(&ds, QStringLiteral("INC"));
    carac->addRow(QStringLiteral("INC"), DBINC);
    agregarCampoSinFila(DBINC);
    EdImpBaseExenta = nuevo<ui::DBEdit>(TabCaracteristicas, "EdImpBaseExenta");
    EdImpBaseExenta->setField(&ds, QStringLiteral("IMPBASEEXENTA"));
    carac->addRow(QStringLiteral("Imp. Base Exenta"), EdImpBaseExenta);
    connect(ChkICUI, &QCheckBox::toggled, this, [this](bool on) {
        if (ChkICUI->isEnabled()) ChkImpBaseExent->setEnabled(on);
    });
    connect(ChkImpBaseExent, &QCheckBox::toggled, this, [this](bool on) {
        if (ChkImpBaseExent->isEnabled()) EdImpBaseExenta->setEnabled(on);
    });
    connect(CmbConBen, &QComboBox::currentIndexChanged, this, [this](int i) { EdSubAran->setEnabled(i == 1); });
    PnRegSanitario = nuevo<QWidget>(TabCaracteristicas, "PnRegSanitario");
    carac->addRow(PnRegSanitario);

    construirPrecios(TabPreciosCostos);
}

void TArticulos::construirPrecios(QWidget* pagina)
{
    auto* raiz = new QGridLayout(pagina);

    gprecios = nuevo<QGroupBox>(pagina, "gprecios");
    gprecios->setTitle(QStringLiteral("Precios"));
    auto* precios = new QGridLayout(gprecios);
    Pnlnvdef = nuevo<QWidget>(gprecios, "Pnlnvdef");
    auto* def = new QGridLayout(Pnlnvdef);
    def->setContentsMargins(0, 0, 0, 0);
    precios->addWidget(new QLabel(QStringLiteral("Detal"), gprecios), 0, 1);
    precios->addWidget(new QLabel(QStringLiteral("Mayor"), gprecios), 0, 2);
    precios->addWidget(Pnlnvdef, 0, 3, 6, 1);
    const char* const titulosDef[] = {"Dcto. %", "Escala", "Factor", "Divisor"};
    for (int j = 0; j < 4; ++j) def->addWidget(new QLabel(QString::fromUtf8(titulosDef[j]), Pnlnvdef), 0, j);
    for (int i = 0; i < kListasPrecio; ++i) {
        const auto nombre = [i](const char* raizNombre) { return QStringLiteral("%1%2").arg(QLatin1String(raizNombre)).arg(i + 1); };
        const auto crear = [&](QWidget* padre, const char* raizNombre) {
            auto* e = new QLineEdit(padre);
            e->setObjectName(nombre(raizNombre));
            e->setMaximumWidth(110);
            anchoMinimo(e, 10);  // a price with its thousands and cents
            return e;
        };
        precios->addWidget(new QLabel(QStringLiteral("Lista %1").arg(i + 1), gprecios), i + 1, 0);
        EdPrecio[std::size_t(i)] = crear(gprecios, "EdPrecio");
        EdPrecioM[std::size_t(i)] = crear(gprecios, "EdPrecioM");
        EdDescuento[std::size_t(i)] = crear(Pnlnvdef, "EdDescuento");
        EdEscalaMin[std::size_t(i)] = crear(Pnlnvdef, "EdEscalaMin");
        EdEscalaMin[std::size_t(i)]->setToolTip(QStringLiteral("Cantidad Minima para precio %1").arg(i + 1));
        EdFactorLista[std::size_t(i)] = crear(Pnlnvdef, "EdFactor");
        EdDivisor[std::size_t(i)] = crear(Pnlnvdef, "EdDivisor");
        precios->addWidget(EdPrecio[std::size_t(i)], i + 1, 1);
        precios->addWidget(EdPrecioM[std::size_t(i)], i + 1, 2);
        def->addWidget(EdDescuento[std::size_t(i)], i + 1, 0);
        def->addWidget(EdEscalaMin[std::size_t(i)], i + 1, 1);
        def->addWidget(EdFactorLista[std::size_t(i)], i + 1, 2);
        def->addWidget(EdDivisor[std::size_t(i)], i + 1, 3);
        for (QLineEdit* e : {EdPrecio[std::size_t(i)], EdPrecioM[std::size_t(i)], EdDescuento[std::size_t(i)],
                             EdEscalaMin[std::size_t(i)], EdFactorLista[std::size_t(i)], EdDivisor[std::size_t(i)]})
            agregarCampoSinFila(e);
        alEntrar(EdPrecio[std::size_t(i)], [this, i] { entrarNumero(EdPrecio[std::size_t(i)]); });
        alEntrar(EdPrecioM[std::size_t(i)], [this, i] { entrarNumero(EdPrecioM[std::size_t(i)]); });
        alSalirValor(EdPrecio[std::size_t(i)], [this, i] { EdPrecioExit(i); });
        alSalirValor(EdPrecioM[std::size_t(i)], [this, i] { EdPrecioMExit(i); });
        alSalirValor(EdFactorLista[std::size_t(i)], [this, i] { EdFactorExit(i); });
        alSalirValor(EdDescuento[std::size_t(i)], [this, i] {
            if (EdDescuento[std::size_t(i)]->text().trimmed().isEmpty()) EdDescuento[std::size_t(i)]->setText(QStringLiteral("0"));
        });
    }
    raiz->addWidget(gprecios, 0, 0, 1, 2);

    auto* otros = new QFormLayout;
    const auto campo = [&](QLineEdit*& e, const char* nombre, const QString& titulo) {
        e = edicion(pagina, nombre, 120);
        otros->addRow(titulo, e);
        agregarCampoSinFila(e);
    };
    campo(edPreciominD, "edPreciominD", QStringLiteral("Precio Mínimo al Detal"));
    campo(edPreciominM, "edPreciominM", QStringLiteral("Precio Mínimo al Mayor"));
    campo(EdDescMax, "EdDescMax", QStringLiteral("Descuento Máximo"));
    EdDescMax->setMaxLength(3);
    campo(edFechaAct, "edFechaAct", QStringLiteral("Fecha Actualización"));
    campo(edubicacion, "edubicacion", QStringLiteral("Ubicación"));
    campo(EdFactor, "EdFactor", QStringLiteral("Factor de Puntos"));
    EdFactor->setMaxLength(1);
    CRedime = nuevo<QComboBox>(pagina, "CRedime");
    CRedime->addItems({QStringLiteral("S"), QStringLiteral("N")});
    otros->addRow(QStringLiteral("Redime Puntos"), CRedime);
    CkInactivo = nuevo<QCheckBox>(pagina, "CkInactivo");
    CkInactivo->setText(QStringLiteral(" Inactivo"));
    otros->addRow(CkInactivo);
    EdObservaciones = nuevo<QPlainTextEdit>(pagina, "EdObservaciones");
    EdObservaciones->setMaximumHeight(50);
    otros->addRow(QStringLiteral("Observaciones"), EdObservaciones);
    raiz->addLayout(otros, 1, 0);

    gpcostos = nuevo<QGroupBox>(pagina, "gpcostos");
    gpcostos->setTitle(QStringLiteral("Costos"));
    auto* costos = new QFormLayout(gpcostos);
    const auto costo = [&](QLineEdit*& e, const char* nombre, const QString& titulo) {
        e = edicion(gpcostos, nombre, 120);
        anchoMinimo(e, 10);
        costos->addRow(titulo, e);
        agregarCampoSinFila(e);
    };
    costo(Edcosinforma, "Edcosinforma", QStringLiteral("Costo Informativo"));
    costo(Edcostounit, "Edcostounit", QStringLiteral("Valor Unitario"));
    const auto etiquetaCosto = [&](QLabel*& l, const char* nombre, const QString& titulo) {
        l = rotulo(gpcostos, nombre);
        costos->addRow(titulo, l);
    };
    etiquetaCosto(costopromedio, "costopromedio", QStringLiteral("Costo Promedio"));
    etiquetaCosto(costopromediofis, "costopromediofis", QStringLiteral("Costo Promedio Fiscal"));
    etiquetaCosto(ultimocosto, "ultimocosto", QStringLiteral("Último Costo"));
    etiquetaCosto(ultcostprom, "ultcostprom", QStringLiteral("Últ. Costo Promedio"));
    etiquetaCosto(lblUtil, "lblUtil", QStringLiteral("% Utilidad Últ. Costo"));
    etiquetaCosto(Lblutilpromact, "Lblutilpromact", QStringLiteral("% Utilidad Costo Prom."));
    raiz->addWidget(gpcostos, 1, 1);

    GbExistencias = nuevo<QGroupBox>(TabInformacion, "GbExistencias");
    GbExistencias->setTitle(QStringLiteral(" Existencias "));
    auto* exist = new QFormLayout(GbExistencias);
    existencia = rotulo(GbExistencias, "existencia");
    exist->addRow(QStringLiteral("Existencia"), existencia);
    EdExisMinima = edicion(GbExistencias, "EdExisMinima", 120);
    EdExisMaxima = edicion(GbExistencias, "EdExisMaxima", 120);
    exist->addRow(QStringLiteral("Mínima"), EdExisMinima);
    exist->addRow(QStringLiteral("Máxima"), EdExisMaxima);
    agregarCampoSinFila(EdExisMinima);
    agregarCampoSinFila(EdExisMaxima);
    auto* informacion = new QFormLayout(TabInformacion);
    informacion->addRow(GbExistencias);
    EdCosIndFab = edicion(TabInformacion, "EdCosIndFab", 120);
    informacion->addRow(QStringLiteral("Costos Ind. de Fabricación"), EdCosIndFab);
    agregarCampoSinFila(EdCosIndFab);

    // the consumption tax, beside the other taxes
    auto* carac = static_cast<QFormLayout*>(TabCaracteristicas->layout());
    for (auto [e, nombre, titulo] : {std::tuple{&edimpuesto, "edimpuesto", "Imp. Consumo"},
                                     std::tuple{&edporcIco, "edporcIco", "% Imp. Consumo"}}) {
        *e = edicion(TabCaracteristicas, nombre, 120);
        carac->addRow(QString::fromUtf8(titulo), *e);
        agregarCampoSinFila(*e);
    }

    for (QLineEdit* e : {edPreciominD, edPreciominM, EdDescMax, EdExisMinima, EdExisMaxima, edimpuesto, edporcIco,
                         Edcosinforma, EdCosIndFab, Edcostounit}) {
        alEntrar(e, [this, e] { entrarNumero(e); });
        alSalirValor(e, [this, e] { salirNumero(e); });
    }
}

void TArticulos::alSalirValor(QWidget* campo, std::function<void()> salida)
{
    // a refused value takes the focus back: the field left meanwhile is not checked again
    alSalir(campo, [this, salida = std::move(salida)] {
        if (enSalida_) return;
        enSalida_ = true;
        const auto fin = qScopeGuard([this] { enSalida_ = false; });
        salida();
    });
}

void TArticulos::elegirGrupo(bool contable)
{
    const data::DatasetState estado = articulos().state();
    if (estado != data::DatasetState::Edit && estado != data::DatasetState::Insert) return;
    QLineEdit* e = contable ? EdGrupoCont : EdGrupo;
    GlobalC().gexporta.clear();
    const std::optional<QString> codigo = contable ? pick<TGContableArt>() : pick<TGpArticulos>();
    enfocar(e);
    if (codigo && !codigo->trimmed().isEmpty()) e->setText(codigo->trimmed());
    nombreGrupo(contable);
    GlobalC().gexporta.clear();
}

void TArticulos::nombreGrupo(bool contable)
{
    QLineEdit* e = contable ? EdGrupoCont : EdGrupo;
    (contable ? LbNomGrupoCont : LbNomGrupo)
        ->setText(RecordWriter::Lockup(e->text().trimmed(), contable ? QStringLiteral("GCMAT") : QStringLiteral("GRUPMAT"),
                                       QStringLiteral("CODIGO"), QStringLiteral("DESCRIP")));
}

// --- Showing -----------------------------------------------------------------------------

bool TArticulos::restriccion(const QString& codigo) const
{
    return !GlobalC().gadmin && Permissions::Permiso(codigo, false);
}

bool TArticulos::tieneCodigo(const QString& codigo) const
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT COUNT(*) AS N FROM DEUSUARIOS WHERE USUID = :USUID AND CODIGO = :CODIGO"));
    q.bind(QStringLiteral("USUID"), GlobalC().gusuario).bind(QStringLiteral("CODIGO"), codigo).open();
    return q.field(QStringLiteral("N")).asFloat() >= 1;
}

int TArticulos::indiceNinguno() const
{
    return GlobalF().gLoteTallaColor ? 3 : 2;
}

void TArticulos::FormShow()
{
    TfrmMaestra::FormShow();
    TGlobalF& f = GlobalF();
    TGlobalC& g = GlobalC();
    // 1. the price decimals
    const bool ajuste = f.gAjustarPrecItem && !esS(QStringLiteral("GTASACONVVTAS"));
    gndec = ajuste ? (f.gNumAjusPrecio.trimmed().isEmpty() ? QStringLiteral("0") : f.gNumAjusPrecio.trimmed())
                   : QStringLiteral("2");
    // 2. the stock's decimals: the greater of the two settings, as numbers
    QString formato = QStringLiteral("###,###,##0.####");
    if (esS(QStringLiteral("GCANTDECART")) || esS(QStringLiteral("GCANTDECARTC"))) {
        const int n = std::max(leeVar(QStringLiteral("GCANTDECARTITEM")).trimmed().toInt(),
                               leeVar(QStringLiteral("GCANTDECARTITEMC")).trimmed().toInt());
        formato = QStringLiteral("###,###,##0.") + QString(std::max(0, n), QLatin1Char('#'));
    }
    formatoExistencia = formato;
    // 4. the search columns
    cboxBuscar->clear();
    for (const ColumnaBusquedaArticulos& c : columnasBusquedaArticulos()) cboxBuscar->addItem(c.titulo);
    cboxBuscar->setCurrentIndex(0);
    g.gexporta.clear();
    // 5. the item of a typed code, or the list as it was
    data::Dataset& ds = articulos();
    if (!f.gCodigo.trimmed().isEmpty()) {
        aplicarConsultaArticulos(ds, consultaArticulos({.modo = ModoListaArticulos::Codigo, .texto = f.gCodigo.trimmed()},
                                                       opcionesListaArticulos(vmod)));
    } else if (ds.active()) {
        ds.refresh();
    } else {
        ds.open();
    }
    aplicarFormatos();

    DBGdDatos->setColumns(columnasGrilla());
    const auto ver = [this](int columna, bool visible) { DBGdDatos->setColumnHidden(columna, !visible); };
    ver(ColCodBarra, esS(QStringLiteral("GCODBARART")));  // 3
    ver(ColReferencia, f.gRefLisArt);                      // 6
    ver(ColUnidad, !f.gRefLisArt);
    // 7. stock
    const bool sinExistencia = restriccion(QStringLiteral("XD2"));
    ver(ColExistencia, !sinExistencia);
    GbExistencias->setVisible(!sinExistencia);
    mnuExistenciaBodega->setVisible(true);
    // 9, 10. the price columns of the user's list
    const bool sinPrecios = restriccion(QStringLiteral("XB7"));
    const int lista = std::clamp(leeVar(QStringLiteral("GPRELISART")).trimmed().toInt(), 0, 4);
    const bool mayores = !sinPrecios && f.gmosprecm && !unidadMayor();
    for (int n = 0; n < 5; ++n) {
        ver(ColPrecio1 + n, !sinPrecios && n == lista);
        ver(ColPrecioM1 + n, mayores && n == lista);
    }
    // 8. the customs sub-heading only with its benefit
    EdSubAran->setEnabled(CmbConBen->currentIndex() == 1);
    // 11. tracking per batch
    const bool lotes = esS(QStringLiteral("GPRECIOSLOTE"));
    mnuExistenciaSerial->setVisible(lotes);
    CmbTipoSerial->setVisible(lotes);
    if (LbTipoSerial) LbTipoSerial->setVisible(lotes);
    // 12. prices shown unless the user holds XB7, administrators too
    gprecios->setVisible(!tieneCodigo(QStringLiteral("XB7")));
    // 13. margins
    mnuPorcentajesUtilidad->setVisible(Permissions::Permiso(QStringLiteral("XF8"), false) || g.gadmin ||
                                       Permissions::Permiso(QStringLiteral("ADM"), false));
    // 14. discounts, scales, factors and divisors
    Pnlnvdef->setVisible(!restriccion(QStringLiteral("XB9")));
    // 15. the lists each user may see
    for (int n = 0; n < kListasPrecio; ++n) {
        const bool oculta = !gprecios->isHidden() && g.gnomusuario != QLatin1String("ADMIN") && !g.gadmin &&
                            esS(QStringLiteral("GNOVERPREC%1").arg(n + 1));
        EdPrecio[std::size_t(n)]->setHidden(oculta);
        EdPrecioM[std::size_t(n)]->setHidden(oculta);
    }
    // 16. costs
    const bool costos = tieneCodigo(QStringLiteral("XA6")) || g.gadmin;
    PaginaDatos->setTabText(PaginaDatos->indexOf(TabPreciosCostos),
                           costos ? QStringLiteral(" &Precios y Costos") : QStringLiteral(" &Precios"));
    gpcostos->setVisible(costos);
    // 17, 19. location, VAT, brand
    ver(ColUbicacionLista, esS(QStringLiteral("GUBICALISART")));
    ver(ColIva, leeVar(QStringLiteral("GMUESTRAIVA")) == QLatin1String("N"));
    ver(ColMarca, esS(QStringLiteral("GMUESTRAMF")));
    ver(ColUbicacion, esS(QStringLiteral("GMOSTRARUBICACIONART")));
    // 18. the tracking list
    CmbTipoSerial->clear();
    CmbTipoSerial->addItems({QStringLiteral("Serial"), QStringLiteral("Lote")});
    if (f.gLoteTallaColor) CmbTipoSerial->addItem(QStringLiteral("Talla/Color"));
    CmbTipoSerial->addItem(QStringLiteral("Ninguno"));
    CmbTipoSerial->setMaxVisibleItems(CmbTipoSerial->count());
    // 20. sanitary registration
    PnRegSanitario->setVisible(esS(QStringLiteral("GMOSREGSAN")));
    // 21. wholesale prices hidden for the user
    if (esS(QStringLiteral("GNOPRECIOMAYOR") + g.gnomusuario))
        for (QLineEdit* e : EdPrecioM) e->setHidden(true);
    PnArancelaria->setVisible(esS(QStringLiteral("GEMPRESA_CI")));
    if (!modoLista()) Act_ArtLookup();
}

void TArticulos::FormClose()
{
    TfrmMaestra::FormClose();
    GlobalF().gCodigo.clear();
}

void TArticulos::aplicarFormatos()
{
    data::Dataset& ds = articulos();
    if (!ds.active()) return;
    if (std::optional<data::Field> f = ds.findField(QStringLiteral("EXISTENC")))
        ds.fieldDefRef(f->index()).displayFormat = formatoExistencia;
    for (const char* campo : {"PRECIO1", "PRECIO2", "PRECIO3", "PRECIO4", "PRECIO5", "PRECIOM1", "PRECIOM2",
                              "PRECIOM3", "PRECIOM4", "PRECIOM5"})
        if (std::optional<data::Field> f = ds.findField(QString::fromLatin1(campo)))
            ds.fieldDefRef(f->index()).displayFormat = kFormatoValor;
}

// --- Refresh ----------------------------------------------------------------------------

void TArticulos::Limpiarcampos()
{
    for (QLineEdit* e : {EdGrupo, EdGrupoCont, EdIva, EdLinea, EdDptoArt, EdUnidad, EdUnidadM, EdTipoBien, edFechaAct,
                         edPreciominD, edPreciominM, EdDescMax, EdCodBarras, EdFactor, EdCosIndFab})
        e->clear();
    for (QLabel* l : {LbNomGrupo, LbNomGrupoCont, LbIva, lbnomlinea, lbldescripdptoart, lblUtil, Lblutilpromact})
        l->clear();
    EdObservaciones->clear();
    for (int n = 0; n < kListasPrecio; ++n)
        for (const auto* grupo : {&EdPrecio, &EdPrecioM, &EdDescuento, &EdEscalaMin, &EdFactorLista, &EdDivisor})
            (*grupo)[std::size_t(n)]->clear();
    const QString cero = QStringLiteral("0.00");
    for (QLineEdit* e : {edimpuesto, edporcIco, EdExisMinima, EdExisMaxima, Edcosinforma, Edcostounit}) e->setText(cero);
    for (QLabel* l : {existencia, costopromedio, costopromediofis, ultimocosto}) l->setText(cero);
    CmbTipoMaterial->setCurrentIndex(4);  // "Producto Terminado"
    for (QComboBox* c : {cmbCanal, cmbUnidMed, CmbConBen, CmbResMinAg}) c->setCurrentIndex(0);
    for (QCheckBox* c : {ChkSoloINC, ChkINCAsumido, chkIPUU, ChkICUI}) c->setChecked(false);
    DBChkIVAMayor->setEnabled(false);
}

void TArticulos::Act_ArtLookup()
{
    Limpiarcampos();
    if (DBRutaFoto) DBRutaFotoExit();
    CmbTipoSerial->setCurrentIndex(indiceNinguno());
    edubicacion->clear();
    CkInactivo->setChecked(false);
    data::Dataset& ds = articulos();
    ChkExcIva->setVisible(false);
    if (esS(QStringLiteral("GMANDEC2694")) && ds.active() && !ds.isEmpty()) {
        ChkExcIva->setVisible(true);
        ChkExcIva->setChecked(ds.field(QStringLiteral("EXCLUIDO")).asString() == QLatin1String("S"));
    }
    if (!ds.active() || ds.isEmpty() || ds.field(QStringLiteral("MATID")).isNull()) return;
    const int matid = ds.field(QStringLiteral("MATID")).asInteger();
    try {
        const bool clasificado = !ds.field(QStringLiteral("GRUPMATID")).isNull() ||
                                 !ds.field(QStringLiteral("GCMATID")).isNull() ||
                                 !ds.field(QStringLiteral("LINEAMATID")).isNull();
        if (clasificado) {
            leerClasificaciones(matid);
            leerSucursal(matid);
        }
        leerCatalogos();
    } catch (const db::DbError& e) {
        ui::dialogs().warning(QStringLiteral("No se pudieron leer los datos del artículo: ") + e.text());
    }
}

void TArticulos::leerClasificaciones(int matid)
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT G.CODIGO AS CODGRUPO, G.DESCRIP AS NOMGRUPO, GC.CODIGO AS CODGC, GC.DESCRIP AS NOMGC,"
                               " TI.CODIGO AS CODIVA, TI.PORCIVA, L.CODIGO AS CODLINEA, L.DESCRIP AS NOMLINEA"
                               " FROM MATERIAL M LEFT JOIN GRUPMAT G ON G.GRUPMATID = M.GRUPMATID"
                               " LEFT JOIN GCMAT GC ON GC.GCMATID = M.GCMATID"
                               " LEFT JOIN TIPOIVA TI ON TI.TIPOIVAID = M.TIPOIVAID"
                               " LEFT JOIN LINEAMAT L ON L.LINEAMATID = M.LINEAMATID WHERE M.MATID = :MATID"));
    q.bind(QStringLiteral("MATID"), matid).open();
    if (q.isEmpty()) return;
    const auto texto = [&](const char* c) { return q.field(QString::fromLatin1(c)).asString().trimmed(); };
    EdGrupo->setText(texto("CODGRUPO"));
    LbNomGrupo->setText(texto("NOMGRUPO"));
    EdGrupoCont->setText(texto("CODGC"));
    LbNomGrupoCont->setText(texto("NOMGC"));
    EdIva->setText(texto("CODIVA"));
    if (!q.field(QStringLiteral("CODIVA")).isNull()) LbIva->setText(texto("PORCIVA") + QStringLiteral(" %"));
    EdLinea->setText(texto("CODLINEA"));
    lbnomlinea->setText(texto("NOMLINEA"));
    porcIva_ = q.field(QStringLiteral("PORCIVA")).asFloat();
}

void TArticulos::leerSucursal(int matid)
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT MS.*, TP.NOMBRE AS NOMULTPRO, TC.NOMBRE AS NOMULTCLI FROM MATERIALSUC MS"
                               " LEFT JOIN TERCEROS TP ON TP.NIT = MS.ULTPRO LEFT JOIN TERCEROS TC ON TC.NIT = MS.ULTCLI"
                               " WHERE MS.MATID = :MATID AND MS.SUCID = :SUCID"));
    q.bind(QStringLiteral("MATID"), matid).bind(QStringLiteral("SUCID"), GlobalC().gsucursal).open();
    ValoresEdicionArticulo& v = DatosI().valoresArticulo;
    const QString precioGuardado = QStringLiteral("###########0.00");
    QString formatoCosto = QStringLiteral(".00");
    const QString decCosto = leeVar(QStringLiteral("GDECCOSTOART")).trimmed();
    if (!decCosto.isEmpty() && esS(QStringLiteral("GCOSTOARTDEC"))) {
        const int n = decCosto.toInt();
        formatoCosto = n > 0 ? QStringLiteral(".") + QString(n, QLatin1Char('0')) : QString();
    }
    formatoCosto = kFormatoCosto + formatoCosto;
    // an item without a row in the branch shows zeros
    const auto numero = [&](const char* c, const QString& formato) {
        return q.isEmpty() ? text::formatNumber(formato, 0) : numeroComo(q, c, formato);
    };
    const auto texto = [&](const char* c) {
        return q.isEmpty() ? QString() : q.field(QString::fromLatin1(c)).asString();
    };
    edFechaAct->setText(q.isEmpty() || q.field(QStringLiteral("FECACT")).isNull()
                            ? QString()
                            : q.field(QStringLiteral("FECACT")).asDate().toString(QStringLiteral("dd/MM/yyyy")));
    existencia->setText(numero("EXISTENC", kFormatoValor));
    EdExisMinima->setText(numero("EXISTMIN", kFormatoValor));
    EdExisMaxima->setText(numero("EXISTMAX", kFormatoValor));
    edimpuesto->setText(numero("IMPCONS", kFormatoValor));
    edporcIco->setText(numero("PORIMPCONS", kFormatoValor));
    Edcosinforma->setText(numero("COSTESTPRD", kFormatoValor));
    for (int n = 0; n < kListasPrecio; ++n) {
        const QByteArray i = QByteArray::number(n + 1);
        EdPrecio[std::size_t(n)]->setText(numero(("PRECIO" + i).constData(), kFormatoValor));
        EdPrecioM[std::size_t(n)]->setText(numero(("PRECIOM" + i).constData(), kFormatoValor));
        EdDescuento[std::size_t(n)]->setText(numero(("DESCUENTO" + i).constData(), kFormatoValor));
        EdEscalaMin[std::size_t(n)]->setText(numero(("ESCALAMIN" + i).constData(), kFormatoValor));
        EdFactorLista[std::size_t(n)]->setText(texto(("FACTOR" + i).constData()));
        EdDivisor[std::size_t(n)]->setText(texto(("DIVISOR" + i).constData()));
        v.gprecio[std::size_t(n)] = numero(("PRECIO" + i).constData(), precioGuardado);
        v.gprecioM[std::size_t(n)] = numero(("PRECIOM" + i).constData(), precioGuardado);
    }
    edPreciominD->setText(numero("PRECIOMIND", kFormatoValor));
    edPreciominM->setText(numero("PRECIOMINM", kFormatoValor));
    Edcostounit->setText(numero("COSTOUNITARIO", formatoCosto));
    costopromedio->setText(numero("COSTO", formatoCosto));
    costopromediofis->setText(numero("COSTOFICAL", formatoCosto));
    ultimocosto->setText(numero("PRECULTPROV", formatoCosto));
    ultcostprom->setText(numero("ULTCOSTPROM", formatoCosto));
    EdObservaciones->setPlainText(texto("OBSERV"));
    EdCosIndFab->setText(texto("PORCOSIND"));
    EdDescMax->setText(texto("DCTOMAX"));
    edubicacion->setText(texto("UBICACION"));
    EdFactor->setText(texto("POS_FACPTO"));
    CRedime->setCurrentIndex(texto("POS_REDIME") == QLatin1String("S") ? 0 : 1);
    CkInactivo->setChecked(texto("INACTIVO") == QLatin1String("S"));
    v.gexistmin = EdExisMinima->text();
    v.gexistmax = EdExisMaxima->text();

    // the margins of list 1, over its price before VAT when prices include it
    const double precio1 = q.isEmpty() ? 0 : q.field(QStringLiteral("PRECIO1")).asFloat();
    const QString formatoMargen = QStringLiteral("#,##0.00");
    if (precio1 == 0) {
        lblUtil->setText(QStringLiteral("0.00"));
        Lblutilpromact->setText(QStringLiteral("0.00"));
    } else {
        const double base = GlobalF().gPreIncIva ? precio1 / (1 + porcIva_ / 100) : precio1;
        lblUtil->setText(text::formatNumber(formatoMargen,
                                            (base - q.field(QStringLiteral("PRECULTPROV")).asFloat()) / base * 100));
        Lblutilpromact->setText(
            text::formatNumber(formatoMargen, (base - q.field(QStringLiteral("COSTO")).asFloat()) / base * 100));
    }
    data::Dataset& ds = articulos();
    const QString tipmat = ds.field(QStringLiteral("TIPMAT")).asString().trimmed();
    for (int i = 0; i < int(tiposArticulo().size()); ++i)
        if (tiposArticulo()[std::size_t(i)] == tipmat) CmbTipoMaterial->setCurrentIndex(i);
    CmbConBen->setCurrentIndex(ds.field(QStringLiteral("CONBEN")).asString() == QLatin1String("C") ? 1 : 0);
    EdSubAran->setEnabled(CmbConBen->currentIndex() == 1);
    const std::vector<QString> seriales = tiposSerial(GlobalF().gLoteTallaColor);
    const auto serial = std::find(seriales.begin(), seriales.end(), ds.field(QStringLiteral("TIPSERIAL")).asString().trimmed());
    CmbTipoSerial->setCurrentIndex(serial == seriales.end() ? indiceNinguno() : int(serial - seriales.begin()));
}

void TArticulos::leerCatalogos()
{
    data::Dataset& ds = articulos();
    const auto clave = [&](const char* c) { return ds.field(QString::fromLatin1(c)).asString().trimmed(); };
    const auto buscar = [](const QString& id, const char* tabla, const char* llave, const char* columna) {
        return RecordWriter::Lockup(id, QString::fromLatin1(tabla), QString::fromLatin1(llave), QString::fromLatin1(columna))
            .trimmed();
    };
    const QString depto = clave("DEPTOARTID");
    EdDptoArt->setText(buscar(depto, "DEPTOART", "DEPTOARTID", "CODIGO"));
    lbldescripdptoart->setText(buscar(depto, "DEPTOART", "DEPTOARTID", "DESCRIP"));
    ChkUnidadAux->setChecked(clave("CHKUNIDADAUX") == QLatin1String("S"));
    const QString canal = clave("CANAL");
    cmbCanal->setCurrentIndex(canal == QLatin1String("COM") ? 1 : canal == QLatin1String("INS") ? 2 : 0);
    const int unidad = QStringLiteral("ABCD").indexOf(clave("UNIDMEDIC"));
    cmbUnidMed->setCurrentIndex(clave("UNIDMEDIC").size() == 1 && unidad >= 0 ? unidad + 1 : 0);
    const QString res = clave("RES162");
    CmbResMinAg->setCurrentIndex(res == QLatin1String("AGR") ? 1 : res == QLatin1String("PEC") ? 2 : 0);
    const QString marca = clave("MARCAARTID");
    edmarca->setText(buscar(marca, "MARCAART", "MARCAARTID", "CODIGO"));
    lbMarca->setText(buscar(marca, "MARCAART", "MARCAARTID", "DESCRIP"));
    EdMedida->setText(buscar(clave("MEDIDAID"), "MEDIDA", "MEDIDAID", "CODMEDIDA"));
    Edcolor->setText(buscar(clave("COLORID"), "COLOR", "COLORID", "CODCOLOR"));
    EdSubAran->setText(buscar(clave("CODCPID"), "CODCP", "CODCPID", "CODIGO"));
    LbSubAran->setText(buscar(clave("CODCPID"), "CODCP", "CODCPID", "NOMBRE"));
    chkIPUU->setChecked(clave("IPUU") == QLatin1String("S"));
    ChkSoloINC->setChecked(clave("SOLOINC") == QLatin1String("S"));
    ChkINCAsumido->setChecked(clave("INCASUMIDO") == QLatin1String("S"));
    ChkICUI->setChecked(clave("ICUI") == QLatin1String("S"));
    ChkImpBaseExent->setChecked(clave("CHKIMPBASEEXENTA") == QLatin1String("S"));
    if (!ChkICUI->isChecked()) {
        ChkImpBaseExent->setEnabled(false);
        EdImpBaseExenta->setEnabled(false);
    }
    EdUnidad->setText(buscar(clave("CODUNIDADID"), "CODIGOSUNIDADES", "CODUNIDADID", "CODIGO"));
    EdUnidadM->setText(buscar(clave("CODUNIDADMAYID"), "CODIGOSUNIDADES", "CODUNIDADID", "CODIGO"));
    EdTipoBien->setText(buscar(clave("TIPOBIENID"), "TIPOBIEN", "TIPOBIENID", "CODIGO"));
    EdBienServicio->setText(buscar(clave("CODIGOBIENSERVICIOID"), "CODIGOBIENSERVICIO", "CODIGOBIENSERVICIOID", "CODIGO"));
    EdCodBarras->setText(ds.field(QStringLiteral("CODBARRA")).asString().replace(QStringLiteral("&39&"), QStringLiteral("'")));
}

// --- Search and list ---------------------------------------------------------------------

bool TArticulos::Buscar(const QString& texto)
{
    const int i = cboxBuscar->currentIndex();
    if (i < 0 || i >= int(columnasBusquedaArticulos().size())) return false;
    DBGdDatos->setColumns(columnasGrilla());
    const ConsultaArticulos c =
        consultaArticulos({.modo = ModoListaArticulos::Busqueda, .columna = columnasBusquedaArticulos()[std::size_t(i)].columna,
                           .texto = texto},
                          opcionesListaArticulos(vmod));
    const bool hallado = abrirBusqueda(c.sql, c.parametros, declaracion().avisoNoEncontrado);
    aplicarFormatos();
    if (!hallado) return false;
    gfiltro = c.filtro;
    if (modoLista() && !gfiltro.trimmed().isEmpty()) lbltitulo->setText(QStringLiteral("Modo Filtrado: ") + gfiltro);
    return true;
}

void TArticulos::bbtnBuscarClick()
{
    TfrmMaestra::bbtnBuscarClick();
    Act_ArtLookup();
}

void TArticulos::cboxBuscarClick()
{
    if (const BusquedaCatalogo* b = busquedaActual()) gindice = b->campo;
    TfrmMaestra::cboxBuscarClick();
}

void TArticulos::btnListaClick()
{
    if (modoLista() && restriccion(QStringLiteral("XC8"))) {
        ui::dialogs().warning(QStringLiteral("Este Usuario No tiene Permiso para ver detalle de Articulos"));
        return;
    }
    TfrmMaestra::btnListaClick();
    if (modoLista()) {
        if (!gfiltro.trimmed().isEmpty()) lbltitulo->setText(QStringLiteral("Modo Filtrado ") + gfiltro);
    } else {
        Act_ArtLookup();
    }
}

// --- Navigator ---------------------------------------------------------------------------

bool TArticulos::conMovimiento() const
{
    data::Dataset& ds = articulos();
    if (!ds.active() || ds.isEmpty() || ds.field(QStringLiteral("MATID")).isNull()) return false;
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT FIRST 1 1 AS HAY FROM DEKARDEX D JOIN KARDEX K ON K.KARDEXID = D.KARDEXID"
                               " WHERE D.MATID = :MATID AND K.FECASENTAD IS NOT NULL"));
    q.bind(QStringLiteral("MATID"), ds.field(QStringLiteral("MATID")).value()).open();
    return !q.isEmpty();
}

void TArticulos::DBNavigatorBeforeAction(NavButton b)
{
    data::Dataset& ds = articulos();
    ValoresEdicionArticulo& v = DatosI().valoresArticulo;
    const QString codigo = ds.active() && !ds.isEmpty() ? ds.field(QStringLiteral("CODIGO")).asString().trimmed() : QString();
    if (b == NavButton::Delete && codigo == QLatin1String("00")) {
        ui::dialogs().information(QStringLiteral("Registro de Sistema. No se puede Borrar"));
        data::silentAbort();
    }
    TfrmMaestra::DBNavigatorBeforeAction(b);
    switch (b) {
    case NavButton::Insert:
        DBChkIVAMayor->setEnabled(true);
        ggrupoactual.clear();
        gtipserialact = -2;
        v = ValoresEdicionArticulo{};
        break;
    case NavButton::Edit:
        DBChkIVAMayor->setEnabled(true);
        ggrupoactual = EdGrupo->text().trimmed();
        gtipserialact = CmbTipoSerial->currentIndex();
        v.gmatactual = codigo;
        v.gcodmat = codigo;
        v.gnommat = ds.field(QStringLiteral("DESCRIP")).asString();
        break;
    case NavButton::Post: {
        const bool editando = ds.state() == data::DatasetState::Edit;
        if (!editando) break;
        const bool antesServicio = ggrupoactual.startsWith(QLatin1String("00."));
        const bool ahoraServicio = EdGrupo->text().trimmed().startsWith(QLatin1String("00."));
        if (!ggrupoactual.isEmpty() && antesServicio != ahoraServicio && conMovimiento()) {
            ui::dialogs().warning(QStringLiteral("Articulo con Movimiento.\nNo puede cambiar el grupo del Artículo a uno "
                                                 "de servicios o viceversa"));
            enfocar(EdGrupo);
            data::silentAbort();
        }
        if (gtipserialact != -2 && CmbTipoSerial->currentIndex() != gtipserialact && conMovimiento()) {
            ui::dialogs().warning(QStringLiteral("Artículo con Movimiento.\nNo puede cambiar el Tipo de Serial del Artículo"));
            enfocar(CmbTipoSerial);
            data::silentAbort();
        }
        break;
    }
    default: break;
    }
}

void TArticulos::habilitarImpuestos(bool insertando, bool editando)
{
    for (QCheckBox* c : {ChkSoloINC, ChkINCAsumido, chkIPUU, ChkICUI}) c->setEnabled(insertando || editando);
    ChkImpBaseExent->setEnabled(insertando || (editando && ChkICUI->isChecked()));
    EdImpBaseExenta->setEnabled((insertando || editando) && ChkImpBaseExent->isEnabled() && ChkImpBaseExent->isChecked());
}

void TArticulos::proponerCodigo()
{
    if (!esS(QStringLiteral("GCONSECART"))) return;
    QString ultimo = leeVar(QStringLiteral("GVALCONSART")).trimmed();
    if (ultimo.isEmpty()) {
        db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT MAX(CODIGO) AS CODART FROM MATERIAL"));
        q.open();
        ultimo = q.field(QStringLiteral("CODART")).asString().trimmed();
    }
    articulos().field(QStringLiteral("CODIGO")).setValue(DocumentNumbering::Consecutivo(ultimo));
}

void TArticulos::DBNavigatorClick(NavButton b)
{
    TfrmMaestra::DBNavigatorClick(b);
    data::Dataset& ds = articulos();
    if (b == NavButton::Insert) {
        Limpiarcampos();
        CmbTipoSerial->setCurrentIndex(indiceNinguno());
        edubicacion->clear();
        if (ds.state() == data::DatasetState::Insert) proponerCodigo();
        Edcolor->clear();
        EdMedida->clear();
        DBFactor->setReadOnly(false);
        habilitarImpuestos(true, false);
    } else if (b == NavButton::Edit) {
        edFechaAct->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        // the unit factor of an item with posted movements stays as it is
        DBFactor->setReadOnly(conMovimiento());
        if (ds.field(QStringLiteral("CODIGO")).asString().trimmed() == QLatin1String("00")) {
            EdCampo1->setReadOnly(true);
            enfocar(DBDescrip);
        }
        habilitarImpuestos(false, true);
    } else {
        EdCampo1->setReadOnly(false);
        Act_ArtLookup();
        habilitarImpuestos(false, false);
    }
}

// --- Prices ------------------------------------------------------------------------------

ListasPrecios TArticulos::listas() const
{
    ListasPrecios l;
    for (std::size_t n = 0; n < kListasPrecio; ++n) {
        l.detal[n] = EdPrecio[n]->text();
        l.mayor[n] = EdPrecioM[n]->text();
        l.factor[n] = EdFactorLista[n]->text();
    }
    return l;
}

void TArticulos::mostrarListas(const ListasPrecios& l)
{
    for (std::size_t n = 0; n < kListasPrecio; ++n) {
        EdPrecio[n]->setText(l.detal[n]);
        EdPrecioM[n]->setText(l.mayor[n]);
    }
}

void TArticulos::entrarNumero(QLineEdit* e)
{
    e->setText(sinSeparadores(e->text()));
}

void TArticulos::salirNumero(QLineEdit* e)
{
    const FamiliaNumero familia = [&]() -> FamiliaNumero {
        if (e == edPreciominD || e == edPreciominM) return {kFormatoValor, QStringLiteral("Precio Detal Inválido.")};
        if (e == Edcosinforma) return {kFormatoValor, QStringLiteral("Costo Informativo Inválido.")};
        if (e == Edcostounit) return {kFormatoValor, QStringLiteral("Costo Unitario Inválido.")};
        if (e == EdCosIndFab)
            return {QStringLiteral("###0.00"), QStringLiteral("Porcentaje de Costos Indirectos de Fabricación Inválido.")};
        if (e == EdDescMax) return {};
        return {kFormatoValor, {}};
    }();
    if (familia.formato.isEmpty()) {  // zero when empty, not read
        if (e->text().trimmed().isEmpty()) e->setText(QStringLiteral("0"));
        return;
    }
    valorAceptado(e, familia.formato, familia.aviso);
}

bool TArticulos::valorAceptado(QLineEdit* e, const QString& formato, const QString& aviso)
{
    if (const std::optional<QString> t = salidaNumero(e->text(), formato)) {
        e->setText(*t);
        return true;
    }
    if (!aviso.isEmpty()) {  // a quiet field keeps what was typed, without a message
        ui::dialogs().warning(aviso);
        enfocar(e);
    }
    return false;
}

void TArticulos::EdPrecioExit(int lista)
{
    if (valorAceptado(EdPrecio[std::size_t(lista)], kFormatoValor, QStringLiteral("Precio Detal Inválido."))) Factores();
}

void TArticulos::EdPrecioMExit(int lista)
{
    if (!valorAceptado(EdPrecioM[std::size_t(lista)], kFormatoValor, QStringLiteral("Precio Mayor Inválido."))) return;
    ListasPrecios l = listas();
    if (detalDesdeMayor(l, lista, DBFactor->text())) mostrarListas(l);
    Factores();
}

void TArticulos::EdFactorExit(int lista)
{
    recalcular([&](ListasPrecios& l) { return pasoFactor(l, lista, gndec); });
}

void TArticulos::Factores()
{
    recalcular([&](ListasPrecios& l) { return recalcularListas(l, gndec); });
}

void TArticulos::recalcular(const std::function<QString(ListasPrecios&)>& paso)
{
    ListasPrecios l = listas();
    const QString aviso = paso(l);
    mostrarListas(l);  // the lists before a refused one keep their new prices
    if (!aviso.isEmpty()) ui::dialogs().warning(aviso);
}

std::optional<QString> elegirArticulo(const QString& codigo, const QString& vmod)
{
    GlobalF().gCodigo = codigo.trimmed();
    TArticulos& f = Screens::get<TArticulos>();
    f.vmod = vmod;
    const std::optional<QString> elegido = pick<TArticulos>();
    f.vmod.clear();
    return elegido;
}

}  // namespace qor
