#include "parties/screens/classifications_screen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "core/services/record_writer.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "parties/api/utility_billing_screens.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"

namespace qor {

namespace {

data::Dataset& clasificaciones()
{
    return DatosI().TClasifica;
}

bool serviciosPublicos()
{
    return SettingsStore::LeeVar(QStringLiteral("GFACT_SERVPUB")) == QLatin1String("S");
}

// The code of an item: what comes before its "-".
QString codigoDeItem(const QString& item)
{
    return item.section(QLatin1Char('-'), 0, 0).trimmed();
}

}  // namespace

TClasificacion::TClasificacion(QWidget* parent) : CatalogoTerceros(clasificaciones(), parent)
{
    setObjectName(QStringLiteral("TClasificacion"));
    setWindowTitle(QStringLiteral("Clasificación de Terceros"));
    data::Dataset& ds = clasificaciones();
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(8);
    DBDescripcion = campoTexto("DBDescripcion", QStringLiteral("NOMBRE"), QStringLiteral("Descripción"), 40);

    cmbClaseUso = lista("cmbClaseUso", QStringLiteral("Clase de Uso"),
                        {QString(), QStringLiteral("R- Residencial"), QStringLiteral("NR- No Residencial")});
    cmbCodClaseUso = lista("cmbCodClaseUso", QStringLiteral("Código Clase de Uso"),
                           {QString(), QStringLiteral("1- Bajo-Bajo"), QStringLiteral("2- Bajo"),
                            QStringLiteral("3- Medio Bajo"), QStringLiteral("4- Medio"), QStringLiteral("5- Medio Alto"),
                            QStringLiteral("6- Alto"), QStringLiteral("10- Industrial"), QStringLiteral("11- Comercial"),
                            QStringLiteral("12- Oficial"), QStringLiteral("13- Especial"), QStringLiteral("14- Temporal"),
                            QStringLiteral("15- Multiusuario Mixto")});
    cmbTipoProd = lista("cmbTipoProd", QStringLiteral("Tipo Productor"),
                        {QString(), QStringLiteral("1- Pequeño"), QStringLiteral("2- Grande < 1.5T o 6 M3"),
                         QStringLiteral("3- Grande > 1.5T o 6 M3"), QStringLiteral("4- Inmueble Desocupado")});
    CmbFactorProd = lista("CmbFactorProd", QStringLiteral("Factor de Producción"),
                          {QString(), QStringLiteral("1- F1 (estrato 1)"), QStringLiteral("2- F2 (estrato 2)"),
                           QStringLiteral("3- F3 (estrato 3)"), QStringLiteral("4- F4 (estrato 4)"),
                           QStringLiteral("5- F5 (estrato 5)"), QStringLiteral("6- F6 (estrato 6)"),
                           QStringLiteral("7- F7 (pequeño productor no residencial)"),
                           QStringLiteral("8- F8 (Inmuebles o Lotes Desocupados)"),
                           QStringLiteral("9- Gran Productor menos de 6 m3"),
                           QStringLiteral("10- Gran Productor más de 6 m3")});
    const char* const tonelajes[][2] = {{"TONRESIDUOS", "Residuos NO Aprovechables (Ton.)"},
                                        {"TONLIMPIEZA", "Limpieza Urbana - TRLU (Ton.)"},
                                        {"TONBARRIDO", "Barrido y Limpieza (Ton.)"},
                                        {"TONAPROVECHADAS", "Efectivamente Aprovechadas (Ton.)"},
                                        {"TONRECHAZO", "Rechazo del Aprovecha. - TRRA (Ton.)"}};
    const char* const nombresTon[] = {"dbtonResiduos", "dbtonLimpieza", "dbtonBarrido", "dbtonAprovechadas",
                                      "dbtonRechazo"};
    for (std::size_t i = 0; i < std::size(tonelajes); ++i)
        campoTexto(nombresTon[i], QString::fromLatin1(tonelajes[i][0]), QString::fromUtf8(tonelajes[i][1]), 15, false);
    CmbIndiceAct = lista("CmbIndiceAct", QStringLiteral("Indice de Actualización Aplicado"),
                         {QString(), QStringLiteral("1- Tarifaria local\n"), QStringLiteral("2- Por variación del IPC \n"),
                          QStringLiteral("3- Por impuestos Contribuciones y tasas"),
                          QStringLiteral("4- Costos de operación particulares\n"),
                          QStringLiteral("5- Aplicación de progresividad\n"), QStringLiteral("6- Inversiones ambientales\n"),
                          QStringLiteral("7- Costos medios de tasas ambientales"),
                          QStringLiteral("8- Demas ajustes previstos por ente regulador")});
    EdCodSUI = campoCodigo("EdCodSUI", "BtnCodSUI", "LblCodSUI", QStringLiteral("Código SUI Acueducto"), 8, BtnCodSUI,
                           LblCodSUI, [this] { elegirCodigoSUI(EdCodSUI, LblCodSUI); },
                           [this] { nombreSUI(EdCodSUI, LblCodSUI); });
    EdCodSUIAlc = campoCodigo("EdCodSUIAlc", "BtnCodSUIAlc", "LblCodSUIAlc", QStringLiteral("Código SUI Alcantarillado"),
                              8, BtnCodSUIAlc, LblCodSUIAlc, [this] { elegirCodigoSUI(EdCodSUIAlc, LblCodSUIAlc); },
                              [this] { nombreSUI(EdCodSUIAlc, LblCodSUIAlc); });
    EdCodSUIAseo = campoCodigo("EdCodSUIAseo", "BtnCodSUIAseo", "LblCodSUIAseo", QStringLiteral("Código SUI Aseo"), 8,
                               BtnCodSUIAseo, LblCodSUIAseo, [this] { elegirCodigoSUI(EdCodSUIAseo, LblCodSUIAseo); },
                               [this] { nombreSUI(EdCodSUIAseo, LblCodSUIAseo); });
    trasCodigo = DBDescripcion;

    listas_ = {{cmbClaseUso, QStringLiteral("CLASEUSO")},
               {cmbCodClaseUso, QStringLiteral("COD_CLASEUSO")},
               {cmbTipoProd, QStringLiteral("TIPOPRODUCTOR")},
               {CmbFactorProd, QStringLiteral("FACTPRODUCCION")},
               {CmbIndiceAct, QStringLiteral("INDICEACTAPLI")}};
    for (const ListaCodigo& l : listas_)
        connect(l.lista, &QComboBox::activated, this, [this, l] { seguro([this, l] { escribirCodigo(l); }); });
    connect(cmbClaseUso, &QComboBox::currentIndexChanged, this,
            [this] { cmbTipoProd->setEnabled(cmbClaseUso->currentIndex() == 2); });

    BtnDatosAdicionales = nuevo<QPushButton>(pnFicha, "BtnDatosAdicionales");
    BtnDatosAdicionales->setText(QStringLiteral("Datos Adicionales..."));
    static_cast<QFormLayout*>(pnFicha->layout())->addRow(BtnDatosAdicionales);
    connect(BtnDatosAdicionales, &QPushButton::clicked, this, [this] { seguro([this] { DatosAdicionalesClick(); }); });
    popMenu->addAction(QStringLiteral("Consumo Promedio Estrato"), this,
                       [this] { seguro([this] { ConsumoPromedioEstrato1Click(); }); });

    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("CODIGO"),
              .consultaBase = QStringLiteral("SELECT * FROM CLASIFICA"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Descripción"), QStringLiteral("NOMBRE")}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 80},
                           {QStringLiteral("NOMBRE"), QStringLiteral("Descripción"), 300}},
              .permisos = {QStringLiteral("041"), QStringLiteral("042"), QStringLiteral("044")},
              .campoRespuesta = QStringLiteral("CODIGO"),
              .avisoNoEncontrado = QStringLiteral("Clasificación de Tercero no Encontrada!!!")});
    lbltitulo->setText(QStringLiteral("Clasificación de Terceros "));
}

