// The item screen's picture (RUTAFOTO), data sheet (RUTAFICHA) and additional data
// handed to the user script "EDIT_ARTADIC".

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <stdexcept>

#include "core/services/script_events.h"
#include "core/services/shell_helpers.h"
#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "items/item_data_sheet.h"
#include "items/screens/item_screen.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

const QString kFiltroFoto = QStringLiteral(
    "Todos (*.jpg *.jpeg *.ddw *.bmp *.png *.xpm *.ico);;JPEG (*.jpeg);;JPG (*.jpg);;Drawing (*.ddw);;"
    "Bitmaps (*.bmp);;PINGs (*.png);;Pixmaps (*.xpm);;Icons (*.ico)");
const QString kFiltroFicha = QStringLiteral(
    "Todos (*.jpg *.jpeg *.ddw *.bmp *.png *.xpm *.ico *.pdf *.doc *.docx *.xls *.xlsx *.txt);;JPG (*.jpeg *.jpg);;"
    "(*.bmp);;PINGs (*.png);;Documentos de Word (*.doc *.docx);;Documentos de Excel (*.xls *.xlsx);;"
    "Documentos texto (*.txt);;Documentos (*.pdf)");

// A path naming ".jpg" or ".jpeg" (either case) goes through the JPEG loader, any other
// through the platform's readers; null for an empty path, a missing file or no picture.
QImage cargarFoto(const QString& ruta)
{
    const QString r = ruta.trimmed();
    if (r.isEmpty() || !QFileInfo(r).isFile()) return {};
    const QString minusculas = r.toLower();
    if (minusculas.contains(QLatin1String(".jpg")) || minusculas.contains(QLatin1String(".jpeg"))) {
        GlobalC().gimgpic.clear();
        try {
            ShellHelpers::cargarjpg(r);
        } catch (const std::runtime_error&) {
            return {};
        }
        const QImage imagen = QImage::fromData(GlobalC().gimgpic, "JPEG");
        GlobalC().gimgpic.clear();
        return imagen;
    }
    return QImageReader(r).read();
}

// The dialog starts at the path's file when there is one, else in the folder given.
QString inicioDialogo(const QString& ruta, const QString& carpeta)
{
    return ruta.trimmed().isEmpty() ? carpeta : QFileInfo(ruta.trimmed()).absoluteFilePath();
}

}  // namespace

void TArticulos::instalarFotoYFicha()
{
    data::Dataset& ds = DatosI().TMaterial;
    auto* carac = static_cast<QFormLayout*>(TabCaracteristicas->layout());
    const auto fila = [&](ui::DBEdit*& e, const char* nombre, const QString& campo, QToolButton*& b,
                          const char* nombreBoton, const QString& ayuda, const QString& titulo) {
        auto* h = new QHBoxLayout;
        e = nuevo<ui::DBEdit>(TabCaracteristicas, nombre);
        e->setField(&ds, campo);
        b = botonPlano(TabCaracteristicas, nombreBoton, QStringLiteral("…"), ayuda);
        h->addWidget(e, 1);
        h->addWidget(b);
        carac->addRow(titulo, h);
        agregarCampoSinFila(e);
    };
    fila(DBRutaFicha, "DBRutaFicha", QStringLiteral("RUTAFICHA"), btnBtnopen, "btnBtnopen",
         QStringLiteral("Abrir Ficha Técnica"), QStringLiteral("Ficha Técnica"));
    fila(DBRutaFoto, "DBRutaFoto", QStringLiteral("RUTAFOTO"), BtnArchivo, "BtnArchivo", QStringLiteral("Buscar Foto"),
         QStringLiteral("Ruta de Foto"));
    auto* foto = new QWidget(TabCaracteristicas);
    auto* pila = new QGridLayout(foto);
    pila->setContentsMargins(0, 0, 0, 0);
    imgfoto = nuevo<QLabel>(foto, "imgfoto");
    imgfoto->setFixedSize(120, 90);
    imgfoto->setScaledContents(true);
    lfoto = nuevo<QPlainTextEdit>(foto, "lfoto");
    lfoto->setPlainText(QStringLiteral("E S P A C I O\nF O T O"));
    lfoto->setEnabled(false);
    lfoto->setFixedSize(120, 90);
    pila->addWidget(imgfoto, 0, 0);
    pila->addWidget(lfoto, 0, 0);
    carac->addRow(QString(), foto);
    BtnDatosAdicionales = botonPlano(PnBarra, "BtnDatosAdicionales", QStringLiteral("+"), QStringLiteral("Datos Adicionales"));
    BtnDatosAdicionales->setText(QStringLiteral("Datos Adicionales..."));
    BtnDatosAdicionales->setToolButtonStyle(Qt::ToolButtonTextOnly);
    filaBarra()->insertWidget(posicionBotones(), BtnDatosAdicionales);

    connect(BtnArchivo, &QToolButton::clicked, this, [this] { seguro([this] { BtnArchivoClick(); }); });
    connect(btnBtnopen, &QToolButton::clicked, this, [this] { seguro([this] { btnBtnopenClick(); }); });
    connect(BtnDatosAdicionales, &QToolButton::clicked, this, [this] { seguro([this] { BtnDatosAdicionalesClick(); }); });
    alSalir(DBRutaFoto, [this] { DBRutaFotoExit(); });
    elegirArchivo = [](const QString& titulo, const QString& inicio, const QString& filtro) -> std::optional<QString> {
        const QString r = QFileDialog::getOpenFileName(nullptr, titulo, inicio, filtro);
        if (r.isEmpty()) return std::nullopt;
        return r;
    };
    DBRutaFotoExit();
}

void TArticulos::BtnArchivoClick()
{
    if (!editando()) return;
    const std::optional<QString> elegido =
        elegirArchivo(QStringLiteral("Abrir Archivo de Foto"), inicioDialogo(DBRutaFoto->text(), QStringLiteral("/")),
                      kFiltroFoto);
    if (elegido) DatosI().TMaterial.field(QStringLiteral("RUTAFOTO")).setValue(*elegido);
    DBRutaFotoExit();
    enfocar(DBRutaFoto);
}

void TArticulos::DBRutaFotoExit()
{
    const QImage imagen = cargarFoto(DBRutaFoto->text());
    if (imagen.isNull()) {
        imgfoto->clear();
        lfoto->show();
    } else {
        imgfoto->setPixmap(QPixmap::fromImage(imagen));
        lfoto->hide();
    }
}

void TArticulos::btnBtnopenClick()
{
    const QString ruta = DBRutaFicha->text().trimmed();
    if (!ruta.isEmpty()) {
        FichaTecnicaArticulo::abrir(ruta);
        return;
    }
    if (!editando()) return;
    const int matid = matidActual();
    const QString carpeta = FichaTecnicaArticulo::carpetaArchivos();
    if (carpeta.isEmpty() || matid == 0) return;
    const std::optional<QString> elegido = elegirArchivo(QStringLiteral(" Documento a Asignar a Articulo"),
                                                         inicioDialogo(ruta, carpeta), kFiltroFicha);
    if (elegido)
        if (const std::optional<QString> copia = FichaTecnicaArticulo::asignar(matid, *elegido))
            DatosI().TMaterial.field(QStringLiteral("RUTAFICHA")).setValue(*copia);
    enfocar(DBRutaFicha);
}

void TArticulos::BtnDatosAdicionalesClick()
{
    const int matid = matidActual();
    if (matid == 0) return;
    GlobalC().gFsPar1 = QString::number(matid);
    if (ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_ARTADIC"))) presionar(data::NavButton::Refresh);
}

}  // namespace qor
