#include "parties/utility_bill.h"

#include <QRegularExpression>
#include <array>
#include <cmath>

#include "core/lib/lib.h"
#include "core/lib/period_names.h"
#include "core/services/record_writer.h"
#include "core/services/service_cities.h"
#include "core/session/datos_c_aux.h"
#include "parties/receivables_summary.h"
#include "parties/setting_list_condition.h"
#include "parties/utility_bill_settings.h"
#include "platform/db/query.h"
#include "platform/text/display_format.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

// The columns of the last document copied to the bill as they are.
const char* const kCamposDocumento[] = {"NUMERO",  "FECHA",   "OBSERV",     "PERIODO_FACT", "DESDE_HASTA",
                                        "LECTACT", "LECTANT", "FECLECTACT", "FECLECTANT",   "NUMDIAS",
                                        "CAUSAL",  "CONSUMO", "PROMEDIO"};
const char* const kReferencias[] = {"CR_CF", "CR_CF2", "CR_CF3", "CR_CC", "CR_CC_1", "CR_CC2", "CR_CC2_1"};

// The cleaning components: the subscriber's flag and the classification's value.
struct Componente {
    const char* marca;
    const char* columna;
    const char* campo;
};
const Componente kComponentes[] = {{"SN_ASEO2", "VRCOMERCIALIZACION", "VRCOMERCIALIZACION"},
                                   {"SN_LIMPIEZA", "VRLIMPIEZAURB", "VRLIMPIEZA"},
                                   {"SN_ASEO3", "VRBARRIDO", "VRBARRIDO"},
                                   {"SN_APROVECHAMIENTO", "VRAPROVECHAMIENTO", "VRAPROVECHAMIENTO"},
                                   {"SN_ASEO1", "VRRECOLECCION", "VRRECOLECCION"},
                                   {"SN_ASEO4", "VRDISPOSICION", "VRDISPOSICION"},
                                   {"SN_ASEO5", "VRTRATAMIENTO", "VRTRATAMIENTO"}};

const QString kMascaraValor = QStringLiteral("#,###,###,###");
const QString kMascaraPrecio = QStringLiteral("#,###,###,###.##");

QStringList listaCampos()
{
    QStringList c;
    for (const char* n : {"NIT", "NITTRI", "NOMBRE", "DIRECC1", "DIRECCPOSTAL", "TELEF1", "ESTRATO", "ZONA", "ZONA2",
                          "CIUDAD", "CONSRUTA", "MEDIDOR", "MARCA", "DIAMETRO", "PREDIO"})
        c << QString::fromLatin1(n);
    for (const char* n : kCamposDocumento) c << QString::fromLatin1(n);
    c << QStringLiteral("FECVENCE") << QStringLiteral("FECSUSPE");
    for (const char* n : kReferencias) c << QString::fromLatin1(n);
    for (const char* b : {"ACU", "ALC", "ASE", "OTR"})
        for (int i = 1; i <= 6; ++i) c << QString::fromLatin1(b) + QString::number(i);
    for (const char* n :
         {"ACU11",      "ACU12",      "ACU13",     "ACU21",      "ACU41",     "ACU42",       "ACU43",
          "ACU44",      "ACU45",      "OTR21",     "OTR41",      "OTRVEN",    "REF1",        "REF2",
          "REF3",       "SUBTOTAL1",  "SUBTOTAL2", "TOTAL",      "MORA",      "NROFACTVENC", "NROFACTREC",
          "TOTFACTREC", "FECPAGOANT", "PAGOANT",   "SALDOFAVOR", "VANTICIPOS"})
        c << QString::fromLatin1(n);
    for (const Componente& k : kComponentes) c << QString::fromLatin1(k.campo);
    for (const char* h : {"LECTURA", "CONSUMO", "TOTAL"})
        for (int i = 1; i <= 6; ++i) c << QString::fromLatin1(h) + QString::number(i);
    return c;
}

