#include "parties/third_party_change_audit.h"

#include <vector>

#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

namespace {

// Where an entry's new value comes from.
enum class Fuente { Registro, Propio, Mercadeo, Pantalla };
// The shape of a line (see linea()); Bandera and Casilla are the role-flag and tax
// check-box lines, Cupo the credit limit compared as numbers.
enum class Forma { A, B, C, D, E, Bandera, Casilla, Cupo };
// How the values are shown.
enum class Vista { Tal, Buscar, Marca, Naturaleza, TipoNaturaleza, TipoCuenta, ItemCombo, Lista };

// Names by code; for combos whose code is the item's position the codes are "0", "1"...
using Nombres = std::vector<std::pair<QString, QString>>;

Nombres porPosicion(std::initializer_list<const char*> nombres)
{
    Nombres n;
    for (const char* nombre : nombres) n.emplace_back(QString::number(int(n.size())), QString::fromUtf8(nombre));
    return n;
}

Nombres porCodigo(std::initializer_list<std::pair<const char*, const char*>> nombres)
{
    Nombres n;
    for (const auto& [codigo, nombre] : nombres) n.emplace_back(QString::fromLatin1(codigo), QString::fromUtf8(nombre));
    return n;
}

const Nombres& tiposEmpresa()
{
    static const Nombres n = porPosicion(
        {"OTRAS", "EMPRESA UNIPERSONAL", "ANONIMA", "POR ACCIONES SIMPLIFICADA", "LIMITADA", "ENCOMANDITA SIMPLE",
         "ENCOMANDITA POR ACCIONES", "DE HECHO", "DE ECONOMIA MIXTA", "ASOCIACIONES", "CORPORACIONES", "FUNDACIONES",
         "COOPERATIVAS", "CANONICAS"});
    return n;
}
const Nombres& educacion()
{
    static const Nombres n = porPosicion({"Ninguna", "Primaria", "Bachillerato", "Técnico", "Tecnología",
                                          "Universitario", "Especialización", "Maestría", "Doctorado", "Postdoctorado"});
    return n;
}
const Nombres& siNo()
{
    static const Nombres n = porCodigo({{"S", "SI"}, {"N", "NO"}});
    return n;
}
const Nombres& documentos()
{
    static const Nombres n = porCodigo({{"C", "CEDULA"}, {"N", "NIT"}, {"T", "TARJETA"}, {"E", "EXTRANJERIA"},
                                        {"U", "REGISTRO"}, {"P", "PE"}, {"F", "PASAPORTE"}});
    return n;
}
const Nombres& meses()
{
    static const Nombres n = porCodigo({{"01", "Enero"}, {"02", "Febrero"}, {"03", "Marzo"}, {"04", "Abril"},
                                        {"05", "Mayo"}, {"06", "Junio"}, {"07", "Julio"}, {"08", "Agosto"},
                                        {"09", "Septiembre"}, {"10", "Octubre"}, {"11", "Noviembre"},
                                        {"12", "Diciembre"}});
    return n;
}
const Nombres& estadosCiviles()
{
    static const Nombres n =
        porPosicion({"Soltero/a", "Casado/a", "Viudo/a", "Separado/a", "Divorciado/a", "Unión Libre"});
    return n;
}
const Nombres& generos()
{
    static const Nombres n = porPosicion({"MASCULINO", "FEMENINO"});
    return n;
}
const Nombres& exenciones()
{
    static const Nombres n = porPosicion(
        {"", "ENERGIA (15 AÑOS)", "TRANSPORTE FLUVIAL (30 AÑOS)", "NUEVOS HOTELES (30)", "HOTEL REMODELACION (30 AÑOS)",
         "ECOTURISMO (20 AÑOS)", "PLANTACIONES FORESTALES", "CONTRATOS LEASING (10 AÑOS)",
         "MEDICINA, SOFTWARE (5 AÑOS)", "ENAJENACION PUBLICA (10 AÑOS)", "SISMICA HIDROCARBUROS (5 AÑOS)"});
    return n;
}
const Nombres& regimenes()
{
    static const Nombres n = porPosicion({"", "Simple", "Ordinario"});
    return n;
}
const Nombres& deudores()
{
    static const Nombres n =
        porPosicion({"", "Plan Obligatorio de Salud", "Planes Adicionales de Salud", "Recobros No POS",
                     "Reembolsos por Incapacidades", "SOAT y ARL", "Reclamaciones (ECAT)", "Otras"});
    return n;
}
const Nombres& acreedores()
{
    static const Nombres n =
        porPosicion({"", "Prestación de Servicios de Salud", "Insumos y Medicamentos",
                     "Dispositivo Medico o Eq. Biometrico", "Administrativo", "Restitución de Recursos", "Otro"});
    return n;
}
const Nombres& contratos()
{
    static const Nombres n =
        porPosicion({"No Empleado", "Término Indefinido", "Término Fijo", "Culminacion de Obra", "Otro"});
    return n;
}
const Nombres& jornadas()
{
    static const Nombres n = porPosicion({"No Empleado", "Tiempo Total", "Tiempo Parcial"});
    return n;
}
// By position, then by the letters the save stores (MU, DE, DI, NI), so that an untouched
// combo reads the same name on both sides.
const Nombres& entidadesTerritoriales()
{
    static const Nombres n = [] {
        Nombres p = porPosicion({"Municipio", "Departamento", "Distrito", "NIT"});
        const Nombres letras = porCodigo({{"MU", "Municipio"}, {"DE", "Departamento"}, {"DI", "Distrito"}, {"NI", "NIT"}});
        p.insert(p.end(), letras.begin(), letras.end());
        return p;
    }();
    return n;
}
const Nombres& sectores()
{
    static const Nombres n = porPosicion(
        {"", "Intermediacion Financiera", "Servicio de Ahorro y Credito", "Organismo de Representacion", "Agricola",
         "Pecuaria", "Pesca", "Mineria", "Educacion", "Transporte", "Vivienda", "Consumo (Comercio)", "Industria",
         "Servicios Funerarios", "Comunicaciones", "Obras Publicas", "Hoteles, Restaurante, Bares y Similares",
         "Turismo", "Aseo Mantenimiento y Reciclaje", "Inmobiliarias y de Alquiler", "Seguros", "Salud",
         "Vigilancia y Seguridad", "Servicios de Credito", "Otras Actividades"});
    return n;
}
const Nombres& asociados()
{
    static const Nombres n =
        porPosicion({"Proveedor y/o Externo", "Asociado", "Exasociado", "Entidad Financiera",
                     "Empleado de la entidad no Asociado", "Otros", "Despacho Judicial"});
    return n;
}
const Nombres& nivelesIngreso()
{
    static const Nombres n = porPosicion(
        {"NO APLICA", "SIN INGRESOS MENSUALES ", "MAYOR A 0 HASTA 1 SMMLV", "MAYOR A 1 HASTA 2 SMMLV",
         "MAYOR A 2 HASTA 3 SMMLV", "MAYOR A 3 HASTA 4 SMMLV", "MAYOR A 4 HASTA 6 SMMLV", "MAYOR A 6 HASTA 8 SMMLV",
         "MAYOR A 8 HASTA 11 SMMLV", "MAYOR A 11 HASTA 17 SMMLV", "MAYOR A 17 HASTA 24 SMMLV",
         "MAYOR A 24 HASTA 28 SMMLV", "SUPERIOR A 48 SMMLV"});
    return n;
}

// The name of a code in a list; empty when it is not listed.
QString nombreDe(const Nombres& lista, const QString& codigo)
{
    for (const auto& [c, n] : lista)
        if (c == codigo) return n;
    return {};
}

// One audited value. For flag and check-box lines, mensaje and sufijo are the two
// suffixes; for entries against the screen, control is the control compared.
struct Entrada {
    const char* columna;
    Fuente fuente;
    const char* mensaje;
    Forma forma;
    Vista vista = Vista::Tal;
    const Nombres* (*lista)() = nullptr;
    const char* tabla = nullptr;  // lookups: table, key column, column shown
    const char* llave = nullptr;
    const char* mostrada = nullptr;
    bool viejoRecortado = false;
    bool ambosRecortados = false;
    const char* control = nullptr;
    const char* sufijo = nullptr;
};

template <const Nombres& (*F)()>
const Nombres* lista()
{
    return &F();
}

Entrada plano(const char* col, const char* msg, Forma f, Fuente fuente = Fuente::Registro)
{
    return {col, fuente, msg, f};
}
Entrada buscado(const char* col, const char* msg, Forma f, const char* tabla, const char* llave, const char* mostrada,
                Fuente fuente = Fuente::Registro)
{
    Entrada e{col, fuente, msg, f, Vista::Buscar};
    e.tabla = tabla;
    e.llave = llave;
    e.mostrada = mostrada;
    return e;
}
Entrada cuenta(const char* col, const char* msg)
{
    return buscado(col, msg, Forma::B, "PLANCUENTAS", "PUCID", "CODIGO");
}
Entrada visto(const char* col, const char* msg, Forma f, Vista v, Fuente fuente = Fuente::Registro)
{
    return {col, fuente, msg, f, v};
}
Entrada listado(const char* col, const char* msg, Vista v, const Nombres* (*l)(), Fuente fuente = Fuente::Registro,
                bool viejoRecortado = false)
{
    Entrada e{col, fuente, msg, v == Vista::ItemCombo ? Forma::B : Forma::A, v, l};
    e.viejoRecortado = viejoRecortado;
    e.ambosRecortados = v == Vista::ItemCombo && fuente == Fuente::Propio;
    return e;
}
Entrada bandera(const char* col, const char* ser, const char* noSer)
{
    Entrada e{col, Fuente::Registro, ser, Forma::Bandera};
    e.sufijo = noSer;
    return e;
}
Entrada casilla(const char* col, const char* control, const char* ser, const char* noSer)
{
    Entrada e{col, Fuente::Propio, ser, Forma::Casilla};
    e.control = control;
    e.sufijo = noSer;
    return e;
}
Entrada enPantalla(const char* col, const char* control, const char* msg)
{
    Entrada e{col, Fuente::Pantalla, msg, Forma::A};
    e.control = control;
    return e;
}
Entrada comboEnPantalla(const char* col, const char* control, const char* msg, const Nombres* (*l)())
{
    Entrada e = enPantalla(col, control, msg);
    e.lista = l;
    return e;
}

const std::vector<Entrada>& auditados()
{
    using F = Forma;
    using V = Vista;
    const Fuente P = Fuente::Propio;
    static const std::vector<Entrada> kLista = {
        plano("MAXCREDCXC", "Cambia Cupo Tercero ", F::Cupo),
        plano("NOMBRE", "Cambia Nombre Tercero ", F::A),
        plano("TIPODOCIDEN", "Cambia tipo de identificación de Tercero ", F::A),
        plano("NIT", "Cambia Código del Tercero ", F::A),
        visto("NATJURIDICA", "Cambia la Naturaleza Jurídica del Tercero '", F::C, V::Naturaleza),
        visto("TIPNATJUR", "Cambia el Tipo de Naturaleza Jurídica del Tercero '", F::C, V::TipoNaturaleza),
        plano("NOMREGTRI", "Cambia el Nombre Tributario del Tercero '", F::C),
        plano("APELLIDO1", "Cambia Primer Apellido del Tercero '", F::C),
        plano("APELLIDO2", "Cambia Segundo Apellido del Tercero '", F::C),
        plano("NOMBRE1", "Cambia Primer Nombre del Tercero '", F::C),
        plano("NOMBRE2", "Cambia Segundo Nombre del Tercero '", F::C),
        plano("NITTRI", "Cambia Cédula del Tercero ", F::A),
        buscado("ZONA1", "Cambia Código Zona Tercero ", F::D, "ZONAS", "ZONAID", "CODIGO"),
        buscado("ZONA2", "Cambia la Zona 2 del Tercero ", F::B, "ZONAS", "ZONAID", "CODIGO"),
        buscado("BARRIOINID", "Cambia el Barrio del Tercero ", F::B, "BARRIOIN", "BARRIOINID", "CODIGO"),
        buscado("RUTASID", "Cambia el Campo Ruta del Tercero ", F::B, "RUTAS", "RUTASID", "CODIGO"),
        plano("BEEPER", "Cambia el Celular Empresa del Tercero ", F::B),
        plano("CELULAR", "Cambia el Campo Celular Personal del Tercero ", F::B),
        plano("FECINICERTIFICACION", "Cambia la Fecha Ingreso del Tercero ", F::B),
        plano("FECFINCERTIFICACION", "Cambia la Fecha Retiro del Tercero ", F::B),
        plano("NITTRIOFI", "Cambia el Nit Tercero oficial del Tercero ", F::B),
        visto("TIPCUE", "Cambia el Tipo de Cuenta Pago en Linea del Tercero ", F::B, V::TipoCuenta),
        plano("NUMCUE", "Cambia el Tipo de Cuenta Pago en Linea del Tercero ", F::B),
        plano("PAGWEB", "Cambia el Campo Pagina Web del Tercero ", F::B),
        plano("CODIGOREGIONAL", "Cambia el Codigo Regional del Tercero ", F::B),
        visto("FACTELECT", "Cambia el Check de Envio Factura Electronica a Correo del Tercero ", F::B, V::Marca),
        plano("CODPOSTAL", "Cambia el Codigo Postal del Tercero ", F::B),
        plano("ESTABLECIMIENTO", "Cambia el Campo Establecimiento del Tercero ", F::B),
        plano("OBSERV", "Cambia el Campo Observaciones del Tercero ", F::B),
        plano("MATRICULAMERCANTIL", "Cambia el Campo Matricula Mercantil del Tercero ", F::B),
        visto("ENTIDADESTADO", "Cambia el Check Entidad Estado del Tercero ", F::B, V::Marca),
        visto("CIFIN", "Cambia el Check de Autorización para Reportar a CIFIN del Tercero ", F::B, V::Marca),
        cuenta("CTACLI", "Cambia el Campo Auxiliar Deudores del Tercero "),
        cuenta("CTARETCLI", "Cambia el Campo Auxiliar Ret. Fuente Ventas del Tercero "),
        cuenta("CTARETSCLI", "Cambia el Campo Auxiliar Ret. Fuente Servicios del Tercero "),
        cuenta("CTACLASDEUDOR", "Cambia el Campo Clase de Deudor del Tercero "),
        cuenta("CTACLASDEUDORSUB", "Cambia el Campo Clase de Deudor Subsidiado del Tercero "),
        cuenta("CTAPRO", "Cambia el Campo Auxiliar Proveedores del Tercero "),
        cuenta("CTARETPRO", "Cambia el Campo Auxiliar Ret. Fuente Compras del Tercero "),
        cuenta("CTARETSPRO", "Cambia el Campo Auxiliar Ret. Fuente Servicios Prov. del Tercero "),
        cuenta("CTACLASACREEDOR", "Cambia el Campo Clase de Acreedor del Tercero "),
        plano("PORCRECIP", "Cambia el % Ret.Fte. Compra del Tercero ", F::B),
        plano("PORCRIVAC", "Cambia el % Ret.IVA Compra del Tercero ", F::B),
        buscado("PORCRICAC", "Cambia el % Ret.ICA Compra del Tercero ", F::B, "TIPOICA2", "TIPOICA2ID", "CODICA"),
        buscado("TIPOCREEC", "Cambia el % Ret.CREE. Compra del Tercero ", F::B, "TIPOCREE", "TIPOCREEID", "CODCREE"),
        plano("BASERETICA", "Cambia la Base Ret. Ica Venta del Tercero ", F::B),
        plano("BASERETIVA", "Cambia la Base Ret. IVA Venta del Tercero ", F::B),
        plano("PORCRETVEN", "Cambia el % Ret.Fte. Venta del Tercero ", F::B),
        plano("PORCRIVAV", "Cambia el % Ret.IVA Venta del Tercero ", F::B),
        buscado("PORCRICAV", "Cambia el % Ret.ICA Venta del Tercero ", F::B, "TIPOICA2", "TIPOICA2ID", "CODICA"),
        buscado("TIPOCREEV", "Cambia el % Ret.CREE. Venta del Tercero ", F::B, "TIPOCREE", "TIPOCREEID", "CODCREE"),
        plano("BASERETFTE", "Cambia la Base Ret. Fte Venta del Tercero ", F::B),
        visto("NOREPORCIR", "Cambia el Check No Reportar en Circular 030 del Tercero ", F::B, V::Marca),
        visto("PORRETEN", "Cambia el Check Cliente Aplica Retención del Tercero ", F::B, V::Marca),
        visto("MCABEZAHOGAR", "Cambia el Check Mujer Cabeza de Hogar del Tercero ", F::B, V::Marca),
        listado("NIVELESCOLAR", "Cambia el Nivel de Escolaridad del Tercero ", V::ItemCombo, lista<educacion>),
        buscado("CLASIFICAID", "Cambia Clasificación de Tercero ", F::D, "CLASIFICA", "CLASIFICAID", "CODIGO"),
        buscado("CIUDANEID", "Cambia Ciudad de Tercero", F::A, "CIUDANE", "CIUDANEID", "CODIGO"),
        plano("SUELDO", "Cambia el Salario Basico del Tercero ", F::B, P),
        plano("APORTE", "Cambia el Porcentaje de Aporte del Tercero ", F::B, P),
        buscado("BCOID", "Cambia el Banco Pago en Linea del Tercero ", F::B, "BANCO", "BCOID", "CODIGO", P),
        listado("DESCRIPRENTA", "Cambia el Campo Descripcion de Tercero Exento del Tercero ", V::ItemCombo,
                lista<exenciones>, P),
        visto("CREDFISCAL", "Cambia el Check Sin Derecho a Credito Fiscal del Tercero ", F::B, V::Marca, P),
        listado("REGIMEN", "Cambia el Campo Regimen del Tercero ", V::ItemCombo, lista<regimenes>, P),
        visto("CLIENTETIPO", "Cambia el Check Cliente Tipo del Tercero ", F::B, V::Marca, P),
        plano("OBSERVCAR", "Cambia el Campo Observaciones Cartera del Tercero ", F::B, P),
        plano("LICENCIA", "Cambia el Campo Licencia de Transporte del Tercero ", F::B, P),
        plano("RUTAFOTO", "Cambia la Ruta de Foto del Tercero '", F::C, P),
        plano("RUTAFIRMA", "Cambia la Ruta de la Firma del Tercero '", F::C, P),
        casilla("REGSIMPLIF", "ChkRegSimplif", " a Regimen Simplificado ", " a No ser Regimen Simplificado "),
        casilla("AUTORRETEN", "chkautorretenedor", " a Autoretenedor ", " a No ser Autoretenedor "),
        casilla("TEREXENTO", "ChkTerExento", " a Tercero Excento ", " a No ser Tercero Excento "),
        casilla("GRANCONTRI", "ChkGranContri", " a Gran Contribuyente ", " a No ser Gran Contribuyente "),
        plano("FECAFILIA", "Cambia Fecha de Afiliación Tercero ", F::A),
        plano("FECHACT", "Cambia Fecha de Actualización Tercero ", F::A),
        bandera("CLIENTE", " a ser Tipo Cliente ", " a No ser Tipo Cliente "),
        bandera("PROVEED", " a ser Tipo Proveedor ", " a No ser Tipo Proveedor "),
        bandera("EMPLEADO", " a ser Tipo Empleado ", " a No ser Tipo Empleado "),
        bandera("MESA", " a ser Tipo Mesa ", " a No ser Tipo Mesa "),
        bandera("INMINQUILINO", " a ser Tipo Inquilino ", " a No ser Tipo Inquilino "),
        bandera("OTRO", " a ser Tipo Otro ", " a No ser Tipo Otro "),
        bandera("COBRA", " a ser Tipo Cobrador ", " a No ser Tipo Cobrador "),
        bandera("VENDED", " a ser Tipo Vendedor ", " a No ser Tipo Vendedor "),
        bandera("FIADOR", " a ser Tipo Fiador ", " a No ser Tipo Fiador "),
        bandera("MOSTRADOR", " a ser Tipo Mostrador ", " a No ser Tipo Mostrador "),
        bandera("INMPROPIETARIO", " a ser Tipo Propietario Inmueble ", " a No ser Tipo Propietario Inmueble "),
        bandera("ACCIONISTA", " a ser Tipo Accionista ", " a No ser Tipo Accionista "),
        bandera("ASOCIADO", " a ser Tipo Asociado ", " a No ser Tipo Asociado "),
        bandera("CONTRATISTA", " a ser Tipo Contratista ", " a No ser Tipo Contratista "),
        listado("TIPEMPRE", "Cambia Tipo de Empresa Tercero ", V::Lista, lista<tiposEmpresa>, Fuente::Registro, true),
        plano("CIUDADREXP", "Cambia Ciudad de Expedición Tercero ", F::A),
        plano("FECHAEXP", "Cambia Fecha de Expedición Tercero ", F::A),
        plano("LUGARDENACI", "Cambia Lugar de Nacimiento Tercero ", F::A),
        plano("FECNACI", "Cambia Fecha de Nacimiento Tercero ", F::A),
        plano("NACIONALIDAD", "Cambia Nacionalidad Tercero ", F::A),
        plano("DIRECC1", "Cambia Dirección Tercero ", F::A),
        plano("TELEF1", "Cambia Telefono Tercero ", F::A),
        plano("EMAIL", "Cambia Email Tercero ", F::A),
        listado("NIVELESCOLAR", "Cambia Nivel Educativo Tercero ", V::Lista, lista<educacion>, Fuente::Registro, true),
        plano("NUMPERCARGO", "Cambia No. Personas a Cargo Tercero ", F::A, P),
        listado("VIVIENDAPROPIA", "Cambia Vivienda Propia  Tercero ", V::Lista, lista<siNo>, P),
        [] {
            Entrada e = buscado("OCUPID", "Cambia Ocupación Tercero ", F::A, "OCUPACION", "OCUPID", "DESCRIPCION");
            e.viejoRecortado = true;
            return e;
        }(),
        plano("PROFESION", "Cambia de Profesión Tercero ", F::A, P),
        plano("REPLEG", "Cambia Nombre del Representante Legal Tercero ", F::A),
        listado("TIPODOCRLEGAL", "Cambia Tipo Doc. del Representante Legal Tercero ", V::Lista, lista<documentos>),
        plano("NITREPLEG", "Cambia Numero del Representante Legal Tercero ", F::A),
        plano("NOMEMPRESA", "Cambia Nombre de Empresa Tercero ", F::A),
        plano("CAMARA_COMER", "Cambia Camara de Comercio Tercero ", F::A),
        plano("CARGO", "Cambia Cargo Tercero ", F::A, P),
        plano("DIRECC2", "Cambia Dirección 2 Tercero ", F::A),
        plano("TELEF2", "Cambia Telefono 2 Tercero ", F::A),
        buscado("CIUDANEID1", "Cambia Ciudad (Datos Adicionales) Tercero ", F::A, "CIUDANE", "CIUDANEID", "NOMBRE"),
        plano("EMAILEMP", "Cambia Email de la Empresa Tercero ", F::A),
        buscado("ACTCOMERID", "Cambia Actividad Comercial Tercero ", F::A, "ACTCOMER", "ACTCOMERID", "DESCRIP"),
        buscado("ACTCOMERID", "Cambia Codigo CIIU Tercero ", F::A, "ACTCOMER", "ACTCOMERID", "CODIGO"),
        bandera("PEP", " a ser Persona Expuesta Públicamente (PEP) ", " a No ser Persona Expuesta Públicamente (PEP) "),
        plano("INGMENSUALES", "Cambia Ingresos Mensuales Tercero ", F::E, P),
        plano("OTROINGVALOR", "Cambia Otros Ingresos Mensuales Tercero ", F::E, P),
        plano("OTROING", "Cambia Cuales Otros Ingresos Mensuales Tercero ", F::A, P),
        plano("EGRMENSUALES", "Cambia Egresos Mensuales Tercero ", F::E, P),
        plano("TACTIVOS", "Cambia Total Activos Tercero ", F::E),
        plano("TPASIVOS", "Cambia Total Pasivos Tercero ", F::E),
        listado("DECLARARENTA", "Cambia Declara Renta Tercero ", V::Lista, lista<siNo>, P),
        listado("MESIF", "Cambia Mes IF Tercero ", V::Lista, lista<meses>, P),
        plano("ANOIF", "Cambia Año IF Tercero ", F::A, P),
        listado("OPERAMONEDAEXT", "Cambia Realiza Operaciones en Moneda Extranjera Tercero ", V::Lista, lista<siNo>, P),
        plano("CUALESMONEDA", "Cambia Cuales Monedas Extranjeras Realiza Operaciones Tercero ", F::A, P),
        listado("POSEEMONEDAEXT", "Cambia Posee Monedas Extranjeras Tercero ", V::Lista, lista<siNo>, P),
        plano("BANCO_SARLAFT", "Cambia Banco (SARLAFT) Tercero ", F::A, P),
        plano("NUMCUENTA", "Cambia Numero de Cuenta (SARLAFT) Tercero ", F::A, P),
        buscado("CIUDANEID2", "Cambia Ciudad (SARLAFT) Tercero ", F::A, "CIUDANE", "CIUDANEID", "NOMBRE", P),
        buscado("PAISID", "Cambia País (SARLAFT) Tercero ", F::A, "PAIS", "PAISID", "NOMBRE", P),
        buscado("SMERID", "Cambia Segmento de mercado (SARLAFT) Tercero ", F::A, "SMERCADO", "SMERID", "NOMBRE", P),
        plano("MONEDA", "Cambia Moneda (SARLAFT) Tercero ", F::A, P),
        plano("VAPORTE", "Cambia Valor de Aporte o Ahorro Tercero ", F::E, P),
        plano("NOMPERSONAL", "Cambia Nombre de la pestaña personal/SARLAFT, Tercero ", F::A, P),
        plano("NOMFAMILIAR", "Cambia Nombre de la pestaña Familiar/SARLAFT, Tercero ", F::A, P),
        plano("NOMCOMERCIAL", "Cambia Nombre de la pestaña Comercial/SARLAFT, Tercero ", F::A, P),
        plano("TELPERSONAL", "Cambia Teléfono de la pestaña Personal/SARLAFT, Tercero ", F::A, P),
        plano("TELFAMILIAR", "Cambia Teléfono de la pestaña Familiar/SARLAFT, Tercero ", F::A, P),
        plano("TELCOMERCIAL", "Cambia Teléfono de la pestaña Comercial/SARLAFT, Tercero ", F::A, P),
        buscado("CIUDANEIDPER", "Cambia Ciudad en la pestaña Personal/SARLAFT, Tercero ", F::A, "CIUDANE", "CIUDANEID",
                "NOMBRE", P),
        buscado("CIUDANEIDFAMI", "Cambia Ciudad en la pestaña Familiar/SARLAFT, Tercero ", F::A, "CIUDANE",
                "CIUDANEID", "NOMBRE", P),
        buscado("CIUDANEIDCOMER", "Cambia Ciudad en la pestaña Comercial/SARLAFT, Tercero ", F::A, "CIUDANE",
                "CIUDANEID", "NOMBRE", P),
        listado("ESTCIVIL", "Cambia Estado Civíl Tercero ", V::Lista, lista<estadosCiviles>, Fuente::Mercadeo, true),
        listado("SEXOTER", "Cambia Genero Tercero ", V::Lista, lista<generos>, Fuente::Mercadeo, true),
        plano("ESTRATO", "Cambia Estrato Tercero ", F::A),
        enPantalla("VENDEDOR1", "EdVendedor1", "Cambia Vendedor del Tercero: "),
        enPantalla("VENDEDOR2", "EdVendedor2", "Cambia Asesor del Tercero: "),
        enPantalla("EMPRESA", "EdEmpresa", "Cambia Facturar a del Tercero: "),
        enPantalla("CONDUCTOR", "Edconductor", "Cambia Conductor del Tercero: "),
        enPantalla("CUOTAMOD", "EdCuotaMod", "Cambia Cuota moderadora del Tercero: "),
        enPantalla("LISTAVALART", "EdListaValArt", "Cambia Tipo Lista de Precios del Tercero: "),
        enPantalla("PORCOMIVEN", "Edporcomivent", "Cambia Comisión Vendedor del Tercero: "),
        enPantalla("DESCUENTO", "DBdescuento", "Cambia Descuento del Tercero: "),
        enPantalla("DESCPP", "DBDescPP", "Cambia Descuento Pronto Pago del Tercero: "),
        enPantalla("LISTAPRECIOID", "EdListaPre", "Cambia Lista de Precios del Tercero: "),
        enPantalla("EXTLOCAL", "EdExtLocal", "Cambia Ext. Local del Tercero: "),
        enPantalla("LISTAPRECIOINV", "edListPreComp", "Cambia Lista de Precios Compra del Tercero: "),
        enPantalla("COBRADOR1", "EdCobrador", "Cambia Cobrador del Tercero: "),
        enPantalla("FIADOR1", "Edfiador1", "Cambia Fiador 1 del Tercero: "),
        enPantalla("FIADOR2", "Edfiador2", "Cambia Fiador 2 del Tercero: "),
        comboEnPantalla("CONCDEUDO", "CmbDeudores", "Cambia Concepto Deudores del Tercero: ", lista<deudores>),
        comboEnPantalla("CONCACREE", "CmbAcreedores", "Cambia Concepto Acreencia del Tercero: ", lista<acreedores>),
        comboEnPantalla("TIPOCONTRATO", "cmbTipoContrato", "Cambia Tipo de Contrato del Tercero: ", lista<contratos>),
        comboEnPantalla("JORNADALABORAL", "cmbJornadaLaboral", "Cambia Jornada Laboral del Tercero: ",
                        lista<jornadas>),
        // the box shows the amount formatted; the bound column holds what was typed
        plano("MAXCREDCXP", "Cambia Máx. Crédito Compras del Tercero: ", F::A),
        enPantalla("MAXPLAZO", "Edplazo", "Cambia Plazo  Cartera del Tercero: "),
        enPantalla("MAXCREDDIAS", "DBMaxCrdias", "Cambia Plazo máximo en Mora del Tercero: "),
        comboEnPantalla("ETERRITORIAL", "CmbTipEnti", "Cambia Entidad territorial del Tercero: ",
                        lista<entidadesTerritoriales>),
        enPantalla("PLAZOPP1", "EdPlazoPP1", "Cambia Pronto Pago 1 del Tercero: "),
        enPantalla("PLAZOPP2", "EdPlazoPP2", "Cambia Pronto Pago 2 del Tercero: "),
        enPantalla("PLAZOPP3", "EdPlazoPP3", "Cambia Pronto Pago 3 del Tercero: "),
        enPantalla("PORCPP1", "EdPorcPP1", "Cambia Porcentaje 1 del Tercero: "),
        enPantalla("PORCPP2", "EdPorcPP2", "Cambia Porcentaje 2 del Tercero: "),
        enPantalla("PORCPP3", "EdPorcPP3", "Cambia Porcentaje 3 del Tercero: "),
        comboEnPantalla("SECTORECO", "cmbSectorEco", "Cambia Sector Economico del Tercero: ", lista<sectores>),
        comboEnPantalla("TASOCIADO", "cmbAsociado", "Cambia Asociado del Tercero: ", lista<asociados>),
        comboEnPantalla("NIVELINGRESO", "cmbNivelIngreso", "Cambia Nivel de Ingreso del Tercero: ",
                        lista<nivelesIngreso>),
        enPantalla("NIVELGASTOS", "DBENivelgastos", "Cambia Nivel de gastos del Tercero: "),
    };
    return kLista;
}

// The related third parties kept in TERCEROSSELF by their key, shown by their NIT.
bool esTerceroRelacionado(const QString& columna)
{
    static const QStringList kRelacionados = {"VENDEDOR1", "VENDEDOR2", "EMPRESA", "CONDUCTOR",
                                              "COBRADOR1", "FIADOR1",   "FIADOR2"};
    return kRelacionados.contains(columna);
}

bool esDeTercerosSelf(const QString& columna)
{
    static const QStringList kPropias = {"VENDEDOR1", "VENDEDOR2", "EMPRESA",  "CONDUCTOR", "CUOTAMOD", "LISTAVALART",
                                         "PORCOMIVEN", "COBRADOR1", "FIADOR1", "FIADOR2",   "MAXPLAZO", "PLAZOPP1",
                                         "PLAZOPP2",   "PLAZOPP3",  "PORCPP1", "PORCPP2",   "PORCPP3"};
    return kPropias.contains(columna);
}

QString valorDe(const std::map<QString, QString>& fila, const QString& columna)
{
    const auto it = fila.find(columna);
    return it == fila.end() ? QString() : it->second;
}

// The old value of an entry against the screen, taken at edit start.
QString anteriorEnPantalla(const Entrada& e, const FotoTercero& f)
{
    const QString columna = QString::fromLatin1(e.columna);
    QString valor = valorDe(esDeTercerosSelf(columna) ? f.propios : f.registro, columna);
    if (esTerceroRelacionado(columna)) {
        if (!valor.trimmed().isEmpty()) valor = RecordWriter::Lockup(valor, "TERCEROS", "TERID", "NIT");
    } else if (columna == QLatin1String("LISTAPRECIOID") || columna == QLatin1String("LISTAPRECIOINV")) {
        if (!valor.trimmed().isEmpty()) valor = RecordWriter::Lockup(valor, "LISTAPRECIO", "LISTAPRECIOID", "CODIGO");
    } else if (e.lista) {
        for (const auto& [codigo, nombre] : *e.lista())
            if (codigo == valor) return nombre;
    }
    return valor;
}

// The current text of a control: combos by the name of their position.
QString textoControl(const Entrada& e, const ControlesTercero& c)
{
    const QString control = QString::fromLatin1(e.control);
    if (e.lista && c.posiciones.count(control)) {
        const int pos = c.posicion(control);
        const Nombres& nombres = *e.lista();
        return pos >= 0 && pos < int(nombres.size()) ? nombres[std::size_t(pos)].second : QString();
    }
    return c.texto(control);
}

// A value in the entry's form.
QString mostrar(const Entrada& e, const QString& valor)
{
    switch (e.vista) {
    case Vista::Tal:
        return valor;
    case Vista::Buscar:
        return RecordWriter::Lockup(valor, QString::fromLatin1(e.tabla), QString::fromLatin1(e.llave),
                                    QString::fromLatin1(e.mostrada));
    case Vista::Marca:
        return valor == QLatin1String("S") ? QStringLiteral("Chequeado") : QStringLiteral("No Chequeado");
    case Vista::Naturaleza:
        return valor == QLatin1String("J") ? QStringLiteral("JURÍDICA") : QStringLiteral("NATURAL");
    case Vista::TipoNaturaleza:
        if (valor == QLatin1String("P")) return QStringLiteral("Privado Chequeado");
        if (valor == QLatin1String("M")) return QStringLiteral("Mixta Chequeado");
        if (valor == QLatin1String("U")) return QStringLiteral("Publica Chequeado");
        return valor.isEmpty() ? QStringLiteral("No Chequeado") : QString();
    case Vista::TipoCuenta:
        if (valor.isEmpty()) return {};
        return valor == QLatin1String("A") ? QStringLiteral("Ahorros") : QStringLiteral("Corriente");
    case Vista::ItemCombo: {
        if (valor.trimmed().isEmpty()) return {};
        const Nombres& items = *e.lista();
        bool ok = false;
        const int pos = valor.trimmed().toInt(&ok);
        return ok && pos >= 0 && pos < int(items.size()) ? items[std::size_t(pos)].second : items.front().second;
    }
    case Vista::Lista:
        return nombreDe(*e.lista(), valor);
    }
    return valor;
}

QString linea(Forma forma, const QString& mensaje, const QString& codigo, const QString& antes, const QString& ahora)
{
    switch (forma) {
    case Forma::B:
        return mensaje + codigo + " de '" + antes + "' a '" + ahora + "'";
    case Forma::C:
        return mensaje + codigo + "' de '" + antes + "' a '" + ahora + "'";
    case Forma::D:
        return mensaje + codigo + " de código " + antes + " a código " + ahora;
    case Forma::E:
        return mensaje + codigo + " de $" + antes + " a $" + ahora;
    default:
        return mensaje + codigo + " de " + antes + " a " + ahora;
    }
}

std::map<QString, QString> textosDe(data::Dataset& ds)
{
    std::map<QString, QString> textos;
    for (int i = 0; i < ds.fieldCount(); ++i) {
        data::Field campo = ds.field(i);
        textos[campo.name().toUpper()] = campo.asString();
    }
    return textos;
}

}  // namespace

