#include "accounting/voucher_report_values.h"

#include <QHash>
#include <cmath>

#include "core/lib/lib_amount_words.h"
#include "core/lib/lib_dates.h"
#include "core/lib/lib_text.h"
#include "core/services/record_writer.h"
#include "core/services/service_cities.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"
#include "platform/db/query.h"
#include "platform/report/report.h"

namespace qor {

namespace {

constexpr double kPixMm = 3.6;
constexpr int kAltoLinea = 18;

// The position variables and their settings.
const QHash<QString, QString>& posiciones()
{
    static const QHash<QString, QString> m = [] {
        QHash<QString, QString> h;
        const char* const pares[][2] = {
            {"fciudadcom", "GCE_FCIUDAD"}, {"cciudadcom", "GCE_CCIUDAD"}, {"ffecha", "GCE_FFECHA"},
            {"cfecha", "GCE_CFECHA"}, {"fnomemp", "GCE_FNOMEMP"}, {"cnomemp", "GCE_CNOMEMP"}, {"fnitemp", "GCE_FNIT"},
            {"cnitemp", "GCE_CNIT"}, {"fnrocomp", "GCE_FNROCOMP"}, {"cnrocomp", "GCE_CNROCOMP"},
            {"fvalcomp", "GCE_FVALOR"}, {"cvalcomp", "GCE_CVALOR"}, {"fvrletrascomp", "GCE_FVRLETRAS"},
            {"cvrletrascomp", "GCE_CVRLETRAS"}, {"fnrocheque", "GCE_FNROCHEQUE"}, {"cnrocheque", "GCE_CNROCHEQUE"},
            {"fbanco", "GCE_FBANCO"}, {"cbanco", "GCE_CBANCO"}, {"fnrocta", "GCE_FNROCTA"}, {"cnrocta", "GCE_CNROCTA"},
            {"fnomter", "GCE_FBENEFI"}, {"cnomter", "GCE_CBENEFI"}, {"fconcomp", "GCE_FCONCOMP"},
            {"cconcomp", "GCE_CCONCOMP"}, {"finictas", "GCE_FINICTAS"}, {"ccodcta", "GCE_CCODCTA"},
            {"cnomcta", "GCE_CNOMCTA"}, {"cvaldeb", "GCE_CVALDEB"}, {"cvalcre", "GCE_CVALCRE"},
            {"cletradc", "GCE_CLETRADC"}, {"vcdetasien", "GCE_CDETALLE"}, {"vcnitter", "GCE_CNITTER"},
            {"fefectivo", "GCE_FPAGOEFEC"}, {"cefectivo", "GCE_CPAGOEFEC"},
            {"fciudadr", "GRC_FCIUDAD"}, {"cciudadr", "GRC_CCIUDAD"}, {"ffechar", "GRC_FFECHA"},
            {"cfechar", "GRC_CFECHA"}, {"fnomempr", "GRC_FNOMEMP"}, {"cnomempr", "GRC_CNOMEMP"},
            {"fnitempr", "GRC_FNIT"}, {"cnitempr", "GRC_CNIT"}, {"fnomclir", "GRC_FNOMCLI"}, {"cnomclir", "GRC_CNOMCLI"},
            {"fnitclir", "GRC_FNITCLI"}, {"cnitclir", "GRC_CNITCLI"}, {"fcodclir", "GRC_FCODCLI"},
            {"ccodclir", "GRC_CCODCLI"}, {"fdirclir", "GRC_FDIRCLI"}, {"cdirclir", "GRC_CDIRCLI"},
            {"fvalletr", "GRC_FVALLET"}, {"cvalletr", "GRC_CVALLET"}, {"fnrorecibo", "GRC_FNRORECIBO"},
            {"cnrorecibo", "GRC_CNRORECIBO"}, {"fnetor", "GRC_FVALOR"}, {"cnetor", "GRC_CVALOR"},
            {"fobsr", "GRC_FCONCEP"}, {"cobsr", "GRC_CCONCEP"}, {"filinr", "GRC_FINICTAS"},
            {"ccodctar", "GRC_CCODCTA"}, {"cnomctar", "GRC_CNOMCTA"}, {"cvaldebr", "GRC_CVALDEB"},
            {"cvalcrer", "GRC_CVALCRE"}, {"ctipocdr", "GRC_CLETRADC"}, {"cnrodoc", "GRC_CNDOC"},
            {"fnrodocum", "GRC_FNROCHEQUE"}, {"cnrodocum", "GRC_CNROCHEQUE"}, {"fnombanco", "GRC_FBANCO"},
            {"cnombanco", "GRC_CBANCO"}, {"fpagoefec", "GRC_FPAGOEFEC"}, {"cpagoefec", "GRC_CPAGOEFEC"}};
        for (const auto& p : pares) h.insert(QString::fromLatin1(p[0]), QString::fromLatin1(p[1]));
        for (int i = 1; i <= 5; ++i) {
            h.insert(QStringLiteral("vftexto%1").arg(i), QStringLiteral("GCE_FTEXTO%1").arg(i));
            h.insert(QStringLiteral("vctexto%1").arg(i), QStringLiteral("GCE_CTEXTO%1").arg(i));
        }
        return h;
    }();
    return m;
}

// The cheque positions of the bank row.
const QHash<QString, QString>& posicionesCheque()
{
    static const QHash<QString, QString> m = {
        {QStringLiteral("fano"), QStringLiteral("FFECHA")},         {QStringLiteral("cano"), QStringLiteral("CFECHANO")},
        {QStringLiteral("fmes"), QStringLiteral("FFECHA")},         {QStringLiteral("cmes"), QStringLiteral("CFECHMM")},
        {QStringLiteral("fdia"), QStringLiteral("FFECHA")},         {QStringLiteral("cdia"), QStringLiteral("CFECHDD")},
        {QStringLiteral("fciudad"), QStringLiteral("FCIUDAD")},     {QStringLiteral("cciudad"), QStringLiteral("CCIUDAD")},
        {QStringLiteral("fvalor"), QStringLiteral("FVALOR")},       {QStringLiteral("cvalor"), QStringLiteral("CVALOR")},
        {QStringLiteral("fnombre"), QStringLiteral("FNOMBRE")},     {QStringLiteral("cnombre"), QStringLiteral("CNOMBRE")},
        {QStringLiteral("f1vrletras"), QStringLiteral("F1VRLETRAS")}, {QStringLiteral("c1vrletras"), QStringLiteral("C1VRLETRAS")}};
    return m;
}

QString ajuste(const QString& clave)
{
    return SettingsStore::LeeVar(clave).trimmed();
}

db::Value de(const data::RecordSource* r, const char* campo)
{
    if (!r || r->eof() || r->fieldIndex(QString::fromLatin1(campo)) < 0) return {};
    return r->value(QString::fromLatin1(campo));
}

QString texto(const data::RecordSource* r, const char* campo)
{
    return de(r, campo).asString().trimmed();
}

bool debito(const data::RecordSource* r)
{
    return texto(r, "TIPOCD") == QLatin1String("D");
}

QString formato(double v)
{
    return LibText::Formatotxt(QStringLiteral("###,###,###,##0.00"), v).trimmed();
}

// The words wrapped at tab, blank, "-" and "." to width characters, lines joined by line feeds.
QString envolver(const QString& s, int ancho)
{
    if (ancho <= 0) return s;
    QString resultado, lineaActual;
    int corte = -1;
    for (QChar c : s) {
        lineaActual += c;
        if (c == QLatin1Char('\t') || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('.'))
            corte = int(lineaActual.size());
        if (lineaActual.size() > ancho && corte > 0) {
            resultado += lineaActual.left(corte) + QLatin1Char('\n');
            lineaActual = lineaActual.mid(corte);
            corte = -1;
        }
    }
    return resultado + lineaActual;
}

QString enLetras(double v)
{
    return LibAmountWords::Monto_Esc(v) + QStringLiteral("***");
}

}  // namespace

int ValoresComprobante::posicion(const QString& clave)
{
    const QString c = ajuste(clave);
    if (c.isEmpty()) return 0;
    bool ok = false;
    const int n = c.toInt(&ok);
    return ok ? int(std::lround(n * kPixMm)) : 0;
}

QString ValoresComprobante::etiquetaRetencion(const QString& base, double porcret, const QString& rettipo)
{
    const QString b = base.trimmed();
    if (b.isEmpty() || b == QLatin1String("0")) return {};
    return (rettipo.trimmed() == QLatin1String("I") ? QStringLiteral("Iva: ") : QStringLiteral("Base: ")) +
           formato(b.toDouble()) + QStringLiteral("    Porcentaje: ") + QString::number(porcret) + QStringLiteral("% ");
}

std::optional<db::Value> ValoresComprobante::valor(const QString& n, bool fr3) const
{
    const TGlobalC& g = GlobalC();
    const data::RecordSource* p = e_.principal;
    const int movid = e_.cabecera.movid;
    if (auto it = posiciones().find(n); it != posiciones().end()) return db::Value(posicion(*it));
    if (n.startsWith(QLatin1String("vtexto")) && n.size() == 7 && n.at(6) >= QLatin1Char('1') && n.at(6) <= QLatin1Char('5'))
        return db::Value(ajuste(QStringLiteral("GCE_TEXTO") + n.at(6)));
    if (auto it = posicionesCheque().find(n); it != posicionesCheque().end())
        return db::Value(int(std::lround(de(e_.banco, it->toLatin1().constData()).asFloat() * kPixMm)));
    if (!fr3 && (n == QLatin1String("fncheque") || n == QLatin1String("cncheque")))
        return db::Value(int(std::lround(de(e_.banco, n == QLatin1String("fncheque") ? "FNCHEQUE" : "CNCHEQUE").asFloat() * kPixMm)));
    if (n == QLatin1String("wnombre") || n == QLatin1String("w1vrletras")) return db::Value(e_.gancholet);

    const double vt = de(p, "VALORTRA").asFloat(), vn = de(p, "VALORTRANIIF").asFloat();
    if (n == QLatin1String("vdebe") || n == QLatin1String("vhaber")) {
        if ((n == QLatin1String("vdebe")) != debito(p)) return db::Value(0.0);
        if (fr3 || e_.tipo == TipoImpresion::Nota) return db::Value(vt + vn);
        const bool soloNiif = texto(p, "TIPODOC") == QLatin1String("NF") ||
                              RecordWriter::Lockup(e_.cabecera.codprefijo, QStringLiteral("PREFIJO"),
                                                   QStringLiteral("CODPREFIJO"), QStringLiteral("SOLONIIF"))
                                      .trimmed() == QLatin1String("S");
        return db::Value(soloNiif ? vn : vt);
    }
    if (n == QLatin1String("vdebet") || n == QLatin1String("vhabert"))
        return db::Value((n == QLatin1String("vdebet")) == debito(p) ? vt + vn : 0.0);
    if (n == QLatin1String("vdebeniif") || n == QLatin1String("vhaberniif")) {
        const bool lado = (n == QLatin1String("vdebeniif")) == debito(e_.niif);
        if (!lado) return fr3 ? std::nullopt : std::optional<db::Value>(db::Value(0.0));
        return de(e_.niif, "VALORTRANIIF").isNull() ? db::Value(0.0) : db::Value(de(e_.niif, "VALORTRANIIF").asFloat());
    }
    if (!fr3 && (n == QLatin1String("vdebeniifp") || n == QLatin1String("vhaberniifp")))
        return db::Value((n == QLatin1String("vdebeniifp")) == debito(p) ? vn : 0.0);
    if (n == QLatin1String("vnombreniif")) {
        const QString nn = texto(e_.niif, "NOMBRENIIF");
        return db::Value(nn.isEmpty() ? texto(e_.niif, "NOMBRE") : nn);
    }
    if (fr3 && n == QLatin1String("vflag")) return db::Value(e_.gtotalniif > 0);

    if (n == QLatin1String("vnomemp") || n == QLatin1String("vnomempr")) return db::Value(g.gnomemp);
    if (n == QLatin1String("vnitemp") || n == QLatin1String("vnitempr")) return db::Value(g.gnitemp);
    if (n == QLatin1String("vsucursal") || n == QLatin1String("vciudad"))
        return db::Value(RecordWriter::Lockup(QString::number(g.gsucursal), QStringLiteral("SUCURSAL"), QStringLiteral("SUCID"),
                                              n == QLatin1String("vsucursal") ? QStringLiteral("NOMSUC")
                                                                              : QStringLiteral("CIUDAD"))
                             .trimmed());
    if (n == QLatin1String("varimp")) return db::Value(g.gmanarea ? QStringLiteral("S") : QStringLiteral("N"));
    if (n == QLatin1String("vimpfechor"))
        return fr3 ? db::Value(g.gfechor) : db::Value(g.gfechor ? QStringLiteral("S") : QStringLiteral("N"));
    if (n == QLatin1String("vvariosprov")) return db::Value(e_.gvariosprov);

    const bool egreso = e_.tipo == TipoImpresion::Egreso;
    const double valorBanco = de(e_.banco, "VALORTRA").asFloat();
    if (n == QLatin1String("vletras") || n == QLatin1String("vletras2") || n == QLatin1String("vletrascech")) {
        if (e_.gtotalbanco) return db::Value(envolver(enLetras(DatosImpresionComprobante::creditosBanco(movid)), int(e_.gancholet / 8)));
        if (fr3 && n == QLatin1String("vletrascech") && e_.gimptotbancaja)
            return db::Value(LibAmountWords::Monto_Esc(DatosImpresionComprobante::creditos11(movid)));
        return db::Value(n == QLatin1String("vletras2") ? e_.texto2 : e_.texto1);
    }
    if (n == QLatin1String("vletrasce") || n == QLatin1String("vvalorce")) {
        const bool letras = n == QLatin1String("vletrasce");
        if (e_.gtotalbanco) {
            const double v = DatosImpresionComprobante::creditosBanco(movid);
            return letras ? db::Value(envolver(enLetras(v), int(e_.gancholet / 8))) : db::Value(v);
        }
        if (e_.gtotalcaja) {
            const double v = DatosImpresionComprobante::creditosCaja(movid);
            return letras ? db::Value(enLetras(v)) : db::Value(v);
        }
        if (fr3 && e_.gimptotbancaja) {
            const double v = DatosImpresionComprobante::creditos11(movid);
            return letras ? db::Value(LibAmountWords::Monto_Esc(v)) : db::Value(v);
        }
        return letras ? db::Value(LibAmountWords::Monto_Esc(valorBanco)) : db::Value(valorBanco);
    }
    if (n == QLatin1String("vvalor")) {
        if (e_.gtotalbanco) return db::Value(DatosImpresionComprobante::creditosBanco(movid));
        return db::Value(e_.vtipoegr == 1 ? e_.gvalce : valorBanco);
    }
    if (fr3 && n == QLatin1String("vletras_valor")) return db::Value(enLetras(DatosImpresionComprobante::creditosBanco(movid)));
    if (n == QLatin1String("vletras1")) return db::Value(LibAmountWords::Monto_Esc(e_.gvalrecibo));
    if (!fr3 && n == QLatin1String("vvalortra")) return db::Value(e_.vvalorpri);
    if (n == QLatin1String("vnetor")) return db::Value(e_.gvalrecibo);
    if (n == QLatin1String("vletrasr")) return db::Value(e_.textorec);
    if (n == QLatin1String("vtotalc") || n == QLatin1String("vtotalcletras")) {
        const double v = egreso ? DatosImpresionComprobante::creditos11(movid) : 0;
        return n == QLatin1String("vtotalc") ? db::Value(v) : db::Value(LibAmountWords::Monto_Esc(v));
    }
    if (n == QLatin1String("vimpdet")) return db::Value(e_.pagina.codigo != e_.columnas.codigo);
    if (!fr3) {
        const struct {
            const char* nombre;
            const QString* texto;
        } columnas[] = {{"vcolcodigo", &e_.columnas.codigo}, {"vcolnomcta", &e_.columnas.nomcta},
                        {"vcoldebitos", &e_.columnas.debitos}, {"vcolcreditos", &e_.columnas.creditos},
                        {"vcoltipocd", &e_.columnas.tipocd}, {"vtipocdr", &e_.pagina.tipocd}};
        for (const auto& c : columnas)
            if (n == QLatin1String(c.nombre)) return db::Value(*c.texto);
    }
    const struct {
        const char* nombre;
        const QString* texto;
    } pagina[] = {{"vcodigo", &e_.pagina.codigo},     {"vcodctar", &e_.pagina.codigo},   {"vnomcta", &e_.pagina.nomcta},
                  {"vnomctar", &e_.pagina.nomcta},    {"vdebitos", &e_.pagina.debitos},  {"vvaldebr", &e_.pagina.debitos},
                  {"vcreditos", &e_.pagina.creditos}, {"vvalcrer", &e_.pagina.creditos}, {"vtipocd", &e_.pagina.tipocd},
                  {"vcnrodoc", &e_.pagina.nrodoc},    {"vdetasien", &e_.pagina.detalle}, {"vdetnitter", &e_.pagina.nitter}};
    for (const auto& c : pagina)
        if (n == QLatin1String(c.nombre)) return db::Value(*c.texto);
    if (n == QLatin1String("lonasientos") || n == QLatin1String("lonasientosr")) return db::Value(e_.glonasien);
    if (n == QLatin1String("impcheque")) return db::Value(e_.gconcheque);
    if (n == QLatin1String("vano")) return db::Value(QString::number(e_.gfeccheque.year()));
    if (n == QLatin1String("vmes")) {
        if (texto(e_.banco, "MESLETRAS") == QLatin1String("S")) return db::Value(LibDates::MesLetras(e_.gfeccheque.month()));
        return db::Value(QStringLiteral("%1").arg(e_.gfeccheque.month(), 2, 10, QLatin1Char('0')));
    }
    if (n == QLatin1String("vdia")) return db::Value(QStringLiteral("%1").arg(e_.gfeccheque.day(), 2, 10, QLatin1Char('0')));
    if (n == QLatin1String("vbeneficiario") || n == QLatin1String("vnomclir")) return db::Value(e_.gbeneficiario);
    if (n == QLatin1String("vndocumen")) return db::Value(e_.gpagoefec ? QString() : e_.gdocumento);
    if (n == QLatin1String("vvnombanco")) return db::Value(e_.gpagoefec ? QString() : e_.gbanco);
    if (n == QLatin1String("vpagoefec")) return db::Value(e_.gpagoefec);
    if (n == QLatin1String("vfecha") || n == QLatin1String("vfechafor")) return db::Value(e_.cabecera.fecha.date());
    if (n == QLatin1String("vfechar")) {
        // the receipt's date in its configured layout, else as a date
        if (!SettingsStore::ExisteVar(QStringLiteral("GRC_FECHAFORMATO"))) return db::Value(e_.cabecera.fecha.date());
        const QString espacio = ajuste(QStringLiteral("GRC_ESPFECHA"));
        try {
            return db::Value(LibDates::FechaFormato(e_.cabecera.fecha.date(), ajuste(QStringLiteral("GRC_FECHAFORMATO")),
                                                    espacio.isEmpty() ? QStringLiteral("1") : espacio));
        } catch (const std::exception&) {
            return db::Value(e_.cabecera.fecha.date());
        }
    }
    if (n == QLatin1String("vfechalet")) return db::Value(LibDates::FechaLetras(e_.cabecera.fecha.date()));
    if (n == QLatin1String("vdetalle") || n == QLatin1String("vobsr")) return db::Value(texto(p, "OBS"));
    if (!fr3 && n == QLatin1String("vobsdet"))
        return db::Value(texto(p, "OBSTRA").remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
    if (fr3 && n == QLatin1String("vobs"))
        return db::Value(texto(p, "OBSTRA").replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    if (n == QLatin1String("vnitclir")) return db::Value(texto(p, "NIT"));
    if (n == QLatin1String("vcodclir")) return db::Value(texto(p, "NITTRI"));
    if (n == QLatin1String("vdirclir")) return db::Value(texto(p, "DIRECC1"));
    const struct {
        const char* nombre;
        const char* campo;
    } banco[] = {{"vdocum", "NRODOCUM"}, {"vnombanco", "NOMBRE"}, {"vnroctabco", "NROCTABCO"}, {"vnomter", "NOMTER"},
                 {"vnitter", "NIT"}};
    for (const auto& b : banco)
        if (n == QLatin1String(b.nombre)) return db::Value(texto(e_.banco, b.campo));
    if (fr3) {
        const struct {
            const char* nombre;
            const char* campo;
        } terceros[] = {{"vnombretercero", "NOMTER"}, {"vnittercero", "NITTRI"}, {"vdirregsim", "DIRECC1"},
                        {"vnomtriregsim", "NOMREGTRI"}, {"vciuregsim", "NOMCIU"}, {"vtelgsim", "TELEF1"}};
        for (const auto& t : terceros)
            if (n == QLatin1String(t.nombre)) return db::Value(texto(e_.terceros, t.campo));
    }
    if (n == QLatin1String("vnrorecibo")) {
        if (ajuste(QStringLiteral("GRC_FNRORECIBO")) == QLatin1String("0") &&
            ajuste(QStringLiteral("GRC_CNRORECIBO")) == QLatin1String("0"))
            return db::Value(QString());
        return db::Value(e_.cabecera.codcomp + e_.cabecera.codprefijo + e_.cabecera.numero);
    }
    if (n == QLatin1String("vncom") || n == QLatin1String("vnumcomp"))
        return db::Value(e_.cabecera.codprefijo + QLatin1Char('-') + e_.cabecera.numero);
    if (fr3 && n == QLatin1String("vconsecutivo")) return db::Value(e_.vconsecutivo);
    if (n == QLatin1String("vimpdetrc")) return db::Value(ajuste(QStringLiteral("GIMPDETRC")));
    if (n == QLatin1String("vimpdetce")) {
        if (!fr3 && ajuste(QStringLiteral("GRECCAJRESUMIDO")) == QLatin1String("S")) return db::Value(QStringLiteral("N"));
        return db::Value(ajuste(QStringLiteral("GIMPDETCE")));
    }
    if (n == QLatin1String("vlblReten") || n == QLatin1String("vlblReten2")) {
        const data::RecordSource* r = n == QLatin1String("vlblReten") ? p : e_.lineas;
        const QString l = etiquetaRetencion(texto(r, "BASERET"), de(r, "PORCRET").asFloat(), texto(r, "RETTIPO"));
        return db::Value(l.isEmpty() && n == QLatin1String("vlblReten2") ? QStringLiteral("N") : l);
    }
    if (n == QLatin1String("venter")) return db::Value(QStringLiteral("\r"));
    if (n == QLatin1String("vusuario")) return db::Value(texto(p, "USUARIO"));
    if (n == QLatin1String("vusuarioimp")) return db::Value(g.gnomusuario);
    if (n == QLatin1String("vpreimp"))
        return db::Value(RecordWriter::Lockup(e_.cabecera.codprefijo, QStringLiteral("PREFIJO"), QStringLiteral("CODPREFIJO"),
                                              QStringLiteral("PREIMP"))
                             .trimmed());
    for (const char* cero : {"fretencion", "cretencion", "fvnitbene", "cvnitbene", "fsalactual", "csalactual"})
        if (n == QLatin1String(cero)) return db::Value(0);
    if (!fr3)
        for (const char* cero : {"fvtotfp", "cvtotfp", "vtotalfp", "vsaldoact"})
            if (n == QLatin1String(cero)) return db::Value(0);
    if (n == QLatin1String("vretencion") || n == QLatin1String("vnitbene")) return db::Value(QString());
    return valorDeLinea(n, fr3);
}

std::optional<db::Value> ValoresComprobante::valorDeLinea(const QString& n, bool fr3) const
{
    const TGlobalC& g = GlobalC();
    const data::RecordSource* p = e_.principal;
    const auto lookup = [](const QString& valor, const char* tabla, const char* llave, const char* columna) {
        return RecordWriter::Lockup(valor, QString::fromLatin1(tabla), QString::fromLatin1(llave), QString::fromLatin1(columna))
            .trimmed();
    };
    if (n == QLatin1String("vciudadr")) {
        const QString sucursal = QString::number(g.gsucursal);
        const QString ciudad = lookup(sucursal, "SUCURSAL", "SUCID", "CIUDAD");
        if (!g.gtoken.isEmpty()) {
            const auto c = ServiceCities::ciudadServicio(lookup(sucursal, "SUCURSAL", "SUCID", "CODCIUDADAPI"));
            return db::Value(c ? c->nombre.trimmed() : ciudad);
        }
        const QString nombre = lookup(lookup(sucursal, "SUCURSAL", "SUCID", "CIUDANEID"), "CIUDANE", "CIUDANEID", "NOMBRE");
        return db::Value(nombre.isEmpty() ? ciudad : nombre);
    }
    if (n == QLatin1String("vcodaredet") || n == QLatin1String("vnomaredet"))
        return db::Value(lookup(texto(p, "AREDET"), "AREAD", "AREADID",
                                n == QLatin1String("vcodaredet") ? "CODAREAD" : "NOMAREAD"));
    if (n == QLatin1String("vcodareadeta") || n == QLatin1String("vnomareadeta")) {
        if (!g.gAreaAdmMulNivel) return db::Value(QString());
        return db::Value(lookup(lookup(texto(p, "DMVID"), "DEMOVI", "DMVID", "AREADID"), "AREAD", "AREADID",
                                n == QLatin1String("vcodareadeta") ? "CODAREAD" : "NOMAREAD"));
    }
    if (n == QLatin1String("vnomusuarioimp")) return db::Value(lookup(g.gnomusuario, "USUARIOS", "NOMBRE", "DESCRIPCION"));
    if (n == QLatin1String("vcobrador")) {
        db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT FIRST 1 t.NOMBRE FROM RECIBO r JOIN TERCEROS t ON t.TERID = "
                                                            "r.COBRADOR WHERE r.CODCOMP = :C AND r.CODPREFIJO = :P AND "
                                                            "r.NUMERO = :N"));
        q.bind(QStringLiteral("C"), e_.cabecera.codcomp)
            .bind(QStringLiteral("P"), e_.cabecera.codprefijo)
            .bind(QStringLiteral("N"), e_.cabecera.numero)
            .open();
        return db::Value(q.field(0).asString().trimmed());
    }
    if (n == QLatin1String("vobsNota")) {
        db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT FIRST 1 OBSTRA FROM DEMOVI WHERE MOVID = :M AND TERID = :T "
                                                            "ORDER BY DMVID"));
        q.bind(QStringLiteral("M"), e_.cabecera.movid).bind(QStringLiteral("T"), de(e_.terceros, "TERID")).open();
        return db::Value(q.field(0).asString().trimmed());
    }
    if (fr3) {
        if (n == QLatin1String("vnombre")) return db::Value(texto(p, "NOMBRE"));
        if (n == QLatin1String("vnombrerc1")) return db::Value(texto(e_.lineas, "NOMBRE"));
        if (n == QLatin1String("vnombrerc2")) return db::Value(texto(e_.caja, "NOMBRE"));
        if (n == QLatin1String("vdeberc")) return db::Value(debito(e_.lineas) ? 0.0 : de(e_.lineas, "VALORTRA").asFloat());
        if (n == QLatin1String("vdeberc2")) return db::Value(debito(e_.caja) ? de(e_.caja, "VALORTRA").asFloat() : 0.0);
        return std::nullopt;
    }
    // the fixed-width fields of the ".frf" text layouts
    const auto importe = [](const data::RecordSource* r) {
        return LibText::Padl(formato(de(r, "VALORTRA").asFloat()), QLatin1Char(' '), 18);
    };
    if (n == QLatin1String("vcod1") || n == QLatin1String("vcod2"))
        return db::Value(LibText::Padr(texto(n == QLatin1String("vcod1") ? e_.lineas : e_.caja, "CODIGO"), QLatin1Char(' '), 16));
    if (n == QLatin1String("vcuenta1") || n == QLatin1String("vcuenta2"))
        return db::Value(LibText::Padr(texto(n == QLatin1String("vcuenta1") ? e_.lineas : e_.caja, "NOMBRE").left(40),
                                       QLatin1Char(' '), 40));
    if (n == QLatin1String("vvalorp1") || n == QLatin1String("vvalorp2")) {
        const data::RecordSource* r = n == QLatin1String("vvalorp1") ? e_.lineas : e_.caja;
        return db::Value(importe(r) + texto(r, "TIPOCD"));
    }
    if (n == QLatin1String("vndoc"))
        return db::Value(LibText::Padr(texto(e_.caja, "TIPDOCUM") + QLatin1Char(' ') + texto(e_.caja, "NRODOCUM"),
                                       QLatin1Char(' '), 15));
    if (n == QLatin1String("vcampo1")) return db::Value(LibText::Padr(texto(p, "CODIGO"), QLatin1Char(' '), 16));
    if (n == QLatin1String("vcampo2")) return db::Value(LibText::Padr(texto(p, "NOMBRE").left(27), QLatin1Char(' '), 27));
    if (n == QLatin1String("vcampo3")) return db::Value(importe(p) + QLatin1Char(' ') + texto(p, "TIPOCD"));
    if (n == QLatin1String("vcampo4")) return db::Value(LibText::Padl(texto(p, "CENTRO"), QLatin1Char(' '), 10));
    if (n == QLatin1String("vdebitot"))
        return db::Value(LibText::Padl(formato(DatosImpresionComprobante::debitos(e_.cabecera.movid)), QLatin1Char(' '), 18));
    return std::nullopt;
}

