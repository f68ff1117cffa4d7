#include "accounting/screens/image_gallery_screen.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "accounting/datos_c.h"
#include "accounting/image_files.h"
#include "platform/data/dataset.h"
#include "platform/paths/program_folder.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

using data::DatasetState;
using data::NavButton;

namespace {

data::Dataset& imagen()
{
    return DatosC().TImagen;
}

bool editando(const data::Dataset& ds)
{
    return ds.active() && (ds.state() == DatasetState::Edit || ds.state() == DatasetState::Insert);
}

}  // namespace

TImagenes::TImagenes(QWidget* parent) : TfrmMaestra(parent)
{
    setObjectName(QStringLiteral("TImagenes"));
    setWindowTitle(QStringLiteral("Galeria Imagenes"));
    setFixedSize(760, 520);
    data::Dataset& ds = imagen();
    EdCampo1->setReadOnly(true);  // the key the database gives

    DBTitulo = nuevo<ui::DBEdit>(pnFicha, "DBTitulo");
    DBTitulo->setField(&ds, QStringLiteral("NOMBRE"));
    DBTitulo->setToolTip(QStringLiteral("Nombre de la Imagen"));
    enMayusculas(DBTitulo);
    agregarCampo(QStringLiteral("Título"), DBTitulo);
    DBDescripcion = nuevo<ui::DBMemo>(pnFicha, "DBDescripcion");
    DBDescripcion->setField(&ds, QStringLiteral("OBSERVA"));
    DBDescripcion->setMaximumHeight(80);
    agregarCampo(QStringLiteral("Descripción"), DBDescripcion);
    auto* forma = static_cast<QFormLayout*>(pnFicha->layout());
    lbFecha = etiqueta(pnFicha, "lbFecha", {});
    forma->addRow(QStringLiteral("Fecha"), lbFecha);
    DBExtension = nuevo<ui::DBEdit>(pnFicha, "DBExtension");
    DBExtension->setField(&ds, QStringLiteral("EXTENSION"));
    DBExtension->setReadOnly(true);
    forma->addRow(QStringLiteral("Extensión"), DBExtension);
    panelImagen = nuevo<QFrame>(pnFicha, "panelImagen");
    panelImagen->setFrameShape(QFrame::StyledPanel);
    panelImagen->setMinimumHeight(220);
    panelImagen->setToolTip(QStringLiteral("ESPACIO IMAGEN"));
    auto* lp = new QVBoxLayout(panelImagen);
    Imagen = etiqueta(panelImagen, "Imagen", {});
    Imagen->setScaledContents(true);
    Imagen->setToolTip(QStringLiteral("Doble clic para insertar imagen"));
    Imagen->installEventFilter(this);
    lp->addWidget(Imagen);
    forma->addRow(panelImagen);

    ExportarArchivo1 = popMenu->addAction(QStringLiteral("Exportar Archivo"));
    ExportarArchivo1->setObjectName(QStringLiteral("ExportarArchivo1"));
    connect(ExportarArchivo1, &QAction::triggered, this, [this] { seguro([this] { ExportarArchivoClick(); }); });

    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("IMAGENID"),
              .consultaBase = QStringLiteral("SELECT * FROM IMAGEN"),
              .busquedas = {{QStringLiteral("Nombre"), QStringLiteral("NOMBRE")}},
              .columnas = {{QStringLiteral("FECHA"), QStringLiteral("Fecha"), 80},
                           {QStringLiteral("NOMBRE"), QStringLiteral("Nombre del Archivo"), 200},
                           {QStringLiteral("EXTENSION"), QStringLiteral("Extensión"), 60},
                           {QStringLiteral("Descrip"), QStringLiteral("Descripción"), 300}}});
    duena_.poseer(ds);
    duena_.alRefrescar(QStringLiteral("Actualizalockup"), [this] { Actualizalockup(); });
    Actualizalockup();
}

bool TImagenes::eventFilter(QObject* obj, QEvent* ev)
{
    if (obj == Imagen && ev->type() == QEvent::MouseButtonDblClick) {
        seguro([this] { ImagenDblClick(); });
        return true;
    }
    return TfrmMaestra::eventFilter(obj, ev);
}

// --- Showing ---------------------------------------------------------------------------------

void TImagenes::olvidarArchivo()
{
    stream.clear();
    extension.clear();
    imagenBD = QPixmap();
    Imagen->clear();
    duena_.fijarBytes(QStringLiteral("stream"), {});
    duena_.fijarVariable(QStringLiteral("extension"), QString());
}

