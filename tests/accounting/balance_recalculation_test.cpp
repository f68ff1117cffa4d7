// The recalculation of the books: the balances it rebuilds are exactly the ones the database
// keeps while vouchers are posted, whatever the balance settings; tampered balances come
// back; vouchers that cannot stay in the books leave them and are listed; a failure leaves
// balances and postings as they were.

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

#include "accounting/balance_recalculation.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/recording_launcher.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

struct Linea {
    const char* cuenta;
    const char* tipo;  // "D" or "C"
    double valor;
    int cenid = 1;
    int terid = 1;
    int areadid = 0;  // 0: none on the line
};

class BalanceRecalculationTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        TGlobalC& g = GlobalC();
        g.gnomusuario = QStringLiteral("ANA");
        g.ganofis = QStringLiteral("2024");
        g.gsucursal = 1;
        SettingsStore::GrabaVar(QStringLiteral("GRUTAUSUANA"), folder.path());
        db::runSqlScript(c(), R"(
            INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (5, '05', 'VENTAS');
            INSERT INTO AREAD (AREADID, CODAREAD, NOMAREAD) VALUES (2, '02', 'COMERCIAL');
            INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'NORTE');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN) VALUES (10, '900', '900', 'PROVEEDOR', 'N');
        )");
        int pucid = 100;
        for (const char* codigo : {"1", "11", "1105", "1105.05", "2", "22", "2205", "2205.01", "4", "41", "4135",
                                   "4135.05", "5", "51", "5105", "5105.06", "5105.07", "8", "81", "8105", "8105.05",
                                   "8105.10"}) {
            db::Query q(c(), QStringLiteral("INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC) "
                                            "VALUES (:PUCID, :CODIGO, 'CUENTA', :TERC)"));
            q.bind("PUCID", ++pucid).bind("CODIGO", QString::fromLatin1(codigo))
                .bind("TERC", QString::fromLatin1(codigo).startsWith("2205") ? "S" : "N")
                .exec();
        }
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }

    // A voucher of the branch, posted unless told (the database moves the balances).
    int comprobante(const QString& numero, const QString& fecha, const QString& periodo, const std::vector<Linea>& lineas,
                    bool asentado = true, int sucid = 1, int areadid = 1)
    {
        db::Query cab(c(), QStringLiteral("INSERT INTO MOVI (CODCOMP, CODPREFIJO, NUMERO, FECHA, PERIODO, SUCID, AREADID) "
                                          "VALUES ('CC', '00', :NUMERO, :FECHA, :PERIODO, :SUCID, :AREADID) RETURNING MOVID"));
        cab.bind("NUMERO", numero).bind("FECHA", QDate::fromString(fecha, Qt::ISODate)).bind("PERIODO", periodo)
            .bind("SUCID", sucid).bind("AREADID", areadid).open();
        const int movid = int(cab.field(0).asInteger());
        for (const Linea& l : lineas) {
            db::Query q(c(), QStringLiteral("INSERT INTO DEMOVI (MOVID, PUCID, TIPOCD, VALORTRA, CENID, TERID, AREADID) "
                                            "VALUES (:MOVID, (SELECT PUCID FROM PLANCUENTAS WHERE CODIGO = :CODIGO), "
                                            ":TIPOCD, :VALOR, :CENID, :TERID, :AREADID)"));
            q.bind("MOVID", movid).bind("CODIGO", QString::fromLatin1(l.cuenta)).bind("TIPOCD", l.tipo)
                .bind("VALOR", l.valor).bind("CENID", l.cenid).bind("TERID", l.terid)
                .bind("AREADID", l.areadid ? db::Value(l.areadid) : db::Value())
                .exec();
        }
        if (asentado) asentar(movid, true);
        return movid;
    }
    void asentar(int movid, bool si)
    {
        db::Query q(c(), si ? QStringLiteral("UPDATE MOVI SET FECASENT = CURRENT_TIMESTAMP WHERE MOVID = :M")
                            : QStringLiteral("UPDATE MOVI SET FECASENT = NULL WHERE MOVID = :M"));
        q.bind("M", movid).exec();
    }
    bool asentado(int movid) { return uno(QStringLiteral("SELECT COUNT(*) FROM MOVI WHERE FECASENT IS NOT NULL AND MOVID = %1").arg(movid)) == "1"; }

    // A year of work: branches, areas, centres, a third-party account, several periods, a
    // voucher reversed, a line added to a posted voucher and one changed on it.
    void unAnoDeTrabajo()
    {
        comprobante("1", "2024-01-02", "00", {{"1105.05", "D", 1000}, {"2205.01", "C", 1000, 1, 10}});
        comprobante("2", "2024-03-15", "03", {{"5105.06", "D", 200.10, 5}, {"1105.05", "C", 200.10, 5}});
        comprobante("3", "2024-03-20", "03", {{"1105.05", "D", 50.25, 5, 1, 2}, {"4135.05", "C", 50.25, 5, 1, 2}}, true, 1, 2);
        comprobante("4", "2024-07-01", "07", {{"5105.07", "D", 80}, {"2205.01", "C", 80, 1, 10}}, true, 2);
        const int reversado = comprobante("5", "2024-08-01", "08", {{"5105.06", "D", 999}, {"1105.05", "C", 999}});
        asentar(reversado, false);
        const int cambiado = comprobante("6", "2024-12-31", "13", {{"8105.05", "D", 10}, {"8105.10", "C", 10}});
        db::Query mas(c(), QStringLiteral("INSERT INTO DEMOVI (MOVID, PUCID, TIPOCD, VALORTRA, CENID, TERID) VALUES "
                                          "(:M, (SELECT PUCID FROM PLANCUENTAS WHERE CODIGO = '8105.05'), 'D', 5, 5, 1)"));
        mas.bind("M", cambiado).exec();
        db::runSqlScript(c(), QStringLiteral("UPDATE DEMOVI SET VALORTRA = 15 WHERE MOVID = %1 AND TIPOCD = 'C'").arg(cambiado));
    }

    // The balance rows that hold anything, one text each, in a fixed order.
    QStringList saldos()
    {
        QStringList columnas;
        for (const char* pre : {"SALAN", "TOTDB", "TOTCR"})
            for (int p = 0; p <= 13; ++p) columnas << QStringLiteral("S.%1%2").arg(pre).arg(p, 2, 10, QLatin1Char('0'));
        db::Query q(c(), QStringLiteral("SELECT C.CODIGO, S.SUCID, S.AREADID, S.CENID, S.TERID, ") + columnas.join(", ") +
                             QStringLiteral(" FROM SALCUENTAS S JOIN PLANCUENTAS C ON C.PUCID = S.PUCID"));
        q.open();
        QStringList filas;
        for (const db::Row& r : q.rows()) {
            QString texto = QStringLiteral("%1 suc %2 area %3 cen %4 ter %5:")
                                .arg(r[0].asString(), r[1].asString(), r[2].asString(), r[3].asString(), r[4].asString());
            bool algo = false;
            for (size_t i = 5; i < r.size(); ++i) {
                const double v = r[i].asFloat();
                if (std::abs(v) >= 0.005) algo = true;
                texto += QStringLiteral(" %1").arg(v, 0, 'f', 2);
            }
            if (algo) filas << texto;
        }
        filas.sort();
        return filas;
    }

    // Major-account cells that differ from the sum of the auxiliaries below them.
    int mayoresDescuadrados()
    {
        int malos = 0;
        for (const char* pre : {"SALAN", "TOTDB", "TOTCR"})
            for (int p = 0; p <= 13; ++p) {
                const QString col = QStringLiteral("%1%2").arg(pre).arg(p, 2, 10, QLatin1Char('0'));
                malos += uno(QStringLiteral(
                                 "SELECT COUNT(*) FROM SALCUENTAS S JOIN PLANCUENTAS C ON C.PUCID = S.PUCID "
                                 "WHERE C.CODIGO NOT CONTAINING '.' AND (S.TERID <> 1 OR ABS(S.%1 - COALESCE(("
                                 "SELECT SUM(X.%1) FROM SALCUENTAS X JOIN PLANCUENTAS XC ON XC.PUCID = X.PUCID "
                                 "WHERE XC.CODIGO STARTING WITH TRIM(C.CODIGO) AND XC.CODIGO CONTAINING '.' "
                                 "AND X.SUCID = S.SUCID AND X.AREADID = S.AREADID AND X.CENID = S.CENID), 0)) > 0.001)")
                                 .arg(col))
                             .toInt();
            }
        return malos;
    }

    void recalcular()
    {
        dialogs->answerYes();
        BalanceRecalculation::RecalcularCont();
    }

    QString advertencias()
    {
        QFile f(folder.file(GlobalC().gNomErrores));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<no existe>");
    }

    ScopedRecordingLauncher launcher;
};

}  // namespace

