#pragma once
// A print spooler with one character printer, "MATRIZ", that takes every raw document and
// counts them: what the tests of the character-printer formats install.
//
//   auto spooler = std::make_shared<EspoolerMatriz>();
//   auto previo = print::setRawSpooler(spooler);

#include "platform/print/raw_spooler.h"

namespace qor::test {

class EspoolerMatriz : public print::RawSpooler {
public:
    QStringList printers() override { return {QStringLiteral("MATRIZ")}; }
    QString defaultPrinter() override { return QStringLiteral("MATRIZ"); }
    bool send(const QString&, const QString&, const QByteArray&) override
    {
        ++enviados;
        return true;
    }
    int enviados = 0;
};

}  // namespace qor::test
