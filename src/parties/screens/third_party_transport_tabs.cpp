#include "parties/screens/third_party_transport_tabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/services/permissions.h"
#include "core/services/service_cities.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/screens/cities_screen.h"
#include "parties/screens/classifications_screen.h"
#include "parties/screens/third_parties_screen.h"
#include "parties/screens/third_party_code_field.h"
#include "parties/screens/third_party_tab.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_navigator.h"

namespace qor {

namespace {

data::Dataset& terceros()
{
    return DatosF().TTerceros;
}

const QString kMascaraFecha = QStringLiteral("99/99/9999;_");

class PestanasTransporte {
public:
    explicit PestanasTransporte(TTerceros& p) : p_(p) {}

    void construir()
    {
        construirInternet();
        construirTransporte();
        construirMercadeo();
        encadenar();
        p_.registrarPestana({.limpiar = [this] { limpiar(); },
                             .activar = [this] { activar(); }});
    }

private:
    QLineEdit* plano(QFormLayout* f, const char* titulo, const char* nombre, int largo = 0, bool mayusculas = false)
    {
        auto* e = nuevo<QLineEdit>(f->parentWidget(), nombre);
        if (largo > 0) e->setMaxLength(largo);
        if (mayusculas) enMayusculas(e);
        f->addRow(QString::fromUtf8(titulo), e);
        planos_.push_back(e);
        return e;
    }
    QLineEdit* fecha(QFormLayout* f, const char* titulo, const char* nombre)
    {
        QLineEdit* e = plano(f, titulo, nombre);
        e->setInputMask(kMascaraFecha);
        return e;
    }
    ui::DBEdit* enlazado(QFormLayout* f, const char* titulo, const char* nombre, const char* columna, int largo = 0)
    {
        auto* e = nuevo<ui::DBEdit>(f->parentWidget(), nombre);
        e->setField(&terceros(), QString::fromLatin1(columna));
        if (largo > 0) e->setMaxLength(largo);
        f->addRow(QString::fromUtf8(titulo), e);
        return e;
    }
    void casilla(QFormLayout* f, const char* nombre, const char* texto, const char* columna)
    {
        auto* c = nuevo<ui::DBCheckBox>(f->parentWidget(), nombre);
        c->setText(QString::fromUtf8(texto));
        c->setField(&terceros(), QString::fromLatin1(columna));
        c->setValues(QStringLiteral("S"), QStringLiteral("N"));
        f->addRow(c);
    }
    QComboBox* lista(QFormLayout* f, const char* titulo, const char* nombre, std::initializer_list<const char*> items)
    {
        auto* c = nuevo<QComboBox>(f->parentWidget(), nombre);
        for (const char* i : items) c->addItem(QString::fromUtf8(i));
        f->addRow(QString::fromUtf8(titulo), c);
        listas_.push_back(c);
        return c;
    }
    QComboBox* sexo(QFormLayout* f, const char* nombre) { return lista(f, "Sexo", nombre, {"M", "F"}); }

    // --- Internet -------------------------------------------------------------------------------

    void construirInternet()
    {
        auto* raiz = new QVBoxLayout(p_.paginas[TTerceros::Internet]);
        raiz->setContentsMargins(4, 4, 4, 4);
        QFormLayout* f = grupoDePestana(raiz, "PnInternet", "");
        plano(f, "Página Web", "EdUrl");
        descripcion_ = nuevo<QPlainTextEdit>(f->parentWidget(), "edDescripeq");
        descripcion_->setMaximumHeight(48);
        f->addRow(QString::fromUtf8("Descripción"), descripcion_);
        QFormLayout* u = grupoDePestana(raiz, "GbDatosUsuario", "Datos Usuario  ");
        usuario_ = static_cast<QGroupBox*>(u->parentWidget());
        plano(u, "Usuario", "EdUsuario");
        plano(u, "Contraseña", "EdClave");
        QFormLayout* d = grupoDePestana(raiz, "GbDirecciones", "Direcciones  ");
        direcciones_ = static_cast<QGroupBox*>(d->parentWidget());
        plano(d, "IP", "EdDirIP");
        plano(d, "MAC", "EdDirMAC");
        QFormLayout* g = grupoDePestana(raiz, "PnInstalacion", "");
        fecha(g, "Fecha de Instalación", "Edfechains");
        plano(g, "Torre", "edtorre", 40, true);
        plano(g, "Antena", "edantena", 1, true);
        raiz->addStretch(1);
    }

    // --- Transporte -----------------------------------------------------------------------------

