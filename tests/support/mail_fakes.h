#pragma once
// Stand-ins for the mass-sending tests: the report's query as rows in memory, a report
// that writes one small PDF per export and remembers the pages asked for, and a desktop
// launcher that records what it was asked to open.

#include <QFile>
#include <QStringList>
#include <map>
#include <vector>

#include "core/lib/desktop_launcher.h"
#include "core/mail/mass_mail_report.h"
#include "platform/data/record_source.h"

namespace qor::test {

class RowsSource : public data::RecordSource {
public:
    RowsSource(QStringList fields, std::vector<QStringList> rows) : fields_(std::move(fields)), rows_(std::move(rows)) {}
    int fieldCount() const override { return int(fields_.size()); }
    QString fieldName(int i) const override { return fields_.value(i); }
    int recordCount() const override { return int(rows_.size()); }
    int recNo() const override { return pos_; }
    void first() override { pos_ = 0; }
    void next() override { ++pos_; }
    bool eof() const override { return pos_ >= recordCount(); }
    void moveTo(int row) override { pos_ = row; }
    db::Value value(int i) const override { return rows_.at(size_t(pos_)).value(i); }

private:
    QStringList fields_;
    std::vector<QStringList> rows_;
    int pos_ = 0;
};

class FakeReporte : public ReporteCorreoMasivo {
public:
    struct Estado {
        int vInfGen = -1;
        std::vector<std::pair<QString, int>> cartas;
        std::map<QString, std::vector<int>> exportados;  // PDF file -> pages
        QStringList fallan;                              // PDFs whose export fails (file names)
    };
    explicit FakeReporte(Estado& e) : e_(e) {}
    std::vector<std::pair<QString, int>> lineasCartas() override { return e_.cartas; }
    bool exportarPdf(const std::vector<int>& paginas, const QString& archivo) override
    {
        e_.exportados[archivo] = paginas;
        for (const QString& f : e_.fallan)
            if (archivo.endsWith(f)) return false;
        QFile pdf(archivo);
        if (!pdf.open(QIODevice::WriteOnly)) return false;
        pdf.write("%PDF-1.4 " + archivo.toUtf8());
        return true;
    }

private:
    Estado& e_;
};

// Installs a factory of FakeReporte for the life of the object.
class FakeReportes {
public:
    FakeReportes()
    {
        previa_ = setFabricaReporteCorreoMasivo([this](int vInfGen, const QString&) {
            estado.vInfGen = vInfGen;
            return std::make_unique<FakeReporte>(estado);
        });
    }
    ~FakeReportes() { setFabricaReporteCorreoMasivo(previa_); }
    FakeReporte::Estado estado;

private:
    FabricaReporteCorreoMasivo previa_;
};

class RecordingLauncher : public DesktopLauncher {
public:
    bool open(const QString& file, const QStringList&, const QString&) override
    {
        opened << file;
        return true;
    }
    QStringList opened;
};

}  // namespace qor::test
