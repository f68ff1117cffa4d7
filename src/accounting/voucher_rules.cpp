#include "accounting/voucher_rules.h"

#include <QDateTime>
#include <algorithm>

#include "accounting/account_centre_list.h"
#include "accounting/account_codes.h"
#include "core/lib/lib_rounding.h"
#include "core/lib/period_names.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"

namespace qor::comprobantes {

namespace {

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

QString buscar(const QString& valor, const char* tabla, const char* columna, const char* devuelta)
{
    return RecordWriter::Lockup(valor.trimmed(), QString::fromLatin1(tabla), QString::fromLatin1(columna),
                                QString::fromLatin1(devuelta));
}

Rechazo rechazo(const QString& mensaje, const char* control)
{
    return {mensaje, QString::fromLatin1(control)};
}

// An optional concept: NULL for an empty box, its key, or the refusal when the code is unknown.
std::variant<Rechazo, db::Value> opcional(const QString& codigo, const char* tabla, const char* columna,
                                          const char* llave, const QString& mensaje, const char* control)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty()) return db::Value();
    const QString id = buscar(c, tabla, columna, llave);
    if (id.isEmpty()) return rechazo(mensaje, control);
    return db::Value(id.toInt());
}

struct Cuenta {
    int pucid = 0;
    QString codigo;
    bool inactiva = false;
    QString tipoc;
    QString centros;
    QString areaCodigo;  // the code of the account's own area (PLANCUENTASSELF), empty when none
    int areaId = 0;
};

std::optional<Cuenta> cuentaPorCodigo(const QString& codigo)
{
    db::Query q(empresa(), QStringLiteral("SELECT P.PUCID, P.CODIGO, P.INACTIVA, P.TIPOC, P.CENTROS, A.CODAREAD, A.AREADID "
                                          "FROM PLANCUENTAS P LEFT JOIN PLANCUENTASSELF S ON S.PUCID = P.PUCID "
                                          "LEFT JOIN AREAD A ON A.AREADID = S.AREADID WHERE P.CODIGO = :CODIGO"));
    q.bind(QStringLiteral("CODIGO"), codigo).open();
    if (q.eof()) return std::nullopt;
    Cuenta c;
    c.pucid = q.field(0).asInteger();
    c.codigo = q.field(1).asString().trimmed();
    c.inactiva = q.field(2).asString().trimmed() == QLatin1String("S");
    c.tipoc = q.field(3).asString().trimmed();
    c.centros = q.field(4).asString();
    c.areaCodigo = q.field(5).asString().trimmed();
    c.areaId = q.field(6).asInteger();
    return c;
}

}  // namespace

bool periodoBloqueado(const QString& periodo)
{
    return periodoBloqueadoPor(periodo, GlobalC().gperbloq);
}

bool periodoBloqueadoPor(const QString& periodo, const QString& bloqueo)
{
    // a two-digit period as a number, -1 when it is not one
    const auto numero = [](const QString& p) {
        bool ok = false;
        const int n = p.trimmed().toInt(&ok);
        return ok ? n : -1;
    };
    return numero(periodo) < std::max(numero(bloqueo), 0);
}

std::optional<QString> escrituraNegada(bool asentado, const QString& periodo, const QDate& fecha, Escritura e)
{
    const bool borra = e == Escritura::Eliminar;
    if (asentado)
        return QStringLiteral("El Comprobante está Asentado. Debe Reversarlo antes de ") +
               (borra ? QStringLiteral("Eliminarlo.") : QStringLiteral("Modificarlo."));
    if (periodoBloqueado(periodo))
        return QStringLiteral("Periodo bloqueado. No puede %1 el comprobante!!!")
            .arg(borra ? QStringLiteral("eliminar") : QStringLiteral("grabar"));
    if (fecha.isValid() && fecha.year() != GlobalC().ganofis.trimmed().toInt())
        return QStringLiteral("Fecha no Corresponde al Año Fiscal de la Empresa");
    return std::nullopt;
}

QString periodoDeComprobante(const QString& tipo, const QDate& fecha, const QString& actual)
{
    if (tipo.trimmed() == QLatin1String("NF")) return QStringLiteral("12");
    const QString mes = periodoDePosicion(fecha.month());
    if (actual == QLatin1String("00") && mes == QLatin1String("01")) return actual;
    if (actual == QLatin1String("13") && mes == QLatin1String("12")) return actual;
    return mes;
}

