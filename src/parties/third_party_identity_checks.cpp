// The save checks of a third party's identification, location, classification, contact
// data and type.

#include <QDateTime>
#include <optional>

#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/service_cities.h"
#include "core/services/settings_store.h"
#include "core/services/tax_id_check_digit.h"
#include "core/session/datos_c_aux.h"
#include "parties/third_party_cities.h"
#include "parties/third_party_save_steps.h"
#include "platform/db/query.h"

namespace qor::guardado_tercero {

namespace {

const QString kCiudad = QStringLiteral("edciudad");

// The identification rules are off for companies of another country and with utility
// billing.
bool reglasIdentificacion()
{
    return !Contexto::activo(QStringLiteral("GFCCONTROL")) && !Contexto::activo(QStringLiteral("GFACT_SERVPUB"));
}

QString tipoDocumento(const Contexto& c)
{
    return c.columna(QStringLiteral("TIPODOCIDEN")).trimmed();
}

// Puts the company's city in: its key or code into the row, its code in the field, its
// name on the label and in CIUDAD, its department in DEPARTAMENTO.
void ponerCiudadEmpresa(Contexto& c, const CiudadTercero& ciudad)
{
    c.escribir(c.portal() ? QStringLiteral("CODCIUDADAPI") : QStringLiteral("CIUDANEID"), ciudad.llave);
    c.mostrar(kCiudad, ciudad.codigo);
    c.mostrar(QStringLiteral("lbnomciudad"), ciudad.nombre);
    c.escribir(QStringLiteral("CIUDAD"), ciudad.nombre);
    c.escribir(QStringLiteral("DEPARTAMENTO"), ciudad.departamento);
}

QString noExiste(const QString& prefijo, const QString& codigo)
{
    return prefijo + codigo + QStringLiteral(" no existe");
}

}  // namespace

void pasoCodigo(Contexto& c)
{
    if (c.columna(QStringLiteral("NIT")).trimmed().isEmpty())
        c.rechazar(QStringLiteral("Debe asignar un Código al Tercero"), kCabecera, QStringLiteral("EdCampo1"));
}

void pasoIdentificacion(Contexto& c)
{
    if (c.columna(QStringLiteral("NITTRI")).trimmed().isEmpty())
        c.rechazar(QStringLiteral("Debe asignar un No. de Identificación al Tercero"), kCabecera, QStringLiteral("DBNitTri"));
    c.escribir(QStringLiteral("SINCRONIZADO"), QStringLiteral("N"));
    c.escribir(QStringLiteral("CAMARA_COMER"), c.texto(QStringLiteral("EdCamaraComercio")));
}

// A NIT, and any document other than a foreigner's card or a NIT of another country that
// is written with a hyphen, carries a right check digit.
void pasoDigitoVerificacion(Contexto& c)
{
    if (!reglasIdentificacion()) return;
    const QString tipo = tipoDocumento(c);
    const QString nittri = c.columna(QStringLiteral("NITTRI"));
    const bool otroTipo = tipo != QLatin1String("N") && tipo != QLatin1String("E") && tipo != QLatin1String("O");
    if (tipo != QLatin1String("N") && !(otroTipo && nittri.contains(QLatin1Char('-')))) return;
    const QString error = TaxIdCheckDigit::errorDigitoVerif(nittri);
    if (!error.isEmpty()) c.rechazar(error, kCabecera, QStringLiteral("DBNitTri"), ui::MessageKind::Information);
}

void pasoFormaIdentificacion(Contexto& c)
{
    const QString tipo = tipoDocumento(c);
    if (!reglasIdentificacion() || (tipo != QLatin1String("N") && tipo != QLatin1String("C"))) return;
    const QString nittri = c.columna(QStringLiteral("NITTRI"));
    const QString control = QStringLiteral("DBNitTri");
    if (tipo == QLatin1String("N") && nittri.indexOf(QLatin1Char('-')) != nittri.size() - 2)
        c.rechazar(QStringLiteral("El nit debe tener solo un digito de verificación"), kCabecera, control);
    if (tipo == QLatin1String("C") && nittri.contains(QLatin1Char('-')))
        c.rechazar(QStringLiteral("Debe verificar el tipo de Documento. Esta asignando un Nit a una Cédula !!"), kCabecera,
                   control);
    if (nittri.contains(QLatin1Char('.')))
        c.rechazar(QStringLiteral("El Nro. de Identificación debe ser sin puntos y numérico !!"), kCabecera, control,
                   ui::MessageKind::Information);
    const QString sinGuiones = QString(nittri).remove(QLatin1Char('-'));
    if (sinGuiones == QLatin1String("ANULA")) return;
    for (QChar ch : sinGuiones)
        if (ch.unicode() >= 65 && ch.unicode() <= 122)
            c.rechazar(QStringLiteral("Debe asignar un Nro. de Identificación al Tercero válido !!"), kCabecera, control);
}

void pasoNombre(Contexto& c)
{
    if (c.columna(QStringLiteral("NOMBRE")).trimmed().isEmpty())
        c.rechazar(QStringLiteral("Debe asignar el Nombre del Tercero"), kCabecera, QStringLiteral("DBNombre"));
    c.escribir(QStringLiteral("NATJURIDICA"),
               c.posicion(QStringLiteral("CBoxNaturaleza")) == 0 ? QStringLiteral("N") : QStringLiteral("J"));
    static const char* const kEntidades[] = {"MU", "DE", "DI", "NI"};
    const int entidad = c.posicion(QStringLiteral("CmbTipEnti"));
    c.escribir(QStringLiteral("ETERRITORIAL"),
               QString::fromLatin1(entidad >= 0 && entidad < 4 ? kEntidades[entidad] : kEntidades[3]));
}

void pasoCiudadLabora(Contexto& c)
{
    const QString control = QStringLiteral("EdCiudadLabora");
    if (c.vacio(control)) return;
    const QString codigo = c.texto(control);
    const std::optional<CiudadTercero> ciudad = ThirdPartyCities::deCodigo(c.portal(), codigo);
    if (!ciudad) c.rechazar(noExiste(QStringLiteral("Ciudad  No. "), codigo), kAdicionales, control);
    c.escribir(c.portal() ? QStringLiteral("CODCIULABAPI") : QStringLiteral("CIUDANEID1"), ciudad->llave);
}

// An empty city is refused, with the company's city put in as a proposal when there is
// one; city "00" takes the company's city when there is one.
void pasoCiudad(Contexto& c)
{
    if (c.vacio(kCiudad)) {
        if (const std::optional<CiudadTercero> empresa = ThirdPartyCities::deLaEmpresa(c.portal())) ponerCiudadEmpresa(c, *empresa);
        c.rechazar(QStringLiteral("Debe asignar Ciudad al Tercero"), kGenerales, kCiudad);
    }
    const QString codigo = c.texto(kCiudad);
    const bool general = codigo.trimmed() == QLatin1String("00");
    if (general && Contexto::activo(QStringLiteral("GOBLICIUDAD")))
        c.rechazar(QStringLiteral("La Ciudad  es un dato Obligatorio"), kGenerales, kCiudad);
    const std::optional<CiudadTercero> ciudad = ThirdPartyCities::deCodigo(c.portal(), codigo);
    if (!ciudad) c.rechazar(noExiste(QStringLiteral("Ciudad  No. "), codigo), kGenerales, kCiudad);
    if (general) {
        if (const std::optional<CiudadTercero> empresa = ThirdPartyCities::deLaEmpresa(c.portal())) {
            ponerCiudadEmpresa(c, *empresa);
            return;
        }
    }
    c.escribir(c.portal() ? QStringLiteral("CODCIUDADAPI") : QStringLiteral("CIUDANEID"), ciudad->llave);
}

// A user bound to a zone (setting GZONA + user) keeps third parties in it unless granted
// XB4.
void pasoZona(Contexto& c)
{
    const QString control = QStringLiteral("EdZona1");
    if (c.vacio(control)) c.rechazar(QStringLiteral("Debe asignar una Zona al Tercero"), kGenerales, control);
    const QString codigo = c.texto(control);
    if (codigo.trimmed() == QLatin1String("00") && Contexto::activo(QStringLiteral("GOBLIZONA")))
        c.rechazar(QStringLiteral("La Zona  es un dato Obligatorio"), kGenerales, control);
    const QString zonaUsuario = SettingsStore::LeeVar(QStringLiteral("GZONA") + c.usuario()).trimmed();
    if (!zonaUsuario.isEmpty() && zonaUsuario != codigo.trimmed() && !Permissions::Permiso(QStringLiteral("XB4"), false))
        c.rechazar(QStringLiteral("No tiene permiso de cambiar la Zona"), kCabecera, {});
    c.escribir(QStringLiteral("ZONA1"),
               c.llave({"EdZona1", "ZONAS", "CODIGO", "ZONAID", "Zona 1  No. ", " no existe"}, kGenerales));
}

void pasoClasificacion(Contexto& c)
{
    const QString control = QStringLiteral("EdClasificacion");
    if (c.vacio(control)) c.rechazar(QStringLiteral("Debe asignar una Clasificación al Tercero"), kGenerales, control);
    if (c.texto(control).trimmed() == QLatin1String("00") && Contexto::activo(QStringLiteral("GOBLICLASIF")))
        c.rechazar(QStringLiteral("La Clasificacion  es un dato Obligatorio"), kGenerales, control);
    c.escribir(QStringLiteral("CLASIFICAID"), c.llave({"EdClasificacion", "CLASIFICA", "CODIGO", "CLASIFICAID",
                                                       "La Clasificación No. ", " no existe"},
                                                      kGenerales));
}

void pasoContacto(Contexto& c)
{
    const QString email = c.columna(QStringLiteral("EMAIL"));
    const QString controlEmail = QStringLiteral("DBEmail");
    const bool emailValido = email.indexOf(QLatin1Char('@')) >= 1 && email.contains(QLatin1Char('.'));
    if (!emailValido && Contexto::activo(QStringLiteral("GCHKOBLIMAILTER")))
        c.rechazar(QStringLiteral("No es una Cuenta de Correo válida!!"), kAdicionales, controlEmail);
    if (Contexto::activo(QStringLiteral("GOBLIDIR"))) {
        if (c.columna(QStringLiteral("DIRECC1")).trimmed().isEmpty())
            c.rechazar(QStringLiteral("Debe digitar Dirección!!"), kGenerales, QStringLiteral("DBDireccion1"));
        if (c.columna(QStringLiteral("TELEF1")).trimmed().isEmpty())
            c.rechazar(QStringLiteral("Debe digitar Teléfono!!"), kGenerales, QStringLiteral("DBTelefono1"));
    }
    if (Contexto::activo(QStringLiteral("GOBLIGMAIL")) && email.trimmed().isEmpty())
        c.rechazar(QStringLiteral("Debe ingresar un correo electrónico"), kAdicionales, controlEmail);
}

// An activation made from the box while editing left "N" in the row: it stays so.
void pasoInactivo(Contexto& c)
{
    const bool activadoEnEdicion = c.columna(QStringLiteral("INACTIVO")) == QLatin1String("N");
    c.escribir(QStringLiteral("INACTIVO"), c.marcado(QStringLiteral("chkinactivo")) ? db::Value("S")
                                           : activadoEnEdicion                      ? db::Value("N")
                                                                                    : db::Value());
}

// At least one role; a counter is never a table too.
void pasoTipo(Contexto& c)
{
    static const char* const kBanderas[] = {"CLIENTE",      "COBRA",          "PROVEED",    "VENDED",   "EMPLEADO",
                                            "FIADOR",       "MOSTRADOR",      "MESA",       "TOMADOR",  "CONDUCTOR",
                                            "PROPIETARIO",  "INMINQUILINO",   "INMPROPIETARIO", "ACCIONISTA", "ASOCIADO",
                                            "OTRO",         "CONTRATISTA"};
    bool alguna = false;
    for (const char* bandera : kBanderas) {
        const QString v = c.columna(QString::fromLatin1(bandera)).trimmed();
        alguna = alguna || (!v.isEmpty() && v != QLatin1String("N"));
    }
    if (!alguna) c.rechazar(QStringLiteral("Debe seleccionar el Tipo del Tercero"), kGenerales, QStringLiteral("DBCkCliente"));
    if (c.columna(QStringLiteral("MOSTRADOR")) == QLatin1String("S") && c.columna(QStringLiteral("MESA")) == QLatin1String("S"))
        c.rechazar(QStringLiteral("El tercero no puede ser Tipo mostrador y mesa a la vez"), kCabecera, {});
}

}  // namespace qor::guardado_tercero
