#include "parties/third_party_save_checks.h"

#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "parties/third_party_save_steps.h"
#include "platform/data/dataset.h"

namespace qor {

QString ControlesTercero::texto(const QString& control) const
{
    const auto it = textos.find(control);
    return it == textos.end() ? QString() : it->second;
}

bool ControlesTercero::marcado(const QString& control) const
{
    const auto it = marcas.find(control);
    return it != marcas.end() && it->second;
}

int ControlesTercero::posicion(const QString& control) const
{
    const auto it = posiciones.find(control);
    return it == posiciones.end() ? -1 : it->second;
}

int posicionPestanaTercero(const QString& pestana)
{
    static const QString kPestanas[] = {QStringLiteral("Pagina1"),       QStringLiteral("Pagina2"),
                                        QStringLiteral("PagCont"),       QStringLiteral("PagFact"),
                                        QStringLiteral("PagCart"),       QStringLiteral("pagInternet"),
                                        QStringLiteral("pagTransporte"), QStringLiteral("PagMerca"),
                                        QStringLiteral("PagServPub"),    QStringLiteral("PagSUIServPub"),
                                        QStringLiteral("tsSARLAFT")};
    for (int i = 0; i < int(std::size(kPestanas)); ++i)
        if (kPestanas[i] == pestana) return i;
    return -1;
}

namespace guardado_tercero {

Contexto::Contexto(const EntradaGuardadoTercero& entrada, ResultadoGuardadoTercero& resultado)
    : fila_(entrada.fila),
      controles_(entrada.controles),
      modo_(entrada.modo),
      usuario_(entrada.usuario.isEmpty() ? GlobalC().gnomusuario : entrada.usuario),
      resultado_(resultado)
{
}

QString Contexto::sn(const QString& control) const
{
    return marcado(control) ? QStringLiteral("S") : QStringLiteral("N");
}

bool Contexto::activo(const QString& clave)
{
    return SettingsStore::LeeVar(clave) == QLatin1String("S");
}

QString Contexto::columna(const QString& nombre) const
{
    return fila_.field(nombre).asString();
}

void Contexto::escribir(const QString& nombre, const db::Value& valor)
{
    fila_.field(nombre).setValue(valor);
    if (!resultado_.columnasEscritas.contains(nombre)) resultado_.columnasEscritas << nombre;
}

const db::Value& Contexto::preparado(const QString& nombre) const
{
    static const db::Value kNulo;
    const auto it = preparados_.find(nombre);
    return it == preparados_.end() ? kNulo : it->second;
}

void Contexto::rechazar(const QString& mensaje, const QString& pestana, const QString& control,
                        ui::MessageKind tipo) const
{
    throw Rechazado{{mensaje, tipo, pestana, control}};
}

db::Value Contexto::llave(const Busqueda& b, const QString& pestana) const
{
    const QString control = QString::fromLatin1(b.control);
    if (vacio(control)) return {};
    const QString codigo = texto(control);
    const QString clave = RecordWriter::Lockup(codigo, QString::fromLatin1(b.tabla), QString::fromLatin1(b.columnaCodigo),
                                               QString::fromLatin1(b.columnaLlave));
    if (clave.trimmed().isEmpty())
        rechazar(QString::fromUtf8(b.prefijo) + codigo + QString::fromUtf8(b.sufijo), pestana, control);
    return comoLlave(clave);
}

db::Value comoLlave(const QString& llave)
{
    bool ok = false;
    const int n = llave.trimmed().toInt(&ok);
    return ok ? db::Value(n) : db::Value();
}

namespace {

using Paso = void (*)(Contexto&);

// The chain in its order; the first refusal ends it.
const Paso kCadena[] = {
    pasoCodigo,                 //  1
    pasoIdentificacion,         //  2
    pasoDigitoVerificacion,     //  3
    pasoFormaIdentificacion,    //  4
    pasoNombre,                 //  5
    pasoCiudadLabora,           //  6
    pasoCiudad,                 //  7
    pasoZona,                   //  8
    pasoRelacionados,           //  9
    pasoZona2YTelefonia,        // 10
    pasoClasificacion,          // 11
    pasoNumerosFacturacion,     // 12
    pasoContacto,               // 13
    pasoImpuestosPrimerGrupo,   // 14
    pasoFechasCertificacion,    // 15
    pasoImpuestosSegundoGrupo,  // 16
    pasoSalario,                // 17
    pasoCuentas,                // 18
    pasoNaturaleza,             // 19
    pasoTiposImpuesto,          // 20
    pasoEmpresaOcupacionRuta,   // 21
    pasoLicencia,               // 22
    pasoCategoria,              // 23
    pasoServicios,              // 24
    pasoMercadeo,               // 25
    pasoTransporte,             // 26
    pasoClasificacion2,         // 27
    pasoInactivo,               // 28
    pasoTipo,                   // 29
    pasoMarcasYReferencias,     // 30
    pasoResponsabilidades,      // 31
};

}  // namespace

}  // namespace guardado_tercero

ResultadoGuardadoTercero ThirdPartySaveChecks::revisar(const EntradaGuardadoTercero& entrada)
{
    ResultadoGuardadoTercero r;
    r.codigo = entrada.fila.field(QStringLiteral("NIT")).asString();
    guardado_tercero::Contexto c(entrada, r);
    try {
        for (guardado_tercero::Paso paso : guardado_tercero::kCadena) paso(c);
        r.preparados = std::move(c.preparados());
    } catch (const guardado_tercero::Rechazado& x) {
        r.rechazo = x.rechazo;
    }
    return r;
}

}  // namespace qor
