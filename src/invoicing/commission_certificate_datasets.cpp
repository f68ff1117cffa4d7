#include "invoicing/commission_certificate_datasets.h"

#include <cmath>
#include <memory>
#include <utility>

#include "core/lib/lib.h"
#include "core/lib/lib_rounding.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/document_rules.h"
#include "invoicing/sales_dataset_helpers.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using data::FieldType;

namespace {

const QString kBuscar = QStringLiteral("EdBuscar");

DocumentoComision& documento()
{
    static DocumentoComision d;
    return d;
}

QString delDocumento()
{
    return documento().prefijo.trimmed() + documento().numero.trimmed();
}

// A document posted (read now): refused with the message, the focus on the search box.
void refusarAsentado(Dataset& ds, const char* mensaje)
{
    if (documentos::asentado(documento().kardexid.asString())) rechazarCampo(ds, QString::fromUtf8(mensaje), kBuscar);
}

const char* const kNoInsertar = "No puede Insertar Porcentajes de Comisión porque el Documento esta Asentado";
const char* const kNoEditar = "No puede Editar Porcentajes de Comisión porque el Documento esta Asentado";

QString porcentaje(Dataset& ds)
{
    return QString::number(ds.field(QStringLiteral("PORCCOMI")).asFloat());
}

const QString kSqlCertificados = QStringLiteral(
    "SELECT d.DEKARDEXCPID, d.DEKARDEXID, d.CPID, d.CANTIDADCP, c.CODIGO, c.FACEXPOR AS FECHA FROM DEKARDEXCP d "
    "INNER JOIN CP c ON (c.CPID = d.CPID) WHERE d.DEKARDEXID = :DEKARDEXID ORDER BY d.DEKARDEXCPID");

db::Value& lineaActual()
{
    static db::Value id;
    return id;
}

double numeroDe(db::Query& q, int i)
{
    return q.field(i).isNull() ? 0.0 : q.field(i).asFloat();
}

// The quantity checks of a certificate row against its sales line and the certificate's
// purchase; the edited row's former quantity is left out of both sums.
void controlarCantidades(Dataset& ds, const db::Value& cpid, double cantidad)
{
    if (SettingsStore::LeeVar(QStringLiteral("NOCONTROLCPCI")).trimmed() == QLatin1String("S")) return;
    db::Connection& c = DatosF().BDActual();
    const db::Value propia = ds.state() == DatasetState::Insert ? db::Value(0)
                                                                : ds.field(QStringLiteral("DEKARDEXCPID")).value();
    db::Query linea(c, QStringLiteral("SELECT d.MATID, d.TIPUND, d.CANLISTA, m.FACTOR FROM DEKARDEX d "
                                      "LEFT JOIN MATERIAL m ON m.MATID = d.MATID WHERE d.DEKARDEXID = :ID"));
    linea.bind(QStringLiteral("ID"), ds.field(QStringLiteral("DEKARDEXID")).value()).open();
    if (linea.eof()) return;
    const db::Value matid = linea.field(0);
    const bool mayor = linea.field(1).asString().trimmed() == QLatin1String("M");
    const double factor = numeroDe(linea, 3);
    const double aCubrir = LibRounding::redondea(mayor && factor > 0 ? cantidad * factor : cantidad, 2);

    db::Query disp(c, QStringLiteral(
        "SELECT (SELECT SUM(k.CANLISTA) FROM DEKARDEX k WHERE k.KARDEXID = cp.KARDEXID AND k.MATID = :MATID), "
        "(SELECT SUM(r.CANTIDADCP * IIF(k.TIPUND = 'M', COALESCE(m.FACTOR, 1), 1)) FROM DEKARDEXCP r "
        "JOIN DEKARDEX k ON k.DEKARDEXID = r.DEKARDEXID LEFT JOIN MATERIAL m ON m.MATID = k.MATID "
        "WHERE r.CPID = cp.CPID AND k.MATID = :MATID AND r.DEKARDEXCPID <> :PROPIA) "
        "FROM CP cp WHERE cp.CPID = :CPID"));
    disp.bind(QStringLiteral("MATID"), matid).bind(QStringLiteral("PROPIA"), propia).bind(QStringLiteral("CPID"), cpid);
    disp.open();
    const double disponible = disp.eof() ? 0 : LibRounding::redondea(numeroDe(disp, 0) - numeroDe(disp, 1), 2);
    if (disponible < aCubrir)
        rechazarCampo(ds, QStringLiteral("Cantidad Supera Existencia de CP!!"), QStringLiteral("DBCantidad"));

    db::Query cubierto(c, QStringLiteral("SELECT SUM(CANTIDADCP) FROM DEKARDEXCP WHERE DEKARDEXID = :ID "
                                         "AND DEKARDEXCPID <> :PROPIA"));
    cubierto.bind(QStringLiteral("ID"), ds.field(QStringLiteral("DEKARDEXID")).value())
        .bind(QStringLiteral("PROPIA"), propia)
        .open();
    if (numeroDe(cubierto, 0) + cantidad > numeroDe(linea, 2))
        rechazarCampo(ds, QStringLiteral("Cantidad Digitada supera la Cantidad de la Venta!!"),
                      QStringLiteral("DBCantidad"));
}

}  // namespace

