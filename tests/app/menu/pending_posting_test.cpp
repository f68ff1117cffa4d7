// The batch posting of pending items from the menus: the period dialog and the question,
// the items posted each in its own transaction, the checks and errors collected in the
// warnings file.

#include <QFile>
#include <deque>
#include <gtest/gtest.h>

#include "app/menu/menu_fixture.h"
#include "core/session/global_c.h"
#include "platform/text/win1252.h"
#include "support/db_helpers.h"
#include "support/posting_doubles.h"
#include "support/recording_launcher.h"

namespace qor {
namespace {

class PendingPostingTest : public test::MenuDbTest {
protected:
    void SetUp() override
    {
        MenuDbTest::SetUp();
        usuario(2, QStringLiteral("ANA"), QString(), {});
        entrar(2, QStringLiteral("ANA"));
        TGlobalC& g = GlobalC();
        g.ganofis = QStringLiteral("2024");
        g.gperiodo = QStringLiteral("03");
        g.grutausu = folder.path();
        // the period dialogs answer what the test queued (nothing queued: closed, 9 stays)
        for (const char* dialogo : {"TAsentarPen", "TAsentarPenTes"}) {
            menu::ScreenOpener o;
            o.open = [this, dialogo](menu::Opening, const QString& titulo) {
                titulos << QString::fromLatin1(dialogo) + QLatin1Char(' ') + titulo;
                if (respuestas.empty()) return;
                TGlobalC& g = GlobalC();
                (QLatin1String(dialogo) == QLatin1String("TAsentarPen") ? g.gasentarpen : g.gasentarpentes) =
                    respuestas.front();
                respuestas.pop_front();
            };
            o.exists = [] { return false; };
            o.create = [] {};
            GlobalM().acciones.registerScreen(QString::fromLatin1(dialogo), o);
        }
    }
    static void run(const QString& sql) { db::Query(company(), sql).exec(); }
    static QString one(const QString& sql) { return test::scalar(company(), sql); }
    // Chooses the period (0 current, 1 all) and answers the question.
    void elegir(int periodo, bool si = true)
    {
        respuestas.push_back(periodo);
        si ? dialogs->answerYes() : dialogs->answerNo();
    }
    void ejecutar(const char* item) { GlobalM().ejecutar(QString::fromLatin1(item)); }
    QStringList advertencias() const
    {
        QFile f(folder.file(GlobalC().gNomErrores));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList lineas = text::fromWin1252(f.readAll()).split(QStringLiteral("\r\n"));
        if (!lineas.isEmpty() && lineas.back().isEmpty()) lineas.removeLast();
        return lineas;
    }
    QStringList pendientes(const QString& tabla, const QString& clave) const
    {
        QStringList out;
        db::Query q(company(), QStringLiteral("SELECT %1 FROM %2 WHERE FECASENT IS NULL ORDER BY %1").arg(clave, tabla));
        for (q.open(); !q.eof(); q.next()) out << q.field(0).asString();
        return out;
    }

