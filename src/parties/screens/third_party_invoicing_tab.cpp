#include "parties/screens/third_party_invoicing_tab.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

#include "core/forms/form_controls.h"
#include "core/services/record_writer.h"
#include "core/services/selection_lists.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/screens/third_parties_screen.h"
#include "parties/screens/third_party_code_field.h"
#include "parties/screens/third_party_tab.h"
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

bool activa(const char* variable)
{
    return SettingsStore::LeeVar(QString::fromLatin1(variable)) == QLatin1String("S");
}

// The price lists of one side: sales lists have no module or "F", purchase lists "I".
struct ListasPrecio {
    const char* condicion;
    const char* titulo;
    const char* aviso;
    const char* columna;
};
const ListasPrecio kVentas{"(MODULO IS NULL OR MODULO = '' OR MODULO = 'F')", "Listado de Precios",
                           "¡Lista de Precios de ventas no existe!", "LISTAPRECIOID"};
const ListasPrecio kCompras{"MODULO = 'I'", "Listado de Precios Compras", "¡Lista de Precios Costos no existe!",
                            "LISTAPRECIOINV"};

std::function<std::optional<QString>(const QString&)> elegirLista(const ListasPrecio& l)
{
    return [&l](const QString&) {
        data::QueryDataset ds(DatosCAux().IBCBDActual, QString(), QStringLiteral("IBCQGeneral"));
        ds.setSql(QStringLiteral("SELECT CODIGO, DESCRIPCION FROM LISTAPRECIO WHERE %1 ORDER BY CODIGO")
                      .arg(QString::fromLatin1(l.condicion)));
        ds.open();
        return SelectionLists::SeleccionarCodigo(ds, QString::fromUtf8(l.titulo),
                                                 {{QStringLiteral("CODIGO"), QString::fromUtf8("Código"), 0},
                                                  {QStringLiteral("DESCRIPCION"), QStringLiteral("Nombre"), 0}});
    };
}

class PestanaFacturacion {
public:
    explicit PestanaFacturacion(TTerceros& p) : p_(p) {}

    void construir()
    {
        QWidget* pagina = p_.paginas[TTerceros::DatosFacturacion];
        auto* raiz = new QVBoxLayout(pagina);
        raiz->setContentsMargins(4, 4, 4, 4);
        construirAsociados(raiz);
        construirPorcentajes(raiz);
        construirListas(raiz);
        construirUltimos(raiz);
        raiz->addStretch(1);
        encadenar();
        p_.registrarPestana({.limpiar = [this] { limpiar(); },
                             .alInsertar = [this](const ValoresNuevoTercero&) { alInsertar(); },
                             .mostrar = [this] { mostrar(); },
                             .activar = [this] { activar(); }});
    }

private:
    CampoCodigo tercero(QFormLayout* f, const char* titulo, const NombresCampoCodigo& n, std::function<void()> salir = {})
    {
        CampoCodigo c = campoCodigo(p_, f, QString::fromUtf8(titulo), n,
                                    {.elegir = elegirTercero, .nombre = nombreTercero, .alSalir = std::move(salir)});
        campos_.push_back(c);
        return c;
    }
    QLineEdit* plano(QFormLayout* f, const char* titulo, const char* nombre, const char* ayuda)
    {
        auto* e = nuevo<QLineEdit>(f->parentWidget(), nombre);
        e->setToolTip(QString::fromUtf8(ayuda));
        f->addRow(QString::fromUtf8(titulo), e);
        planos_.push_back(e);
        return e;
    }
    void enlazado(QFormLayout* f, const char* titulo, const char* nombre, const char* columna)
    {
        auto* e = nuevo<ui::DBEdit>(f->parentWidget(), nombre);
        e->setField(&terceros(), QString::fromLatin1(columna));
        e->setMaxLength(15);
        f->addRow(QString::fromUtf8(titulo), e);
    }

    void construirAsociados(QVBoxLayout* raiz)
    {
        QFormLayout* f = grupoDePestana(raiz, "GbTercerosAsociados", " Terceros Asociados al Cliente ");
        vendedor_ = tercero(f, "Vendedor", {"EdVendedor1", "btnVendedor1", "LbNomVendedor1", 0, false},
                            [this] { EdVendedor1Exit(); });
        tercero(f, "Asesor", {"EdVendedor2", "btnVendedor2", "LbNomVendedor2", 0, false});
        tercero(f, "Facturar A", {"EdEmpresa", "BtnEmpresa", "LbEmpresa", 0, false});
        tercero(f, "Conductor", {"Edconductor", "BtnConductor", "LblNomCondcutor", 0, false});
        clienteTipo_ = nuevo<QCheckBox>(f->parentWidget(), "chkclientetipo");
        clienteTipo_->setText(QStringLiteral("Cliente Tipo"));
        f->addRow(clienteTipo_);
    }

