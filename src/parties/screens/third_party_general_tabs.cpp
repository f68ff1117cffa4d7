#include "parties/screens/third_party_general_tabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <tuple>

#include "core/forms/form_controls.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/service_cities.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/api/third_party_dialogs.h"
#include "parties/screens/cities_screen.h"
#include "parties/screens/classifications_screen.h"
#include "parties/screens/communication_companies_screen.h"
#include "parties/screens/fiscal_responsibilities_dialog.h"
#include "parties/screens/occupations_screen.h"
#include "parties/screens/routes_screen.h"
#include "parties/screens/third_parties_screen.h"
#include "parties/screens/third_party_code_field.h"
#include "parties/screens/third_party_pictures.h"
#include "parties/screens/zones_screen.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

data::Dataset& terceros()
{
    return DatosF().TTerceros;
}

bool portal()
{
    return ServiceCities::modoCiudadesServicio();
}

const char* const kTiposDocRLegal[][2] = {{"CEDULA", "C"}, {"NIT", "N"}, {"TARJETA", "T"},   {"EXTRANJERIA", "E"},
                                          {"NUIP", "U"},   {"PE", "P"},  {"PASAPORTE", "F"}};
const char* const kTiposEmpresa[] = {"OTRAS",          "EMPRESA UNIPERSONAL", "ANONIMA",       "POR ACCIONES SIMPLIFICADA",
                                     "LIMITADA",       "ENCOMANDITA SIMPLE",  "ENCOMANDITA POR ACCIONES", "DE HECHO",
                                     "DE ECONOMIA MIXTA", "ASOCIACIONES",     "CORPORACIONES", "FUNDACIONES",
                                     "COOPERATIVAS",   "CANONICAS"};
const QString kFiltroImagen = QStringLiteral(
    "Todos (*.jpg *.ddw *.bmp *.png *.xpm *.ico);;JPG (*.jpeg);;Drawing (*.ddw);;Bitmaps (*.bmp);;PINGs (*.png);;"
    "Pixmaps (*.xpm);;Icons (*.ico)");

// The role boxes of " Tipo de Tercero ", with PEP and CIFIN: enabled only while inserting
// or editing with the operation's permission.
const char* const kRoles[][3] = {
    {"DBCkCliente", "CLIENTE", "Cliente"},       {"DBCkCobrador", "COBRA", "Cobrador"},
    {"BDChkAsociado", "ASOCIADO", "Asociado"},   {"DBCkProveedor", "PROVEED", "Proveedor"},
    {"DBCkVendedor", "VENDED", "Vendedor"},      {"DBckempleado", "EMPLEADO", "Empleado"},
    {"DBCkfiador", "FIADOR", "Fiador"},          {"DBChkMesa", "MESA", "Mesa"},
    {"DBChkMostrador", "MOSTRADOR", "Mostrador"}, {"DBChkInq", "INMINQUILINO", "Inquilino"},
    {"DBChkPropiInm", "INMPROPIETARIO", "Propietario Inmueble"}, {"DBCkotro", "OTRO", "Otro"},
    {"DBChksocio", "ACCIONISTA", "Accionista o Socio"}, {"DBCONTRATISTA", "CONTRATISTA", "Contratista"},
    {"DBENTIDADESTADO", "ENTIDADESTADO", "Entidad Estado"}};

class Pestanas {
public:
    explicit Pestanas(TTerceros& p) : p_(p) {}