std::map<QString, QString> ThirdPartyChangeAudit::leerCompanera(const QString& tabla, const QString& terid,
                                                                db::Transaction* tr)
{
    std::map<QString, QString> fila;
    if (terid.trimmed().isEmpty()) return fila;
    const QString nombre = tabla.toUpper() == QLatin1String("TERMERCADEO") ? QStringLiteral("TERMERCADEO")
                                                                           : QStringLiteral("TERCEROSSELF");
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT * FROM %1 WHERE TERID = :TERID").arg(nombre), tr);
    q.bind(QStringLiteral("TERID"), db::Value(terid.trimmed().toInt()));
    q.open();
    if (q.isEmpty()) return fila;
    for (int i = 0; i < int(q.columns().size()); ++i) fila[q.columns()[std::size_t(i)].name.toUpper()] = q.field(i).asString();
    return fila;
}

FotoTercero ThirdPartyChangeAudit::tomarFoto(data::Dataset& ds)
{
    FotoTercero f;
    f.cupo = ds.field(QStringLiteral("MAXCREDCXC")).asFloat();
    f.registro = textosDe(ds);
    f.codigo = valorDe(f.registro, QStringLiteral("NIT"));
    const QString terid = valorDe(f.registro, QStringLiteral("TERID"));
    f.propios = leerCompanera(QStringLiteral("TERCEROSSELF"), terid);
    f.mercadeo = leerCompanera(QStringLiteral("TERMERCADEO"), terid);
    for (const Entrada& e : auditados())
        if (e.fuente == Fuente::Pantalla) f.pantalla[QString::fromLatin1(e.control)] = anteriorEnPantalla(e, f);
    f.consecutivoRuta = valorDe(f.registro, QStringLiteral("CONSRUTA"));
    return f;
}

