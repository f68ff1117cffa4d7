#include "accounting/voucher_print_positions.h"

#include <QString>

#include "core/services/settings_store.h"

namespace qor {

namespace {

struct Posicion {
    const char* item;  // the key without its prefix and without F or C
    int fila;
    int columna;
};

// The items both documents print, at the same places.
const Posicion kComunes[] = {{"CIUDAD", 100, 50}, {"FECHA", 105, 50}, {"NOMEMP", 90, 50},  {"NIT", 80, 50},
                             {"BANCO", 155, 35},  {"NROCTA", 70, 50}, {"NROCHEQUE", 150, 45}, {"VALOR", 145, 150}};

const struct {
    const char* clave;
    const char* valor;
} kGenerales[] = {{"ANCHO", "200"},   {"LONGITUD", "50"}, {"IMPCHEQUE", "S"}, {"LONASIENTOS", "30"},
                  {"FINICTAS", "110"}, {"CCODCTA", "27"}, {"CNOMCTA", "55"},   {"CVALDEB", "105"},
                  {"CVALCRE", "0"},    {"CLETRADC", "205"}};

void grabar(const QString& prefijo, const Posicion& p)
{
    SettingsStore::GrabaVar(prefijo + QLatin1Char('F') + QLatin1String(p.item), QString::number(p.fila));
    SettingsStore::GrabaVar(prefijo + QLatin1Char('C') + QLatin1String(p.item), QString::number(p.columna));
}

void escribir(const QString& prefijo, std::initializer_list<Posicion> propias)
{
    for (const Posicion& p : kComunes) grabar(prefijo, p);
    for (const Posicion& p : propias) grabar(prefijo, p);
    for (const auto& g : kGenerales) SettingsStore::GrabaVar(prefijo + QLatin1String(g.clave), QLatin1String(g.valor));
}

bool falta(const char* fila, const char* columna)
{
    return SettingsStore::LeeVar(QLatin1String(fila)).trimmed().isEmpty() ||
           SettingsStore::LeeVar(QLatin1String(columna)).trimmed().isEmpty();
}

}  // namespace

void PosicionesImpresion::ConfPredetComp()
{
    escribir(QStringLiteral("GCE_"), {{"NROCOMP", 100, 165}, {"BENEFI", 160, 42}, {"CONCOMP", 140, 55}});
}

void PosicionesImpresion::ConfPredetRecibo()
{
    escribir(QStringLiteral("GRC_"), {{"NRORECIBO", 100, 165},
                                      {"NOMCLI", 160, 42},
                                      {"VALLET", 146, 150},
                                      {"CONCEP", 140, 55},
                                      {"PAGOEFEC", 150, 85}});
}

void PosicionesImpresion::asegurarComp()
{
    if (falta("GCE_FNROCOMP", "GCE_CNROCOMP")) ConfPredetComp();
}

void PosicionesImpresion::asegurarRecibo()
{
    if (falta("GRC_FNRORECIBO", "GRC_CNRORECIBO")) ConfPredetRecibo();
}

}  // namespace qor
