#include "app/menu/screens/touch_pages.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QToolButton>
#include <memory>

#include "app/menu/touch_launcher.h"
#include "app/menu/touch_launcher_layout.h"

namespace qor {

namespace {

// The windows of the pages, one per page of the configuration, rebuilt as a set.
class QtPaginasTouch : public PaginasTouch {
public:
    void nuevas(int cantidad) override
    {
        paginas_.clear();
        paginas_.resize(size_t(std::max(cantidad, 0)));
    }
    void crear(int indice, const PaginaTouch& pagina) override
    {
        paginas_.at(size_t(indice)) = std::make_unique<TPaginaTouch>(indice, pagina, true);
    }
    void mostrar(int indice) override { paginas_.at(size_t(indice))->exec(); }
    void cerrar(int indice) override { paginas_.at(size_t(indice))->close(); }

private:
    std::vector<std::unique_ptr<TPaginaTouch>> paginas_;
};

}  // namespace

QColor colorTouch(const QString& nombre, const QColor& porDefecto)
{
    static const QHash<QString, QColor> nombres{
        {QStringLiteral("CLBLACK"), QColor(0, 0, 0)},
        {QStringLiteral("CLMAROON"), QColor(128, 0, 0)},
        {QStringLiteral("CLGREEN"), QColor(0, 128, 0)},
        {QStringLiteral("CLOLIVE"), QColor(128, 128, 0)},
        {QStringLiteral("CLNAVY"), QColor(0, 0, 128)},
        {QStringLiteral("CLPURPLE"), QColor(128, 0, 128)},
        {QStringLiteral("CLTEAL"), QColor(0, 128, 128)},
        {QStringLiteral("CLGRAY"), QColor(128, 128, 128)},
        {QStringLiteral("CLSILVER"), QColor(192, 192, 192)},
        {QStringLiteral("CLRED"), QColor(255, 0, 0)},
        {QStringLiteral("CLLIME"), QColor(0, 255, 0)},
        {QStringLiteral("CLYELLOW"), QColor(255, 255, 0)},
        {QStringLiteral("CLBLUE"), QColor(0, 0, 255)},
        {QStringLiteral("CLFUCHSIA"), QColor(255, 0, 255)},
        {QStringLiteral("CLAQUA"), QColor(0, 255, 255)},
        {QStringLiteral("CLWHITE"), QColor(255, 255, 255)},
        {QStringLiteral("CLMONEYGREEN"), QColor(192, 220, 192)},
        {QStringLiteral("CLSKYBLUE"), QColor(166, 202, 240)},
        {QStringLiteral("CLCREAM"), QColor(255, 251, 240)},
        {QStringLiteral("CLMEDGRAY"), QColor(160, 160, 164)},
        {QStringLiteral("CLLTGRAY"), QColor(192, 192, 192)},
        {QStringLiteral("CLDKGRAY"), QColor(128, 128, 128)},
    };
    const QString t = nombre.trimmed().toUpper();
    if (const auto it = nombres.constFind(t); it != nombres.cend()) return *it;
    // a number: decimal, or hexadecimal after "$" or "0x"; its bytes are blue, green, red
    bool ok = false;
    qlonglong n = 0;
    if (t.startsWith(QLatin1Char('$')))
        n = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0X")))
        n = t.mid(2).toLongLong(&ok, 16);
    else
        n = t.toLongLong(&ok, 10);
    if (!ok || n < 0) return porDefecto;
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

TPaginaTouch::TPaginaTouch(int indice, const PaginaTouch& pagina, bool activa, QWidget* parent)
    : QDialog(parent), indice_(indice), activa_(activa)
{
    setObjectName(QStringLiteral("TPaginaTouch") + pagina.codigo);
    setWindowTitle(pagina.titulo);
    setProperty("codigo", pagina.codigo);  // the page's code, not shown
    // an active page closes only by its buttons; a preview keeps its system menu
    Qt::WindowFlags marco = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!activa) marco |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(marco);
    setFixedSize(std::max(pagina.ancho, 1), std::max(pagina.alto, 1));

    const QColor fondo =
        colorTouch(pagina.colorFondo.isEmpty() ? QStringLiteral("clWhite") : pagina.colorFondo, Qt::white);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, fondo);
    setPalette(paleta);
    setAutoFillBackground(true);

