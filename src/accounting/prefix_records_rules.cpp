// The rules of the prefixes' dataset TPrefijo: the checks of a save with the screen's lists,
// check boxes, account and warehouse turned into column values, the user-script event after
// every saved prefix, and the refusal of deletions.

#include <algorithm>

#include "accounting/datos_c.h"
#include "accounting/prefix_screen_link.h"
#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/master_save_protocol.h"
#include "core/services/record_writer.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;

namespace {

QString codigoPrefijo(Dataset& ds)
{
    return ds.field(QStringLiteral("CODPREFIJO")).asString();
}

QString flag(bool on)
{
    return on ? QStringLiteral("S") : QStringLiteral("N");
}

// An electronic prefix ends in a letter (any character from "A" to "z").
bool terminaEnLetra(const QString& prefijo)
{
    const QString t = prefijo.trimmed();
    return !t.isEmpty() && !LibTextClean::EsNumero(t.right(1));
}

const char* const kFormasPago[] = {"NI", "CO", "CR", "MU"};

}  // namespace

void TDatosC::enlazarPrefijo()
{
    Dataset& ds = TPrefijo;
    ds.beforePost = [this](Dataset& d) { TPrefijoBeforePost(d); };
    ds.afterPost = [this](Dataset& d) { TPrefijoAfterPost(d); };
    ds.beforeDelete = [this](Dataset& d) { TPrefijoBeforeDelete(d); };
    ds.afterDelete = [this](Dataset& d) { TPrefijoAfterDelete(d); };
}