    void construirTransporte()
    {
        auto* raiz = new QVBoxLayout(p_.paginas[TTerceros::Transporte]);
        raiz->setContentsMargins(4, 4, 4, 4);
        QFormLayout* t = grupoDePestana(raiz, "GbTipoTransporte", " Tipo ");
        casilla(t, "DBtomador", "Tenedor Actual", "TOMADOR");
        casilla(t, "DBconductor", "Conductor", "CONDUCTOR");
        casilla(t, "DBpropietario", "Propietario", "PROPIETARIO");
        QFormLayout* g = grupoDePestana(raiz, "GbGeneralesTransporte", "Generales  ");
        ciudadExp_ = campoCodigo(p_, g, QStringLiteral("Ciudad  Cédula"), {"edciudadexp", "btnciudadexp", "lblciudadexp", 8},
                                 {.elegir = elegirCiudad, .alSalir = [this] { edciudadexpExit(); }});
        campos_.push_back(ciudadExp_);
        plano(g, "Licencia", "edlicencia");
        plano(g, "Categoria", "edcategoria", 0, true);
        plano(g, "No. Carnet", "edcarnet", 40);
        fecha(g, "Vencimiento", "EdVencimiento");
        suspendido_ = nuevo<QCheckBox>(g->parentWidget(), "chksuspendido");
        suspendido_->setText(QStringLiteral("Suspendido"));
        g->addRow(suspendido_);
        plano(g, "Porc. Anticipo %", "EdPorcAnticipo", 0, true);
        enlazado(g, "Porc. Rentabilidad  %", "dbRENTABILIDAD", "RENTABILIDAD", 15);
        QFormLayout* rp = grupoDePestana(raiz, "GbRefPersonales", "Referencias Personales");
        referencia(rp, "Contacto 1", {"EdNitC1Personal", "BtnContac1P", "LbC1Personal", 0, false});
        referencia(rp, "Contacto 2", {"EdNitC2Personal", "BtnContac2P", "LbC2Personal", 0, false});
        QFormLayout* re = grupoDePestana(raiz, "GbRefEmpresariales", "Referencias Empresariales");
        referencia(re, "Contacto 1", {"EdNitC1Empresa", "BtnContac1E", "LbC1Empresa", 0, false});
        referencia(re, "Contacto 2", {"EdNitC2Empresa", "BtnContac2E", "LbC2Empresa", 0, false});
        raiz->addStretch(1);
    }
    void referencia(QFormLayout* f, const char* titulo, const NombresCampoCodigo& n)
    {
        campos_.push_back(campoCodigo(p_, f, QString::fromUtf8(titulo), n, {.elegir = elegirTercero, .nombre = nombreTercero}));
    }

    // The cities catalogue on the typed code, or the web service's list in portal mode.
    static std::optional<QString> elegirCiudad(const QString& codigo)
    {
        if (!ServiceCities::modoCiudadesServicio()) return catalogoEn<TCiudane>("CIUDANE")(codigo);
        ServiceCities::GetCiudades();
        return GlobalC().gexporta;
    }

    // Only while editing: the city's name, from the web service's list in portal mode.
    void edciudadexpExit()
    {
        if (!p_.editando()) return;
        const QString codigo = ciudadExp_.edit->text().trimmed();
        QString nombre;
        if (ServiceCities::modoCiudadesServicio()) {
            if (const auto s = ServiceCities::ciudadServicio(codigo)) nombre = s->nombre;
        } else {
            nombre = nombrePorCodigo("CIUDANE", "NOMBRE")(codigo);
        }
        ciudadExp_.etiqueta->setText(codigo.isEmpty() ? QString() : nombre);
    }

    // --- Mercadeo -------------------------------------------------------------------------------

    void construirMercadeo()
    {
        auto* raiz = new QVBoxLayout(p_.paginas[TTerceros::Mercadeo]);
        raiz->setContentsMargins(4, 4, 4, 4);
        QFormLayout* f = grupoDePestana(raiz, "PnMercadeo", "");
        campos_.push_back(campoCodigo(p_, f, QStringLiteral("Clasificación  2"),
                                      {"EdClasificacion2", "btnclasifica2", "LbNomClasifica2", 6},
                                      {.elegir = catalogoEn<TClasificacion>("CLASIFICA"),
                                       .nombre = nombrePorCodigo("CLASIFICA", "NOMBRE")}));
        enlazado(f, "Fecha Nacimiento", "DBFecNaci", "FECNACI", 11);
        enlazado(f, "Lugar de Nacimiento", "DBLugarNaci", "LUGARDENACI");
        enlazado(f, "Nacionalidad", "DBNacionalidad", "NACIONALIDAD");
        auto* civil = lista(f, "Estado Civil", "cmbestciv",
                            {"Soltero/a", "Casado/a", "Viudo/a", "Separado/a", "Divorciado/a", "Unión Libre"});
        civil->setCurrentIndex(-1);
        enlazado(f, "Tarjeta Gana Puntos", "EdTarPuntos", "TARJETAPUNTOS");
        sexo(f, "cmbsexoter");
        QFormLayout* fam = grupoDePestana(raiz, "GbDatosFamiliares", "Datos Familiares");
        plano(fam, "Cónyuge", "Edconyu", 40, true);
        sexo(fam, "cmbsexoconyu");
        fecha(fam, "Fecha Nacimiento", "DBNacicon");
        for (const char* const* h : {kHijo1, kHijo2, kHijo3}) {
            plano(fam, h[0], h[1], 40, true);
            sexo(fam, h[2]);
            fecha(fam, "Fecha Nacimiento", h[3]);
        }
        QFormLayout* in = grupoDePestana(raiz, "GbInactivos", "Datos Terceros Inactivos");
        for (const auto& [titulo, nombre] : {std::pair{"Fecha", "lblFechInacTer"}, std::pair{"Motivo", "lblMotivInacTer"}}) {
            QLabel* l = etiqueta(in->parentWidget(), nombre, {});
            in->addRow(QString::fromLatin1(titulo), l);
            etiquetas_.push_back(l);
        }
        raiz->addStretch(1);
    }
    static constexpr const char* kHijo1[] = {"Hijo 1", "Ednomh1", "cmbsexoh1", "DBNacih1"};
    static constexpr const char* kHijo2[] = {"Hijo 2", "Ednomh2", "cmbsexoh2", "DBNacih2"};
    static constexpr const char* kHijo3[] = {"Hijo 3", "Ednomh3", "cmbsexoh3", "DBNacih3"};

