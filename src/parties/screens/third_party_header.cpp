#include "parties/screens/third_party_header.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "core/forms/form_controls.h"
#include "core/services/record_writer.h"
#include "core/services/service_cities.h"
#include "core/services/settings_store.h"
#include "core/services/tax_id_check_digit.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/api/health_user_lookup.h"
#include "parties/api/identification_types.h"
#include "parties/api/third_party_dialogs.h"
#include "parties/api/third_party_windows.h"
#include "parties/buyer_lookup.h"
#include "parties/identification_header.h"
#include "parties/screens/third_parties_screen.h"
#include "parties/screens/third_party_activation_dialog.h"
#include "parties/screens/third_party_tab.h"
#include "parties/third_party_cities.h"
#include "parties/third_party_save_checks.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

data::Dataset& terceros()
{
    return DatosF().TTerceros;
}

bool activa(const QString& variable)
{
    return SettingsStore::LeeVar(variable) == QLatin1String("S");
}

QString texto(const char* columna)
{
    return terceros().field(QString::fromLatin1(columna)).asString().trimmed();
}

// A double click on the widget runs the handler instead of reaching the widget.
class DobleClic : public QObject {
public:
    DobleClic(QWidget* w, std::function<void()> manejador) : QObject(w), manejador_(std::move(manejador))
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonDblClick) return false;
        BaseForm::seguro(manejador_);
        return true;
    }

private:
    std::function<void()> manejador_;
};

bool esLetra(const QKeyEvent* e)
{
    return !e->text().isEmpty() && e->text().at(0).isLetter();
}

bool apostrofoOComa(const QKeyEvent* e)
{
    return e->text() == QLatin1String("'") || e->text() == QLatin1String(",");
}

class Encabezado {
public:
    explicit Encabezado(TTerceros& p) : p_(p) {}

    void construir()
    {
        auto* forma = static_cast<QFormLayout*>(p_.pnFicha->layout());
        QWidget* w = p_.pnFicha;
        // the dates, the inactive mark and the card reader above the code
        auto* fechas = new QHBoxLayout;
        creacion_ = enlazado(w, "DBFechaCreacion", "FECHCREAC", 10);
        fechas->addWidget(creacion_);
        fechas->addWidget(new QLabel(QString::fromUtf8("Fecha Actualización"), w));
        actualizacion_ = enlazado(w, "DBFechaAct", "FECHACT", 10);
        fechas->addWidget(actualizacion_);
        inactivo_ = nuevo<QCheckBox>(w, "chkinactivo");
        inactivo_->setText(QStringLiteral("Inactivo"));
        fechas->addWidget(inactivo_);
        cedula_ = nuevo<QPushButton>(w, "btncedula");
        cedula_->setText(QString::fromUtf8("Cédula"));
        fechas->addWidget(cedula_);
        fechas->addStretch(1);
        forma->insertRow(filaDe(forma, p_.EdCampo1), QString::fromUtf8("Fecha Creación"), fechas);

        // the legal nature below the code
        auto* naturaleza = new QHBoxLayout;
        naturaleza_ = nuevo<QComboBox>(w, "CBoxNaturaleza");
        naturaleza_->addItems({QStringLiteral("NATURAL"), QString::fromUtf8("JURÍDICA")});
        naturaleza->addWidget(naturaleza_);
        for (auto [caja, nombre, titulo] : {std::tuple{&privada_, "chkprivada", "Privada"},
                                            std::tuple{&mixta_, "chkmixta", "Mixta"},
                                            std::tuple{&publica_, "chkPublica", "Pública"}}) {
            *caja = nuevo<QCheckBox>(w, nombre);
            (*caja)->setText(QString::fromUtf8(titulo));
            (*caja)->hide();
            naturaleza->addWidget(*caja);
        }
        naturaleza->addStretch(1);
        forma->insertRow(filaDe(forma, p_.EdCampo1) + 1, QString::fromUtf8("Naturaleza Jurídica"), naturaleza);

        // the place and date of issue below the number
        auto* expedicion = new QHBoxLayout;
        expedicion->addWidget(enlazado(w, "DBciudadexp", "CIUDADREXP", 20));
        expedicion->addWidget(new QLabel(QString::fromUtf8("Fecha de Expedición"), w));
        expedicion->addWidget(enlazado(w, "Dbfechaexp", "FECHAEXP", 10));
        expedicion->addStretch(1);
        forma->insertRow(filaDe(forma, p_.DBNitTri) + 1, QStringLiteral("Expedida en"), expedicion);

        // the tax name or the name parts below the name
        tributario_ = enlazado(w, "DBnomtributario", "NOMREGTRI", 80);
        enMayusculas(tributario_);
        forma->insertRow(filaDe(forma, p_.DBNombre) + 1, QStringLiteral("Nombre Tributario"), tributario_);
        auto* partes = new QHBoxLayout;
        for (auto [e, nombre, columna] : {std::tuple{&apellido1_, "primerApellido", "APELLIDO1"},
                                          std::tuple{&apellido2_, "segundoApellido", "APELLIDO2"},
                                          std::tuple{&nombre1_, "primerNombre", "NOMBRE1"},
                                          std::tuple{&nombre2_, "segundoNombre", "NOMBRE2"}}) {
            *e = enlazado(w, nombre, columna, 15);
            enMayusculas(*e);
            if (*e == nombre1_) partes->addWidget(new QLabel(QStringLiteral("Nombres"), w));
            partes->addWidget(*e);
        }
        forma->insertRow(filaDe(forma, tributario_) + 1, QStringLiteral("Apellidos"), partes);

        conectar();
        encadenar();
        p_.registrarPestana({.alInsertar = [this](const ValoresNuevoTercero&) { alInsertar(); },
                             .mostrar = [this] { disposicion(); },
                             .habilitar = [this](bool editando, bool) { habilitar(editando); },
                             .alGuardar = [this](EntradaGuardadoTercero& e) { alGuardar(e); }});
    }

private:
    static int filaDe(QFormLayout* forma, QWidget* w)
    {
        int fila = -1;
        QFormLayout::ItemRole rol;
        forma->getWidgetPosition(w, &fila, &rol);
        if (fila < 0) {
            // the widget stands inside a row's layout
            for (int i = 0; i < forma->rowCount(); ++i)
                if (QLayoutItem* it = forma->itemAt(i, QFormLayout::FieldRole); it && it->layout() &&
                                                                             it->layout()->indexOf(w) >= 0)
                    return i;
        }
        return fila;
    }
    ui::DBEdit* enlazado(QWidget* w, const char* nombre, const char* columna, int caracteres)
    {
        auto* e = nuevo<ui::DBEdit>(w, nombre);
        e->setField(&terceros(), QString::fromLatin1(columna));
        anchoMinimo(e, caracteres);
        return e;
    }

