#include "parties/screens/third_party_sarlaft_tab.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/services/selection_lists.h"
#include "core/services/service_cities.h"
#include "core/session/global_c.h"
#include "parties/api/third_party_dialogs.h"
#include "parties/api/third_party_windows.h"
#include "parties/screens/cities_screen.h"
#include "parties/screens/third_parties_screen.h"
#include "parties/screens/third_party_code_field.h"
#include "parties/screens/third_party_tab.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_navigator.h"

namespace qor {

namespace {

bool portal()
{
    return ServiceCities::modoCiudadesServicio();
}

const char* const kMeses[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                              "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

class PestanaSarlaft {
public:
    explicit PestanaSarlaft(TTerceros& p) : p_(p) {}

    void construir()
    {
        auto* raiz = new QVBoxLayout(p_.paginas[TTerceros::Sarlaft]);
        raiz->setContentsMargins(4, 4, 4, 4);
        construirDatos(grupoDePestana(raiz, "PnSarlaft", ""));
        construirReferencias(raiz);
        raiz->addStretch(1);
        encadenar();
        p_.registrarPestana({.limpiar = [this] { limpiar(); }, .activar = [this] { activar(); }});
    }

private:
    QLineEdit* plano(QFormLayout* f, const char* titulo, const char* nombre, int largo = 0)
    {
        auto* e = nuevo<QLineEdit>(f->parentWidget(), nombre);
        if (largo > 0) e->setMaxLength(largo);
        enMayusculas(e);
        f->addRow(QString::fromUtf8(titulo), e);
        planos_.push_back(e);
        return e;
    }
    QComboBox* lista(QFormLayout* f, const char* titulo, const char* nombre, std::initializer_list<const char*> items)
    {
        auto* c = nuevo<QComboBox>(f->parentWidget(), nombre);
        for (const char* i : items) c->addItem(QString::fromUtf8(i));
        f->addRow(QString::fromUtf8(titulo), c);
        return c;
    }
    QComboBox* siNo(QFormLayout* f, const char* titulo, const char* nombre)
    {
        QComboBox* c = lista(f, titulo, nombre, {"SI", "NO"});
        siNo_.push_back(c);
        return c;
    }
    // A city field: the cities catalogue on the typed code, or in portal mode the web
    // service's list (the edit is then read-only: a city comes only through its button).
    CampoCodigo ciudad(QFormLayout* f, const char* titulo, const NombresCampoCodigo& n, std::function<void()> alSalir = {})
    {
        CampoCodigo c = campoCodigo(p_, f, QString::fromUtf8(titulo), n,
                                    {.elegir = [](const QString& codigo) -> std::optional<QString> {
                                         if (!portal()) return catalogoEn<TCiudane>("CIUDANE")(codigo);
                                         ServiceCities::GetCiudades();
                                         return GlobalC().gexporta;
                                     },
                                     .alSalir = std::move(alSalir)});
        campos_.push_back(c);
        ciudades_.push_back(c.edit);
        return c;
    }

    void construirDatos(QFormLayout* f)
    {
        siNo(f, "Vivienda Propio", "cmbViviendaPropio");
        siNo(f, "Declara Renta", "cmbrenta");
        plano(f, "N° de Personas a Cargo", "EdNumPersonas");
        plano(f, "Profesión", "EdProfesionSarlaft", 30);
        plano(f, "Cargo", "EdCargosarlaft", 30);
        plano(f, "Ingresos Mensuales", "EdIngMensual");
        plano(f, "Otros Ingresos", "EdOtroIngValor", 30);
        plano(f, "Cuales", "EdOtroIngSarlaft", 30);
        plano(f, "Egresos Mensuales", "EdEgMensual");
        mes_ = lista(f, "Mes IF", "cmbMessarlaft", {});
        for (const char* m : kMeses) mes_->addItem(QString::fromLatin1(m));
        plano(f, "Año IF", "EdAnoSarlaft", 4);
        siNo(f, "Realiza operaciones en moneda extranjera", "cmbRealizaMonedaExt");
        plano(f, "Cuales", "Edcualesarlaft", 30);
        siNo(f, "Posee cuentas en moneda extranjera", "cmbCtasMonedaExt");
        plano(f, "Banco", "EdbancoSarlaf", 30);
        moneda_ = lista(f, "Moneda", "cmbMoneda", {"", "Dolar", "Euros", "Bolivares", "Pesos"});
        plano(f, "N° de Cuenta", "Ednumcta", 50);
        ciudad_ = ciudad(f, "Ciudad", {"EdCiudadSarlaf", "BtnCiudadSarlaft", "LbNomCiudadSarlaf", 20},
                         [this] { EdCiudadSarlafExit(); });
        const CampoCodigo pais =
            campoCodigo(p_, f, QString::fromUtf8("País"), {"EdPais", "BtnPais", "LbNomPais", 20},
                        {.elegir = elegirPais,
                         .nombre = nombrePorCodigo("PAIS", "NOMBRE"),
                         .permitido = [this] { return p_.editando(); }});
        campos_.push_back(pais);
        plano(f, "Valor de Aporte o Ahorro", "EdValorAporte", 50);
        // the segment's picker is its button only: Space types a blank
        segmento_ = {nuevo<QLineEdit>(f->parentWidget(), "EdSegmento"),
                     botonPlano(f->parentWidget(), "BtnSegmento", QStringLiteral("…"), QStringLiteral("Buscar")),
                     etiqueta(f->parentWidget(), "LbSegmento", {})};
        segmento_.edit->setMaxLength(20);
        enMayusculas(segmento_.edit);
        auto* fila = new QHBoxLayout;
        fila->addWidget(segmento_.edit);
        fila->addWidget(segmento_.boton);
        fila->addWidget(segmento_.etiqueta, 1);
        f->addRow(QStringLiteral("Segmento de Mercado"), fila);
        campos_.push_back(segmento_);
        QObject::connect(segmento_.boton, &QToolButton::clicked, &p_, [this] { BaseForm::seguro([this] { BtnSegmentoClick(); }); });
        p_.alDejar(segmento_.edit, [this] { BaseForm::seguro([this] { EdSegmentoExit(); }); });
    }

    void construirReferencias(QVBoxLayout* raiz)
    {
        auto* grupo = nuevo<QGroupBox>(raiz->parentWidget(), "GbReferencias");
        grupo->setTitle(QStringLiteral("Referencias"));
        raiz->addWidget(grupo);
        auto* cajas = new QVBoxLayout(grupo);
        const char* const kCajas[][5] = {
            {"Personal", "EdNomPersonal", "EdTelPersonal", "EdCiuPersonal", "BtnCiuPersonal"},
            {"Familiar", "EdNomFamiliar", "EdTelFamiliar", "EdCiuFamiliar", "BtnCiuFamiliar"},
            {"Comercial", "EdNomComercial", "EdTelComercial", "EdCiuComercial", "BtnCiuComercial"}};
        for (const auto& k : kCajas) {
            auto* caja = new QGroupBox(QString::fromLatin1(k[0]), grupo);
            cajas->addWidget(caja);
            auto* f = new QFormLayout(caja);
            plano(f, "Nombres y Apellidos", k[1], 100);
            plano(f, "Teléfono", k[2], 100);
            ciudad(f, "Ciudad", {k[3], k[4], nullptr, 8});
        }
    }

    static std::optional<QString> elegirPais(const QString&)
    {
        SelectionLists::Seleccionar(QStringLiteral("PAIS"), QStringLiteral(" Paises "), QStringLiteral("CODIGO"),
                                    QStringLiteral("NOMBRE"), QString(), QString::fromUtf8("Código"),
                                    QStringLiteral("Nombre"), QString());
        return GlobalC().gexporta;
    }

    // Only while editing: the city's name (portal mode: from the web service's list).
    void EdCiudadSarlafExit()
    {
        if (!p_.editando()) return;
        const QString codigo = ciudad_.edit->text().trimmed();
        ciudad_.etiqueta->clear();
        if (codigo.isEmpty()) return;
        if (portal()) {
            if (const auto s = ServiceCities::ciudadServicio(codigo)) ciudad_.etiqueta->setText(s->nombre);
        } else {
            ciudad_.etiqueta->setText(nombrePorCodigo("CIUDANE", "NOMBRE")(codigo));
        }
    }

    void BtnSegmentoClick()
    {
        if (!p_.editando()) return;
        GlobalC().gexporta.clear();
        const auto& elegir = dialogosTerceros().elegirSegmento;
        if (!elegir) {
            ui::dialogs().information(kVentanaNoDisponible);
            return;
        }
        const std::optional<QString> codigo = elegir(segmento_.edit->text().trimmed());
        BaseForm::enfocar(segmento_.edit);
        if (codigo && !codigo->trimmed().isEmpty()) segmento_.edit->setText(codigo->trimmed());
        GlobalC().gexporta.clear();
        EdSegmentoExit();
    }
    void EdSegmentoExit()
    {
        if (!p_.editando()) return;
        segmento_.etiqueta->setText(nombrePorCodigo("SMERCADO", "NOMBRE")(segmento_.edit->text().trimmed()));
    }

    void encadenar()
    {
        p_.encadenar(p_.controles({"cmbViviendaPropio", "cmbrenta", "EdNumPersonas", "EdProfesionSarlaft",
                                   "EdCargosarlaft", "EdIngMensual", "EdOtroIngValor", "EdOtroIngSarlaft", "EdEgMensual",
                                   "cmbMessarlaft", "EdAnoSarlaft", "cmbRealizaMonedaExt", "Edcualesarlaft",
                                   "cmbCtasMonedaExt", "EdbancoSarlaf", "cmbMoneda", "Ednumcta", "EdCiudadSarlaf",
                                   "EdPais", "EdValorAporte", "EdSegmento", "EdNomPersonal", "EdTelPersonal",
                                   "EdCiuPersonal", "EdNomFamiliar", "EdTelFamiliar", "EdCiuFamiliar", "EdNomComercial",
                                   "EdTelComercial", "EdCiuComercial"}),
                     [this] { p_.DBNavigator->press(data::NavButton::Post); });
    }

    void limpiar()
    {
        for (const CampoCodigo& c : campos_) limpiarCampo(c);
        for (QLineEdit* e : planos_) e->clear();
        for (QComboBox* c : siNo_) c->setCurrentIndex(1);  // "NO"
        moneda_->setCurrentIndex(0);
        mes_->setCurrentIndex(QDate::currentDate().month() - 1);
    }

    // In portal mode a city is entered only through its button.
    void activar()
    {
        for (QLineEdit* e : ciudades_) e->setReadOnly(portal());
    }

    TTerceros& p_;
    std::vector<CampoCodigo> campos_;
    std::vector<QLineEdit*> planos_;
    std::vector<QLineEdit*> ciudades_;
    std::vector<QComboBox*> siNo_;
    QComboBox* mes_ = nullptr;
    QComboBox* moneda_ = nullptr;
    CampoCodigo ciudad_;
    CampoCodigo segmento_;
};

}  // namespace

void agregarPestanaSarlaft(TTerceros& pantalla)
{
    agregarPestana<PestanaSarlaft>(pantalla);
}

}  // namespace qor