QStringList ThirdPartyChangeAudit::lineas(const FotoTercero& antes, data::Dataset& ds, const ControlesTercero& c,
                                          db::Transaction* tr)
{
    const std::map<QString, QString> registro = textosDe(ds);
    const QString terid = valorDe(registro, QStringLiteral("TERID"));
    const std::map<QString, QString> propios = leerCompanera(QStringLiteral("TERCEROSSELF"), terid, tr);
    const std::map<QString, QString> mercadeo = leerCompanera(QStringLiteral("TERMERCADEO"), terid, tr);
    const QString codigo = valorDe(registro, QStringLiteral("NIT"));

    QStringList lineas;
    for (const Entrada& e : auditados()) {
        const QString columna = QString::fromLatin1(e.columna);
        const QString mensaje = QString::fromUtf8(e.mensaje);
        QString viejo;
        QString nuevo;
        switch (e.fuente) {
        case Fuente::Registro:
            viejo = valorDe(antes.registro, columna);
            nuevo = valorDe(registro, columna);
            break;
        case Fuente::Propio:
            viejo = valorDe(antes.propios, columna);
            nuevo = valorDe(propios, columna);
            break;
        case Fuente::Mercadeo:
            viejo = valorDe(antes.mercadeo, columna);
            nuevo = valorDe(mercadeo, columna);
            break;
        case Fuente::Pantalla:
            viejo = valorDe(antes.pantalla, QString::fromLatin1(e.control));
            nuevo = textoControl(e, c);
            break;
        }
        if (e.viejoRecortado) viejo = viejo.trimmed();
        if (e.ambosRecortados) {
            viejo = viejo.trimmed();
            nuevo = nuevo.trimmed();
        }
        switch (e.forma) {
        case Forma::Cupo: {
            const double ahora = ds.field(columna).asFloat();
            if (ahora != antes.cupo) lineas << linea(Forma::A, mensaje, codigo, QString::number(antes.cupo, 'g', 15), nuevo);
            break;
        }
        case Forma::Bandera:
            if (viejo != nuevo && nuevo == QLatin1String("S")) lineas << "Cambia Tercero " + codigo + mensaje;
            if (viejo != nuevo && nuevo == QLatin1String("N"))
                lineas << "Cambia Tercero " + codigo + QString::fromUtf8(e.sufijo);
            break;
        case Forma::Casilla: {
            const bool marcado = c.marcado(QString::fromLatin1(e.control));
            if (marcado && viejo == QLatin1String("N")) lineas << "Cambia Tercero " + codigo + mensaje;
            if (!marcado && viejo == QLatin1String("S"))
                lineas << "Cambia Tercero " + codigo + QString::fromUtf8(e.sufijo);
            break;
        }
        default:
            if (viejo != nuevo) lineas << linea(e.forma, mensaje, codigo, mostrar(e, viejo), mostrar(e, nuevo));
        }
    }
    return lineas;
}

}  // namespace qor
