#include "app/menu/touch_launcher.h"

#include <algorithm>
#include <cmath>

#include "app/menu/console_command.h"
#include "app/menu/touch_launcher_layout.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor {

namespace {

const QString kCargando = QStringLiteral("Espere por favor, cargando configuracion del Touch ");

bool marcado(const db::Value& v)
{
    return v.asString().trimmed() == QLatin1String("S");
}

}  // namespace

std::vector<PaginaTouch> TouchLauncher::cargarConfiguracionTouch()
{
    menu::TrabajoComando t;
    // each page's position is the number of pages before it; each page-opening button takes
    // the position of the page it names (none when no page has that code)
    t.ejecutar(
        QStringLiteral("UPDATE CONFIGTOUCH C SET C.INDICEACCION = (SELECT COUNT(*) FROM CONFIGTOUCH P "
                       "WHERE P.TIPO = 'DP' AND P.CONFIGTOUCHID < C.CONFIGTOUCHID) WHERE C.TIPO = 'DP'"));
    t.ejecutar(
        QStringLiteral("UPDATE CONFIGTOUCH B SET B.INDICEACCION = (SELECT FIRST 1 P.INDICEACCION FROM CONFIGTOUCH P "
                       "WHERE P.TIPO = 'DP' AND P.CODDISPLAY = B.ACCION ORDER BY P.CONFIGTOUCHID) "
                       "WHERE B.TIPO = 'BT' AND COALESCE(TRIM(B.ACCION), '') <> ''"));

    std::vector<PaginaTouch> paginas;
    db::Query p = t.consulta(QStringLiteral(
        "SELECT CODDISPLAY, DESDISPLAY, ANCHO, ALTO, FILASCOLUM, DISTRIBUCION, COLORFONDO, COLORLETRA, TIPOLETRA, "
        "SIZELETRA, LETRANEGRILLA, LETRAINCLINADA, LETRASUBRAYADA, LETRATACHADA FROM CONFIGTOUCH WHERE TIPO = 'DP' "
        "ORDER BY INDICEACCION"));
    for (p.open(); !p.eof(); p.next()) {
        PaginaTouch pg;
        pg.codigo = p.field(QStringLiteral("CODDISPLAY")).asString().trimmed();
        pg.titulo = p.field(QStringLiteral("DESDISPLAY")).asString();
        pg.ancho = int(std::lround(p.field(QStringLiteral("ANCHO")).asFloat()));
        pg.alto = int(std::lround(p.field(QStringLiteral("ALTO")).asFloat()));
        pg.filascolum = p.field(QStringLiteral("FILASCOLUM")).asInteger();
        pg.horizontal = p.field(QStringLiteral("DISTRIBUCION")).asString().trimmed() == QLatin1String("H");
        pg.colorFondo = p.field(QStringLiteral("COLORFONDO")).asString().trimmed();
        pg.colorLetra = p.field(QStringLiteral("COLORLETRA")).asString().trimmed();
        pg.tipoLetra = p.field(QStringLiteral("TIPOLETRA")).asString().trimmed();
        pg.sizeLetra = p.field(QStringLiteral("SIZELETRA")).asInteger();
        pg.negrilla = marcado(p.field(QStringLiteral("LETRANEGRILLA")));
        pg.inclinada = marcado(p.field(QStringLiteral("LETRAINCLINADA")));
        pg.subrayada = marcado(p.field(QStringLiteral("LETRASUBRAYADA")));
        pg.tachada = marcado(p.field(QStringLiteral("LETRATACHADA")));
        paginas.push_back(pg);
    }

    db::Query b =
        t.consulta(QStringLiteral("SELECT CODDISPLAY, DESDISPLAY, INDICEACCION, ACCION, DISPLAY, IMAGEN "
                                  "FROM CONFIGTOUCH WHERE TIPO = 'BT' ORDER BY CONFIGTOUCHID"));
    for (b.open(); !b.eof(); b.next()) {
        BotonTouch boton;
        boton.codigo = b.field(QStringLiteral("CODDISPLAY")).asString().trimmed();
        boton.titulo = b.field(QStringLiteral("DESDISPLAY")).asString();
        boton.imagen = b.field(QStringLiteral("IMAGEN")).asString().trimmed();
        // a button without a page to open is an article button, whatever position it kept
        const db::Value indice = b.field(QStringLiteral("INDICEACCION"));
        if (!b.field(QStringLiteral("ACCION")).asString().trimmed().isEmpty() && !indice.isNull())
            boton.indiceAccion = indice.asInteger();
        const QString pagina = b.field(QStringLiteral("DISPLAY")).asString().trimmed();
        for (PaginaTouch& pg : paginas)
            if (pg.codigo == pagina) pg.botones.push_back(boton);
    }
    t.commit();
    return paginas;
}

