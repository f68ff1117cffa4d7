#pragma once
// The touch-screen launcher: the touch configuration of the company (CONFIGTOUCH) turned
// into pages of buttons through which a cashier picks an article by touching a path of
// buttons. A page row ("DP") describes a page; button rows ("BT") its buttons, each either
// opening another page (pushed on a stack of modal pages) or ending the path (an article
// button). The codes of the buttons touched form the sequence, which SECUENCIAS maps to an
// article. The touch sale opens the main page "00" to pick an article; the touch
// configuration screens use the pages to assign sequences.
//
// The rules live here; the page windows are the screens' (PaginasTouch, installed at
// start-up), and the article and sequence forms are the touch sale's (its hooks).

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/single_instance.h"

namespace qor {

struct BotonTouch {
    QString codigo;                   // CODDISPLAY: the element of a sequence
    QString titulo;                   // DESDISPLAY
    QString imagen;                   // a bitmap file shown on the button
    std::optional<int> indiceAccion;  // the page it opens; none for an article button
};

struct PaginaTouch {
    QString codigo;  // "00" is the main page
    QString titulo;
    int ancho = 0;
    int alto = 0;
    int filascolum = 0;
    bool horizontal = false;  // DISTRIBUCION "H"
    QString colorFondo;       // colour names of the configuration ("clWhite") or numbers
    QString colorLetra;
    QString tipoLetra;
    int sizeLetra = 8;
    bool negrilla = false, inclinada = false, subrayada = false, tachada = false;
    std::vector<BotonTouch> botones;

    bool principal() const { return codigo == QLatin1String("00"); }
};

// The page windows, built by the screens.
class PaginasTouch {
public:
    virtual ~PaginasTouch() = default;
    // A new set of pages is about to be built (the old ones are dropped).
    virtual void nuevas(int cantidad) = 0;
    // Builds the page at its position, its buttons active.
    virtual void crear(int indice, const PaginaTouch& pagina) = 0;
    // Shows the page modally; returns when it has closed.
    virtual void mostrar(int indice) = 0;
    // Closes the page (its closing reaches TouchLauncher::CloseClick).
    virtual void cerrar(int indice) = 0;
};

// What the touch sale installs: its article form (TArtTouch) and its sequence-assignment
// form (TSecuencia), each shown modally; the second answers whether it was accepted.
struct GanchosTouch {
    std::function<void()> articulo;
    std::function<bool()> secuencia;
};

class TouchLauncher : public SingleInstance<TouchLauncher> {
public:
    QString gsecuentouch;            // the current sequence
    bool gmodeTouch = true;          // true selling, false assigning sequences
    std::vector<int> vIndicesForma;  // the stack of open pages (their positions)
    bool gtouchclose = false;        // published when a page closes
    bool gtouchclosesc = false;
    bool absec = false;               // an article button led to the sequence-assignment form
    bool gsecuenciaAceptada = false;  // that form was accepted (TSecuencia.clickaceptar)

    std::shared_ptr<PaginasTouch> gPaginasTouch;
    GanchosTouch ganchosTouch;

    int vcanFormasAbi() const { return int(vIndicesForma.size()); }
    const std::vector<PaginaTouch>& paginasTouch() const { return paginas_; }

    // Builds the pages when there are none or when asked (renumbering the configuration
    // first), opens the main page when asked and returns when the last page has closed;
    // the MATID of the current sequence, or empty.
    QString TouchScreen(bool modo, bool reconstruir, bool abrirPrincipal);
    // Reads the configuration: positions renumbered, pages and their buttons.
    std::vector<PaginaTouch> cargarConfiguracionTouch();

    // The handlers of the pages.
    void BotonClick(const QString& codigo, const std::optional<int>& indiceAccion);
    void BotonClickReturn();
    void BotonClickPrincipal();
    void BotonClickClose();
    void BotonEscape();
    void CloseClick(int indice);
    void cerrarFormasIndexadas();
    // Pushes the page and shows it; false (after its message) when there is no such page or
    // it is open already (the stack holds each page once at most).
    bool abrirPaginaTouch(int indice);

private:
    // A page closed without an article chosen takes its code off the sequence; the caller
    // learns how the pages closed.
    void alCerrarPagina();

    std::vector<PaginaTouch> paginas_;
    bool construidas_ = false;
    bool vclose_ = false;   // an article button was touched
    bool vclosesc_ = true;  // the pages close by a button, not by Escape
};

}  // namespace qor
