// The save rules of the vehicle catalogues: brands (TMarca), lines of a brand (TLinea) and
// vehicles (TVehiculo), whose edits leave one audit line per changed value.

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "items/catalogue_rules.h"
#include "items/catalogue_save_pattern.h"
#include "items/master_rule_helpers.h"
#include "platform/data/dataset.h"

namespace qor {

using data::Dataset;

namespace {

const QString kEdCampo1 = QStringLiteral("EdCampo1");

void comprobarMarca(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODMARCA")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código a la Marca de Vehiculo"), kEdCampo1);
}

void comprobarLinea(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODLINEA")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código a la Linea de Vehiculo"), kEdCampo1);
    if (vacio(ds, QStringLiteral("DESLINEA")))
        rechazarCampo(ds, QStringLiteral("Debe asignar una Descripción a la Linea de Vehiculo"),
                      QStringLiteral("DBdescripcion"));
    if (!pantallaDuena(ds)) return;
    const QString marca = RecordWriter::Lockup(textoDeControl(ds, QStringLiteral("edmarca")), QStringLiteral("MARCA"),
                                               QStringLiteral("CODMARCA"), QStringLiteral("MARCAID"));
    if (marca.trimmed().isEmpty())
        rechazarCampo(ds, QStringLiteral("Marca de Vehiculo NO EXISTE!!!"), QStringLiteral("edmarca"));
    ds.field(QStringLiteral("MARCAID")).setValue(marca.toInt());
}

// A code typed on the vehicle screen, the key it stands for, and the page that holds it.
struct CodigoVehiculo {
    const char* control;
    const char* tabla;
    const char* columna;
    const char* llave;
    const char* campo;
    const char* aviso;
    int pagina;
};

const CodigoVehiculo kCodigosVehiculo[] = {
    {"edlinea", "LINEA", "CODLINEA", "LINEAID", "LINEAID", "Linea de Vehiculo NO EXISTE!!!", 0},
    {"edcolor", "COLOR", "CODCOLOR", "COLORID", "COLORID", "Color de Vehiculo NO EXISTE!!!", 0},
    {"edempresa", "TERCEROS", "NIT", "TERID", "CODEMPRESA", "Empresa NO EXISTE!!!", 1},
    {"edpropietario", "TERCEROS", "NIT", "TERID", "PROPIETARIO", "PROPIETARIO NO EXISTE!!!", 1},
    {"edtenedor", "TERCEROS", "NIT", "TERID", "TENEDOR", "TENEDOR NO EXISTE!!!", 1},
    {"edconductor", "TERCEROS", "NIT", "TERID", "CONDUCTOR", "CONDUCTOR NO EXISTE!!!", 1},
};

// One value of a vehicle whose change an edit logs: the text before the plate, the text
// between the plate and the old value and between the values, and how a key is shown (its
// column in its table).
struct CambioVehiculo {
    const char* campo;
    const char* texto;
    const char* de;
    const char* a;
    const char* tabla;
    const char* llave;
    const char* columna;
};

const CambioVehiculo kCambiosVehiculo[] = {
    {"PLACATRAIL", "Cambia Placa Trail del Vehículo con Placa. ", " de ", " a ", nullptr, nullptr, nullptr},
    {"LINEAID", "Cambia Línea del Vehículo con Placa. ", " de código ", " a código ", "LINEA", "LINEAID", "CODLINEA"},
    {"MODELO", "Cambia Modelo del Vehículo con Placa. ", " de ", " a ", nullptr, nullptr, nullptr},
    {"COLORID", "Cambia Color del Vehículo con Placa. ", " de ", " a ", "COLOR", "COLORID", "DESCOLOR"},
    {"CODEMPRESA", "Cambia Empresa de vehículo . ", " de código ", " a código ", "TERCEROS", "TERID", "NIT"},
    {"PROPIETARIO", "Cambia Propietario de vehículo. ", " de código ", " a código ", "TERCEROS", "TERID", "NIT"},
    {"TENEDOR", "Cambia Tenedor de vehículo . ", " de código ", " a código ", "TERCEROS", "TERID", "NIT"},
    {"CONDUCTOR", "Cambia Conductor de vehículo . ", " de código ", " a código ", "TERCEROS", "TERID", "NIT"},
};

