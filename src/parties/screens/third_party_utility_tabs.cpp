#include "parties/screens/third_party_utility_tabs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/forms/screen_registry.h"
#include "core/services/permissions.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/api/third_party_dialogs.h"
#include "parties/api/third_party_windows.h"
#include "parties/meter_history.h"
#include "parties/screens/meter_history_dialog.h"
#include "parties/screens/suspension_dialog.h"
#include "parties/screens/third_parties_screen.h"
#include "parties/screens/third_party_tab.h"
#include "parties/service_history_report.h"
#include "parties/subscriber_histories.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"

namespace qor {

namespace {

data::Dataset& terceros()
{
    return DatosF().TTerceros;
}

// Cleaning components charged by percentages.
bool componentesPorcentaje()
{
    return SettingsStore::LeeVar(QStringLiteral("GCOMPONENTEASEO")) == QLatin1String("S");
}

// The code an item stores: the text before its "-" ("1- NO " stores "1"; the blank item "").
QString codigoDeItem(const QString& item)
{
    return item.section(QLatin1Char('-'), 0, 0).trimmed();
}

struct Lista {
    const char* nombre;
    const char* titulo;
    const char* columna;
    std::initializer_list<const char*> items;
};

const Lista kDescuentoRecoleccion{"cmbDsctoRecoleccion", "Descuento por Recolección", "DSCTORECOLECCION",
                                  {"0- No Tiene Dscto", "1- Tiene Dscto"}};

// The lists of the SUI tab in their order on it.
const Lista kListasSui[] = {
    {"cmbCaracterizacion", "Cuenta con Caracterización", "CARACTERIZACION", {"0- SI", "1- NO "}},
    {"cmbUbicacion", "Ubicación", "UBICACION", {"1- Rural", "2- Urbano", "3-Centro Poblado"}},
    {"cmbEstadoMedidor", "Estado del Medidor", "ESTADOMEDIDOR", {"1- Buen Estado", "2- Dañado", "3- Sin Medidor"}},
    {"cmbTipoAforo", "Tipo de Aforo", "TIPOAFORO", {"1- No Tiene", "2- Ordinario", "3- Extraordinario", "4- Permanente"}},
    {"Cmbpredutil", "Inf. Predial Utilizada", "INF_PREDIAL",
     {"1- N. Predial Nacional", "2- Inf. predial catastro", "3- Predio sin homologar"}},
    {"Cmbdiassinpres", "Presento mas de 15 días sin prestación", "PRESTACION_SERV", {"1- Si", "2- No"}},
    {"Cmbvivienda", "Vivienda de Interes Prioritario", "CONDICIONES_ESP",
     {"0- Predio sin cond. espec.", "1- Es VIP", "2- EDU", "3- VIP y EDU"}},
    {"Cmbdetconsumo", "Determinación Consumo", "DETERMINACION_CONS",
     {"1- Medidor leído", "2- Medidor por promedio", "3- Suscriptor suspendido", "4- Susc. con corte del serv.",
      "5- Pago anticipado"}},
    {"Cmbmedvertimiento", "Tipo de Medición de Vertimiento", "TIPO_MED_VERT",
     {"1- Base en la med. del serv. de acue.", "2- Base en cons. de otros periodos",
      "3- Base en los cons. en circun. similares", "4- Base en abonos individuales", "5- Suscriptor suspendido",
      "6- Suscriptor con corte del servicio", "7- Pago anticipado"}},
    {"CmbRecPuerta", "Recolección Puerta a Puerta", "RECOLECPUERTA",
     {"1- Recolección con servicio puerta a puerta.", "2- Recolección sin servicio puerta a puerta."}},
    {"CmbIniquilinato", "Iniquilinato", "INIQUILINATO", {"1- Si es Iniquilinato.", "2- No es Iniquilinato."}},
    {"CmbInteresSocial", "Vivienda Interés Social", "INTERESSOCIAL", {"1- Si.", "2- No."}}};

class PestanasServPub {
public:
    explicit PestanasServPub(TTerceros& p) : p_(p) {}

