#pragma once
// The report the mass sending exports one third party at a time: the withholding or
// contribution certificate, or the collection letter, prepared by its report screen
// without printing. The reports install the factory; until they do, the mass sending
// says the report cannot be prepared.

#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qor {

class ReporteCorreoMasivo {
public:
    virtual ~ReporteCorreoMasivo() = default;
    // Collection letters: the letter screen's page query, one (nit, cant) per third party
    // in the order the letters follow one another; cant is the number of lines of its letter.
    virtual std::vector<std::pair<QString, int>> lineasCartas() { return {}; }
    // Exports the pages (numbered from 1) into a PDF file, without a dialog; false on error.
    virtual bool exportarPdf(const std::vector<int>& paginas, const QString& archivo) = 0;
};

// vInfGen: 0 withholding at source, 1 ICA, 2 VAT, 3 CREE, 4 withholding at source of the
// previous format, 5 collection letter, 6 contribution certificate; vnomrep: the layout.
using FabricaReporteCorreoMasivo =
    std::function<std::unique_ptr<ReporteCorreoMasivo>(int vInfGen, const QString& vnomrep)>;

// Installs the factory and returns the previous one.
FabricaReporteCorreoMasivo setFabricaReporteCorreoMasivo(FabricaReporteCorreoMasivo fabrica);
// The prepared report; null when no factory is installed or it could not be prepared.
std::unique_ptr<ReporteCorreoMasivo> prepararReporteCorreoMasivo(int vInfGen, const QString& vnomrep);

}  // namespace qor
