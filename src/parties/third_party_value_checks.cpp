// The save checks of the numbers and dates typed in a third party's plain fields, and of
// its transport, utility, internet and marketing data.

#include <QDateTime>

#include "core/services/service_cities.h"
#include "core/session/datos_c_aux.h"
#include "parties/third_party_save_steps.h"
#include "parties/typed_entry.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

namespace qor::guardado_tercero {

namespace {

// The column type code of a timestamp in the system tables.
constexpr int kTipoTimestamp = 35;

bool transporte()
{
    return Contexto::activo(QStringLiteral("GMODTRANS"));
}

// A number field: NULL when empty, else the number it holds or the refusal.
void prepararNumero(Contexto& c, const char* columna, const char* control, const char* mensaje, const QString& pestana,
                    bool entero = false)
{
    const QString nombre = QString::fromLatin1(control);
    db::Value valor;
    if (!c.vacio(nombre)) {
        const QString texto = c.texto(nombre);
        if (entero) {
            if (const std::optional<int> n = enteroTecleado(texto)) valor = *n;
        } else if (const std::optional<double> n = numeroTecleado(texto)) {
            valor = *n;
        }
        if (valor.isNull()) c.rechazar(QString::fromUtf8(mensaje), pestana, nombre);
    }
    c.preparar(QString::fromLatin1(columna), valor);
}

// A date field: NULL when nobody typed in it, else the date it holds or the refusal
// prefijo + text + "!!".
db::Value fecha(Contexto& c, const QString& control, const QString& prefijo, const QString& pestana)
{
    const QString texto = c.texto(control);
    if (fechaSinTocar(texto)) return {};
    const std::optional<QDate> d = fechaTecleada(texto);
    if (!d) c.rechazar(prefijo + texto + QStringLiteral("!!"), pestana, control);
    return *d;
}

struct CampoFecha {
    const char* columna;
    const char* control;
    const char* prefijo;
};

void prepararFechas(Contexto& c, std::initializer_list<CampoFecha> campos, const QString& pestana)
{
    for (const CampoFecha& f : campos)
        c.preparar(QString::fromLatin1(f.columna),
                   fecha(c, QString::fromLatin1(f.control), QString::fromUtf8(f.prefijo), pestana));
}

void prepararTextos(Contexto& c, std::initializer_list<std::pair<const char*, const char*>> campos)
{
    for (const auto& [columna, control] : campos)
        c.preparar(QString::fromLatin1(columna), c.texto(QString::fromLatin1(control)));
}

// A combo's chosen item as its position ("-1" with no choice).
void prepararPosiciones(Contexto& c, std::initializer_list<std::pair<const char*, const char*>> campos)
{
    for (const auto& [columna, control] : campos)
        c.preparar(QString::fromLatin1(columna), QString::number(c.posicion(QString::fromLatin1(control))));
}

// A date of the record's own columns: a cleared field stores the zero date, 30 December
// 1899.
void fechaCertificacion(Contexto& c, const char* columna, const char* control, const char* mensaje)
{
    const QString nombre = QString::fromLatin1(control);
    const QString texto = c.texto(nombre);
    QDate d(1899, 12, 30);
    if (!fechaSinTocar(texto)) {
        const std::optional<QDate> tecleada = fechaTecleada(texto);
        if (!tecleada) c.rechazar(QString::fromUtf8(mensaje), kAdicionales, nombre);
        d = *tecleada;
    }
    c.escribir(QString::fromLatin1(columna), QDateTime(d, QTime(0, 0)));
}

// The type code of a user column in the system tables; names are bound.
int tipoColumna(const QString& tabla, const QString& columna)
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS R "
                               "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                               "WHERE R.RDB$RELATION_NAME = :TABLA AND R.RDB$FIELD_NAME = :COLUMNA "
                               "AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0"));
    q.bind(QStringLiteral("TABLA"), tabla).bind(QStringLiteral("COLUMNA"), columna).open();
    return q.eof() ? 0 : q.field(0).asInteger();
}

}  // namespace

