#include "parties/screens/third_party_receivables_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/services/permissions.h"
#include "core/services/selection_lists.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/screens/third_parties_screen.h"
#include "parties/screens/third_party_code_field.h"
#include "parties/screens/third_party_tab.h"
#include "platform/data/dataset.h"
#include "platform/text/display_format.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

data::Dataset& terceros()
{
    return DatosF().TTerceros;
}

bool activa(const char* variable)
{
    return SettingsStore::LeeVar(QString::fromLatin1(variable)) == QLatin1String("S");
}

// Money boxes show no thousands separators while the user is in them.
const QString kFormatoEdicion = QStringLiteral("###########0.00");
const QString kFormatoMonto = QStringLiteral("###,###,###,##0.00");
constexpr int kLargoMonto = 10;

const char* const kTerritorial[][2] = {{"Municipio", "MU"}, {"Departamento", "DE"}, {"Distrito", "DI"}, {"NIT", "NI"}};

// A money box: focused it shows its amount as "###########0.00" and takes up to ten
// characters; otherwise "###,###,###,##0.00" (after the typed value is written). The
// column's display format follows.
class EditMonto : public ui::DBEdit {
public:
    using ui::DBEdit::DBEdit;

protected:
    void loadValue() override
    {
        ui::DBEdit::loadValue();
        const std::optional<data::Field> campo = field();
        if (!campo) return;
        const bool enfocado = hasFocus();
        const QString formato = enfocado ? kFormatoEdicion : kFormatoMonto;
        data::Field(*campo).setDisplayFormat(formato);
        setMaxLength(enfocado ? kLargoMonto : 32767);  // the separators need more than may be typed
        if (!campo->isNull()) setText(text::formatNumber(formato, campo->asFloat()));
    }
    void focusInEvent(QFocusEvent* e) override
    {
        ui::DBEdit::focusInEvent(e);
        recargar();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        ui::DBEdit::focusOutEvent(e);  // writes what was typed
        if (!dirty_) recargar();       // a refused text stays for correction
    }

private:
    void recargar()
    {
        if (dirty_) return;
        loading_ = true;
        loadValue();
        loading_ = false;
    }
};

// How a coded list writes its column: the position when the user leaves it (-1 when the
// text matches no item), when its text changes to an item, when its text changes at all
// (-1 too), or when an item is clicked.
enum class Escritura { AlSalir, AlElegir, AlCambiar, AlPulsar };

struct ListaCodificada {
    const char* nombre;
    const char* titulo;
    const char* columna;
    Escritura escritura;
    std::initializer_list<const char*> items;
};

// The guarantors (FIADOR = "S") by NIT and name.
std::optional<QString> elegirFiador(const QString&)
{
    data::QueryDataset ds(DatosCAux().IBCBDActual, QString(), QStringLiteral("IBCQGeneral"));
    ds.setSql(QStringLiteral("SELECT NIT, NOMBRE FROM TERCEROS WHERE FIADOR = :FIADOR"));
    ds.bind(QStringLiteral("FIADOR"), QStringLiteral("S"));
    ds.open();
    return SelectionLists::SeleccionarCodigo(ds, QStringLiteral(" Fiadores "),
                                             {{QStringLiteral("NIT"), QString::fromUtf8("Código"), 0},
                                              {QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 0}});
}

class PestanaCartera {
public:
    explicit PestanaCartera(TTerceros& p) : p_(p) {}

