#include "parties/screens/family_members_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/forms/form_controls.h"
#include "core/forms/screen_registry.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/selection_lists.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "parties/screens/classifications_screen.h"
#include "parties/screens/zones_screen.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

data::Dataset& familiares()
{
    return DatosI().TFamiliar;
}

const QString kConsulta = QStringLiteral("SELECT * FROM FAMILIAR WHERE TERID = :TERID");
const QStringList kParentescos = {
    QStringLiteral("CONYUGUE"), QStringLiteral("HIJO"),    QStringLiteral("PADRE"), QStringLiteral("MADRE"),
    QStringLiteral("HERMANO"),  QStringLiteral("SOBRINO"), QStringLiteral("PRIMO"), QStringLiteral("TIO"),
    QStringLiteral("SUEGRO"),   QStringLiteral("NIETO")};
const QString kSexos = QStringLiteral("MF");

// The code of a key of a catalogue (empty for none).
QString codigoDe(const db::Value& llave, const QString& tabla, const QString& columnaLlave)
{
    if (llave.isNull()) return {};
    return RecordWriter::Lockup(llave.asString(), tabla, columnaLlave, QStringLiteral("CODIGO")).trimmed();
}

QString nombreDeCodigo(const QString& codigo, const QString& tabla)
{
    return RecordWriter::Lockup(codigo.trimmed(), tabla, QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")).trimmed();
}

}  // namespace

