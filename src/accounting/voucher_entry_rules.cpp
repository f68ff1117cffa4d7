#include "accounting/voucher_entry_rules.h"

#include <cmath>

#include "accounting/voucher_rules.h"
#include "core/lib/lib_rounding.h"

namespace qor::comprobantes {

FechaInicial fechaNuevoComprobante(const QString& periodo, int anoFiscal, const QDate& hoy)
{
    if (periodo == QLatin1String("00")) return {QDate(anoFiscal, 1, 1), false};
    return {hoy, true};
}

QDate fechaAjusteNiif(int anoFiscal)
{
    return QDate(anoFiscal, 12, 31);
}

bool proponeNumero(const QString& tipo, bool modicons)
{
    const QString t = tipo.trimmed();
    return modicons || t == QLatin1String("CC") || t == QLatin1String("NF");
}

// --- Navigators ----------------------------------------------------------------------------

bool usuarioAjeno(const EstadoComprobante& e)
{
    const QString dueno = e.usuarioComprobante.trimmed();
    return e.bloqueoPorUsuario && !dueno.isEmpty() && dueno != e.usuario.trimmed() &&
           e.usuario.trimmed() != QLatin1String("ADMIN") && !e.administrador;
}

namespace {

// The three messages of an action: locked period, posted voucher; the owner rule is shared.
struct Mensajes {
    const char* bloqueado;
    const char* asentado;
};

std::optional<RechazoNavegador> rechazo(AccionNavegador a, const EstadoComprobante& e, const Mensajes& m)
{
    const QString& periodo = a == AccionNavegador::Insertar ? e.periodoTrabajo : e.periodo;
    if (periodoBloqueadoPor(periodo, e.periodoBloqueo)) return RechazoNavegador{QString::fromUtf8(m.bloqueado)};
    if (e.asentado) return RechazoNavegador{QString::fromUtf8(m.asentado)};
    if (usuarioAjeno(e)) return RechazoNavegador{kNoCorrespondeUsuario, true};
    return std::nullopt;
}

}  // namespace

std::optional<RechazoNavegador> rechazoEncabezado(AccionNavegador a, const EstadoComprobante& e)
{
    switch (a) {
    case AccionNavegador::Insertar:
        // a new voucher has neither posting nor owner yet
        if (periodoBloqueadoPor(e.periodoTrabajo, e.periodoBloqueo))
            return RechazoNavegador{QStringLiteral("Periodo bloqueado. No puede insertar comprobantes!!!")};
        return std::nullopt;
    case AccionNavegador::Eliminar:
        return rechazo(a, e, {"Periodo bloqueado. No puede borrar el comprobante!!!",
                              "Comprobante Asentado. No se puede Borrar!!!"});
    case AccionNavegador::Editar:
        break;
    }
    return rechazo(a, e, {"Periodo bloqueado. No puede modificar el comprobante!!!",
                          "Comprobante Asentado. No se puede Modificar!!!"});
}

std::optional<RechazoNavegador> rechazoLinea(AccionNavegador a, const EstadoComprobante& e)
{
    switch (a) {
    case AccionNavegador::Insertar:
        return rechazo(a, e, {"Periodo bloqueado. No se pueden insertar Asientos!!!",
                              "Comprobante Asentado. No se pueden Insertar Asientos!!!"});
    case AccionNavegador::Eliminar:
        return rechazo(a, e, {"Periodo bloqueado. No puede borrar el Asiento!!!",
                              "Comprobante Asentado. No se puede Borrar el Asiento!!!"});
    case AccionNavegador::Editar:
        break;
    }
    return rechazo(a, e, {"Periodo bloqueado. No puede modificar el comprobante!!!",
                          "Comprobante Asentado. No puede Modificar Asiento!!!"});
}

// --- The boxes of a line by its account ----------------------------------------------------

CajasDeValor cajasDeValor(const QString& tipoc, bool comprobanteSoloNiif)
{
    CajasDeValor c;
    const QString t = tipoc.trimmed();
    if (t == QLatin1String("N")) c.local = false;
    if (t == QLatin1String("F")) c.niif = false;
    if (comprobanteSoloNiif) {
        c.local = false;
        c.niif = true;
    }
    return c;
}

bool esRetencion(const QString& rettipo)
{
    static const QStringList tipos{"R", "I", "C", "V", "O", "E"};
    return tipos.contains(rettipo.trimmed());
}

PanelesCuenta panelesCuenta(const QString& rettipo, const QString& codigoCuenta, bool centrosPorLinea, bool centros)
{
    PanelesCuenta p;
    const QString t = rettipo.trimmed();
    p.retencion = esRetencion(t);
    p.porcentajeIva = p.retencion && t == QLatin1String("I");
    p.ica = p.retencion && t == QLatin1String("C");
    p.cree = p.retencion && t == QLatin1String("E");
    p.etiquetaBase = p.porcentajeIva ? QStringLiteral("Vr. IVA") : QStringLiteral("Base");
    p.etiquetaPorcentaje = p.ica ? QStringLiteral("Ica(xM)") : QStringLiteral("% Ret.");
    const QString c = codigoCuenta.trimmed();
    p.centro = centrosPorLinea ||
               (centros && !c.isEmpty() && QStringLiteral("4567").contains(c.at(0)));
    return p;
}

// --- Values of a line ----------------------------------------------------------------------

double valorRetencion(double base, double porcentaje, const QString& rettipo, bool modoControl)
{
    const double divisor = rettipo.trimmed() == QLatin1String("C") ? 1000.0 : 100.0;
    // the product is taken to cents first, so that a binary remainder never moves a half
    const double valor = LibRounding::redondea(base * porcentaje / divisor, 6);
    if (modoControl) return LibRounding::redondea(valor, 2);
    return std::nearbyint(valor);  // the default rounding mode: halves to the even peso
}

bool terceroSinCalculo(const QString& nit, const QString& nitDian, const QString& nitIca)
{
    const QString n = nit.trimmed();
    if (n.isEmpty()) return false;
    return n == nitDian.trimmed() || n == nitIca.trimmed();
}

double baseRetencionIva(double baseIva, double porcentajeIva)
{
    return baseIva * porcentajeIva / 100.0;
}

std::optional<ValorQueCuadra> valorQueCuadra(double diferencia, double valorAnterior, const QString& tipoAnterior)
{
    if (LibRounding::esCero(diferencia)) return std::nullopt;
    const double signo = tipoAnterior.trimmed() == QLatin1String("D") ? 1.0 : -1.0;
    const double a = LibRounding::redondea(-diferencia + valorAnterior * signo, 2);
    return ValorQueCuadra{std::fabs(a), a > 0 ? QStringLiteral("D") : QStringLiteral("C")};
}

}  // namespace qor::comprobantes