    void construir()
    {
        auto* raiz = new QVBoxLayout(p_.paginas[TTerceros::DatosCartera]);
        raiz->setContentsMargins(4, 4, 4, 4);
        construirCliente(grupoDePestana(raiz, "PnCliente", ""));
        construirCreditos(grupoDePestana(raiz, "PnCreditos", ""));
        construirProntoPago(raiz);
        construirSocioeconomicos(grupoDePestana(raiz, "GbSocioeconomico", ""));
        raiz->addStretch(1);
        encadenar();
        p_.registrarPestana({.limpiar = [this] { limpiar(); },
                             .alInsertar = [this](const ValoresNuevoTercero&) { alInsertar(); },
                             .habilitar = [this](bool editando, bool permiso) { habilitar(editando, permiso); },
                             .activar = [this] { prontoPago_->setEnabled(activa("GMANPRONPAGO")); }});
    }

private:
    CampoCodigo tercero(QFormLayout* f, const char* titulo, const NombresCampoCodigo& n,
                        std::function<std::optional<QString>(const QString&)> elegir)
    {
        CampoCodigo c = campoCodigo(p_, f, QString::fromUtf8(titulo), n, {.elegir = std::move(elegir), .nombre = nombreTercero});
        campos_.push_back(c);
        return c;
    }
    template <class Edit = ui::DBEdit>
    ui::DBEdit* enlazado(QFormLayout* f, const char* titulo, const char* nombre, const char* columna, int largo)
    {
        auto* e = nuevo<Edit>(f->parentWidget(), nombre);
        e->setField(&terceros(), QString::fromLatin1(columna));
        e->setMaxLength(largo);
        f->addRow(QString::fromUtf8(titulo), e);
        return e;
    }
    ui::DBCheckBox* casillaEnlazada(QFormLayout* f, const char* nombre, const char* texto, const char* columna)
    {
        auto* c = nuevo<ui::DBCheckBox>(f->parentWidget(), nombre);
        c->setText(QString::fromUtf8(texto));
        c->setField(&terceros(), QString::fromLatin1(columna));
        c->setValues(QStringLiteral("S"), QStringLiteral("N"));
        f->addRow(c);
        return c;
    }
    QLineEdit* plano(QFormLayout* f, const char* titulo, const char* nombre, int largo = 0)
    {
        auto* e = nuevo<QLineEdit>(f->parentWidget(), nombre);
        if (largo > 0) e->setMaxLength(largo);
        f->addRow(QString::fromUtf8(titulo), e);
        planos_.push_back(e);
        return e;
    }

    // An editable list whose column holds the position of the chosen item.
    QComboBox* codificada(QFormLayout* f, const ListaCodificada& l)
    {
        auto* c = nuevo<QComboBox>(f->parentWidget(), l.nombre);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        for (const char* item : l.items) c->addItem(QString::fromUtf8(item));
        f->addRow(QString::fromUtf8(l.titulo), c);
        listas_.push_back(c);
        const QString columna = QString::fromLatin1(l.columna);
        const auto escribir = [this, c, columna](bool tambienNinguno) {
            if (!p_.editando()) return;
            const int posicion = posicionDe(c);
            if (posicion >= 0 || tambienNinguno) terceros().field(columna).setValue(QString::number(posicion));
        };
        switch (l.escritura) {
        case Escritura::AlSalir: p_.alDejar(c, [escribir] { BaseForm::seguro([escribir] { escribir(true); }); }); break;
        case Escritura::AlElegir:
        case Escritura::AlCambiar: {
            const bool ninguno = l.escritura == Escritura::AlCambiar;
            QObject::connect(c, &QComboBox::currentTextChanged, &p_, [escribir, ninguno] {
                BaseForm::seguro([escribir, ninguno] { escribir(ninguno); });
            });
            break;
        }
        case Escritura::AlPulsar:
            QObject::connect(c, &QComboBox::activated, &p_, [escribir] { BaseForm::seguro([escribir] { escribir(true); }); });
            break;
        }
        return c;
    }
    // The item the list's text names, -1 when none.
    static int posicionDe(const QComboBox* c)
    {
        return c->currentText().isEmpty() && c->currentIndex() < 0 ? -1 : c->findText(c->currentText(), Qt::MatchFixedString);
    }