TFamiliares::TFamiliares(QWidget* parent) : CatalogoTerceros(familiares(), parent)
{
    setObjectName(QStringLiteral("TFamiliares"));
    setWindowTitle(QStringLiteral("Familiares"));
    sistema = {.codigoBorrado = {}, .codigoFijo = {}};
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(20);
    BtnCliente = botonPlano(pnFicha, "BtnCliente", QStringLiteral("…"), QStringLiteral("Buscar (Espacio)"));
    static_cast<QFormLayout*>(pnFicha->layout())->addRow(QStringLiteral("Buscar en Terceros"), BtnCliente);
    connect(BtnCliente, &QToolButton::clicked, this, [this] { seguro([this] { BtnClienteClick(); }); });
    alEspacio(EdCampo1, [this] { seguro([this] { BtnClienteClick(); }); });
    alSalir(EdCampo1, [this] { EdCampo1Exit(); });
    for (auto [caja, nombre, titulo] : {std::tuple{&chkinactivo, "chkinactivo", "Inactivo"},
                                        std::tuple{&chkDesafiliado, "chkDesafiliado", "Desafiliado"},
                                        std::tuple{&chkinhabil, "chkinhabil", "Inhábil"}}) {
        *caja = nuevo<QCheckBox>(pnFicha, nombre);
        agregarCampo(QString::fromUtf8(titulo), *caja);
    }
    DBNombreFa = campoTexto("DBNombreFa", QStringLiteral("NOMBRE"), QStringLiteral("Nombres"), 120);
    DBFecha = campoTexto("DBFecha", QStringLiteral("FECNACIMIENT"), QStringLiteral("Fecha de Nacimiento"), 0, false);
    dbedFECAFILIACION =
        campoTexto("dbedFECAFILIACION", QStringLiteral("FECAFILIACION"), QStringLiteral("Fecha de Afiliación"), 0, false);
    cmbparentesco = lista("cmbparentesco", QStringLiteral("Parentesco"), kParentescos);
    cmbSexo = lista("cmbSexo", QStringLiteral("Sexo"), {QStringLiteral("MASCULINO"), QStringLiteral("FEMENINO")});
    connect(cmbparentesco, &QComboBox::activated, this, [this](int i) {
        if (editando() && i >= 0) familiares().field(QStringLiteral("PARENTESCO")).setValue(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    });
    connect(cmbSexo, &QComboBox::activated, this, [this](int i) {
        if (editando() && i >= 0) familiares().field(QStringLiteral("SEXO")).setValue(QString(kSexos.at(i)));
    });
    EdZona1 = campoCodigo("EdZona1", "BtnZona1", "LbNomZona1", QStringLiteral("Zona"), 6, BtnZona1, LbNomZona1,
                          [this] { BtnZonaClick(EdZona1, LbNomZona1); },
                          [this] { LbNomZona1->setText(nombreDeCodigo(EdZona1->text(), QStringLiteral("ZONAS"))); });
    EdZona2 = campoCodigo("EdZona2", "BtnZona2", "LbNomZona2", QStringLiteral("Zona 2"), 6, BtnZona2, LbNomZona2,
                          [this] { BtnZonaClick(EdZona2, LbNomZona2); },
                          [this] { LbNomZona2->setText(nombreDeCodigo(EdZona2->text(), QStringLiteral("ZONAS"))); });
    EdClasificacion = campoCodigo(
        "EdClasificacion", "BtnClasificacion", "LbNomClasificacion", QStringLiteral("Clasificación"), 6,
        BtnClasificacion, LbNomClasificacion, [this] { BtnClasificacionClick(); },
        [this] { LbNomClasificacion->setText(nombreDeCodigo(EdClasificacion->text(), QStringLiteral("CLASIFICA"))); });
    DBObservaciones = nuevo<ui::DBMemo>(pnFicha, "DBObservaciones");
    DBObservaciones->setField(&familiares(), QStringLiteral("OBSERV"));
    // in the remarks Tab or F11 saves, and Enter only with the caret at the very beginning;
    // elsewhere Enter breaks the line
    alTeclear(DBObservaciones, [this](QKeyEvent* e) {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (enter && DBObservaciones->textCursor().position() > 0) {
            DBObservaciones->insertPlainText(QStringLiteral("\n"));
            return true;
        }
        if (e->key() != Qt::Key_Tab && e->key() != Qt::Key_F11 && !enter) return false;
        presionar(data::NavButton::Post);
        return true;
    });
    agregarCampo(QStringLiteral("Observaciones"), DBObservaciones);
    cargar();  // no third party yet: an empty list
    declarar({.dataset = &familiares(),
              .campoClave = QStringLiteral("NIUP"),
              .etiquetaClave = QStringLiteral("Numero de Identificación"),
              .busquedas = {{QStringLiteral("IDENTIFICACION"), QStringLiteral("NIUP")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE")}},
              .columnas = {{QStringLiteral("NIUP"), QStringLiteral("Identificación"), 100},
                           {QStringLiteral("NOMBRE"), QStringLiteral("Nombres"), 250},
                           {QStringLiteral("nomparentes"), QStringLiteral("Parentesco"), 90}},
              .campoRespuesta = QStringLiteral("NIUP"),
              .avisoNoEncontrado = QStringLiteral("Familiar no Encontrado!!!")});
}

void TFamiliares::abrir(int terid)
{
    if (!Permissions::Permiso(QStringLiteral("D82"))) return;
    Screens::get<TFamiliares>().terid = terid;
    Screens::showModal<TFamiliares>();
}

void TFamiliares::cargar()
{
    data::Dataset& ds = familiares();
    ds.close();
    ds.clearParams();
    ds.setSql(kConsulta + QStringLiteral(" ORDER BY NIUP"));
    ds.bind(QStringLiteral("TERID"), terid);
    ds.open();
}

void TFamiliares::FormShow()
{
    CatalogoTerceros::FormShow();
    cargar();
    setWindowTitle(QStringLiteral("Familiares de: ") +
                   RecordWriter::Lockup(QString::number(terid), QStringLiteral("TERCEROS"), QStringLiteral("TERID"),
                                        QStringLiteral("NOMBRE"))
                       .trimmed());
    const bool colegio = SettingsStore::LeeVar(QStringLiteral("GCLASDOC")) == QLatin1String("A");
    auto* forma = static_cast<QFormLayout*>(pnFicha->layout());
    const std::pair<QLineEdit*, QString> titulos[] = {
        {EdZona1, colegio ? QStringLiteral("Salon") : QStringLiteral("Zona")},
        {EdZona2, colegio ? QStringLiteral("Salon 2") : QStringLiteral("Zona 2")},
        {EdClasificacion, colegio ? QStringLiteral("Curso") : QStringLiteral("Clasificación")}};
    for (const auto& [edicion, titulo] : titulos)
        if (auto* l = qobject_cast<QLabel*>(forma->labelForField(edicion->parentWidget()))) l->setText(titulo);
    Act_FamiliarLookup();
}

void TFamiliares::Act_FamiliarLookup()
{
    for (QLineEdit* e : {EdZona1, EdZona2, EdClasificacion}) e->clear();
    for (QLabel* l : {LbNomZona1, LbNomZona2, LbNomClasificacion}) l->clear();
    data::Dataset& ds = familiares();
    if (!ds.active() || ds.isEmpty() || ds.field(QStringLiteral("FAMILIARID")).isNull()) return;
    bool numero = false;
    const int parentesco = ds.field(QStringLiteral("PARENTESCO")).asString().trimmed().toInt(&numero);
    cmbparentesco->setCurrentIndex(numero && parentesco >= 1 && parentesco <= 10 ? parentesco - 1 : -1);
    const QString sexo = ds.field(QStringLiteral("SEXO")).asString().trimmed();
    cmbSexo->setCurrentIndex(sexo.size() == 1 ? int(kSexos.indexOf(sexo)) : -1);
    for (auto [caja, campo] : {std::pair{chkinactivo, "INACTIVO"}, std::pair{chkDesafiliado, "DESAFILIADO"},
                               std::pair{chkinhabil, "INHABIL"}})
        caja->setChecked(ds.field(QString::fromLatin1(campo)).asString().trimmed() == QLatin1String("S"));
    EdZona1->setText(codigoDe(ds.field(QStringLiteral("ZONA1")).value(), QStringLiteral("ZONAS"), QStringLiteral("ZONAID")));
    EdZona2->setText(codigoDe(ds.field(QStringLiteral("ZONA2")).value(), QStringLiteral("ZONAS"), QStringLiteral("ZONAID")));
    EdClasificacion->setText(
        codigoDe(ds.field(QStringLiteral("CLASIFICAID")).value(), QStringLiteral("CLASIFICA"), QStringLiteral("CLASIFICAID")));
    LbNomZona1->setText(nombreDeCodigo(EdZona1->text(), QStringLiteral("ZONAS")));
    LbNomZona2->setText(nombreDeCodigo(EdZona2->text(), QStringLiteral("ZONAS")));
    LbNomClasificacion->setText(nombreDeCodigo(EdClasificacion->text(), QStringLiteral("CLASIFICA")));
}

void TFamiliares::DBNavigatorClick(data::NavButton b)
{
    CatalogoTerceros::DBNavigatorClick(b);
    if (b != data::NavButton::Insert) return;
    data::Dataset& ds = familiares();
    ds.field(QStringLiteral("TERID")).setValue(terid);
    ds.field(QStringLiteral("PARENTESCO")).setValue(QStringLiteral("01"));
    ds.field(QStringLiteral("SEXO")).setValue(QStringLiteral("M"));
    ds.field(QStringLiteral("FECAFILIACION")).setValue(QDate::currentDate());
    cmbparentesco->setCurrentIndex(0);
    cmbSexo->setCurrentIndex(0);
    for (QCheckBox* c : {chkinactivo, chkDesafiliado, chkinhabil}) c->setChecked(false);
    for (QLineEdit* e : {EdZona1, EdZona2, EdClasificacion}) e->clear();
    for (QLabel* l : {LbNomZona1, LbNomZona2, LbNomClasificacion}) l->clear();
}

void TFamiliares::EdCampo1Exit()
{
    const QString niup = EdCampo1->text().trimmed();
    if (niup.isEmpty() || !editando()) return;
    const QString nombre =
        RecordWriter::Lockup(niup, QStringLiteral("TERCEROS"), QStringLiteral("NIT"), QStringLiteral("NOMBRE"));
    if (nombre.trimmed().isEmpty()) {
        ui::dialogs().warning(QString::fromUtf8("¡Familiar no existe en terceros!"));
        enfocar(EdCampo1);
        return;
    }
    data::Dataset& ds = familiares();
    ds.field(QStringLiteral("NOMBRE")).setValue(nombre.trimmed());
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT FECNACI, FECAFILIA, ZONA1, ZONA2, CLASIFICAID FROM TERCEROS WHERE NITTRI = :NIT"));
    q.bind(QStringLiteral("NIT"), niup).open();
    if (q.isEmpty()) return;
    if (!q.field(QStringLiteral("FECNACI")).isNull())
        ds.field(QStringLiteral("FECNACIMIENT")).setValue(q.field(QStringLiteral("FECNACI")));
    if (!q.field(QStringLiteral("FECAFILIA")).isNull())
        ds.field(QStringLiteral("FECAFILIACION")).setValue(q.field(QStringLiteral("FECAFILIA")));
    const std::tuple<const char*, QLineEdit*, QLabel*, const char*, const char*> codigos[] = {
        {"ZONA1", EdZona1, LbNomZona1, "ZONAS", "ZONAID"},
        {"ZONA2", EdZona2, LbNomZona2, "ZONAS", "ZONAID"},
        {"CLASIFICAID", EdClasificacion, LbNomClasificacion, "CLASIFICA", "CLASIFICAID"}};
    for (const auto& [columna, edicion, etiqueta, tabla, llave] : codigos) {
        const QString codigo =
            codigoDe(q.field(QString::fromLatin1(columna)), QString::fromLatin1(tabla), QString::fromLatin1(llave));
        if (codigo.isEmpty()) continue;
        edicion->setText(codigo);
        etiqueta->setText(nombreDeCodigo(codigo, QString::fromLatin1(tabla)));
    }
}

void TFamiliares::BtnClienteClick()
{
    GlobalC().gexporta.clear();
    data::ClientDataset terceros(QStringLiteral("QTerceros"));
    terceros.setConnection(&DatosCAux().IBCBDActual);
    terceros.setSql(QStringLiteral("SELECT NIT, NOMBRE FROM TERCEROS ORDER BY NOMBRE"));
    terceros.open();
    const std::optional<QString> codigo = SelectionLists::SeleccionarCodigo(
        terceros, QStringLiteral("Terceros"),
        {{QStringLiteral("NIT"), QStringLiteral("Código"), 100}, {QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 300}});
    enfocar(EdCampo1);
    if (codigo && !codigo->trimmed().isEmpty()) {
        EdCampo1->setText(codigo->trimmed());
        if (editando()) familiares().field(QStringLiteral("NIUP")).setValue(codigo->trimmed());
    }
    EdCampo1Exit();
}

void TFamiliares::BtnZonaClick(QLineEdit* zona, QLabel* nombre)
{
    if (!editando()) return;
    const std::optional<QString> codigo = pick<TZonas>();
    enfocar(zona);
    if (codigo && !codigo->isEmpty()) zona->setText(codigo->trimmed());
    nombre->setText(nombreDeCodigo(zona->text(), QStringLiteral("ZONAS")));
}

void TFamiliares::BtnClasificacionClick()
{
    if (!editando()) return;
    const std::optional<QString> codigo = pick<TClasificacion>();
    enfocar(EdClasificacion);
    if (codigo && !codigo->isEmpty()) EdClasificacion->setText(codigo->trimmed());
    LbNomClasificacion->setText(nombreDeCodigo(EdClasificacion->text(), QStringLiteral("CLASIFICA")));
}

bool TFamiliares::Buscar(const QString& texto)
{
    const BusquedaCatalogo* b = busquedaActual();
    if (!b) return false;
    // the column is one of the declared searches, never typed
    QString sql = kConsulta;
    std::vector<std::pair<QString, db::Value>> parametros = {{QStringLiteral("TERID"), terid}};
    if (texto.trimmed() != QLatin1String("*")) {
        sql += QStringLiteral(" AND UPPER(%1) LIKE :BUSCAR").arg(b->campo);
        parametros.emplace_back(QStringLiteral("BUSCAR"), texto.trimmed().toUpper() + QLatin1Char('%'));
    }
    if (!abrirBusqueda(sql + QStringLiteral(" ORDER BY ") + b->campo, parametros, QStringLiteral("Familiar no Encontrado!!!")))
        return false;
    Act_FamiliarLookup();
    return true;
}

}  // namespace qor
