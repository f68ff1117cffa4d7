#include "app/startup/login_throttle.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "core/services/audit_log.h"
#include "core/services/settings_store.h"

namespace qor {

namespace {

// The window keeps painting while it waits, but takes no clicks or keys.
void esperarDeVerdad(std::chrono::milliseconds ms)
{
    if (!QCoreApplication::instance()) {
        QThread::msleep(static_cast<unsigned long>(ms.count()));
        return;
    }
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec(QEventLoop::ExcludeUserInputEvents);
}

LoginThrottle::Sleeper& sleeper()
{
    static LoginThrottle::Sleeper s = esperarDeVerdad;
    return s;
}

}  // namespace

std::chrono::milliseconds LoginThrottle::espera(int fallidos)
{
    if (fallidos < kFallosLibres) return std::chrono::milliseconds(0);
    const int pasos = std::min(fallidos - kFallosLibres, 15);
    return std::min(kEsperaMaxima, std::chrono::milliseconds(2000LL << pasos));
}

int LoginThrottle::fallidos(const QString& nombre)
{
    return std::max(0, SettingsStore::LeeVar(kClave + nombre).trimmed().toInt());
}

void LoginThrottle::antesDeVerificar(const QString& nombre)
{
    const int n = fallidos(nombre);
    const std::chrono::milliseconds ms = espera(n);
    if (ms.count() == 0) return;
    AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Inicio de sesión del usuario %1 en espera de %2 segundos "
                                                           "por %3 intentos fallidos")
                                                .arg(nombre)
                                                .arg(ms.count() / 1000)
                                                .arg(n));
    sleeper()(ms);
}

void LoginThrottle::fallo(const QString& nombre)
{
    const int n = fallidos(nombre) + 1;
    SettingsStore::GrabaVar(kClave + nombre, QString::number(n));
    AuditLog::AddLog(QStringLiteral("000"),
                     QStringLiteral("Contraseña incorrecta del usuario %1, intento fallido %2").arg(nombre).arg(n));
}

void LoginThrottle::acierto(const QString& nombre)
{
    if (fallidos(nombre) > 0) SettingsStore::GrabaVar(kClave + nombre, QString());
}

LoginThrottle::Sleeper LoginThrottle::setSleeper(Sleeper s)
{
    Sleeper anterior = sleeper();
    sleeper() = s ? std::move(s) : Sleeper(esperarDeVerdad);
    return anterior;
}

}  // namespace qor
