#include "parties/screens/cities_screen.h"

#include <QLabel>
#include <QLineEdit>

#include "core/services/record_writer.h"
#include "core/services/selection_lists.h"
#include "invoicing/api/datos_f.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

data::Dataset& ciudades()
{
    return DatosF().TCiudane;
}

}  // namespace

TCiudane::TCiudane(QWidget* parent) : CatalogoTerceros(ciudades(), parent)
{
    setObjectName(QStringLiteral("TCiudane"));
    setWindowTitle(QStringLiteral("Ciudades"));
    sistema.codigoFijo = QStringLiteral("CO");
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(8);
    EdCODMIN = campoTexto("EdCODMIN", QStringLiteral("CODMIN"), QStringLiteral("Código para Plano Min"), 8);
    DBDescripcion = campoTexto("DBDescripcion", QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 25, false);
    DBdepartamento = campoTexto("DBdepartamento", QStringLiteral("DEPARTAMENTO"), QStringLiteral("Departamento"), 40, false);
    edpais = campoCodigo("edpais", "Btnpais", "lbnompais", QStringLiteral("País"), 8, Btnpais, lbnompais,
                         [this] { BtnpaisClick(); }, [this] { edpaisExit(); });
    trasCodigo = DBDescripcion;
    alEntrar(EdCampo1, [this] {
        if (codigoActual() == QLatin1String("00") && !editando()) enfocar(DBDescripcion);
    });
    declarar({.dataset = &ciudades(),
              .campoClave = QStringLiteral("CODIGO"),
              .consultaBase = QStringLiteral("SELECT * FROM CIUDANE"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO"), false, true},
                            {QStringLiteral("Nombre"), QStringLiteral("NOMBRE"), false, true}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 80},
                           {QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 200},
                           {QStringLiteral("DEPARTAMENTO"), QStringLiteral("Departamento"), 200}},
              .campoRespuesta = QStringLiteral("CODIGO"),
              .avisoNoEncontrado = QStringLiteral("Ciudad no Encontrada!!!")});
}

void TCiudane::Act_CiudadLookup()
{
    edpais->clear();
    lbnompais->clear();
    data::Dataset& ds = ciudades();
    if (!ds.active() || ds.isEmpty() || ds.field(QStringLiteral("CIUDANEID")).isNull()) return;
    const QString paisid = ds.field(QStringLiteral("PAISID")).asString();
    edpais->setText(RecordWriter::Lockup(paisid, QStringLiteral("PAIS"), QStringLiteral("PAISID"), QStringLiteral("CODIGO")).trimmed());
    lbnompais->setText(RecordWriter::Lockup(paisid, QStringLiteral("PAIS"), QStringLiteral("PAISID"), QStringLiteral("NOMBRE")).trimmed());
}

void TCiudane::BtnpaisClick()
{
    if (!editando()) return;
    const std::optional<QString> codigo = respuestaSelector([] {
        SelectionLists::Seleccionar(QStringLiteral("PAIS"), QStringLiteral(" Paises "), QStringLiteral("CODIGO"),
                                    QStringLiteral("NOMBRE"), QStringLiteral("CODSISPRO"), QStringLiteral("Código"),
                                    QStringLiteral("Nombre"), QStringLiteral("Cod. sispro"));
    });
    if (codigo && !codigo->isEmpty()) {
        edpais->setText(codigo->trimmed());
        enfocar(edpais);
    }
    edpaisExit();
}

void TCiudane::edpaisExit()
{
    lbnompais->setText(
        RecordWriter::Lockup(edpais->text().trimmed(), QStringLiteral("PAIS"), QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")).trimmed());
}

void TCiudane::DBNavigatorClick(data::NavButton b)
{
    CatalogoTerceros::DBNavigatorClick(b);
    if (b == data::NavButton::Insert) Act_CiudadLookup();  // a new city starts without a country
}

}  // namespace qor
