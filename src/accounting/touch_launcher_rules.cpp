#include "accounting/touch_launcher_rules.h"

#include "accounting/datos_c.h"
#include "accounting/master_rules.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using data::FieldType;

namespace {

const QString kCodigo = QStringLiteral("CODDISPLAY");

void informar(Dataset& ds, const QString& mensaje, const QString& control)
{
    rechazarCampo(ds, mensaje, control, ui::MessageKind::Information);
}

// Some CONFIGTOUCH row (a page or a button) has the code.
bool existePantalla(const QString& codigo)
{
    return RecordWriter::Buscar(codigo, QStringLiteral("CONFIGTOUCH"), kCodigo);
}

QString siNo(bool si)
{
    return si ? QStringLiteral("S") : QStringLiteral("N");
}

// Before delete of a button or a sequence: any answer but Yes also reads the rows again.
void confirmarORecargar(Dataset& ds, const QString& pregunta)
{
    if (ui::dialogs().confirm(pregunta)) return;
    ds.refresh();
    data::silentAbort();
}

}  // namespace

void enlazarPantallasTactiles(TDatosC& d)
{
    Dataset& paginas = d.TDISPLAY;
    declararCampos(paginas, {"CONFIGTOUCHID", "CODDISPLAY", "TIPO", "DESDISPLAY", "DISTRIBUCION", "FILASCOLUM", "ALTO",
                             "ANCHO", "COLORFONDO", "COLORLETRA", "TIPOLETRA", "SIZELETRA", "LETRANEGRILLA",
                             "LETRAINCLINADA", "LETRASUBRAYADA", "LETRATACHADA"});
    enlazarReglas(paginas, {.antesDeGrabar = &TDISPLAYBeforePost,
                            .trasGrabar = &TDISPLAYAfterPost,
                            .antesDeBorrar = &TDISPLAYBeforeDelete,
                            .trasBorrar = &TDISPLAYAfterDelete});

    Dataset& botones = d.TBotones;
    declararCampos(botones, {"CONFIGTOUCHID", "CODDISPLAY", "TIPO", "DISPLAY", "DESDISPLAY", "IMAGEN", "ACCION",
                             "OBSART", "UNDPRED"});
    enlazarReglas(botones, {.antesDeGrabar = &TBotonesBeforePost,
                            .trasGrabar = &TBotonesAfterPost,
                            .antesDeBorrar = &TBotonesBeforeDelete,
                            .trasBorrar = &TBotonesAfterDelete});

    Dataset& secuencias = d.TSecuencias;
    declararCampos(secuencias, {"SECUENCIAID", "SECUENCIA", "MATID"},
                   {{"codArticulo", FieldType::String, 12}, {"NOMARTICULO", FieldType::String, 80}});
    enlazarReglas(secuencias, {.antesDeGrabar = &TSecuenciasBeforePost,
                               .trasGrabar = &TSecuenciasAfterPost,
                               .antesDeBorrar = &TSecuenciasBeforeDelete,
                               .trasBorrar = &TSecuenciasAfterDelete,
                               .calcular = &TSecuenciasCalcFields});
}

// --- Pages -------------------------------------------------------------------------------

void TDISPLAYBeforePost(Dataset& ds)
{
    if (vacio(ds, kCodigo)) informar(ds, QStringLiteral("Debe Digitar el codigo de la Pantalla"), QStringLiteral("EdCampo1"));
    if (vacio(ds, QStringLiteral("DESDISPLAY")))
        informar(ds, QStringLiteral("Debe Digitar la Descripcion de la Pantalla"), QStringLiteral("DBDESDISPLAY"));
    if (vacio(ds, QStringLiteral("FILASCOLUM")))
        informar(ds, QStringLiteral("Debe Digitar el Numero de Filas o Columnas de la Pantalla"), QStringLiteral("DBFILASCOLUM"));
    if (vacio(ds, QStringLiteral("ALTO"))) informar(ds, QStringLiteral("Debe Digitar el alto de la Pantalla"), QStringLiteral("DBAlto"));
    if (vacio(ds, QStringLiteral("ANCHO")))
        informar(ds, QStringLiteral("Debe Digitar el Ancho de la Pantalla"), QStringLiteral("DBAncho"));

    // the font and colours chosen on the screen; those not chosen stay as stored
    if (PantallaDuena* p = pantallaDuena(ds)) {
        const std::pair<const char*, const char*> textos[] = {
            {"COLORFONDO", "vcolorFondo"}, {"COLORLETRA", "vcolorletra"}, {"TIPOLETRA", "vTipoLetra"}};
        for (const auto& [columna, variable] : textos) {
            const QString valor = p->texto(QString::fromLatin1(variable));
            if (!valor.isEmpty()) ds.field(QString::fromLatin1(columna)).setValue(valor);
        }
        const std::pair<const char*, const char*> estilos[] = {{"LETRANEGRILLA", "vnegrilla"},
                                                               {"LETRAINCLINADA", "vInclinada"},
                                                               {"LETRASUBRAYADA", "vsubrayado"},
                                                               {"LETRATACHADA", "vtachado"}};
        for (const auto& [columna, variable] : estilos)
            ds.field(QString::fromLatin1(columna)).setValue(siNo(p->marcado(QString::fromLatin1(variable))));
        if (const int tamano = p->texto(QStringLiteral("vtamano")).toInt(); tamano > 0)
            ds.field(QStringLiteral("SIZELETRA")).setValue(tamano);
        ds.field(QStringLiteral("DISTRIBUCION"))
            .setValue(p->marcado(QStringLiteral("rdvertical")) ? QStringLiteral("V") : QStringLiteral("H"));
    }
    ds.field(QStringLiteral("TIPO")).setValue(QStringLiteral("DP"));

    grabarNueva(ds, 1, QStringLiteral("Insertar Pantalla No. ") + textoDe(ds, kCodigo));
}

void TDISPLAYAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, QStringLiteral("Grabar Pantalla No. ") + textoDe(ds, kCodigo));
}

void TDISPLAYBeforeDelete(Dataset&)
{
    confirmarBorrado(QStringLiteral("Eliminar Pantalla"));
}

void TDISPLAYAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] { return QStringLiteral("Pantalla tiene Botones asignados. No se puede Eliminar!!!"); });
}

// --- Buttons -----------------------------------------------------------------------------

void TBotonesBeforePost(Dataset& ds)
{
    if (vacio(ds, kCodigo)) rechazarCampo(ds, QStringLiteral("Debe Digitar el Codigo"), QStringLiteral("EdCampo1"));
    if (vacio(ds, QStringLiteral("DESDISPLAY")))
        informar(ds, QStringLiteral("Debe Digitar la Descripcion del Boton"), QStringLiteral("DBDESDISPLAY"));
    PantallaDuena* p = pantallaDuena(ds);
    const QString pagina = p ? p->texto(QStringLiteral("Eddisplay")).trimmed() : textoDe(ds, QStringLiteral("DISPLAY"));
    if (pagina.isEmpty())
        informar(ds, QStringLiteral("Debe Digitar la Pantalla a la Cual Pertenece"), QStringLiteral("Eddisplay"));
    ds.field(QStringLiteral("TIPO")).setValue(QStringLiteral("BT"));
    if (!existePantalla(pagina)) rechazarCampo(ds, QStringLiteral("Display no Existe"), QStringLiteral("Eddisplay"));
    ds.field(QStringLiteral("DISPLAY")).setValue(pagina);
    if (p) {
        const QString accion = p->texto(QStringLiteral("EdAccion")).trimmed();
        if (!accion.isEmpty() && !existePantalla(accion))
            rechazarCampo(ds, QStringLiteral("Display para la Accion no Existe"), QStringLiteral("EdAccion"));
        ds.field(QStringLiteral("ACCION")).setValue(accion);
    }

    // a new button is found again by code, type and page when the screen was opened for one page
    const bool unaPagina = p && !p->texto(QStringLiteral("gdisplay")).trimmed().isEmpty();
    grabarNueva(ds, unaPagina ? 3 : 2, QStringLiteral("Insertar Boton No. ") + textoDe(ds, kCodigo), [p] {
        if (p) p->refrescar(QStringLiteral("Actualizalockup"));
    });
}

void TBotonesAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, QStringLiteral("Grabar Boton No. ") + textoDe(ds, kCodigo));
}

void TBotonesBeforeDelete(Dataset& ds)
{
    confirmarORecargar(ds, QStringLiteral("Eliminar Boton"));
}

void TBotonesAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] { return QStringLiteral("No se puede Eliminar!!!"); });
}

// --- Sequences ---------------------------------------------------------------------------

void TSecuenciasBeforePost(Dataset& ds)
{
    const QString secuencia = textoDe(ds, QStringLiteral("SECUENCIA"));
    if (secuencia.isEmpty()) rechazarCampo(ds, QStringLiteral("Por Favor Digite la Secuencia"), QStringLiteral("EdCampo1"));
    PantallaDuena* p = pantallaDuena(ds);
    const QString articulo = p ? p->texto(QStringLiteral("EdcodArtIni")).trimmed() : QString();
    const QString matid =
        RecordWriter::Lockup(articulo, QStringLiteral("MATERIAL"), QStringLiteral("CODIGO"), QStringLiteral("MATID"));
    if (matid.isEmpty()) rechazarCampo(ds, QStringLiteral("Articulo no Existe"), QStringLiteral("EdcodArtIni"));
    ds.field(QStringLiteral("MATID")).setValue(matid.toInt());

    grabarNueva(ds, 1, QStringLiteral("Insertar Secuencia No. ") + secuencia);
}

void TSecuenciasAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, QStringLiteral("Grabar Secuencia No. ") + textoDe(ds, QStringLiteral("SECUENCIA")));
}

void TSecuenciasBeforeDelete(Dataset& ds)
{
    confirmarORecargar(ds, QStringLiteral("Eliminar Secuencia"));
}

void TSecuenciasAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] { return QStringLiteral("No se puede Eliminar!!!"); });
}

void TSecuenciasCalcFields(Dataset& ds)
{
    const db::Value matid = ds.field(QStringLiteral("MATID")).value();
    if (matid.isNull()) return;
    db::Query q(DatosC().BDActual(), QStringLiteral("SELECT CODIGO, DESCRIP FROM MATERIAL WHERE MATID = :MATID"));
    if (q.bind(QStringLiteral("MATID"), matid).open().isEmpty()) return;
    ds.field(QStringLiteral("codArticulo")).setValue(q.field(0));
    ds.field(QStringLiteral("NOMARTICULO")).setValue(q.field(1));
}

}  // namespace qor
