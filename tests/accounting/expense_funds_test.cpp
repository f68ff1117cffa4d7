// Expense projection funds: a fund posts as a voucher of its own identity, with the local and
// NIIF lines the company's ledgers call for, and reverses by taking that voucher away; funds
// that would give an empty or period-less voucher are refused; and the funds' dataset checks
// a fund before it is written, moving its series forward.

#include <gtest/gtest.h>
#include <memory>

#include "accounting/datos_c.h"
#include "accounting/expense_funds.h"
#include "core/lib/lib.h"
#include "core/services/process_warnings.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;

namespace {

class ExpenseFundsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        TGlobalC& g = GlobalC();
        c().setWorkTransaction(&g.IBCTD);  // as after login
        g.gnomusuario = QStringLiteral("ANA");
        g.ganofis = QStringLiteral("2024");
        g.gperiodo = QStringLiteral("03");
        g.gsucursal = 1;
        g.gidfuen00 = QStringLiteral("1");
        db::runSqlScript(c(), R"(
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (1, '5', 'GASTOS');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (2, '51', 'OPERACIONALES');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (3, '5105', 'PERSONAL');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (4, '5105.06', 'PRIMAS');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (5, '2', 'PASIVO');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (6, '26', 'PASIVOS ESTIMADOS');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (7, '2610', 'PARA OBLIGACIONES');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (8, '2610.05', 'PRIMAS POR PAGAR');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN) VALUES (10, '900', '900', 'PROVEEDOR', 'N');
        )");
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    std::string uno(const QString& sql) { return scalar(c(), sql).toStdString(); }
    QString texto(const QString& sql) { return scalar(c(), sql); }

    int fondo(const QString& numero, const QString& periodo = "03", int terid = 10)
    {
        db::Query q(c(), "INSERT INTO FONDOS (CODCOMP, CODPREFIJO, NUMERO, FECHA, OBSERV, CUOTAS, TASA, VALOR, TERID, "
                         "VALCAUSAR, PERIODO, SUCID, CTAD, CTAC) VALUES ('CG', '00', :NUMERO, :FECHA, 'PRIMA JUNIO', 3, "
                         "12, 1000, :TERID, 972.5, :PERIODO, 1, 4, 8) RETURNING FONDOID");
        q.bind("NUMERO", numero).bind("FECHA", QDate(2024, periodo.toInt() == 0 ? 1 : std::min(periodo.toInt(), 12), 10))
            .bind("TERID", terid).bind("PERIODO", periodo).open();
        return int(q.field(0).asInteger());
    }

    // The posting or reversal in its own transaction, committed on true as the screen does.
    bool asentarFon(int fondoid, bool modo, bool prog = true)
    {
        TGlobalC& g = GlobalC();
        TLib& lib = Lib();
        lib.StartTr(c(), g.IBCTD);
        try {
            const bool ok = ExpenseFunds::AsentarFon(QString::number(fondoid), modo, prog);
            if (ok) lib.CommitTr(g.IBCTD, false);
            else lib.RollbackTr(g.IBCTD, false);
            return ok;
        } catch (...) {
            lib.RollbackTr(g.IBCTD, false);
            throw;
        }
    }

    std::string lineas()
    {
        return uno("SELECT LIST(T, ' | ') FROM (SELECT D.TIPOCD || ' ' || C.CODIGO || ' ' || CAST(D.VALORTRA AS NUMERIC(18,2)) "
                   "|| '/' || CAST(D.VALORTRANIIF AS NUMERIC(18,2)) || ' ter ' || D.TERID AS T FROM DEMOVI D "
                   "JOIN PLANCUENTAS C ON C.PUCID = D.PUCID ORDER BY D.DMVID)");
    }
    std::string saldo(const QString& codigo)
    {
        return uno(QStringLiteral("SELECT CAST(COALESCE(SUM(S.TOTDB03 - S.TOTCR03), 0) AS NUMERIC(18,2)) FROM SALCUENTAS S "
                                  "JOIN PLANCUENTAS C ON C.PUCID = S.PUCID WHERE C.CODIGO = '%1'")
                       .arg(codigo));
    }
};

}  // namespace

