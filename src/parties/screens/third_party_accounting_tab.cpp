#include "parties/screens/third_party_accounting_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "accounting/api/account_picker.h"
#include "core/forms/form_controls.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/api/third_party_dialogs.h"
#include "parties/api/third_party_windows.h"
#include "parties/screens/third_parties_screen.h"
#include "parties/screens/third_party_code_field.h"
#include "parties/screens/third_party_tab.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

data::Dataset& terceros()
{
    return DatosF().TTerceros;
}

const char* const kExenciones[] = {"",
                                   "ENERGIA (15 AÑOS)",
                                   "TRANSPORTE FLUVIAL (30 AÑOS)",
                                   "NUEVOS HOTELES (30)",
                                   "HOTEL REMODELACION (30 AÑOS)",
                                   "ECOTURISMO (20 AÑOS)",
                                   "PLANTACIONES FORESTALES",
                                   "CONTRATOS LEASING (10 AÑOS)",
                                   "MEDICINA, SOFTWARE (5 AÑOS)",
                                   "ENAJENACION PUBLICA (10 AÑOS)",
                                   "SISMICA HIDROCARBUROS (5 AÑOS)"};

const QString kClaseDeudor = QStringLiteral("Clase de Deudor");
const QString kClaseDeudorContributivo = QStringLiteral("Clase de Deudor Contributivo");
const QString kFormatoBase = QStringLiteral("###,###,###,##0.00");

// A picker of another area's screen, or the notice that it is not in this version.
std::function<std::optional<QString>(const QString&)> instalado(std::function<std::optional<QString>()> DialogosTerceros::*picker)
{
    return [picker](const QString&) -> std::optional<QString> {
        const auto& elegir = dialogosTerceros().*picker;
        if (!elegir) {
            ui::dialogs().information(kVentanaNoDisponible);
            return std::nullopt;
        }
        return elegir();
    };
}

class PestanaContabilidad {
public:
    explicit PestanaContabilidad(TTerceros& p) : p_(p) {}

    void construir()
    {
        auto* raiz = new QVBoxLayout(p_.paginas[TTerceros::Contabilidad]);
        raiz->setContentsMargins(4, 4, 4, 4);
        construirCliente(grupoDePestana(raiz, "GbCliente", "Cliente"));
        construirProveedor(grupoDePestana(raiz, "GbProveedor", "Proveedor"));
        construirTributarios(grupoDePestana(raiz, "GbDatosTributarios", "Datos Tributarios "));
        raiz->addStretch(1);
        encadenar();
        p_.registrarPestana({.limpiar = [this] { limpiar(); },
                             .mostrar = [this] { mostrar(); },
                             .habilitar = [this](bool editando, bool) { habilitar(editando); }});
    }

private:
    CampoCodigo cuenta(QFormLayout* f, const char* titulo, const NombresCampoCodigo& n)
    {
        CampoCodigo c = campoCodigo(p_, f, QString::fromUtf8(titulo), n,
                                    {.elegir = [](const QString& codigo) { return elegirCuenta(codigo, false); },
                                     .nombre = nombrePorCodigo("PLANCUENTAS", "NOMBRE")});
        campos_.push_back(c);
        return c;
    }
    CampoCodigo codigo(QFormLayout* f, const char* titulo, const NombresCampoCodigo& n, ReglasCampoCodigo r)
    {
        CampoCodigo c = campoCodigo(p_, f, QString::fromUtf8(titulo), n, std::move(r));
        campos_.push_back(c);
        return c;
    }
    ui::DBEdit* enlazado(QFormLayout* f, const char* titulo, const char* nombre, const char* columna, int largo)
    {
        auto* e = nuevo<ui::DBEdit>(f->parentWidget(), nombre);
        e->setField(&terceros(), QString::fromLatin1(columna));
        e->setMaxLength(largo);
        enMayusculas(e);
        f->addRow(QString::fromUtf8(titulo), e);
        return e;
    }
    QCheckBox* casilla(QFormLayout* f, const char* nombre, const char* texto)
    {
        auto* c = nuevo<QCheckBox>(f->parentWidget(), nombre);
        c->setText(QString::fromUtf8(texto));
        f->addRow(c);
        casillas_.push_back(c);
        return c;
    }
    // A check box's click rule, run on the user's clicks (the record display sets them
    // without it).
    void alPulsar(QCheckBox* c, std::function<void()> regla)
    {
        QObject::connect(c, &QCheckBox::clicked, &p_, [regla] { BaseForm::seguro(regla); });
    }