void TClasificacion::FormShow()
{
    CatalogoTerceros::FormShow();
    // Without utility billing only code, description and "Datos Adicionales..." show; Enter
    // in the description then saves.
    const bool servicios = serviciosPublicos();
    for (QWidget* w : std::initializer_list<QWidget*>{cmbClaseUso, cmbCodClaseUso, cmbTipoProd, CmbFactorProd,
                                                      CmbIndiceAct, EdCodSUI->parentWidget(),
                                                      EdCodSUIAlc->parentWidget(), EdCodSUIAseo->parentWidget()}) {
        w->setVisible(servicios);
        if (auto* l = static_cast<QFormLayout*>(pnFicha->layout())->labelForField(w)) l->setVisible(servicios);
    }
    for (const char* n : {"dbtonResiduos", "dbtonLimpieza", "dbtonBarrido", "dbtonAprovechadas", "dbtonRechazo"}) {
        auto* w = pnFicha->findChild<QWidget*>(QString::fromLatin1(n));
        w->setVisible(servicios);
        if (auto* l = static_cast<QFormLayout*>(pnFicha->layout())->labelForField(w)) l->setVisible(servicios);
    }
}

void TClasificacion::Act_ClasificacionLookup()
{
    data::Dataset& ds = clasificaciones();
    if (!ds.active() || ds.isEmpty()) return;
    const std::pair<const char*, std::pair<QLineEdit*, QLabel*>> sui[] = {
        {"CODSERPUBID", {EdCodSUI, LblCodSUI}},
        {"CODSERPUBALCID", {EdCodSUIAlc, LblCodSUIAlc}},
        {"CODSERPUBASEOID", {EdCodSUIAseo, LblCodSUIAseo}}};
    for (const auto& [campo, controles] : sui) {
        const QString id = ds.field(QString::fromLatin1(campo)).asString();
        const auto leer = [&id](const char* columna) {
            return id.isEmpty() ? QString()
                                : RecordWriter::Lockup(id, QStringLiteral("CODSERPUB"), QStringLiteral("CODSERPUBID"),
                                                       QString::fromLatin1(columna))
                                      .trimmed();
        };
        controles.first->setText(leer("CODIGO"));
        controles.second->setText(leer("NOMBRE"));
    }
    for (const ListaCodigo& l : listas_) {
        const QString codigo = ds.field(l.campo).asString().trimmed();
        if (codigo.isEmpty()) {
            l.lista->setCurrentIndex(0);
            continue;
        }
        for (int i = 1; i < l.lista->count(); ++i)
            if (codigoDeItem(l.lista->itemText(i)) == codigo) l.lista->setCurrentIndex(i);
        // a code of no item leaves the list as it was
    }
    cmbTipoProd->setEnabled(cmbClaseUso->currentIndex() == 2);
}

