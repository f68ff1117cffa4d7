#pragma once
// TImagenes ("Galeria Imagenes"): the files kept in the company's table IMAGEN (pictures
// and documents), one at a time in TDatosC.TImagen, with a title, a description and the
// date it was stored. A double click on the picture area chooses the file to store; the
// pop-up's "Exportar Archivo" writes the stored file back to disk. Files are stored and
// exported exactly as they were read; the picture area shows bitmaps, icons and JPEG
// images themselves and stands "pdf.ico" or "pictures.png" of the program folder for
// documents.

#include <QByteArray>
#include <QPixmap>
#include <QString>

#include "core/forms/catalogue_form.h"
#include "core/forms/owning_screen_controls.h"

class QAction;
class QFrame;
class QLabel;

namespace qor::ui {
class DBEdit;
class DBMemo;
}  // namespace qor::ui

namespace qor {

class TImagenes : public TfrmMaestra {
    Q_OBJECT
public:
    explicit TImagenes(QWidget* parent = nullptr);

    ui::DBEdit* DBTitulo;
    ui::DBMemo* DBDescripcion;
    QLabel* lbFecha;
    ui::DBEdit* DBExtension;
    QFrame* panelImagen;
    QLabel* Imagen;
    QAction* ExportarArchivo1;

    // The file chosen or loaded: its bytes and its extension (".JPG"), and the picture shown.
    QByteArray stream;
    QString extension;
    QPixmap imagenBD;

    // Shows the current image of TImagen.
    void Actualizalockup();
    // Loads the current image's stored file into the gallery's state and picture.
    void cargarImagenBlob();
    // A file chosen to store with the image being edited (the dialog's answer).
    void cargarArchivo(const QString& ruta);
    // Writes the current image's stored file to the path (the save dialog's answer).
    void exportarArchivo(const QString& ruta);

    void ImagenDblClick();
    void ExportarArchivoClick();

    void btnListaClick() override;
    void bbtnBuscarClick() override;
    void DBNavigatorClick(data::NavButton button) override;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    // The file becomes the gallery's state (what a save stores) and its picture.
    void tomarArchivo(const QByteArray& contenido, const QString& ext);
    void mostrar(const QByteArray& contenido);
    void olvidarArchivo();

    ControlesDePantalla duena_{*this};
};

}  // namespace qor