    void construir()
    {
        construirGenerales();
        construirAdicionales();
        encadenar();
        p_.registrarPestana({.limpiar = [this] { limpiar(); },
                             .alInsertar = [this](const ValoresNuevoTercero& v) { alInsertar(v); },
                             .mostrar = [this] { mostrarImagenes(); },
                             .habilitar = [this](bool editando, bool permiso) { habilitar(editando, permiso); }});
    }

private:
    QFormLayout* forma(int pagina)
    {
        auto* f = new QFormLayout(p_.paginas[pagina]);
        f->setContentsMargins(4, 4, 4, 4);
        return f;
    }
    ui::DBEdit* enlazado(QFormLayout* f, const QString& titulo, const char* nombre, const char* columna, int largo,
                         bool mayusculas = true)
    {
        auto* e = nuevo<ui::DBEdit>(f->parentWidget(), nombre);
        e->setField(&terceros(), QString::fromLatin1(columna));
        if (largo > 0) e->setMaxLength(largo);
        if (mayusculas) enMayusculas(e);
        if (!titulo.isNull()) f->addRow(titulo, e);
        return e;
    }
    QLineEdit* plano(QFormLayout* f, const QString& titulo, const char* nombre, int largo = 0)
    {
        auto* e = nuevo<QLineEdit>(f->parentWidget(), nombre);
        if (largo > 0) e->setMaxLength(largo);
        f->addRow(titulo, e);
        planos_.push_back(e);
        return e;
    }
    QLineEdit* fecha(QFormLayout* f, const QString& titulo, const char* nombre)
    {
        QLineEdit* e = plano(f, titulo, nombre);
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        return e;
    }
    QComboBox* lista(QFormLayout* f, const QString& titulo, const char* nombre, const QStringList& items)
    {
        auto* c = nuevo<QComboBox>(f->parentWidget(), nombre);
        c->addItems(items);
        f->addRow(titulo, c);
        return c;
    }

    // --- Datos Generales --------------------------------------------------------------------