TEST_F(ExpenseFundsTest, AFundPostsAndReversesUnderBothLedgerSettings)
{
    const struct {
        bool localNiif;
        const char* lineas;
        const char* totales;
        const char* gasto;
    } casos[] = {
        {true,
         "D 5105.06 972.50/0.00 ter 10 | C 2610.05 972.50/0.00 ter 10 | D 2610.05 0.00/972.50 ter 10 | "
         "C 5105.06 0.00/972.50 ter 10",
         "972.50/972.50/972.50/972.50", "972.5"},
        {false, "C 2610.05 0.00/972.50 ter 10 | D 5105.06 0.00/972.50 ter 10", "0.00/0.00/972.50/972.50", "0"},
    };
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.localNiif ? "GLOCALNIIF S" : "GLOCALNIIF N");
        GlobalC().glocalniif = caso.localNiif;
        const int id = fondo(QString::number(++n));
        ASSERT_TRUE(asentarFon(id, true)) << dialogs->lastText().toStdString();

        const QString movid = texto(QStringLiteral("SELECT MOVID FROM FONDOS WHERE FONDOID = %1 AND FECASENTAD IS NOT NULL").arg(id));
        ASSERT_FALSE(movid.isEmpty());
        EXPECT_EQ(uno("SELECT CODCOMP || ' ' || CODPREFIJO || ' ' || NUMERO || ' ' || PERIODO || ' ' || OBS || ' ' || "
                      "IMPORTADO || ' ' || USUARIO || ' ' || IIF(FECASENT IS NULL, 'no', 'si') FROM MOVI WHERE MOVID = " + movid),
                  QStringLiteral("CG 00 %1 03 PRIMA JUNIO S ANA si").arg(n).toStdString());
        EXPECT_EQ(lineas(), caso.lineas);
        EXPECT_EQ(uno("SELECT CAST(TOTDB AS NUMERIC(18,2)) || '/' || CAST(TOTCR AS NUMERIC(18,2)) || '/' || "
                      "CAST(TOTDBNIIF AS NUMERIC(18,2)) || '/' || CAST(TOTCRNIIF AS NUMERIC(18,2)) FROM MOVI WHERE MOVID = " + movid),
                  caso.totales);
        EXPECT_EQ(saldo("5105.06"), caso.gasto);
        EXPECT_EQ(auditLines().filter(QStringLiteral("Asentar Documento No. CG 00 %1").arg(n)).size(), 1);

        ASSERT_TRUE(asentarFon(id, false)) << dialogs->lastText().toStdString();
        EXPECT_EQ(uno("SELECT COUNT(*) FROM MOVI"), "0");
        EXPECT_EQ(uno("SELECT COUNT(*) FROM DEMOVI"), "0");
        EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM FONDOS WHERE FONDOID = %1 AND FECASENTAD IS NULL AND MOVID IS NULL").arg(id)), "1");
        EXPECT_EQ(saldo("5105.06"), "0");
        EXPECT_EQ(auditLines().filter(QStringLiteral("Reversar Documento No. CG 00 %1").arg(n)).size(), 1);
    }

    // a reversed fund posts again under the same identity; posting it twice meets that identity
    const int id = fondo("9");
    ASSERT_TRUE(asentarFon(id, true));
    const QString primera = texto(QStringLiteral("SELECT MOVID FROM FONDOS WHERE FONDOID = %1").arg(id));
    db::runSqlScript(c(), QStringLiteral("UPDATE FONDOS SET FECASENTAD = NULL WHERE FONDOID = %1").arg(id));
    try {
        asentarFon(id, true);
        ADD_FAILURE() << "the second voucher was written";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.contains("IDXMOVI")) << e.text().toStdString();
    }
    EXPECT_EQ(texto(QStringLiteral("SELECT MOVID FROM FONDOS WHERE FONDOID = %1").arg(id)), primera);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MOVI"), "1");
}

