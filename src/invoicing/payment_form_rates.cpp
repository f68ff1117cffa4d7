#include "invoicing/api/payment_form_rates.h"

#include <QDate>
#include <cfenv>
#include <cmath>

#include "core/lib/lib.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/session/datos_c_aux.h"
#include "platform/data/dataset.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

const QString kSinTasa = QStringLiteral("Debe Ingresar la Tasa de Cambio a la Forma de Pago");
const QString kFactorInvalido = QStringLiteral("Factor de Conversión inválido");
const QString kCaja = QStringLiteral("EdFormaPago");

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

}  // namespace

bool formaPagoNoValidaCompras(const QString& codigo)
{
    const QString t = codigo.trimmed();
    return t.startsWith(QLatin1String("CIA")) || codigo == QLatin1String("CNC") || t == QLatin1String("CC") ||
           codigo == QLatin1String("CT");
}

double redondeoAlPar(double valor)
{
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(valor);
    std::fesetround(modo);
    return r;
}

double tasaDelDia(data::Dataset& ds, const db::Value& formapagoid, const QDate& fecha, const QString& pregunta)
{
    db::Query q(empresa(), QStringLiteral("SELECT FACTORCONV FROM DEFPTASA WHERE FORMAPAGOID = :FP AND FECHA = :FECHA"));
    q.bind(QStringLiteral("FP"), formapagoid).bind(QStringLiteral("FECHA"), fecha).open();
    if (!q.eof()) {
        if (q.field(0).isNull() || q.field(0).asFloat() <= 0) rechazarCampo(ds, kFactorInvalido, kCaja);
        return q.field(0).asFloat();
    }
    if (!ui::dialogs().confirm(pregunta, true)) rechazarCampo(ds, kSinTasa, kCaja);
    const QString texto = ui::dialogs()
                              .input(QStringLiteral("Agregar Tasa de Cambio"), QStringLiteral("Digite la Tasa de Cambio"))
                              .value_or(QString())
                              .trimmed();
    if (texto.isEmpty()) rechazarCampo(ds, kSinTasa, kCaja);
    bool numero = false;
    const double tasa = texto.toDouble(&numero);
    // the table keeps rates above 0 only
    if (!numero || !std::isfinite(tasa) || tasa <= 0) rechazarCampo(ds, kFactorInvalido, kCaja);
    try {
        db::UnitOfWork u(empresa(), QStringLiteral("TASAFP"));
        db::Query ins(empresa(),
                      QStringLiteral("INSERT INTO DEFPTASA (FORMAPAGOID, FECHA, FACTORCONV) VALUES (:FP, :FECHA, :TASA)"),
                      &u.transaction());
        ins.bind(QStringLiteral("FP"), formapagoid).bind(QStringLiteral("FECHA"), fecha).bind(QStringLiteral("TASA"), tasa);
        Lib().ExecSQLConReintentosOError(ins, 10);
        u.commit();
    } catch (const db::DbError& e) {
        rechazarCampo(ds, e.text(), kCaja);
    }
    return tasa;
}

void mostrarFormaPagoConvertida(data::Dataset& ds, int largoCodigo)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p || !p->visible() || p->marcado(QStringLiteral("DBGdDatos")) || ds.field(QStringLiteral("FORMAPAGOID")).isNull())
        return;
    try {
        db::Query q(empresa(), QStringLiteral("SELECT CODIGO, DESCRIP FROM FORMAPAGO WHERE FORMAPAGOID = :ID"));
        q.bind(QStringLiteral("ID"), ds.field(QStringLiteral("FORMAPAGOID")).value()).open();
        if (!q.eof()) {
            ds.field(QStringLiteral("codigo")).setValue(q.field(0).asString().left(largoCodigo));
            ds.field(QStringLiteral("descrip")).setValue(q.field(1).asString().left(40));
        }
        const double valor = ds.field(QStringLiteral("VALOR")).asFloat();
        const double factor = ds.field(QStringLiteral("FACTORCONV")).asFloat();
        ds.field(QStringLiteral("valorconv")).setValue(factor != 0 ? redondeoAlPar(valor / factor) : valor);
    } catch (const std::exception&) {
        // the grid shows the fields as they were
    }
}

}  // namespace qor