void ValoresComprobante::letrasCheque(double valor, double ancho)
{
    e_.gancholet = ancho;
    e_.texto2 = enLetras(valor);
    e_.texto1 = envolver(e_.texto2, int(e_.gancholet / 8));
}

void ValoresComprobante::llenarPagina(const QString& claveLongitud, bool conDocumento)
{
    e_.glonasien = posicion(claveLongitud);
    e_.pagina = {};
    const int lineas = int(std::lround(double(e_.glonasien) / kAltoLinea));
    const auto tomar = [](QString& resto, QString& destino) {
        const qsizetype fin = resto.indexOf(QLatin1Char('\r'));
        const QString l = fin < 0 ? resto : resto.left(fin + 1);
        destino += l;
        resto = resto.mid(l.size()).left(2000);
    };
    ColumnasComprobante resto = e_.columnas;
    for (int i = 0; i < lineas && !resto.codigo.isEmpty(); ++i) {
        tomar(resto.codigo, e_.pagina.codigo);
        tomar(resto.nomcta, e_.pagina.nomcta);
        tomar(resto.debitos, e_.pagina.debitos);
        tomar(resto.creditos, e_.pagina.creditos);
        tomar(resto.tipocd, e_.pagina.tipocd);
        tomar(resto.detalle, e_.pagina.detalle);
        tomar(resto.nitter, e_.pagina.nitter);
        if (conDocumento) tomar(resto.nrodoc, e_.pagina.nrodoc);
    }
}