    void conectar()
    {
        QObject::connect(naturaleza_, &QComboBox::currentIndexChanged, &p_,
                         [this] { BaseForm::seguro([this] { CBoxNaturalezaChange(); }); });
        p_.alDejar(naturaleza_, [this] { BaseForm::seguro([this] { if (p_.editando()) disposicion(); }); });
        for (QCheckBox* c : {privada_, mixta_, publica_})
            QObject::connect(c, &QCheckBox::clicked, &p_, [this, c](bool marcada) {
                if (marcada)
                    for (QCheckBox* otra : {privada_, mixta_, publica_})
                        if (otra != c) otra->setChecked(false);
            });
        p_.alDejar(p_.EdCampo1, [this] { BaseForm::seguro([this] { EdCampo1Exit(); }); });
        p_.alDejar(p_.cmbTipoDoc, [this] { BaseForm::seguro([this] { CBoxTipoExit(); }); });
        p_.alDejar(p_.DBNitTri, [this] { BaseForm::seguro([this] { DBNitTriExit(); }); });
        p_.alDejar(p_.DBNombre, [this] { BaseForm::seguro([this] { DBNombreExit(); }); });
        QObject::connect(inactivo_, &QCheckBox::clicked, &p_, [this] { BaseForm::seguro([this] { chkinactivoClick(); }); });
        QObject::connect(cedula_, &QPushButton::clicked, &p_, [this] { BaseForm::seguro([this] { btncedulaClick(); }); });
        for (auto [fecha, columna] : {std::pair{creacion_, "FECHCREAC"}, std::pair{actualizacion_, "FECHACT"}})
            new DobleClic(fecha, [this, columna] { fechaDeHoy(columna); });
        // the code drops apostrophes and commas by itself (the catalogue base)
        for (QWidget* w : {static_cast<QWidget*>(p_.DBNitTri), static_cast<QWidget*>(p_.DBNombre),
                           static_cast<QWidget*>(tributario_)})
            p_.alTeclearControl(w, [](QKeyEvent* e) { return apostrofoOComa(e); });
        p_.alTeclearControl(p_.DBNitTri,
                            [](QKeyEvent* e) { return esLetra(e) && activa(QStringLiteral("GVALNIT")); });
    }