    void construirCliente(QFormLayout* f)
    {
        tercero(f, "Cobrador", {"EdCobrador", "btncobrador", "LbNomCobrador", 0, false}, elegirTercero);
        tercero(f, "Fiador 1", {"Edfiador1", "btnfiador1", "LbNomfiador1", 0, false}, elegirFiador);
        tercero(f, "Fiador 2", {"Edfiador2", "btnfiador2", "LbNomfiador2", 0, false}, elegirFiador);
        noReportar_ = nuevo<QCheckBox>(f->parentWidget(), "ChkNoRepor030");
        noReportar_->setText(QStringLiteral("No Reportar en Circular 030"));
        noReportar_->setEnabled(false);
        f->addRow(noReportar_);
        codificada(f, {"CmbDeudores", "Concepto Deudores", "CONCDEUDO", Escritura::AlSalir,
                       {"", "Plan Obligatorio de Salud", "Planes Adicionales de Salud", "Recobros No POS",
                        "Reembolsos por Incapacidades", "SOAT y ARL", "Reclamaciones (ECAT)", "Otras"}});
        codificada(f, {"CmbAcreedores", "Concepto Acreencia", "CONCACREE", Escritura::AlSalir,
                       {"", "Prestación de Servicios de Salud", "Insumos y Medicamentos",
                        "Dispositivo Medico o Eq. Biometrico", "Administrativo", "Restitución de Recursos", "Otro"}});
        codificada(f, {"cmbTipoContrato", "Tipo de Contrato", "TIPOCONTRATO", Escritura::AlElegir,
                       {"No Empleado", "Término Indefinido", "Término Fijo", "Culminacion de Obra", "Otro"}});
        codificada(f, {"cmbJornadaLaboral", "Jornada Laboral", "JORNADALABORAL", Escritura::AlElegir,
                       {"No Empleado", "Tiempo Total", "Tiempo Parcial"}});
    }

    void construirCreditos(QFormLayout* f)
    {
        enlazado<EditMonto>(f, "Máx. Crédito Compras", "DBMaxCrCom", "MAXCREDCXP", kLargoMonto);
        maxVentas_ = enlazado<EditMonto>(f, "Máx. Crédito Ventas", "DBMaxCrVen", "MAXCREDCXC", kLargoMonto);
        plazo_ = plano(f, "Plazo  Cartera Días", "Edplazo", 3);
        plazo_->setToolTip(QString::fromUtf8(" Máximo Plazo para la cartera del Cliente"));
        maxDias_ = enlazado(f, "Plazo máximo en Mora Días", "DBMaxCrdias", "MAXCREDDIAS", 7);
        retencion_ = casillaEnlazada(f, "DBCkRetencion", "Cliente Aplica Retención", "PORRETEN");
        observaciones_ = nuevo<QPlainTextEdit>(f->parentWidget(), "EdObservcar");
        observaciones_->setMaximumHeight(48);
        f->addRow(QStringLiteral("Observaciones"), observaciones_);
        casillaEnlazada(f, "DBMujerCabeza", "Mujer Cabeza de Hogar", "MCABEZAHOGAR");
        tipoEntidad_ = nuevo<QComboBox>(f->parentWidget(), "CmbTipEnti");
        tipoEntidad_->setEditable(true);
        tipoEntidad_->setInsertPolicy(QComboBox::NoInsert);
        for (const auto& t : kTerritorial) tipoEntidad_->addItem(QString::fromLatin1(t[0]));
        f->addRow(QStringLiteral("Entidad Territorial Tipo"), tipoEntidad_);
        p_.alDejar(tipoEntidad_, [this] { BaseForm::seguro([this] { CmbTipEntiExit(); }); });
    }