    // --- Enter chains ---------------------------------------------------------------------------

    QWidget* w(const char* nombre) const { return p_.controles({nombre})[0]; }
    void guardar() { p_.DBNavigator->press(data::NavButton::Post); }

    void encadenar()
    {
        p_.encadenar(p_.controles({"EdUrl"}), [this] { BaseForm::enfocar(descripcion_); });
        p_.encadenarMemo(descripcion_, nullptr, [this] { trasDescripcion(); });
        // the memo moves on by the visible groups, or saves
        p_.encadenar(p_.controles({"EdUsuario", "EdClave"}), [this] { trasUsuario(); });
        p_.encadenar(p_.controles({"EdDirIP", "EdDirMAC", "Edfechains", "edtorre", "edantena"}), [this] {
            if (p_.PgTerceros->isTabVisible(TTerceros::Transporte)) p_.irA(TTerceros::Transporte, "edciudadexp");
            else p_.irA(TTerceros::Mercadeo, "DBFecNaci");
        });
        p_.encadenar(p_.controles({"edciudadexp", "edlicencia", "edcategoria", "edcarnet", "EdVencimiento",
                                   "chksuspendido", "EdPorcAnticipo", "dbRENTABILIDAD", "EdNitC1Personal",
                                   "EdNitC2Personal", "EdNitC1Empresa", "EdNitC2Empresa", "DBtomador", "DBconductor",
                                   "DBpropietario"}),
                     [this] { p_.irA(TTerceros::Mercadeo, "DBFecNaci"); });
        p_.encadenar(p_.controles({"DBFecNaci", "DBLugarNaci", "DBNacionalidad", "EdClasificacion2", "cmbestciv",
                                   "EdTarPuntos", "cmbsexoter", "Edconyu", "cmbsexoconyu", "DBNacicon", "Ednomh1",
                                   "cmbsexoh1", "DBNacih1", "Ednomh2", "cmbsexoh2", "DBNacih2", "Ednomh3", "cmbsexoh3",
                                   "DBNacih3"}),
                     [this] {
                         if (GlobalC().gServPub) p_.irA(TTerceros::ServPublicos, "DBChkServSusp");
                         else guardar();
                     });
    }
    // After the description (and the user's group): the addresses when shown, else save.
    void trasDescripcion()
    {
        if (usuario_->isVisibleTo(&p_)) BaseForm::enfocar(w("EdUsuario"));
        else trasUsuario();
    }
    void trasUsuario()
    {
        if (direcciones_->isVisibleTo(&p_)) BaseForm::enfocar(w("EdDirIP"));
        else guardar();
    }

    // --- Hooks ----------------------------------------------------------------------------------

    void limpiar()
    {
        for (const CampoCodigo& c : campos_) limpiarCampo(c);
        for (QLineEdit* e : planos_) e->clear();
        descripcion_->clear();
        suspendido_->setChecked(false);
        for (QComboBox* c : listas_) c->setCurrentIndex(c->objectName() == QLatin1String("cmbestciv") ? -1 : 0);
        for (QLabel* l : etiquetas_) l->clear();
    }

    void activar()
    {
        usuario_->setVisible(Permissions::Permiso(QStringLiteral("XA1"), false));
        direcciones_->setVisible(Permissions::Permiso(QStringLiteral("XA2"), false));
    }

    TTerceros& p_;
    std::vector<CampoCodigo> campos_;
    std::vector<QLineEdit*> planos_;
    std::vector<QComboBox*> listas_;
    std::vector<QLabel*> etiquetas_;
    CampoCodigo ciudadExp_;
    QPlainTextEdit* descripcion_ = nullptr;
    QCheckBox* suspendido_ = nullptr;
    QGroupBox* usuario_ = nullptr;
    QGroupBox* direcciones_ = nullptr;
};

}  // namespace

void agregarPestanasTransporteMercadeo(TTerceros& pantalla)
{
    agregarPestana<PestanasTransporte>(pantalla);
}

}  // namespace qor