    void construirGenerales()
    {
        QFormLayout* f = forma(TTerceros::DatosGenerales);
        QWidget* w = f->parentWidget();
        enlazado(f, QStringLiteral("Rep.  Legal"), "DBRepresentante", "REPLEG", 15);
        enlazado(f, QStringLiteral("Nit Rep.Legal"), "DBNITRepresentante", "NITREPLEG", 16);
        QStringList tipos;
        for (const auto& t : kTiposDocRLegal) tipos << QString::fromLatin1(t[0]);
        tipoDocRLegal_ = lista(f, QStringLiteral("Tipo Doc. Rep. Legal"), "cmbTipoDocRLegal", tipos);
        QObject::connect(tipoDocRLegal_, &QComboBox::activated, &p_, [this](int i) {
            if (i >= 0 && p_.editando())
                terceros().field(QStringLiteral("TIPODOCRLEGAL")).setValue(QString::fromLatin1(kTiposDocRLegal[i][1]));
        });
        enlazado(f, QString::fromUtf8("Dirección "), "DBDireccion1", "DIRECC1", 0);
        ciudad_ = campoCodigo(p_, f, QStringLiteral("Ciudad"), {"edciudad", "Bciudad", "lbnomciudad", 8},
                              {.elegir = elegirCiudad(), .alSalir = [this] { edciudadExit(); }});
        auto* lugar = new QHBoxLayout;
        departamento_ = enlazado(f, QString(), "DBDepartamento", "DEPARTAMENTO", 8);
        nombreCiudad_ = enlazado(f, QString(), "DBCiudad", "CIUDAD", 8);
        lugar->addWidget(nombreCiudad_);
        lugar->addWidget(departamento_);
        f->addRow(QString(), lugar);
        enlazado(f, QString::fromUtf8("Teléfonos "), "DBTelefono1", "TELEF1", 0);
        codPostal_ = enlazado(f, QString::fromUtf8("Código Postal"), "DBCodPostal", "CODPOSTAL", 8);
        foto_ = imagen(f, QStringLiteral("Ruta de Foto"), "Edrutafoto", "BtnArchivo", "imgfoto", "lfoto",
                       QStringLiteral("E S P A C I O\nF O T O"), QStringLiteral("Abrir Archivo de Foto"));
        firma_ = imagen(f, QStringLiteral("Ruta de Firma"), "Edrutafirma", "BtnFirma", "imgfirma", "lfirma",
                        QStringLiteral("E S P A C I O\nF I R M A"), QStringLiteral("Abrir Archivo de Firma"));
        enlazado(f, QStringLiteral("Establecimiento"), "DBEstablecimiento", "ESTABLECIMIENTO", 80);
        zona1_ = campoCodigo(p_, f, QStringLiteral("Zona "), {"EdZona1", "BtnZona1", "LbNomZona1", 6},
                             {.elegir = catalogoEn<TZonas>("ZONAS"),
                              .nombre = nombrePorCodigo("ZONAS", "NOMBRE"),
                              .permitido = [] { return !zonaFija(); }});
        clasificacion_ = campoCodigo(p_, f, QString::fromUtf8("Clasificación "),
                                     {"EdClasificacion", "BtnClasificacion", "LbNomClasificacion", 8},
                                     {.elegir = catalogoEn<TClasificacion>("CLASIFICA"),
                                      .nombre = nombrePorCodigo("CLASIFICA", "NOMBRE")});
        auto* obs = nuevo<ui::DBMemo>(w, "DBObservaciones");
        obs->setField(&terceros(), QStringLiteral("OBSERV"));
        obs->setMaximumHeight(48);
        f->addRow(QStringLiteral("Observaciones"), obs);
        enlazado(f, QStringLiteral("Matricula Mercantil"), "DBMatriculaMercantil", "MATRICULAMERCANTIL", 0);
        auto* fila = new QHBoxLayout;
        responsabilidades_ = enlazado(f, QString(), "DBResponsabilidadFiscal", "RESPONSABILIDADES", 0);
        fila->addWidget(responsabilidades_);
        QToolButton* btn = botonPlano(w, "BtnRespFiscal", QStringLiteral("…"), QStringLiteral("Buscar (Espacio)"));
        fila->addWidget(btn);
        f->addRow(QStringLiteral("Responsabilidades Fiscales"), fila);
        QObject::connect(btn, &QToolButton::clicked, &p_, [this] { BaseForm::seguro([this] { BtnRespFiscalClick(); }); });
        p_.campoDeCodigo(responsabilidades_, [this] { BaseForm::seguro([this] { BtnRespFiscalClick(); }); }, [] {});

        auto* grupo = nuevo<QGroupBox>(w, "GbTipoTercero");
        grupo->setTitle(QStringLiteral(" Tipo de Tercero "));
        auto* rejilla = new QGridLayout(grupo);
        int i = 0;
        for (const auto& r : kRoles) {
            auto* c = nuevo<ui::DBCheckBox>(grupo, r[0]);
            c->setText(QString::fromUtf8(r[2]));
            c->setField(&terceros(), QString::fromLatin1(r[1]));
            c->setValues(QStringLiteral("S"), QStringLiteral("N"));
            rejilla->addWidget(c, i / 5, i % 5);
            roles_.push_back(c);
            ++i;
        }
        f->addRow(grupo);
        for (const auto& [nombre, columna, texto] :
             {std::tuple{"DBCkPEP", "PEP", "Persona Expuesta Públicamente (PEP)"},
              std::tuple{"DbchkCIFIN", "CIFIN", "Autorización para Reportar a CIFIN"}}) {
            auto* c = nuevo<ui::DBCheckBox>(w, nombre);
            c->setText(QString::fromUtf8(texto));
            c->setField(&terceros(), QString::fromLatin1(columna));
            c->setValues(QStringLiteral("S"), QStringLiteral("N"));
            f->addRow(c);
            roles_.push_back(c);
        }
        // "Mesa" and "Mostrador" are never both ticked by a click
        auto* mesa = p_.findChild<QCheckBox*>(QStringLiteral("DBChkMesa"));
        auto* mostrador = p_.findChild<QCheckBox*>(QStringLiteral("DBChkMostrador"));
        QObject::connect(mesa, &QCheckBox::clicked, &p_, [mesa, mostrador] {
            if (mostrador->isChecked()) mostrador->setChecked(!mesa->isChecked());
        });
        QObject::connect(mostrador, &QCheckBox::clicked, &p_, [mesa, mostrador] {
            if (mesa->isChecked()) mesa->setChecked(!mostrador->isChecked());
        });
        if (portal()) ciudad_.edit->setReadOnly(true);
    }

