#include "app/menu/custom_menu_items.h"

#include <QDir>
#include <QFile>

#include "core/print/report_loading.h"
#include "core/services/script_events.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/text/win1252.h"

namespace qor {

namespace {

// A caption as the location names it: upper case, without "&", trimmed.
QString comparable(const QString& caption)
{
    return QString(caption).remove(QLatin1Char('&')).trimmed().toUpper();
}

}  // namespace

std::optional<EntradaMenuPersonalizado> leerLineaMenuPersonalizado(const QString& linea)
{
    if (linea.count(QLatin1Char(':')) != 4) return std::nullopt;
    const QStringList campos = linea.split(QLatin1Char(':'));
    EntradaMenuPersonalizado e;
    e.modulo = campos[0].trimmed().toUpper();
    for (const QString& paso : campos[1].split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!paso.trimmed().isEmpty()) e.ruta << paso.trimmed();
    e.sub = campos[2].trimmed().toUpper() == QLatin1String("SUB");
    e.titulo = campos[3];
    e.evento = campos[4].trimmed();
    return e;
}

QString CustomMenuItems::archivoMenuPersonalizado()
{
    return QDir(ReportLoading::carpetaEspecificos()).filePath(QStringLiteral("MENU.txt"));
}

bool& CustomMenuItems::marcaMenuPerso(const QString& modulo)
{
    TGlobalC& g = GlobalC();
    if (modulo == QLatin1String("FACTURACION")) return g.gMenuperfact;
    if (modulo == QLatin1String("INVENTARIO")) return g.gMenuperinv;
    if (modulo == QLatin1String("CARTERA")) return g.gMenupercar;
    if (modulo == QLatin1String("TESORERIA")) return g.gMenupertes;
    return g.gMenuper;
}

void CustomMenuItems::ActivarMenuPerso(std::vector<MenuItem>& menu, const QString& modulo)
{
    QFile archivo(archivoMenuPersonalizado());
    if (!archivo.exists()) return;
    bool& marca = marcaMenuPerso(modulo);
    if (marca) return;
    marca = true;
    if (!archivo.open(QIODevice::ReadOnly)) throw std::runtime_error(archivo.errorString().toStdString());
    const QString texto = text::decodeTextFile(archivo.readAll());
    for (QString linea : texto.split(QLatin1Char('\n'))) {
        if (linea.endsWith(QLatin1Char('\r'))) linea.chop(1);
        const std::optional<EntradaMenuPersonalizado> e = leerLineaMenuPersonalizado(linea);
        if (!e || e->modulo != modulo.toUpper()) continue;
        if (e->sub && e->ruta.isEmpty()) {
            menu.insert(menu.begin(), CrearItemPerso(*e));
            continue;
        }
        MenuPersonalizado(menu, *e);
    }
}

int CustomMenuItems::MenuPersonalizado(std::vector<MenuItem>& items, const EntradaMenuPersonalizado& entrada)
{
    if (entrada.ruta.isEmpty()) return 0;
    const QString buscado = comparable(entrada.ruta.first());
    int creados = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (comparable(items[i].caption) != buscado) {
            // the whole location may begin further down
            creados += MenuPersonalizado(items[i].children, entrada);
            continue;
        }
        if (entrada.ruta.size() > 1) {
            EntradaMenuPersonalizado resto = entrada;
            resto.ruta.removeFirst();
            creados += MenuPersonalizado(items[i].children, resto);
            continue;
        }
        ++creados;
        if (entrada.sub) {
            items[i].children.insert(items[i].children.begin(), CrearItemPerso(entrada));
        } else {
            items.insert(items.begin() + std::ptrdiff_t(i) + 1, CrearItemPerso(entrada));
            ++i;  // the new item is no anchor
        }
    }
    return creados;
}

MenuItem CustomMenuItems::CrearItemPerso(const EntradaMenuPersonalizado& entrada)
{
    MenuItem item;
    item.name = QString::fromLatin1(kPrefijoItemPersonalizado) + QString::number(++GlobalC().gMenuPersoCreados);
    item.caption = entrada.titulo;
    item.helpKeyword = entrada.evento;
    return item;
}

void CustomMenuItems::AccionMenuPerso(const MenuItem& item)
{
    if (!item.helpKeyword.isEmpty()) ScriptEvents::EjecutarEvento(item.helpKeyword);
}

}  // namespace qor