    void construirCliente(QFormLayout* f)
    {
        cuenta(f, "Auxiliar Deudores", {"Edctacli", "Btnctacli", "LbNomctacli"});
        cuenta(f, "Auxiliar Ret. Fuente Ventas", {"Edctaretcli", "btnCtaretcli", "LbNomCtaretcli"});
        cuenta(f, "Auxiliar Ret. Fuente Servicios", {"Edctaretscli", "Btnctaretscli", "LbNomctaretscli"});
        const CampoCodigo clase = cuenta(f, "Clase de Deudor", {"EdClasDeudor", "btnClasDeudor", "lblClasDeudor"});
        tituloClaseDeudor_ = qobject_cast<QLabel*>(f->itemAt(f->rowCount() - 1, QFormLayout::LabelRole)->widget());
        tituloClaseDeudor_->setObjectName(QStringLiteral("LbClasDeudor"));
        terTipConSub_ = casilla(f, "ChkTerTipConSub", "Tercero Tipo Clase Deudor Contributivo y Subsidiado");
        claseDeudor_ = nuevo<QGroupBox>(f->parentWidget(), "PnClaseDeudor");
        claseDeudorSub_ = cuenta(new QFormLayout(claseDeudor_), "Clase de Deudor Subsidiado",
                                 {"EdClasDeudorSub", "btnClasDeudorSub", "lblClasDeudorSub"});
        claseDeudor_->setEnabled(false);
        f->addRow(claseDeudor_);
        alPulsar(terTipConSub_, [this] { ChkTerTipConSubClick(); });
    }

    void construirProveedor(QFormLayout* f)
    {
        cuenta(f, "Auxiliar Proveedores", {"Edctapro", "Btnctapro", "LbNomctapro"});
        cuenta(f, "Auxiliar Ret. Fuente Compras", {"Edctaretpro", "Btnctaretpro", "LbNomctaretpro"});
        cuenta(f, "Clase de Acreedor", {"EdClasAcreedor", "btnClasAcreedor", "lblClasAcreedor"});
    }