    void fechaDeHoy(const char* columna)
    {
        if (!p_.editando()) return;
        terceros().field(QString::fromLatin1(columna)).setValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
    }

    // --- Enter chain --------------------------------------------------------------------------

    QWidget* control(const char* nombre) const { return p_.findChild<QWidget*>(QString::fromLatin1(nombre)); }
    bool visible(const QWidget* w) const { return w->isVisibleTo(p_.pnFicha); }

    // Enter moves along the header; from the last name part or the tax name to the first
    // field of the tab showing. The header's own fields leave Enter to this chain.
    void encadenar()
    {
        p_.teclasCampos.remove(Qt::Key_Return);
        p_.teclasCampos.remove(Qt::Key_Enter);
        const auto paso = [this](QWidget* desde, std::function<QWidget*()> hacia) {
            p_.encadenar({desde}, [hacia] {
                if (QWidget* w = hacia()) BaseForm::enfocar(w);
            });
        };
        const auto a = [](QWidget* w) { return [w] { return w; }; };
        paso(creacion_, [this] { return visible(actualizacion_) ? actualizacion_ : static_cast<QWidget*>(p_.EdCampo1); });
        paso(actualizacion_, a(p_.EdCampo1));
        paso(p_.EdCampo1, a(naturaleza_));
        paso(naturaleza_, [this]() -> QWidget* {
            if (!p_.editando()) return nullptr;
            return visible(privada_) ? static_cast<QWidget*>(privada_) : p_.cmbTipoDoc;
        });
        paso(privada_, a(mixta_));
        paso(mixta_, a(publica_));
        paso(publica_, a(p_.cmbTipoDoc));
        paso(p_.cmbTipoDoc, a(p_.DBNitTri));
        paso(p_.DBNitTri, a(control("DBciudadexp")));
        paso(control("DBciudadexp"), a(control("Dbfechaexp")));
        paso(control("Dbfechaexp"), a(p_.DBNombre));
        paso(p_.DBNombre,
             [this] { return tributario_->isEnabled() ? static_cast<QWidget*>(tributario_) : apellido1_; });
        paso(apellido1_, a(apellido2_));
        paso(apellido2_, a(nombre1_));
        paso(nombre1_, a(nombre2_));
        for (QWidget* w : {static_cast<QWidget*>(nombre2_), static_cast<QWidget*>(tributario_)})
            paso(w, [this] { return primeroDeLaPestana(); });
    }

    // The first field of the tab showing; none on the tabs that have no place in the chain.
    QWidget* primeroDeLaPestana() const
    {
        switch (p_.PgTerceros->currentIndex()) {
        case TTerceros::DatosGenerales: return control("DBRepresentante");
        case TTerceros::DatosAdicionales: return control("DBDireccion2");
        case TTerceros::DatosFacturacion: return control("EdVendedor1");
        case TTerceros::DatosCartera: return control("EdCobrador");
        case TTerceros::Contabilidad: return control("Edctacli");
        case TTerceros::Internet: return control("EdUrl");
        case TTerceros::Mercadeo: return control("DBFecNaci");
        default: return nullptr;
        }
    }

    // --- Layouts ----------------------------------------------------------------------------------

    bool natural() const { return activa(QStringLiteral("GNOMTER")) && naturaleza_->currentIndex() == 0; }

    // Natural person: the four name parts; otherwise the tax name.
    void disposicion()
    {
        auto* forma = static_cast<QFormLayout*>(p_.pnFicha->layout());
        const bool n = natural();
        forma->setRowVisible(tributario_, !n);
        tributario_->setEnabled(!n);
        forma->setRowVisible(filaDe(forma, apellido1_), n);
    }

    void CBoxNaturalezaChange()
    {
        if (!p_.editando()) return;
        disposicion();
        const bool juridica = !natural() && naturaleza_->currentIndex() == 1;
        for (QCheckBox* c : {privada_, mixta_, publica_}) {
            c->setVisible(juridica);
            if (!juridica) c->setChecked(false);
        }
    }