// The price list chooses an item column by its number, so nothing but "1" to "5" (or
// nothing) is stored.
void pasoNumerosFacturacion(Contexto& c)
{
    const QString control = QStringLiteral("EdListaValArt");
    const QString lista = c.texto(control).trimmed();
    if (!lista.isEmpty() && !(lista.size() == 1 && lista[0] >= u'1' && lista[0] <= u'5'))
        c.rechazar(QStringLiteral("La Lista de Valores de Artículos debe ser un número entre 1 y 5"), kFacturacion, control);
    c.preparar(QStringLiteral("LISTAVALART"), lista);
    prepararNumero(c, "CUOTAMOD", "EdCuotaMod", "Cuota Moderadora Inválida", kFacturacion);
    prepararNumero(c, "PORCOMIVEN", "Edporcomivent", "Porcentaje Inválido", kFacturacion);
    prepararNumero(c, "MAXPLAZO", "Edplazo", "Número de Dias de plazo inválido", kCartera, true);
}

void pasoFechasCertificacion(Contexto& c)
{
    fechaCertificacion(c, "FECINICERTIFICACION", "DBFecIniCert", "La Fecha de Ingreso No es valida!!");
    fechaCertificacion(c, "FECFINCERTIFICACION", "DBFecFinCert", "La Fecha de Retiro No es valida!!");
}

void pasoSalario(Contexto& c)
{
    prepararNumero(c, "SUELDO", "EdSalario", "Salario No válido", kAdicionales);
    prepararNumero(c, "APORTE", "Edaporte", "Porcentaje de Aporte No válido", kAdicionales);
}

// The licence expiry is a date whatever the column keeps: a date column gets the date, a
// text column the text as typed.
void pasoLicencia(Contexto& c)
{
    prepararTextos(c, {{"RUTAFOTO", "Edrutafoto"},
                       {"RUTAFIRMA", "Edrutafirma"},
                       {"LICENCIA", "edlicencia"},
                       {"NROCARNET", "edcarnet"}});
    c.preparar(QStringLiteral("CATEGORIA"), c.texto(QStringLiteral("edcategoria")).trimmed().toUpper());
    const QString control = QStringLiteral("EdVencimiento");
    const QString texto = c.texto(control);
    const QString mensaje = QStringLiteral("La Fecha de vencimiento de licencia no es válida ") + texto + QStringLiteral("!!");
    db::Value vencimiento;
    if (!fechaSinTocar(texto)) {
        const std::optional<QDate> d = fechaTecleada(texto);
        if (!d) c.rechazar(mensaje, kTransporte, control);
        int tipo = 0;
        try {
            tipo = tipoColumna(QStringLiteral("TERCEROSSELF"), QStringLiteral("VENCIMIENT"));
        } catch (const db::DbError&) {
            c.rechazar(mensaje, kTransporte, control);
        }
        vencimiento = tipo == kTipoTimestamp ? db::Value(*d) : db::Value(texto);
    }
    c.preparar(QStringLiteral("VENCIMIENT"), vencimiento);
}

// With the transport module: a category 1 to 6 or one of the listed codes.
void pasoCategoria(Contexto& c)
{
    const QString categoria = c.preparado(QStringLiteral("CATEGORIA")).asString();
    if (!transporte() || categoria.isEmpty()) return;
    static const QStringList kCategorias = {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1"),
                                            QStringLiteral("B2"), QStringLiteral("B3"), QStringLiteral("C1"),
                                            QStringLiteral("C2"), QStringLiteral("C3")};
    const bool valida = categoria.size() == 1 ? categoria[0] >= u'1' && categoria[0] <= u'6' : kCategorias.contains(categoria);
    const QString control = QStringLiteral("edcategoria");
    if (!valida)
        c.rechazar(QStringLiteral("La Categoria no es válida ") + c.texto(control) + QStringLiteral("!!"), kTransporte, control);
}