// A stored value as the bill writes it.
QString texto(const db::Value& v)
{
    switch (v.type()) {
    case db::Value::Type::Null: return {};
    case db::Value::Type::Date:
    case db::Value::Type::Timestamp: return v.asDate().toString(QStringLiteral("dd/MM/yyyy"));
    case db::Value::Type::Double:
    case db::Value::Type::Numeric: return numeroTexto(v.asFloat());
    default: return v.asString().trimmed();
    }
}

// A block total as a whole number, half to even.
qint64 entero(double total)
{
    return qint64(std::nearbyint(total));
}

db::Query consulta(const QString& sql, int terid)
{
    db::Query q(DatosCAux().IBCBDActual, sql);
    if (q.hasParam(QStringLiteral("TERID"))) q.bind(QStringLiteral("TERID"), terid);
    return q;
}

class Factura {
public:
    Factura(int terid, const AjustesFacturaSP& a) : terid_(terid), a_(a) {}

    std::optional<FacturaCarteraActual> armar();

private:
    void fijar(const QString& campo, const QString& valor) { f_.valores.insert(campo, valor); }
    void fijar(const char* campo, const QString& valor) { fijar(QString::fromLatin1(campo), valor); }
    bool ultimoDocumento();
    void encabezado();
    void lineas();
    void aguaSuntuaria(const db::Row& linea);
    void totales(const ResumenCartera& r);
    void componentesAseo();
    void historia();
    void grafico();

    int terid_;
    const AjustesFacturaSP& a_;
    FacturaCarteraActual f_;
    qint64 kardexid_ = 0;
    QDate fecha_;
    QString periodoFact_;
    BloqueFactura acu_, alc_, ase_;
    OtrosFactura otros_;
};

bool Factura::ultimoDocumento()
{
    db::Query q = consulta(QStringLiteral("SELECT FIRST 1 KARDEXID, FECHA, FECASENTAD FROM KARDEX "
                                          "WHERE CLIENTE = :TERID ORDER BY KARDEXID DESC"),
                           terid_);
    q.open();
    if (q.eof() || q.field(QStringLiteral("FECASENTAD")).isNull() || q.field(QStringLiteral("FECHA")).isNull()) {
        const QString nombre = RecordWriter::Lockup(QString::number(terid_), QStringLiteral("TERCEROS"),
                                                    QStringLiteral("TERID"), QStringLiteral("NOMBRE"))
                                   .trimmed();
        ui::dialogs().warning(QStringLiteral("El Tercero ") + nombre +
                              QStringLiteral(" no tiene una factura asentada: no hay Factura de la Cartera Actual "
                                             "que imprimir"));
        return false;
    }
    kardexid_ = q.field(QStringLiteral("KARDEXID")).asLargeInt();
    fecha_ = q.field(QStringLiteral("FECHA")).asDate();
    db::Query pagos = consulta(QStringLiteral("SELECT SUM(NETO) FROM RECIBO WHERE TERID = :TERID "
                                              "AND FECASENT IS NOT NULL AND FECHA >= :FECHA"),
                               terid_);
    pagos.bind(QStringLiteral("FECHA"), fecha_).open();
    if (!pagos.eof() && pagos.field(0).asFloat() > 0)
        ui::dialogs().warning(QStringLiteral("El usuario Tiene Registro de Pagos ..."));
    return true;
}

