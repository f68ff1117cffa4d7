#include "invoicing/sales_document_copy.h"

#include <QStringList>

#include "core/services/audit_log.h"
#include "invoicing/api/global_f.h"
#include "invoicing/document_line_copy.h"
#include "invoicing/document_rules.h"
#include "invoicing/previous_year_translation.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/value.h"

namespace qor::ventas {

using documentos::ejecutar;
using documentos::empresa;
using documentos::Maestro;

namespace {

// The values of a source line copied as they are.
const char* const kColumnasLinea[] = {
    "TIPUND", "PORCIVA", "DESCUENTO", "CANLISTA", "CANMAT", "PRECIOLISTA", "PRECIOVTA", "PRECIOBASE", "PRECIOIVA",
    "PRECIOEXCENTO", "TALLACOLOR", "PRECIOICONSUMO", "PRECIONETO", "PARCOSTO", "PARCVTA", "DCTOADIC", "DESCUENTO3",
    "DESCUENTO4", "EXCLUIDO", "DAJUSTEBASE", "IMPADVA"};

// One copy: its source and what it writes.
class Copiador {
public:
    Copiador(db::Transaction& tr, const CopiaDocumento& c) : c_(c), o_(tr, c.origen, c.anterior) {}

    void copiar(ResultadoCopia& hecho)
    {
        if (c_.lineas) {
            lineas(hecho);
            if (!c_.lineaLog.isEmpty()) AuditLog::AddLogEnTransaccion(QStringLiteral("000"), c_.lineaLog, o_.unidad());
        }
        if (!c_.pagosYDescuentos) return;
        if (c_.ventaMixta && copiarFilas(o_, c_.destino, FilasDocumento::Pagos)) hecho.pagos = true;
        if (copiarFilas(o_, c_.destino, FilasDocumento::Conceptos)) hecho.descuentos = true;
    }

private:
    // The user's default warehouse (GMANBODPREDDV), which must exist; null without the setting.
    db::Value predeterminada()
    {
        if (!GlobalF().gManBodPredDev || c_.bodegaDeOrigen) return {};
        const BodegaPredeterminada b = bodegaPredeterminada(o_.unidad());
        if (b.bodid.isNull())
            throw CopiaDetenida{QStringLiteral("Bodega Predeterminada ") + b.codigo +
                                QStringLiteral(" NO EXISTE, No se inserto Detalle!!!")};
        return b.bodid;
    }

    void lineas(ResultadoCopia& hecho)
    {
        QStringList columnas;
        for (const char* c : kColumnasLinea) columnas << QStringLiteral("D.") + QLatin1String(c);
        const auto fuente =
            o_.leer(QStringLiteral("SELECT D.DEKARDEXID, D.MATID, D.BODID, "
                                   "IIF((SELECT K.APARTADO FROM KARDEX K "
                                   "INNER JOIN DEKARDEX DK ON K.KARDEXID = DK.KARDEXID "
                                   "WHERE DK.DEKARDEXID = S.PEDIDOID) = 'S', "
                                   "(SELECT BODID FROM DEKARDEX WHERE DEKARDEXID = S.PEDIDOID), D.BODID) BODAPARTADO, "
                                   "S.TERID, S.VENREFID, REPLACE(S.OBSMAT, '''', '') OBSMAT, S.CENID, S.SERIALES, "
                                   "S.FECVENLOTE, D.PRECIOTASA, COALESCE(D.DVRINC, 0) DVRINC, ") +
                    columnas.join(QStringLiteral(", ")) +
                    QStringLiteral(" FROM DEKARDEX D LEFT JOIN DEKARDEXSELF S ON S.DEKARDEXID = D.DEKARDEXID "
                                   "WHERE D.KARDEXID = :K ORDER BY D.DEKARDEXID"));
        fuente->open();
        if (fuente->isEmpty()) return;
        const db::Value bodegaFija = predeterminada();
        QStringList nombres{QStringLiteral("KARDEXID"), QStringLiteral("MATID"), QStringLiteral("BODID"),
                            QStringLiteral("PRIORIDAD"), QStringLiteral("PRECIOTASA"), QStringLiteral("DVRINC")};
        for (const char* c : kColumnasLinea) nombres << QLatin1String(c);
        const QString alta = QStringLiteral("INSERT INTO DEKARDEX (%1) VALUES (:%2) RETURNING DEKARDEXID")
                                 .arg(nombres.join(QStringLiteral(", ")), nombres.join(QStringLiteral(", :")));
        const QString suya = c_.bodegaDeOrigen ? QStringLiteral("BODID") : QStringLiteral("BODAPARTADO");
        for (; !fuente->eof(); fuente->next()) {
            // for the previous year's source an empty warehouse or item stops the copy too
            const db::Value bodega = bodegaFija.isNull() ? o_.exigir(Maestro::Bodega, fuente->field(suya)) : bodegaFija;
            const db::Value articulo = o_.exigir(Maestro::Articulo, fuente->field(QStringLiteral("MATID")));
            db::Query q(empresa(), alta, &o_.unidad());
            q.bind(QStringLiteral("KARDEXID"), c_.destino)
                .bind(QStringLiteral("MATID"), articulo)
                .bind(QStringLiteral("BODID"), bodega)
                .bind(QStringLiteral("PRIORIDAD"), QStringLiteral("4"))
                .bind(QStringLiteral("PRECIOTASA"),
                      c_.precioTasa ? fuente->field(QStringLiteral("PRECIOTASA")) : db::Value())
                .bind(QStringLiteral("DVRINC"), fuente->field(QStringLiteral("DVRINC")));
            for (const char* c : kColumnasLinea) q.bind(QLatin1String(c), fuente->field(QLatin1String(c)));
            ejecutar(q);
            const db::Value nueva = q.field(0);
            ++hecho.lineas;
            copiarCompanero(o_, *fuente, nueva);
            copiarComponentes(o_, fuente->field(QStringLiteral("DEKARDEXID")), nueva);
        }
    }

    const CopiaDocumento& c_;
    OrigenCopia o_;
};

}  // namespace

std::optional<QString> copiarDocumento(db::Transaction& tr, const CopiaDocumento& c, ResultadoCopia* hecho)
{
    ResultadoCopia propio;
    try {
        Copiador(tr, c).copiar(hecho ? *hecho : propio);
    } catch (const CopiaDetenida& d) {
        return d.mensaje;
    }
    return std::nullopt;
}

}  // namespace qor::ventas