    void construirPorcentajes(QVBoxLayout* raiz)
    {
        QFormLayout* f = grupoDePestana(raiz, "PnPorcentajes", "");
        plano(f, "Cuota Moderadora %", "EdCuotaMod",
              "Porcentaje de la factura que cancelan los empleados si el Tercero es Empresa");
        tipoLista_ = plano(f, "Tipo Lista de Precios", "EdListaValArt",
                           "Lista de precios de artículos que aplica al tercero (1 a 5)");
        plano(f, "Comisión Vendedor %", "Edporcomivent", "Porcentaje comision para vendedor");
        enlazado(f, "Descuento %", "DBdescuento", "DESCUENTO");
        enlazado(f, "Descuento Pronto Pago %", "DBDescPP", "DESCPP");
    }

    // A price list in its own panel, which its setting shows or hides whole.
    QWidget* lista(QVBoxLayout* raiz, const char* panel, const char* titulo, const NombresCampoCodigo& n,
                   const ListasPrecio& l, CampoCodigo& campo)
    {
        auto* contenedor = nuevo<QWidget>(raiz->parentWidget(), panel);
        auto* f = new QFormLayout(contenedor);
        f->setContentsMargins(0, 0, 0, 0);
        raiz->addWidget(contenedor);
        campo = campoCodigo(p_, f, QString::fromUtf8(titulo), n,
                            {.elegir = elegirLista(l), .alSalir = [this, &l, &campo] { salirLista(campo, l); }});
        campos_.push_back(campo);
        return contenedor;
    }

    void construirListas(QVBoxLayout* raiz)
    {
        panelVentas_ = lista(raiz, "PnListaPre", "Lista de Precios",
                             {"EdListaPre", "btnListaPre", "lblListaPrecios", 10, false}, kVentas, listaVentas_);
        auto* ext = new QFormLayout;
        extLocal_ = nuevo<QLineEdit>(raiz->parentWidget(), "EdExtLocal");
        ext->addRow(QStringLiteral("Ext. Local"), extLocal_);
        raiz->addLayout(ext);
        p_.alDejar(extLocal_, [this] { BaseForm::seguro([this] { EdExtLocalExit(); }); });
        panelCompras_ = lista(raiz, "PnListPreComp", "Lista de Precios Compra",
                              {"edListPreComp", "btnListPreComp", "lblListPreComp", 10, false}, kCompras, listaCompras_);
    }

    void construirUltimos(QVBoxLayout* raiz)
    {
        for (const auto& panel : {std::array<const char*, 3>{"FECHULTCOM", "VRULTCOM", "NROULTCOM"},
                                  std::array<const char*, 3>{"FECHULTVEN", "VRULTVEN", "NROULTVEN"}}) {
            const bool compra = QLatin1String(panel[0]) == QLatin1String("FECHULTCOM");
            const QString cual = compra ? QStringLiteral("Compra") : QStringLiteral("Venta");
            QFormLayout* f = grupoDePestana(raiz, compra ? "PnUltCompra" : "PnUltVenta", "");
            const QString titulos[] = {QStringLiteral("Fecha Ult. "), QStringLiteral("Valor Ult. "),
                                       QStringLiteral("Nro Ult. ")};
            for (int i = 0; i < 3; ++i) {
                auto* t = new ui::DBText(f->parentWidget());
                t->setObjectName(QStringLiteral("DB") + QString::fromLatin1(panel[i]));
                t->setField(&terceros(), QString::fromLatin1(panel[i]));
                t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                f->addRow(titulos[i] + cual, t);
            }
        }
    }

    // --- Exit checks ------------------------------------------------------------------------------

    // A seller must be a third party of seller type while VALTERCVEND is on.
    void EdVendedor1Exit()
    {
        const QString nit = vendedor_.edit->text().trimmed();
        if (!activa("VALTERCVEND") || !p_.editando() || nit.isEmpty()) return;
        if (RecordWriter::Lockup(nit, QStringLiteral("TERCEROS"), QStringLiteral("NIT"), QStringLiteral("VENDED")) ==
            QLatin1String("S"))
            return;
        ui::dialogs().information(QStringLiteral("Tercero ") + vendedor_.edit->text() +
                                  QStringLiteral(" no es Tipo Vendedor!!!"));
        BaseForm::enfocar(vendedor_.edit);
    }

