// The save rules of the promotions of the sales side: special discounts (TDescEsp), fair
// discounts (TDescFerias), gifts (TObsequio) and loyalty points (TPuntos).

#include <QDate>
#include <QTime>
#include <QVariant>

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "items/api/datos_i.h"
#include "items/catalogue_rules.h"
#include "items/catalogue_save_pattern.h"
#include "items/master_rule_helpers.h"
#include "platform/data/dataset.h"

namespace qor {

using data::Dataset;

namespace {

const QString kEdCampo1 = QStringLiteral("EdCampo1");
const QString kZZ = QStringLiteral("ZZ");

// --- Special discounts ------------------------------------------------------------------

void nuevoDescEsp(Dataset& ds)
{
    for (const char* c : {"ARTICULOINI", "GRUPOINI", "LINEAINI", "CLIENTE", "CLASIFICADOR", "ZONA", "EMPRESA"})
        ds.field(QString::fromLatin1(c)).setValue(QString());
    for (const char* c : {"ARTICULOFIN", "GRUPOFIN", "LINEAFIN"}) ds.field(QString::fromLatin1(c)).setValue(kZZ);
}

// A code bound of a range: a lower bound may be empty, an upper bound is "ZZ" or a code.
struct Cota {
    const char* campo;
    const char* tabla;
    bool superior;
    const char* aviso;
    const char* control;
};

void comprobarCotas(Dataset& ds, std::initializer_list<Cota> cotas)
{
    for (const Cota& c : cotas) {
        const QString v = textoDe(ds, QString::fromLatin1(c.campo));
        const bool libre = c.superior ? v == kZZ : v.isEmpty();
        if (!libre && !existeCodigo(v, QString::fromLatin1(c.tabla), QStringLiteral("CODIGO")))
            rechazarCampo(ds, QString::fromUtf8(c.aviso), QString::fromLatin1(c.control));
    }
}

// A pair of masked controls (two dates or two hours) read from the owning screen: each is
// empty, the clearing text, or a valid value; both or neither are given; the last is not
// before the first. The fields receive what the controls hold.
struct ParDeControles {
    const char* control[2];
    const char* campo[2];
    const char* borrar;       // typed to clear a value ("99/99/9999")
    const char* invalido[2];  // a text that is no value
    const char* falta[2];     // the other value missing: the first's, then the last's
    const char* orden;        // the last before the first
    bool fecha;
};

bool enBlanco(const QString& texto)
{
    for (QChar ch : texto)
        if (ch.isDigit()) return false;
    return true;
}

void comprobarPar(Dataset& ds, const ParDeControles& par)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p) return;
    QString texto[2];
    QVariant valor[2];
    for (int i = 0; i < 2; ++i) {
        const QString control = QString::fromLatin1(par.control[i]);
        texto[i] = p->texto(control).trimmed();
        if (texto[i] == QLatin1String(par.borrar)) {
            texto[i].clear();
            ds.field(QString::fromLatin1(par.campo[i])).clear();
        }
        if (enBlanco(texto[i])) {
            texto[i].clear();
            continue;
        }
        valor[i] = par.fecha ? QVariant(QDate::fromString(texto[i], QStringLiteral("dd/MM/yyyy")))
                             : QVariant(QTime::fromString(texto[i], QStringLiteral("HH:mm")));
        const bool valido = par.fecha ? valor[i].toDate().isValid() : valor[i].toTime().isValid();
        if (!valido) rechazarCampo(ds, QString::fromUtf8(par.invalido[i]), control);
    }
    if (texto[0].isEmpty() && texto[1].isEmpty()) {
        ds.field(QString::fromLatin1(par.campo[0])).clear();
        ds.field(QString::fromLatin1(par.campo[1])).clear();
        return;
    }
    if (texto[1].isEmpty()) rechazarCampo(ds, QString::fromUtf8(par.falta[0]), QString::fromLatin1(par.control[1]));
    if (texto[0].isEmpty()) rechazarCampo(ds, QString::fromUtf8(par.falta[1]), QString::fromLatin1(par.control[0]));
    const bool alReves = par.fecha ? valor[1].toDate() < valor[0].toDate() : valor[1].toTime() < valor[0].toTime();
    if (alReves) rechazarCampo(ds, QString::fromUtf8(par.orden), QString::fromLatin1(par.control[0]));
    for (int i = 0; i < 2; ++i)
        ds.field(QString::fromLatin1(par.campo[i])).setValue(par.fecha ? db::Value(valor[i].toDate()) : db::Value(texto[i]));
}