TEST_F(ExpenseFundsTest, FundsThatWouldGiveAnEmptyOrPeriodlessVoucherOrSitInALockedPeriodAreRefused)
{
    auto avisos = std::make_shared<CollectedWarnings>();
    auto anterior = setProcessWarnings(avisos);
    db::runSqlScript(c(), "UPDATE SUCURSAL SET PERBLOQ = '04' WHERE SUCID = 1");
    const struct {
        const char* numero;
        const char* periodo;
        int terid;
        bool prog;
        const char* mensaje;  // screen message, or the warning line of a batch run
    } casos[] = {
        {"1", "05", 99, true, "El Tercero del Fondo no existe. No puede asentar el Fondo!!"},
        {"2", "13", 10, true, "Fondo en el Periodo 13. No puede asentar el Fondo!!"},
        {"3", "00", 10, false, "Fondo CG 00 3: Periodo 00 no permitido."},
        {"4", "03", 10, true, "Periodo bloqueado en Contablidad. No puede asentar el Fondo!!"},
        {"5", "03", 10, false, "Fondo CG 00 5: Periodo bloqueado en Contabilidad."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.numero);
        GlobalC().gerror = false;
        const int id = fondo(caso.numero, caso.periodo, caso.terid);
        EXPECT_FALSE(asentarFon(id, true, caso.prog));
        EXPECT_EQ((caso.prog ? dialogs->lastText() : avisos->lines.value(avisos->lines.size() - 1)).toStdString(), caso.mensaje);
        EXPECT_EQ(GlobalC().gerror, !caso.prog);
        EXPECT_EQ(uno("SELECT COUNT(*) FROM MOVI"), "0");
        EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM FONDOS WHERE FONDOID = %1 AND FECASENTAD IS NULL").arg(id)), "1");
    }

    // a posted fund whose period got locked is not reversed, even by a batch run, which is told
    db::runSqlScript(c(), "UPDATE SUCURSAL SET PERBLOQ = NULL WHERE SUCID = 1");
    const int id = fondo("6", "03");
    ASSERT_TRUE(asentarFon(id, true));
    db::runSqlScript(c(), "UPDATE SUCURSAL SET PERBLOQ = '04' WHERE SUCID = 1");
    GlobalC().gperbloq = QStringLiteral("00");
    EXPECT_FALSE(asentarFon(id, false, false));
    EXPECT_EQ(dialogs->lastText().toStdString(), "Periodo bloqueado en Contablidad. No puede reversar el Documento!!");
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM FONDOS WHERE FONDOID = %1 AND MOVID IS NOT NULL").arg(id)), "1");
    setProcessWarnings(anterior);
}

namespace {

class FundRulesTest : public ExpenseFundsTest {
protected:
    void SetUp() override
    {
        ExpenseFundsTest::SetUp();
        db::runSqlScript(c(), "INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'CG', '00', '000010')");
        ds.setSql("SELECT * FROM FONDOS");
        ds.open();
        pantalla.textos = {{"EdNitTer", "900"}, {"EdcodctaD", "5105.06"}, {"EdcodctaC", "2610.05"}};
    }
    void llenar(const QString& numero, const QDate& fecha)
    {
        ASSERT_TRUE(ds.append());
        ds.field("CODPREFIJO").setValue("00");
        ds.field("NUMERO").setValue(numero);
        ds.field("FECHA").setValue(fecha);
        ds.field("VALOR").setValue(1000.0);
        ds.field("TASA").setValue(12.0);
        ds.field("CUOTAS").setValue(3);
        ds.field("OBSERV").setValue("PRIMA");
    }
    std::string serie() { return uno("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE CODCOMP = 'CG' AND CODPREFIJO = '00'"); }

    data::Dataset& ds = DatosC().TFondos;
    PantallaFalsa pantalla{DatosC().TFondos};
};

}  // namespace