void Factura::encabezado()
{
    const bool portal = ServiceCities::modoCiudadesServicio();
    QString sql = QStringLiteral(
        "SELECT T.NIT, T.NITTRI, T.NOMBRE, T.DIRECC1, T.DIRECCPOSTAL, T.TELEF1, CL.NOMBRE AS ESTRATO, "
        "Z1.NOMBRE AS ZONA, Z2.NOMBRE AS ZONA2, %1 AS CIUDAD, T.CONSRUTA, T.MEDIDOR, T.MARCA, T.DIAMETRO, "
        "T.ZONA AS PZONA, T.SECTOR, T.MANZANA, T.PREDIO, T.MEJORA, "
        "K.NUMERO, K.FECHA, K.OBSERV, K.PERIODO_FACT, K.DESDE_HASTA, K.LECTACT, K.LECTANT, K.FECLECTACT, "
        "K.FECLECTANT, K.NUMDIAS, K.CAUSAL, K.CONSUMO, K.PROMEDIO, K.FECVENCE, "
        "CL.CR_CF, CL.CR_CF2, CL.CR_CF3, CL.CR_CC, CL.CR_CC_1, CL.CR_CC2, CL.CR_CC2_1 "
        "FROM KARDEX K JOIN TERCEROS T ON T.TERID = K.CLIENTE "
        "LEFT JOIN CLASIFICA CL ON CL.CLASIFICAID = T.CLASIFICAID "
        "LEFT JOIN ZONAS Z1 ON Z1.ZONAID = T.ZONA1 LEFT JOIN ZONAS Z2 ON Z2.ZONAID = T.ZONA2 %2"
        "WHERE K.KARDEXID = :KARDEXID");
    sql = portal ? sql.arg(QStringLiteral("T.CODCIUDADAPI"), QString())
                 : sql.arg(QStringLiteral("CI.NOMBRE"), QStringLiteral("LEFT JOIN CIUDANE CI ON CI.CIUDANEID = "
                                                                       "T.CIUDANEID "));
    db::Query q(DatosCAux().IBCBDActual, sql);
    q.bind(QStringLiteral("KARDEXID"), kardexid_).open();
    for (const char* n : {"NIT", "NITTRI", "NOMBRE", "DIRECC1", "DIRECCPOSTAL", "TELEF1", "ESTRATO", "ZONA", "ZONA2",
                          "CONSRUTA", "MEDIDOR", "MARCA", "DIAMETRO", "FECVENCE"})
        fijar(n, texto(q.field(QString::fromLatin1(n))));
    for (const char* n : kCamposDocumento) fijar(n, texto(q.field(QString::fromLatin1(n))));
    for (const char* n : kReferencias) fijar(n, texto(q.field(QString::fromLatin1(n))));
    QString ciudad = texto(q.field(QStringLiteral("CIUDAD")));
    if (portal) {
        const std::optional<CiudadServicio> c = ServiceCities::ciudadServicio(ciudad);
        ciudad = c ? c->nombre : QString();
    }
    fijar("CIUDAD", ciudad);
    QString predio;
    for (const char* n : {"PZONA", "SECTOR", "MANZANA", "PREDIO", "MEJORA"})
        predio += q.field(QString::fromLatin1(n)).asString();
    fijar("PREDIO", predio);
    periodoFact_ = q.field(QStringLiteral("PERIODO_FACT")).asString();
}

void Factura::lineas()
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT G.CODIGO AS GRUPO, M.CODIGO, M.DESCRIP, DK.PRECIOLISTA, "
                               "SUM(DK.CANLISTA) AS CANLISTA, SUM(DK.PARCVTA) AS PARCVTA FROM DEKARDEX DK "
                               "LEFT JOIN MATERIAL M ON M.MATID = DK.MATID "
                               "LEFT JOIN GRUPMAT G ON G.GRUPMATID = M.GRUPMATID WHERE DK.KARDEXID = :KARDEXID "
                               "GROUP BY G.CODIGO, M.CODIGO, M.DESCRIP, DK.PRECIOLISTA ORDER BY G.CODIGO, M.CODIGO"));
    q.bind(QStringLiteral("KARDEXID"), kardexid_).open();
    for (const db::Row& l : q.rows()) {
        const QString grupo = l.at(0).asString().trimmed();
        const double cantidad = l.at(4).asFloat();
        const double valor = l.at(5).asFloat();
        BloqueFactura* b = grupo == a_.grupoAcueducto        ? &acu_
                           : grupo == a_.grupoAlcantarillado ? &alc_
                           : grupo == a_.grupoAseo           ? &ase_
                                                             : &otros_.bloque;
        const bool uno = cantidad == 1;
        b->agregar(uno ? QString() : numeroTexto(cantidad), l.at(2).asString().trimmed(),
                   uno ? QString() : TLib::Formatotxt(kMascaraPrecio, l.at(3).asFloat()),
                   TLib::Formatotxt(kMascaraValor, valor));
        if (b != &otros_.bloque) b->total += valor;
        if (!a_.suntuario) continue;
        if (b == &acu_) {
            aguaSuntuaria(l);
        } else if (b == &otros_.bloque) {
            otros_.totalSuntuario += valor;
            otros_.agregarSuntuario(l.at(2).asString().trimmed(), text::formatNumber(QStringLiteral("0.00"), valor));
        }
    }
}

