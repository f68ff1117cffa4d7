#include "invoicing/rental_property_datasets.h"

#include <QDate>
#include <QTime>
#include <functional>
#include <utility>

#include "core/lib/lib.h"
#include "core/lib/lib_rounding.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/sales_dataset_helpers.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/data/value_ops.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using data::FieldType;

namespace {

using Escritura = std::function<void(db::Transaction&)>;

// What an edited row's save writes besides the row itself, decided by its before-post
// rule and stored by its after-post apply; dropped when a new save begins.
struct Pendiente {
    Escritura escritura;
    QStringList log;
};
Pendiente gInmueble, gContrato, gHistoria;

QString s(const char* texto)
{
    return QString::fromUtf8(texto);
}

QString lockup(const QString& valor, const char* tabla, const char* columna, const char* devuelve)
{
    return RecordWriter::Lockup(valor, s(tabla), s(columna), s(devuelve));
}

QString codigoInmueble(const QString& inmuebleid)
{
    return lockup(inmuebleid, "INMUEBLE", "INMUEBLEID", "CODIGO");
}

// A refusal on a page of the owning screen's page control: the page first, then the box.
[[noreturn]] void rechazarEnPagina(Dataset& ds, const char* pagina, const QString& mensaje, const char* control)
{
    if (PantallaDuena* p = pantallaDuena(ds)) p->mostrarPagina(s(pagina));
    rechazarCampo(ds, mensaje, s(control));
}

// A key left empty while its box holds a code the screen could not turn into one.
void exigirClave(Dataset& ds, const char* campo, const char* control, const char* pagina, const char* mensaje)
{
    if (vacio(ds, s(campo)) && !ventas::tecleado(ds, s(control)).isEmpty())
        rechazarEnPagina(ds, pagina, s(mensaje), control);
}

void ejecutar(db::Transaction& tr, const QString& sql, const std::function<void(db::Query&)>& parametros)
{
    db::Query q(DatosF().BDActual(), sql, &tr);
    parametros(q);
    Lib().ExecSQLConReintentosOError(q, 10);
}

// After post of an edited row: what its rule left pending and the row, in one unit. A
// failure keeps neither: the change is dropped, the screen's navigator cancels and the
// conflict warning is shown. True when stored; then the audit lines.
bool aplicar(Dataset& ds, Pendiente& pendiente, const QString& lineaLog)
{
    const Pendiente p = std::exchange(pendiente, {});
    db::Transaction& tr = ds.effectiveUpdateTransaction();
    bool guardado = false;
    try {
        if (p.escritura) {
            if (!tr.defaultConnection()) tr.setDefaultConnection(ds.connection());
            if (!tr.isActive()) tr.start();
            p.escritura(tr);
        }
        guardado = aplicarEnTransaccion(ds);
    } catch (const db::DbError&) {
        if (tr.isActive()) tr.rollback();
        ds.cancelUpdates();
    }
    if (!guardado) {
        PantallaDuena* pantalla = pantallaDuena(ds);
        data::pressOrRun(pantalla ? pantalla->navegador() : nullptr, ds, data::NavButton::Cancel);
        ui::dialogs().warning(ventas::kConflictoEdicion);
        return false;
    }
    for (const QString& l : p.log) auditar(l);
    if (!lineaLog.isEmpty()) auditar(lineaLog);
    return true;
}

// Deletion through the cache: the question with Yes as the default button (any other
// answer puts the focus on the box and stops); the apply, and when the database refuses it
// (rows refer to the row) the refusal names the table and the rows come back; then the
// audit line and the owning screen's reopening.
void enlazarBorrado(Dataset& ds, const char* pregunta, const char* control, const char* tabla,
                    std::function<QString(Dataset&)> linea)
{
    auto pendiente = std::make_shared<QString>();
    ds.beforeDelete = [=](Dataset& d) {
        PantallaDuena* p = pantallaDuena(d);
        if (!ui::dialogs().confirm(s(pregunta), true)) {
            if (p) p->enfocar(s(control));
            data::silentAbort();
        }
        *pendiente = linea(d);
        if (p) p->enfocar({});
    };
    ds.afterDelete = [=](Dataset& d) {
        const QString texto = std::exchange(*pendiente, {});
        aplicarBorrado(d, [tabla] {
            return QStringLiteral("El registro de %1 tiene movimiento. No se puede Eliminar!!!").arg(s(tabla));
        });
        auditar(texto);
        ventas::refrescar(d, QStringLiteral("ConsxDef"));
    };
}

// --- Properties -----------------------------------------------------------------------

bool marcadoUno(Dataset& ds, const char* campo)
{
    return textoDe(ds, s(campo)) != QLatin1String("0");
}

void porcentajesPropietarios(Dataset& ds)
{
    double suma = 0;
    bool alguno = false;
    for (const char* campo : {"PORCPROP1", "PORCPROP2", "PORCPROP3"}) {
        const double v = ds.field(s(campo)).asFloat();
        alguno = alguno || v > 0;
        suma += v;
    }
    if (alguno && LibRounding::redondea(suma, 6) != 100.0)
        rechazarCampo(ds, QStringLiteral("La Suma de % Participacion de los Propietarios debe ser 100% "),
                      QStringLiteral("EdPorcProp1"));
}

void estadoDelInmueble(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p) return;  // without the screen the row keeps its state
    const QString codigo = p->texto(QStringLiteral("EdEstado")).trimmed();
    db::Value estado;
    if (!codigo.isEmpty()) {
        const QString id = lockup(codigo, "ESTADOINM", "CODIGO", "ESTADOINMID");
        if (id.isEmpty())
            rechazarCampo(ds, QStringLiteral("No Existe el Estado del Inmueble ") + codigo, QStringLiteral("EdEstado"));
        estado = id.toInt();
    }
    ds.field(QStringLiteral("ESTADOINMID")).setValue(estado);
}

}  // namespace