void ValoresComprobante::antesDeImprimir(report::PrintEvent& ev, bool fr3)
{
    const QString& n = ev.name;
    const double ancho = de(e_.banco, "ANCHO").asFloat();
    const bool conChequeTitulo = e_.gconcheque && (ajuste(QStringLiteral("GTIPOCOMPEGR")) == QLatin1String("2") ||
                                                   ajuste(QStringLiteral("GTIPOCOMPEGR")) == QLatin1String("3"));
    if ((!fr3 && n == QLatin1String("bndmaster")) || (fr3 && n == QLatin1String("bndmaster1"))) {
        double a = std::lround(ancho * kPixMm);
        if (e_.vtipoegr == 2) a /= 1.405;
        letrasCheque(e_.gvalce, a);
        llenarPagina(QStringLiteral("GCE_LONASIENTOS"), false);
    } else if (fr3 && n == QLatin1String("bndmaster")) {
        letrasCheque(e_.gvalce, std::lround(ancho / 0.2645));
    } else if (n == QLatin1String("bandatitle")) {
        ev.setVisible(conChequeTitulo);
        if (conChequeTitulo) {
            double a = std::lround(ancho * kPixMm);
            if (e_.vtipoegr == 2) a /= 1.405;
            letrasCheque(de(e_.banco, "VALORTRA").asFloat(), a);
        }
    } else if ((!fr3 && n == QLatin1String("bndmasterrecibo")) || (fr3 && n == QLatin1String("bndmasterrecibo1"))) {
        e_.textorec = enLetras(e_.gvalrecibo);
        e_.glonasien = posicion(QStringLiteral("GRC_LONASIENTOS"));
        if (e_.glonasien > 0) llenarPagina(QStringLiteral("GRC_LONASIENTOS"), true);
    } else if (n == QLatin1String("PageComp")) {
        if (conChequeTitulo) {
            ev.setVisible(false);
        } else {
            ev.setVisible(!e_.gimppagecomp);
            e_.gimppagecomp = true;
        }
    }
}

}  // namespace qor