    QFont letra(pagina.tipoLetra.isEmpty() ? QStringLiteral("Arial") : pagina.tipoLetra, std::max(pagina.sizeLetra, 8));
    letra.setBold(pagina.negrilla);
    letra.setItalic(pagina.inclinada);
    letra.setUnderline(pagina.subrayada);
    letra.setStrikeOut(pagina.tachada);
    const QColor colorLetra =
        colorTouch(pagina.colorLetra.isEmpty() ? QStringLiteral("clBlack") : pagina.colorLetra, Qt::black);

    const int n = int(pagina.botones.size());
    const int casillas = touch::casillas(n);
    const int lineas = touch::lineas(casillas, pagina.filascolum);
    const std::vector<QRect> lugares = touch::posiciones(
        casillas, lineas, touch::tamanoBoton(pagina.ancho, pagina.alto, lineas, pagina.filascolum, pagina.horizontal),
        pagina.horizontal);

    for (int i = 0; i < n; ++i) {
        const BotonTouch& b = pagina.botones[size_t(i)];
        QToolButton* boton = crearBoton(b.titulo, lugares[size_t(i)], letra, colorLetra, fondo);
        boton->setObjectName(QStringLiteral("boton") + b.codigo);
        boton->setProperty("codigo", b.codigo);
        if (b.indiceAccion) boton->setProperty("indiceAccion", *b.indiceAccion);
        if (!b.imagen.isEmpty() && QFileInfo::exists(b.imagen)) {
            const QPixmap imagen(b.imagen);
            boton->setIcon(QIcon(imagen));
            boton->setIconSize(imagen.size());
            boton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
        if (activa)
            connect(boton, &QToolButton::clicked, this,
                    [codigo = b.codigo, accion = b.indiceAccion] { TouchLauncher::get().BotonClick(codigo, accion); });
    }

    // the navigation buttons follow the page's buttons (a page without any leaves its first
    // slot empty)
    struct Navegacion {
        const char* titulo;
        const char* color;
        const char* pista;
        void (TouchLauncher::*accion)();
    };
    static const Navegacion todas[] = {{"Retornar", "clBlue", "retorna", &TouchLauncher::BotonClickReturn},
                                       {"Principal", "clGreen", "Forma Inicial", &TouchLauncher::BotonClickPrincipal},
                                       {"Salir", "clRed", "salir", &TouchLauncher::BotonClickClose}};
    QFont arial(QStringLiteral("Arial"), 14);
    arial.setBold(true);
    int casilla = std::max(n, 1);
    for (const Navegacion& nav : todas) {
        if (pagina.principal() && nav.accion != &TouchLauncher::BotonClickClose) continue;
        QToolButton* boton = crearBoton(QString::fromLatin1(nav.titulo), lugares[size_t(casilla++)], arial,
                                        colorTouch(QString::fromLatin1(nav.color), Qt::black), fondo);
        boton->setObjectName(QStringLiteral("boton") + QString::fromLatin1(nav.titulo));
        boton->setProperty("pista", QString::fromLatin1(nav.pista));
        if (activa)
            connect(boton, &QToolButton::clicked, this, [accion = nav.accion] { (TouchLauncher::get().*accion)(); });
    }
}

QToolButton* TPaginaTouch::crearBoton(const QString& titulo, const QRect& lugar, const QFont& letra,
                                      const QColor& colorLetra, const QColor& fondo)
{
    auto* boton = new QToolButton(this);
    boton->setText(titulo);
    boton->setGeometry(lugar);
    boton->setFont(letra);
    boton->setAutoRaise(false);
    boton->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; background-color: %2; }").arg(colorLetra.name(), fondo.name()));
    boton->setFocusPolicy(Qt::StrongFocus);
    boton->show();
    botones_.push_back(boton);
    return boton;
}

void TPaginaTouch::closeEvent(QCloseEvent* e)
{
    if (activa_) TouchLauncher::get().CloseClick(indice_);
    QDialog::closeEvent(e);
}

void TPaginaTouch::keyPressEvent(QKeyEvent* e)
{
    if (activa_ && e->key() == Qt::Key_Escape) {
        TouchLauncher::get().BotonEscape();
        return;
    }
    QDialog::keyPressEvent(e);
}

void instalarPaginasTouch()
{
    TouchLauncher::get().gPaginasTouch = std::make_shared<QtPaginasTouch>();
}

}  // namespace qor