QString mostrado(const CambioVehiculo& c, const QString& valor)
{
    if (!c.tabla) return valor;
    return RecordWriter::Lockup(valor, QString::fromLatin1(c.tabla), QString::fromLatin1(c.llave),
                                QString::fromLatin1(c.columna))
        .trimmed();
}

// The codes of the screen become the row's keys; an edit logs each value it changed, the
// plate first (the later lines name the new plate).
void comprobarVehiculo(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("PLACA")))
        rechazarCampo(ds, QStringLiteral("Debe asignar la Placa del Vehiculo"), QStringLiteral("DBPlaca"));
    if (PantallaDuena* p = pantallaDuena(ds)) {
        for (const CodigoVehiculo& c : kCodigosVehiculo) {
            const QString control = QString::fromLatin1(c.control);
            const QString id = RecordWriter::Lockup(p->texto(control).trimmed(), QString::fromLatin1(c.tabla),
                                                    QString::fromLatin1(c.columna), QString::fromLatin1(c.llave))
                                   .trimmed();
            if (id.isEmpty()) {
                p->fijarIndice(QStringLiteral("paginadatos"), c.pagina);
                rechazarCampo(ds, QString::fromUtf8(c.aviso), control);
            }
            ds.field(QString::fromLatin1(c.campo)).setValue(id.toInt());
        }
    }
    ds.field(QStringLiteral("TIPOCARID")).setValue(1);
    if (ds.state() != data::DatasetState::Edit) return;
    GlobalC().ginslog = true;
    const QString placa = textoDe(ds, QStringLiteral("PLACA"));
    const QString placaAntes = ds.field(QStringLiteral("PLACA")).oldValue().asString().trimmed();
    if (placa != placaAntes) auditar(QStringLiteral("Cambia vehículo ") + placaAntes + QStringLiteral(" a ") + placa);
    for (const CambioVehiculo& c : kCambiosVehiculo) {
        const data::Field f = ds.field(QString::fromLatin1(c.campo));
        const QString antes = f.oldValue().asString().trimmed();
        const QString ahora = f.asString().trimmed();
        if (antes == ahora) continue;
        auditar(QString::fromUtf8(c.texto) + placa + QString::fromUtf8(c.de) + mostrado(c, antes) + QString::fromUtf8(c.a) +
                mostrado(c, ahora));
    }
}

const QString kVehiculos = QStringLiteral(
    "SELECT v.*,m.desmarca,l.deslinea,c.descolor,t.destipocar,cl.nombre FROM vehiculo v left join clasveh cl on "
    "v.clasvehid=cl.clasvehid ,linea l, marca m, color c, tipocar t WHERE v.lineaid=l.lineaid and "
    "l.marcaid=m.marcaid and v.colorid=c.colorid and v.tipocarid=t.tipocarid");

}  // namespace