void Factura::aguaSuntuaria(const db::Row& l)
{
    const QString codigo = l.at(1).asString().trimmed();
    const double q = l.at(4).asFloat();
    const double valor = l.at(5).asFloat();
    const auto dinero = [](double v) { return text::formatNumber(QStringLiteral("0.00"), v); };
    const auto m3 = [](double v) { return text::formatNumber(QStringLiteral("0"), v); };
    if (codigo == a_.artCargoFijo) {
        fijar("ACU21", QStringLiteral("ACUEDUCTO"));
        fijar("ACU41", dinero(valor));
    }
    if (codigo == a_.artConsumo) {
        const double b = a_.consumoBasico;
        const double c = a_.consumoSuntuario;
        const double p = l.at(3).asFloat();
        if (q <= b) {
            fijar("ACU11", m3(q));
            fijar("ACU42", dinero(valor));
        } else {
            fijar("ACU11", numeroTexto(b));
            fijar("ACU42", dinero(p * b));
            if (q <= c) {
                fijar("ACU12", m3(q - b));
                fijar("ACU43", dinero(p * (q - b)));
            } else {
                fijar("ACU12", numeroTexto(c - b));
                fijar("ACU43", dinero(p * (c - b)));
                fijar("ACU13", m3(q - c));
                fijar("ACU44", dinero(p * (q - c)));
            }
        }
    }
    if (codigo == a_.artInteres) otros_.agregarSuntuario(l.at(2).asString().trimmed(), dinero(valor));
    if (codigo == a_.artSubsidio || codigo == a_.artContribucion) fijar("ACU45", dinero(valor));
}

void Factura::totales(const ResumenCartera& r)
{
    const qint64 acu = entero(acu_.total);
    const qint64 alc = entero(alc_.total);
    const qint64 ase = entero(ase_.total);
    const qint64 otr = entero(r.saldoVencido + r.cuotasVencidas + otros_.totalSuntuario + r.refinanciacionDetallada);
    const auto bloque = [this](const char* prefijo, const BloqueFactura& b, qint64 total) {
        const QString p = QString::fromLatin1(prefijo);
        fijar(p + QLatin1Char('1'), b.cantidades);
        fijar(p + QLatin1Char('2'), b.descripciones);
        fijar(p + QLatin1Char('3'), b.precios);
        fijar(p + QLatin1Char('4'), b.valores);
        fijar(p + QLatin1Char('5'), QString::number(total));
        fijar(p + QLatin1Char('6'), QString());
    };
    bloque("ACU", acu_, acu);
    bloque("ALC", alc_, alc);
    bloque("ASE", ase_, ase);
    bloque("OTR", otros_.bloque, otr);
    fijar("OTR6", otros_.marcas);
    fijar("OTR21", otros_.descripcionesSuntuario);
    fijar("OTR41", otros_.valoresSuntuario);
    fijar("SUBTOTAL1", QString::number(acu + alc + ase));
    fijar("SUBTOTAL2", QString::number(entero(r.saldoVencido + r.cuotasVencidas)));
    fijar("TOTAL", numeroTexto(double(acu + alc + ase + otr) + r.saldoAFavor()));
    fijar("REF1", QString());
    fijar("REF2", r.refinanciacionCuota);
    fijar("REF3", r.refinanciacionSaldo);
    fijar("OTRVEN", numeroTexto(r.otrasVentas));
    fijar("MORA", numeroTexto(r.mora));
    fijar("NROFACTVENC", QString::number(r.facturasVencidas));
    fijar("NROFACTREC", QString::number(r.facturasReclamadas));
    fijar("TOTFACTREC", numeroTexto(r.saldoReclamado));
    fijar("FECPAGOANT", r.fechaUltimoPago);
    fijar("PAGOANT", r.ultimoPago);
    fijar("SALDOFAVOR", numeroTexto(r.saldoAFavor()));
    fijar("VANTICIPOS", numeroTexto(-r.saldoAFavor()));
    if (r.facturasVencidas >= a_.facturasVencidas) {
        fijar("FECSUSPE", a_.suspension);
        fijar("FECVENCE", QStringLiteral("INMEDIATO"));
    } else {
        fijar("FECSUSPE", QString());
    }
}