    void construir()
    {
        construirServicios(pagina(TTerceros::ServPublicos));
        construirSui(pagina(TTerceros::SuiServPublicos));
        encadenar();
        conectarMenu();
        p_.registrarPestana({.limpiar = [this] { limpiar(); },
                             .mostrar = [this] { panelMedidor_->setEnabled(medidor_->isChecked()); },
                             .habilitar = [this](bool editando, bool permiso) { habilitar(editando, permiso); },
                             .activar = [this] { rotularAseo(); }});
        habilitar(false, false);
        MeterHistory::gancho() = &THistoMedidor::pedir;
    }

private:
    // A page's content in a scrolled area, two columns of groups.
    QGridLayout* pagina(int indice)
    {
        auto* raiz = new QVBoxLayout(p_.paginas[indice]);
        raiz->setContentsMargins(0, 0, 0, 0);
        auto* area = new QScrollArea(p_.paginas[indice]);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        raiz->addWidget(area);
        auto* contenido = new QWidget(area);
        area->setWidget(contenido);
        return new QGridLayout(contenido);
    }
    QFormLayout* grupo(QGridLayout* g, const char* nombre, const char* titulo, int fila, int columna, int columnas = 1)
    {
        auto* caja = nuevo<QGroupBox>(g->parentWidget(), nombre);
        caja->setTitle(QString::fromUtf8(titulo));
        g->addWidget(caja, fila, columna, 1, columnas);
        return new QFormLayout(caja);
    }

    ui::DBCheckBox* casilla(QFormLayout* f, const char* nombre, const char* texto, const char* columna,
                            const char* si = "S", const char* no = "N")
    {
        auto* c = nuevo<ui::DBCheckBox>(f->parentWidget(), nombre);
        c->setText(QString::fromUtf8(texto));
        c->setField(&terceros(), QString::fromLatin1(columna));
        c->setValues(QString::fromLatin1(si), QString::fromLatin1(no));
        f->addRow(c);
        return c;
    }
    ui::DBEdit* enlazado(QFormLayout* f, const char* titulo, const char* nombre, const char* columna, int largo,
                         bool mayusculas = false)
    {
        auto* e = nuevo<ui::DBEdit>(f->parentWidget(), nombre);
        e->setField(&terceros(), QString::fromLatin1(columna));
        e->setMaxLength(largo);
        anchoMinimo(e, std::min(largo, 12));
        if (mayusculas) enMayusculas(e);
        f->addRow(QString::fromUtf8(titulo), e);
        return e;
    }
    // A bound box whose enabling the tab governs: its holder is enabled and disabled, since the
    // box enables itself whenever the row reloads it.
    QWidget* gobernado(QFormLayout* f, const char* titulo, const char* nombre, const char* columna, int largo)
    {
        auto* contenedor = new QWidget(f->parentWidget());
        contenedor->setObjectName(QStringLiteral("Pn") + QString::fromLatin1(nombre));
        auto* h = new QHBoxLayout(contenedor);
        h->setContentsMargins(0, 0, 0, 0);
        auto* e = nuevo<ui::DBEdit>(contenedor, nombre);
        e->setField(&terceros(), QString::fromLatin1(columna));
        e->setMaxLength(largo);
        anchoMinimo(e, std::min(largo, 12));
        h->addWidget(e);
        f->addRow(QString::fromUtf8(titulo), contenedor);
        return contenedor;
    }
    QLineEdit* fecha(QFormLayout* f, const char* nombre)
    {
        auto* e = nuevo<QLineEdit>(f->parentWidget(), nombre);
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        anchoMinimo(e, 10);
        f->addRow(QString::fromUtf8("Fecha Suspensión"), e);
        fechas_.push_back(e);
        return e;
    }
    // A list that is not typed into: the item chosen while editing writes its code.
    QComboBox* lista(QFormLayout* f, const Lista& l)
    {
        auto* c = nuevo<QComboBox>(f->parentWidget(), l.nombre);
        c->addItem(QString());
        for (const char* item : l.items) c->addItem(QString::fromUtf8(item));
        f->addRow(QString::fromUtf8(l.titulo), c);
        listas_.push_back(c);
        const QString columna = QString::fromLatin1(l.columna);
        QObject::connect(c, &QComboBox::activated, &p_, [this, c, columna] {
            BaseForm::seguro([&] {
                if (p_.editando()) terceros().field(columna).setValue(codigoDeItem(c->currentText()));
            });
        });
        return c;
    }
    void alPulsar(QCheckBox* c, void (PestanasServPub::*manejador)())
    {
        QObject::connect(c, &QCheckBox::clicked, &p_, [this, manejador] { BaseForm::seguro([&] { (this->*manejador)(); }); });
    }