    // --- Code, type and number --------------------------------------------------------------------

    // A new record: the health user of that code when asked for, then "Datos Generales"
    // with "Cliente" ticked, the company's city and the responsibility "R-99-PN" when it exists.
    void EdCampo1Exit()
    {
        disposicion();
        if (terceros().state() != data::DatasetState::Insert) return;
        const QString codigo = p_.EdCampo1->text().trimmed();
        if (activa(QStringLiteral("GSUGTERXUSUAHOS")) && !codigo.isEmpty()) desdeUsuarioSalud(codigo);
        p_.PgTerceros->setCurrentIndex(TTerceros::DatosGenerales);
        terceros().field(QStringLiteral("CLIENTE")).setValue(QStringLiteral("S"));
        if (const auto ciudad = ThirdPartyCities::deLaEmpresa(ServiceCities::modoCiudadesServicio())) {
            mostrarCodigo("edciudad", "lbnomciudad", ciudad->codigo, ciudad->nombre);
            poner("CIUDAD", ciudad->nombre);
            poner("DEPARTAMENTO", ciudad->departamento);
        }
        const QString r99 = QStringLiteral("R-99-PN");
        if (!RecordWriter::Lockup(r99, QStringLiteral("RESPONSABILIDADFISCAL"), QStringLiteral("CODIGO"),
                                  QStringLiteral("CODIGO"))
                 .isEmpty())
            poner("RESPONSABILIDADES", r99);
    }

    // The health user whose identity card is the code fills the header and the tabs.
    void desdeUsuarioSalud(const QString& codigo)
    {
        const BuscarUsuarioSalud& buscar = buscarUsuarioSalud();
        const std::optional<UsuarioSalud> u = buscar ? buscar(codigo) : std::nullopt;
        if (!u) return;
        if (const QString letra = IdentificationHeader::letraTipoUsuarioSalud(u->tipoDoc); !letra.isEmpty()) {
            poner("TIPODOCIDEN", letra);
            p_.cmbTipoDoc->setCurrentIndex(posicionTipoDoc(letra));
        }
        ponerPartes({u->nombre1, u->nombre2, u->apellido1, u->apellido2});
        poner("NOMBRE", PartesNombre{u->nombre1, u->nombre2, u->apellido1, u->apellido2}.unidas());
        poner("DIRECC1", u->direccion);
        poner("TELEF1", u->telefono);
        poner("EMAIL", u->email);
        const auto por = [](const db::Value& llave, const char* tabla, const char* columnaLlave, const char* columna) {
            return llave.isNull() ? QString()
                                  : RecordWriter::Lockup(llave.asString(), QString::fromLatin1(tabla),
                                                         QString::fromLatin1(columnaLlave), QString::fromLatin1(columna))
                                        .trimmed();
        };
        mostrarCodigo("Edocupa", "lblocupa", por(u->ocupId, "OCUPACION", "OCUPID", "CODIGO"),
                      por(u->ocupId, "OCUPACION", "OCUPID", "DESCRIPCION"));
        const QString barrio = por(u->barrioId, "BARRIO", "BARRIOID", "CODIGO");
        mostrarCodigo("EdBarrio", "LbNomBarrio", por(barrio, "BARRIOIN", "CODIGO", "CODIGO"),
                      por(barrio, "BARRIOIN", "CODIGO", "NOMBRE"));
        mostrarCodigo("EdClasificacion", "LbNomClasificacion", por(u->clasificaId, "CLASIFICA", "CLASIFICAID", "CODIGO"),
                      por(u->clasificaId, "CLASIFICA", "CLASIFICAID", "NOMBRE"));
    }

    // A column of the row, cut to its size.
    static void poner(const char* columna, const QString& valor)
    {
        data::Field campo = terceros().field(QString::fromLatin1(columna));
        campo.setValue(campo.size() > 0 ? valor.left(campo.size()) : valor);
    }
    static void ponerPartes(const PartesNombre& p)
    {
        poner("NOMBRE1", p.nombre1);
        poner("NOMBRE2", p.nombre2);
        poner("APELLIDO1", p.apellido1);
        poner("APELLIDO2", p.apellido2);
    }
    // A code field of a tab: its code and the name on its label.
    void mostrarCodigo(const char* edit, const char* etiqueta, const QString& codigo, const QString& nombre)
    {
        if (auto* e = p_.findChild<QLineEdit*>(QString::fromLatin1(edit))) e->setText(codigo);
        if (auto* l = p_.findChild<QLabel*>(QString::fromLatin1(etiqueta))) l->setText(nombre);
    }