void Factura::componentesAseo()
{
    for (const Componente& k : kComponentes) fijar(k.campo, QStringLiteral("0"));
    if (a_.componentesAseo) return;
    QStringList columnas;
    for (const Componente& k : kComponentes)
        columnas << QStringLiteral("T.") + QString::fromLatin1(k.marca)
                 << QStringLiteral("CL.") + QString::fromLatin1(k.columna);
    db::Query q = consulta(QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) +
                               QStringLiteral(" FROM TERCEROS T LEFT JOIN CLASIFICA CL ON CL.CLASIFICAID = "
                                              "T.CLASIFICAID WHERE T.TERID = :TERID"),
                           terid_);
    q.open();
    if (q.eof()) return;
    int i = 0;
    for (const Componente& k : kComponentes) {
        if (q.field(i).asString().trimmed() == QLatin1String("S"))
            fijar(k.campo, numeroTexto(q.field(i + 1).asFloat()));
        i += 2;
    }
}

void Factura::historia()
{
    for (const char* h : {"LECTURA", "CONSUMO", "TOTAL"})
        for (int i = 1; i <= 6; ++i) fijar(QString::fromLatin1(h) + QString::number(i), QString());
    const db::SqlCondition facturas = a_.facturas();
    std::vector<std::array<QString, 3>> filas;  // reading, consumption, amount
    const QString primeros = QStringLiteral("SELECT FIRST ") + QString::number(a_.periodosGrafico);
    if (a_.lecturasKardex) {
        db::Query q =
            consulta(primeros +
                         QStringLiteral(" k.LECTACT, k.CONSUMO, k.TOTAL FROM KARDEX k WHERE k.CLIENTE = :TERID "
                                        "AND k.FECASENTAD IS NOT NULL AND k.CODCOMP = 'FV' "
                                        "AND k.PERIODO_FACT <= :PERIODO") +
                         facturas.text + QStringLiteral(" ORDER BY k.PERIODO_FACT DESC"),
                     terid_);
        facturas.bindTo(q);
        q.bind(QStringLiteral("PERIODO"), periodoFact_).open();
        for (const db::Row& r : q.rows()) filas.push_back({texto(r.at(0)), texto(r.at(1)), texto(r.at(2))});
    } else {
        db::Query q = consulta(primeros +
                                   QStringLiteral(" l.VALOR, l.CANT, l.ANO || l.PERIODO FROM LECTURA l "
                                                  "WHERE l.TERID = :TERID AND l.ANO || l.PERIODO ") +
                                   (a_.consumoActual ? QStringLiteral("<=") : QStringLiteral("<")) +
                                   QStringLiteral(" :PERIODO ORDER BY 3 DESC"),
                               terid_);
        q.bind(QStringLiteral("PERIODO"), QString(periodoFact_).remove(QLatin1Char(' '))).open();
        for (const db::Row& r : q.rows()) {
            db::Query t = consulta(QStringLiteral("SELECT FIRST 1 k.TOTAL FROM KARDEX k WHERE k.CLIENTE = :TERID "
                                                  "AND k.PERIODO_FACT = :PERIODO AND k.CODCOMP = 'FV'") +
                                       facturas.text,
                                   terid_);
            facturas.bindTo(t);
            t.bind(QStringLiteral("PERIODO"), r.at(2)).open();
            filas.push_back({texto(r.at(0)), texto(r.at(1)), t.eof() ? QString() : texto(t.field(0))});
        }
    }
    for (std::size_t i = 0; i < filas.size() && int(i) < a_.periodosGrafico; ++i) {
        const QString n = QString::number(i + 1);
        fijar(QStringLiteral("LECTURA") + n, filas[i][0]);
        fijar(QStringLiteral("CONSUMO") + n, filas[i][1]);
        fijar(QStringLiteral("TOTAL") + n, filas[i][2]);
    }
}