void pasoServicios(Contexto& c)
{
    c.preparar(QStringLiteral("SUSPENDIDO"), c.sn(QStringLiteral("chksuspendido")));
    c.preparar(QStringLiteral("FUENTESALTERNAS"), c.sn(QStringLiteral("ChkFuentesAlternas")));
    prepararFechas(c,
                   {{"FECSUSPEND", "DBFECSUSPEND", "La Fecha de Suspensión no es válida "},
                    {"FECDESCONEC", "DBFECDESCONEC", "La Fecha de Desconexión no es válida "},
                    {"FECCOMPASEO", "DBFECCOMPASEO", "La Fecha de Comp. de Aseo no es válida "}},
                   kServPublicos);
    prepararFechas(c, {{"FECHAINS", "Edfechains", "La Fecha de Instalación no es válida "}}, kInternet);
}

void pasoMercadeo(Contexto& c)
{
    prepararTextos(c, {{"TORRE", "edtorre"},
                       {"ANTENA", "edantena"},
                       {"NOMCONYU", "Edconyu"},
                       {"NOMHIJO1", "Ednomh1"},
                       {"NOMHIJO2", "Ednomh2"},
                       {"NOMHIJO3", "Ednomh3"}});
    prepararPosiciones(c, {{"SEXOTER", "cmbsexoter"},
                           {"SEXOCONYU", "cmbsexoconyu"},
                           {"SEXOHIJO1", "cmbsexoh1"},
                           {"SEXOHIJO2", "cmbsexoh2"},
                           {"SEXOHIJO3", "cmbsexoh3"}});
    prepararFechas(c,
                   {{"FECNACCON", "DBNacicon", "La Fecha de Nacimiento del Conyuge no es válida "},
                    {"FECNACH1", "DBNacih1", "La Fecha de Nacimiento del Hijo 1 no es válida "},
                    {"FECNACH2", "DBNacih2", "La Fecha de Nacimiento del Hijo 2 no es válida "},
                    {"FECNACH3", "DBNacih3", "La Fecha de Nacimiento del Hijo 3 no es válida "}},
                   kMercadeo);
    prepararPosiciones(c, {{"ESTCIVIL", "cmbestciv"}});
    prepararTextos(c, {{"OBSERVCAR", "EdObservcar"}});
}

// With the transport module: the city of issue of the identity card (a row of CIUDANE,
// or in portal mode a city of the web service's list), and a driver's licence data.
void pasoTransporte(Contexto& c)
{
    if (!transporte()) return;
    const QString control = QStringLiteral("edciudadexp");
    const char* const prefijo = "La Ciudad de Expedición de la Cédula ";
    const char* const sufijo = " no Existe!!";
    if (c.portal()) {
        const QString codigo = c.texto(control);
        if (!c.vacio(control) && !ServiceCities::ciudadServicio(codigo))
            c.rechazar(QString::fromUtf8(prefijo) + codigo + QString::fromLatin1(sufijo), kTransporte, control);
        c.escribir(QStringLiteral("CODCIUEXPAPI"), c.vacio(control) ? db::Value() : db::Value(codigo));
    } else {
        c.escribir(QStringLiteral("CIUDADEXP"),
                   c.llave({"edciudadexp", "CIUDANE", "CODIGO", "CIUDANEID", prefijo, sufijo}, kTransporte));
    }
    if (c.columna(QStringLiteral("CONDUCTOR")) != QLatin1String("S")) return;
    if (c.vacio(QStringLiteral("edlicencia")))
        c.rechazar(QStringLiteral("Debe asignar la Licencia al Tercero porque es conductor !!"), kTransporte,
                   QStringLiteral("edlicencia"));
    if (c.vacio(QStringLiteral("edcategoria")))
        c.rechazar(QStringLiteral("Debe asignar la Categoría de la Licencia al Tercero porque es conductor !!"), kTransporte,
                   QStringLiteral("edcategoria"));
    if (fechaSinTocar(c.texto(QStringLiteral("EdVencimiento"))))
        c.rechazar(QStringLiteral("Debe asignar el Vencimiento de la Licencia al Tercero porque es conductor !!"),
                   kTransporte, QStringLiteral("EdVencimiento"));
}

void pasoAnticipo(Contexto& c)
{
    prepararNumero(c, "PORCANTI", "EdPorcAnticipo", "El Porcentaje de Anticipo no es válido", kTransporte);
}

}  // namespace qor::guardado_tercero