void enlazarVehiculos(TDatosI& d)
{
    declararGuardado(d.TMarca, {.tabla = QStringLiteral("MARCA"),
                                .llave = QStringLiteral("MARCAID"),
                                .campoCodigo = QStringLiteral("CODMARCA"),
                                .sustantivo = QStringLiteral("Marca de Vehiculo tiene movimiento."),
                                .confirmacion = QStringLiteral("Eliminar Marca de Vehiculo"),
                                .campos = camposDe({"MARCAID", "CODMARCA", "DESMARCA"}),
                                .comprobar = &comprobarMarca,
                                .textos = {.insertar = QStringLiteral("Insertar Marca de Vehiculo No. "),
                                           .editar = QStringLiteral("Grabar Marca de Vehiculo No. "),
                                           .borrar = QStringLiteral("Borrar Marca de Vehiculo No. "),
                                           .alEditar = QStringLiteral("Editar Marca de Vehiculo No. "),
                                           .alCancelar = QStringLiteral("Cancelar Edición de Marca de Vehiculo No. ")},
                                .alFallar = AlFallarGuardado::Refrescar,
                                .marcaEdicion = true});

    declararGuardado(d.TLinea, {.tabla = QStringLiteral("LINEA"),
                                .llave = QStringLiteral("LINEAID"),
                                .campoCodigo = QStringLiteral("CODLINEA"),
                                .sustantivo = QStringLiteral("Linea de Vehiculo"),
                                .confirmacion = QStringLiteral("Eliminar Linea de Vehiculo"),
                                .campos = camposDe({"LINEAID", "CODLINEA", "LINEA", "MARCAID", "DESLINEA"}),
                                .comprobar = &comprobarLinea,
                                .textos = {.insertar = QStringLiteral("Insertar Linea de Vehiculo No. "),
                                           .editar = QStringLiteral("Grabar Linea de Vehiculo No. "),
                                           .borrar = QStringLiteral("Borrar Linea de Vehiculo No. "),
                                           .alEditar = QStringLiteral("Editar Linea de Vehiculo No. "),
                                           .alCancelar = QStringLiteral("Cancelar Edición de Linea de Vehiculo No. ")},
                                .filaEntera = true,
                                .borradoDirecto = QStringLiteral("Ocurrió la siguiente advertencia al eliminar la linea: "),
                                .refrescoAlInsertar = QStringLiteral("Actualizalockup")});
    d.TLinea.addField({.name = QStringLiteral("desmarca"), .size = 40, .kind = data::FieldKind::Calculated});
    d.TLinea.onCalcFields = [](Dataset& ds) {
        const data::Field marca = ds.field(QStringLiteral("MARCAID"));
        if (marca.isNull()) return;
        ds.field(QStringLiteral("desmarca"))
            .setValue(RecordWriter::Lockup(marca.asString(), QStringLiteral("MARCA"), QStringLiteral("MARCAID"),
                                           QStringLiteral("DESMARCA"))
                          .trimmed());
    };

    declararGuardado(d.TVehiculo,
                     {.tabla = QStringLiteral("VEHICULO"),
                      .llave = QStringLiteral("VEHICULOID"),
                      .campoCodigo = QStringLiteral("PLACA"),
                      .sustantivo = QStringLiteral("Vehiculo"),
                      .confirmacion = QStringLiteral("Eliminar Vehiculo"),
                      .comprobar = &comprobarVehiculo,
                      .insertar =
                          [](Dataset& ds) {
                              PantallaDuena* p = pantallaDuena(ds);
                              return RecordWriter::Insertar(ds, p ? p->navegador() : nullptr, QStringLiteral("V"),
                                                            kVehiculos, 1);
                          },
                      .textos = {.insertar = QStringLiteral("Insertar Vehiculo No. "),
                                 .editar = QStringLiteral("Grabar Vehiculo No. "),
                                 .borrar = QStringLiteral("Borrar Vehiculo No. "),
                                 .alEditar = QStringLiteral("Editar Vehiculo No. "),
                                 .alCancelar = QStringLiteral("Cancelar Edición de Vehiculo No. ")},
                      .filaEntera = true,
                      .borradoDirecto = QStringLiteral("Ocurrió la siguiente advertencia al eliminar el Vehiculo: "),
                      .marcaEdicion = true,
                      .refrescoAlInsertar = QStringLiteral("Act_VehLookup")});
    d.TVehiculo.onNewRecord = [](Dataset& ds) {
        PantallaDuena* p = pantallaDuena(ds);
        if (!p) return;
        for (const char* control : {"edcolor", "edlinea", "edempresa", "edconductor", "edtenedor"})
            p->fijarTexto(QString::fromLatin1(control), QStringLiteral("00"));
        p->fijarTexto(QStringLiteral("edpropietario"), QString());
    };
}

}  // namespace qor
