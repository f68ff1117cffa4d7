#include "parties/screens/zones_screen.h"

#include <QLabel>
#include <QLineEdit>

#include "accounting/api/account_picker.h"
#include "core/services/record_writer.h"
#include "items/api/datos_i.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

TZonas::TZonas(QWidget* parent) : CatalogoTerceros(DatosI().TZonas, parent)
{
    setObjectName(QStringLiteral("TZonas"));
    setWindowTitle(QStringLiteral("Zonas"));
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(6);
    DBNombre = campoTexto("DBNombre", QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 40);
    EdctaFal = campoCodigo("EdctaFal", "BtnctaFal", "LbNomctaFal", QStringLiteral("Cuenta de Faltantes"), 0, BtnctaFal,
                           LbNomctaFal, [this] { BtnctaFalClick(); }, [this] { EdctaFalExit(); });
    declarar({.dataset = &DatosI().TZonas,
              .campoClave = QStringLiteral("CODIGO"),
              .consultaBase = QStringLiteral("SELECT * FROM ZONAS"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Nombre"), QStringLiteral("NOMBRE")}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 80},
                           {QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 300}},
              .permisos = {QStringLiteral("031"), QStringLiteral("032"), QStringLiteral("034")},
              .campoRespuesta = QStringLiteral("CODIGO"),
              .avisoNoEncontrado = QStringLiteral("Zona no Encontrada!!!")});
}

void TZonas::Act_ZonaLookup()
{
    EdctaFal->clear();
    LbNomctaFal->clear();
    data::Dataset& ds = DatosI().TZonas;
    if (!ds.active() || ds.isEmpty() || ds.field(QStringLiteral("CTAFALTANTE")).isNull()) return;
    const QString pucid = ds.field(QStringLiteral("CTAFALTANTE")).asString();
    EdctaFal->setText(
        RecordWriter::Lockup(pucid, QStringLiteral("PLANCUENTAS"), QStringLiteral("PUCID"), QStringLiteral("CODIGO")).trimmed());
    LbNomctaFal->setText(
        RecordWriter::Lockup(pucid, QStringLiteral("PLANCUENTAS"), QStringLiteral("PUCID"), QStringLiteral("NOMBRE")).trimmed());
}

void TZonas::BtnctaFalClick()
{
    if (!editando()) return;
    const std::optional<QString> codigo = elegirCuenta(EdctaFal->text());
    enfocar(EdctaFal);
    if (codigo && !codigo->isEmpty()) EdctaFal->setText(codigo->trimmed());
    EdctaFalExit();
}

void TZonas::EdctaFalExit()
{
    LbNomctaFal->setText(RecordWriter::Lockup(EdctaFal->text().trimmed(), QStringLiteral("PLANCUENTAS"),
                                              QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"))
                             .trimmed());
}

}  // namespace qor