TEST_F(FundRulesTest, ANewFundIsCheckedBeforeItIsWritten)
{
    const struct {
        const char* campo;  // emptied or changed before saving
        const char* valor;
        const char* mensaje;
        const char* foco;
    } casos[] = {
        {"CODPREFIJO", "", "Debe asignar un Prefijo al Fondo", "EdCodPrefijo"},
        {"CODPREFIJO", "ZZ", "Prefijo de Fondo NO ES VALIDO!!!", "EdCodPrefijo"},
        {"NUMERO", "", "Debe asignar un Numero al Fondo", "EdCampo1"},
        {"FECHA", nullptr, "Debe asignar una Fecha al Fondo", "DBFecha"},
        {"EdNitTer", "", "Debe asignar el Tercero", "EdNitTer"},
        {"EdNitTer", "777", "Tercero No. 777 no existe", "EdNitTer"},
        {"VALOR", nullptr, "Debe asignar el valor al Fondo", "DBValor"},
        {"TASA", nullptr, "Debe asignar la Tasa al Fondo", "DBTasa"},
        {"CUOTAS", nullptr, "Debe asignar las Cuotas al Fondo", "DBCuotas"},
        {"EdcodctaD", "9999", "Cuenta Debito NO EXISTE!!!", "EdcodctaD"},
        {"EdcodctaC", "", "Cuenta Credito NO EXISTE!!!", "EdcodctaC"},
        {"FECHA", "2024-04-01", "Fecha no Corresponde al Periodo Actual", "DBFecha"},
        {"FECHA", "2023-03-01", "Fecha no Corresponde al Periodo Actual", "DBFecha"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        const auto textos = pantalla.textos;
        llenar("000020", QDate(2024, 3, 5));
        EXPECT_EQ(ds.field("CODCOMP").value().asString().toStdString(), "CG");
        const QString campo = QString::fromLatin1(caso.campo);
        if (campo.startsWith("Ed")) pantalla.textos[campo] = QString::fromLatin1(caso.valor);
        else if (!caso.valor) ds.field(campo).setValue(db::Value());
        else if (campo == "FECHA") ds.field(campo).setValue(QDate::fromString(caso.valor, Qt::ISODate));
        else ds.field(campo).setValue(QString::fromLatin1(caso.valor));
        EXPECT_FALSE(ds.post());
        EXPECT_EQ(dialogs->lastText().toStdString(), caso.mensaje);
        EXPECT_EQ(pantalla.enfocado.toStdString(), caso.foco);
        EXPECT_EQ(ds.state(), DatasetState::Insert);
        ds.cancel();
        pantalla.textos = textos;
    }
    EXPECT_EQ(uno("SELECT COUNT(*) FROM FONDOS"), "0");
    EXPECT_EQ(serie(), "000010");
}

TEST_F(FundRulesTest, ANewFundIsWrittenAtOnceAndMovesItsSeriesOnlyForward)
{
    const struct {
        const char* periodo;
        QDate fecha;
        const char* numero;
        const char* serie;
    } casos[] = {
        {"03", QDate(2024, 3, 5), "000015", "000015"},
        {"00", QDate(2024, 1, 9), "000005", "000015"},  // a lower number leaves the series
        {"13", QDate(2024, 12, 31), "000016", "000016"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.numero);
        GlobalC().gperiodo = caso.periodo;
        pantalla.refrescos.clear();
        llenar(caso.numero, caso.fecha);
        EXPECT_FALSE(ds.post()) << dialogs->lastText().toStdString();  // written by the insert service
        EXPECT_EQ(uno(QStringLiteral("SELECT CODCOMP || ' ' || PERIODO || ' ' || SUCID || ' ' || TERID || ' ' || CTAD || ' ' "
                                     "|| CTAC FROM FONDOS WHERE NUMERO = '%1'").arg(caso.numero)),
                  QStringLiteral("CG %1 1 10 4 8").arg(caso.fecha.toString("MM")).toStdString());
        EXPECT_EQ(serie(), caso.serie);
        EXPECT_EQ(pantalla.refrescos, QStringList{"ActualizaLookup"});
        const QString id = texto(QStringLiteral("SELECT FONDOID FROM FONDOS WHERE NUMERO = '%1'").arg(caso.numero));
        EXPECT_EQ(auditLines().filter("Insertar Fondos No. " + id).size(), 1);
    }
}

TEST_F(FundRulesTest, AnEditRebuildsTheScheduleOnlyWhenValueRateOrInstalmentsChange)
{
    llenar("000015", QDate(2024, 3, 5));
    ds.post();
    ds.setSql("SELECT * FROM FONDOS");
    ds.open();
    GlobalC().gperiodo = QStringLiteral("07");  // an edit keeps its date whatever the period
    const struct {
        const char* campo;
        db::Value valor;
        bool recalcula;
    } casos[] = {{"OBSERV", QStringLiteral("PRIMA DE JUNIO"), false}, {"VALOR", 2000.0, true}, {"CUOTAS", 4, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.campo);
        pantalla.refrescos.clear();
        ASSERT_TRUE(ds.edit());
        ds.field(caso.campo).setValue(caso.valor);
        EXPECT_TRUE(ds.post()) << dialogs->lastText().toStdString();
        EXPECT_EQ(pantalla.refrescos.contains("BtnCalcularClick"), caso.recalcula);
        EXPECT_EQ(uno(QStringLiteral("SELECT %1 FROM FONDOS").arg(caso.campo)), caso.valor.asString().toStdString());
    }
}
