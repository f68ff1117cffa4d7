#include "parties/third_party_companion_rows.h"

#include <vector>

#include "core/lib/lib.h"
#include "core/services/record_writer.h"
#include "core/services/service_cities.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "parties/third_party_save_steps.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

namespace {

constexpr int kIntentos = 10;
const QString kSarlaft = QStringLiteral("tsSARLAFT");

using Columnas = std::vector<std::pair<QString, db::Value>>;

class Lector {
public:
    explicit Lector(const DatosCompaneros& d) : d_(d) {}

    QString texto(const char* control) const { return d_.controles.texto(QString::fromLatin1(control)); }
    bool vacio(const char* control) const { return texto(control).trimmed().isEmpty(); }
    db::Value preparado(const char* columna) const
    {
        const auto it = d_.preparados.find(QString::fromLatin1(columna));
        return it == d_.preparados.end() ? db::Value() : it->second;
    }
    db::Value textoOpcional(const char* control) const { return vacio(control) ? db::Value() : db::Value(texto(control)); }
    // An amount typed on the SARLAFT tab: 0 when empty; a text that is no number (or, for a
    // count, no whole number) is refused there with the caption of its box.
    db::Value monto(const char* control, const char* titulo, bool entero) const
    {
        if (vacio(control)) return 0;
        const QString t = texto(control).trimmed();
        bool ok = false;
        const double valor = t.toDouble(&ok);
        if (!ok || (entero && (valor != double(qint64(valor)) || t.contains(QLatin1Char('.')))))
            throw guardado_tercero::Rechazado{
                {QString::fromUtf8(titulo) + QStringLiteral(": \"") + t +
                     (entero ? QStringLiteral("\" no es un número entero válido") : QStringLiteral("\" no es un número válido")),
                 ui::MessageKind::Warning, kSarlaft, QString::fromLatin1(control)}};
        return entero ? db::Value(qint64(valor)) : db::Value(valor);
    }
    db::Value numero(const char* control) const
    {
        return vacio(control) ? db::Value() : db::Value(texto(control).trimmed());
    }
    // A "SI"/"NO" combo: "S" for its first item only.
    db::Value siNo(const char* control) const
    {
        return d_.controles.posicion(QString::fromLatin1(control)) == 0 ? QStringLiteral("S") : QStringLiteral("N");
    }
    db::Value mes() const
    {
        const int pos = d_.controles.posicion(QStringLiteral("cmbMessarlaft"));
        return QStringLiteral("%1").arg(pos < 0 ? 1 : pos + 1, 2, 10, QLatin1Char('0'));
    }
    db::Value moneda() const
    {
        static const char* const kMonedas[] = {nullptr, "Dolares", "Euros", "Bolivares", "Pesos"};
        const int pos = d_.controles.posicion(QStringLiteral("cmbMoneda"));
        if (pos < 1 || pos >= int(std::size(kMonedas))) return {};
        return QString::fromLatin1(kMonedas[pos]);
    }
    // A related key by code, refused with prefijo + text + " no existe" on the SARLAFT tab.
    db::Value llave(const char* control, const char* tabla, const char* columnaLlave, const char* prefijo) const
    {
        if (vacio(control)) return {};
        const QString clave = RecordWriter::Lockup(texto(control), QString::fromLatin1(tabla), QStringLiteral("CODIGO"),
                                                   QString::fromLatin1(columnaLlave));
        if (clave.trimmed().isEmpty())
            throw guardado_tercero::Rechazado{
                {QString::fromUtf8(prefijo) + texto(control) + QStringLiteral(" no existe"),
                 ui::MessageKind::Warning, kSarlaft, QString::fromLatin1(control)}};
        return guardado_tercero::comoLlave(clave);
    }
    // A city: its CIUDANE key, or in portal form the service's code (empty text when the
    // field is empty).
    db::Value ciudad(const char* control, bool portal) const
    {
        if (!portal) return llave(control, "CIUDANE", "CIUDANEID", "Ciudad  No. ");
        if (vacio(control)) return QString();
        const auto s = ServiceCities::ciudadServicio(texto(control));
        if (!s)
            throw guardado_tercero::Rechazado{{QStringLiteral("Ciudad  No. ") + texto(control) + QStringLiteral(" no existe"),
                                               ui::MessageKind::Warning, kSarlaft, QString::fromLatin1(control)}};
        return s->codigo;
    }

private:
    const DatosCompaneros& d_;
};

void anadir(Columnas& cols, std::initializer_list<const char*> nombres, const std::function<db::Value(const char*)>& f)
{
    for (const char* n : nombres) cols.emplace_back(QString::fromLatin1(n), f(n));
}

// The columns of TERCEROSSELF. A new row takes every column (the references, and the
// cities in the form of the mode, as an update does); an update leaves the Internet and
// licence columns as stored unless their module is on, since the screen only loads them then.
Columnas columnasPropias(const Lector& l, bool nueva, bool portal)
{
    Columnas c;
    const auto prep = [&](const char* n) { return l.preparado(n); };
    anadir(c, {"VENDEDOR1", "VENDEDOR2", "COBRADOR1", "CONDUCTOR", "FIADOR1", "FIADOR2", "EMPRESA"}, prep);
    anadir(c, {"REFPERSONAL1", "REFPERSONAL2", "REFEMPRESARIAL1", "REFEMPRESARIAL2"}, prep);
    if (nueva || SettingsStore::LeeVar(QStringLiteral("GMODTRANS")) == QLatin1String("S"))
        anadir(c, {"LICENCIA", "CATEGORIA", "VENCIMIENT", "SUSPENDIDO", "NROCARNET"}, prep);
    c.emplace_back(QStringLiteral("PORCANTI"), l.preparado("PORCANTI"));
    anadir(c, {"RUTAFOTO", "RUTAFIRMA", "FUENTESALTERNAS", "FECSUSPEND", "FECDESCONEC", "FECCOMPASEO"}, prep);
    const char* const kPronto[][2] = {{"PLAZOPP1", "EdPlazoPP1"}, {"PORCPP1", "EdPorcPP1"}, {"PLAZOPP2", "EdPlazoPP2"},
                                      {"PORCPP2", "EdPorcPP2"},   {"PLAZOPP3", "EdPlazoPP3"}, {"PORCPP3", "EdPorcPP3"}};
    for (const auto& p : kPronto) c.emplace_back(QString::fromLatin1(p[0]), l.numero(p[1]));
    anadir(c, {"SUELDO", "APORTE", "CUOTAMOD", "PORCOMIVEN", "MAXPLAZO", "LISTAVALART", "OBSERVCAR"}, prep);
    if (nueva || SettingsStore::LeeVar(QStringLiteral("GINTERNET")) == QLatin1String("S")) {
        anadir(c, {"TORRE", "ANTENA", "FECHAINS"}, prep);
        const char* const kInternet[][2] = {{"URL", "EdUrl"},     {"USUARIO", "EdUsuario"}, {"CLAVE", "EdClave"},
                                            {"DIRIP", "EdDirIP"}, {"DIRMAC", "EdDirMAC"},   {"DESCRIPEQ", "edDescripeq"}};
        for (const auto& p : kInternet) c.emplace_back(QString::fromLatin1(p[0]), l.texto(p[1]));
    }
    anadir(c, {"REGSIMPLIF", "AUTORRETEN", "TEREXENTO", "GRANCONTRI", "CREDFISCAL", "DEPECONOMICO", "DESCRIPRENTA",
               "REGIMEN", "CLASIFICAID", "CLIENTETIPO", "BCOID"},
           prep);
    c.emplace_back(QStringLiteral("SMERID"), l.llave("EdSegmento", "SMERCADO", "SMERID", "Segmento de Mercado  No. "));
    c.emplace_back(QStringLiteral("PAISID"), l.llave("EdPais", "PAIS", "PAISID", "Pais  No. "));
    const char* const kCiudades[][3] = {{"CIUDANEID2", "CODCIUSARLAFAPI", "EdCiudadSarlaf"},
                                        {"CIUDANEIDPER", "CODCIUPERSONALAPI", "EdCiuPersonal"},
                                        {"CIUDANEIDFAMI", "CODCIUFAMIAPI", "EdCiuFamiliar"},
                                        {"CIUDANEIDCOMER", "CODCIUCOMERAPI", "EdCiuComercial"}};
    for (const auto& ciu : kCiudades)
        c.emplace_back(QString::fromLatin1(portal ? ciu[1] : ciu[0]), l.ciudad(ciu[2], portal));
    const char* const kOpcionales[][2] = {
        {"NOMPERSONAL", "EdNomPersonal"},     {"NOMFAMILIAR", "EdNomFamiliar"},   {"NOMCOMERCIAL", "EdNomComercial"},
        {"TELPERSONAL", "EdTelPersonal"},     {"TELFAMILIAR", "EdTelFamiliar"},   {"TELCOMERCIAL", "EdTelComercial"},
        {"PROFESION", "EdProfesionSarlaft"}, {"CARGO", "EdCargosarlaft"},        {"OTROING", "EdOtroIngSarlaft"},
        {"ANOIF", "EdAnoSarlaft"},           {"CUALESMONEDA", "Edcualesarlaft"}, {"BANCO_SARLAFT", "EdbancoSarlaf"},
        {"NUMCUENTA", "Ednumcta"}};
    for (const auto& o : kOpcionales) c.emplace_back(QString::fromLatin1(o[0]), l.textoOpcional(o[1]));
    const char* const kSiNo[][2] = {{"VIVIENDAPROPIA", "cmbViviendaPropio"},
                                    {"DECLARARENTA", "cmbrenta"},
                                    {"OPERAMONEDAEXT", "cmbRealizaMonedaExt"},
                                    {"POSEEMONEDAEXT", "cmbCtasMonedaExt"}};
    for (const auto& s : kSiNo) c.emplace_back(QString::fromLatin1(s[0]), l.siNo(s[1]));
    const char* const kMontos[][3] = {{"NUMPERCARGO", "EdNumPersonas", "N° de Personas a Cargo"},
                                      {"INGMENSUALES", "EdIngMensual", "Ingresos Mensuales"},
                                      {"EGRMENSUALES", "EdEgMensual", "Egresos Mensuales"},
                                      {"OTROINGVALOR", "EdOtroIngValor", "Otros Ingresos"},
                                      {"VAPORTE", "EdValorAporte", "Valor de Aporte o Ahorro"}};
    for (const auto& m : kMontos)
        c.emplace_back(QString::fromLatin1(m[0]), l.monto(m[1], m[2], &m == &kMontos[0]));
    c.emplace_back(QStringLiteral("MESIF"), l.mes());
    c.emplace_back(QStringLiteral("MONEDA"), l.moneda());
    return c;
}

Columnas columnasMercadeo(const Lector& l)
{
    Columnas c;
    anadir(c, {"NOMCONYU", "NOMHIJO1", "NOMHIJO2", "NOMHIJO3", "ESTCIVIL", "FECNACCON", "FECNACH1", "FECNACH2",
               "FECNACH3", "SEXOTER", "SEXOCONYU", "SEXOHIJO1", "SEXOHIJO2", "SEXOHIJO3"},
           [&](const char* n) { return l.preparado(n); });
    return c;
}

bool tieneFila(db::Transaction& tr, const QString& tabla, int terid)
{
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TERID = :TERID").arg(tabla), &tr);
    q.bind(QStringLiteral("TERID"), terid).open();
    return q.field(0).asInteger() > 0;
}

void escribirFila(db::Transaction& tr, const QString& tabla, int terid, const Columnas& cols, bool nueva)
{
    QStringList nombres;
    QStringList valores;
    for (int i = 0; i < int(cols.size()); ++i) {
        nombres << cols[std::size_t(i)].first;
        valores << QStringLiteral(":P%1").arg(i);
    }
    QString sql;
    if (nueva) {
        sql = QStringLiteral("INSERT INTO %1 (TERID, %2) VALUES (:TERID, %3)")
                  .arg(tabla, nombres.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    } else {
        QStringList asignaciones;
        for (int i = 0; i < nombres.size(); ++i) asignaciones << nombres[i] + QStringLiteral(" = ") + valores[i];
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE TERID = :TERID").arg(tabla, asignaciones.join(QStringLiteral(", ")));
    }
    db::Query q(DatosCAux().IBCBDActual, sql, &tr);
    q.bind(QStringLiteral("TERID"), terid);
    for (int i = 0; i < int(cols.size()); ++i) q.bind(QStringLiteral("P%1").arg(i), cols[std::size_t(i)].second);
    Lib().ExecSQLConReintentosOError(q, kIntentos);
}

}  // namespace

std::map<QString, db::Value> ThirdPartyCompanionRows::fila(const QString& tabla, const db::Value& terid,
                                                          db::Transaction* tr)
{
    std::map<QString, db::Value> valores;
    if (terid.isNull()) return valores;
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT * FROM %1 WHERE TERID = :TERID").arg(tabla), tr);
    q.bind(QStringLiteral("TERID"), terid).open();
    if (q.isEmpty()) return valores;
    for (int i = 0; i < int(q.columns().size()); ++i) valores[q.columns()[std::size_t(i)].name.toUpper()] = q.field(i);
    return valores;
}

std::optional<RechazoTercero> ThirdPartyCompanionRows::escribir(db::Transaction& tr, int terid,
                                                                const DatosCompaneros& datos)
{
    const Lector l(datos);
    const QString propia = QStringLiteral("TERCEROSSELF");
    const QString mercadeo = QStringLiteral("TERMERCADEO");
    const bool nuevaPropia = !tieneFila(tr, propia, terid);
    const bool nuevaMercadeo = !tieneFila(tr, mercadeo, terid);
    Columnas propias;
    try {
        propias = columnasPropias(l, nuevaPropia, datos.modo == ModoCiudades::Portal);
    } catch (const guardado_tercero::Rechazado& r) {
        return r.rechazo;
    }
    escribirFila(tr, propia, terid, propias, nuevaPropia);
    escribirFila(tr, mercadeo, terid, columnasMercadeo(l), nuevaMercadeo);
    return std::nullopt;
}

}  // namespace qor