void comprobarDescEsp(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código al Descuento Especial"), kEdCampo1);
    comprobarCotas(ds, {{"ARTICULOINI", "MATERIAL", false, "Codigo del Articulo Inicial no Valido", "DBArticuloIni"},
                        {"ARTICULOFIN", "MATERIAL", true, "Codigo del Articulo Final no Valido", "DBArticuloFin"},
                        {"GRUPOINI", "GRUPMAT", false, "Codigo del Grupo del Articulo Inicial no Valido", "DBGrupoIni"},
                        {"GRUPOFIN", "GRUPMAT", true, "Codigo del Grupo del Articulo final no Valido", "DBGrupoFin"},
                        {"LINEAINI", "LINEAMAT", false, "Codigo de la Linea del Articulo Inicial no Valido", "DBLinIni"},
                        {"LINEAFIN", "LINEAMAT", true, "Codigo de la Linea del Articulo final no Valido", "DBLinFin"}});
    const QString cliente = textoDe(ds, QStringLiteral("CLIENTE"));
    if (!cliente.isEmpty()) {
        if (!existeCodigo(cliente, QStringLiteral("TERCEROS"), QStringLiteral("NIT")))
            rechazarCampo(ds, QStringLiteral("NIT del Cliente no Valido"), QStringLiteral("DBCliente"));
        ds.field(QStringLiteral("NOMCLIENTE"))
            .setValue(RecordWriter::Lockup(cliente, QStringLiteral("TERCEROS"), QStringLiteral("NIT"), QStringLiteral("NOMBRE")));
    }
    struct Referencia {
        const char* campo;
        const char* tabla;
        const char* columna;
        const char* aviso;
        const char* control;
    };
    static const Referencia referencias[] = {
        {"CLASIFICADOR", "CLASIFICA", "CODIGO", "Clasificacion 1 no valida", "DBClasificacion"},
        {"CLASIFIC2", "CLASIFICA", "CODIGO", "Clasificacion 2  no valida", "DBClasific2"},
        {"ZONA", "ZONAS", "CODIGO", "Zona  no valida", "DBZona"},
        {"EMPRESA", "TERCEROS", "NIT", "Empresa  no valida", "DBEmpresa"},
        {"PROVEEDOR", "TERCEROS", "NIT", "Proveedor  no valida", "DBProveedor"},
    };
    for (const Referencia& r : referencias) {
        const QString v = textoDe(ds, QString::fromLatin1(r.campo));
        if (!v.isEmpty() && !existeCodigo(v, QString::fromLatin1(r.tabla), QString::fromLatin1(r.columna)))
            rechazarCampo(ds, QString::fromUtf8(r.aviso), QString::fromLatin1(r.control));
    }
    bool algunValor = false;
    for (const char* c : {"DESCUENTO", "VALOR", "VALORM", "DPGCONTAD"})
        algunValor = algunValor || !ds.field(QString::fromLatin1(c)).isNull();
    if (!algunValor)
        rechazarCampo(ds,
                      QStringLiteral("Debe ingresar el porcentaje de Descuento, Porcentaje Pago de Contado o Precio "
                                     "Sugerido "),
                      QStringLiteral("DBDescuento"));
    static const ParDeControles fechas = {
        {"DBFechaini", "DBFechafin"},
        {"FECHAINI", "FECHAFIN"},
        "99/99/9999",
        {"Fecha Inicial NO válida !!!", "Fecha Final NO válida !!!"},
        {"Debe ingresar la fecha en que vence el Descuento", "Debe ingresar la fecha en que inicia el Descuento"},
        "Fecha Inicial debe ser menor que la fecha Final !!!",
        true};
    static const ParDeControles horas = {
        {"DBhoraini", "DBhorafin"},
        {"HORAINI", "HORAFIN"},
        "99:99",
        {"Hora Inicial NO válida !!!", "Hora Final NO válida !!!"},
        {"Debe ingresar la hora en que vence el Descuento", "Debe ingresar la hora en que inicia el Descuento"},
        "Hora Inicial debe ser menor que la hora Final !!!",
        false};
    comprobarPar(ds, fechas);
    comprobarPar(ds, horas);
}

// "A1" when the code was kept, "A1 como B2" when it changed with the edit.
QString renombreDescEsp(Dataset& ds)
{
    const QString antes = ds.field(QStringLiteral("CODIGO")).oldValue().asString().trimmed();
    const QString ahora = textoDe(ds, QStringLiteral("CODIGO"));
    return antes == ahora ? ahora : antes + QStringLiteral(" como ") + ahora;
}