std::variant<Rechazo, EncabezadoValido> validarEncabezado(const Encabezado& e)
{
    TGlobalC& g = GlobalC();
    const QString tipo = e.tipo.trimmed();
    const QString prefijo = e.prefijo.trimmed();
    if (tipo.isEmpty()) return rechazo(QStringLiteral("Debe asignar Tipo de Comprobante"), "EdCodComp");
    if (prefijo.isEmpty()) return rechazo(QStringLiteral("Debe asignar un Prefijo al Comprobante"), "EdCodPrefijo");
    if (!g.gPrefPerSist.isEmpty() && !Permissions::prefijoPermitidoSistema(prefijo))
        return rechazo(QStringLiteral("Prefijo No permitido Para el usuario por el Sistema"), "EdCodPrefijo");
    if (e.numero.trimmed().isEmpty()) return rechazo(QStringLiteral("Debe asignar un Número al Comprobante"), "EdCampo1");
    if (!e.fecha.isValid()) return rechazo(QStringLiteral("Debe asignar una Fecha al Comprobante"), "EdFecha");
    if (e.area.trimmed().isEmpty()) return rechazo(QStringLiteral("Debe asignar Area Administrativa"), "EdAread");

    EncabezadoValido v;
    v.obs = e.obs.trimmed();
    v.fecha = e.fecha;
    const int ano = g.ganofis.trimmed().toInt();
    if (tipo == QLatin1String("NF") && v.fecha != QDate(ano, 12, 31)) {
        v.avisoNiif = QStringLiteral("El Comprobante es un Ajuste NIIF, debe tener Fecha de 31/12/") + g.ganofis.trimmed() +
                      QStringLiteral(". Se cambiara la Fecha.");
        v.fecha = QDate(ano, 12, 31);
    }
    if (e.nuevo) {
        QString esperado = g.gperiodo;
        if (esperado == QLatin1String("00")) esperado = QStringLiteral("01");
        else if (esperado == QLatin1String("13")) esperado = QStringLiteral("12");
        if (tipo == QLatin1String("NF")) esperado = QStringLiteral("12");
        if (periodoDePosicion(v.fecha.month()) != esperado || v.fecha.year() != ano)
            return rechazo(QStringLiteral("Fecha no Corresponde al Periodo Actual"), "EdFecha");
    }
    if (v.fecha.year() != ano) return rechazo(QStringLiteral("Fecha no Corresponde al Año Fiscal de la Empresa"), "EdFecha");
    if (buscar(tipo, "TIPOCOMPR", "CODCOMP", "CODCOMP").isEmpty())
        return rechazo(QStringLiteral("Tipo de Comprobante NO ES VALIDO!!!"), "EdCodComp");
    if (buscar(prefijo, "PREFIJO", "CODPREFIJO", "CODPREFIJO").isEmpty())
        return rechazo(QStringLiteral("Prefijo de Comprobante NO ES VALIDO!!!"), "EdCodPrefijo");
    const QString area = buscar(e.area, "AREAD", "CODAREAD", "AREADID");
    if (area.isEmpty()) return rechazo(QStringLiteral("Areas Administrativa NO EXISTE!!!"), "EdAread");
    v.areadid = area.toInt();
    v.periodo = periodoDeComprobante(tipo, v.fecha, g.gperiodo);
    if (const std::optional<QString> r = escrituraNegada(false, v.periodo, v.fecha, Escritura::Grabar))
        return Rechazo{*r, QStringLiteral("EdFecha")};
    return v;
}

