#include "core/services/service_cities.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include "core/lib/lib_encoders.h"
#include "core/lib/lib_text_clean.h"
#include "core/mail/bearer_request.h"
#include "core/services/installation_settings.h"
#include "core/services/selection_lists.h"
#include "core/services/settings_store.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor {

namespace {

ConversionesCiudades& conversiones()
{
    static ConversionesCiudades c;
    return c;
}

// A member of a city of the answer as text, cut to the width of its column of the list.
QString miembro(const QJsonObject& o, const char* nombre, int largo)
{
    const QJsonValue v = o.value(QLatin1String(nombre));
    const QString texto = v.isString() ? v.toString() : v.isDouble() ? QString::number(v.toDouble()) : QString();
    return texto.left(largo);
}

CiudadServicio ciudadDe(const QJsonObject& o)
{
    CiudadServicio c;
    c.codPais = miembro(o, "CODPAIS", 8);
    c.codExogena = miembro(o, "CODEXOGENA", 8);
    c.pais = miembro(o, "NOMPAIS", 25);
    c.codDep = miembro(o, "CODDEP", 2);
    c.departamento = miembro(o, "NOMDEP", 100);
    c.codigo = miembro(o, "CODCIUDAD", 8);
    c.nombre = miembro(o, "NOMCIUDAD", 100);
    c.nombreMayusculas = LibTextClean::UpperCaseWithAccents(c.nombre);
    c.codMin = miembro(o, "CODMIN", 8);
    c.nombreSinAcentos = LibTextClean::UpperCaseWithoutAccents(c.nombre, true);
    c.codSispro = miembro(o, "CODSISPRO", 8);
    return c;
}

void convertirSiFalta(const QString& ajuste, const std::function<void()>& conversion)
{
    if (conversion && SettingsStore::LeeVar(ajuste) != QLatin1String("S")) conversion();
}

// Closes the progress on every way out.
struct CierreProgreso {
    bool activo;
    ~CierreProgreso()
    {
        if (activo) ui::progress().close();
    }
};

}  // namespace

ConversionesCiudades setConversionesCiudades(ConversionesCiudades c)
{
    std::swap(conversiones(), c);
    return c;
}

void ServiceCities::GetAllCiudades(const QString& token, bool progreso)
{
    ui::ProgressReporter& barra = ui::progress();
    const CierreProgreso cierre{progreso};
    if (progreso) {
        barra.show(QStringLiteral("Obteniendo Información de las Ciudades"));
        barra.setPosition(0);
    }
    const QString respuesta =
        BearerRequest::SendGetRequest(QStringLiteral("/v2/tablas/Ciudades/GetAllCiudades"),
                                      installationSetting(kClaveHostTablas, {}).trimmed(), QStringLiteral("GET"), token, {});
    if (respuesta.isEmpty()) return;  // the failure was told; the list stays as it was

    TGlobalC& g = GlobalC();
    g.QCiudane.clear();
    const QJsonObject validado = LibEncoders::ValidarJSON(respuesta);
    const QJsonValue documento = validado.value(QStringLiteral("response"));
    if (!validado.value(QStringLiteral("isValid")).toBool() ||
        validado.value(QStringLiteral("simpleValuesOnly")).toBool() || !documento.isArray()) {
        ui::dialogs().warning(QStringLiteral("JSON no Valido, advertencia: ") + respuesta);
        return;
    }
    const QJsonArray ciudades = documento.toArray();
    if (progreso) {
        barra.setMessage(QStringLiteral("Insertando Información de las Ciudades"));
        barra.setMaximum(int(ciudades.size()));
    }
    g.QCiudane.reserve(std::size_t(ciudades.size()));
    for (qsizetype i = 0; i < ciudades.size(); ++i) {
        const QJsonObject o = ciudades.at(i).toObject();
        if (progreso) {
            barra.setPosition(int(i + 1));
            barra.setItem(QStringLiteral("CODPAIS: ") + o.value(QStringLiteral("CODPAIS")).toString() +
                          QStringLiteral(" - NOMPAIS: ") + o.value(QStringLiteral("NOMPAIS")).toString().left(30) +
                          QStringLiteral("..."));
        }
        g.QCiudane.push_back(ciudadDe(o));
        if (i % 10 == 0 || i == ciudades.size() - 1) QCoreApplication::processEvents();
    }
    // An empty list converts nothing: the conversions would find no code and still be
    // marked as done.
    if (g.QCiudane.empty() || g.gtoken.isEmpty()) return;
    convertirSiFalta(QStringLiteral("GACTUALIZACIUDADESAPI"), conversiones().actualizarCodCiudadApi);
    convertirSiFalta(QStringLiteral("GACTUALIZAMUNAPI"), conversiones().actualizarCodMunApi);
}

void ServiceCities::GetCiudades()
{
    data::MemTable lista(QStringLiteral("QCiudane"));
    for (const char* c : {"CODCIUDAD", "NOMCIUDAD", "NOMDEP", "NOMPAIS"})
        lista.addField({.name = QString::fromLatin1(c), .type = data::FieldType::String, .size = 100});
    lista.open();
    for (const CiudadServicio& c : GlobalC().QCiudane) {
        lista.append();
        lista.field(QStringLiteral("CODCIUDAD")).setValue(c.codigo);
        lista.field(QStringLiteral("NOMCIUDAD")).setValue(c.nombre);
        lista.field(QStringLiteral("NOMDEP")).setValue(c.departamento);
        lista.field(QStringLiteral("NOMPAIS")).setValue(c.pais);
        lista.post();
    }
    lista.first();
    SelectionLists::Seleccionar(lista, QStringLiteral("Ciudades"),
                                {{QStringLiteral("CODCIUDAD"), QStringLiteral("Código"), 70},
                                 {QStringLiteral("NOMCIUDAD"), QStringLiteral("Ciudad"), 170},
                                 {QStringLiteral("NOMDEP"), QStringLiteral("Departamento"), 170},
                                 {QStringLiteral("NOMPAIS"), QStringLiteral("Pais"), 120}});
}

}  // namespace qor
