#pragma once
// The settings that steer the current utility bill of a subscriber (the "_SP" keys shared
// with the batch printing of utility bills, edited on the utility settings screens; read
// here only), and the bound conditions built from their comma lists.

#include <QString>
#include <optional>

#include "platform/db/sql_condition.h"

namespace qor {

struct AjustesFacturaSP {
    // checks: on only when exactly "S"
    bool excluirAnticipos = false;       // GCHKEXCLUIRANTICIPOS_SP
    bool consumoActual = false;          // GCHKCONSUMOACTUAL_SP
    bool interesMora = false;            // GCHKMOSINTERESMORA_SP
    bool conRefinanciacion = false;      // GCHKCONREFINANCIACION_SP
    bool suntuario = false;              // GCHKCONSUNTUARIO_SP
    bool mostrarReclamacion = false;     // GCHKMOSTRARRECLAMACION_SP
    bool lecturasKardex = false;         // GCHKLECTCONSKARDEX_SP
    bool detalleRefinanciacion = false;  // GCHKDETREFINAN_SP
    bool componentesAseo = false;        // GCOMPONENTEASEO: cleaning components billed as items

    double consumoBasico = 0;     // GCONSBASICO_SP (luxury mode)
    double consumoSuntuario = 0;  // GCONSUNTUARIO_SP (luxury mode)
    int facturasVencidas = 0;     // GFACTVENC_SP: overdue invoices from which the notice prints
    int periodosGrafico = 0;      // GPERIODOSGRAFICO_SP: 1 to 6 periods of history and chart

    QString suspension;                                      // GSUSPENSION_SP
    QString bancoAjustes;                                    // GEXCLUIRBCOAJUSTES_SP: BANCO.CODIGO
    QString grupoAcueducto, grupoAlcantarillado, grupoAseo;  // PERS_ACUEDUCTO, PERS_ALCANTARILLADO, PERS_ASEO
    QString artConsumo, artCargoFijo, artInteres, artSubsidio, artContribucion;  // GArtSP, GCARGOFIJOACU, ...

    // the comma lists
    QString prefijosRecibos;         // GPREFIJOSREC_SP
    QString prefijosDocumentos;      // GPREFIJOSDOC_SP
    QString prefijosCuotas;          // GPREFIJOSDOCREC_SP
    QString conceptosMora;           // GCONCEPTOMORA_SP
    QString prefijosFacturas;        // GPREFIJOSFACT_SP
    QString prefijosOtrasVentas;     // GOTRASVENTAS_SP
    QString prefijosRefinanciacion;  // GCONCEPTOSREF_SP

    // The conditions of the lists (empty list: no condition), over the aliases the
    // statements use: r RECIBO, d DOCUMENTO, c CONCEPTO, k KARDEX.
    db::SqlCondition recibos() const;
    db::SqlCondition documentos() const;
    db::SqlCondition cuotas() const;
    db::SqlCondition conceptosDeMora() const;
    db::SqlCondition facturas() const;
    db::SqlCondition otrasVentas() const;
    db::SqlCondition refinanciacion() const;
    db::SqlCondition noRefinanciacion() const;

    // Reads the settings. A setting that cannot serve shows its message and gives nullopt:
    // luxury mode without numeric limits, arrears interest without concepts, GFACTVENC_SP
    // not a whole number, GPERIODOSGRAFICO_SP not a whole number from 1 to 6.
    static std::optional<AjustesFacturaSP> leer();
};

}  // namespace qor