    void construirProntoPago(QVBoxLayout* raiz)
    {
        QFormLayout* f = grupoDePestana(raiz, "GbProntoPago", "Descuentos Pronto Pago");
        prontoPago_ = static_cast<QGroupBox*>(f->parentWidget());
        for (int i = 0; i < 3; ++i) {
            const QString n = QString::number(i + 1);
            for (const QString& nombre : {QStringLiteral("EdPlazoPP") + n, QStringLiteral("EdPorcPP") + n}) {
                auto* e = new QLineEdit(prontoPago_);
                e->setObjectName(nombre);
                // digits and one point; Backspace always works
                e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*\\.?\\d*")), e));
                const bool plazo = nombre.startsWith(QLatin1String("EdPlazo"));
                f->addRow(plazo ? QStringLiteral("Pronto Pago ") + n + QStringLiteral(" Plazo") : QStringLiteral("Porcentaje %"), e);
                planos_.push_back(e);
            }
        }
    }

    void construirSocioeconomicos(QFormLayout* f)
    {
        codificada(f, {"cmbSectorEco", "Sector Economico", "SECTORECO", Escritura::AlCambiar,
                       {"", "Intermediacion Financiera", "Servicio de Ahorro y Credito", "Organismo de Representacion",
                        "Agricola", "Pecuaria", "Pesca", "Mineria", "Educacion", "Transporte", "Vivienda",
                        "Consumo (Comercio)", "Industria", "Servicios Funerarios", "Comunicaciones", "Obras Publicas",
                        "Hoteles, Restaurante, Bares y Similares", "Turismo", "Aseo Mantenimiento y Reciclaje",
                        "Inmobiliarias y de Alquiler", "Seguros", "Salud", "Vigilancia y Seguridad",
                        "Servicios de Credito", "Otras Actividades"}});
        codificada(f, {"cmbAsociado", "Asociado", "TASOCIADO", Escritura::AlElegir,
                       {"Proveedor y/o Externo", "Asociado", "Exasociado", "Entidad Financiera",
                        "Empleado de la entidad no Asociado", "Otros", "Despacho Judicial"}});
        codificada(f, {"cmbNivelEscolaridad", "Nivel de Escolaridad", "NIVELESCOLAR", Escritura::AlElegir,
                       {"Ninguna", "Primaria", "Bachillerato", "Técnico", "Tecnología", "Universitario",
                        "Especialización", "Maestría", "Doctorado", "Postdoctorado"}});
        codificada(f, {"cmbEstrato", "Estrato", "ESTRATO", Escritura::AlElegir, {"0 ", "1 ", "2", "3", "4", "5", "6"}});
        codificada(f, {"cmbNivelIngreso", "Nivel de Ingreso", "NIVELINGRESO", Escritura::AlPulsar,
                       {"NO APLICA", "SIN INGRESOS MENSUALES ", "MAYOR A 0 HASTA 1 SMMLV", "MAYOR A 1 HASTA 2 SMMLV",
                        "MAYOR A 2 HASTA 3 SMMLV", "MAYOR A 3 HASTA 4 SMMLV", "MAYOR A 4 HASTA 6 SMMLV",
                        "MAYOR A 6 HASTA 8 SMMLV", "MAYOR A 8 HASTA 11 SMMLV", "MAYOR A 11 HASTA 17 SMMLV",
                        "MAYOR A 17 HASTA 24 SMMLV", "MAYOR A 24 HASTA 28 SMMLV", "SUPERIOR A 48 SMMLV"}});
        enlazado(f, "Nivel de gastos", "DBENivelgastos", "NIVELGASTOS", 10);
        enlazado<EditMonto>(f, "Total Pasivos", "DBEPasivos", "TPASIVOS", kLargoMonto);
        enlazado<EditMonto>(f, "Total Activos", "DBEActivos", "TACTIVOS", kLargoMonto);
    }

    void CmbTipEntiExit()
    {
        if (!p_.editando()) return;
        const int i = posicionDe(tipoEntidad_);
        if (i >= 0 && i < int(std::size(kTerritorial)))
            terceros().field(QStringLiteral("ETERRITORIAL")).setValue(QString::fromLatin1(kTerritorial[i][1]));
    }