TEST(BalanceAncestorChain, CutsOneCharacterFromShortCodesAndTwoFromLongerOnes)
{
    EXPECT_EQ(BalanceRecalculation::cadenaDeMayores("1105.05"), (QStringList{"1105", "11", "1"}));
    EXPECT_EQ(BalanceRecalculation::cadenaDeMayores("110505"), (QStringList{"110505", "1105", "11", "1"}));
    EXPECT_EQ(BalanceRecalculation::cadenaDeMayores("12345.1"), (QStringList{"12345", "123", "1"}));
    EXPECT_EQ(BalanceRecalculation::cadenaDeMayores("1"), QStringList{"1"});
}

TEST_F(BalanceRecalculationTest, RebuildsExactlyWhatThePostingsKeptUnderEveryBalanceSetting)
{
    const struct {
        const char* porCentro;
        const char* multinivel;
    } casos[] = {{"N", "N"}, {"S", "N"}, {"N", "S"}, {"S", "S"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(QStringLiteral("GMANBALXCC %1 GAREAADMMULNIVEL %2").arg(caso.porCentro, caso.multinivel).toStdString());
        db::runSqlScript(c(), "DELETE FROM MOVI; DELETE FROM SALCUENTAS;");
        SettingsStore::GrabaVar("GMANBALXCC", caso.porCentro);
        SettingsStore::GrabaVar("GAREAADMMULNIVEL", caso.multinivel);
        unAnoDeTrabajo();
        const QStringList antes = saldos();
        ASSERT_FALSE(antes.isEmpty());
        EXPECT_EQ(mayoresDescuadrados(), 0);

        dialogs->clear();
        recalcular();
        EXPECT_EQ(dialogs->lastText(), "Proceso de Recalculo Finalizado");
        EXPECT_EQ(saldos(), antes);
        EXPECT_EQ(mayoresDescuadrados(), 0);
    }
    // without balances per centre, cash in centre 5 sits in centre 1; expenses keep centre 5
    EXPECT_NE(uno("SELECT COUNT(*) FROM SALCUENTAS S JOIN PLANCUENTAS C ON C.PUCID = S.PUCID "
                  "WHERE C.CODIGO = '1105.05' AND S.CENID = 5"),
              "0");  // the last case kept centres
    db::runSqlScript(c(), "DELETE FROM MOVI; DELETE FROM SALCUENTAS;");
    SettingsStore::GrabaVar("GMANBALXCC", "N");
    comprobante("9", "2024-05-02", "05", {{"5105.06", "D", 70, 5}, {"1105.05", "C", 70, 5}});
    recalcular();
    EXPECT_EQ(uno("SELECT LIST(DISTINCT C.CODIGO || '@' || S.CENID) FROM SALCUENTAS S JOIN PLANCUENTAS C "
                  "ON C.PUCID = S.PUCID WHERE C.CODIGO CONTAINING '.'"),
              "1105.05@1,5105.06@5");
}

TEST_F(BalanceRecalculationTest, TamperedBalancesComeBackAndANoLeavesThemAlone)
{
    unAnoDeTrabajo();
    const QStringList buenos = saldos();
    db::runSqlScript(c(), R"(
        UPDATE SALCUENTAS SET TOTDB03 = TOTDB03 + 999, SALAN05 = 1;
        DELETE FROM SALCUENTAS WHERE PUCID = (SELECT PUCID FROM PLANCUENTAS WHERE CODIGO = '2205.01');
        INSERT INTO SALCUENTAS (SUCID, AREADID, CENID, TERID, PUCID, TOTCR04)
          VALUES (1, 1, 1, 1, (SELECT PUCID FROM PLANCUENTAS WHERE CODIGO = '4135.05'), 77);
    )");
    const QStringList alterados = saldos();
    ASSERT_NE(alterados, buenos);

    dialogs->answerNo();
    BalanceRecalculation::RecalcularCont();
    EXPECT_EQ(saldos(), alterados);

    recalcular();
    EXPECT_EQ(saldos(), buenos);
    EXPECT_EQ(auditLines().filter("Recalcular Contabilidad").size(), 1);
}

TEST_F(BalanceRecalculationTest, VouchersThatCannotStayInTheBooksLeaveThemAndAreListed)
{
    db::runSqlScript(c(), "INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (900, '1110.05', 'SIN MAYOR');"
                          "INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (901, '1110.10', 'SIN MAYOR');");
    const int mal = comprobante("3", "2024-03-03", "03", {{"1105.05", "D", 100.01}, {"4135.05", "C", 100}});
    const int casi = comprobante("4", "2024-03-04", "03", {{"1105.05", "D", 100.004}, {"4135.05", "C", 100}});
    const int memo = comprobante("5", "2024-03-05", "03",
                                 {{"1105.05", "D", 100}, {"4135.05", "C", 90}, {"8105.05", "C", 10}});
    const int mayor = comprobante("6", "2024-03-06", "03", {{"1105", "D", 40}, {"4135.05", "C", 40}});
    const int mayo = comprobante("7", "2024-05-06", "03", {{"1105.05", "D", 30}, {"4135.05", "C", 30}});
    const int cierre = comprobante("8", "2024-05-07", "13", {{"1105.05", "D", 20}, {"4135.05", "C", 20}});
    const int otroAno = comprobante("9", "2023-12-30", "12", {{"1105.05", "D", 7}, {"4135.05", "C", 7}}, true, 2);

    recalcular();

    EXPECT_EQ(uno(QStringLiteral("SELECT PERIODO FROM MOVI WHERE MOVID = %1").arg(mayo)), "05");
    EXPECT_EQ(uno(QStringLiteral("SELECT PERIODO FROM MOVI WHERE MOVID = %1").arg(cierre)), "13");
    EXPECT_FALSE(asentado(mal));
    EXPECT_TRUE(asentado(casi));
    EXPECT_FALSE(asentado(memo));
    EXPECT_FALSE(asentado(mayor));
    EXPECT_TRUE(asentado(otroAno));
    EXPECT_EQ(uno(QStringLiteral("SELECT TOTDB FROM MOVI WHERE MOVID = %1").arg(mal)), "100.01");  // totals recomputed

    const QStringList lineas = advertencias().split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(lineas, (QStringList{
                          "Resultados de Recalcular Contabilidad:",
                          "LA CUENTA 1110 NO EXISTE ",
                          "LA CUENTA 1110 NO EXISTE ",
                          "COMPROBANTE CC 00 3 DESBALANCEADO!!!  SUCURSAL PRINCIPAL",
                          "COMPROBANTE CC 00 5 DESBALANCEADO EN CUENTAS DE BALANCE!!!  SUCURSAL PRINCIPAL",
                          "COMPROBANTE CC 00 6 TIENE ASIENTOS CON CUENTAS MAYORES!!!  SUCURSAL PRINCIPAL",
                          QString::fromUtf8("COMPROBANTE CC 00 9 PERTENECE A OTRO AÑOS FISCAL!!!  SUCURSAL NORTE"),
                      }));
    EXPECT_EQ(dialogs->lastText(), "Se Produjeron Advertencias o Inconsistencias al Recalcular Contabilidad.");
    EXPECT_EQ(launcher.opened().size(), 1);

    // the balances hold what stays posted, the other year's voucher included
    EXPECT_EQ(uno("SELECT CAST(SUM(S.TOTDB03 + S.TOTDB05 + S.TOTDB12 + S.TOTDB13) AS NUMERIC(18, 3)) FROM SALCUENTAS S JOIN PLANCUENTAS C "
                  "ON C.PUCID = S.PUCID WHERE C.CODIGO = '1105.05'"),
              "157.004");
    EXPECT_EQ(mayoresDescuadrados(), 0);
}

TEST_F(BalanceRecalculationTest, AFailureLeavesBalancesAndPostingsAsTheyWere)
{
    unAnoDeTrabajo();
    const int mal = comprobante("20", "2024-04-01", "04", {{"1105.05", "D", 10}, {"4135.05", "C", 9}});
    const QStringList antes = saldos();
    db::runSqlScript(c(), R"(
        CREATE EXCEPTION E_PRUEBA 'falla del disco';
        SET TERM ^ ;
        CREATE TRIGGER SALCUENTAS_FALLA FOR SALCUENTAS ACTIVE BEFORE INSERT POSITION 5 AS
        BEGIN
          IF (NEW.PUCID = (SELECT PUCID FROM PLANCUENTAS WHERE CODIGO = '5105.06')) THEN EXCEPTION E_PRUEBA;
        END^
        SET TERM ; ^
    )");

    recalcular();

    EXPECT_EQ(saldos(), antes);
    EXPECT_TRUE(asentado(mal));  // its un-posting went with the rest
    const std::vector<QString> textos = dialogs->texts();
    ASSERT_GE(textos.size(), 2u);
    EXPECT_TRUE(textos[textos.size() - 2].startsWith("Aborta Transaccion ")) << textos[textos.size() - 2].toStdString();
    EXPECT_TRUE(textos[textos.size() - 2].contains("falla del disco"));
    EXPECT_EQ(textos.back(), "Se Produjeron Advertencias o Inconsistencias al Recalcular Contabilidad.");
    EXPECT_TRUE(auditLines().filter("Recalcular Contabilidad").isEmpty());
}

TEST_F(BalanceRecalculationTest, TheBranchBudgetRollsUpIntoTheMajorAccountsOfEachCentre)
{
    GlobalC().gtipopresu = 0;  // per cost centre
    db::runSqlScript(c(), R"(
        INSERT INTO PRESUPUESTO (PUCID, SUCID, CENID, AREADID, PRDB01, PRCR12)
          SELECT PUCID, 1, 5, 1, 0, 0 FROM PLANCUENTAS WHERE CODIGO IN ('5', '51', '5105');
        UPDATE PRESUPUESTO SET PRDB01 = 123 WHERE PUCID = (SELECT PUCID FROM PLANCUENTAS WHERE CODIGO = '5');
        INSERT INTO PRESUPUESTO (PUCID, SUCID, CENID, AREADID, PRDB01, PRCR12)
          SELECT PUCID, 1, 5, 1, 100, 3 FROM PLANCUENTAS WHERE CODIGO = '5105.06';
        INSERT INTO PRESUPUESTO (PUCID, SUCID, CENID, AREADID, PRDB01, PRCR12)
          SELECT PUCID, 1, 5, 1, 50, 0 FROM PLANCUENTAS WHERE CODIGO = '5105.07';
        INSERT INTO PRESUPUESTO (PUCID, SUCID, CENID, AREADID, PRDB01, PRCR12)
          SELECT PUCID, 2, 5, 1, 1000, 0 FROM PLANCUENTAS WHERE CODIGO = '5105.07';
        INSERT INTO PRESUPUESTO (PUCID, SUCID, CENID, AREADID, PRDB01, PRCR12)
          SELECT PUCID, 2, 5, 1, 9, 9 FROM PLANCUENTAS WHERE CODIGO = '5105';
    )");
    recalcular();
    EXPECT_EQ(uno("SELECT LIST(T, ' ') FROM (SELECT C.CODIGO || '@' || P.SUCID || '=' || CAST(P.PRDB01 AS INTEGER) || '/' || CAST(P.PRCR12 AS INTEGER) "
                  "AS T FROM PRESUPUESTO P JOIN PLANCUENTAS C ON C.PUCID = P.PUCID "
                  "WHERE C.CODIGO NOT CONTAINING '.' ORDER BY C.CODIGO, P.SUCID)"),
              "5@1=150/3 51@1=150/3 5105@1=150/3 5105@2=9/9");
}