    void construirServicios(QGridLayout* g)
    {
        QFormLayout* f = grupo(g, "GbServicios", "Datos Servicios", 0, 0);
        acueducto_ = casilla(f, "DBChkAcueducto", "Usuario Acueducto", "SN_ACUEDUCTO");
        alcantarillado_ = casilla(f, "DBChkAlcantarillado", "Usuario Alcantarillado", "SN_ALCANTARILLADO");
        fuentesAlternas_ = nuevo<QCheckBox>(f->parentWidget(), "ChkFuentesAlternas");
        fuentesAlternas_->setText(QStringLiteral("Fuentes Alternas"));
        f->addRow(fuentesAlternas_);
        altoConsumo_ = casilla(f, "DBChkALTOCONS", "Excepción Alto Consumo", "SN_ALTOCONS");
        medidor_ = casilla(f, "DBChkMedidor", "Número Medidor", "SN_MEDIDOR");
        panelMedidor_ = gobernado(f, "", "DBMEDIDOR", "MEDIDOR", 20);
        numeroMedidor_ = panelMedidor_->findChild<ui::DBEdit*>();
        numeroMedidor_->setToolTip(QStringLiteral("Número de Medidor"));
        servSusp_ = casilla(f, "DBChkServSusp", "Servicio Suspendido", "SN_SUSPEND");
        fecSuspend_ = fecha(f, "DBFECSUSPEND");
        servDesc_ = casilla(f, "DBChkServDesc", "Servicio Desconectado", "SN_DESCONEC");
        fecDesconec_ = fecha(f, "DBFECDESCONEC");
        casilla(f, "dbchkCODIFICAR", "Usuario sin Codificar", "CODIFICAR");
        enlazado(f, "Aforo", "DBAforo", "AFORO", 15, true);
        enlazado(f, "Marca", "DBMarca", "MARCA", 15);
        enlazado(f, "Diámetro", "DBDIAMETRO", "DIAMETRO", 15);
        enlazado(f, "Dirección Postal", "dbdireccPostal", "DIRECCPOSTAL", 15);
        enlazado(f, "Consecutivo Ruta", "DBCONSRUTA", "CONSRUTA", 15);
        enlazado(f, "N. Predial Nal.", "DBPREDNACIONAL", "PREDNACIONAL", 50);

        QFormLayout* a = grupo(g, "GbAseo", "", 0, 1);
        aseo_ = casilla(a, "DBChkAseo", "Usuario Aseo", "SN_ASEO");
        componentes_.push_back(casilla(a, "DBChkSN_ASEO2", "Comercialización", "SN_ASEO2"));
        limpieza_ = casilla(a, "dbchkLimpieza", "Limpieza Urbana", "SN_LIMPIEZA");
        aseo3_ = casilla(a, "DBChkSN_ASEO3", "Barrido y Limpieza", "SN_ASEO3");
        componentes_.push_back(aseo3_);
        aprovechamiento_ = casilla(a, "dbchkAprovechamiento", "Aprovechamiento", "SN_APROVECHAMIENTO");
        aseo1_ = casilla(a, "DBChkSN_ASEO1", "Recolección y Transporte", "SN_ASEO1");
        componentes_.push_back(aseo1_);
        componentes_.push_back(casilla(a, "DBChkSN_ASEO4", "Disposición Final", "SN_ASEO4"));
        aseo5_ = casilla(a, "DBChkSN_ASEO5", "Tratamiento Lixiviados", "SN_ASEO5");
        componentes_.push_back(aseo5_);
        componentes_.push_back(gobernado(a, "Cant. Aseo a Facturar", "DBNROASEOSCOM", "NROASEOSCOM", 15));
        componentes_.push_back(gobernado(a, "Frecuencia Recolección", "DBFrecRecoleccion", "FRECREC", 15));
        componentes_.push_back(gobernado(a, "Frecuencia de Barrido", "DBFrecBarrido", "FRECBARRIDO", 15));
        componentes_.push_back(lista(a, kDescuentoRecoleccion));
        mantCompAseo_ = casilla(a, "DBChkMantCompAseo", "Mantener Comp. de Aseo", "SN_MANTCOMPASEO");
        componentes_.push_back(mantCompAseo_);
        fecCompAseo_ = fecha(a, "DBFECCOMPASEO");
        a->labelForField(fecCompAseo_)->setProperty("text", QStringLiteral("Fecha"));

        QFormLayout* d = grupo(g, "GbAdicionalesSP", "Datos Adicionales", 1, 1);
        enlazado(d, "Zona", "DBZona", "ZONA", 50);
        enlazado(d, "Sector", "DBSECTOR", "SECTOR", 50);
        enlazado(d, "Manzana", "DBMANZANA", "MANZANA", 50);
        enlazado(d, "Predio", "DBPredio", "PREDIO", 15, true);
        enlazado(d, "Mejora", "DBMEJORA", "MEJORA", 50);
        enlazado(d, "Cedula / Nit Propietario", "DBDOCUMENTO", "DOCUMENTO", 15);
        enlazado(d, "Pago Mínimo Para Abonos %", "dbporcPagoMin", "PORCPAGOMIN", 15)->setToolTip(QStringLiteral("Ejm: 20"));
        enlazado(d, "Sumar Dias a la Fecha de Vcto  al Facturar", "dbdiasVcto", "DIASVCTO", 15);

        QFormLayout* ac = grupo(g, "GbDctoAcueducto", "Descuentos Acueducto", 1, 0);
        enlazado(ac, "Cargo Fijo", "DBCARGOFIJO", "DCTOCARGOFIJO", 15, true);
        enlazado(ac, "Consumo", "DBCONSUMO", "DCTOCONSUMO", 15, true);
        QFormLayout* ta = grupo(g, "GbTopesAcueducto", "Topes Dev. Acueducto", 2, 0);
        enlazado(ta, "Tope Cargo Fijo", "DBTopeCargoFijo", "TOPECARGOFIJO", 15, true);
        enlazado(ta, "Tope Consumo", "DBTopeConsumo", "TOPECONSUMO", 15, true);
        QFormLayout* al = grupo(g, "GbDctoAlcantarillado", "Descuentos Alcantarillado", 2, 1);
        enlazado(al, "Vertimiento", "DBVERTIMIENTO", "DCTOVERTIMIENTO", 15, true);
        enlazado(al, "Cargo Fijo", "DBCARGOFIJOAlca", "DCTOCARGOFIJOALCA", 15, true);
        QFormLayout* tl = grupo(g, "GbTopesAlcantarillado", "Topes Dev. Alcantarillado", 3, 0, 2);
        enlazado(tl, "Tope Cargo Fijo", "DBTopeCargoFijoAlca", "TOPECARGOFIJOALCA", 15, true);
        enlazado(tl, "Tope Vertimiento", "DBTopeVertimiento", "TOPEVERTIMIENTO", 15, true);
        g->setRowStretch(4, 1);

        for (QWidget* w : std::initializer_list<QWidget*>{acueducto_, alcantarillado_, fuentesAlternas_, altoConsumo_,
                                                         medidor_, servSusp_, servDesc_, aseo_})
            casillasEdicion_.push_back(w);
        alPulsar(servSusp_, &PestanasServPub::DBChkServSuspClick);
        alPulsar(medidor_, &PestanasServPub::DBChkMedidorClick);
        alPulsar(servDesc_, &PestanasServPub::DBChkServDescClick);
        alPulsar(mantCompAseo_, &PestanasServPub::DBChkMantCompAseoClick);
        alPulsar(aseo_, &PestanasServPub::DBChkAseoClick);
        fecSuspend_->setEnabled(false);
    }

