// The save rules of the route programming of users (TUsuRuta) and of the sellers of a
// customer (TCliVend).

#include <QDate>
#include <QRegularExpression>

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "items/api/datos_i.h"
#include "items/catalogue_rules.h"
#include "items/catalogue_save_pattern.h"
#include "items/master_rule_helpers.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;

namespace {

// --- Route programming --------------------------------------------------------------------

// The zone codes of a list as the zone picker writes it ("01,02,"), the last one also
// without its comma.
QStringList zonasDe(const QString& lista)
{
    QStringList zonas;
    for (const QString& z : lista.split(QLatin1Char(',')))
        if (!z.trimmed().isEmpty()) zonas << z.trimmed();
    return zonas;
}

// True when another programming of the date holds one of the zones (each code compared
// whole: "1" is not "11"). An edit leaves its own row out; when it moves the programming to
// another user, only that user's rows count.
bool hayConflicto(Dataset& ds, const QDate& fecha, const QStringList& zonas, const QString& usuid)
{
    QStringList condiciones;
    for (int i = 0; i < zonas.size(); ++i)
        condiciones << QStringLiteral("POSITION(CAST(:Z%1 AS VARCHAR(520)) IN ',' || ZONAS || ',') > 0").arg(i);
    QString sql = QStringLiteral("SELECT COUNT(*) FROM USURUTA WHERE FECHA = :FECHA AND (%1)")
                      .arg(condiciones.join(QStringLiteral(" OR ")));
    const bool editando = ds.state() == data::DatasetState::Edit;
    const bool otroUsuario = editando && ds.field(QStringLiteral("USUID")).asString().trimmed() != usuid;
    if (editando) sql += QStringLiteral(" AND USURUTAID <> :PROPIA");
    if (otroUsuario) sql += QStringLiteral(" AND USUID = :USUID");
    db::Query q(DatosCAux().IBCBDActual, sql);
    q.bind(QStringLiteral("FECHA"), fecha);
    for (int i = 0; i < zonas.size(); ++i) q.bind(QStringLiteral("Z%1").arg(i), QLatin1Char(',') + zonas[i] + QLatin1Char(','));
    if (editando) q.bind(QStringLiteral("PROPIA"), ds.field(QStringLiteral("USURUTAID")).value());
    if (otroUsuario) q.bind(QStringLiteral("USUID"), usuid.toInt());
    q.open();
    return q.field(0).asLargeInt() > 0;
}

void comprobarUsuRuta(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p) return;
    const QString usuario = textoDeControl(ds, QStringLiteral("edtUsuario"));
    if (usuario.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un Usuario"), QStringLiteral("edtUsuario"));
    const QString lista = textoDe(ds, QStringLiteral("ZONAS"));
    if (zonasDe(lista).isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar zonas"), QStringLiteral("EdCampo1"));
    const QString textoFecha = textoDeControl(ds, QStringLiteral("edfecha"));
    if (!textoFecha.contains(QRegularExpression(QStringLiteral("\\d"))))
        rechazarCampo(ds, QStringLiteral("Debe asignar una fecha"), QStringLiteral("edfecha"));
    const QDate fecha = QDate::fromString(textoFecha, QStringLiteral("dd/MM/yyyy"));
    if (!fecha.isValid()) rechazarCampo(ds, QStringLiteral("Fecha NO válida !!!"), QStringLiteral("edfecha"));
    const QString usuid =
        RecordWriter::Lockup(usuario, QStringLiteral("USUARIOS"), QStringLiteral("NOMBRE"), QStringLiteral("USUID")).trimmed();
    if (usuid.isEmpty())
        rechazarCampo(ds, QStringLiteral("El Usuario %1 no Existe!!").arg(usuario), QStringLiteral("edtUsuario"));
    if (hayConflicto(ds, fecha, zonasDe(lista), usuid))
        rechazarCampo(ds, QStringLiteral("Ya existen Zonas con Programación de ruta para la fecha."), {});
    ds.field(QStringLiteral("USUID")).setValue(usuid.toInt());
    ds.field(QStringLiteral("FECHA")).setValue(fecha);
    ds.field(QStringLiteral("PRO_ON_OFF"))
        .setValue(p->marcado(QStringLiteral("ChkProgramacion")) ? QStringLiteral("S") : QStringLiteral("N"));
}

QString nombreUsuario(Dataset& ds)
{
    return RecordWriter::Lockup(ds.field(QStringLiteral("USUID")).asString(), QStringLiteral("USUARIOS"),
                                QStringLiteral("USUID"), QStringLiteral("NOMBRE"))
        .trimmed();
}

// What the audit line of a deleted programming names: its user, date and zones.
QString programacionBorrada(Dataset& ds)
{
    return QStringLiteral("del usuario ") + nombreUsuario(ds) + QStringLiteral(" del ") +
           ds.field(QStringLiteral("FECHA")).asDate().toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(" zonas ") + textoDe(ds, QStringLiteral("ZONAS"));
}

// --- Sellers of a customer ----------------------------------------------------------------

QString nitDe(const QString& terid)
{
    return RecordWriter::Lockup(terid, QStringLiteral("TERCEROS"), QStringLiteral("TERID"), QStringLiteral("NIT")).trimmed();
}

// The customer the screen was opened for (its terid), else the row's.
QString clienteDe(Dataset& ds)
{
    const QString terid = textoDeControl(ds, QStringLiteral("terid"));
    return terid.isEmpty() ? ds.field(QStringLiteral("CLIENTEID")).asString().trimmed() : terid;
}

// The rule writes the row itself: a new seller of the customer, or the edited row's seller
// replaced; then the dataset shows the stored row and its own post stops.
void grabarVendedorDeCliente(Dataset& ds)
{
    const QString control = QStringLiteral("EdVendedor");
    const QString anterior = ds.field(QStringLiteral("VENDEDORID")).oldValue().asString().trimmed();
    const QString nit = textoDeControl(ds, control);
    if (nit.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar Vendedor!!"), control);
    const QString vendedor =
        RecordWriter::Lockup(nit, QStringLiteral("TERCEROS"), QStringLiteral("NIT"), QStringLiteral("TERID")).trimmed();
    if (vendedor.isEmpty()) rechazarCampo(ds, QStringLiteral("Vendedor %1 no existe").arg(nit), control);
    if (RecordWriter::Lockup(nit, QStringLiteral("TERCEROS"), QStringLiteral("NIT"), QStringLiteral("VENDED")).trimmed() !=
        QLatin1String("S"))
        rechazarCampo(ds, QStringLiteral("Tercero %1 no es tipo Vendedor!!").arg(nit), control);
    const QString cliente = clienteDe(ds);
    db::Connection& c = DatosCAux().IBCBDActual;
    db::Query existe(c, QStringLiteral("SELECT COUNT(*) FROM CLIVEND WHERE CLIENTEID = :C AND VENDEDORID = :V"));
    existe.bind(QStringLiteral("C"), cliente.toInt()).bind(QStringLiteral("V"), vendedor.toInt()).open();
    if (existe.field(0).asLargeInt() > 0)
        rechazarCampo(ds, QStringLiteral("Vendedor %1 ya esta Registrado!! ").arg(nit), control);

    const bool nuevo = ds.state() == data::DatasetState::Insert;
    try {
        db::UnitOfWork unidad(c, QStringLiteral("CLIVEND"));
        db::Query q(c,
                    nuevo ? QStringLiteral("INSERT INTO CLIVEND (CLIENTEID, VENDEDORID) VALUES (:C, :V)")
                          : QStringLiteral("UPDATE CLIVEND SET VENDEDORID = :V WHERE CLIENTEID = :C AND VENDEDORID = :A"),
                    &unidad.transaction());
        q.bind(QStringLiteral("C"), cliente.toInt()).bind(QStringLiteral("V"), vendedor.toInt());
        if (!nuevo) q.bind(QStringLiteral("A"), anterior.toInt());
        q.exec();
        unidad.commit();
    } catch (const db::DbError& e) {
        ui::dialogs().error(
            e.text().toUpper().contains(QLatin1String("UNIQUE INDEX"))
                ? QStringLiteral("Advertencia al Insertar.  Registro ya Existente.")
                : QStringLiteral("Advertencia al Insertar. No se pudo Insertar Registro por Validación Interna de Base "
                                 "de Datos.") + e.text());
        data::silentAbort();
    }
    auditar((nuevo ? QStringLiteral("Inserta Vendedor ") : QStringLiteral("Se edito Vendedor ")) + nit +
            QStringLiteral(" del tercero ") + nitDe(cliente));
    PantallaDuena* p = pantallaDuena(ds);
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
    ds.refresh();
    ds.locate(QStringLiteral("VENDEDORID"), db::Value(vendedor.toInt()));
    if (p) p->refrescar(QStringLiteral("actualizaLoockup"));
    data::silentAbort();
}

QString vendedorBorrado(Dataset& ds)
{
    return nitDe(ds.field(QStringLiteral("VENDEDORID")).asString()) + QStringLiteral(" del Tercero ") +
           nitDe(ds.field(QStringLiteral("CLIENTEID")).asString()) + QLatin1Char(')');
}

}  // namespace

void enlazarRutas(TDatosI& d)
{
    declararGuardado(d.TUsuRuta,
                     {.tabla = QStringLiteral("USURUTA"),
                      .llave = QStringLiteral("USURUTAID"),
                      .campoCodigo = QStringLiteral("USURUTAID"),
                      .sustantivo = QStringLiteral("Programación de Ruta"),
                      .confirmacion = QStringLiteral("Eliminar Programación de Ruta"),
                      .campos = camposDe({"USURUTAID", "USUID", "FECHA", "ZONAS", "OBSERVACION", "PRO_ON_OFF"}),
                      .comprobar = &comprobarUsuRuta,
                      .identidadAlBorrar = &programacionBorrada,
                      .textos = {.borrar = QStringLiteral("Borrar Programación de Ruta ")},
                      .borradoDirecto =
                          QStringLiteral("Ocurrió la siguiente advertencia al eliminar la Programacion de Ruta: ")});
    d.TUsuRuta.addField({.name = QStringLiteral("NOMBRE"), .size = 20, .kind = data::FieldKind::Calculated});
    d.TUsuRuta.onCalcFields = [](Dataset& ds) { ds.field(QStringLiteral("NOMBRE")).setValue(nombreUsuario(ds)); };
    // the list is read again after every edit, stored or not
    d.TUsuRuta.afterPost = [aplicar = d.TUsuRuta.afterPost](Dataset& ds) {
        aplicar(ds);
        PantallaDuena* p = pantallaDuena(ds);
        data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Refresh);
    };

    declararGuardado(d.TCliVend,
                     {.tabla = QStringLiteral("CLIVEND"),
                      .llave = QStringLiteral("CLIENTEID;VENDEDORID"),
                      .campoCodigo = QStringLiteral("VENDEDORID"),
                      .sustantivo = QStringLiteral("Vendedor"),
                      .confirmacion = QStringLiteral("Esta seguro de Eliminar el Vendedor"),
                      .comprobar = &grabarVendedorDeCliente,
                      .identidadAlBorrar = &vendedorBorrado,
                      .textos = {.borrar = QStringLiteral("Eliminaron Vendedor con Codigo ")},
                      .borradoDirecto = QStringLiteral("Ocurrió la siguiente advertencia al eliminar el Vendedor: ")});
}

}  // namespace qor