    std::deque<int> respuestas;
    QStringList titulos;
    test::ScopedRecordingLauncher editor;
};

// Real vouchers through the accounting posting.
class PendingVouchersTest : public PendingPostingTest {
protected:
    void SetUp() override
    {
        PendingPostingTest::SetUp();
        run("INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (1, '1105.05', 'CAJA')");
        run("INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (2, '4135.05', 'VENTAS')");
    }
    static void comprobante(int id, const QString& periodo, double debito, double credito, int sucursal = 1)
    {
        run(QStringLiteral("INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, FECHA, PERIODO, SUCID) "
                           "VALUES (%1, 'CC', '01', '%1', '2024-%2-10', '%2', %3)")
                .arg(id).arg(periodo).arg(sucursal));
        run(QStringLiteral("INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TIPOCD, VALORTRA) VALUES (%1, %2, 1, 'D', %3)")
                .arg(id * 10).arg(id).arg(debito));
        run(QStringLiteral("INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TIPOCD, VALORTRA) VALUES (%1, %2, 2, 'C', %3)")
                .arg(id * 10 + 1).arg(id).arg(credito));
    }
};

TEST_F(PendingVouchersTest, GoodVouchersArePostedAndTheBadOnesWarned)
{
    comprobante(1, "03", 100, 100);
    comprobante(2, "03", 100, 90);   // unbalanced
    comprobante(3, "03", 50, 50);
    comprobante(4, "02", 70, 70);    // another period
    comprobante(5, "03", 80, 80, 2); // another branch
    elegir(0);
    ejecutar("AsentarPendientes1");

    EXPECT_EQ(titulos, QStringList{"TAsentarPen Asentar Pendientes"});
    EXPECT_EQ(pendientes("MOVI", "MOVID"), (QStringList{"2", "4", "5"}));
    const QStringList lineas = advertencias();
    ASSERT_GE(lineas.size(), 2);
    EXPECT_EQ(lineas.front(), "Resultado de asentar pendientes:");
    EXPECT_TRUE(lineas.join('\n').contains("DESBALANCEADO")) << lineas.join('\n').toStdString();
    EXPECT_EQ(dialogs->texts(), (std::vector<QString>{"Asentar Documentos Pendientes del Periodo Actual?",
                                                      "Se Produjeron Advertencias al asentar pendientes."}));
    EXPECT_EQ(editor.opened().size(), 1);
    EXPECT_TRUE(test::auditLines().contains(QStringLiteral("Asentar Pendientes Contabilidad del Periodo 03") + " Suc.: 01"));
    EXPECT_FALSE(GlobalC().IBCTD.isActive());
}

TEST_F(PendingVouchersTest, LockedPeriodsAreLeftOutAndSaidSo)
{
    comprobante(1, "03", 100, 100);
    comprobante(2, "05", 100, 100);
    TGlobalC& g = GlobalC();
    g.gperbloq = QStringLiteral("05");
    // the current period is locked: refused before the question
    respuestas.push_back(0);
    ejecutar("AsentarPendientes1");
    EXPECT_EQ(dialogs->texts(), std::vector<QString>{"Periodo Bloqueado. No pueden asentar pendientes"});
    EXPECT_FALSE(QFile::exists(folder.file(g.gNomErrores)));

    dialogs->clear();
    elegir(1);
    ejecutar("AsentarPendientes1");
    EXPECT_EQ(pendientes("MOVI", "MOVID"), QStringList{"1"});
    EXPECT_EQ(advertencias(), (QStringList{"Resultado de asentar pendientes:",
                                           "Los comprobantes pendientes hasta el periodo 04, no fueron asentados porque los "
                                           "periodos se encuentran bloqueados."}));
    EXPECT_TRUE(test::auditLines().contains(QStringLiteral("Asentar Pendientes Contabilidad de Todos los Periodos") + " Suc.: 01"));
}

TEST_F(PendingVouchersTest, ARunWithoutProblemsClosesSilently)
{
    comprobante(1, "02", 100, 100);
    comprobante(2, "03", 10, 10);
    elegir(1);
    ejecutar("AsentarPendientes1");
    EXPECT_TRUE(pendientes("MOVI", "MOVID").isEmpty());
    EXPECT_EQ(dialogs->texts(), std::vector<QString>{"Asentar Documentos Pendientes de Todos los periodos?"});
    EXPECT_TRUE(editor.opened().isEmpty());
}

TEST_F(PendingVouchersTest, CancellingOrAnsweringNoPostsNothing)
{
    comprobante(1, "03", 100, 100);
    ejecutar("AsentarPendientes1");  // the dialog closed by its window button
    respuestas.push_back(9);         // "&Cancelar"
    ejecutar("AsentarPendientes1");
    elegir(0, false);
    ejecutar("AsentarPendientes1");
    respuestas.push_back(9);
    ejecutar("MenuItem246");
    EXPECT_EQ(pendientes("MOVI", "MOVID"), QStringList{"1"});
    EXPECT_FALSE(QFile::exists(folder.file(GlobalC().gNomErrores)));
    EXPECT_EQ(GlobalC().gasentarpentes, 9);
}

// Receivables and treasury, through recording services.
class PendingReceivablesTest : public PendingPostingTest {
protected:
    static void recibo(int id, const char* tipo, double neto, std::initializer_list<double> formas, const char* fecha = "2024-03-10")
    {
        run(QStringLiteral("INSERT INTO RECIBO (RECIBOID, CODCOMP, CODPREFIJO, NUMERO, FECHA, PERIODO, SUCID, TIPOIE, NETO) "
                           "VALUES (%1, '%2', '01', '%1', '%3', '03', 1, '%4', %5)")
                .arg(id).arg(QLatin1String(*tipo == 'I' ? "RC" : "CE")).arg(QLatin1String(fecha)).arg(QLatin1String(tipo)).arg(neto));
        for (double v : formas)
            run(QStringLiteral("INSERT INTO DERECIFP (RECIBOID, FORMAPAGO, VALOR) VALUES (%1, 'EF', %2)").arg(id).arg(v));
    }
    static void documento(int id, double valor, double descuento)
    {
        run(QStringLiteral("INSERT INTO DOCUMENTO (DOCUID, CODCOMP, CODPREFIJO, NUMERO, FECHA, PERIODO, SUCID, TIPOIE, VALOR, "
                           "DESCUENTO) VALUES (%1, 'FV', '01', '%1', '2024-03-10', '03', 1, 'I', %2, %3)")
                .arg(id).arg(valor).arg(descuento));
    }
    test::RecordingPostings servicios;
};

TEST_F(PendingReceivablesTest, ReceiptsWhosePaymentFormsDoNotAddUpAreSkipped)
{
    recibo(21, "I", 100, {60, 40});
    recibo(22, "I", 100, {60});
    recibo(23, "I", 50, {50});
    recibo(24, "E", 50, {50});  // a payment voucher is not a receipt
    // a receipt that pays a document not posted yet
    documento(30, 100, 0);
    run("INSERT INTO DEDOCUM (DEDOCUMID, DOCUID, VALOR) VALUES (300, 30, 100)");
    run("INSERT INTO DERECIBO (RECIBOID, DEDOCUMID, VALOR) VALUES (23, 300, 50)");
    elegir(0);
    ejecutar("AsentarRecibosPendientes1");

    EXPECT_EQ(titulos, QStringList{"TAsentarPen Asentar Recibos Pendientes"});
    EXPECT_EQ(servicios.log.calls, QStringList{"Car.AsentarRec 21 1 0 0"});
    EXPECT_EQ(advertencias(), (QStringList{"Resultado de asentar pendientes:",
                                           "Recibo RC 01 22: El total de las formas de pago no es igual al total del recibo.",
                                           "Recibo RC 01 23: Los Documentos abonados no están Asentados."}));
    EXPECT_TRUE(test::auditLines().contains(QStringLiteral("Asentar Recibos Pendientes de Cartera: Recibo RC0121") + " Suc.: 01"));
}

TEST_F(PendingReceivablesTest, DocumentsWhoseDiscountExceedsTheirValueAreSkipped)
{
    documento(31, 100, 150);
    documento(32, -100, 50);
    documento(33, 100, 0);
    servicios.log.answers.insert(QStringLiteral("Car.AsentarDoc"), false);  // refused: rolled back, no line of ours
    elegir(1);
    ejecutar("MenuItem173");
    servicios.log.calls.sort();
    EXPECT_EQ(servicios.log.calls, (QStringList{"Car.AsentarDoc 32 1 0", "Car.AsentarDoc 33 1 0"}));
    EXPECT_EQ(advertencias(), (QStringList{"Resultado de asentar pendientes:",
                                           "Documento FV 01 31: El total de los descuentos excede el valor del documento."}));
    EXPECT_FALSE(test::auditLines().join('\n').contains("Asentar Documentos Pendientes de Cartera"));

    // not while a document is being edited
    servicios.car.geditdoc = true;
    dialogs->clear();
    ejecutar("MenuItem173");
    EXPECT_EQ(dialogs->texts(), std::vector<QString>{"Para esta opción no debe estar editando documentos!!!"});
    EXPECT_TRUE(titulos.size() == 1);
}

TEST_F(PendingReceivablesTest, ErrorsOfThePostingAreClassifiedAndRolledBackAlone)
{
    for (int id : {41, 42, 43, 44}) recibo(id, "E", 10, {10});
    run("INSERT INTO DEDOCUM (DEDOCUMID, DOCUID, VALOR, SALVAL) VALUES (400, 1, 10, 10)");
    // each voucher's posting meets a different real error of the database
    servicios.log.work.insert(QStringLiteral("T.AsentarRec"), [](const QString& id) {
        db::Transaction* tr = &GlobalC().IBCTD;
        const auto sql = [&](const QString& s) { db::Query(company(), s, tr).exec(); };
        sql(QStringLiteral("UPDATE RECIBO SET FECASENT = CURRENT_DATE WHERE RECIBOID = %1").arg(id));
        if (id == "41") {
            sql("INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES (901, 'CE', '01', '1', 1)");
            sql("INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES (902, 'CE', '01', '1', 1)");
        } else if (id == "42") {
            sql("UPDATE DEDOCUM SET SALVAL = -5 WHERE DEDOCUMID = 400");
        } else if (id == "43") {
            throw std::runtime_error("falla de red");
        }
    });
    elegir(0);
    ejecutar("MenuItem246");
    EXPECT_EQ(titulos, QStringList{"TAsentarPenTes Asentar Comprobantes Pendientes"});
    EXPECT_EQ(pendientes("RECIBO", "RECIBOID"), (QStringList{"41", "42", "43"}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MOVI"), "0");
    EXPECT_EQ(advertencias(), (QStringList{"Resultado de asentar pendientes:",
                                           "Comprob.Egreso CE 01 41: Comprobante de Contabilidad Ya Existe.",
                                           "Comprob.Egreso  CE 01 42: El valor abonado excede el saldo del concepto.",
                                           "Comprob.Egreso CE 01 43: Advertencia de Transacción: falla de red"}));
    EXPECT_TRUE(test::auditLines().contains(QStringLiteral("Asentar Comprob. Egreso Pendientes: Comprob. Egreso CE0144") + " Suc.: 01"));
    EXPECT_FALSE(GlobalC().IBCTD.isActive());
}

TEST_F(PendingReceivablesTest, TheOperatingDayHoldsBackVouchersOfClosedDays)
{
    recibo(51, "E", 10, {10}, "2024-03-10");
    TGlobalC& g = GlobalC();
    g.gResDiaOperCont = true;
    servicios.t.ggencontes = true;
    // the accounting operating day is already past the voucher's date
    run("INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, FECHA, PERIODO, SUCID, FECASENT) "
        "VALUES (900, 'CC', '01', '900', '2024-03-20', '03', 1, '2024-03-20')");
    elegir(0);
    ejecutar("MenuItem246");
    EXPECT_TRUE(servicios.log.calls.isEmpty());
    EXPECT_EQ(advertencias(), (QStringList{"Resultado de asentar pendientes:",
                                           "Comprob. Egreso CE 01 51 no se puede Asentar, Transacción Restringida al dia "
                                           "Operativo."}));
}

}  // namespace
}  // namespace qor