    struct Imagen {
        QLineEdit* ruta;
        QLabel* marco;
        QLabel* espacio;
    };
    Imagen imagen(QFormLayout* f, const QString& titulo, const char* nombre, const char* boton, const char* marco,
                  const char* espacio, const QString& texto, const QString& tituloDialogo)
    {
        QWidget* w = f->parentWidget();
        auto* fila = new QHBoxLayout;
        Imagen im{nuevo<QLineEdit>(w, nombre), nuevo<QLabel>(w, marco), nuevo<QLabel>(w, espacio)};
        planos_.push_back(im.ruta);
        QToolButton* b = botonPlano(w, boton, QStringLiteral("…"), tituloDialogo);
        im.marco->setFixedSize(90, 90);
        im.marco->setScaledContents(true);
        im.espacio->setText(texto);
        im.espacio->setAlignment(Qt::AlignCenter);
        fila->addWidget(im.ruta, 1);
        fila->addWidget(b);
        fila->addWidget(im.marco);
        fila->addWidget(im.espacio);
        f->addRow(titulo, fila);
        QObject::connect(b, &QToolButton::clicked, &p_, [this, im, tituloDialogo] {
            BaseForm::seguro([this, im, tituloDialogo] { elegirImagen(im, tituloDialogo); });
        });
        p_.alDejar(im.ruta, [im] { BaseForm::seguro([im] { rutaExit(im); }); });
        return im;
    }

    // The file dialog starts at the path's file, else in the user's folder; the process's
    // current folder is left alone.
    void elegirImagen(const Imagen& im, const QString& titulo)
    {
        if (!p_.editando()) return;
        const QString ruta = im.ruta->text().trimmed();
        const QString inicio = ruta.isEmpty() ? QDir::homePath() : QFileInfo(ruta).absoluteFilePath();
        if (const std::optional<QString> elegida = elegirArchivoImagen()(titulo, inicio, kFiltroImagen))
            im.ruta->setText(*elegida);
        rutaExit(im);
        BaseForm::enfocar(im.ruta);
    }

    static void rutaExit(const Imagen& im)
    {
        const QString ruta = im.ruta->text();
        if (!ruta.trimmed().isEmpty() && !extensionImagenAceptada(ruta))
            ui::dialogs().message(QString::fromUtf8("Las imagenes deben ser de extensión .JPG o .BMP "));
        mostrarImagen(im);
    }

    static void mostrarImagen(const Imagen& im)
    {
        const ImagenTercero cargada = cargarImagenTercero(im.ruta->text().trimmed());
        if (cargada.imagen.isNull()) {
            im.marco->clear();
            im.espacio->show();
        } else {
            im.marco->setPixmap(QPixmap::fromImage(cargada.imagen));
            im.espacio->hide();
        }
    }

    void mostrarImagenes()
    {
        mostrarImagen(foto_);
        mostrarImagen(firma_);
    }

    static bool zonaFija()
    {
        return SettingsStore::LeeVar(QStringLiteral("GZONAFIJA")) == QLatin1String("S") &&
               !Permissions::Permiso(QStringLiteral("XB4"), false);
    }

    // The picker of a city: the cities catalogue, or the web service's list in portal mode.
    static std::function<std::optional<QString>(const QString&)> elegirCiudad()
    {
        return [](const QString& codigo) -> std::optional<QString> {
            if (!portal()) return catalogoEn<TCiudane>("CIUDANE")(codigo);
            ServiceCities::GetCiudades();
            return GlobalC().gexporta;
        };
    }