void TInmoBeforePost(Dataset& ds)
{
    gInmueble = {};
    const QString codigo = textoDe(ds, QStringLiteral("CODIGO"));
    if (codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("El Código es un dato obligatorio"), QStringLiteral("EdCodigo"));
    if (vacio(ds, QStringLiteral("FECHA")))
        rechazarCampo(ds, QStringLiteral("La Fecha es un dato obligatorio"), QStringLiteral("EdFecha"));
    const bool paraA = marcadoUno(ds, "PARAA");
    const bool paraV = marcadoUno(ds, "PARAV");
    const bool conArriendo = !vacio(ds, QStringLiteral("VALORARR"));
    const bool conVenta = !vacio(ds, QStringLiteral("VALORVEN"));
    if (!paraA && !paraV)
        rechazarCampo(ds, QStringLiteral("El inmueble tiene que ser para arrendar, para vender o ambas; Por favor seleccione"),
                      QStringLiteral("ChkParaA"));
    if (paraA && !conArriendo)
        rechazarCampo(ds, QStringLiteral("El inmueble tiene que tener un valor para el arriendo"), QStringLiteral("EdValorArr"));
    if (!paraA && conArriendo)
        rechazarCampo(ds,
                      QStringLiteral("El inmueble tiene un valor para el arriendo, por favor revise si el inmueble es para "
                                     "arrendar"),
                      QStringLiteral("ChkParaA"));
    if (paraV && !conVenta)
        rechazarCampo(ds, QStringLiteral("El inmueble tiene que tener un valor para la venta"), QStringLiteral("EdValorVen"));
    if (!paraV && conVenta)
        rechazarCampo(ds,
                      QStringLiteral("El inmueble tiene un valor para la venta, por favor revise si el inmueble es para la "
                                     "venta"),
                      QStringLiteral("ChkParaV"));
    if (textoDe(ds, QStringLiteral("PARAA")) == QLatin1String("1") && textoDe(ds, QStringLiteral("PARAV")) == QLatin1String("1") &&
        ds.field(QStringLiteral("VALORARR")).asFloat() > ds.field(QStringLiteral("VALORVEN")).asFloat())
        rechazarCampo(ds, QStringLiteral("El valor para la venta debe ser mayor que el valor del arriendo"),
                      QStringLiteral("EdValorVen"));
    if (vacio(ds, QStringLiteral("BARRIOINID")))
        rechazarCampo(ds, QStringLiteral("El Barrio del inmueble es un dato obligatorio "), QStringLiteral("EdBarrio"));
    if (vacio(ds, QStringLiteral("ZONAID")))
        rechazarCampo(ds, QStringLiteral("La Zona del inmueble es un dato obligatorio "), QStringLiteral("EdZona"));
    if (vacio(ds, QStringLiteral("TIPOINMID")))
        rechazarCampo(ds, QStringLiteral("El tipo del inmueble es un dato obligatorio "), QStringLiteral("EdTipo"));
    if (vacio(ds, QStringLiteral("DIRECCION")))
        rechazarCampo(ds, QStringLiteral("La Dirección es un dato obligatorio"), QStringLiteral("EdDireccion"));
    if (vacio(ds, QStringLiteral("ESTINM")))
        rechazarEnPagina(ds, "Descripción", QStringLiteral("El estado del inmueble es un dato obligatorio "), "CbEstInm");
    if (vacio(ds, QStringLiteral("PROPIETARIO1")))
        rechazarEnPagina(ds, "Propietarios y Referido",
                         QStringLiteral("El propietario principal del inmueble es un dato obligatorio "), "EdPropietario1");
    exigirClave(ds, "BCOID", "EdBanco", "Registros",
                "El Banco no existe por favor digite el CODIGO del Banco correctamente ");
    exigirClave(ds, "PROPIETARIO2", "EdPropietario2", "Propietarios y Referido",
                "El segundo propietario del inmueble no existe por favor digite el NIT correctamente ");
    exigirClave(ds, "PROPIETARIO3", "EdPropietario3", "Propietarios y Referido",
                "El tercer propietario del inmueble no existe por favor digite el NIT correctamente ");
    exigirClave(ds, "REFEID", "EdReferido", "Propietarios y Referido",
                "El Referido del inmueble no existe por favor digite el NIT correctamente ");
    porcentajesPropietarios(ds);
    estadoDelInmueble(ds);

    if (ds.state() == DatasetState::Insert) {
        grabarNueva(ds, 1, QStringLiteral("Insertar un Inmueble ") + codigo,
                    [&ds] { ventas::refrescar(ds, QStringLiteral("Actualizar")); });
        return;
    }
    const QString origen = DatosF().gEstadoInmAnt.trimmed();
    const QString destino = textoDe(ds, QStringLiteral("ESTADOINMID"));
    if (!origen.isEmpty() && !destino.isEmpty() && origen != destino) {
        const db::Value inmueble = ds.field(QStringLiteral("INMUEBLEID")).value();
        gInmueble.escritura = [origen, destino, inmueble](db::Transaction& tr) {
            ejecutar(tr,
                     QStringLiteral("INSERT INTO HISTOESTADOINM (FECHA, ESTADOORIGEN, ESTADODESTINO, INMUEBLEID, HORA) "
                                    "VALUES (:F, :O, :D, :I, :H)"),
                     [&](db::Query& q) {
                         q.bind(QStringLiteral("F"), QDate::currentDate()).bind(QStringLiteral("O"), origen.toInt())
                             .bind(QStringLiteral("D"), destino.toInt()).bind(QStringLiteral("I"), inmueble)
                             .bind(QStringLiteral("H"), QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
                     });
        };
    }
    auditar(QStringLiteral("Se edito el inmueble con codigo ") + codigo);
    RecordWriter::ValidaUpdate(ds);
}

// --- Contracts --------------------------------------------------------------------------

namespace {

enum class Forma { Texto, Numero, Inmueble, Tercero, Ica };

struct CambioContrato {
    const char* columna;
    Forma forma;
    const char* frase;
};

// The columns whose change an edited contract writes to the audit, in this order.
constexpr CambioContrato kCambios[] = {
    {"INMUEBLEID", Forma::Inmueble, " se le ha modificado el inmueble con codigo "},
    {"FECHAINI", Forma::Texto, " se le ha modificado la fecha inicial del contrato de "},
    {"FECHAFIN", Forma::Texto, " se le ha modificado la fecha de vencimiento del contrato de "},
    {"CANON", Forma::Numero, " se le ha modificado el valor del canon de "},
    {"PORCOMISION", Forma::Numero, " se le ha modificado el porcentaje de comision de "},
    {"PORCMORA", Forma::Numero, " se le ha modificado el porcentaje de mora de "},
    {"FIANZA", Forma::Numero, " se le ha modificado el porcentaje de fianza de "},
    {"PORCIVA", Forma::Numero, " se le ha modificado el porcentaje de IVA de "},
    {"RETIVAAR", Forma::Numero, " se le ha modificado la retencion de IVA del arrendatario de "},
    {"RETFTEAR", Forma::Numero, " se le ha modificado la retencion de FUENTE del arrendatario de "},
    {"RETIVAPR", Forma::Numero, " se le ha modificado la retencion de IVA del propietario de "},
    {"RETFTEPR", Forma::Numero, " se le ha modificado la retencion de FUENTE del propietario de "},
    {"ARRENDATARIO1", Forma::Tercero, " se le ha modificado el Arrendatario 1 con cedula "},
    {"ARRENDATARIO2", Forma::Tercero, " se le ha modificado el Arrendatario 2 con cedula "},
    {"ARRENDATARIO3", Forma::Tercero, " se le ha modificado el Arrendatario 3 con cedula "},
    {"FIADOR1", Forma::Tercero, " se le ha modificado el Fiador 1 con cedula "},
    {"FIADOR2", Forma::Tercero, " se le ha modificado el Fiador 2 con cedula "},
    {"FIADOR3", Forma::Tercero, " se le ha modificado el Fiador 3 con cedula "},
    {"TIPOICA2AR", Forma::Ica, " se le ha modificado el tipo de ICA del arrendatario "},
    {"TIPOICA2PR", Forma::Ica, " se le ha modificado el tipo de ICA del propietario "},
    {"RETOTRAR", Forma::Numero, " se le modifico otras retenciones del arrendatario de "},
    {"TIPOCREEPR", Forma::Numero, " se le modifico Rete CREE del Propietario de "},
    {"TIPOCREEAR", Forma::Numero, " se le modifico Rete CREE del arrendatario de "},
};

// The audit lines of the columns an edit changes, against the stored row.
QStringList cambiosDelContrato(Dataset& ds, db::Query& guardado)
{
    const QString numero = textoDe(ds, QStringLiteral("NUMERO"));
    const QString antes = QStringLiteral("El contrato con numero ") + numero;
    QStringList log;
    const QString numeroGuardado = guardado.field(QStringLiteral("NUMERO")).asString().trimmed();
    if (numeroGuardado != numero)
        log << QStringLiteral("El contrato con numero ") + numeroGuardado + QStringLiteral(" ha sido cambiado por el numero ") +
                   numero;
    for (const CambioContrato& c : kCambios) {
        const data::Field& nuevo = ds.field(s(c.columna));
        const db::Value viejo = guardado.field(s(c.columna));
        const QString textoViejo = data::displayText(viejo, nuevo.def()).trimmed();
        const QString textoNuevo = nuevo.displayText().trimmed();
        const bool cambia = c.forma == Forma::Numero ? viejo.asFloat() != nuevo.asFloat()
                                                     : viejo.asString().trimmed() != nuevo.asString().trimmed();
        if (!cambia) continue;
        switch (c.forma) {
        case Forma::Texto:
        case Forma::Numero:
            log << antes + s(c.frase) + textoViejo + QStringLiteral(" a ") + textoNuevo;
            break;
        case Forma::Inmueble:
            log << antes + s(c.frase) + codigoInmueble(viejo.asString()) + QStringLiteral(" por el inmueble con codigo ") +
                       textoDe(ds, QStringLiteral("CODINM"));
            break;
        case Forma::Tercero:
            log << antes + s(c.frase) + lockup(viejo.asString(), "TERCEROS", "TERID", "NIT") + QStringLiteral(" por ") +
                       lockup(nuevo.asString(), "TERCEROS", "TERID", "NIT");
            break;
        case Forma::Ica:
            log << antes + s(c.frase) + lockup(viejo.asString(), "TIPOICA2", "TIPOICA2ID", "CODICA") +
                       QStringLiteral(" por ") + lockup(nuevo.asString(), "TIPOICA2", "TIPOICA2ID", "CODICA");
            break;
        }
    }
    return log;
}

const QString kBaseContratos = QStringLiteral(
    " SELECT c.*, T1.NOMBRE cnomar, T2.NOMBRE cnompro,INM.CODIGO CODINM FROM CONTRATOINM C INNER JOIN INMUEBLE INM ON "
    "INM.INMUEBLEID=C.INMUEBLEID INNER JOIN TERCEROS T1 ON T1.TERID=C.ARRENDATARIO1 INNER JOIN TERCEROS T2 ON "
    "T2.TERID=INM.PROPIETARIO1 ");

}  // namespace

void TConinmBeforePost(Dataset& ds)
{
    gContrato = {};
    const QString numero = textoDe(ds, QStringLiteral("NUMERO"));
    if (numero.isEmpty()) rechazarCampo(ds, QStringLiteral("El Número es un dato obligatorio"), QStringLiteral("EdNumero"));
    if (vacio(ds, QStringLiteral("INMUEBLEID")))
        rechazarCampo(ds, QStringLiteral("El Inmueble es un dato obligatorio"), QStringLiteral("EdInmueble"));
    if (vacio(ds, QStringLiteral("CANON")))
        rechazarCampo(ds, QStringLiteral("El valor es un dato obligatorio"), QStringLiteral("EdValor"));
    for (const char* campo : {"FIANZA", "PORCOMISION", "PORCIVA", "PORCMORA"})
        if (ds.field(s(campo)).isNull()) ds.field(s(campo)).setValue(0.0);
    if (vacio(ds, QStringLiteral("ARRENDATARIO1")))
        rechazarEnPagina(ds, "Arrendatarios", QStringLiteral("El Arrendatario Principal es un dato obligatorio"),
                         "EdArrendatario1");
    exigirClave(ds, "ARRENDATARIO2", "EdArrendatario2", "Arrendatarios",
                "El Segundo Arrendatario del inmueble no existe por favor digite el NIT correctamente ");
    exigirClave(ds, "ARRENDATARIO3", "EdArrendatario3", "Arrendatarios",
                "El Tercer Arrendatario del inmueble no existe por favor digite el NIT correctamente ");
    exigirClave(ds, "FIADOR1", "EdFiador1", "Fiadores",
                "El Fiador Principal del inmueble no existe por favor digite el NIT correctamente ");
    exigirClave(ds, "FIADOR2", "EdFiador2", "Fiadores",
                "El Segundo Fiador del inmueble no existe por favor digite el NIT correctamente ");
    exigirClave(ds, "FIADOR3", "EdFiador3", "Fiadores",
                "El Tercer Fiador del inmueble no existe por favor digite el NIT correctamente ");
    exigirClave(ds, "TIPOICA2PR", "EdTipoIcaPr", "Retenciones",
                "El Tipo del ICA del Propietario no existe por favor digite el codigo correctamente ");
    exigirClave(ds, "TIPOICA2AR", "EdTipoIcaAr", "Retenciones",
                "El Tipo del ICA del Arrendatario no existe por favor digite el codigo correctamente ");
    const data::Field& inicio = ds.field(QStringLiteral("FECHAINI"));
    const data::Field& fin = ds.field(QStringLiteral("FECHAFIN"));
    if (!inicio.isNull() && (fin.isNull() || fin.asDate() < inicio.asDate()))
        rechazarCampo(ds, QStringLiteral("La fecha inicial no puede ser mayor que la fecha de vencimiento. "),
                      QStringLiteral("EdFechaFin"));
    exigirClave(ds, "TIPOCREEPR", "EdTipoCreePr", "Retenciones",
                "El Tipo de RETE-CREE del Propietario no existe por favor digite el codigo correctamente ");
    exigirClave(ds, "TIPOCREEAR", "EdTipoCreeAr", "Retenciones",
                "El Tipo de RETE-CREE del Arrendatario no existe por favor digite el codigo correctamente ");

    if (ds.state() == DatasetState::Insert) {
        PantallaDuena* p = pantallaDuena(ds);
        if (RecordWriter::Insertar(ds, p ? p->navegador() : nullptr, QStringLiteral("C"), kBaseContratos, 1)) {
            auditar(QStringLiteral("Insertar un Contrato ") + numero);
            ventas::refrescar(ds, QStringLiteral("Actualizar"));
        }
        data::silentAbort();
    }
    const db::Value id = ds.field(QStringLiteral("CONTRATOINMID")).value();
    db::Query guardado(DatosF().BDActual(), QStringLiteral("SELECT * FROM CONTRATOINM WHERE CONTRATOINMID = :ID"));
    guardado.bind(QStringLiteral("ID"), id).open();
    if (!guardado.eof()) {
        gContrato.log = cambiosDelContrato(ds, guardado);
        const db::Value finGuardado = guardado.field(QStringLiteral("FECHAFIN"));
        if (!fin.isNull() && !finGuardado.isNull() && fin.asDate() > finGuardado.asDate()) {
            // the period that ends is kept with its rent
            const double canon = LibRounding::redondea(guardado.field(QStringLiteral("CANON")).asFloat(), 2);
            const QDate fecha = finGuardado.asDate();
            gContrato.escritura = [canon, fecha, id](db::Transaction& tr) {
                ejecutar(tr, QStringLiteral("INSERT INTO HISTOINM (CANON, FECHA, CONTRATOINMID) VALUES (:C, :F, :I)"),
                         [&](db::Query& q) {
                             q.bind(QStringLiteral("C"), canon).bind(QStringLiteral("F"), fecha).bind(QStringLiteral("I"), id);
                         });
            };
        }
    }
    RecordWriter::ValidaUpdate(ds);
}

// --- Types, states, photos and the state history ----------------------------------------

namespace {

// The save of a type or state: code and name required; a new code must not exist yet (an
// edited one is not tested).
void codigoYNombre(Dataset& ds, const char* tabla, const char* nombre)
{
    const QString codigo = textoDe(ds, QStringLiteral("CODIGO"));
    if (codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("El Código es un dato obligatorio"), QStringLiteral("EdCodigo"));
    if (vacio(ds, QStringLiteral("DESCRIP")))
        rechazarCampo(ds, QStringLiteral("El Nombre es un dato obligatorio"), QStringLiteral("EdDescrip"));
    if (ds.state() == DatasetState::Insert) {
        if (RecordWriter::Buscar(codigo, s(tabla), QStringLiteral("CODIGO")))
            rechazarCampo(ds, QStringLiteral("Codigo ya Existe"), {});
        grabarNueva(ds, 1, QStringLiteral("Insertar ") + s(nombre) + QLatin1Char(' ') + codigo);
        return;
    }
    auditar(QStringLiteral("Se edito el ") + s(nombre) + QLatin1Char(' ') + codigo);
    RecordWriter::ValidaUpdate(ds);
}

// The code of a state box of the history screen; without the screen, the row's own state.
QString cajaDeEstado(Dataset& ds, const char* control, const char* campo)
{
    if (PantallaDuena* p = pantallaDuena(ds)) return p->texto(s(control)).trimmed();
    return lockup(textoDe(ds, s(campo)), "ESTADOINM", "ESTADOINMID", "CODIGO");
}

// The property screen and its dataset show the property's new state.
void releerInmuebles()
{
    Dataset& inmo = DatosF().TInmo;
    ventas::refrescar(inmo, QStringLiteral("Actualizar"));
    if (inmo.active()) inmo.refresh();
}

}  // namespace

void TFotoinmBeforePost(Dataset& ds)
{
    const QString ruta = textoDe(ds, QStringLiteral("RUTAFOTO"));
    if (ruta.isEmpty()) rechazarCampo(ds, QStringLiteral("La ruta de la foto es un dato obligatorio"), {});
    if (PantallaDuena* p = pantallaDuena(ds))
        ds.field(QStringLiteral("INMUEBLEID")).setValue(p->texto(QStringLiteral("vidinm")).toInt());
    if (ds.state() != DatasetState::Insert) {
        auditar(QStringLiteral("Se edito la ruta de la foto del inmueble con codigo") +
                codigoInmueble(textoDe(ds, QStringLiteral("INMUEBLEID"))));
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    grabarNueva(ds, 1, QStringLiteral("Insertar una Foto ") + ruta,
                [&ds] { ventas::refrescar(ds, QStringLiteral("Actualizar")); });
}

void THistoEstadoInmBeforePost(Dataset& ds)
{
    gHistoria = {};
    const QString origen = cajaDeEstado(ds, "EdOrigen", "ESTADOORIGEN");
    if (origen.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe colocar estado de origen"), QStringLiteral("EdOrigen"));
    const QString destino = cajaDeEstado(ds, "EdDestino", "ESTADODESTINO");
    if (destino.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe colocar estado destino"), QStringLiteral("EdDestino"));
    ds.field(QStringLiteral("HORA")).setValue(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    if (PantallaDuena* p = pantallaDuena(ds))
        ds.field(QStringLiteral("INMUEBLEID")).setValue(p->texto(QStringLiteral("gidInm")).toInt());
    const auto clave = [](const QString& codigo) {
        const QString id = lockup(codigo, "ESTADOINM", "CODIGO", "ESTADOINMID");
        return id.isEmpty() ? db::Value() : db::Value(id.toInt());
    };
    const db::Value destinoId = clave(destino);
    ds.field(QStringLiteral("ESTADOORIGEN")).setValue(clave(origen));
    ds.field(QStringLiteral("ESTADODESTINO")).setValue(destinoId);

    // the property takes the destination state unless an entry of today or later exists
    const db::Value inmueble = ds.field(QStringLiteral("INMUEBLEID")).value();
    Escritura estado;
    if (!destinoId.isNull()) {
        db::Query q(DatosF().BDActual(),
                    QStringLiteral("SELECT FIRST 1 1 FROM HISTOESTADOINM WHERE INMUEBLEID = :I AND FECHA >= :F"));
        q.bind(QStringLiteral("I"), inmueble).bind(QStringLiteral("F"), QDate::currentDate()).open();
        if (q.eof())
            estado = [destinoId, inmueble](db::Transaction& tr) {
                ejecutar(tr, QStringLiteral("UPDATE INMUEBLE SET ESTADOINMID = :D WHERE INMUEBLEID = :I"),
                         [&](db::Query& u) { u.bind(QStringLiteral("D"), destinoId).bind(QStringLiteral("I"), inmueble); });
            };
    }
    const QString codigo = codigoInmueble(inmueble.asString());
    if (ds.state() != DatasetState::Insert) {
        gHistoria.escritura = estado;
        auditar(QStringLiteral("Se edito el Historial de inmueble ") + codigo);
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    PantallaDuena* p = pantallaDuena(ds);
    const RecordWriter::EscrituraConjunta tambien = [estado](db::Transaction& tr, const db::Value&) {
        if (estado) estado(tr);
    };
    if (RecordWriter::Insertar(ds, p ? p->navegador() : nullptr, 1, tambien)) {
        auditar(QStringLiteral("Insertar Historial de Inmueble ") + codigo);
        if (estado) releerInmuebles();
    }
    data::silentAbort();
}

void enlazarInmuebles(TDatosF& d)
{
    Dataset& inmo = d.TInmo;
    inmo.setConnection(&d.BDActual());
    declararCampos(inmo,
                   {"INMUEBLEID", "CODIGO", "FECHA", "OBSERV", "PROPIETARIO1", "PROPIETARIO2", "PROPIETARIO3",
                    "DIRECCION", "PARAA", "PARAV", "VALORARR", "VALORVEN", "LOTE", "FRENTE", "FONDO", "CONSTRUIDO",
                    "NUMPISO", "PISOS", "VLRCON", "ALCOBAS", "BANOS", "PARQ", "TIPOPARQ", "ESTINM", "GRAVAMEN",
                    "HABITADO", "ARRENDADO", "HORARIO", "TERCONTACT", "LLAVES", "ESCPUB", "FECESC", "NOTARIA",
                    "FOLIOMATRI", "NUMPREDIAL", "CANMESHIPO", "DESDEHIPO", "AVISO", "CONTMAN", "FECMAN", "CONTARR",
                    "FECARR", "ESTRATO", "AGUA", "LUZ", "GAS", "SEGURO", "OTROSER", "SEREDF", "DIAL", "DIAM", "DIAMI",
                    "DIAJ", "DIAV", "DIAS", "DIAD", "BARRIOINID", "ZONAID", "REFEID", "BCOID", "TIPOINMID", "AVALCAT",
                    "HIPOTECA", "CUOTAHIPO", "PROPIO", "PORCPROP1", "PORCPROP2", "PORCPROP3", "ESTADOINMID"},
                   {{"nombarrio", FieldType::String, 50}});
    inmo.setSql(QStringLiteral("SELECT * FROM INMUEBLE ORDER BY INMUEBLEID"));
    enlazarReglas(inmo, {.alCrear =
                             [](Dataset& ds) {
                                 for (const char* campo : {"PARAA", "PARAV", "TIPOPARQ", "AGUA", "LUZ", "GAS", "DIAL", "DIAM",
                                                           "DIAMI", "DIAJ", "DIAV", "DIAS", "DIAD", "AVISO"})
                                     ds.field(s(campo)).setValue(QStringLiteral("0"));
                                 ds.field(QStringLiteral("ESTINM")).setValue(QStringLiteral("USADO"));
                             },
                         .antesDeEditar = [](Dataset& ds) { DatosF().gEstadoInmAnt = textoDe(ds, QStringLiteral("ESTADOINMID")); },
                         .antesDeGrabar = &TInmoBeforePost,
                         .trasGrabar =
                             [](Dataset& ds) {
                                 aplicar(ds, gInmueble,
                                         QStringLiteral("Editar el Inmueble con Codigo. ") + textoDe(ds, QStringLiteral("CODIGO")));
                             },
                         .calcular =
                             [](Dataset& ds) {
                                 if (vacio(ds, QStringLiteral("INMUEBLEID"))) return;
                                 ds.field(QStringLiteral("nombarrio"))
                                     .setValue(lockup(textoDe(ds, QStringLiteral("BARRIOINID")), "BARRIOIN", "BARRIOINID", "NOMBRE"));
                             }});
    enlazarBorrado(inmo, "Esta seguro de Eliminar el Inmueble", "EdCodigo", "INMUEBLE", [](Dataset& ds) {
        return QStringLiteral("Eliminaron el Inmueble con Codigo ") + textoDe(ds, QStringLiteral("CODIGO"));
    });

    Dataset& con = d.TConinm;
    con.setConnection(&d.BDActual());
    declararCampos(con, {"CONTRATOINMID", "NUMERO", "INMUEBLEID", "FECHAINI", "FECHAFIN", "FECHACAN", "OBSERV",
                         "ARRENDATARIO1", "ARRENDATARIO2", "ARRENDATARIO3", "FIADOR1", "FIADOR2", "FIADOR3", "CANON",
                         "PORCOMISION", "PORCAJUSTE", "PORCMORA", "FIANZA", "PORCIVA", "CONTIDANT", "RETIVAAR", "RETFTEAR",
                         "RETIVAPR", "RETFTEPR", "RETOTRAR", "TIPOICA2PR", "TIPOICA2AR", "CNOMPRO", "CNOMAR", "CODINM",
                         "RETCREEAR", "RETCREEPR", "TIPOCREEAR", "TIPOCREEPR", "PORCSEGUROADM", "INGRESO2", "PORCIVAFIANZA"});
    con.setSql(kBaseContratos + QStringLiteral("ORDER BY C.NUMERO"));
    con.setUpdateTable(QStringLiteral("CONTRATOINM"));
    enlazarReglas(con, {.alCrear = [](Dataset& ds) { ds.field(QStringLiteral("OBSERV")).clear(); },
                        .antesDeGrabar = &TConinmBeforePost,
                        .trasGrabar =
                            [](Dataset& ds) {
                                if (aplicar(ds, gContrato, QStringLiteral("Editar el Contrato con número. ") +
                                                               textoDe(ds, QStringLiteral("NUMERO"))))
                                    ds.refresh();
                            },
                        .antesDeBorrar = [](Dataset& ds) {
                            ventas::borrarPorSentencia(ds, QStringLiteral("Eliminar Contrato"), QStringLiteral("CONTRATOINM"),
                                                       QStringLiteral("Eliminaron el Contrato con Número ") +
                                                           textoDe(ds, QStringLiteral("NUMERO")) + QStringLiteral(" del inmueble"),
                                                       QStringLiteral("Ocurrió la siguiente advertencia al eliminar la factura: "));
                        }});

    struct Catalogo {
        Dataset& ds;
        const char* tabla;
        const char* insertar;
        const char* editar;
        const char* log;
        const char* pregunta;
        const char* borrado;
    };
    for (const Catalogo& c :
         {Catalogo{d.TTipoinm, "TIPOINM", "Tipo de Inmueble", "Tipo de inmueble", "Editar Tipo de Inmueble con Codigo. ",
                   "Esta seguro de Eliminar el Tipo de Inmueble", "Eliminaron Tipo de Inmueble con Codigo "},
          Catalogo{d.TEstadoInm, "ESTADOINM", "Estado del Inmueble", "Estado del inmueble",
                   "Editar Estado Inmueble con Codigo. ", "Esta seguro de Eliminar el Estado del Inmueble",
                   "Eliminaron Estado del Inmueble con Codigo "}}) {
        Dataset& ds = c.ds;
        ds.setConnection(&d.BDActual());
        declararCampos(ds, {c.tabla == QLatin1String("TIPOINM") ? "TIPOINMID" : "ESTADOINMID", "CODIGO", "DESCRIP"});
        ds.setSql(QStringLiteral("SELECT * FROM %1 ORDER BY CODIGO").arg(s(c.tabla)));
        const char* tabla = c.tabla;
        const char* insertar = c.insertar;
        const char* editar = c.editar;
        const char* log = c.log;
        enlazarReglas(ds, {.antesDeGrabar =
                               [tabla, insertar, editar](Dataset& x) {
                                   if (x.state() == DatasetState::Insert) codigoYNombre(x, tabla, insertar);
                                   else codigoYNombre(x, tabla, editar);
                               },
                           .trasGrabar =
                               [log](Dataset& x) {
                                   Pendiente nada;
                                   aplicar(x, nada, s(log) + textoDe(x, QStringLiteral("CODIGO")));
                               }});
        enlazarBorrado(ds, c.pregunta, "EdCodigo", c.tabla,
                       [b = c.borrado](Dataset& x) { return s(b) + textoDe(x, QStringLiteral("CODIGO")); });
    }

    Dataset& foto = d.TFotoinm;
    foto.setConnection(&d.BDActual());
    declararCampos(foto, {"FOTOINMID", "RUTAFOTO", "INMUEBLEID"});
    foto.setSql(QStringLiteral("SELECT * FROM FOTOINM ORDER BY FOTOINMID"));
    enlazarReglas(foto, {.antesDeGrabar = &TFotoinmBeforePost, .trasGrabar = [](Dataset& x) {
                             Pendiente nada;
                             aplicar(x, nada, {});
                         }});
    enlazarBorrado(foto, "Esta seguro de Eliminar la foto", "", "FOTOINM", [](Dataset& x) {
        return QStringLiteral("Eliminaron la foto con ruta ") + textoDe(x, QStringLiteral("RUTAFOTO"));
    });

    Dataset& historia = d.THistoEstadoInm;
    historia.setConnection(&d.BDActual());
    declararCampos(historia, {"HISTOESTADOINMID", "INMUEBLEID", "FECHA", "HORA", "ESTADOORIGEN", "ESTADODESTINO"},
                   {{"NomOrigen", FieldType::String, 20}, {"NomDestino", FieldType::String, 20}});
    historia.setSql(QStringLiteral("SELECT * FROM HISTOESTADOINM ORDER BY FECHA, HORA"));
    const auto codigoDe = [](Dataset& x) { return codigoInmueble(textoDe(x, QStringLiteral("INMUEBLEID"))); };
    enlazarReglas(historia,
                  {.antesDeGrabar = &THistoEstadoInmBeforePost,
                   .trasGrabar =
                       [codigoDe](Dataset& x) {
                           const bool estado = static_cast<bool>(gHistoria.escritura);
                           if (aplicar(x, gHistoria, QStringLiteral("Editar Historial de Inmueble con Codigo. ") + codigoDe(x)) &&
                               estado)
                               releerInmuebles();
                       },
                   .calcular =
                       [](Dataset& x) {
                           if (vacio(x, QStringLiteral("INMUEBLEID"))) return;
                           for (auto [estado, nombre] : {std::pair{"ESTADOORIGEN", "NomOrigen"},
                                                         std::pair{"ESTADODESTINO", "NomDestino"}})
                               x.field(s(nombre)).setValue(lockup(textoDe(x, s(estado)), "ESTADOINM", "ESTADOINMID", "DESCRIP"));
                       }});
    enlazarBorrado(historia, "Esta seguro de Eliminar la entrada del Historial del Inmueble", "EdFecha", "HISTOESTADOINM",
                   [codigoDe](Dataset& x) { return QStringLiteral("Eliminaron Historial del Inmueble con Codigo ") + codigoDe(x); });

    d.TRecInm.setConnection(&d.BDActual());
    d.TRecInm.setSql(QStringLiteral("SELECT * FROM RECINM ORDER BY RECINMID"));
}

}  // namespace qor
