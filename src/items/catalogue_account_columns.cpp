#include "items/catalogue_account_columns.h"

namespace qor {

namespace {

// An account that must be auxiliary: "<nombre> no existe", "<nombre> debe ser Auxiliar".
ColumnaCodificada auxiliar(const char* control, const char* columna, const QString& nombre)
{
    return {.control = QString::fromLatin1(control),
            .columna = QString::fromLatin1(columna),
            .noExiste = nombre + QStringLiteral(" no existe"),
            .noValido = nombre + QStringLiteral(" debe ser Auxiliar")};
}

ColumnaCodificada auxiliar(const char* control, const char* columna, const QString& noExiste, const QString& noValido)
{
    return {.control = QString::fromLatin1(control),
            .columna = QString::fromLatin1(columna),
            .noExiste = noExiste,
            .noValido = noValido};
}

// The national consumption tax and the sales ad-valorem accounts: the picker lists the
// codes that begin with the text.
ColumnaCodificada porPrefijo(ColumnaCodificada c, bool blancosVacio)
{
    c.comienza = true;
    c.blancosVacio = blancosVacio;
    return c;
}

// Any account of the chart.
ColumnaCodificada cuenta(const char* control, const char* columna, const QString& noExiste)
{
    return {.control = QString::fromLatin1(control), .columna = QString::fromLatin1(columna), .noExiste = noExiste};
}

// A concept listed by the picker of one type; tipo, when given, is required on save.
ColumnaCodificada concepto(const char* control, const char* columna, const char* lista, const QString& noExiste,
                           const QString& noValido = {}, const char* tipo = "")
{
    return {.control = QString::fromLatin1(control),
            .columna = QString::fromLatin1(columna),
            .clase = ClaseCodigo::Concepto,
            .noExiste = noExiste,
            .noValido = noValido,
            .tipo = QString::fromLatin1(tipo),
            .tipoLista = QString::fromLatin1(lista)};
}

}  // namespace

const std::vector<ColumnaCodificada>& columnasGrupoContable()
{
    static const std::vector<ColumnaCodificada> c{
        auxiliar("EdVtaCr", "VTACR", QStringLiteral("Cuenta de Ingresos")),
        auxiliar("EdVtaCrExp", "VTACREXP", QStringLiteral("Cuenta de Ingresos de Exportación")),
        auxiliar("EdDevVCr", "DEVVCR", QStringLiteral("Cuenta de Devoluciones en Venta no existe"),
                 QStringLiteral("Cuenta de devoluciones en Venta debe ser Auxiliar")),
        auxiliar("EdCostVtas", "COSTVTAS", QStringLiteral("Cuenta Costo de Ventas")),
        auxiliar("EdImpConsVta", "IMPCONSVTA", QStringLiteral("Cuenta de Impuesto al Consumo no existe"),
                 QStringLiteral("Cuenta Impuesto al Consumo debe ser Auxiliar")),
        auxiliar("EdImpConsDevVta", "IMPCONSDEVVTA", QStringLiteral("Cuenta de Impuesto al Consumo no existe"),
                 QStringLiteral("Cuenta Impuesto al Consumo debe ser Auxiliar")),
        concepto("EdConventas", "CONVENTAS", "I", QStringLiteral("Concepto de Ventas no existe")),
        concepto("edcondevventas", "CONDEVVENTAS", "E", QStringLiteral("Concepto de Devoluciones en Ventas no existe")),
        concepto("Edconexporta", "CONEXPORTA", "I", QStringLiteral("Concepto de Exportaciones no existe"),
                 QStringLiteral("EL Concepto de Devoluciones en Exportaciones debe ser de tipo Ingreso"), "I"),
        auxiliar("EdInventario", "COMPCR", QStringLiteral("Cuenta de Inventario")),
        auxiliar("EdInvImport", "INVIMPORTA", QStringLiteral("Cuenta de Inventario Importación")),
        auxiliar("EdDevCompra", "DEVCCR", QStringLiteral("Cuenta de Devoluciones en Compra")),
        auxiliar("EdImpConsComp", "IMPCONSCOMP", QStringLiteral("Cuenta de Compras Impuesto al Consumo")),
        auxiliar("EdImpAdvaCom", "IMPADVACOM", QStringLiteral("Cuenta de Compras Impuesto ADVA")),
        porPrefijo(auxiliar("EdImpAdvaVenta", "IMPADVAVEN", QStringLiteral("Cuenta de Ventas Impuesto ADVA")), false),
        auxiliar("EdAjusteDB", "CTAGASDETNIIF", QStringLiteral("Cuenta Deterioro Gasto DB")),
        auxiliar("EdAjusteCR", "CTAINVDETNIIF", QStringLiteral("Cuenta Deterioro Inventario CR")),
        concepto("edConcompras", "CONCOMPRAS", "E", QStringLiteral("Concepto de Compras no existe")),
        concepto("edCondevcompras", "CONDEVCOMPRAS", "I", QStringLiteral("Concepto de Devoluciones en Compras no existe"),
                 QStringLiteral("EL Concepto de Devoluciones en Compras debe ser de tipo Ingreso"), "I"),
        concepto("EdConcepImport", "CONIMPORTA", "E", QStringLiteral("Concepto de Importaciones no existe"),
                 QStringLiteral("EL Concepto de Importaciones debe ser de tipo Egreso"), "E"),
        auxiliar("EdInvDesCodn", "CTAINGDCTONIIF", QStringLiteral("Cuenta Inventario por Descuento Condicionado")),
        auxiliar("EdGasDesCodn", "CTAGASDCTONIIF", QStringLiteral("Cuenta Costo de ventas por Descuento Condicionado")),
        auxiliar("EdCostEQ", "COSTEQ", QStringLiteral("Cuenta de Equipos Costos de Produccion")),
        auxiliar("EdCostDirMP", "COSTDIRMP", QStringLiteral("Cuenta de Producción Costos Directos Materia Prima")),
        auxiliar("EdCostMO", "COSTMO", QStringLiteral("Cuenta de Producción Costos Mano de Obra")),
        auxiliar("EdConsMP", "CONSMPACI", QStringLiteral("Cuenta de Consumos de Materia Prima a Indirectos")),
        auxiliar("EdRemComDB", "REMCOMDB", QStringLiteral("Cuenta de Remisiones en Compra Débito")),
        auxiliar("EdRemComCR", "REMCOMCR", QStringLiteral("Cuenta de Remisiones en Compra Crédito")),
        auxiliar("EdRemVtaDB", "REMVTADB", QStringLiteral("Cuenta de Remisiones en Venta Débito")),
        auxiliar("EdRemVtaCR", "REMVTACR", QStringLiteral("Cuenta de Remisiones en Venta Crédito")),
        auxiliar("EdPropMP", "PROPMP", QStringLiteral("Cuenta de Producción Producto Proceso Materia Prima")),
        auxiliar("EdPropMO", "PROPMO", QStringLiteral("Cuenta de Producción Producto Proceso Mano de Obra")),
        auxiliar("EdPropAD", "PROPAD", QStringLiteral("Cuenta de Producción Producto Proceso Administrativos de Obra no existe"),
                 QStringLiteral("Cuenta de Producción Producto Proceso Administrativos debe ser Auxiliar")),
        auxiliar("EdPropEQ", "PROPEQ", QStringLiteral("Cuenta de Producción Producto Proceso Equipo")),
        auxiliar("EdCostoExp", "COSTOEXP", QStringLiteral("Cuenta de Costo de Exportación")),
        auxiliar("EdDevImportacion", "DEVCOMIMPORTA", QStringLiteral("Cuenta de Devoluciones en Importaciones")),
        auxiliar("EdDevExportacion", "DEVVTAEXP", QStringLiteral("Cuenta de Devoluciones en Exportaciones")),
        auxiliar("EdIngZonFra", "VTAZNFRANCA", QStringLiteral("Cuenta de Zona Franca en ventas")),
        auxiliar("EdDevZonFra", "DEVVTAZNFRANCA", QStringLiteral("Cuenta de Devoluciones Zona Franca en ventas")),
        auxiliar("EdDescuentos", "CTADESCUENTO", QStringLiteral("Cuenta de Descuento en ventas")),
        porPrefijo(auxiliar("EdCtaINC", "CTAINCCR", QStringLiteral("Cuenta del INC Cr no Existe"),
                            QStringLiteral("Cuenta del INC Cr Debe ser Auxiliar")),
                   true),
        porPrefijo(auxiliar("EdCtaINCDb", "CTAINCDB", QStringLiteral("Cuenta del INC Db no Existe"),
                            QStringLiteral("Cuenta del INC Db Debe ser Auxiliar")),
                   true),
    };
    return c;
}

const std::vector<ColumnaCodificada>& columnasTipoIva()
{
    static const std::vector<ColumnaCodificada> c{
        cuenta("Edctacom", "CTAIVACOMPRAS", QStringLiteral("Cuenta de Iva Compras no existe")),
        cuenta("EdCtaVta", "CTAIVAVENTAS", QStringLiteral("Cuenta de Iva Ventas no existe")),
        cuenta("edCtaDevCom", "CTAIVADEVCOM", QStringLiteral("Cuenta de Iva Devolución en Compras no existe")),
        cuenta("edCtadevvta", "CTAIVADEVVTA", QStringLiteral("Cuenta de Iva Devolución en Ventas no existe")),
        cuenta("EdCtaIvaExc", "CTAIVAEXC", QStringLiteral("Cuenta de Iva Excluido en Ventas no existe")),
        cuenta("EdCtaBon", "CTAIVABONI", QStringLiteral("Cuenta de Iva Bonificado no existe")),
        cuenta("EdCtaBonComp", "CTAIVABONICOMPRAS", QStringLiteral("Cuenta de Iva Bonificado en Compras no existe")),
        cuenta("EdCtaBonDevCom", "CTAIVABONIDEVCOM",
               QStringLiteral("Cuenta de Iva Bonificado en Devoluciones en Compras no existe")),
        cuenta("EdCtaBonDevVta", "CTAIVABONIDEVVTA",
               QStringLiteral("Cuenta de Iva Bonificado en Devoluciones en Ventas no existe")),
        cuenta("EdCtaIvaImp", "CTAIVAIMP", QStringLiteral("Cuenta de Iva Importación en Ventas no existe")),
        concepto("EdConceIva", "CONCID", "I", QStringLiteral("Concepto de Cartera no existe")),
    };
    return c;
}

const std::vector<ColumnaCodificada>& columnasTipoIca()
{
    static const std::vector<ColumnaCodificada> c{
        cuenta("EdCtaICA", "PUCID", QStringLiteral("Cuenta No existe")),
        cuenta("EdCtaVent", "PUCIDV", QStringLiteral("cuenta No existe")),
        cuenta("EdCtaAutoReteIcaV", "CTAAUTOICAV", QStringLiteral("cuenta No existe")),
        cuenta("edtCtaReteIcaP", "CTAICAP", QStringLiteral("cuenta No existe")),
    };
    return c;
}

const std::vector<ColumnaCodificada>& columnasTipoCree()
{
    static const std::vector<ColumnaCodificada> c{
        cuenta("EdCtaICA", "CTACREECOM", QStringLiteral("Cuenta No existe")),
        cuenta("EdCtaVent", "CTACREEVTA", QStringLiteral("cuenta No existe")),
        cuenta("EdCtaxauto", "CTACREEASUMIDA", QStringLiteral("cuenta No existe")),
    };
    return c;
}

}  // namespace qor