void TImagenes::mostrar(const QByteArray& contenido)
{
    const VistaArchivo vista = vistaDeArchivo(extension, contenido);
    QPixmap p;
    if (vista == VistaArchivo::Imagen) {
        // the kind of picture is read from the bytes themselves, only to draw it
        if (!p.loadFromData(contenido))
            throw std::runtime_error("El archivo no contiene una imagen que se pueda mostrar.");
        imagenBD = p;
    } else if (vista != VistaArchivo::Ninguna) {
        p.load(paths::joinPath(paths::programFolder(), imagenSustituta(vista)));
    }
    if (p.isNull()) Imagen->clear();
    else Imagen->setPixmap(p);
}

void TImagenes::tomarArchivo(const QByteArray& contenido, const QString& ext)
{
    stream = contenido;
    extension = ext;
    duena_.fijarBytes(QStringLiteral("stream"), stream);
    duena_.fijarVariable(QStringLiteral("extension"), extension);
    try {
        mostrar(stream);
    } catch (const std::exception& e) {
        Imagen->clear();
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

void TImagenes::Actualizalockup()
{
    olvidarArchivo();  // the state is the shown image's file, or none
    data::Dataset& ds = imagen();
    if (!ds.active() || ds.isEmpty()) return;
    if (!ds.field(QStringLiteral("ARCHIVO")).value().asBytes().isEmpty()) cargarImagenBlob();
    const QDateTime fecha = ds.field(QStringLiteral("FECHA")).asDateTime();
    lbFecha->setText((fecha.isValid() ? fecha.date() : QDate::currentDate()).toString(QStringLiteral("dd/MM/yyyy")));
}

void TImagenes::cargarImagenBlob()
{
    data::Dataset& ds = imagen();
    const QByteArray archivo = ds.field(QStringLiteral("ARCHIVO")).value().asBytes();
    const QString ext = ds.field(QStringLiteral("EXTENSION")).asString().trimmed().toUpper();
    if (archivo.isEmpty() || ext.isEmpty()) return;
    tomarArchivo(archivo, ext);
}

// --- Choosing and exporting files ------------------------------------------------------------

void TImagenes::ImagenDblClick()
{
    const QString ruta = QFileDialog::getOpenFileName(
        this, QStringLiteral("Abrir"), QString(),
        QStringLiteral("Imágenes y documentos (*.bmp *.ico *.jpg *.jpeg *.pdf *.doc *.docx);;Todos los archivos (*)"));
    if (!ruta.isEmpty()) cargarArchivo(ruta);
}

void TImagenes::cargarArchivo(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        ui::dialogs().error(QStringLiteral("No se pudo leer el archivo ") + ruta);
        return;
    }
    const QByteArray contenido = f.readAll();
    data::Dataset& ds = imagen();
    if (!editando(ds)) presionar(ds.isEmpty() ? NavButton::Insert : NavButton::Edit);
    if (!editando(ds)) return;
    tomarArchivo(contenido, extensionDeArchivo(ruta));
}

void TImagenes::ExportarArchivoClick()
{
    data::Dataset& ds = imagen();
    if (!ds.active() || ds.isEmpty() || ds.field(QStringLiteral("ARCHIVO")).value().asBytes().isEmpty()) return;
    const QString sugerido = ds.field(QStringLiteral("NOMBRE")).asString().trimmed() +
                             ds.field(QStringLiteral("EXTENSION")).asString().trimmed().toLower();
    const QString ruta = QFileDialog::getSaveFileName(this, QStringLiteral("Exportar Archivo"), sugerido);
    if (!ruta.isEmpty()) exportarArchivo(ruta);
}

void TImagenes::exportarArchivo(const QString& ruta)
{
    const QByteArray archivo = imagen().field(QStringLiteral("ARCHIVO")).value().asBytes();
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(archivo) != archivo.size()) {
        ui::dialogs().error(QStringLiteral("No se pudo escribir el archivo ") + ruta);
        return;
    }
}

// --- List and navigator ----------------------------------------------------------------------

void TImagenes::btnListaClick()
{
    TfrmMaestra::btnListaClick();
    Actualizalockup();
}

void TImagenes::bbtnBuscarClick()
{
    TfrmMaestra::bbtnBuscarClick();
    Actualizalockup();
}

void TImagenes::DBNavigatorClick(NavButton b)
{
    TfrmMaestra::DBNavigatorClick(b);
    if (b == NavButton::Insert) {
        olvidarArchivo();  // a new image starts without the file of the one shown before
        lbFecha->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        return;
    }
    if (b != NavButton::Edit) Actualizalockup();
}

}  // namespace qor
