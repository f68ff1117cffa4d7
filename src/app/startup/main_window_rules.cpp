#include "app/startup/main_window_rules.h"

#include "app/menu/global_m.h"
#include "app/menu/module_menus.h"
#include "app/startup/document_screens.h"
#include "app/startup/login_rules.h"
#include "core/lib/lib_dates.h"
#include "core/services/audit_log.h"
#include "core/services/permissions.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "inventory/api/global_i.h"
#include "invoicing/api/global_f.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "receivables/api/global_car.h"

namespace qor {

namespace {

bool ajuste(const char* clave)
{
    return SettingsStore::LeeVar(QString::fromLatin1(clave)) == QLatin1String("S");
}

bool permiso(const char* codigo)
{
    return Permissions::Permiso(QString::fromLatin1(codigo), false);
}

void mostrar(std::initializer_list<const char*> items, bool visible)
{
    for (const char* i : items) GlobalM().mostrarItem(QString::fromLatin1(i), visible);
}

MenuItem* item(const QString& modulo, const char* nombre)
{
    return menu::findItem(GlobalM().menuDelModulo(modulo), QString::fromLatin1(nombre));
}

// The item of any menu, to relabel it.
void rotular(std::initializer_list<const char*> items, const QString& texto)
{
    for (const char* modulo : {"CONTABILIDAD", "FACTURACION", "INVENTARIO", "CARTERA", "TESORERIA"})
        for (const char* i : items)
            if (MenuItem* m = item(QLatin1String(modulo), i)) m->caption = texto;
}

QString bloqueo(const QString& valor)
{
    return valor.trimmed().isEmpty() ? QStringLiteral("00") : valor.trimmed();
}

// A positive whole number of minutes, or 0.
int minutos(const char* clave)
{
    bool ok = false;
    const int n = SettingsStore::LeeVar(QString::fromLatin1(clave)).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

}  // namespace

GanchosPrincipal& ganchosPrincipal()
{
    static GanchosPrincipal g;
    return g;
}

ReglasPrincipal::TextosPeriodo ReglasPrincipal::ActivarPeriodo()
{
    TGlobalC& g = GlobalC();
    TextosPeriodo t;
    t.periodo = LibDates::MesLetras(g.gperiodo.toInt()).toUpper() + QStringLiteral(" - ") + g.ganofis;
    db::Query suc(DatosCAux().IBCBDActual,
                  QStringLiteral("SELECT NOMSUC, PERBLOQ, PERBLOQINV, PERBLOQFAC, PERBLOQCAR, PERBLOQT FROM SUCURSAL "
                                 "WHERE SUCID = :SUCID"));
    suc.bind(QStringLiteral("SUCID"), g.gsucursal).open();
    t.sucursal = QStringLiteral("SUCURSAL: ") + (suc.eof() ? QString() : suc.field(0).asString());
    g.gperbloq = bloqueo(suc.eof() ? QString() : suc.field(1).asString());
    g.gperBloqInv = bloqueo(suc.eof() ? QString() : suc.field(2).asString());
    g.gperBloqFac = bloqueo(suc.eof() ? QString() : suc.field(3).asString());
    g.gPerBloqCar = bloqueo(suc.eof() ? QString() : suc.field(4).asString());
    g.gPerBloqT = bloqueo(suc.eof() ? QString() : suc.field(5).asString());
    db::Query usu(DatosCAux().IBCBDActual, QStringLiteral("SELECT NOMBRE FROM USUARIOS WHERE USUID = :USUID"));
    bool ok = false;
    const int usuid = g.gusuario.toInt(&ok);
    usu.bind(QStringLiteral("USUID"), ok ? usuid : -1).open();
    t.usuario = QStringLiteral("USUARIO: ") + (usu.eof() ? QString() : usu.field(0).asString());
    return t;
}

void ReglasPrincipal::ajustarMenu(const QString& modulo)
{
    TGlobalC& g = GlobalC();
    TGlobalF& f = GlobalF();
    const TGlobalCar& car = GlobalCar();

    const bool clasDoc = car.gClasDoc == QLatin1String("S");
    mostrar({"Glosas1", "EstadosGlosas1", "RelacindeCobroSalud1"}, clasDoc);
    mostrar({"FijarEntregadeDocumentos1"}, clasDoc && permiso("A28"));
    mostrar({"EstadosDocumento", "EstadosdeDocumento1"}, car.gestadoDoc);
    mostrar({"ReportesServiciosPublicos1", "ReportesServiciosPublicos2", "N53", "ServiciosPblicos1"}, g.gServPub);
    mostrar({"EnviarFacturacionElectronica1"}, ajuste("GMANFACTELEC"));
    g.gFcControl = ajuste("GFCCONTROL");
    mostrar({"InformesPersonalizados1"}, g.gFcControl);
    mostrar({"Informe1"}, f.galmacenadora);
    mostrar({"menrepdiftc", "VenArTallaColor"}, f.gLoteTallaColor);
    mostrar({"mendiftc"}, f.gPreciosLote);
    mostrar({"Giros1"}, ajuste("GMANEJAGIROS"));
    mostrar({"ConceptosParaCertificadosProveedor1", "CertificadodelProveedor1"}, ajuste("GEMPRESA_CI"));
    mostrar({"ReporteSaldodeDevoluciones1"}, ajuste("GCHKDCTOCOSTOS") || ajuste("GCHKDCTOCONSYCF"));
    mostrar({"MCentros", "CentrosdeCosto1", "MenuItem73"}, g.gmancen);
    mostrar({"MAreas", "AreasAdministrativas1", "MenuItem74"}, g.gmanarea);
    // only while the filter left them: a company of another type hides them
    for (const char* nombre : {"FuentesdeRecursos1", "CGNs1", "N9"})
        if (MenuItem* m = item(modulo, nombre); m && m->visible) m->visible = g.gtipoemp == 0;
    mostrar({"Recalcular1"}, false);

    if (SettingsStore::LeeVar(QStringLiteral("GCLASDOC")) == QLatin1String("A")) CambiarInterface(5);
    rotular({"ipodeCREE1", "ipodeCREE2"}, captionTipoCree(g.ganofis));

    const bool facturacion = modulo == QLatin1String("FACTURACION");
    const bool touch = facturacion && ajuste("GFACTOUSCR");
    mostrar({"VentaTouchScreen1"}, touch);
    if (facturacion) {
        f.gFactouscr = touch;
        if (touch && ganchosPrincipal().prepararTouch) ganchosPrincipal().prepararTouch();
    }
}

void ReglasPrincipal::CambiarInterface(int vbandera)
{
    if (vbandera != 5) return;
    rotular({"Zonas1", "MZonas", "MenuItem56", "MenuItem216", "MenuItem147"}, QStringLiteral("Salones"));
    rotular({"ClasificacindeTerceros1", "MCTerceros", "MenuItem57", "MenuItem217", "MenuItem148"}, QStringLiteral("Cursos"));
    rotular({"MenuItem170"}, QStringLiteral("Academico"));
}

QString ReglasPrincipal::captionTipoCree(const QString& anofis)
{
    return anofis.toInt() >= 2017 ? QStringLiteral("Tipo de RENTA") : QStringLiteral("Tipo de CREE");
}

QHash<QString, bool> ReglasPrincipal::botonesBarra(const QString& modulo)
{
    const TGlobalC& g = GlobalC();
    QHash<QString, bool> b;
    for (const char* n : {"TBtnCentros", "TlbCentro", "ToolButton28"}) b.insert(QLatin1String(n), g.gmancen);
    for (const char* n : {"TBtnAreas", "TlbArea", "ToolButton29"}) b.insert(QLatin1String(n), g.gmanarea);
    b.insert(QStringLiteral("ToolBtnTouch"),
             modulo == QLatin1String("FACTURACION") && ajuste("GFACTOUSCR"));
    struct Boton {
        const char* nombre;
        const char* codigo;
    };
    static constexpr Boton kPorPermiso[] = {
        {"tlbPUC", "C01"},        {"tlbTerceros", "C02"},   {"TlbRecurso", "C05"},    {"Tlbbancos", "A01"},
        {"Tlbconceptos", "A02"},  {"ToolButton42", "A03"},  {"TlbDocumentos", "A20"}, {"TlbRecibos", "A21"},
        {"ToolButton41", "A09"},  {"Tlbperiodo", "A10"},    {"Tlbempresas", "A11"},   {"Tlblogin", "A12"},
        {"Tlbcalculadora", "A70"}, {"ToolButton47", "T01"}, {"ToolButton48", "T02"},  {"ToolButton50", "T03"},
        {"ToolButton51", "T20"},  {"ToolButton52", "T21"},  {"ToolButton49", "T09"},  {"ToolButton54", "T10"},
        {"ToolButton55", "T11"},  {"ToolButton56", "T12"},  {"ToolButton58", "T36"},
    };
    for (const Boton& x : kPorPermiso) b.insert(QLatin1String(x.nombre), permiso(x.codigo));
    return b;
}

bool ReglasPrincipal::iniciarSincronizacion()
{
    TGlobalI& i = GlobalI();
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT CAST('NOW' AS TIMESTAMP) FROM RDB$DATABASE"));
    const QDateTime ahora = q.open().field(0).asDateTime();
    i.vFechaInicialSinc = ahora.date();
    i.vHoraInicialSinc = ahora.time().toString(QStringLiteral("HH:mm:ss"));
    return ajuste("GSINCAUTOTABLAS") || ajuste("GSINCAUTOMOVI");
}

int ReglasPrincipal::minutosSincronizacion()
{
    const TGlobalI& i = GlobalI();
    const QDateTime inicio(i.vFechaInicialSinc, QTime::fromString(i.vHoraInicialSinc, QStringLiteral("HH:mm:ss")));
    // the server's clock decides, with the start as a bound value
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT (CAST('NOW' AS TIMESTAMP) - CAST(:INICIO AS TIMESTAMP)) * 1440 FROM RDB$DATABASE"));
    q.bind(QStringLiteral("INICIO"), inicio);
    return int(q.open().field(0).asFloat());
}

ReglasPrincipal::Sincronizacion ReglasPrincipal::sincronizacionDebida(int transcurridos)
{
    Sincronizacion s;
    const int mov = minutos("GHORASCAUTOMOVI");
    const int tab = minutos("GHORASCAUTOTABLAS");
    s.movimientos = ajuste("GSINCAUTOMOVI") && mov > 0 && transcurridos > 0 && transcurridos % mov == 0;
    s.tablas = ajuste("GSINCAUTOTABLAS") && tab > 0 && transcurridos > 0 && transcurridos % tab == 0;
    return s;
}

void ReglasPrincipal::tickSincronizacion()
{
    const Sincronizacion s = sincronizacionDebida(minutosSincronizacion());
    if (!s.debida() || !ui::dialogs().confirm(QStringLiteral("Desea actualizar informacion"))) return;
    const auto& sincroniza = ganchosPrincipal().sincronizaTablas;
    if (!sincroniza) return;
    const QString movimientos = s.movimientos ? QStringLiteral("S") : QStringLiteral("N");
    sincroniza(QStringLiteral("B"), s.tablas, movimientos, QString());
    sincroniza(QStringLiteral("S"), s.tablas, movimientos, QString());
}

void ReglasPrincipal::guardarModulo()
{
    TGlobalC& g = GlobalC();
    if (g.gnomusuario.isEmpty() || !DatosCAux().IBCBDActual.isOpen()) return;
    SettingsStore::GrabaVar(QStringLiteral("GMODULOACTIVO") + g.gnomusuario, g.gmoduloactivo);
}

void ReglasPrincipal::registrarSalida()
{
    TGlobalC& g = GlobalC();
    guardarModulo();
    AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("E/S Sale de Módulo ") + g.gmoduloactivo);
}

bool ReglasPrincipal::cambioDeUsuario(const QString& usuidAnterior, const QString& nombreAnterior, bool* cambiado)
{
    TGlobalC& g = GlobalC();
    if (cambiado) *cambiado = false;
    if (g.gusuario.isEmpty()) {
        g.gsalir = true;
        ui::dialogs().warning(QStringLiteral("No Digitó Usuario.\nEl programa se cerrará."));
        return false;
    }
    const bool administrador = g.gadmin || Permissions::Permiso(QStringLiteral("ADM"), false) ||
                               LoginRules::rolUsuario() == QLatin1String("ADMIN");
    if (!administrador && !LoginRules::ValidaModulo()) {
        g.gsalir = true;
        ui::dialogs().warning(QStringLiteral("El Usuario no Tiene Permiso para Ingresar a la Aplicacion "));
        return false;
    }
    if (g.gusuario == usuidAnterior) return true;
    if (cambiado) *cambiado = true;
    for (const char* m : {"CONTABILIDAD", "FACTURACION", "INVENTARIO", "CARTERA", "TESORERIA"})
        g.formaActiva(QLatin1String(m)).clear();
    g.gasvcontador = 0;
    AuditLog::AddLog(QStringLiteral("000"),
                     QStringLiteral("Cambiar Usuario de ") + nombreAnterior + QStringLiteral(" a ") + g.gnomusuario);
    return true;
}

}  // namespace qor
