#include "platform/print/raw_spooler.h"

#include <cups/cups.h>

#include "platform/print/printer_choice.h"

namespace qor::print {

QStringList CupsSpooler::printers()
{
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList out;
    for (int i = 0; i < n; ++i) {
        QString name = QString::fromUtf8(dests[i].name);
        if (dests[i].instance) name += QLatin1Char('/') + QString::fromUtf8(dests[i].instance);
        out << name;
    }
    cupsFreeDests(n, dests);
    return out;
}

QString CupsSpooler::defaultPrinter()
{
    cups_dest_t* d = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!d) return {};
    const QString name = QString::fromUtf8(d->name);
    cupsFreeDests(1, d);
    return name;
}

bool CupsSpooler::send(const QString& printer, const QString& documentName, const QByteArray& data)
{
    if (printer.isEmpty()) return false;
    const QByteArray dest = printer.toUtf8();
    const QByteArray title = documentName.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, dest.constData(), title.constData(), 0, nullptr);
    if (job <= 0) return false;
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, dest.constData(), job, title.constData(), CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, dest.constData(), job, 0);
        return false;
    }
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, data.constData(), std::size_t(data.size())) != HTTP_STATUS_CONTINUE) {
        cupsFinishDocument(CUPS_HTTP_DEFAULT, dest.constData());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, dest.constData(), job, 0);
        return false;
    }
    return cupsFinishDocument(CUPS_HTTP_DEFAULT, dest.constData()) == IPP_STATUS_OK;
}

namespace {
std::shared_ptr<RawSpooler>& current()
{
    static std::shared_ptr<RawSpooler> s = std::make_shared<CupsSpooler>();
    return s;
}
}  // namespace

RawSpooler& rawSpooler()
{
    return *current();
}

std::shared_ptr<RawSpooler> setRawSpooler(std::shared_ptr<RawSpooler> spooler)
{
    if (!spooler) spooler = std::make_shared<CupsSpooler>();
    std::swap(current(), spooler);
    return spooler;
}

bool sendRaw(const QString& printer, const QString& documentName, const QByteArray& data)
{
    RawSpooler& s = rawSpooler();
    const QString chosen = printer.isEmpty() ? s.defaultPrinter() : choosePrinter(s.printers(), printer);
    return s.send(chosen, documentName, data);
}

}  // namespace qor::print
