#pragma once
// The start-up mode of the command line: the first argument, upper-cased, is "SWE" (the
// embedded HTTP-server start; the second argument is then the company code), "APISPEED"
// (the unattended fuel-station import) or the name of a user script to run instead of the
// normal work. The program's own options ("--demo", ...) are not part of the mode.

#include <QString>
#include <QStringList>

namespace qor {

struct ModoInicio {
    QString vparametro;   // first argument, upper-cased; empty when absent
    QString vparametro2;  // second argument, upper-cased; empty when absent

    // From the arguments after the program's name.
    static ModoInicio desdeArgumentos(const QStringList& argumentos);

    bool servidor() const { return vparametro == QLatin1String("SWE"); }
    bool apiSpeed() const { return vparametro == QLatin1String("APISPEED"); }
    // A user script is named instead of a mode.
    bool script() const { return !vparametro.isEmpty() && !servidor() && !apiSpeed(); }
    // Server mode with a company code: the branch dialog accepts itself without showing.
    bool servidorConEmpresa() const { return servidor() && !vparametro2.isEmpty(); }
};

}  // namespace qor