std::variant<Rechazo, LineaValida> validarLinea(const Linea& l)
{
    TGlobalC& g = GlobalC();
    const QString codigo = l.cuenta.trimmed();
    if (codigo.isEmpty()) return rechazo(QStringLiteral("Debe asignar una Cuenta al Asiento"), "EdCodCta");
    if (!cuentas::esAuxiliar(codigo)) return rechazo(QStringLiteral("la Cuenta del Asiento no es Auxiliar"), "EdCodCta");
    const std::optional<Cuenta> cuenta = cuentaPorCodigo(codigo);
    // an unknown code has no book type to check: it is refused below, as unknown
    if (cuenta) {
        if (cuenta->inactiva) return rechazo(QStringLiteral("la Cuenta del Asiento esta Inacitva"), "EdCodCta");
        if (cuenta->tipoc == QLatin1String("F")) {
            if (LibRounding::comparaMontos(l.valorNiif, 0) > 0)
                return rechazo(QStringLiteral("Cuenta solo Fiscal"), "EdValorNIIF");
        } else if (cuenta->tipoc != QLatin1String("A")) {
            if (LibRounding::comparaMontos(l.valor, 0) > 0) return rechazo(QStringLiteral("Cuenta solo NIIF"), "EdValor");
        }
    }
    const QString lado = l.tipocd.trimmed().toUpper();
    if (lado != QLatin1String("D") && lado != QLatin1String("C"))
        return rechazo(QStringLiteral("El Asiento debe ser Débito (D) o Crédito (C)"), "EdValor");
    const QString nit = l.nit.trimmed();
    if (l.conRetencion && nit != SettingsStore::LeeVar(QStringLiteral("GNITDIAN")).trimmed() &&
        nit != SettingsStore::LeeVar(QStringLiteral("GNITICA") + QString::number(g.gsucursal)).trimmed()) {
        if (l.base.trimmed().isEmpty()) return rechazo(QStringLiteral("Debe Digitar la Base de la Retención"), "EdBase");
        if (l.porcentaje.trimmed().isEmpty())
            return rechazo(QStringLiteral("Debe Digitar Porcentaje de Retención"), "EdPorRete");
        if (l.conPorcentajeIva && l.porcentajeIva.trimmed().isEmpty())
            return rechazo(QStringLiteral("Debe Digitar Porcentaje de IVA"), "EdPorIva");
    }
    if (nit.isEmpty()) return rechazo(QStringLiteral("Debe asignar un Tercero al Asiento"), "EdNitTer");
    const QString centro = l.centro.trimmed();
    if (g.gmancen) {
        if (centro.isEmpty()) return rechazo(QStringLiteral("Debe asignar Centro de Costo al Asiento"), "EdCC");
        const QChar clase = codigo.at(0);
        if (cuenta && clase >= QLatin1Char('4') && clase <= QLatin1Char('7') && !centroPermitido(cuenta->centros, centro))
            return rechazo(QStringLiteral("Centro de costo ") + centro + QStringLiteral(" no válido para la cuenta ") + codigo,
                           "EdCC");
    }

    LineaValida v;
    v.obs = l.obs.trimmed();
    if (!cuenta) return rechazo(QStringLiteral("Código Contable NO EXISTE!!!"), "EdCodCta");
    v.codigoCuenta = cuenta->codigo;
    v.pucid = cuenta->pucid;
    if (LibRounding::comparaMontos(l.valorNiif, 0) < 0)
        return rechazo(QStringLiteral("El Valor no puede ser negativo!!!"), "EdValorNIIF");

    if (g.gAreaAdmMulNivel) {
        const QString area = l.area.trimmed();
        if (area.isEmpty()) return rechazo(QStringLiteral("Debe asignar Area Administrativa al Asiento"), "EdAreAdm");
        const QString id = buscar(area, "AREAD", "CODAREAD", "AREADID");
        if (id.isEmpty()) return rechazo(QStringLiteral("Areas Administrativa NO EXISTE!!!"), "EdAreAdm");
        if (!area.startsWith(cuenta->areaCodigo))
            return rechazo(QStringLiteral("Area Administrativa No permitida para esta Cuenta "), "EdAreAdm");
        v.areadid = id.toInt();
    } else {
        v.areadid = l.areaEncabezado;
        if (g.gmanarea && cuenta->areaId != 0 && cuenta->areaId != l.areaEncabezado) {
            const QString codigoArea = buscar(QString::number(l.areaEncabezado), "AREAD", "AREADID", "CODAREAD");
            return rechazo(QStringLiteral("El Area Administrativa ") + codigoArea.trimmed() +
                               QStringLiteral(" no se permite para la Cuenta ") + codigo,
                           "EdCodCta");
        }
    }

    const QString fuente = buscar(l.fuente, "FUENTEREC", "FUENCODIGO", "FUENTERECID");
    if (fuente.isEmpty()) return rechazo(QStringLiteral("Fuente de Recurso NO EXISTE!!!"), "EdRecurso");
    v.fuenterecid = fuente.toInt();
    const QString tercero = buscar(nit, "TERCEROS", "NIT", "TERID");
    if (tercero.isEmpty()) return rechazo(QStringLiteral("Tercero NO EXISTE!!!"), "EdNitTer");
    v.terid = tercero.toInt();
    if (g.gmancen) {
        const QString cen = buscar(centro, "CENTROS", "NRO", "CENID");
        if (cen.isEmpty()) return rechazo(QStringLiteral("Centro de Costo NO EXISTE!!!"), "EdCC");
        v.cenid = cen.toInt();
    }

    const struct {
        const QString& codigo;
        const char *tabla, *columna, *llave;
        const char* mensaje;
        const char* control;
        db::Value LineaValida::*destino;
    } opcionales[] = {
        {l.ica, "TIPOICA2", "CODICA", "TIPOICA2ID", "Código Retención de I.C.A NO EXISTE!!!", "EdTipIca", &LineaValida::tipoica2id},
        {l.cree, "TIPOCREE", "CODCREE", "TIPOCREEID", "Código Retención de CREE NO EXISTE!!!", "EdTipCree",
         &LineaValida::tipocreeid},
        {l.conceptoCree, "CONCDIAN", "CODIGO", "CONCDIANID", "Concepto DIAN CREE NO EXISTE!!!", "edtConcD",
         &LineaValida::condcree},
        {l.actividad, "ACTPROD", "CODIGO", "ACTPRODID", "Actividad NO EXISTE!!!", "EdActProd", &LineaValida::actprodid},
    };
    for (const auto& o : opcionales) {
        auto r = opcional(o.codigo, o.tabla, o.columna, o.llave, QString::fromUtf8(o.mensaje), o.control);
        if (auto* x = std::get_if<Rechazo>(&r)) return *x;
        v.*o.destino = std::get<db::Value>(r);
    }
    const struct {
        const QString& texto;
        const char* mensaje;
        const char* control;
        db::Value LineaValida::*destino;
    } numeros[] = {
        {l.ivaGasto, "El IVA del gasto debe ser un número", "EdIva", &LineaValida::ivaexo},
        {l.baseGasto, "La Base del Gasto debe ser un número", "DBBaseGasto", &LineaValida::baseGasto},
        {l.baseIva, "La Base del IVA debe ser un número", "DBBASEIVA", &LineaValida::baseIva},
    };
    for (const auto& n : numeros) {
        const QString texto = n.texto.trimmed();
        if (texto.isEmpty()) continue;
        bool ok = false;
        const double valor = texto.toDouble(&ok);
        if (!ok) return rechazo(QString::fromUtf8(n.mensaje), n.control);
        v.*n.destino = valor;
    }
    if (const QString fecha = l.fechaComp.trimmed(); !fecha.isEmpty()) {
        const QDate d = QDate::fromString(fecha, QStringLiteral("d/M/yyyy"));
        if (!d.isValid()) return rechazo(QStringLiteral("'%1' no es una fecha válida").arg(fecha), "EdFechaComp");
        v.fechaComp = QDateTime(d, QTime(0, 0));
    }
    v.compReten = l.compReten.trimmed().left(25);
    auto concepto = opcional(l.conceptoIva, "CONCDIAN", "CODIGO", "CONCDIANID", QStringLiteral("Concepto DIAN IVA NO EXISTE!!!"),
                             "EdConcdian");
    if (auto* x = std::get_if<Rechazo>(&concepto)) return *x;
    v.concdianid = std::get<db::Value>(concepto);
    v.bsiniva = l.sinIva ? QStringLiteral("S") : QStringLiteral("N");
    return v;
}

