#include "platform/db/backup_service.h"

#include <ibase.h>

#include <QThread>
#include <vector>

#include "platform/db/firebird_api.h"

namespace qor::db {

BackupService::Target BackupService::targetOf(const ConnectParams& database)
{
    QString server = database.server.trimmed();
    QString path = database.database;
    if (server.isEmpty()) {
        // "host:path" names a server; "C:\..." is a drive letter, not a host
        const int colon = path.indexOf(QLatin1Char(':'));
        if (colon > 1) {
            server = path.left(colon);
            path = path.mid(colon + 1);
        }
    }
    const QString manager = QStringLiteral("service_mgr");
    return {server.isEmpty() ? manager : server + QLatin1Char(':') + manager, path};
}

void BackupService::backup(const ConnectParams& database, const QString& backupFile, const LineSink& onLine)
{
    const Target target = targetOf(database);
    const QString user = database.user.isEmpty() ? defaultDbUser() : database.user;
    const QString password = database.password.isEmpty() ? defaultDbPassword() : database.password;

    Firebird::IService* service = fb::call([&](Firebird::ThrowStatusWrapper* st) {
        Firebird::IXpbBuilder* spb = fb::util()->getXpbBuilder(st, Firebird::IXpbBuilder::SPB_ATTACH, nullptr, 0);
        spb->insertString(st, isc_spb_user_name, user.toUtf8().constData());
        if (!password.isEmpty()) spb->insertString(st, isc_spb_password, password.toUtf8().constData());
        spb->insertTag(st, isc_spb_utf8_filename);
        Firebird::IService* s = fb::provider()->attachServiceManager(
            st, target.service.toUtf8().constData(), spb->getBufferLength(st), spb->getBuffer(st));
        spb->dispose();
        return s;
    });

    auto detach = [&] {
        try {
            fb::call([&](Firebird::ThrowStatusWrapper* st) { service->detach(st); });
        } catch (const DbError&) {
            service->release();
        }
    };

    try {
        fb::call([&](Firebird::ThrowStatusWrapper* st) {
            Firebird::IXpbBuilder* spb = fb::util()->getXpbBuilder(st, Firebird::IXpbBuilder::SPB_START, nullptr, 0);
            spb->insertTag(st, isc_action_svc_backup);
            spb->insertString(st, isc_spb_dbname, target.database.toUtf8().constData());
            spb->insertString(st, isc_spb_bkp_file, backupFile.toUtf8().constData());
            spb->insertTag(st, isc_spb_verbose);
            service->start(st, spb->getBufferLength(st), spb->getBuffer(st));
            spb->dispose();
        });

        // The verbose output, one line per query; an empty line means the service ended.
        const unsigned char items[] = {isc_info_svc_line};
        std::vector<unsigned char> buffer(16 * 1024);  // lengths travel in 16 bits
        for (bool more = true; more;) {
            fb::call([&](Firebird::ThrowStatusWrapper* st) {
                service->query(st, 0, nullptr, sizeof items, items, unsigned(buffer.size()), buffer.data());
            });
            more = false;
            const unsigned char* p = buffer.data();
            const unsigned char* end = p + buffer.size();
            while (p < end && *p != isc_info_end) {
                const unsigned char item = *p++;
                if (item == isc_info_truncated || item == isc_info_data_not_ready) {  // no length follows
                    // not ready: ask again; truncated only ends a buffer that carried lines
                    if (item == isc_info_data_not_ready) more = true;
                    continue;
                }
                if (end - p < 2) break;
                const auto length = unsigned(isc_portable_integer(p, 2));
                p += 2;
                if (item == isc_info_svc_line && length > 0) {
                    more = true;
                    if (onLine) onLine(QString::fromUtf8(reinterpret_cast<const char*>(p), int(length)).trimmed());
                }
                p += length;
            }
        }
        // The output ended; the service thread may still be finishing. Detaching (and the
        // program ending) while it runs can bring the embedded engine down, so wait for it.
        const unsigned char running[] = {isc_info_svc_running};
        for (int i = 0; i < 600; ++i) {
            unsigned char reply[16] = {0};
            fb::call([&](Firebird::ThrowStatusWrapper* st) {
                service->query(st, 0, nullptr, sizeof running, running, sizeof reply, reply);
            });
            if (reply[0] != isc_info_svc_running || isc_portable_integer(reply + 1, 4) == 0) break;
            QThread::msleep(10);
        }
    } catch (...) {
        detach();
        throw;
    }
    detach();
}

}  // namespace qor::db