void TDatosC::TPrefijoBeforePost(Dataset& ds)
{
    PantallaPrefijo* pantalla = pantallaPrefijo;
    auto rechazar = [pantalla](const QString& mensaje, CampoPrefijo campo) {
        ui::dialogs().warning(mensaje);
        if (pantalla) pantalla->enfocarCampo(campo);
        data::silentAbort();
    };
    auto poner = [&ds](const char* columna, const db::Value& v) { ds.field(QString::fromLatin1(columna)).setValue(v); };

    const QString codigo = codigoPrefijo(ds).trimmed();
    if (codigo.isEmpty()) rechazar(QStringLiteral("Debe asignar un Código al Prefijo"), CampoPrefijo::Codigo);
    // the column holds two characters: a longer code is refused, never cut
    if (codigo.size() > 2)
        rechazar(QStringLiteral("El Código del Prefijo debe tener máximo 2 caracteres"), CampoPrefijo::Codigo);

    std::optional<SeleccionPrefijo> sel;
    if (pantalla) sel = pantalla->seleccionPrefijo();
    if (sel) {
        poner("FORMATOFACVTA", sel->formatoFactura - 1);
        poner("FORMENVFACVTA", sel->formatoEnvio - 1);
        poner("FORMATORECAJA", sel->formatoRecibo);
        poner("FORMATOTRAS", sel->formatoTraslado - 1);
        const int fp = std::clamp(sel->formaPago, 0, 3);
        poner("FORMAPAGO", QString::fromLatin1(kFormasPago[fp]));
        poner("FORMATODV", sel->formatoDevolucion - 1);
        poner("FORMATOCAJAMENOR", sel->formatoCajaMenor - 1);
        poner("CAJOMONE", flag(sel->sinCajonMonedero));
        poner("SOLONIIF", flag(sel->prefijoNiif));
        poner("NOENVIARFE", flag(sel->noEnviarFe));
        poner("NOENVIARDEVFE", flag(sel->noEnviarDevFe));
    }

    // arrears: the flag goes with its days, and no days without the flag
    const bool mora = sel ? sel->noFacturarMora : ds.field(QStringLiteral("NOFACTERCEROS")).asString() == QLatin1String("S");
    const db::Value dias = ds.field(QStringLiteral("DIASMORA")).value();
    if (mora && (dias.isNull() || dias.asInteger() < 1)) {
        poner("NOFACTERCEROS", QStringLiteral("N"));
        poner("DIASMORA", db::Value());
        rechazar(QStringLiteral("Debe parametrizar los Dias de Mora!!"), CampoPrefijo::DiasMora);
    }
    poner("NOFACTERCEROS", flag(mora));
    if (!mora) poner("DIASMORA", db::Value());

    if (sel) {
        const QString cuenta = sel->cuentaDeudores.trimmed();
        const QString pucid = RecordWriter::Lockup(cuenta, QStringLiteral("PLANCUENTAS"), QStringLiteral("CODIGO"),
                                                   QStringLiteral("PUCID"));
        if (!cuenta.isEmpty() && pucid.isEmpty())
            rechazar(QStringLiteral("La Cuenta ") + cuenta + QStringLiteral(" no Existe!!"), CampoPrefijo::CuentaDeudores);
        poner("CTACLIDEU", pucid.isEmpty() ? db::Value() : db::Value(pucid.toInt()));

        const QString bodega = sel->bodega.trimmed();
        const QString bodid =
            RecordWriter::Lockup(bodega, QStringLiteral("BODEGA"), QStringLiteral("CODIGO"), QStringLiteral("BODID"));
        if (!bodega.isEmpty() && bodid.isEmpty())
            rechazar(QStringLiteral("La Bodega ") + bodega + QStringLiteral(" no Existe!!"), CampoPrefijo::Bodega);
        poner("BODEGA", bodid.isEmpty() ? db::Value() : db::Value(bodid.toInt()));

        poner("FORMATOFACTHOS", sel->formatoFacturaHosp - 1);
        poner("FORMATOPSHOS", sel->formatoServiciosHosp - 1);
    }

    const QString prefe = ds.field(QStringLiteral("PREFE")).asString();
    if (prefe == QLatin1String("VALIDA") && ds.field(QStringLiteral("NOENVIARFE")).asString() == QLatin1String("S"))
        rechazar(QStringLiteral("Check NO Enviar Prefijo al Facturar Activado, NO Permitido Cuando el Prefijo es VALIDA "),
                 CampoPrefijo::Codigo);

    if (SettingsStore::LeeVar(QStringLiteral("GNOVALIDAPREFEL")) != QLatin1String("S")) {
        const struct {
            const char* columna;
            const char* mensaje;
            CampoPrefijo campo;
        } electronicos[] = {{"PREFE", "Prefijo de Facturación Electrónica no Valido", CampoPrefijo::PrefijoFe},
                            {"PREFEDV", "Prefijo de Devolución Electrónica no Valido", CampoPrefijo::PrefijoFeDv},
                            {"PREFEND", "Prefijo de Nota Débito Electrónica no Valido", CampoPrefijo::PrefijoFeNd}};
        for (const auto& e : electronicos) {
            const QString valor = ds.field(QString::fromLatin1(e.columna)).asString();
            if (!valor.trimmed().isEmpty() && !terminaEnLetra(valor)) rechazar(QString::fromUtf8(e.mensaje), e.campo);
        }
    }
    RecordWriter::ValidaUpdate(ds);
}

void TDatosC::TPrefijoAfterPost(Dataset& ds)
{
    const QString codigo = codigoPrefijo(ds);
    aplicarEdicion(ds, QStringLiteral("Grabar Prefijo No. ") + codigo);
    TGlobalC& g = GlobalC();
    g.gFsPar1 = codigo;
    if (ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_PREFIJO"))) ds.refresh();
}

void TDatosC::TPrefijoBeforeDelete(Dataset& ds)
{
    confirmarBorrado(QStringLiteral("Eliminar Prefijo"));
    AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Borrar Prefijo No. ") + codigoPrefijo(ds).trimmed());
}

void TDatosC::TPrefijoAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] { return QStringLiteral("Prefijo tiene movimiento. No se puede Eliminar!!!"); });
}

}  // namespace qor
