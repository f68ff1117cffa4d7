#include "accounting/image_rules.h"

#include <QDate>

#include "accounting/datos_c.h"
#include "accounting/master_rules.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "platform/data/dataset.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using data::FieldType;

namespace {

QString tituloDe(Dataset& ds)
{
    return textoDe(ds, QStringLiteral("NOMBRE"));
}

// The image as stored, on the gallery.
void mostrarGuardada(Dataset& ds, const QString& imagenid)
{
    DatosC().selectImagen(imagenid);
    if (PantallaDuena* p = pantallaDuena(ds)) p->refrescar(QStringLiteral("Actualizalockup"));
}

}  // namespace

void TDatosC::selectImagen(const QString& imagenid)
{
    TImagen.close();
    TImagen.clearParams();
    TImagen.setSql(QStringLiteral("SELECT * FROM IMAGEN WHERE IMAGENID = :IMAGENID"));
    TImagen.bind(QStringLiteral("IMAGENID"), db::Value(imagenid.trimmed()));
    TImagen.open();
}

void enlazarImagenes(TDatosC& d)
{
    Dataset& ds = d.TImagen;
    declararCampos(ds, {"IMAGENID", "FECHA", "NOMBRE", "EXTENSION", "OBSERVA", "ARCHIVO"},
                   {{"Descrip", FieldType::String, 150}});
    enlazarReglas(ds, {.antesDeEditar = &TImagenBeforeEdit,
                       .antesDeGrabar = &TImagenBeforePost,
                       .trasGrabar = &TImagenAfterPost,
                       .antesDeBorrar = &TImagenBeforeDelete,
                       .trasBorrar = &TImagenAfterDelete,
                       .calcular = &TImagenCalcFields});
}

void TImagenBeforeEdit(Dataset& ds)
{
    auditar(QStringLiteral("Edita Imagen ") + tituloDe(ds));
}

void TImagenBeforePost(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("NOMBRE"))) rechazarCampo(ds, QStringLiteral("Debe asignar Titulo a la Imagen"), QStringLiteral("DBTitulo"));
    if (vacio(ds, QStringLiteral("OBSERVA")))
        rechazarCampo(ds, QStringLiteral("Debe asignar Descripcion a la Imagen"), QStringLiteral("DBDescripcion"));
    PantallaDuena* p = pantallaDuena(ds);
    const QString extension = p ? p->texto(QStringLiteral("extension")).trimmed().toUpper() : QString();
    if (ds.field(QStringLiteral("ARCHIVO")).value().asBytes().isEmpty() && extension.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe seleccionar el archivo que desea subir"), QStringLiteral("DBDescripcion"));

    ds.field(QStringLiteral("FECHA")).setValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
    if (!extension.isEmpty()) {
        // the chosen file as it was read, whatever its kind
        ds.field(QStringLiteral("EXTENSION")).setValue(extension);
        ds.field(QStringLiteral("ARCHIVO")).setValue(p->bytes(QStringLiteral("stream")));
    }

    if (ds.state() == DatasetState::Insert) {
        // the row and its file are written by one statement; the gallery then shows it
        const QString titulo = tituloDe(ds);
        db::Value llave;
        const bool escrita = RecordWriter::Insertar(ds, p ? p->navegador() : nullptr, 2,
                                                    [&llave](db::Transaction&, const db::Value& id) { llave = id; });
        if (escrita) {
            auditar(QStringLiteral("Insertar imagen ") + titulo);
            mostrarGuardada(ds, llave.asString());
        }
        data::silentAbort();
    }
    RecordWriter::ValidaUpdate(ds);
}

void TImagenAfterPost(Dataset& ds)
{
    const QString imagenid = ds.field(QStringLiteral("IMAGENID")).asString();
    aplicarEdicion(ds, {});
    mostrarGuardada(ds, imagenid);
}

void TImagenBeforeDelete(Dataset& ds)
{
    confirmarBorrado(QStringLiteral("Eliminar Imagen"));
    auditar(QStringLiteral("Borrar Imagen No. ") + tituloDe(ds));
}

void TImagenAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] {
        return QStringLiteral("Imagen no se puede Eliminar. Posiblemente otro usuario la tenga Abierta!!!");
    });
}

void TImagenCalcFields(Dataset& ds)
{
    ds.field(QStringLiteral("Descrip")).setValue(ds.field(QStringLiteral("OBSERVA")).asString().left(100));
}

}  // namespace qor