    void construirSui(QGridLayout* g)
    {
        QFormLayout* f = grupo(g, "GbSui", "", 0, 0);
        casilla(f, "dbchkHOGARICBF", "Hogar ICBF", "HOGARICBF", "1", "0")
            ->setToolTip(QStringLiteral(" Indica si el Tercero es Hogar Comunitario"));
        for (std::size_t i = 0; i < std::size(kListasSui); ++i) {
            if (i == 4) {
                enlazado(f, "Unds Multiusuario Residencial", "dbMULTIUSUARIORES", "MULTIUSUARIORES", 15);
                enlazado(f, "Unds Multiusuario NO Residencial", "dbMULTIUSUARIONORES", "MULTIUSUARIONORES", 15);
            }
            lista(f, kListasSui[i]);
        }
        g->setRowStretch(1, 1);
    }

    // --- Enter chain ------------------------------------------------------------------------------

    QWidget* control(const char* nombre) const { return p_.controles({nombre})[0]; }
    // Focus on a when it is enabled, else on b.
    std::function<void()> siHabilitado(const char* a, const char* b) const
    {
        return [this, a, b] {
            QWidget* w = control(a);
            BaseForm::enfocar(w->isEnabled() ? w : control(b));
        };
    }
    std::function<void()> siMarcada(QCheckBox* c, const char* a, const char* b) const
    {
        return [this, c, a, b] { BaseForm::enfocar(control(c->isChecked() ? a : b)); };
    }
    std::function<void()> hacia(const char* nombre) const
    {
        return [this, nombre] { BaseForm::enfocar(control(nombre)); };
    }