void TClasificacion::escribirCodigo(const ListaCodigo& l)
{
    if (!editando()) return;
    clasificaciones().field(l.campo).setValue(codigoDeItem(l.lista->currentText()));
}

void TClasificacion::elegirCodigoSUI(QLineEdit* caja, QLabel* nombre)
{
    if (!editando()) return;
    const auto& elegir = pantallasServiciosPublicos().elegirCodSerPub;
    if (!elegir) {
        ui::dialogs().information(kPantallaServicioNoDisponible);
        return;
    }
    const std::optional<QString> codigo = elegir();
    enfocar(caja);
    if (codigo && !codigo->isEmpty()) {
        caja->setText(codigo->trimmed());
        nombreSUI(caja, nombre);
    }
}

void TClasificacion::nombreSUI(QLineEdit* caja, QLabel* nombre)
{
    nombre->setText(RecordWriter::Lockup(caja->text().trimmed(), QStringLiteral("CODSERPUB"), QStringLiteral("CODIGO"),
                                         QStringLiteral("NOMBRE"))
                        .trimmed());
}

void TClasificacion::DBGdDatosDblClick()
{
    if (!serviciosPublicos()) {
        CatalogoTerceros::DBGdDatosDblClick();
        return;
    }
    data::Dataset& ds = clasificaciones();
    if (ds.isEmpty()) return;
    if (const auto& usos = pantallasServiciosPublicos().usosyEstratos)
        usos(ds.field(QStringLiteral("CODIGO")).asString().trimmed(), ds.field(QStringLiteral("NOMBRE")).asString().trimmed(),
             ds.field(QStringLiteral("CLASIFICAID")).asInteger());
    else
        ui::dialogs().information(kPantallaServicioNoDisponible);
    if (modoLista()) enfocar(DBGdDatos);
}

void TClasificacion::DatosAdicionalesClick()
{
    data::Dataset& ds = clasificaciones();
    if (ds.isEmpty() || ds.field(QStringLiteral("CLASIFICAID")).isNull()) return;
    GlobalC().gFsPar1 = ds.field(QStringLiteral("CLASIFICAID")).asString();
    ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_CLASIFADIC"));
}

void TClasificacion::ConsumoPromedioEstrato1Click()
{
    data::Dataset& ds = clasificaciones();
    if (ds.isEmpty()) return;
    if (const auto& consumo = pantallasServiciosPublicos().consPromEstrato)
        consumo(ds.field(QStringLiteral("CLASIFICAID")).asInteger());
    else
        ui::dialogs().information(kPantallaServicioNoDisponible);
}

}  // namespace qor