    // --- Enter chain ------------------------------------------------------------------------------

    void encadenar()
    {
        p_.encadenar(p_.controles({"EdCobrador", "CmbDeudores", "Edfiador1", "CmbAcreedores", "Edfiador2",
                                   "cmbTipoContrato"}),
                     [this] { BaseForm::enfocar(noReportar_->isEnabled() ? static_cast<QWidget*>(noReportar_)
                                                                         : p_.controles({"cmbJornadaLaboral"})[0]); });
        p_.encadenar(p_.controles({"ChkNoRepor030", "cmbJornadaLaboral", "DBMaxCrCom", "DBMaxCrVen", "Edplazo",
                                   "DBMaxCrdias"}),
                     [this] { BaseForm::enfocar(observaciones_); });
        p_.encadenarMemo(observaciones_, retencion_);
        p_.encadenar(p_.controles({"DBCkRetencion", "DBMujerCabeza", "CmbTipEnti"}), [this] {
            BaseForm::enfocar(p_.controles({prontoPago_->isEnabled() ? "EdPlazoPP1" : "cmbSectorEco"})[0]);
        });
        p_.encadenar(p_.controles({"EdPlazoPP1", "EdPorcPP1", "EdPlazoPP2", "EdPorcPP2", "EdPlazoPP3", "EdPorcPP3",
                                   "cmbSectorEco", "cmbAsociado", "cmbNivelEscolaridad", "cmbEstrato", "cmbNivelIngreso",
                                   "DBENivelgastos", "DBEPasivos", "DBEActivos"}),
                     [this] { p_.siguientePestana(TTerceros::DatosCartera); });
    }

    // --- Hooks ------------------------------------------------------------------------------------

    void limpiar()
    {
        for (const CampoCodigo& c : campos_) limpiarCampo(c);
        for (QLineEdit* e : planos_) e->clear();
        observaciones_->clear();
        noReportar_->setChecked(false);
        for (QComboBox* c : listas_) c->setCurrentIndex(-1);
        tipoEntidad_->setCurrentIndex(-1);
    }

    void alInsertar()
    {
        tipoEntidad_->setCurrentIndex(3);  // "NIT"
        for (const char* n : {"CmbDeudores", "CmbAcreedores", "cmbAsociado", "cmbNivelEscolaridad", "cmbEstrato",
                              "cmbNivelIngreso"})
            static_cast<QComboBox*>(p_.controles({n})[0])->setCurrentIndex(-1);
    }

    void habilitar(bool editando, bool conPermiso)
    {
        noReportar_->setEnabled(SettingsStore::LeeVar(QStringLiteral("GCLASDOC")) == QLatin1String("S"));
        retencion_->setEnabled(editando && conPermiso);
        if (!editando) return;
        const bool sinPermiso = !Permissions::Permiso(QStringLiteral("XA3"), false);
        maxVentas_->setReadOnly(sinPermiso);
        maxDias_->setReadOnly(sinPermiso);
        if (terceros().state() == data::DatasetState::Edit) plazo_->setReadOnly(sinPermiso);
    }

    TTerceros& p_;
    std::vector<CampoCodigo> campos_;
    std::vector<QLineEdit*> planos_;
    std::vector<QComboBox*> listas_;
    QCheckBox* noReportar_ = nullptr;
    ui::DBEdit* maxVentas_ = nullptr;
    ui::DBEdit* maxDias_ = nullptr;
    QLineEdit* plazo_ = nullptr;
    ui::DBCheckBox* retencion_ = nullptr;
    QPlainTextEdit* observaciones_ = nullptr;
    QComboBox* tipoEntidad_ = nullptr;
    QGroupBox* prontoPago_ = nullptr;
};

}  // namespace

void agregarPestanaCartera(TTerceros& pantalla)
{
    agregarPestana<PestanaCartera>(pantalla);
}

}  // namespace qor