    // Leaving the city: its name, CIUDAD and DEPARTAMENTO (and in portal mode CODPOSTAL,
    // when the code fits the column's six characters).
    void edciudadExit()
    {
        if (!p_.editando()) return;
        data::Dataset& ds = terceros();
        const QString codigo = ciudad_.edit->text().trimmed();
        QString nombre;
        QString departamento;
        if (portal()) {
            const auto s = codigo.isEmpty() ? std::nullopt : ServiceCities::ciudadServicio(codigo);
            if (s) {
                nombre = s->nombre;
                departamento = s->departamento;
            }
            const QString postal = s ? s->codigo : QString();
            if (postal.size() <= 6) ds.field(QStringLiteral("CODPOSTAL")).setValue(postal);
        } else {
            nombre = RecordWriter::Lockup(codigo, QStringLiteral("CIUDANE"), QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"));
            departamento = RecordWriter::Lockup(codigo, QStringLiteral("CIUDANE"), QStringLiteral("CODIGO"),
                                                QStringLiteral("DEPARTAMENTO"));
        }
        ciudad_.etiqueta->setText(nombre);
        ds.field(QStringLiteral("CIUDAD")).setValue(nombre);
        ds.field(QStringLiteral("DEPARTAMENTO")).setValue(departamento);
    }

    void EdCiudadLaboraExit()
    {
        if (!p_.editando()) return;
        const QString codigo = ciudadLabora_.edit->text().trimmed();
        if (portal()) {
            const auto s = codigo.isEmpty() ? std::nullopt : ServiceCities::ciudadServicio(codigo);
            ciudadLabora_.etiqueta->setText(s ? s->nombre : QString());
            return;
        }
        ciudadLabora_.etiqueta->setText(
            RecordWriter::Lockup(codigo, QStringLiteral("CIUDANE"), QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")));
        terceros().field(QStringLiteral("DEPARTAMENTO")).setValue(RecordWriter::Lockup(
            codigo, QStringLiteral("CIUDANE"), QStringLiteral("CODIGO"), QStringLiteral("DEPARTAMENTO")));
    }

    void BtnRespFiscalClick()
    {
        if (!p_.editando()) return;
        const QString actual = responsabilidades_->text();
        const QString elegido = TSelecResponsabilidades::elegir(actual);
        if (elegido != actual) terceros().field(QStringLiteral("RESPONSABILIDADES")).setValue(elegido);
    }

    // --- Datos Adicionales ------------------------------------------------------------------

    void construirAdicionales()
    {
        QFormLayout* f = forma(TTerceros::DatosAdicionales);
        enlazado(f, QString::fromUtf8("Dirección 2"), "DBDireccion2", "DIRECC2", 0);
        enlazado(f, QString::fromUtf8("Teléfono 2"), "DBTelefono2", "TELEF2", 0);
        zona2_ = campoCodigo(p_, f, QStringLiteral("Zona 2"), {"EdZona2", "BtnZona2", "LbNomZona2", 6},
                             {.elegir = catalogoEn<TZonas>("ZONAS"), .nombre = nombrePorCodigo("ZONAS", "NOMBRE")});
        QStringList empresas;
        for (const char* e : kTiposEmpresa) empresas << QString::fromLatin1(e);
        tipoEmpresa_ = lista(f, QStringLiteral("Tipo Empresa"), "CmbTipEmp", empresas);
        plano(f, QStringLiteral("Empresa"), "EdNomEmpresa");
        const ReglasCampoCodigo empresa{.elegir = catalogoEn<TEmpComunica>("EMPCOMUNICA"),
                                        .nombre = nombrePorCodigo("EMPCOMUNICA", "NOMBRE")};
        empBeeper_ = campoCodigo(p_, f, QStringLiteral("Emp. Celular Empresa"),
                                 {"EdEmpBeeper", "BtnEmpBeeper", "LbNomEmpBeeper", 6}, empresa);
        empCelular_ = campoCodigo(p_, f, QStringLiteral("Emp. Celular Personal"),
                                  {"EdEmpCelular", "BtnEmpCelular", "LbNomEmpCelular", 6}, empresa);
        barrio_ = campoCodigo(p_, f, QStringLiteral("Barrio"), {"EdBarrio", "BtnBarrio", "LbNomBarrio", 6},
                              {.elegir = [](const QString&) { return instalado(dialogosTerceros().elegirBarrio); },
                               .nombre = nombrePorCodigo("BARRIOIN", "NOMBRE")});
        plano(f, QStringLiteral("Camara de Comercio"), "EdCamaraComercio");
        ocupacion_ = campoCodigo(p_, f, QString::fromUtf8("Ocupación"), {"Edocupa", "BtnOcupaciones", "lblocupa", 0, false},
                                 {.elegir = catalogoEn<TOcupacion>("OCUPACION", true),
                                  .nombre = nombrePorCodigo("OCUPACION", "DESCRIPCION"),
                                  .alSalir = [this] { vaciarLlave(ocupacion_, "OCUPID"); }});
        ruta_ = campoCodigo(p_, f, QStringLiteral("Ruta"), {"EdRuta", "BtnRuta", "lblRuta", 0, false},
                            {.elegir = catalogoEn<TRutas>("RUTAS", true),
                             .nombre = nombrePorCodigo("RUTAS", "NOMBRE"),
                             .alSalir = [this] { vaciarLlave(ruta_, "RUTASID"); }});
        enlazado(f, QStringLiteral("Celular Empresa"), "DBBeeper", "BEEPER", 8);
        enlazado(f, QStringLiteral("Celular Personal"), "DBCelular", "CELULAR", 9);
        plano(f, QString::fromUtf8("Salario Básico"), "EdSalario", 14);
        plano(f, QStringLiteral("Aporte (%)"), "Edaporte", 5);
        enlazado(f, QString::fromUtf8("Fecha Afiliación"), "DBFecAfilia", "FECAFILIA", 11);
        fecha(f, QStringLiteral("Fecha Ingreso"), "DBFecIniCert");
        fecha(f, QStringLiteral("Fecha Retiro"), "DBFecFinCert");
        enlazado(f, QStringLiteral("Nit Tercero Oficial"), "DBNitTriOfi", "NITTRIOFI", 7, false);
        email_ = enlazado(f, QStringLiteral("E-Mail"), "DBEmail", "EMAIL", 200, false);
        p_.alDejar(email_, [this] { BaseForm::seguro([this] { DBEmailExit(); }); });
        enlazado(f, QStringLiteral("E-Mail Empresa"), "DBEmailEmp", "EMAILEMP", 60, false);
        enlazado(f, QString::fromUtf8("Fecha de Constitución Legal"), "DBConsLegal", "FECLEGAL", 11);
        enlazado(f, QStringLiteral("Pagina Web"), "DBPagWeb", "PAGWEB", 7, false);
        ciudadLabora_ = campoCodigo(p_, f, QStringLiteral("Ciudad"), {"EdCiudadLabora", "BtnCiuda", "LbNombreC", 8},
                                    {.elegir = elegirCiudad(), .alSalir = [this] { EdCiudadLaboraExit(); }});
        if (portal()) ciudadLabora_.edit->setReadOnly(true);
        f->addRow(QString(), enlazado(f, QString(), "DBDep", "DEPARTAMENTO", 8));
        enlazado(f, QStringLiteral("Codigo Regional"), "DBCODIGOREGIONAL", "CODIGOREGIONAL", 8);
        auto* pago = nuevo<QGroupBox>(f->parentWidget(), "GbPagoLinea");
        pago->setTitle(QString::fromUtf8("Pago en Línea Bancolombia"));
        auto* fp = new QFormLayout(pago);
        banco_ = campoCodigo(p_, fp, QStringLiteral("Banco"), {"EdBanco", "BtnBanco", nullptr, 6},
                             {.elegir = [](const QString&) { return instalado(dialogosTerceros().elegirBanco); },
                              .enCualquierEstado = true});
        enlazado(fp, QString::fromUtf8("Número de Cuenta"), "DBNumCue", "NUMCUE", 17, false);
        tipoCuenta_ = lista(fp, QStringLiteral("Tipo de Cuenta"), "CmbTipCue", {QStringLiteral("Ahorros"), QStringLiteral("Corriente")});
        f->addRow(pago);
        auto* oficial = nuevo<QGroupBox>(f->parentWidget(), "GbSectorOficial");
        oficial->setTitle(QStringLiteral("Sector Oficial "));
        auto* fo = new QFormLayout(oficial);
        enlazado(fo, QString::fromUtf8("Código Entidad Recíproca"), "EdCodRecip", "CODRECIP", 10, false);
        enlazado(fo, QStringLiteral("Porcentaje Participación"), "DBPorcRecip", "PORCRECIP", 7, false);
        oficial->hide();
        f->addRow(oficial);
        facturaElec_ = nuevo<QCheckBox>(f->parentWidget(), "chkFacturaElec");
        facturaElec_->setText(QStringLiteral("Envio de Factura Electronica a Correo"));
        facturaElec_->hide();
        f->addRow(facturaElec_);
    }

    static std::optional<QString> instalado(const std::function<std::optional<QString>()>& picker)
    {
        if (!picker) return std::nullopt;
        return picker();
    }

    // An empty code field empties its key in the row while editing.
    void vaciarLlave(const CampoCodigo& c, const char* columna)
    {
        if (p_.editando() && c.edit->text().trimmed().isEmpty())
            terceros().field(QString::fromLatin1(columna)).setValue(db::Value());
    }

    void DBEmailExit()
    {
        const QString texto = email_->text();
        if (texto.indexOf(QLatin1Char('@')) >= 1 && texto.contains(QLatin1Char('.'))) return;
        if (SettingsStore::LeeVar(QStringLiteral("GCHKOBLIMAILTER")) != QLatin1String("S")) return;
        ui::dialogs().warning(QStringLiteral("Debe Digitar una Cuenta de Correo Al Cliente!!"));
        BaseForm::enfocar(email_);
    }

    // --- Enter chains ------------------------------------------------------------------------

    QWidget* control(const char* nombre) const { return p_.findChild<QWidget*>(QString::fromLatin1(nombre)); }
    std::vector<QWidget*> controles(std::initializer_list<const char*> nombres) const { return p_.controles(nombres); }
    void irA(int pagina, const char* nombre) { p_.irA(pagina, nombre); }

    void encadenar()
    {
        p_.encadenar(controles({"DBRepresentante", "DBNITRepresentante", "cmbTipoDocRLegal", "DBDireccion1", "edciudad",
                                "DBCiudad", "DBTelefono1", "DBCodPostal", "Edrutafoto", "Edrutafirma",
                                "DBEstablecimiento", "EdZona1", "EdClasificacion"}),
                     [this] { BaseForm::enfocar(control("DBObservaciones")); });
        p_.encadenarMemo(p_.findChild<QPlainTextEdit*>(QStringLiteral("DBObservaciones")), control("DBMatriculaMercantil"));
        p_.encadenar(controles({"DBMatriculaMercantil", "DBResponsabilidadFiscal", "DBCkCliente", "DBCkCobrador",
                                "DBCkProveedor", "DBCkVendedor", "DBckempleado", "DBCkfiador", "DBChkMesa",
                                "DBChkMostrador", "DBChkInq", "DBChkPropiInm", "DBCkotro", "DBChksocio", "BDChkAsociado",
                                "DBCONTRATISTA", "DBCkPEP", "DbchkCIFIN"}),
                     [this] { irA(TTerceros::DatosAdicionales, "DBDireccion2"); });
        p_.encadenar(controles({"DBDepartamento", "DBTelefono1"}));
        p_.encadenar(controles({"DBENTIDADESTADO", "DBCkPEP"}));
        p_.encadenar(controles({"DBDireccion2", "DBTelefono2", "EdZona2", "CmbTipEmp", "EdBarrio", "EdCamaraComercio",
                                "Edocupa", "EdRuta", "DBBeeper", "DBCelular", "EdSalario", "Edaporte", "DBFecAfilia",
                                "DBFecIniCert", "DBFecFinCert", "DBNitTriOfi", "DBEmail", "DBEmailEmp", "DBConsLegal",
                                "DBPagWeb", "EdCiudadLabora", "DBCODIGOREGIONAL"}),
                     [this] {
                         if (p_.PgTerceros->isTabVisible(TTerceros::Contabilidad)) irA(TTerceros::Contabilidad, "Edctacli");
                     });
        p_.encadenar(controles({"DBDep", "DBCODIGOREGIONAL"}));
        p_.encadenar(controles({"chkFacturaElec", "EdEmpBeeper", "EdEmpCelular", "EdNomEmpresa", "EdBanco", "CmbTipCue",
                                "DBNumCue"}),
                     [this] { p_.siguientePestana(TTerceros::DatosAdicionales); });
    }

    // --- Hooks --------------------------------------------------------------------------------

    void limpiar()
    {
        for (CampoCodigo* c : {&ciudad_, &zona1_, &clasificacion_, &zona2_, &empBeeper_, &empCelular_, &barrio_,
                               &ocupacion_, &ruta_, &ciudadLabora_, &banco_})
            limpiarCampo(*c);
        for (QLineEdit* e : planos_) e->clear();
        tipoEmpresa_->setCurrentIndex(-1);
        tipoCuenta_->setCurrentIndex(-1);
        facturaElec_->setChecked(false);
        mostrarImagenes();
    }

    void alInsertar(const ValoresNuevoTercero& v)
    {
        facturaElec_->setChecked(false);
        for (const auto& [campo, valor] : {std::pair{&ciudad_, &v.ciudad}, std::pair{&clasificacion_, &v.clasificacion},
                                           std::pair{&zona1_, &v.zona}}) {
            campo->edit->setText(valor->codigo);
            campo->etiqueta->setText(valor->nombre);
        }
    }

    void habilitar(bool editando, bool permiso)
    {
        for (QCheckBox* c : roles_) c->setEnabled(editando && permiso);
        facturaElec_->setEnabled(editando);
        zona1_.edit->setReadOnly(zonaFija());
        if (!editando) return;
        const QString tipo = terceros().field(QStringLiteral("TIPODOCRLEGAL")).asString().trimmed();
        for (int i = 0; i < int(std::size(kTiposDocRLegal)); ++i)
            if (tipo == QLatin1String(kTiposDocRLegal[i][1])) tipoDocRLegal_->setCurrentIndex(i);
    }

    TTerceros& p_;
    CampoCodigo ciudad_, zona1_, clasificacion_, zona2_, empBeeper_, empCelular_, barrio_, ocupacion_, ruta_,
        ciudadLabora_, banco_;
    Imagen foto_{}, firma_{};
    QComboBox* tipoDocRLegal_ = nullptr;
    QComboBox* tipoEmpresa_ = nullptr;
    QComboBox* tipoCuenta_ = nullptr;
    QCheckBox* facturaElec_ = nullptr;
    ui::DBEdit* departamento_ = nullptr;
    ui::DBEdit* nombreCiudad_ = nullptr;
    ui::DBEdit* codPostal_ = nullptr;
    ui::DBEdit* responsabilidades_ = nullptr;
    ui::DBEdit* email_ = nullptr;
    std::vector<QCheckBox*> roles_;
    std::vector<QLineEdit*> planos_;
};

}  // namespace

ElegirArchivoImagen& elegirArchivoImagen()
{
    static ElegirArchivoImagen elegir = [](const QString& titulo, const QString& inicio,
                                           const QString& filtro) -> std::optional<QString> {
        const QString ruta = QFileDialog::getOpenFileName(nullptr, titulo, inicio, filtro);
        if (ruta.isEmpty()) return std::nullopt;
        return ruta;
    };
    return elegir;
}

void agregarPestanasGenerales(TTerceros& pantalla)
{
    // the tabs live as long as the screen
    auto* pestanas = new Pestanas(pantalla);
    QObject::connect(&pantalla, &QObject::destroyed, [pestanas] { delete pestanas; });
    pestanas->construir();
}

}  // namespace qor
