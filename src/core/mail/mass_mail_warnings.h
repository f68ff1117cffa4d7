#pragma once
// The warnings file of the mass sending: "advertencias.log" in the user's work folder, in
// the Windows Latin code page, recreated empty at each run and opened for the user at the
// end when it holds warnings. It stands in for the system's warnings-file service until
// the mass sending is moved onto it.

#include <QFile>
#include <QString>

namespace qor {

class ArchivoAdvertencias {
public:
    // Creates the file empty in the folder; false (after an error message) when it cannot.
    bool abrir(const QString& carpeta);
    // Writes the text as given (the caller puts the line ends).
    void escribir(const QString& texto);
    void cerrar();
    QString ruta() const { return f_.fileName(); }

    static inline const QString kNombre = QStringLiteral("advertencias.log");

private:
    QFile f_;
};

// The user's work folder (setting "GRUTAUSU" + the login name) ending in its separator;
// the current folder when the setting is empty.
QString carpetaTrabajoUsuario();

}  // namespace qor
