#include "parties/utility_bill_settings.h"

#include "core/services/settings_store.h"
#include "parties/setting_list_condition.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

QString ajuste(const char* clave)
{
    return SettingsStore::LeeVar(QString::fromLatin1(clave));
}

bool marcado(const char* clave)
{
    return ajuste(clave) == QLatin1String("S");
}

const QString kRutaAjustes = QStringLiteral(" Configuraciones/Generales/Servicios Publicos !!!");

std::optional<double> numero(const QString& texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<int> entero(const QString& texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

db::SqlCondition AjustesFacturaSP::recibos() const
{
    return condicionLista(QStringLiteral("PREC"), QStringLiteral("r.CODPREFIJO"), prefijosRecibos);
}

db::SqlCondition AjustesFacturaSP::documentos() const
{
    return condicionLista(QStringLiteral("PDOC"), QStringLiteral("d.CODPREFIJO"), prefijosDocumentos);
}

db::SqlCondition AjustesFacturaSP::cuotas() const
{
    return condicionLista(QStringLiteral("PCUO"), QStringLiteral("d.CODPREFIJO"), prefijosCuotas);
}

db::SqlCondition AjustesFacturaSP::conceptosDeMora() const
{
    return condicionLista(QStringLiteral("CMOR"), QStringLiteral("c.CODIGO"), conceptosMora);
}

db::SqlCondition AjustesFacturaSP::facturas() const
{
    return condicionLista(QStringLiteral("PFAC"), QStringLiteral("k.CODPREFIJO"), prefijosFacturas);
}

db::SqlCondition AjustesFacturaSP::otrasVentas() const
{
    return condicionLista(QStringLiteral("POTR"), QStringLiteral("d.CODPREFIJO"), prefijosOtrasVentas);
}

db::SqlCondition AjustesFacturaSP::refinanciacion() const
{
    return condicionLista(QStringLiteral("PREF"), QStringLiteral("d.CODPREFIJO"), prefijosRefinanciacion);
}

db::SqlCondition AjustesFacturaSP::noRefinanciacion() const
{
    return condicionLista(QStringLiteral("PNRF"), QStringLiteral("d.CODPREFIJO"), prefijosRefinanciacion,
                          {.excluir = true});
}

std::optional<AjustesFacturaSP> AjustesFacturaSP::leer()
{
    AjustesFacturaSP a;
    a.excluirAnticipos = marcado("GCHKEXCLUIRANTICIPOS_SP");
    a.consumoActual = marcado("GCHKCONSUMOACTUAL_SP");
    a.interesMora = marcado("GCHKMOSINTERESMORA_SP");
    a.conRefinanciacion = marcado("GCHKCONREFINANCIACION_SP");
    a.suntuario = marcado("GCHKCONSUNTUARIO_SP");
    a.mostrarReclamacion = marcado("GCHKMOSTRARRECLAMACION_SP");
    a.lecturasKardex = marcado("GCHKLECTCONSKARDEX_SP");
    a.detalleRefinanciacion = marcado("GCHKDETREFINAN_SP");
    a.componentesAseo = marcado("GCOMPONENTEASEO");
    a.suspension = ajuste("GSUSPENSION_SP");
    a.bancoAjustes = ajuste("GEXCLUIRBCOAJUSTES_SP").trimmed();
    a.grupoAcueducto = ajuste("PERS_ACUEDUCTO").trimmed();
    a.grupoAlcantarillado = ajuste("PERS_ALCANTARILLADO").trimmed();
    a.grupoAseo = ajuste("PERS_ASEO").trimmed();
    a.artConsumo = ajuste("GArtSP").trimmed();
    a.artCargoFijo = ajuste("GCARGOFIJOACU").trimmed();
    a.artInteres = ajuste("GINTERESACU").trimmed();
    a.artSubsidio = ajuste("GSUBSIDIOACU").trimmed();
    a.artContribucion = ajuste("GCONTRIBUCIONACU").trimmed();
    a.prefijosRecibos = ajuste("GPREFIJOSREC_SP");
    a.prefijosDocumentos = ajuste("GPREFIJOSDOC_SP");
    a.prefijosCuotas = ajuste("GPREFIJOSDOCREC_SP");
    a.conceptosMora = ajuste("GCONCEPTOMORA_SP");
    a.prefijosFacturas = ajuste("GPREFIJOSFACT_SP");
    a.prefijosOtrasVentas = ajuste("GOTRASVENTAS_SP");
    a.prefijosRefinanciacion = ajuste("GCONCEPTOSREF_SP");

    if (a.suntuario) {
        const std::optional<double> basico = numero(ajuste("GCONSBASICO_SP"));
        const std::optional<double> suntuario = numero(ajuste("GCONSUNTUARIO_SP"));
        if (!basico || !suntuario) {
            ui::dialogs().message(QStringLiteral(" Debe Asignar Consumo Basico y Consumo Suntuario en ") + QChar(13) +
                                  kRutaAjustes);
            return std::nullopt;
        }
        a.consumoBasico = *basico;
        a.consumoSuntuario = *suntuario;
    }
    if (a.interesMora && valoresLista(a.conceptosMora).isEmpty()) {
        ui::dialogs().message(QStringLiteral(" Debes Asignar Algun Concepto de Interes En ") + QChar(13) +
                              kRutaAjustes);
        return std::nullopt;
    }
    const std::optional<int> vencidas = entero(ajuste("GFACTVENC_SP"));
    if (!vencidas) {
        ui::dialogs().message(
            QStringLiteral("El ajuste GFACTVENC_SP (facturas vencidas para el aviso de suspensión) debe ser un número "
                           "entero en") +
            kRutaAjustes);
        return std::nullopt;
    }
    a.facturasVencidas = *vencidas;
    const std::optional<int> periodos = entero(ajuste("GPERIODOSGRAFICO_SP"));
    if (!periodos || *periodos < 1 || *periodos > 6) {
        ui::dialogs().message(
            QStringLiteral(
                "El ajuste GPERIODOSGRAFICO_SP (periodos del gráfico de consumo) debe ser un número de 1 a 6 "
                "en") +
            kRutaAjustes);
        return std::nullopt;
    }
    a.periodosGrafico = *periodos;
    return a;
}

}  // namespace qor