void Factura::grafico()
{
    const int n = a_.periodosGrafico;
    const bool corto = n >= 5;
    f_.graficoKardex = a_.lecturasKardex;
    f_.graficoConFecha = n == 6;
    const QString primeros = QStringLiteral("SELECT FIRST ") + QString::number(n);
    db::Query q = a_.lecturasKardex
                      ? consulta(primeros + QStringLiteral(" k.PERIODO, k.CONSUMO, k.PERIODO_FACT, NULL FROM KARDEX k "
                                                           "WHERE k.CLIENTE = :TERID ORDER BY k.PERIODO_FACT DESC"),
                                 terid_)
                      : consulta(primeros +
                                     QStringLiteral(" l.PERIODO, l.CANT, l.ANO || l.PERIODO, l.ANO "
                                                    "FROM LECTURA l WHERE l.TERID = :TERID "
                                                    "AND l.ANO || l.PERIODO ") +
                                     (a_.consumoActual ? QStringLiteral("<=") : QStringLiteral("<")) +
                                     QStringLiteral(" :PERIODO ORDER BY 3 DESC, 1 ASC"),
                                 terid_);
    if (q.hasParam(QStringLiteral("PERIODO")))
        q.bind(QStringLiteral("PERIODO"), QString(periodoFact_).remove(QLatin1Char(' ')));
    q.open();
    for (const db::Row& r : q.rows()) {
        const QString periodo = r.at(0).asString().trimmed();
        FacturaCarteraActual::Periodo p{UtilityBill::nombreMes(periodo, corto), r.at(1).asFloat(),
                                        r.at(2).asString().trimmed(), QDate()};
        if (f_.graficoConFecha && !r.at(3).isNull()) p.fecha = QDate(r.at(3).asString().toInt(), periodo.toInt(), 1);
        f_.grafico.push_back(p);
    }
}

std::optional<FacturaCarteraActual> Factura::armar()
{
    if (!ultimoDocumento()) return std::nullopt;
    encabezado();
    lineas();
    const ResumenCartera r = ReceivablesSummary::resumir(terid_, fecha_, a_, otros_);
    totales(r);
    componentesAseo();
    historia();
    grafico();
    for (const QString& c : FacturaCarteraActual::campos())
        if (!f_.valores.contains(c)) f_.valores.insert(c, QString());
    return f_;
}

}  // namespace

QString numeroTexto(double valor)
{
    if (valor == 0) return QStringLiteral("0");
    return QString::number(valor, 'f', 6).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

const QStringList& FacturaCarteraActual::campos()
{
    static const QStringList c = listaCampos();
    return c;
}

QString UtilityBill::nombreMes(const QString& periodo, bool corto)
{
    bool ok = false;
    const int m = periodo.trimmed().toInt(&ok);
    if (!ok || m < 1 || m > 12) return {};
    const QString nombre = nombresPeriodos().at(m);
    return corto ? nombre.left(3) : nombre;
}

std::optional<FacturaCarteraActual> UtilityBill::FacturaCarteraAct(int terid)
{
    const std::optional<AjustesFacturaSP> a = AjustesFacturaSP::leer();
    if (!a) return std::nullopt;
    return Factura(terid, *a).armar();
}

}  // namespace qor
