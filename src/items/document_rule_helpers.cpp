#include "items/document_rule_helpers.h"

#include <algorithm>

#include "core/lib/lib.h"
#include "core/lib/period_names.h"
#include "core/services/document_listings.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "items/api/datos_i.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

QString mesDelPeriodo()
{
    const int periodo = posicionDePeriodo(GlobalC().gperiodo.trimmed());
    return periodoDePosicion(std::clamp(periodo, 1, 12));
}

QString textoTecleado(data::Dataset& ds, PantallaDuena* p, const QString& control, const QString& campo)
{
    return p ? p->texto(control).trimmed() : textoDe(ds, campo);
}

void tercerosNuevoDocumento(PantallaDuena& p)
{
    for (const char* nit : {"EdNitTer", "EdNitTer2"}) p.fijarTexto(QString::fromLatin1(nit), QStringLiteral("00"));
    for (const char* nombre : {"lblNomTer", "lblNomTer2"}) p.fijarTexto(QString::fromLatin1(nombre), QString());
}

QString terceroTecleado(data::Dataset& ds, PantallaDuena* p, const QString& control, const QString& campo)
{
    if (p)
        return RecordWriter::Lockup(p->texto(control).trimmed(), QStringLiteral("TERCEROS"), QStringLiteral("NIT"),
                                    QStringLiteral("TERID"));
    return RecordWriter::Lockup(textoDe(ds, campo), QStringLiteral("TERCEROS"), QStringLiteral("TERID"),
                                QStringLiteral("TERID"));
}

QString nitDeTercero(const db::Value& terid)
{
    return RecordWriter::Lockup(terid.asString(), QStringLiteral("TERCEROS"), QStringLiteral("TERID"), QStringLiteral("NIT"));
}

void abrirListadoDocumentos(data::Dataset& ds, const QString& codcomp)
{
    const FiltroDocumentos filtro = ListadosDocumentos::porDocumento(codcomp, false, QStringLiteral("k"));
    const db::SqlCondition s = ListadosDocumentos::sentencia(
        ListadoDocumentos{.columnas = QStringLiteral("k.*,t.nit,t.nombre"),
                          .origen = QStringLiteral("FROM KARDEX k, terceros t WHERE k.cliente=t.terid AND "),
                          .primeras = 0},
        filtro);
    ds.setSql(s.text);
    ds.clearParams();
    for (const auto& [nombre, valor] : s.params) ds.bind(nombre, valor);
    ds.open();
}

int insertarConLlave(data::Dataset& ds, db::Transaction& tr, const QString& keyColumn)
{
    const SentenciaInsert s = RecordWriter::CampoInsert(ds);
    db::Query q(DatosCAux().IBCBDActual, s.sql + QStringLiteral(" RETURNING ") + keyColumn, &tr);
    for (const auto& [nombre, valor] : s.params) q.bind(nombre, valor);
    if (!Lib().ExecSQLConReintentos(q, 10))
        throw db::DbError(QStringLiteral("Advertencia al Insertar. Otro usuario tiene bloqueado el registro; no se pudo "
                                         "insertar. Intente de nuevo."));
    return q.field(0).asInteger();
}

}  // namespace qor

namespace qor {

namespace {
QString& borradoPendiente()
{
    static QString s;
    return s;
}
}  // namespace

const QString kOtroUsuarioLinea = QStringLiteral("Posiblemente otro usuario está editando este registro. Si no es así "
                                                 "pulse el botón refrescar antes de editarlo");

void abrirLineasDocumento(data::Dataset& lineas, data::Dataset& cabeza)
{
    lineas.setSql(QStringLiteral("SELECT * FROM DEKARDEX WHERE KARDEXID = :KARDEXID ORDER BY KARDEXID, DEKARDEXID"));
    lineas.setMasterByParams(cabeza, {QStringLiteral("KARDEXID")});
    lineas.open();
}

void siguienteLinea(data::Dataset& lineas, PantallaDuena* p)
{
    if (!p || !GlobalF().gInsAutoArt) return;
    p->alTerminar([&lineas] {
        if (lineas.active() && lineas.state() == data::DatasetState::Browse)
            data::pressOrRun(nullptr, lineas, data::NavButton::Insert);
    });
}

QString articuloTecleado(data::Dataset& ds, PantallaDuena* p)
{
    return p ? p->texto(QStringLiteral("EdArticulo")).trimmed()
             : RecordWriter::Lockup(textoDe(ds, QStringLiteral("MATID")), QStringLiteral("MATERIAL"),
                                    QStringLiteral("MATID"), QStringLiteral("CODIGO"));
}

void confirmarBorradoLinea(data::Dataset& ds, const QString& pregunta, const QString& documento)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!ui::dialogs().confirm(pregunta)) {
        if (p) p->enfocar({});
        data::silentAbort();
    }
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT SERIALES FROM DEKARDEXSELF WHERE DEKARDEXID = :ID"));
    q.bind(QStringLiteral("ID"), ds.field(QStringLiteral("DEKARDEXID")).value()).open();
    QString& seriales = DatosI().vserialeli;
    seriales = q.eof() ? QString() : q.field(0).asString().trimmed();
    borradoPendiente() = QStringLiteral("Borrar Artículo ") + articuloTecleado(ds, p) +
                         (seriales.isEmpty() ? QString() : QStringLiteral(" con lote/Serial ") + seriales) +
                         QStringLiteral(" en ") + documento;
    if (p) p->enfocar({});
}

void borrarLinea(data::Dataset& ds)
{
    const QString linea = std::exchange(borradoPendiente(), {});
    if (!aplicarBorradoSuave(ds)) {
        ui::dialogs().warning(kOtroUsuarioLinea);
        data::silentAbort();
    }
    auditar(linea);
}

std::optional<QString> camposArticuloBodega(data::Dataset& ds, const QString& campoUnidad)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p || !p->visible() || p->marcado(QStringLiteral("DBGdDatos"))) return std::nullopt;
    if (ds.field(QStringLiteral("MATID")).isNull() || ds.field(QStringLiteral("BODID")).isNull()) return std::nullopt;
    try {
        db::Query m(DatosCAux().IBCBDActual,
                    QStringLiteral("SELECT M.CODIGO, M.DESCRIP, M.UNIDAD, M.UNIMAY, B.CODIGO, M.TIPSERIAL FROM MATERIAL M, "
                                   "BODEGA B WHERE M.MATID = :MATID AND B.BODID = :BODID"));
        m.bind(QStringLiteral("MATID"), ds.field(QStringLiteral("MATID")).value())
            .bind(QStringLiteral("BODID"), ds.field(QStringLiteral("BODID")).value())
            .open();
        if (m.eof()) return std::nullopt;
        ds.field(QStringLiteral("codarticulo")).setValue(m.field(0).asString());
        ds.field(QStringLiteral("Nomarticulo")).setValue(m.field(1).asString());
        const bool detal = textoDe(ds, QStringLiteral("TIPUND")) == QLatin1String("D");
        ds.field(campoUnidad).setValue(m.field(detal ? 2 : 3).asString().left(3));
        ds.field(QStringLiteral("Codbodega")).setValue(m.field(4).asString());
        return m.field(5).asString().trimmed();
    } catch (const std::exception&) {
        return std::nullopt;  // the grid shows the fields as they were
    }
}

}  // namespace qor