    void construirTributarios(QFormLayout* f)
    {
        enlazado(f, "% Ret.Fte. Compra", "EdPorcRet", "PORCRECIP", 8);
        enlazado(f, "% Ret.Fte. Venta", "EdPorcRetVen", "PORCRETVEN", 8);
        auto* rivaC = enlazado(f, "% Ret.IVA Compra", "EdPorcRIvaC", "PORCRIVAC", 11);
        auto* rivaV = enlazado(f, "% Ret.IVA Venta", "EdPorcRivaV", "PORCRIVAV", 11);
        const auto ica = instalado(&DialogosTerceros::elegirTipoICA);
        const auto cree = instalado(&DialogosTerceros::elegirTipoCREE);
        codigo(f, "% Ret.ICA Compra", {"EdCodicac", "BtnTipoicaC", nullptr, 6}, {.elegir = ica});
        codigo(f, "% Ret.ICA Venta", {"EdCodica", "BtnTipoica", nullptr, 8}, {.elegir = ica});
        codigo(f, "% Ret.CREE. Compra", {"EdRetCreeC", "BtnCreeC", nullptr, 6}, {.elegir = cree});
        codigo(f, "% Ret.CREE. Venta", {"EdRetCreeV", "BtnCreeV", nullptr, 6}, {.elegir = cree});
        codigo(f, "Actividad Comercial", {"edtActComer", "BtnActComer", "LbNomActComer", 20},
               {.elegir = instalado(&DialogosTerceros::elegirActComer), .nombre = nombrePorCodigo("ACTCOMER", "DESCRIP")});
        auto* baseIca = enlazado(f, "Base Ret. Ica Venta", "EdBaseRetIcaVta", "BASERETICA", 11);
        auto* baseFte = enlazado(f, "Base Ret. Fte Venta", "EdBaseRetFteVta", "BASERETFTE", 11);
        enlazado(f, "Base Ret. IVA Venta", "EdBaseRetIvaVta", "BASERETIVA", 11);
        regSimplif_ = casilla(f, "ChkRegSimplif", "No Responsable de IVA");
        autorretenedor_ = casilla(f, "chkautorretenedor", "Agente Autorretenedor");
        granContri_ = casilla(f, "ChkGranContri", "Gran Contribuyente");
        terExento_ = casilla(f, "ChkTerExento", "Tercero Exento");
        exento_ = nuevo<QComboBox>(f->parentWidget(), "CboxExento");
        for (const char* e : kExenciones) exento_->addItem(QString::fromUtf8(e));
        exento_->hide();
        f->addRow(exento_);
        sinCredito_ = casilla(f, "ChkSinDerCredFis", "Sin Derecho a Credito Fiscal");
        sinCredito_->setVisible(GlobalC().gFcControl);
        regimen_ = nuevo<QComboBox>(f->parentWidget(), "CmbRegimen");
        regimen_->addItems({QString(), QStringLiteral("Simple"), QStringLiteral("Ordinario")});
        f->addRow(QStringLiteral("Regimen"), regimen_);
        casilla(f, "chkDepEcono", "Dependiente Economico");

        alPulsar(regSimplif_, [this] { ChkRegSimplifClick(); });
        alPulsar(autorretenedor_, [this] { desmarcarNoResponsable(autorretenedor_); });
        alPulsar(granContri_, [this] { desmarcarNoResponsable(granContri_); });
        QObject::connect(terExento_, &QCheckBox::toggled, exento_, &QWidget::setVisible);
        alPulsar(terExento_, [this] { ChkTerExentoClick(); });
        p_.alDejar(rivaC, [this] { vaciarSi(granContri_->isChecked(), "PORCRIVAC"); });
        p_.alDejar(rivaV, [this] { vaciarSi(autorretenedor_->isChecked() || granContri_->isChecked(), "PORCRIVAV"); });
        p_.alDejar(baseIca, [] { terceros().field(QStringLiteral("BASERETICA")).setDisplayFormat(kFormatoBase); });
        p_.alDejar(baseFte, [] { terceros().field(QStringLiteral("BASERETFTE")).setDisplayFormat(kFormatoBase); });
    }

    // --- Rules between the tax flags ------------------------------------------------------------

    void ChkRegSimplifClick()
    {
        if (!p_.editando() || !regSimplif_->isChecked()) return;
        for (QCheckBox* c : {autorretenedor_, granContri_, terExento_}) c->setChecked(false);
    }

    void desmarcarNoResponsable(QCheckBox* marcada)
    {
        if (p_.editando() && marcada->isChecked()) regSimplif_->setChecked(false);
    }

    // In any state (the exemption list follows the box wherever it is set from).
    void ChkTerExentoClick()
    {
        if (terExento_->isChecked()) regSimplif_->setChecked(false);
    }

    void ChkTerTipConSubClick()
    {
        if (!p_.editando()) return;
        aplicarTipConSub();
    }

    void aplicarTipConSub()
    {
        const bool marcada = terTipConSub_->isChecked();
        if (tituloClaseDeudor_) tituloClaseDeudor_->setText(marcada ? kClaseDeudorContributivo : kClaseDeudor);
        if (!marcada) {
            claseDeudorSub_.edit->clear();
            claseDeudorSub_.etiqueta->clear();
        }
        claseDeudor_->setEnabled(marcada);
    }