// A date field of a special discount left with the empty mask as its text is cleared, and
// its control shows the empty mask.
void vaciarFechaDescEsp(Dataset& ds, const QString& campo, const QString& control)
{
    if (ds.state() != data::DatasetState::Edit && ds.state() != data::DatasetState::Insert) return;
    if (ds.field(campo).displayText().trimmed() != QLatin1String("/  /")) return;
    if (PantallaDuena* p = pantallaDuena(ds)) p->fijarTexto(control, QStringLiteral("  /  /    "));
    ds.field(campo).clear();
}

// --- Fair discounts -----------------------------------------------------------------------

void comprobarDescFerias(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código al Descuento Especial"), kEdCampo1);
    comprobarCotas(ds, {{"CODARTINI", "MATERIAL", false, "Codigo del Articulo Inicial no Válido", "DBArtInicial"},
                        {"CODARTFIN", "MATERIAL", false, "Codigo del Articulo Final no Válido", "DBArtFinal"},
                        {"GRUPOINI", "GRUPMAT", false, "Codigo del Grupo del Articulo Inicial no Valido", "DBGrupoIni"}});
    const QString grupoFin = textoDe(ds, QStringLiteral("GRUPOFIN"));
    if (!grupoFin.isEmpty() && grupoFin != kZZ && !existeCodigo(grupoFin, QStringLiteral("GRUPMAT"), QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Codigo del Grupo del Articulo final no Valido"), QStringLiteral("DBGrupoFin"));
    if (grupoFin.isEmpty() && vacio(ds, QStringLiteral("CODARTINI")) && vacio(ds, QStringLiteral("CODARTFIN")))
        rechazarCampo(ds, QStringLiteral("No puede Crear un Descuento con Grupo y Articulos Vacios"),
                      QStringLiteral("DBArtInicial"));
    if (ds.field(QStringLiteral("PORCDESC")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe ingresar el porcentaje de Descuento "), QStringLiteral("DBPORCDESC"));
    const data::Field ini = ds.field(QStringLiteral("FECHAINI"));
    const data::Field fin = ds.field(QStringLiteral("FECHAFIN"));
    if (!ini.isNull() && fin.isNull())
        rechazarCampo(ds, QStringLiteral("Debe ingresar la fecha en que vence el Descuento"), QStringLiteral("DBFechaFin"));
    if (!fin.isNull() && ini.isNull())
        rechazarCampo(ds, QStringLiteral("Debe ingresar la fecha en que inicia el Descuento"), QStringLiteral("DBFechaIni"));
    if (!ini.isNull() && fin.asDate() < ini.asDate())
        rechazarCampo(ds, QStringLiteral("Fecha Inicial es mayor que la Fecha Final"), QStringLiteral("DBFechaFin"));
}

// --- Gifts ----------------------------------------------------------------------------------

const QString kObsequios = QStringLiteral(
    " SELECT o.*, mp.codigo matpri, mo.codigo matobs FROM obsequio o  inner join material mp on o.matpriid = mp.matid "
    " inner join material mo on o.matobsid = mo.matid ");

// An item typed in a control: required when obligatorio, else an empty control clears the field.
void articuloDeControl(Dataset& ds, const char* control, const char* campo, const char* falta, const char* noExiste)
{
    const QString c = QString::fromLatin1(control);
    if (falta && textoDeControl(ds, c).isEmpty()) rechazarCampo(ds, QString::fromUtf8(falta), c);
    fijarLlave(ds, QString::fromLatin1(campo),
               llaveDeCodigo(ds, c, QStringLiteral("MATERIAL"), QStringLiteral("CODIGO"), QStringLiteral("MATID"),
                             QString::fromUtf8(noExiste)));
}

void comprobarObsequio(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código al Obsequio"), QStringLiteral("DBCodigo"));
    PantallaDuena* p = pantallaDuena(ds);
    if (!p) return;
    ds.field(QStringLiteral("ACTIVO")).setValue(p->marcado(QStringLiteral("ChkActivo")) ? QStringLiteral("S")
                                                                                         : QStringLiteral("N"));
    articuloDeControl(ds, "EdArticuloPri", "MATPRIID", "Debe asignar un Articulo Principal",
                      "El Codigo del Articulo Principal no Existe");
    if (ds.field(QStringLiteral("CANTPARAOBS")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar una Cantidad para Obsequio"), QStringLiteral("DBCantParaObs"));
    articuloDeControl(ds, "EdArticuloObs", "MATOBSID", "Debe asignar un Articulo Obsequio",
                      "El Codigo del Articulo Obsequio no Existe");
    if (ds.field(QStringLiteral("CANTIDAD")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar una Cantidad de Obsequio"), QStringLiteral("DBCantidad"));
    fijarLlave(ds, QStringLiteral("TERID"),
               llaveDeCodigo(ds, QStringLiteral("edtEdNitTer"), QStringLiteral("TERCEROS"), QStringLiteral("NIT"),
                             QStringLiteral("TERID"), QStringLiteral("Tercero no Existe")));
    fijarLlave(ds, QStringLiteral("CLASIFICAID"),
               llaveDeCodigo(ds, QStringLiteral("edtEdClasificacion"), QStringLiteral("CLASIFICA"),
                             QStringLiteral("CODIGO"), QStringLiteral("CLASIFICAID"),
                             QStringLiteral("Clasificacion no Existe")));
    articuloDeControl(ds, "edtEdArticuloObsSec", "MATSEC", nullptr, "Articulo Obsequio Secundario no Existe");
}

// --- Loyalty points -------------------------------------------------------------------------

const QString kPuntos = QStringLiteral(
    "Select p.*, t.nombre, t.nit FROM puntos p, terceros t where p.terid=t.terid");

void comprobarPuntos(Dataset& ds)
{
    if (PantallaDuena* p = pantallaDuena(ds)) {
        const QString nit = textoDeControl(ds, QStringLiteral("Edtercero"));
        if (nit.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar el cliente"), QStringLiteral("Edtercero"));
        fijarLlave(ds, QStringLiteral("TERID"),
                   llaveDeCodigo(ds, QStringLiteral("Edtercero"), QStringLiteral("TERCEROS"), QStringLiteral("NIT"),
                                 QStringLiteral("TERID"), QStringLiteral("Cliente No Existe")));
        ds.field(QStringLiteral("TIPORA"))
            .setValue(p->marcado(QStringLiteral("optredime")) ? QStringLiteral("R") : QStringLiteral("A"));
    }
    const data::Field puntos = ds.field(QStringLiteral("PUNTOS"));
    if (puntos.isNull()) rechazarCampo(ds, QStringLiteral("Debe asignar los puntos del cliente"), QStringLiteral("Edpuntos"));
    if (ds.field(QStringLiteral("FECHA")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar la fecha de los puntos"), QStringLiteral("Edfecha"));
    // redemptions are stored negative and accumulations positive, whatever sign was typed
    const bool redime = textoDe(ds, QStringLiteral("TIPORA")) == QLatin1String("R");
    const double v = puntos.asFloat();
    if ((redime && v > 0) || (!redime && v < 0)) ds.field(QStringLiteral("PUNTOS")).setValue(-v);
}

}  // namespace

void TDatosI::TDescEspFECHAINISetText(const QString&)
{
    TDescEspFECHAINIChange();
}

void TDatosI::TDescEspFECHAINIChange()
{
    vaciarFechaDescEsp(TDescEsp, QStringLiteral("FECHAINI"), QStringLiteral("DBFechaini"));
}

void TDatosI::TDescEspFECHAFINSetText(const QString&)
{
    TDescEspFECHAFINChange();
}

void TDatosI::TDescEspFECHAFINChange()
{
    vaciarFechaDescEsp(TDescEsp, QStringLiteral("FECHAFIN"), QStringLiteral("DBFechafin"));
}

void enlazarPromociones(TDatosI& d)
{
    declararGuardado(d.TDescEsp,
                     {.tabla = QStringLiteral("DESCESP"),
                      .llave = QStringLiteral("DESCESPID"),
                      .campoCodigo = QStringLiteral("CODIGO"),
                      .sustantivo = QStringLiteral("Descuento Especial"),
                      .confirmacion = QStringLiteral("Eliminar Descuento Especial"),
                      .campos = camposDe({"DESCESPID", "CODIGO", "ARTICULOINI", "ARTICULOFIN", "GRUPOINI", "GRUPOFIN",
                                          "CLIENTE", "CLASIFICADOR", "ZONA", "EMPRESA", "FECHAINI", "FECHAFIN",
                                          "DESCUENTO", "VALOR", "VALORM", "PROVEEDOR", "DPGCONTAD", "CLASIFIC2",
                                          "CODPREFIJO", "LINEAINI", "LINEAFIN", "NOMCLIENTE", "HORAINI", "HORAFIN",
                                          "LUNES", "MARTES", "MIERCOLES", "JUEVES", "VIERNES", "SABADO", "DOMINGO",
                                          "PROMINAC"}),
                      .comprobar = &comprobarDescEsp,
                      .identidadAlEditar = &renombreDescEsp,
                      .textos = {.insertar = QStringLiteral("Insertar Descuento Especial No. "),
                                 .editar = QStringLiteral("Editar Descuento Especial "),
                                 .borrar = QStringLiteral("Borrar Descuento Especial ")},
                      .alFallar = AlFallarGuardado::AvisoAlBorrar,
                      .refrescoAlInsertar = QStringLiteral("Actualizalookup")});
    d.TDescEsp.onNewRecord = &nuevoDescEsp;

    declararGuardado(d.TDescFerias,
                     {.tabla = QStringLiteral("DESCFERIAS"),
                      .llave = QStringLiteral("DESCFERIASID"),
                      .campoCodigo = QStringLiteral("CODIGO"),
                      .sustantivo = QStringLiteral("Descuento De Ferias"),
                      .campos = camposDe({"DESCFERIASID", "CODIGO", "GRUPOINI", "GRUPOFIN", "PORCDESC", "FECHAINI",
                                          "FECHAFIN", "LISTAPRECIO", "APLICADO", "CODARTFIN", "CODARTINI", "TODASLP"}),
                      .comprobar = &comprobarDescFerias,
                      .textos = {.insertar = QStringLiteral("Insertar Descuento De Ferias No. "),
                                 .borrar = QStringLiteral("Borrar Descuento De Ferias ")},
                      .alFallar = AlFallarGuardado::AvisoAlBorrar,
                      .refrescoAlInsertar = QStringLiteral("Actualizalookup")});
    d.TDescFerias.onNewRecord = [](Dataset& ds) {
        ds.field(QStringLiteral("GRUPOINI")).setValue(QString());
        ds.field(QStringLiteral("GRUPOFIN")).setValue(kZZ);
    };
    // an applied discount is deactivated before it may go
    d.TDescFerias.beforeDelete = [borrar = d.TDescFerias.beforeDelete](Dataset& ds) {
        confirmarBorrado(QStringLiteral("Eliminar Descuento De Ferias"));
        if (textoDe(ds, QStringLiteral("APLICADO")) == QLatin1String("S"))
            rechazarCampo(ds,
                          QStringLiteral("No puede Eliminar el Descuento por que se encuentra Activo\r Debe "
                                         "Desactivarlo con Click derecho"),
                          {});
        borrar(ds);
    };

    declararGuardado(d.TObsequio,
                     {.tabla = QStringLiteral("OBSEQUIO"),
                      .llave = QStringLiteral("OBSEQUIOID"),
                      .campoCodigo = QStringLiteral("CODIGO"),
                      .sustantivo = QStringLiteral("Obsequio"),
                      .confirmacion = QStringLiteral("Eliminar Obsequio? "),
                      .comprobar = &comprobarObsequio,
                      .identidadAlBorrar = [](Dataset& ds) { return textoDe(ds, QStringLiteral("OBSEQUIOID")); },
                      .insertar =
                          [](Dataset& ds) {
                              PantallaDuena* p = pantallaDuena(ds);
                              return RecordWriter::Insertar(ds, p ? p->navegador() : nullptr, QStringLiteral("O"),
                                                            kObsequios, 1);
                          },
                      .textos = {.insertar = QStringLiteral("Insertar Obsequio No. "),
                                 .editar = QStringLiteral("Grabar Obsequio No. "),
                                 .borrar = QStringLiteral("Borrar Obsequio No. "),
                                 .alEditar = QStringLiteral("Editar Obsequio No. "),
                                 .alCancelar = QStringLiteral("Cancelar Edición de Obsequio No. ")},
                      .filaEntera = true,
                      .borradoDirecto = QStringLiteral("Ocurrió la siguiente advertencia al eliminar el Obsequio: "),
                      .refrescoAlInsertar = QStringLiteral("Actualizalockup")});

    declararGuardado(d.TPuntos,
                     {.tabla = QStringLiteral("PUNTOS"),
                      .llave = QStringLiteral("PUNTOSID"),
                      .campoCodigo = QStringLiteral("PUNTOSID"),
                      .sustantivo = QStringLiteral("Puntos"),
                      .confirmacion = QStringLiteral("Eliminar Puntos del Cliente"),
                      .comprobar = &comprobarPuntos,
                      .insertar =
                          [](Dataset& ds) {
                              PantallaDuena* p = pantallaDuena(ds);
                              return RecordWriter::Insertar(ds, p ? p->navegador() : nullptr, QStringLiteral("p"),
                                                            kPuntos, 1);
                          },
                      .filaEntera = true,
                      .borradoDirecto =
                          QStringLiteral("Ocurrió la siguiente advertencia al eliminar los Puntos del Cliente: "),
                      .refrescoAlInsertar = QStringLiteral("Actualizalookup")});
}

}  // namespace qor
