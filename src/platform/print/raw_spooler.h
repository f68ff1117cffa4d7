#pragma once
// Raw output to printers through the system's print spooler: the bytes go to the printer
// untouched, as one document. The program uses CUPS; tests install a recording spooler.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace qor::print {

class RawSpooler {
public:
    virtual ~RawSpooler() = default;
    virtual QStringList printers() = 0;      // the installed printers
    virtual QString defaultPrinter() = 0;    // empty when there is none
    // Sends one raw document; false when the printer cannot be opened or refuses it.
    virtual bool send(const QString& printer, const QString& documentName, const QByteArray& data) = 0;
};

// The spooler of the system (CUPS).
class CupsSpooler : public RawSpooler {
public:
    QStringList printers() override;
    QString defaultPrinter() override;
    bool send(const QString& printer, const QString& documentName, const QByteArray& data) override;
};

RawSpooler& rawSpooler();
std::shared_ptr<RawSpooler> setRawSpooler(std::shared_ptr<RawSpooler> spooler);

// Sends raw bytes to the printer named by a part of its name (the default printer when the
// name is empty), as a document of the given name.
bool sendRaw(const QString& printer, const QString& documentName, const QByteArray& data);

}  // namespace qor::print
