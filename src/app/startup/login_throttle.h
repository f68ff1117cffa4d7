#pragma once
// The wait after failed logins. Once a login name has failed a few times in a row, each
// new attempt waits before its password is checked, twice as long after each further
// failure, up to a ceiling; the right password ends the series. The count is kept per
// login name in the company's settings ("GINTENTOSCLAVE" + the name), so that neither a
// restart of the program nor another workstation starts it again. Every failure and every
// wait goes to the audit log.

#include <QString>
#include <chrono>
#include <functional>

namespace qor {

class LoginThrottle {
public:
    using Sleeper = std::function<void(std::chrono::milliseconds)>;

    static inline const QString kClave = QStringLiteral("GINTENTOSCLAVE");
    // Failures in a row that cost no wait yet, and the longest wait.
    static constexpr int kFallosLibres = 3;
    static constexpr std::chrono::milliseconds kEsperaMaxima{30000};

    // The wait before an attempt after that many failures in a row: none up to
    // kFallosLibres, then 2 s, 4 s, 8 s ... up to kEsperaMaxima.
    static std::chrono::milliseconds espera(int fallidos);
    static int fallidos(const QString& nombre);

    // Before a password of the name is checked: waits as its failures ask.
    static void antesDeVerificar(const QString& nombre);
    // The password was wrong: one failure more.
    static void fallo(const QString& nombre);
    // The password was right: the series ends.
    static void acierto(const QString& nombre);

    // Puts in place how the program waits (tests record the waits instead of sleeping);
    // an empty one restores the real wait. Returns the previous one.
    static Sleeper setSleeper(Sleeper sleeper);
};

}  // namespace qor