    void encadenar()
    {
        p_.encadenar(p_.controles({"DBChkAcueducto", "DBChkAlcantarillado", "ChkFuentesAlternas", "DBChkALTOCONS",
                                   "DBChkMedidor"}),
                     siMarcada(medidor_, "DBMEDIDOR", "DBChkServSusp"));
        p_.encadenar(p_.controles({"DBMEDIDOR"}), hacia("DBChkServSusp"));
        p_.encadenar(p_.controles({"DBChkServSusp"}), siHabilitado("DBFECSUSPEND", "DBAforo"));
        p_.encadenar(p_.controles({"DBFECSUSPEND"}), hacia("DBChkServDesc"));
        p_.encadenar(p_.controles({"DBChkServDesc"}), siHabilitado("DBFECDESCONEC", "DBAforo"));
        p_.encadenar(p_.controles({"DBFECDESCONEC"}), hacia("DBAforo"));
        p_.encadenar(p_.controles({"DBAforo", "DBMarca", "DBDIAMETRO", "dbdireccPostal", "DBCONSRUTA", "DBPREDNACIONAL",
                                   "DBCARGOFIJO", "DBCONSUMO", "DBCARGOFIJOAlca", "DBVERTIMIENTO", "DBTopeCargoFijo",
                                   "DBTopeConsumo", "DBTopeCargoFijoAlca", "DBTopeVertimiento", "DBChkAseo"}));
        p_.encadenar(p_.controles({"DBChkAseo"}), siMarcada(aseo_, "DBChkSN_ASEO2", "DBZona"));
        p_.encadenar(p_.controles({"DBChkSN_ASEO2"}), siHabilitado("dbchkLimpieza", "DBChkSN_ASEO3"));
        p_.encadenar(p_.controles({"dbchkLimpieza", "DBChkSN_ASEO3"}));
        p_.encadenar(p_.controles({"DBChkSN_ASEO3"}), siHabilitado("dbchkAprovechamiento", "DBChkSN_ASEO1"));
        p_.encadenar(p_.controles({"dbchkAprovechamiento", "DBChkSN_ASEO1", "DBChkSN_ASEO4", "DBChkSN_ASEO5",
                                   "DBChkMantCompAseo"}));
        p_.encadenar(p_.controles({"DBChkMantCompAseo"}), siHabilitado("DBFECCOMPASEO", "DBNROASEOSCOM"));
        p_.encadenar(p_.controles({"DBFECCOMPASEO", "DBNROASEOSCOM", "cmbDsctoRecoleccion", "DBFrecRecoleccion",
                                   "DBFrecBarrido", "DBZona", "DBSECTOR", "DBMANZANA", "DBPredio", "DBMEJORA",
                                   "DBDOCUMENTO", "dbporcPagoMin", "dbdiasVcto"}),
                     [this] {
                         if (GlobalC().gServPub) p_.irA(TTerceros::SuiServPublicos, "dbchkHOGARICBF");
                         else p_.DBNavigator->press(data::NavButton::Post);
                     });
        p_.encadenar(p_.controles({"dbchkCODIFICAR"}), [this] { p_.irA(TTerceros::DatosAdicionales, "EdBanco"); });
        p_.encadenar(p_.controles({"dbchkHOGARICBF", "cmbCaracterizacion", "cmbUbicacion", "cmbEstadoMedidor",
                                   "cmbTipoAforo", "dbMULTIUSUARIORES", "dbMULTIUSUARIONORES", "Cmbpredutil",
                                   "Cmbdiassinpres", "Cmbvivienda", "Cmbdetconsumo", "Cmbmedvertimiento", "CmbRecPuerta",
                                   "CmbIniquilinato", "CmbInteresSocial"}),
                     [this] { p_.irA(TTerceros::Sarlaft, "cmbViviendaPropio"); });
    }

