#include <QStringList>

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/services/script_events.h"
#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "items/catalogue_rules.h"
#include "items/catalogue_save_pattern.h"
#include "platform/data/dataset.h"

namespace qor {

namespace {

const QString kEdCampo1 = QStringLiteral("EdCampo1");
const QString kSistemaBorrar = QStringLiteral("Registro de Sistema. No se puede Borrar");

// The key of the row of the table whose code is typed in a control of the owning screen:
// nullopt when the control is empty (or there is no screen); a code of no row refuses the
// save with the message, the focus on the control.
std::optional<QString> llaveDeControl(data::Dataset& ds, const QString& control, const QString& tabla,
                                      const QString& columnaCodigo, const QString& llave, const QString& aviso)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p) return std::nullopt;
    const QString codigo = p->texto(control).trimmed();
    if (codigo.isEmpty()) return std::nullopt;
    const QString id = RecordWriter::Lockup(codigo, tabla, columnaCodigo, llave);
    if (id.isEmpty()) rechazarCampo(ds, aviso.arg(codigo), control);
    return id;
}

void comprobarPais(data::Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código al País"), kEdCampo1);
    if (vacio(ds, QStringLiteral("NOMBRE")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Nombre al País"), QStringLiteral("DBDescripcion"));
}

// The shortage account typed on the zones screen: its key, or none when the edit is empty.
void comprobarZona(data::Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código a la Zona"), kEdCampo1);
    PantallaDuena* p = pantallaDuena(ds);
    if (!p) return;
    const std::optional<QString> pucid =
        llaveDeControl(ds, QStringLiteral("EdctaFal"), QStringLiteral("PLANCUENTAS"), QStringLiteral("CODIGO"),
                       QStringLiteral("PUCID"), QStringLiteral("La Cuenta %1 no Existe!!"));
    ds.field(QStringLiteral("CTAFALTANTE")).setValue(pucid ? db::Value(pucid->toInt()) : db::Value());
}

// The positions chosen in the routes screen's lists (-1: none chosen).
void comprobarRuta(data::Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código a la Ruta"), kEdCampo1);
    if (vacio(ds, QStringLiteral("NOMBRE")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Nombre a la Ruta"), QStringLiteral("EdNombre"));
    PantallaDuena* p = pantallaDuena(ds);
    if (!p) return;
    ds.field(QStringLiteral("DIASEMANA")).setValue(p->indice(QStringLiteral("CmbDiaSemana")));
    ds.field(QStringLiteral("MES")).setValue(p->indice(QStringLiteral("CmbMes")));
    ds.field(QStringLiteral("FRECUENCIA")).setValue(p->indice(QStringLiteral("CmbFrecuencia")));
}

// Zone, seller and weekday of the visit-days screen, in this order.
void comprobarZonaVenDia(data::Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p) return;
    struct Codigo {
        const char* control;
        const char* vacio;
        const char* invalido;
        const char* tabla;
        const char* columna;
        const char* llave;
        const char* campo;
    };
    static const Codigo codigos[] = {
        {"EdCodZon", "Debe asignar una zona", "Debe asignar una zona valida", "ZONAS", "CODIGO", "ZONAID", "ZONAID"},
        {"EdCodVen", "Debe asignar un vendedor", "Debe asignar un Vendedor valido", "TERCEROS", "NIT", "TERID",
         "VENDEDORID"},
    };
    for (const Codigo& c : codigos) {
        const QString control = QString::fromLatin1(c.control);
        const QString codigo = p->texto(control).trimmed();
        if (codigo.isEmpty()) rechazarCampo(ds, QString::fromUtf8(c.vacio), control);
        const QString id = RecordWriter::Lockup(codigo, QString::fromLatin1(c.tabla), QString::fromLatin1(c.columna),
                                                QString::fromLatin1(c.llave));
        if (id.isEmpty()) rechazarCampo(ds, QString::fromUtf8(c.invalido), control);
        ds.field(QString::fromLatin1(c.campo)).setValue(id.toInt());
    }
    const int dia = p->indice(QStringLiteral("CmbDiaSemana"));
    if (dia <= 0) rechazarCampo(ds, QStringLiteral("Debe Seleccionar un dia de la semana"), QStringLiteral("CmbDiaSemana"));
    ds.field(QStringLiteral("DIASEMANA")).setValue(dia);
}

struct VisitaDeZona {
    QString codzona, nomzona, codvendedor, nomvendedor, nomdia;
};

VisitaDeZona visitaDeZona(data::Dataset& ds)
{
    VisitaDeZona v;
    const QString zona = ds.field(QStringLiteral("ZONAID")).asString();
    const QString vendedor = ds.field(QStringLiteral("VENDEDORID")).asString();
    v.codzona = RecordWriter::Lockup(zona, QStringLiteral("ZONAS"), QStringLiteral("ZONAID"), QStringLiteral("CODIGO"));
    v.nomzona = RecordWriter::Lockup(zona, QStringLiteral("ZONAS"), QStringLiteral("ZONAID"), QStringLiteral("NOMBRE"));
    v.codvendedor =
        RecordWriter::Lockup(vendedor, QStringLiteral("TERCEROS"), QStringLiteral("TERID"), QStringLiteral("NIT"));
    v.nomvendedor =
        RecordWriter::Lockup(vendedor, QStringLiteral("TERCEROS"), QStringLiteral("TERID"), QStringLiteral("NOMBRE"));
    v.nomdia = TDatosI::nombreDia(ds.field(QStringLiteral("DIASEMANA")).asInteger());
    return v;
}

void calcularZonaVenDia(data::Dataset& ds)
{
    const VisitaDeZona v = visitaDeZona(ds);
    ds.field(QStringLiteral("codzona")).setValue(v.codzona.trimmed());
    ds.field(QStringLiteral("nomzona")).setValue(v.nomzona.trimmed());
    ds.field(QStringLiteral("codvendedor")).setValue(v.codvendedor.trimmed());
    ds.field(QStringLiteral("nomvendedor")).setValue(v.nomvendedor.trimmed());
    ds.field(QStringLiteral("nomdia")).setValue(v.nomdia);
}

QString identidadZonaVenDia(data::Dataset& ds)
{
    const VisitaDeZona v = visitaDeZona(ds);
    return v.codzona.trimmed() + QStringLiteral(", vendedor :") + v.codvendedor.trimmed() + QStringLiteral(" y dia :") +
           v.nomdia;
}

void comprobarOcupacion(data::Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código a la Ocupacion"), kEdCampo1);
}

void comprobarEmpComunica(data::Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código a la Empresa de Comunicaciones"), kEdCampo1);
}

// The SUI codes typed on the classifications screen: each box that is not empty must name
// a service code, whose key is stored; an empty box leaves its column as it was.
void comprobarClasificacion(data::Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código a la Clasificación de Tercero"), kEdCampo1);
    static const std::pair<const char*, const char*> cajas[] = {
        {"EdCodSUI", "CODSERPUBID"}, {"EdCodSUIAlc", "CODSERPUBALCID"}, {"EdCodSUIAseo", "CODSERPUBASEOID"}};
    for (const auto& [caja, columna] : cajas) {
        const std::optional<QString> id =
            llaveDeControl(ds, QString::fromLatin1(caja), QStringLiteral("CODSERPUB"), QStringLiteral("CODIGO"),
                           QStringLiteral("CODSERPUBID"), QStringLiteral("El Codigo %1 no Existe!!"));
        if (id) ds.field(QString::fromLatin1(columna)).setValue(id->toInt());
    }
}

// The user script that completes a classification, with its key.
void eventoClasificacion(data::Dataset& ds)
{
    GlobalC().gFsPar1 = ds.field(QStringLiteral("CLASIFICAID")).asString();
    if (ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_CLASIFADIC"))) ds.refresh();
}

std::vector<QString> nombres(std::initializer_list<const char*> l)
{
    std::vector<QString> out;
    for (const char* c : l) out.push_back(QString::fromLatin1(c));
    return out;
}

}  // namespace

QString TDatosI::nombreDia(int dia)
{
    static const QStringList dias = {QStringLiteral("LUNES"),  QStringLiteral("MARTES"),  QStringLiteral("MIERCOLES"),
                                     QStringLiteral("JUEVES"), QStringLiteral("VIERNES"), QStringLiteral("SABADO"),
                                     QStringLiteral("DOMINGO")};
    return dia >= 1 && dia <= 7 ? dias[dia - 1] : QString();
}

void enlazarCatalogosTerceros(TDatosI& d)
{
    declararGuardado(d.TPais, {.tabla = QStringLiteral("PAIS"),
                               .llave = QStringLiteral("PAISID"),
                               .campoCodigo = QStringLiteral("CODIGO"),
                               .sustantivo = QStringLiteral("País"),
                               .confirmacion = QStringLiteral("Eliminar País"),
                               .campos = nombres({"PAISID", "CODIGO", "NOMBRE", "CODEXOGENA", "CODSISPRO"}),
                               .comprobar = &comprobarPais,
                               .textos = {.insertar = QStringLiteral("Insertar País No. "),
                                          .editar = QStringLiteral("Editar Pais No. "),
                                          .borrar = QStringLiteral("Borrar País No. ")}});

    declararGuardado(d.TZonas, {.tabla = QStringLiteral("ZONAS"),
                                .llave = QStringLiteral("ZONAID"),
                                .campoCodigo = QStringLiteral("CODIGO"),
                                .sustantivo = QStringLiteral("Zona"),
                                .confirmacion = QStringLiteral("Eliminar Zona"),
                                .campos = nombres({"ZONAID", "CODIGO", "NOMBRE", "CTAFALTANTE"}),
                                .comprobar = &comprobarZona,
                                .textos = {.insertar = QStringLiteral("Insertar Zona No. "),
                                           .editar = QStringLiteral("Editar Zona No. "),
                                           .borrar = QStringLiteral("Borrar Zona No. ")},
                                .sistema = {.alBorrar = kSistemaBorrar, .codigoFijo = true}});

    declararGuardado(d.TRutas, {.tabla = QStringLiteral("RUTAS"),
                                .llave = QStringLiteral("RUTASID"),
                                .campoCodigo = QStringLiteral("CODIGO"),
                                .sustantivo = QStringLiteral("Ruta"),
                                .confirmacion = QStringLiteral("Eliminar Ruta"),
                                .campos = nombres({"RUTASID", "CODIGO", "NOMBRE", "DIASEMANA", "MES", "FRECUENCIA"}),
                                .comprobar = &comprobarRuta,
                                .textos = {.borrar = QStringLiteral("Borrar Ruta ")},
                                .borradoDirecto = QStringLiteral("Ocurrió la siguiente advertencia al eliminar la Ruta: ")});

    declararGuardado(d.TZonavendia,
                     {.tabla = QStringLiteral("ZONAVENDIA"),
                      .llave = QStringLiteral("ZONAVENDIAID"),
                      .campoCodigo = QStringLiteral("ZONAVENDIAID"),
                      .sustantivo = QStringLiteral("Zona, Vendedor y Dia"),
                      .confirmacion = QStringLiteral("Eliminar Zona, Vendedor y Dia"),
                      .campos = nombres({"ZONAVENDIAID", "ZONAID", "VENDEDORID", "DIASEMANA"}),
                      .comprobar = &comprobarZonaVenDia,
                      .identidad = &identidadZonaVenDia,
                      .textos = {.insertar = QStringLiteral("Insertar Zona :"), .borrar = QStringLiteral("Borrar Zona :")},
                      .borradoDirecto =
                          QStringLiteral("Ocurrió la siguiente advertencia al eliminar la Zona, Vendedor y Dia: ")});
    for (const char* c : {"codzona", "nomzona", "codvendedor", "nomvendedor", "nomdia"})
        d.TZonavendia.addField({.name = QString::fromLatin1(c), .size = 120, .kind = data::FieldKind::Calculated});
    d.TZonavendia.onCalcFields = &calcularZonaVenDia;

    declararGuardado(d.TOcupacion,
                     {.tabla = QStringLiteral("OCUPACION"),
                      .llave = QStringLiteral("OCUPID"),
                      .campoCodigo = QStringLiteral("CODIGO"),
                      .sustantivo = QStringLiteral("Ocupacion tiene movimiento."),
                      .campos = nombres({"OCUPID", "CODIGO", "DESCRIPCION", "SEXO", "EDADINI", "EDADFIN"}),
                      .comprobar = &comprobarOcupacion,
                      .textos = {.insertar = QStringLiteral("Insertar Ocupacion No. "),
                                 .editar = QStringLiteral("Grabar Ocupacion No. ")},
                      .sistema = {.alBorrar = kRegistroSistema, .codigoFijo = true},
                      .alFallar = AlFallarGuardado::Refrescar});

    declararGuardado(d.TEmpComunica,
                     {.tabla = QStringLiteral("EMPCOMUNICA"),
                      .llave = QStringLiteral("EMPCOMUNICAID"),
                      .campoCodigo = QStringLiteral("CODIGO"),
                      .sustantivo = QStringLiteral("Empresa de Comunicaciones"),
                      .confirmacion = QStringLiteral("Eliminar Empresa de Comunicaciones"),
                      .campos = nombres({"EMPCOMUNICAID", "CODIGO", "NOMBRE", "TELEFONO", "OBSERV"}),
                      .comprobar = &comprobarEmpComunica,
                      .textos = {.insertar = QStringLiteral("Insertar Emp. de Comunicaciones No. "),
                                 .editar = QStringLiteral("Editar Emp. de Comunicaciones No. "),
                                 .borrar = QStringLiteral("Borrar Emp. de Comunicaciones No. ")},
                      .sistema = {.alBorrar = kSistemaBorrar, .codigoFijo = true},
                      .alFallar = AlFallarGuardado::AvisoAlBorrar});

    declararGuardado(d.TClasifica,
                     {.tabla = QStringLiteral("CLASIFICA"),
                      .llave = QStringLiteral("CLASIFICAID"),
                      .campoCodigo = QStringLiteral("CODIGO"),
                      .sustantivo = QStringLiteral("Clasificación de Tercero"),
                      .confirmacion = QStringLiteral("Eliminar Clasificación de Tercero"),
                      .campos = nombres({"CLASIFICAID", "CODIGO", "NOMBRE", "CODSERPUBID", "CODSERPUBALCID",
                                         "CODSERPUBASEOID", "COD_CLASEUSO", "CLASEUSO", "TIPOPRODUCTOR", "FACTPRODUCCION",
                                         "TONRESIDUOS", "TONLIMPIEZA", "TONBARRIDO", "TONAPROVECHADAS", "TONRECHAZO",
                                         "INDICEACTAPLI"}),
                      .comprobar = &comprobarClasificacion,
                      .textos = {.insertar = QStringLiteral("Insertar Clasificación de Tercero No. "),
                                 .editar = QStringLiteral("Editar Clasificación de Tercero No. "),
                                 .borrar = QStringLiteral("Borrar Clasificación de Tercero No. ")},
                      .sistema = {.alBorrar = kSistemaBorrar, .codigoFijo = true},
                      .trasGuardar = &eventoClasificacion});
}

}  // namespace qor
