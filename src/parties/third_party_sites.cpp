#include "parties/third_party_sites.h"

#include <QDate>

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/services/service_cities.h"
#include "core/session/datos_c_aux.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"

namespace qor {

using data::Dataset;
using data::DatasetState;

namespace {

// A change or a deletion that met the row changed by another workstation.
const QString kOtroUsuario = QStringLiteral(
    "Posiblemente otro usuario está editando este registro. Si no es así pulse el botón refrescar antes de editarlo");

QString control(const Dataset& ds, const char* nombre)
{
    const PantallaDuena* p = pantallaDuena(ds);
    return p ? p->texto(QString::fromLatin1(nombre)).trimmed() : QString();
}

QString nitDe(Dataset& ds)
{
    return RecordWriter::Lockup(ds.field(QStringLiteral("TERID")).asString(), QStringLiteral("TERCEROS"),
                                QStringLiteral("TERID"), QStringLiteral("NIT"))
        .trimmed();
}

// A code typed on the screen stored as the key of its row; empty stores NULL.
void guardarLlave(Dataset& ds, const char* edicion, const QString& tabla, const QString& columnaCodigo,
                  const QString& llave, const QString& campo, const QString& aviso)
{
    const QString codigo = control(ds, edicion);
    if (codigo.isEmpty()) {
        ds.field(campo).clear();
        return;
    }
    const QString id = RecordWriter::Lockup(codigo, tabla, columnaCodigo, llave).trimmed();
    if (id.isEmpty()) rechazarCampo(ds, aviso + codigo + QStringLiteral(" no existe"), QString::fromLatin1(edicion));
    ds.field(campo).setValue(id.toInt());
}

void alCrear(Dataset& ds)
{
    const int terid = control(ds, "vterid").toInt();
    ds.field(QStringLiteral("TERID")).setValue(terid);
    ds.field(QStringLiteral("SEDE")).setValue(ThirdPartySites::siguienteSede(terid));
}

void antesDeGrabar(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CIUDAD")))
        rechazarCampo(ds, QStringLiteral("Debe asignar la Ciudad al Detalle de Suc. del Tercero"),
                      QStringLiteral("EdCampo1"));
    const QString ciudad = control(ds, "edciudad");
    if (ServiceCities::modoCiudadesServicio()) {
        if (!ciudad.isEmpty() && !ServiceCities::ciudadServicio(ciudad))
            rechazarCampo(ds, QStringLiteral("Ciudad  No. ") + ciudad + QStringLiteral(" no existe"),
                          QStringLiteral("edciudad"));
        if (ciudad.isEmpty())
            ds.field(QStringLiteral("CODCIUDADAPI")).clear();
        else
            ds.field(QStringLiteral("CODCIUDADAPI")).setValue(ciudad);
    } else {
        guardarLlave(ds, "edciudad", QStringLiteral("CIUDANE"), QStringLiteral("CODIGO"), QStringLiteral("CIUDANEID"),
                     QStringLiteral("CIUDANEID"), QStringLiteral("Ciudad  No. "));
    }
    guardarLlave(ds, "EdArea", QStringLiteral("AREAD"), QStringLiteral("CODAREAD"), QStringLiteral("AREADID"),
                 QStringLiteral("AREADID"), QStringLiteral("Area  No. "));
    guardarLlave(ds, "EdCentro", QStringLiteral("CENTROS"), QStringLiteral("NRO"), QStringLiteral("CENID"),
                 QStringLiteral("CENID"), QStringLiteral("Centro de Costo  No. "));
    ds.field(QStringLiteral("FECHACT")).setValue(QDateTime(QDate::currentDate(), QTime(0, 0)));

    // a site numbered 500 or more keeps "Sede" disabled on an edit: its number is not checked again
    const bool nueva = ds.state() == DatasetState::Insert;
    const PantallaDuena* p = pantallaDuena(ds);
    const bool sedeHabilitada = nueva || !p || p->marcado(QStringLiteral("sedeHabilitada"));
    if (sedeHabilitada && !vacio(ds, QStringLiteral("SEDE"))) {
        const int sede = ds.field(QStringLiteral("SEDE")).asInteger();
        const QString propia = nueva ? QString() : ds.field(QStringLiteral("DETERSUCID")).asString();
        if (ThirdPartySites::sedeRepetida(ds.field(QStringLiteral("TERID")).asInteger(), sede, propia))
            rechazarCampo(
                ds, QStringLiteral("Sede No. ") + QString::number(sede) + QStringLiteral(" ya existe en el Tercero "),
                QStringLiteral("DBSede"));
    }
    grabarNueva(ds, 1,
                QStringLiteral("Insertar Ciudad Detalle de Suc. del Tercero ") + textoDe(ds, QStringLiteral("CIUDAD")) +
                    QStringLiteral(" del Tercero ") + nitDe(ds),
                [&ds] {
                    if (PantallaDuena* p = pantallaDuena(ds)) p->refrescar(QStringLiteral("Act_DSucLookup"));
                });
}

void trasGrabar(Dataset& ds)
{
    aplicarEdicion(ds,
                   QStringLiteral("Editar Ciudad de Detalle Suc. del Tercero ") + textoDe(ds, QStringLiteral("CIUDAD")) +
                       QStringLiteral(" de Tercero ") + nitDe(ds),
                   kOtroUsuario, ui::MessageKind::Warning);
}

void antesDeBorrar(Dataset& ds)
{
    confirmarBorrado(QStringLiteral("Eliminar Ciudad Detalle de Suc. del Tercero"));
    auditar(QStringLiteral("Borrar Ciudad Detalle de Suc. del Tercero ") + textoDe(ds, QStringLiteral("CIUDAD")) +
            QStringLiteral(" de Tercero ") + nitDe(ds));
}

void trasBorrar(Dataset& ds)
{
    aplicarBorrado(ds, [] { return kOtroUsuario; });
}

void calcular(Dataset& ds)
{
    QString nombre;
    if (ServiceCities::modoCiudadesServicio()) {
        if (auto c = ServiceCities::ciudadServicio(ds.field(QStringLiteral("CODCIUDADAPI")).asString().trimmed()))
            nombre = c->nombre;
    } else if (!ds.field(QStringLiteral("CIUDANEID")).isNull()) {
        nombre = RecordWriter::Lockup(ds.field(QStringLiteral("CIUDANEID")).asString(), QStringLiteral("CIUDANE"),
                                      QStringLiteral("CIUDANEID"), QStringLiteral("NOMBRE"));
    }
    ds.field(QStringLiteral("nomciudad")).setValue(nombre.trimmed());
}

}  // namespace

Dataset& ThirdPartySites::TDeSucTer()
{
    static data::ClientDataset ds{QStringLiteral("TDeSucTer")};
    // the connection of the open company, which a new session replaces
    if (ds.connection() != &DatosCAux().IBCBDActual) {
        ds.close();
        ds.setConnection(&DatosCAux().IBCBDActual);
    }
    static const bool enlazado = [] {
        declararCampos(ds,
                       {"DETERSUCID", "TERID", "SEDE", "NOMSEDE", "CIUDAD", "DIRECC1", "TELEF1", "CIUDANEID",
                        "CODCIUDADAPI", "AREADID", "CENID", "INACTIVA", "FECHACT"},
                       {{"nomciudad", data::FieldType::String, 40}});
        enlazarReglas(ds, {.alCrear = &alCrear,
                           .antesDeGrabar = &antesDeGrabar,
                           .trasGrabar = &trasGrabar,
                           .antesDeBorrar = &antesDeBorrar,
                           .trasBorrar = &trasBorrar,
                           .calcular = &calcular});
        return true;
    }();
    (void)enlazado;
    return ds;
}

void ThirdPartySites::abrir(int terid, const QString& ciudad)
{
    Dataset& ds = TDeSucTer();
    ds.close();
    ds.clearParams();
    const QString texto = ciudad.trimmed();
    const bool todas = texto.isEmpty() || texto == QLatin1String("*");
    ds.setSql(QStringLiteral("SELECT * FROM DETERSUC WHERE TERID = :TERID") +
              (todas ? QString() : QStringLiteral(" AND UPPER(CIUDAD) STARTING WITH :CIUDAD")) +
              QStringLiteral(" ORDER BY CIUDAD"));
    ds.bind(QStringLiteral("TERID"), terid);
    if (!todas) ds.bind(QStringLiteral("CIUDAD"), texto.toUpper());
    ds.open();
}

int ThirdPartySites::siguienteSede(int terid)
{
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT MAX(SEDE) FROM DETERSUC WHERE TERID = :TERID"));
    q.bind(QStringLiteral("TERID"), terid).open();
    return (q.eof() || q.field(0).isNull() ? 0 : q.field(0).asInteger()) + 1;
}

bool ThirdPartySites::sedeRepetida(int terid, int sede, const QString& detersucid)
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT COUNT(*) FROM DETERSUC WHERE TERID = :TERID AND SEDE = :SEDE "
                               "AND DETERSUCID IS DISTINCT FROM :PROPIA"));
    q.bind(QStringLiteral("TERID"), terid)
        .bind(QStringLiteral("SEDE"), sede)
        .bind(QStringLiteral("PROPIA"), detersucid.isEmpty() ? db::Value() : db::Value(detersucid.toInt()))
        .open();
    return q.field(0).asInteger() > 0;
}

QString ThirdPartySites::nombreCiudad(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty()) return {};
    if (ServiceCities::modoCiudadesServicio()) {
        const std::optional<CiudadServicio> ciudad = ServiceCities::ciudadServicio(c);
        return ciudad ? ciudad->nombre : QString();
    }
    return RecordWriter::Lockup(c, QStringLiteral("CIUDANE"), QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"))
        .trimmed();
}

}  // namespace qor