    void salirLista(const CampoCodigo& c, const ListasPrecio& l)
    {
        if (!p_.editando()) return;
        const QString codigo = c.edit->text().trimmed();
        db::Query q(DatosCAux().IBCBDActual,
                    QStringLiteral("SELECT LISTAPRECIOID, DESCRIPCION FROM LISTAPRECIO WHERE CODIGO = :CODIGO AND %1")
                        .arg(QString::fromLatin1(l.condicion)));
        q.bind(QStringLiteral("CODIGO"), codigo);
        q.open();
        data::Field columna = terceros().field(QString::fromLatin1(l.columna));
        if (!q.eof()) {
            c.etiqueta->setText(q.field(1).asString());
            columna.setValue(q.field(0));
        } else if (codigo.isEmpty()) {
            c.etiqueta->clear();
            columna.setValue(db::Value());
        } else {
            ui::dialogs().warning(QString::fromUtf8(l.aviso));
            c.edit->clear();
            BaseForm::enfocar(c.edit);
        }
    }

    // "Ext. Local" goes into its column when left; a text that is no number is refused
    // with a message and the column keeps its value.
    void EdExtLocalExit()
    {
        if (!p_.editando()) return;
        const QString texto = extLocal_->text().trimmed();
        data::Field columna = terceros().field(QStringLiteral("EXTLOCAL"));
        if (texto.isEmpty()) return columna.setValue(db::Value());
        bool ok = false;
        const double valor = texto.toDouble(&ok);
        if (!ok) {
            ui::dialogs().warning(QString::fromUtf8("La Ext. Local debe ser un número: \"") + texto + QStringLiteral("\""));
            BaseForm::enfocar(extLocal_);
            return;
        }
        columna.setValue(valor);
    }

    // --- Enter chain ------------------------------------------------------------------------------

    QWidget* control(const char* nombre) const { return p_.findChild<QWidget*>(QString::fromLatin1(nombre)); }
    std::vector<QWidget*> controles(std::initializer_list<const char*> nombres) const { return p_.controles(nombres); }
    void siguientePestana() { p_.siguientePestana(TTerceros::DatosFacturacion); }

    void encadenar()
    {
        p_.encadenar(controles({"EdVendedor1", "EdVendedor2", "EdEmpresa", "Edconductor", "chkclientetipo", "EdCuotaMod",
                                "EdListaValArt", "Edporcomivent", "DBdescuento", "DBDescPP"}),
                     [this] {
                         if (!panelVentas_->isHidden()) BaseForm::enfocar(listaVentas_.edit);
                         else if (p_.PgTerceros->isTabVisible(TTerceros::DatosCartera))
                             p_.irA(TTerceros::DatosCartera, "EdCobrador");
                     });
        p_.encadenar({listaVentas_.edit, extLocal_}, [this] {
            if (!panelCompras_->isHidden()) BaseForm::enfocar(listaCompras_.edit);
            else siguientePestana();
        });
        p_.encadenar({listaCompras_.edit}, [this] { siguientePestana(); });
    }

    // --- Hooks ------------------------------------------------------------------------------------

    void limpiar()
    {
        for (const CampoCodigo& c : campos_) limpiarCampo(c);
        for (QLineEdit* e : planos_) e->clear();
        extLocal_->clear();
        clienteTipo_->setChecked(false);
    }

    void alInsertar()
    {
        if (!activa("GSURGLISPREC")) return;
        tipoLista_->setText(QString::number(SettingsStore::LeeVar(QStringLiteral("GLISPRECTER")).trimmed().toInt() + 1));
    }

    // The displayed price lists' names (their codes come from the display).
    void mostrar()
    {
        for (const CampoCodigo* c : {&listaVentas_, &listaCompras_})
            c->etiqueta->setText(RecordWriter::Lockup(c->edit->text().trimmed(), QStringLiteral("LISTAPRECIO"),
                                                      QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION")));
    }

    void activar()
    {
        panelVentas_->setVisible(SettingsStore::LeeVar(QStringLiteral("GLISTAPRECIOS")) != QLatin1String("N"));
        const QString compras = SettingsStore::LeeVar(QStringLiteral("GPROVLISTPRE")).trimmed();
        panelCompras_->setVisible(!compras.isEmpty() && compras != QLatin1String("N"));
        const TGlobalC& g = GlobalC();
        tipoLista_->setEnabled(!activa("GSURGLISPREC") || g.gnomusuario == QLatin1String("ADMIN") || g.gadmin ||
                               SettingsStore::LeeVar(QStringLiteral("MODLISPRETER") + g.gnomusuario) ==
                                   QLatin1String("S"));
    }

    TTerceros& p_;
    std::vector<CampoCodigo> campos_;
    std::vector<QLineEdit*> planos_;
    CampoCodigo vendedor_, listaVentas_, listaCompras_;
    QWidget* panelVentas_ = nullptr;
    QWidget* panelCompras_ = nullptr;
    QLineEdit* tipoLista_ = nullptr;
    QLineEdit* extLocal_ = nullptr;
    QCheckBox* clienteTipo_ = nullptr;
};

}  // namespace

void agregarPestanaFacturacion(TTerceros& pantalla)
{
    agregarPestana<PestanaFacturacion>(pantalla);
}

}  // namespace qor