void abrirComisiones(const DocumentoComision& doc)
{
    documento() = doc;
    Dataset& ds = DatosF().TKardexCom;
    ds.close();
    ds.setSql(QStringLiteral("SELECT * FROM KARDEXCOM WHERE KARDEXID = :KARDEXID ORDER BY KARDEXCOMID"));
    ds.clearParams();
    ds.bind(QStringLiteral("KARDEXID"), doc.kardexid);
    ds.open();
    ds.first();
}

void abrirCertificados(const db::Value& dekardexid)
{
    lineaActual() = dekardexid;
    Dataset& ds = DatosF().TDekardexCP;
    ds.close();
    ds.setSql(kSqlCertificados);
    ds.clearParams();
    ds.bind(QStringLiteral("DEKARDEXID"), dekardexid);
    ds.open();
}

void TKardexComBeforePost(Dataset& ds)
{
    const bool nuevo = ds.state() == DatasetState::Insert;
    refusarAsentado(ds, nuevo ? kNoInsertar : kNoEditar);
    const QString tipo = ventas::tecleado(ds, QStringLiteral("EdTipoComision"));
    const QString tipoId =
        pantallaDuena(ds) || !tipo.isEmpty()
            ? RecordWriter::Lockup(tipo, QStringLiteral("TIPOCOMI"), QStringLiteral("CODIGO"), QStringLiteral("TIPOCOMIID"))
            : textoDe(ds, QStringLiteral("TIPOCOMIID"));
    if (pantallaDuena(ds) && tipo.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe asignar un Tipo de Comisión a la Factura"), QStringLiteral("EdTipoComision"));
    if (tipoId.isEmpty()) rechazarCampo(ds, QStringLiteral("Tipo de Comisión no existe"), QStringLiteral("EdTipoComision"));
    ds.field(QStringLiteral("TIPOCOMIID")).setValue(tipoId.toInt());

    const QString texto = ventas::tecleado(ds, QStringLiteral("DBPorcComi"), QStringLiteral("PORCCOMI"));
    if (texto.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe asignar el Valor del Porcentaje a Comisión de la Factura"),
                      QStringLiteral("DBPorcComi"));
    bool numero = false;
    const double porc = texto.toDouble(&numero);
    if (!numero || !std::isfinite(porc) || porc > 100 || porc < 0)
        rechazarCampo(ds, QStringLiteral("Debe asignar un Porcentaje de Comisión válido"), QStringLiteral("DBPorcComi"));
    ds.field(QStringLiteral("PORCCOMI")).setValue(porc);
    if (ds.field(QStringLiteral("VRBASE")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar un Valor Base a la Comisión de la Factura"), QStringLiteral("DBVrBase"));
    if (ds.field(QStringLiteral("VRCOM")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar un Valor de Comisión "), QStringLiteral("DBVrCom"));
    if (ds.field(QStringLiteral("KARDEXID")).isNull()) ds.field(QStringLiteral("KARDEXID")).setValue(documento().kardexid);
    grabarNueva(ds, 1,
                QStringLiteral("Insertar Porcentaje de Comisión ") + porcentaje(ds) + QStringLiteral(" de Documento ") +
                    delDocumento(),
                [&ds] { ventas::refrescar(ds, QStringLiteral("Actualizalookup")); });
}

void TDekardexCPBeforePost(Dataset& ds)
{
    const QString caja = QStringLiteral("EdCodigoCP");
    const QString codigo = ventas::tecleado(ds, caja, QStringLiteral("CODIGO"));
    if (codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar Código CP"), caja);
    const QString cpid = RecordWriter::Lockup(codigo, QStringLiteral("CP"), QStringLiteral("CODIGO"), QStringLiteral("CPID"));
    if (cpid.isEmpty()) rechazarCampo(ds, QStringLiteral("Código CP no Existe"), caja);
    ds.field(QStringLiteral("CPID")).setValue(cpid.toInt());
    if (ds.field(QStringLiteral("DEKARDEXID")).isNull()) ds.field(QStringLiteral("DEKARDEXID")).setValue(lineaActual());
    if (ds.field(QStringLiteral("CANTIDADCP")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar Cantidad"), QStringLiteral("DBCantidad"));
    controlarCantidades(ds, cpid.toInt(), ds.field(QStringLiteral("CANTIDADCP")).asFloat());
    if (ds.state() != DatasetState::Insert) {
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    if (insertarNuevo(ds, 1)) {
        abrirCertificados(lineaActual());
        ds.last();
        auditar(QStringLiteral("Insertar Registro DekardexCP No. ") + textoDe(ds, QStringLiteral("DEKARDEXCPID")));
        ventas::refrescar(ds, QStringLiteral("Actualizalookup"));
    }
    data::silentAbort();
}

void TDekardexCPBeforeDelete(Dataset& ds)
{
    ventas::borrarPorSentencia(ds, QStringLiteral("Eliminar Registro?"), QStringLiteral("DEKARDEXCP"),
                               QStringLiteral("Borrar Registro DekardexCP. ") + textoDe(ds, QStringLiteral("DEKARDEXCPID")),
                               QStringLiteral("Ocurrió la siguiente advertencia al eliminar la linea: "));
}

void enlazarComisionesYCertificados(TDatosF& d)
{
    Dataset& com = d.TKardexCom;
    com.setConnection(&d.BDActual());
    declararCampos(com, {"KARDEXCOMID", "KARDEXID", "TIPOCOMIID", "PORCCOMI", "VRBASE", "VRCOM"});
    auto pendiente = std::make_shared<QString>();
    enlazarReglas(com, {.alCrear =
                            [](Dataset& ds) { ds.field(QStringLiteral("KARDEXID")).setValue(documento().kardexid); },
                        .antesDeEditar = [](Dataset& ds) { refusarAsentado(ds, kNoEditar); },
                        .antesDeGrabar = &TKardexComBeforePost,
                        .trasGrabar =
                            [](Dataset& ds) {
                                aplicarEdicion(ds,
                                               QStringLiteral("Editar Comisión del ") + porcentaje(ds) +
                                                   QStringLiteral(" de Documento No. ") + delDocumento(),
                                               ventas::kConflictoEdicion, ui::MessageKind::Warning);
                            },
                        .antesDeBorrar =
                            [pendiente](Dataset& ds) {
                                refusarAsentado(ds, "No puede Borrar Porcentajes de Comision porque el Documento "
                                                    "esta Asentado");
                                if (!ui::dialogs().confirm(QStringLiteral("Eliminar Porcentaje de Comisión de Documento"))) {
                                    if (PantallaDuena* p = pantallaDuena(ds)) p->enfocar({});
                                    data::silentAbort();
                                }
                                *pendiente = QStringLiteral("Borrar Comisión del ") + porcentaje(ds) +
                                             QStringLiteral(" de Documento No. ") + delDocumento();
                            },
                        .trasBorrar =
                            [pendiente](Dataset& ds) {
                                const QString linea = std::exchange(*pendiente, {});
                                aplicarBorrado(ds, [] { return ventas::kConflictoEdicion; });
                                auditar(linea);
                            }});
    com.beforeInsert = [](Dataset& ds) { refusarAsentado(ds, kNoInsertar); };

    Dataset& cp = d.TDekardexCP;
    cp.setConnection(&d.BDActual());
    cp.setSql(kSqlCertificados);
    enlazarReglas(cp, {.antesDeEditar = [](Dataset& ds) {
                           auditar(QStringLiteral("Editar Registro No. ") + textoDe(ds, QStringLiteral("CPID")));
                       },
                       .antesDeGrabar = &TDekardexCPBeforePost,
                       .trasGrabar =
                           [](Dataset& ds) {
                               const QString cpid = textoDe(ds, QStringLiteral("CPID"));
                               if (RecordWriter::Grabar(ds, QStringLiteral("DEKARDEXCP")))
                                   auditar(QStringLiteral("Grabar Registro No. ") + cpid);
                           },
                       .antesDeBorrar = &TDekardexCPBeforeDelete});
}

}  // namespace qor