    void vaciarSi(bool condicion, const char* columna)
    {
        if (p_.editando() && condicion) terceros().field(QString::fromLatin1(columna)).setValue(db::Value());
    }

    // --- Enter chain ------------------------------------------------------------------------------

    QWidget* control(const char* nombre) const { return p_.findChild<QWidget*>(QString::fromLatin1(nombre)); }
    std::vector<QWidget*> controles(std::initializer_list<const char*> nombres) const { return p_.controles(nombres); }
    void siguientePestana() { p_.siguientePestana(TTerceros::Contabilidad); }

    void encadenar()
    {
        p_.encadenar(controles({"Edctacli", "Edctaretcli", "Edctaretscli", "EdClasDeudor", "ChkTerTipConSub"}), [this] {
            BaseForm::enfocar(claseDeudor_->isEnabled() ? claseDeudorSub_.edit : control("Edctapro"));
        });
        p_.encadenar(controles({"EdClasDeudorSub", "Edctapro", "Edctaretpro", "EdClasAcreedor", "EdPorcRet",
                                "EdPorcRetVen", "EdPorcRIvaC", "EdPorcRivaV", "EdCodicac", "EdCodica", "EdRetCreeC",
                                "EdRetCreeV", "edtActComer", "EdBaseRetIcaVta", "EdBaseRetFteVta", "ChkRegSimplif",
                                "chkautorretenedor", "ChkGranContri", "ChkTerExento"}),
                     [this] { BaseForm::enfocar(terExento_->isChecked() ? static_cast<QWidget*>(exento_) : regimen_); });
        p_.encadenar({exento_}, [this] {
            if (GlobalC().gFcControl) BaseForm::enfocar(sinCredito_);
            else siguientePestana();
        });
        p_.encadenar(controles({"ChkSinDerCredFis", "CmbRegimen", "EdBaseRetIvaVta"}), [this] { siguientePestana(); });
    }

    // --- Hooks ------------------------------------------------------------------------------------

    void limpiar()
    {
        for (const CampoCodigo& c : campos_) limpiarCampo(c);
        for (QCheckBox* c : casillas_) c->setChecked(false);
        exento_->setCurrentIndex(-1);
        regimen_->setCurrentIndex(-1);
        aplicarTipConSub();
    }

    // After the display: the subsidised class account checks its box and its rule follows.
    void mostrar()
    {
        terTipConSub_->setChecked(!claseDeudorSub_.edit->text().trimmed().isEmpty());
        if (p_.editando()) aplicarTipConSub();
        else {
            if (tituloClaseDeudor_)
                tituloClaseDeudor_->setText(terTipConSub_->isChecked() ? kClaseDeudorContributivo : kClaseDeudor);
            claseDeudor_->setEnabled(terTipConSub_->isChecked());
        }
    }

    void habilitar(bool editando)
    {
        if (editando) claseDeudor_->setEnabled(terTipConSub_->isChecked());
    }

    TTerceros& p_;
    std::vector<CampoCodigo> campos_;
    std::vector<QCheckBox*> casillas_;
    CampoCodigo claseDeudorSub_;
    QLabel* tituloClaseDeudor_ = nullptr;
    QGroupBox* claseDeudor_ = nullptr;
    QCheckBox* terTipConSub_ = nullptr;
    QCheckBox* regSimplif_ = nullptr;
    QCheckBox* autorretenedor_ = nullptr;
    QCheckBox* granContri_ = nullptr;
    QCheckBox* terExento_ = nullptr;
    QCheckBox* sinCredito_ = nullptr;
    QComboBox* exento_ = nullptr;
    QComboBox* regimen_ = nullptr;
};

}  // namespace

void agregarPestanaContabilidad(TTerceros& pantalla)
{
    agregarPestana<PestanaContabilidad>(pantalla);
}

}  // namespace qor
