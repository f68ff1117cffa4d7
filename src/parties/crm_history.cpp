#include "parties/crm_history.h"

#include <QStringList>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

const char* const kConsulta =
    "SELECT L.LLAMADAID, D.DELLAMADAID, L.NUMERO, L.FECHA, D.FECHA, D.HORAINI, D.HORAFIN, D.SOLUCION, "
    "V.CODIGO, V.DESCRIPCION, TE.CODIGO, TE.DESCRIPCION, G.CODIGO, G.DESCRIPCION, S.NIT, S.NOMBRE, R.NIT, R.NOMBRE, "
    "D.CLASIFICACION "
    "FROM LLAMADAS L "
    "JOIN TERCEROS C ON C.TERID = L.CLIENTE "
    "JOIN DELLAMADAS D ON D.LLAMADAID = L.LLAMADAID "
    "AND D.DELLAMADAID = (SELECT MAX(D2.DELLAMADAID) FROM DELLAMADAS D2 WHERE D2.LLAMADAID = L.LLAMADAID) "
    "LEFT JOIN VISTOS V ON V.VISTOID = D.VISTOID "
    "LEFT JOIN TIPOEVENTOS TE ON TE.TIPOEVENTOID = D.TIPOEVENTOID "
    "LEFT JOIN GRUPO G ON G.GRUPOID = D.GRUPOID "
    "LEFT JOIN TERCEROS S ON S.TERID = D.SOLUCIONA "
    "LEFT JOIN TERCEROS R ON R.TERID = D.REASIGNADO "
    "WHERE C.NIT = :NIT ORDER BY L.FECHA, L.NUMERO";

QString hora(const db::Value& v)
{
    return v.isNull() ? QString() : v.asTime().toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace

std::optional<std::vector<CasoCrm>> CrmHistory::casos(const QString& nit)
{
    db::ConnectParams p = DatosCAux().IBCBDActual.params();
    p.server.clear();
    p.database = SettingsStore::LeeVar(QStringLiteral("GRUTACONTRATO")).trimmed();
    p.forcedWrites.reset();
    std::vector<CasoCrm> casos;
    db::Connection contratos(QStringLiteral("IBCBDContratos"));
    try {
        if (p.database.isEmpty()) throw db::DbError(QStringLiteral("sin ruta"));
        contratos.setParams(p);
        contratos.open();
        db::Query q(contratos, QString::fromLatin1(kConsulta));
        q.bind(QStringLiteral("NIT"), nit);
        for (q.open(); !q.eof(); q.next()) {
            CasoCrm c;
            c.llamadaId = q.field(0).asString();
            c.deLlamadaId = q.field(1).asString();
            c.numero = q.field(2).asString();
            c.fechaCrm = q.field(3).asDate();
            c.fecha = q.field(4).asDate();
            c.horaIni = hora(q.field(5));
            c.horaFin = hora(q.field(6));
            c.solucion = q.field(7).asString();
            c.codEstado = q.field(8).asString();
            c.estado = q.field(9).asString();
            c.codTipo = q.field(10).asString();
            c.tipo = q.field(11).asString();
            c.codGrupo = q.field(12).asString();
            c.grupo = q.field(13).asString();
            c.solNit = q.field(14).asString();
            c.solNombre = q.field(15).asString();
            c.reasNit = q.field(16).asString();
            c.reasNombre = q.field(17).asString();
            c.clasificacion = q.field(18).isNull() ? 0 : q.field(18).asInteger();
            casos.push_back(c);
        }
    } catch (const db::DbError&) {
        if (contratos.isOpen()) contratos.close();
        ui::dialogs().warning(QString::fromUtf8("Debe Digitar Correctamente la Ruta Servidor:Ruta de la Base de contratos "
                                                "en Configuración - Generales"));
        return std::nullopt;
    }
    contratos.close();
    return casos;
}

const QStringList& CrmHistory::clasificaciones()
{
    static const QStringList items = {
        QStringLiteral("Correspondencia"),
        QStringLiteral("Solicitud de Servicio"),
        QString::fromUtf8("Solicitud de Cotización"),
        QStringLiteral("Reclamo Comercial"),
        QStringLiteral("Queja de Producto"),
        QStringLiteral("Queja de Servicio"),
        QString::fromUtf8("Acción Preventiva"),
        QString::fromUtf8("Acción Correctiva"),
        QStringLiteral("Control de Producto No Conforme "),
        QStringLiteral("SUI_Peticion o queja"),
        QString::fromUtf8("SUI_Recurso de Reposición"),
        QStringLiteral("SUI_R. Reposicion y S. de apelacion"),
        QStringLiteral("Sugerencia de Mejora"),
        QStringLiteral("Quejas y Reclamos"),
        QStringLiteral("Soporte Tecnico")};
    return items;
}

}  // namespace qor