LineaQueCuadra lineaQueCuadra(double diferencia, double diferenciaNiif)
{
    LineaQueCuadra l;
    l.valor = std::abs(diferencia);
    l.valorNiif = std::abs(diferenciaNiif);
    const double lado = LibRounding::esCero(diferencia) ? diferenciaNiif : diferencia;
    l.tipocd = LibRounding::comparaMontos(lado, 0) > 0 ? QStringLiteral("C") : QStringLiteral("D");
    return l;
}

std::optional<Rechazo> validarNota(const QString& nronota, const db::Value& propia)
{
    const QString numero = nronota.trimmed();
    if (numero.isEmpty()) return rechazo(QStringLiteral("Debe asignar el Número de la Nota Interna"), "EdCampo1");
    db::Query q(empresa(), QStringLiteral("SELECT COUNT(*) FROM MOVINOTA WHERE TRIM(NRONOTA) = :NRONOTA "
                                          "AND MOVINOTAID IS DISTINCT FROM :PROPIA"));
    q.bind(QStringLiteral("NRONOTA"), numero).bind(QStringLiteral("PROPIA"), propia).open();
    if (q.field(0).asLargeInt() > 0) return rechazo(QStringLiteral("El Número de la Nota Interna ya Existe"), "EdCampo1");
    return std::nullopt;
}

}  // namespace qor::comprobantes
