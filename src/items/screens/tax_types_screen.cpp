#include "items/screens/tax_types_screen.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/services/settings_store.h"
#include "items/api/datos_i.h"
#include "items/catalogue_account_columns.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

data::Dataset& tipos()
{
    return DatosI().TTIva;
}

const QStringList kSistema{QStringLiteral("00"), QStringLiteral("EXE"), QStringLiteral("EXC")};

}  // namespace

TTipoIva::TTipoIva(QWidget* parent)
    : CatalogoConCodigos(tipos(), {.codigosSistema = kSistema}, QStringLiteral("TIPOIVA"), QStringLiteral("TIPOIVAID"),
                         columnasTipoIva(), parent)
{
    setObjectName(QStringLiteral("TTipoIva"));
    setWindowTitle(QStringLiteral("Tipos de IVA / Imp. Consumo"));
    data::Dataset& ds = tipos();
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(6);
    auto* forma = static_cast<QFormLayout*>(pnFicha->layout());
    QHBoxLayout* fila = nullptr;
    Porcentaje = edicionEnFila(pnFicha, "Porcentaje", fila);
    Porcentaje->setMaxLength(10);
    fila->addWidget(new QLabel(QStringLiteral("%"), Porcentaje->parentWidget()));
    fila->addStretch(1);
    forma->addRow(QStringLiteral("Porcentaje"), Porcentaje->parentWidget());
    agregarCampoSinFila(Porcentaje);
    trasCodigo = Porcentaje;
    const std::pair<const char*, const char*> cuentas[] = {
        {"Cuenta IVA Compras", "Edctacom"},          {"Cuenta IVA Ventas", "EdCtaVta"},
        {"Cuenta IVA Bon. Ventas", "EdCtaBon"},      {"Cuenta IVA Bon. Compras", "EdCtaBonComp"},
        {"Cuenta IVA Dev. Compras", "edCtaDevCom"},  {"Cuenta IVA Dev. Ventas", "edCtadevvta"},
        {"Cuenta IVA Bon. Dev. Compras", "EdCtaBonDevCom"}, {"Cuenta IVA Bon. Dev. Ventas", "EdCtaBonDevVta"},
        {"Cuenta IVA Exclusiones", "EdCtaIvaExc"},   {"Cuenta IVA Importación", "EdCtaIvaImp"}};
    for (const auto& [caption, control] : cuentas) {
        const QString c = QString::fromLatin1(control);
        const QByteArray boton = ("Btn" + c.mid(2)).toLatin1();
        const QByteArray etiqueta = ("LbNom" + c.mid(2)).toLatin1();
        filaCodigo(forma, QString::fromUtf8(caption), c, boton.constData(), etiqueta.constData());
    }
    DBConcTeso = campoTexto("DBConcTeso", QStringLiteral("CONVACT"), QStringLiteral("Conc. Tesoreria"), 20);
    DBobserv = campoTexto("DBobserv", QStringLiteral("OBSERVACIONES"), QStringLiteral("Observaciones"), 200, false);
    filaCodigo(forma, QStringLiteral("Concepto Cartera"), QStringLiteral("EdConceIva"), "BtnConceIva", "LbConceIva");
    trasCodigo = edicion(QStringLiteral("Edctacom"));

    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("CODIGO"),
              .consultaBase = QStringLiteral("SELECT * FROM TipoIva"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Porcentaje"), QStringLiteral("PORCIVA")}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 90},
                           {QStringLiteral("PORCIVA"), QStringLiteral("Porcentaje"), 120}},
              .permisos = {QStringLiteral("281"), QStringLiteral("282"), QStringLiteral("284")},
              .campoRespuesta = QStringLiteral("CODIGO"),
              .avisoNoEncontrado = QStringLiteral("Tipo de Iva no Encontrado!!!")});
    edicion(QStringLiteral("EdConceIva"))
        ->setEnabled(SettingsStore::LeeVar(QStringLiteral("GGENIVACONCEP")) == QLatin1String("S"));
    duena.alRefrescar(QStringLiteral("Act_CtasLookup"), [this] { Act_CtasLookup(); });
    Act_CtasLookup();
}

void TTipoIva::trasRefrescar()
{
    data::Dataset& ds = tipos();
    const bool fila = ds.active() && !ds.isEmpty() && ds.state() != data::DatasetState::Insert;
    Porcentaje->setText(fila ? ds.field(QStringLiteral("PORCIVA")).asString() : QString());
}

void TTipoIva::DBNavigatorBeforeAction(data::NavButton b)
{
    const QString codigo = EdCampo1->text().trimmed();
    if (b == data::NavButton::Delete && kSistema.contains(codigo)) {
        ui::dialogs().information(QStringLiteral("Registro de Sistema. No se puede Borrar."));
        data::silentAbort();
    }
    CatalogoConCodigos::DBNavigatorBeforeAction(b);
}

void TTipoIva::DBNavigatorClick(data::NavButton b)
{
    CatalogoConCodigos::DBNavigatorClick(b);
    Porcentaje->setReadOnly(b == data::NavButton::Edit && codigoFijo());
}

}  // namespace qor
