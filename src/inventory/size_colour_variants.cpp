#include "inventory/api/size_colour_variants.h"

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

std::optional<int> llave(db::Connection& c, const QString& sql, const QString& codigo)
{
    db::Query q(c, sql);
    q.bind(QStringLiteral("CODIGO"), codigo).open();
    if (q.eof()) return std::nullopt;
    return q.field(0).asInteger();
}

}  // namespace

bool SizeColourVariants::ExisTallaColor(const QString& codigo, const QString& codbarra, int matid)
{
    db::Connection& c = DatosCAux().IBCBDActual;
    const QString talla = codigo.left(2), color = codigo.mid(2, 2);
    const auto tallaid = llave(c, QStringLiteral("SELECT TALLAID FROM TALLA WHERE CODTALLA = :CODIGO"), talla);
    if (codigo.size() != 4 || !tallaid) {
        ui::dialogs().warning(QStringLiteral("La Talla ") + talla + QStringLiteral(" no Existe!!!"));
        return false;
    }
    const auto colorid = llave(c, QStringLiteral("SELECT COLORID FROM COLOR WHERE CODCOLOR = :CODIGO"), color);
    if (!colorid) {
        ui::dialogs().warning(QStringLiteral("El Color ") + color + QStringLiteral(" no Existe!!!"));
        return false;
    }
    db::Query m(c, QStringLiteral("SELECT CODIGO, TIPSERIAL FROM MATERIAL WHERE MATID = :MATID"));
    m.bind(QStringLiteral("MATID"), matid).open();
    if (m.eof() || m.field(1).asString().trimmed() != QLatin1String("T")) {
        ui::dialogs().warning(QStringLiteral("El Artículo no tiene asociado Talla/Color"));
        return false;
    }
    db::Query existe(c, QStringLiteral("SELECT COUNT(*) FROM DEMATBARRA WHERE MATID = :MATID AND TALLAID = :TALLA AND "
                                       "COLORID = :COLOR"));
    existe.bind(QStringLiteral("MATID"), matid).bind(QStringLiteral("TALLA"), *tallaid).bind(QStringLiteral("COLOR"), *colorid);
    if (existe.open().field(0).asLargeInt() > 0) return true;
    const QString barra = codbarra.trimmed().isEmpty() ? m.field(0).asString().trimmed() + talla + color : codbarra.trimmed();
    db::Query ins(c, QStringLiteral("INSERT INTO DEMATBARRA (MATID, CODBARRA, TALLAID, COLORID) VALUES (:MATID, :BARRA, "
                                    ":TALLA, :COLOR)"));
    ins.bind(QStringLiteral("MATID"), matid)
        .bind(QStringLiteral("BARRA"), barra.left(18))
        .bind(QStringLiteral("TALLA"), *tallaid)
        .bind(QStringLiteral("COLOR"), *colorid);
    if (!Lib().ExecSQLConReintentos(ins, 10)) {
        ui::dialogs().warning(QStringLiteral("Otro usuario tiene bloqueado el Artículo; no se creó su Talla/Color."));
        return false;
    }
    return true;
}

}  // namespace qor