    QString letraTipo() const
    {
        const int i = p_.cmbTipoDoc->currentIndex();
        const auto& tipos = tiposIdentificacion();
        return i >= 0 && i < int(tipos.size()) ? tipos[std::size_t(i)].letra : texto("TIPODOCIDEN");
    }

    // A blank number takes the code (for NIT with its check digit).
    void CBoxTipoExit()
    {
        if (!p_.editando() || !texto("NITTRI").isEmpty()) return;
        const QString codigo = p_.EdCampo1->text().trimmed();
        if (codigo.isEmpty()) return;
        terceros().field(QStringLiteral("NITTRI")).setValue(IdentificationHeader::propuestaIdentificacion(letraTipo(), codigo));
    }

    void DBNitTriExit()
    {
        const QString numero = texto("NITTRI");
        const bool sinVerificar = GlobalC().gFcControl || GlobalC().gServPub;
        if (!sinVerificar && IdentificationHeader::verificaDigito(letraTipo(), numero)) {
            TaxIdCheckDigit::verificaDigitoVerif(numero);  // only warns: the save refuses it
            BaseForm::enfocar(p_.findChild<QWidget*>(QStringLiteral("DBciudadexp")));
        }
        if (!p_.editando() || !texto("EMAIL").isEmpty() || numero.isEmpty()) return;
        const bool juridica = TTerceros::fotoEdicion().registro[QStringLiteral("NATJURIDICA")] == QLatin1String("J");
        const QString codigo = codigoDocumentoAdquiriente(letraTipo(), juridica);
        const std::optional<Adquiriente> a =
            BuyerLookup::actual().consultar(codigo, numeroDocumentoAdquiriente(numero, codigo));
        if (!a || !p_.editando()) return;
        if (!a->nombre.isEmpty()) terceros().field(QStringLiteral("NOMBRE")).setValue(a->nombre.toUpper());
        if (!a->email.isEmpty()) terceros().field(QStringLiteral("EMAIL")).setValue(a->email.toUpper());
    }

    // --- Name -------------------------------------------------------------------------------------

    void DBNombreExit()
    {
        if (!p_.editando()) return;
        data::Dataset& ds = terceros();
        const QString nombre = ds.field(QStringLiteral("NOMBRE")).asString();
        if (activa(QStringLiteral("GNOMTERDUPLI")) && ds.state() == data::DatasetState::Insert &&
            !nombre.trimmed().isEmpty() && nombreRepetido(nombre)) {
            ui::dialogs().warning(QStringLiteral("El Tercero ") + nombre + QStringLiteral(" ya existe"));
            BaseForm::enfocar(tributario_->isEnabled() ? static_cast<QWidget*>(tributario_) : apellido1_);
        }
        if (activa(QStringLiteral("GNOMTER"))) {
            const PartesNombre actuales{texto("NOMBRE1"), texto("NOMBRE2"), texto("APELLIDO1"), texto("APELLIDO2")};
            if (actuales.vacias())
                ponerPartes(IdentificationHeader::dividirNombre(nombre, activa(QStringLiteral("GPRIAPELLIDOS"))));
        }
        if (texto("NOMREGTRI").isEmpty()) ds.field(QStringLiteral("NOMREGTRI")).setValue(nombre);
    }

    static bool nombreRepetido(const QString& nombre)
    {
        db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT COUNT(*) FROM TERCEROS WHERE NOMBRE = :NOMBRE"));
        q.bind(QStringLiteral("NOMBRE"), nombre).open();
        return q.field(0).asInteger() > 0;
    }

    // --- Inactive mark and card reader --------------------------------------------------------

    void chkinactivoClick()
    {
        const bool editandoExistente = terceros().active() && terceros().state() == data::DatasetState::Edit;
        if (editandoExistente) {
            if (auto c = activarTercero(QStringLiteral("ChkInactivo"))) pendiente_ = c;
        }
        inactivo_->setChecked(terceros().active() && texto("INACTIVO") == QLatin1String("S"));
        if (editandoExistente) BaseForm::enfocar(p_.EdCampo1);
    }

