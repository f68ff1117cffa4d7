#include "parties/screens/occupations_screen.h"

#include <QComboBox>

#include "items/api/datos_i.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

const QString kSexos = QStringLiteral("AFM");

data::Dataset& ocupaciones()
{
    return DatosI().TOcupacion;
}

}  // namespace

TOcupacion::TOcupacion(QWidget* parent) : CatalogoTerceros(ocupaciones(), parent)
{
    setObjectName(QStringLiteral("TOcupacion"));
    setWindowTitle(QStringLiteral("Ocupación"));
    sistema.alBorrar = QStringLiteral("Registro de Sistema. No se puede Editar ni Borrar");
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(5);
    EdDescrip = campoTexto("EdDescrip", QStringLiteral("DESCRIPCION"), QStringLiteral("Descripción"), 40);
    Cmbsexo = lista("Cmbsexo", QStringLiteral("Sexo"),
                    {QStringLiteral("Ambos"), QStringLiteral("Femenino"), QStringLiteral("Masculino")});
    Cmbsexo->setEnabled(false);
    connect(Cmbsexo, &QComboBox::activated, this, [this] { seguro([this] { CmbsexoClick(); }); });
    DBedadini = campoTexto("DBedadini", QStringLiteral("EDADINI"), QStringLiteral("Edad Inicial"), 4);
    DBedadfin = campoTexto("DBedadfin", QStringLiteral("EDADFIN"), QStringLiteral("Edad Final"), 4);
    declarar({.dataset = &ocupaciones(),
              .campoClave = QStringLiteral("CODIGO"),
              .consultaBase = QStringLiteral("SELECT * FROM OCUPACION"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Descripción"), QStringLiteral("DESCRIPCION"), true}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60},
                           {QStringLiteral("DESCRIPCION"), QStringLiteral("Descripción"), 250},
                           {QStringLiteral("SEXO"), QStringLiteral("Sexo"), 40},
                           {QStringLiteral("EDADINI"), QStringLiteral("Edad Inicial"), 80},
                           {QStringLiteral("EDADFIN"), QStringLiteral("Edad Final"), 80}},
              .campoRespuesta = QStringLiteral("CODIGO"),
              .avisoNoEncontrado = QStringLiteral("Ocupacion no Encontrado!!!")});
    cboxBuscar->setCurrentIndex(1);  // by description
    cboxBuscarClick();
}

void TOcupacion::actualizalookup()
{
    data::Dataset& ds = ocupaciones();
    if (!ds.active() || ds.isEmpty() || ds.field(QStringLiteral("OCUPID")).isNull()) return;
    const QString sexo = ds.field(QStringLiteral("SEXO")).asString().trimmed();
    if (sexo.size() == 1 && kSexos.contains(sexo)) Cmbsexo->setCurrentIndex(int(kSexos.indexOf(sexo)));
}

void TOcupacion::CmbsexoClick()
{
    if (editando() && Cmbsexo->currentIndex() >= 0)
        ocupaciones().field(QStringLiteral("SEXO")).setValue(QString(kSexos.at(Cmbsexo->currentIndex())));
}

void TOcupacion::DBNavigatorClick(data::NavButton b)
{
    CatalogoTerceros::DBNavigatorClick(b);
    Cmbsexo->setEnabled(b == data::NavButton::Insert || b == data::NavButton::Edit);
    if (b == data::NavButton::Insert) {
        Cmbsexo->setCurrentIndex(0);
        CmbsexoClick();  // a new occupation is for both sexes
    }
}

}  // namespace qor