QString TouchLauncher::TouchScreen(bool modo, bool reconstruir, bool abrirPrincipal)
{
    vclose_ = false;
    vclosesc_ = true;
    gmodeTouch = modo;
    if (!gPaginasTouch) {
        ui::dialogs().warning(QStringLiteral("Las pantallas del Touch no están disponibles en esta versión"));
        return {};
    }
    if (!construidas_ || reconstruir) {
        paginas_ = cargarConfiguracionTouch();
        vIndicesForma.clear();
        const int n = int(paginas_.size());
        gPaginasTouch->nuevas(n);
        std::optional<ui::ProgressScope> barra;
        if (reconstruir || !modo) barra.emplace(kCargando + QString::number(n), n);
        for (int i = 0; i < n; ++i) {
            gPaginasTouch->crear(i, paginas_[size_t(i)]);
            if (barra) {
                barra->step();
                ui::progress().setMessage(kCargando + QString::number(std::lround(i * 100.0 / n)) + QLatin1Char('%'));
            }
        }
        construidas_ = true;
    }
    if (abrirPrincipal) {
        const auto principal =
            std::find_if(paginas_.begin(), paginas_.end(), [](const PaginaTouch& p) { return p.principal(); });
        if (principal == paginas_.end())
            ui::dialogs().information(QStringLiteral("debe crear la pantalla principal con codigo 00"));
        else
            abrirPaginaTouch(int(principal - paginas_.begin()));
    }
    db::Query articulo(DatosCAux().IBCBDActual,
                       QStringLiteral("SELECT FIRST 1 MATID FROM SECUENCIAS WHERE SECUENCIA = :SECUENCIA"));
    articulo.bind(QStringLiteral("SECUENCIA"), gsecuentouch).open();
    return articulo.eof() ? QString() : articulo.field(0).asString();
}

bool TouchLauncher::abrirPaginaTouch(int indice)
{
    if (indice < 0 || indice >= int(paginas_.size())) {
        ui::dialogs().information(QStringLiteral("no existe formaulario"));
        return false;
    }
    // a page is on the stack once at most: a path that comes back to an open page stops
    if (std::find(vIndicesForma.begin(), vIndicesForma.end(), indice) != vIndicesForma.end()) {
        ui::dialogs().warning(QStringLiteral("La pantalla ") + paginas_[size_t(indice)].codigo +
                              QStringLiteral(" del Touch ya está abierta"));
        return false;
    }
    vIndicesForma.push_back(indice);
    gPaginasTouch->mostrar(indice);
    return true;
}

void TouchLauncher::BotonClick(const QString& codigo, const std::optional<int>& indiceAccion)
{
    if (codigo.isEmpty()) return;
    const QString antes = gsecuentouch;
    gsecuentouch = touch::agregarCodigo(gsecuentouch, codigo);
    if (indiceAccion) {
        // a page that does not open leaves the path as it was
        if (!abrirPaginaTouch(*indiceAccion)) gsecuentouch = antes;
        return;
    }
    // an article button ends the path
    vclose_ = true;
    vclosesc_ = true;
    absec = false;
    if (gmodeTouch || gsecuentouch.isEmpty()) {
        if (ganchosTouch.articulo)
            ganchosTouch.articulo();
        else
            ui::dialogs().information(QStringLiteral("La venta Touch no está disponible en esta versión"));
    } else {
        gsecuenciaAceptada = false;
        if (ganchosTouch.secuencia)
            gsecuenciaAceptada = ganchosTouch.secuencia();
        else
            ui::dialogs().information(QStringLiteral("La asignación de secuencias no está disponible en esta versión"));
        absec = true;
    }
    gsecuentouch = touch::quitarUltimoCodigo(gsecuentouch);
}

void TouchLauncher::BotonClickReturn()
{
    vclosesc_ = true;
    vclose_ = false;
    if (vIndicesForma.empty()) return;
    const int indice = vIndicesForma.back();
    vIndicesForma.pop_back();
    gPaginasTouch->cerrar(indice);
}

void TouchLauncher::BotonClickClose()
{
    vclose_ = false;
    vclosesc_ = true;
    cerrarFormasIndexadas();
}

void TouchLauncher::BotonClickPrincipal()
{
    // back to the main page: as if every page closed and the main page opened again, but
    // the main page, at the bottom of the stack, stays open instead (a window is never
    // shown twice)
    vclose_ = false;
    vclosesc_ = true;
    if (vIndicesForma.empty()) return;
    std::vector<int> encima(vIndicesForma.begin() + 1, vIndicesForma.end());
    vIndicesForma.resize(1);
    for (int indice : encima) gPaginasTouch->cerrar(indice);
    alCerrarPagina();  // what its closing would have done
}

void TouchLauncher::BotonEscape()
{
    vclosesc_ = false;
    cerrarFormasIndexadas();
}

void TouchLauncher::cerrarFormasIndexadas()
{
    const std::vector<int> abiertas = vIndicesForma;
    vIndicesForma.clear();
    for (int indice : abiertas) gPaginasTouch->cerrar(indice);
}

void TouchLauncher::CloseClick(int indice)
{
    // a page closed from its window frame leaves the stack too
    if (!vIndicesForma.empty() && vIndicesForma.back() == indice) vIndicesForma.pop_back();
    alCerrarPagina();
}

void TouchLauncher::alCerrarPagina()
{
    if (!vclose_) gsecuentouch = touch::quitarUltimoCodigo(gsecuentouch);
    gtouchclose = vclose_;
    gtouchclosesc = vclosesc_;
}

}  // namespace qor