    void btncedulaClick()
    {
        if (!p_.editando()) return;
        const auto& leer = dialogosTerceros().leerCedula;
        if (!leer) {
            ui::dialogs().information(kVentanaNoDisponible);
            return;
        }
        leer();
        const QString u = GlobalC().gnomusuario;
        const auto valor = [&u](const char* clave) { return SettingsStore::LeeVar(QString::fromLatin1(clave) + u).trimmed(); };
        if (valor("GCONTROLPUSU") != QLatin1String("S")) return;
        data::Dataset& ds = terceros();
        QString cedula = valor("GCEDULAPUSU");
        while (cedula.startsWith(QLatin1Char('0'))) cedula.remove(0, 1);
        ds.field(QStringLiteral("NIT")).setValue(cedula);
        ds.field(QStringLiteral("NITTRI")).setValue(cedula);
        naturaleza_->setCurrentIndex(0);
        disposicion();
        const PartesNombre p{valor("GNOMBRE1PUSU"), valor("GNOMBRE2PUSU"), valor("GAPELL1PUSU"), valor("GAPELL2PUSU")};
        ponerPartes(p);
        ds.field(QStringLiteral("NOMBRE")).setValue(p.unidas());
        ds.field(QStringLiteral("TIPODOCIDEN")).setValue(QStringLiteral("C"));
        p_.cmbTipoDoc->setCurrentIndex(posicionTipoDoc(QStringLiteral("C")));
        ds.field(QStringLiteral("RH")).setValue(valor("GRHPUSU"));
        for (auto [edit, etiqueta, tabla, columna] :
             {std::tuple{"Edocupa", "lblocupa", "OCUPACION", "DESCRIPCION"},
              std::tuple{"EdClasificacion", "LbNomClasificacion", "CLASIFICA", "NOMBRE"}})
            mostrarCodigo(edit, etiqueta, QStringLiteral("00"),
                          RecordWriter::Lockup(QStringLiteral("00"), QString::fromLatin1(tabla), QStringLiteral("CODIGO"),
                                               QString::fromLatin1(columna)));
        BaseForm::enfocar(p_.findChild<QWidget*>(QStringLiteral("DBciudadexp")));
        SettingsStore::GrabaVar(QStringLiteral("GCONTROLPUSU") + u, QStringLiteral("N"));
    }

    // --- Hooks --------------------------------------------------------------------------------

    void alInsertar()
    {
        naturaleza_->setCurrentIndex(0);
        inactivo_->setChecked(false);
        pendiente_.reset();
    }

    void habilitar(bool editando)
    {
        if (!editando) pendiente_.reset();
        inactivo_->setEnabled(!(editando && terceros().state() == data::DatasetState::Insert));
        naturaleza_->setEnabled(editando);
        const bool juridica = editando && !natural() && naturaleza_->currentIndex() == 1;
        for (QCheckBox* c : {privada_, mixta_, publica_}) c->setVisible(juridica);
        disposicion();
    }

    // An activation made from the box goes with the edit's save: its history row in the
    // save's unit of work, its audit line after the edit's.
    void alGuardar(EntradaGuardadoTercero& e)
    {
        if (!pendiente_) return;
        const CambioActividad c = *pendiente_;
        e.conLaEdicion = [c](db::Transaction& tr) { ThirdPartyActivation::escribirHistoria(tr, c); };
        e.lineasTrasEdicion << ThirdPartyActivation::lineaAuditoria(c);
    }

    TTerceros& p_;
    ui::DBEdit* creacion_ = nullptr;
    ui::DBEdit* actualizacion_ = nullptr;
    QCheckBox* inactivo_ = nullptr;
    QPushButton* cedula_ = nullptr;
    QComboBox* naturaleza_ = nullptr;
    QCheckBox* privada_ = nullptr;
    QCheckBox* mixta_ = nullptr;
    QCheckBox* publica_ = nullptr;
    ui::DBEdit* tributario_ = nullptr;
    ui::DBEdit* apellido1_ = nullptr;
    ui::DBEdit* apellido2_ = nullptr;
    ui::DBEdit* nombre1_ = nullptr;
    ui::DBEdit* nombre2_ = nullptr;
    std::optional<CambioActividad> pendiente_;
};

}  // namespace

void agregarEncabezadoTercero(TTerceros& pantalla)
{
    agregarPestana<Encabezado>(pantalla);
}

}  // namespace qor
