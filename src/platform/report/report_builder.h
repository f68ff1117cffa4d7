#pragma once
// The layout pass of Report: runs the bands over the datasets and places what they print
// on pages. One builder makes one pass; Report makes two when the page count is shown.

#include <QHash>

#include "platform/report/expression.h"
#include "platform/report/report.h"

namespace qor::report {

class ReportBuilder : public EvalContext {
public:
    struct Inputs {
        const ReportLayout* layout;
        const QHash<QString, data::RecordSource*>* datasets;
        const QHash<QString, db::Value>* variables;
        const ValueCallback* callback;
        const BeforePrintHook* hook;
        const TextMeasurer* measurer;
        int totalPages;  // 0 on the counting pass
    };
    explicit ReportBuilder(const Inputs& in);
    PreparedReport run();

    db::Value variable(const QString& name) override;
    db::Value field(const QString& dataset, const QString& field) override;
    db::Value call(const Expr& call) override;

private:
    struct Section {
        Band* data = nullptr;
        Band* header = nullptr;
        Band* footer = nullptr;
        std::vector<Band*> groups;
        std::vector<Band*> groupFooters;  // one per group, nullptr when it has none
        std::vector<Section> details;
    };
    struct Aggregate {
        Band* owner;   // the band whose text shows it
        Band* scope;   // where it resets: the owner, or the band a child belongs to
        Band* data;    // the data band whose rows it counts
        Expr call;
    };
    struct Accumulator {
        double sum = 0;
        int count = 0;
        double min = 0;
        double max = 0;
    };

    void buildStructure();
    Section makeSection(Band* data, int index);
    Band* defaultDataBand(Band* owner);
    void registerAggregates();

    void runSection(Section& s);
    bool printBand(Band* band);
    void startPage();
    void finishPage();
    void newPage();

    QString evalText(const ReportObject& o, const QString& text);
    db::Value evalSingle(const QString& text);
    const TextTemplate& templateOf(const QString& text);
    data::RecordSource* source(const QString& name) const;
    void accumulate(Band* data);
    void resetAggregates(Band* scope);
    Band* childOf(const Band* band);
    Band* rootOf(Band* band);

    Inputs in_;
    ReportLayout lay_;  // the working copy the hooks change
    std::vector<Section> sections_;
    Band* title_ = nullptr;
    Band* pageHeader_ = nullptr;
    Band* columnHeader_ = nullptr;
    Band* pageFooter_ = nullptr;
    Band* summary_ = nullptr;

    std::vector<Aggregate> aggregates_;
    std::vector<Accumulator> accumulators_;
    QHash<QString, TextTemplate> templates_;

    PreparedReport out_;
    Band* current_ = nullptr;
    double y_ = 0;
    bool inPageFrame_ = false;
    int line_ = 0;
};

}  // namespace qor::report
