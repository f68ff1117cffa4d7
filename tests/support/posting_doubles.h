#pragma once
// Recording doubles of the posting services of invoicing, inventory, receivables and
// treasury. Each takes the place of its area's single instance for its life (declare it
// after the fixture's global objects); every call is written to one shared list as
// "<service> <id> <flags as 0/1>", and answers what the test set (true by default). A
// test may also give a service some work of its own (run inside the caller's transaction).

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>

#include "inventory/api/global_i.h"
#include "invoicing/api/global_f.h"
#include "receivables/api/global_car.h"
#include "treasury/api/global_t.h"

namespace qor::test {

struct PostingCalls {
    QStringList calls;
    QHash<QString, bool> answers;                                   // by service name
    QHash<QString, std::function<void(const QString& id)>> work;   // by service name

    bool record(const QString& service, const QString& id, std::initializer_list<bool> flags)
    {
        QString line = service + QLatin1Char(' ') + id;
        for (bool f : flags) line += f ? QStringLiteral(" 1") : QStringLiteral(" 0");
        calls << line;
        if (auto it = work.constFind(service); it != work.cend()) (*it)(id);
        return answers.value(service, true);
    }
};

class RecordingF : public TGlobalF {
public:
    explicit RecordingF(PostingCalls& c) : c_(c) {}
    bool AsentarVta(const QString& id, bool m, bool p, bool a, bool v) override { return c_.record("AsentarVta", id, {m, p, a, v}); }
    bool AsentarPedVenta(const QString& id, bool m, bool p, bool a) override { return c_.record("AsentarPedVenta", id, {m, p, a}); }
    bool AsentarRemSalida(const QString& id, bool m, bool p, bool a) override { return c_.record("AsentarRemSalida", id, {m, p, a}); }
    void ImprFactVentas(const QString& id, const QString& n, const QString& c, const QString& p, const QString& b,
                        const QString& e) override
    {
        c_.record(QStringLiteral("ImprFactVentas ") + QStringList{n, c, p, b, e}.join(QLatin1Char('|')), id, {});
        if (!c_.answers.value("ImprFactVentas", true)) throw std::runtime_error("impresora no disponible");
    }
    void ImprFactVtaRapida(const QString& id, const QString& c, const QString& p, const QString& n, const QString& b,
                           double cambio, const QString& e) override
    {
        c_.record(QStringLiteral("ImprFactVtaRapida ") + QStringList{c, p, n, b, QString::number(cambio), e}.join(QLatin1Char('|')),
                  id, {});
        if (!c_.answers.value("ImprFactVtaRapida", true)) throw std::runtime_error("impresora no disponible");
    }

private:
    PostingCalls& c_;
};

class RecordingI : public TGlobalI {
public:
    explicit RecordingI(PostingCalls& c) : c_(c) {}
    bool AsentarCompra(const QString& id, bool m, bool p) override { return c_.record("AsentarCompra", id, {m, p}); }
    bool AsentarNotaInv(const QString& id, bool m, bool p) override { return c_.record("AsentarNotaInv", id, {m, p}); }
    bool AsentarConsumo(const QString& id, bool m, bool p) override { return c_.record("AsentarConsumo", id, {m, p}); }
    bool AsentarPedCompra(const QString& id, bool m, bool p, bool a) override { return c_.record("AsentarPedCompra", id, {m, p, a}); }
    bool AsentarRemEntrada(const QString& id, bool m, bool p) override { return c_.record("AsentarRemEntrada", id, {m, p}); }
    bool AsentarDevCompra(const QString& id, bool m, bool p, bool v) override { return c_.record("AsentarDevCompra", id, {m, p, v}); }

private:
    PostingCalls& c_;
};

class RecordingCar : public TGlobalCar {
public:
    explicit RecordingCar(PostingCalls& c) : c_(c) {}
    bool AsentarRec(const QString& id, bool m, bool p, bool r) override { return c_.record("Car.AsentarRec", id, {m, p, r}); }
    bool AsentarDoc(const QString& id, bool m, bool p) override { return c_.record("Car.AsentarDoc", id, {m, p}); }

private:
    PostingCalls& c_;
};

class RecordingT : public TGlobalT {
public:
    explicit RecordingT(PostingCalls& c) : c_(c) {}
    bool AsentarRec(const QString& id, bool m, bool p, bool r) override { return c_.record("T.AsentarRec", id, {m, p, r}); }
    bool AsentarDoc(const QString& id, bool m, bool p) override { return c_.record("T.AsentarDoc", id, {m, p}); }

private:
    PostingCalls& c_;
};

// The four doubles at once.
struct RecordingPostings {
    PostingCalls log;
    RecordingF f{log};
    RecordingI i{log};
    RecordingCar car{log};
    RecordingT t{log};
};

}  // namespace qor::test
