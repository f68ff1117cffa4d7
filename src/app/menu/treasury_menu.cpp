// The Tesorería menu (MainMenuTesoreria) as data, in menu order: each item after its parent.
// Columns: object name, parent, caption, permission code, shortcut, starts hidden, action.

#include "app/menu/module_menus.h"

namespace qor::menu {

namespace {

constexpr MenuEntry kEntries[] = {
    {"Modulos5", "", "Módulos", "", "", false, submenu()},
    {"Contabilidad4", "Modulos5", "Contabilidad", "XD3", "", false, handler("Contabilidad1Click")},
    {"Facturacion4", "Modulos5", "Facturación", "XD4", "", false, handler("Facturacin2Click")},
    {"Inventario5", "Modulos5", "Inventario", "XD5", "", false, handler("Inventario1Click")},
    {"Cartera4", "Modulos5", "Cartera", "XD6", "", false, handler("Cartera1Click")},
    {"Archivo5", "", "Archivo   ", "", "Ctrl+P", false, submenu()},
    {"Bancos6", "Archivo5", "Bancos", "T01", "Ctrl+B", false, handler("aBancos")},
    {"Conceptos5", "Archivo5", "Conceptos", "T02", "Ctrl+O", false, modal("TConceptos")},
    {"Terceros8", "Archivo5", "Terceros", "T03", "Ctrl+W", false, handler("aTerceros")},
    {"PlandeCuentas6", "Archivo5", "Plan de Cuentas", "T04", "Ctrl+T", false, handler("aPUC")},
    {"Tablas4", "Archivo5", "Tablas", "", "", false, submenu()},
    {"MenuItem216", "Tablas4", "Zonas", "T05", "", false, modal("TZonas")},
    {"MenuItem217", "Tablas4", "Clasificación de Terceros", "T06", "", false, modal("TClasificacion")},
    {"EmpresasdeComunicaciones5", "Tablas4", "Empresas de Comunicaciones", "T07", "", false, modal("TEmpComunica")},
    {"Prefijos1", "Tablas4", "Prefijos", "T08", "", false, modal("TPrefijo")},
    {"Sucursales5", "Archivo5", "Sucursales", "T09", "Ctrl+U", false, handler("aSucursal")},
    {"Periodo5", "Archivo5", "Periodo", "T10", "Ctrl+R", false, handler("aPeriodo")},
    {"Empresas5", "Archivo5", "Empresas", "T11", "", false, handler("aEmpresas")},
    {"Login5", "Archivo5", "Login", "T12", "", false, handler("aLogin")},
    {"Configuracion5", "Archivo5", "Configuración", "", "", false, submenu()},
    {"ParametrosdeUsuario2", "Configuracion5", "Parámetros de Usuario", "T13", "", false, handler("ParametrosUsuario", "TConfiguracionUsuT")},
    {"Generales3", "Configuracion5", "Generales", "T14", "", false, modal("TConfiguracionT")},
    {"BloqueodePeriodos3", "Configuracion5", "Bloqueo de Periodos", "T15", "", false, handler("BloqueoPeriodos", "TBloqueoperT")},
    {"Consecutivos3", "Configuracion5", "Consecutivos", "T16", "", false, handler("Consecutivos", "ND,NC,CE")},
    {"Pensamientos5", "Configuracion5", "Pensamientos", "T17", "", false, modal("TPiensa")},
    {"DisenodeInformesFRF5", "Configuracion5", "Diseño de Informes FRF", "T18", "", false, handler("DisenoInformesFRF")},
    {"DisenodeInformesFR35", "Configuracion5", "Diseño de Informes FR3", "T37", "", false, handler("DisenoInformesFR3")},
    {"MenuItem238", "Configuracion5", "Ejecutar Comando", "T19", "", false, handler("MenuItem238Click")},
    {"EjecutarEventoPersonalizado4", "Configuracion5", "Ejecutar Evento Personalizado", "T40", "", false, modal("TEjecutarScript")},
    {"Salir5", "Archivo5", "Salir", "", "Ctrl+S", false, handler("Salir")},
    {"Movimientos2", "", "Movimientos   ", "", "", false, submenu()},
    {"MenuItem242", "Movimientos2", "Documentos", "T20", "", false, document("TDocumentocxp", "DOCUMENTOCXP")},
    {"MenuItem244", "Movimientos2", "Comprobantes de Egreso", "T21", "", false, document("TRecibopago", "RECIBOPAGO")},
    {"MenuItem246", "Movimientos2", "Asentar C. Egreso Pendientes", "T22", "", false, handler("MenuItem246Click")},
    {"Especiales5", "Movimientos2", "Especiales", "", "", false, submenu()},
    {"TrasladarSaldosAnoAnterior1", "Especiales5", "Trasladar Saldos Año Anterior ...", "T23", "", false, modal("TTrasladarsaldosTes")},
    {"Recalcular3", "Especiales5", "Recalcular", "T24", "", false, handler("Recalcular3Click")},
    {"RegenerarCompdeEgreso1", "Especiales5", "Regenerar Comp. de Egreso", "T25", "", false, modal("TRegenerarComTes")},
    {"GenerarCompdeEgresoAut1", "Especiales5", "Generar Comp. de Egreso Aut.", "T41", "", false, modal("TGencompegraut")},
    {"RegenerarDocaContabilidad1", "Especiales5", "Regenerar Doc. a Contabilidad", "T42", "", false, modal("TRegenerarDocTes")},
    {"GenerarPagoProveedoresBancolombia1", "Especiales5", "Generar Pago Proveedores Bancolombia", "T47", "", false, modal("TGenPagProvBanc")},
    {"Imprimir5", "", "Imprimir   ", "", "", false, submenu()},
    {"ResumendeCuentasporPagar1", "Imprimir5", "Resumen de Cuentas por Pagar", "T26", "", false, modal("TRepResumencxp")},
    {"CuentasporPagarPendientes1", "Imprimir5", "Cuentas por Pagar Pendientes", "T27", "", false, modal("TRepCuePagPen")},
    {"ResumendeCxPporEdades1", "Imprimir5", "Resumen de CxP por Edades", "T28", "", false, modal("TRepResCxPEdad")},
    {"ResumendeCxPporConceptoProveedor1", "Imprimir5", "Resumen de CxP por Concepto-Proveedor", "T38", "", false, modal("TRepCxPConPro")},
    {"CuentasPorPagar1", "Imprimir5", "Cuentas Por Pagar ", "T48", "", false, handler("CuentasPorPagar1Click")},
    {"ResumendePagosentreFechas1", "Imprimir5", "Resumen de Pagos entre Fechas", "T29", "", false, modal("TRepMovPagos")},
    {"ComprobantesdeEgresoAnuladosporMotivo1", "Imprimir5", "Comprobantes de Egreso Anulados por Motivo", "T39", "", false, window("TRepMotivAnulTes")},
    {"MovimientodelProveedor1", "Imprimir5", "Movimiento del Proveedor", "T30", "", false, modal("TRepMovPro")},
    {"LibroAuxiliardelProveedor1", "Imprimir5", "Libro Auxiliar del Proveedor", "T43", "", false, modal("TRepLibAuxvPro")},
    {"ResumendeEgresosporConcepto1", "Imprimir5", "Resumen de Egresos por Concepto", "T44", "", false, modal("TRepResEgrXCon")},
    {"ProyeccindePagos1", "Imprimir5", "Proyección de Pagos", "T45", "", false, modal("TRepResCxPProEdad")},
    {"SaldosdeTesoreriavsContabilidad1", "Imprimir5", "Saldos de Tesorería vs Contabilidad", "T49", "", false, modal("TRepAudiTesCon")},
    {"CuentasPendientesporPagarCarga1", "Imprimir5", "Cuentas Pendientes por Pagar - [Carga]", "T46", "", false, modal("TRepCtaPenxP")},
    {"Herramientas5", "", "Herramientas   ", "", "", false, submenu()},
    {"MenuItem255", "Herramientas5", "Importar Datos Kalmet QOR", "T31", "", false, modal("TImportarDatosTes")},
    {"ImportarExportarArchivoPlano4", "Herramientas5", "Importar/Exportar Archivo Plano", "", "", false, submenu()},
    {"MenuItem257", "ImportarExportarArchivoPlano4", "Importar Documentos", "T32", "", false, modal("TImportarTeso")},
    {"MenuItem258", "ImportarExportarArchivoPlano4", "Exportar Documentos", "T33", "", false, modal("TExportarTeso")},
    {"ImportarComprobantesdeEgreso1", "ImportarExportarArchivoPlano4", "Importar Comprobantes de Egreso", "T34", "", false, modal("TImportarEgre")},
    {"ExportarComprobantesdeEgreso1", "ImportarExportarArchivoPlano4", "Exportar Comprobantes de Egreso", "T35", "", false, modal("TExportarEgre")},
    {"Calculadora5", "Herramientas5", "Calculadora", "", "Ctrl+L", false, handler("Calculadora")},
    {"Ayuda5", "", "Ayuda   ", "", "", false, submenu()},
    {"ManualdeTesoreria1", "Ayuda5", "Manual de Tesoreria", "", "F1", false, handler("Manual", "Tesoreria")},
    {"ManualdeOperacionesGenerales5", "Ayuda5", "Manual de Operaciones Generales", "", "", false, handler("Manual", "Operaciones Generales")},
    {"ServicioalClienteenLinea5", "Ayuda5", "Servicio al Cliente en Línea", "", "", false, submenu()},
    {"SoporteRemoto5", "ServicioalClienteenLinea5", "Soporte Remoto", "", "", false, handler("SoporteRemoto")},
    {"ManualConexionRemota5", "ServicioalClienteenLinea5", "Manual Conexión Remota", "", "", false, handler("ManualConexionRemota")},
    {"ChatenLinea2", "Ayuda5", "Chat en Línea", "", "", false, handler("ChatEnLinea")},
    {"AsesoresQORWeb5", "Ayuda5", "Asesores QOR Web", "", "", true, handler("AsesoresQORWeb")},
    {"Contactenos5", "Ayuda5", "Contáctenos", "", "", false, modal("TAsesoresQOR")},
    {"Acercade5", "Ayuda5", "Acerca de...", "", "", false, fresh("TAcercaDeSig")},
};

}  // namespace

std::span<const MenuEntry> treasuryMenu()
{
    return kEntries;
}

}  // namespace qor::menu