    // --- Check boxes ------------------------------------------------------------------------------

    // Ticked: the control enabled; unticked: disabled and emptied.
    static void gobernar(QCheckBox* c, QLineEdit* e)
    {
        e->setEnabled(c->isChecked());
        if (!c->isChecked()) e->clear();
    }

    void DBChkMedidorClick()
    {
        if (!medidor_->isChecked()) {
            if (p_.editando()) terceros().field(QStringLiteral("MEDIDOR")).setValue(QString());
            numeroMedidor_->clear();
        }
        panelMedidor_->setEnabled(medidor_->isChecked());
    }
    void DBChkServDescClick() { gobernar(servDesc_, fecDesconec_); }
    void DBChkMantCompAseoClick() { gobernar(mantCompAseo_, fecCompAseo_); }

    void DBChkAseoClick()
    {
        const bool marcada = aseo_->isChecked();
        for (QWidget* w : componentes_) w->setEnabled(marcada);
        limpieza_->setEnabled(marcada && !componentesPorcentaje());
        aprovechamiento_->setEnabled(marcada && !componentesPorcentaje());
        fecCompAseo_->setEnabled(marcada && mantCompAseo_->isChecked());
    }

    void DBChkServSuspClick()
    {
        const bool marcada = servSusp_->isChecked();
        if (!marcada) {
            fecSuspend_->setEnabled(false);
            fecSuspend_->clear();
        }
        const data::Field terid = terceros().field(QStringLiteral("TERID"));
        if (terid.isNull()) {
            ui::dialogs().information(
                QStringLiteral("Guarde primero el Tercero para poder Suspender o Reinstalar el Servicio"));
            servSusp_->setChecked(!marcada);
            return;
        }
        THistoSuspensiones& d = Screens::get<THistoSuspensiones>();
        d.vterid = terid.asString();
        d.vsuspendido = marcada;
        d.restaurarCasilla = [this, marcada] { servSusp_->setChecked(!marcada); };
        d.mostrarAccion = [this](const AccionSuspension& a) {
            fecSuspend_->setText(a.suspender ? a.fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        };
        d.guardarTercero = [this] {
            if (p_.editando()) p_.DBNavigator->press(data::NavButton::Post);
        };
        d.exec();
    }

    // --- Menu -------------------------------------------------------------------------------------

    struct Actual {
        int terid = 0;
        QString nombre;
    };
    static Actual actual()
    {
        data::Dataset& ds = terceros();
        if (!ds.active() || ds.isEmpty() || ds.field(QStringLiteral("TERID")).isNull()) return {};
        return {ds.field(QStringLiteral("TERID")).asInteger(), ds.field(QStringLiteral("NOMBRE")).asString().trimmed()};
    }

    void item(const char* texto, std::function<void(const Actual&)> accion)
    {
        const QString buscado = QString::fromUtf8(texto);
        for (QAction* a : p_.popMenu->actions()) {
            if (a->text() != buscado) continue;
            a->setEnabled(true);
            QObject::connect(a, &QAction::triggered, &p_, [accion] { BaseForm::seguro([&] { accion(actual()); }); });
        }
    }

    void conectarMenu()
    {
        item("Historial Suspención / Reinstalación", [](const Actual& a) {
            if (a.terid) SubscriberHistories::suspensiones(a.terid, a.nombre);
        });
        item("Historial de Medidor", [](const Actual& a) {
            if (a.terid) SubscriberHistories::medidores(a.terid, a.nombre);
        });
        item("Historico Servicios Publicos", [this](const Actual& a) {
            if (!a.terid) return;
            ServiceHistoryReport::HistoricoServiciosPublicos(a.terid);
            p_.activateWindow();
        });
        item("Editar Observación de Suspensión", [this](const Actual& a) {
            if (a.terid && terceros().field(QStringLiteral("SN_SUSPEND")).asString() == QLatin1String("S")) {
                TObservHistoSusp& d = Screens::get<TObservHistoSusp>();
                d.terid = a.terid;
                d.alGuardar = [this] {
                    if (!p_.editando()) terceros().refresh();
                };
                d.exec();
            }
            BaseForm::enfocar(p_.DBGdDatos);
        });
        item("Lectura de Servicios", [this](const Actual& a) {
            if (!Permissions::Permiso(QStringLiteral("D97")) || !a.terid) return;
            if (const auto& lectura = dialogosTerceros().lecturaServicios) lectura(a.terid);
            else ui::dialogs().information(kVentanaNoDisponible);
            p_.activateWindow();
        });
    }

    // --- Hooks ------------------------------------------------------------------------------------

    void limpiar()
    {
        for (QLineEdit* e : fechas_) e->clear();
        fuentesAlternas_->setChecked(false);
        for (QComboBox* c : listas_) c->setCurrentIndex(0);
    }

    void habilitar(bool editando, bool conPermiso)
    {
        if (editando && !conPermiso) return;
        for (QWidget* w : casillasEdicion_) w->setEnabled(editando);
        if (editando) {
            if (aseo_->isChecked()) DBChkAseoClick();
            if (terceros().state() == data::DatasetState::Edit)
                fecCompAseo_->setEnabled(terceros().field(QStringLiteral("SN_MANTCOMPASEO")).asString() ==
                                         QLatin1String("S"));
            return;
        }
        for (QWidget* w : componentes_) w->setEnabled(false);
        limpieza_->setEnabled(false);
        aprovechamiento_->setEnabled(false);
    }

    void rotularAseo()
    {
        const bool porcentaje = componentesPorcentaje();
        aseo1_->setText(porcentaje ? QString::fromUtf8("Recolección") : QString::fromUtf8("Recolección y Transporte"));
        aseo5_->setText(porcentaje ? QStringLiteral("Transporte") : QStringLiteral("Tratamiento Lixiviados"));
        aseo3_->setText(porcentaje ? QStringLiteral("Barrido") : QStringLiteral("Barrido y Limpieza"));
    }

    TTerceros& p_;
    std::vector<QWidget*> casillasEdicion_;
    std::vector<QWidget*> componentes_;
    std::vector<QLineEdit*> fechas_;
    std::vector<QComboBox*> listas_;
    ui::DBCheckBox* acueducto_ = nullptr;
    ui::DBCheckBox* alcantarillado_ = nullptr;
    QCheckBox* fuentesAlternas_ = nullptr;
    ui::DBCheckBox* altoConsumo_ = nullptr;
    ui::DBCheckBox* medidor_ = nullptr;
    QWidget* panelMedidor_ = nullptr;
    ui::DBEdit* numeroMedidor_ = nullptr;
    ui::DBCheckBox* servSusp_ = nullptr;
    QLineEdit* fecSuspend_ = nullptr;
    ui::DBCheckBox* servDesc_ = nullptr;
    QLineEdit* fecDesconec_ = nullptr;
    ui::DBCheckBox* aseo_ = nullptr;
    ui::DBCheckBox* aseo1_ = nullptr;
    ui::DBCheckBox* aseo3_ = nullptr;
    ui::DBCheckBox* aseo5_ = nullptr;
    ui::DBCheckBox* limpieza_ = nullptr;
    ui::DBCheckBox* aprovechamiento_ = nullptr;
    ui::DBCheckBox* mantCompAseo_ = nullptr;
    QLineEdit* fecCompAseo_ = nullptr;
};

}  // namespace

void agregarPestanasServiciosPublicos(TTerceros& pantalla)
{
    agregarPestana<PestanasServPub>(pantalla);
}

}  // namespace qor
