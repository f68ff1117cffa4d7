// Writing vouchers by hand: the numbering series under the voucher's number, deleting with
// the series stepping back, a posted voucher kept until reversed, lines with their totals
// and audit, and the internal note numbers.

#include <gtest/gtest.h>

#include <functional>

#include "accounting/voucher_records.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "voucher_fixture.h"

using namespace qor;
using namespace qor::test;
using namespace qor::comprobantes;

namespace {

class VoucherRecordsTest : public VoucherTest {
protected:
    Guardado nuevo(const QString& numero)
    {
        return guardarEncabezado(Encabezado{"CC", "00", numero, QDate(2024, 5, 2), "00", "", true});
    }
    // A cash line of the third party 900100 with the same value in both books.
    static Linea lineaCaja(const char* tipo, double valor)
    {
        Linea l;
        l.cuenta = "1105.01";
        l.nit = "900100";
        l.tipocd = tipo;
        l.valor = valor;
        l.valorNiif = valor;
        l.areaEncabezado = 1;
        return l;
    }
    QString serie() { return uno("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE SUCID = 1 AND CODCOMP = 'CC' AND CODPREFIJO = '00'"); }
    void fijarSerie(const QString& v)
    {
        sql(QStringLiteral("UPDATE OR INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) "
                           "VALUES (1, 'CC', '00', '%1') MATCHING (SUCID, CODCOMP, CODPREFIJO)").arg(v));
    }
};

}  // namespace

TEST_F(VoucherRecordsTest, TheSeriesReachesTheNumberOfANewVoucherComparedAsNumbers)
{
    const struct {
        const char* serie;
        const char* numero;
        const char* despues;
    } casos[] = {
        {"000099", "000100", "000100"},
        {"000099", "000050", "000099"},
        {"000099", "100", "100"},   // its next value, 000100, is the same number
        {"9", "10", "10"},          // as text "10" would sort before "9"
        {"000100", "99", "000100"},  // as text "99" would pass "000100"
    };
    for (const auto& k : casos) {
        fijarSerie(k.serie);
        const Guardado g = nuevo(k.numero);
        ASSERT_TRUE(g.ok()) << k.numero;
        EXPECT_EQ(serie(), k.despues) << k.serie << " " << k.numero;
        sql(QStringLiteral("DELETE FROM MOVI WHERE MOVID = %1").arg(g.id));
    }
    EXPECT_TRUE(auditado("Inserta Comprobante No. 000100"));
    EXPECT_TRUE(GlobalC().geninsert);

    // per type, the series of prefix "00" counts vouchers of every prefix
    GlobalC().gconsxtipo = true;
    fijarSerie("5");
    ASSERT_TRUE(guardarEncabezado(Encabezado{"CC", "ND", "6", QDate(2024, 5, 2), "00", "", true}).ok());
    EXPECT_EQ(serie(), "6");
}

TEST_F(VoucherRecordsTest, ARepeatedVoucherIsRefusedAndNothingIsWritten)
{
    fijarSerie("1");
    ASSERT_TRUE(nuevo("2").ok());
    dialogs->clear();
    const Guardado g = nuevo("2");
    EXPECT_FALSE(g.ok());
    EXPECT_EQ(g.rechazo->control, "EdCampo1");
    EXPECT_EQ(dialogs->shown().at(0).text, "Advertencia al Insertar.  Registro ya Existente.");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MOVI"), "1");
}

TEST_F(VoucherRecordsTest, DeletingStepsTheSeriesBackOnlyForItsLastNumberAndNeverAPostedVoucher)
{
    fijarSerie("000009");
    const int ultimo = nuevo("000010").id;
    const int otro = nuevo("000004").id;
    linea(ultimo, 11, "D", 5);

    dialogs->answerNo();
    EXPECT_FALSE(borrarEncabezado(ultimo));
    dialogs->answerYes();
    EXPECT_TRUE(borrarEncabezado(otro));
    EXPECT_EQ(serie(), "000010");
    dialogs->answerYes();
    EXPECT_TRUE(borrarEncabezado(ultimo));
    EXPECT_EQ(serie(), "000009");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEMOVI"), "0");
    EXPECT_TRUE(auditado("Borrar Comprobante de Contabilidad No. CC00000010"));

    const int asentado = comprobante("77");
    sql(QStringLiteral("UPDATE MOVI SET FECASENT = CURRENT_DATE WHERE MOVID = %1").arg(asentado));
    dialogs->clear();
    EXPECT_FALSE(borrarEncabezado(asentado));
    EXPECT_EQ(dialogs->shown().at(0).text, "El Comprobante está Asentado. Debe Reversarlo antes de Eliminarlo.");
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM MOVI WHERE MOVID = %1").arg(asentado)), "1");
}

TEST_F(VoucherRecordsTest, EditingAnExistingHeaderAuditsEachIdentityChange)
{
    const int movid = nuevo("10").id;
    EXPECT_TRUE(empezarEdicion(movid));
    ASSERT_TRUE(guardarEncabezado(Encabezado{"ND", "ND", "11", QDate(2024, 6, 2), "02", "x", false}, movid).ok());
    EXPECT_TRUE(auditado("Edita Comprobante No. 10"));
    EXPECT_TRUE(auditado("Cambia Tipo del Comprobante No. 10 de CC a ND"));
    EXPECT_TRUE(auditado("Cambia Prefijo del Comprobante No. 10 de 00 a ND"));
    EXPECT_TRUE(auditado("Cambia Número del Comprobante de 10 a 11"));
    EXPECT_EQ(uno(QStringLiteral("SELECT PERIODO || AREADID FROM MOVI WHERE MOVID = %1").arg(movid)), "062");

    sql(QStringLiteral("UPDATE MOVI SET FECASENT = CURRENT_DATE WHERE MOVID = %1").arg(movid));
    EXPECT_FALSE(empezarEdicion(movid));
}

TEST_F(VoucherRecordsTest, LinesStoreTheTotalsAndTheChequeCounterAndAreAudited)
{
    sql("INSERT INTO BANCO (BCOID, CONSECHEQ) VALUES (4, '100')");
    const int movid = nuevo("1").id;
    Linea l;
    l.cuenta = "1105.01";
    l.nit = "900100";
    l.valor = 100;
    l.valorNiif = 100;
    l.nrodocum = "101";
    l.areaEncabezado = 1;
    const Guardado d = guardarLinea(movid, l, 0, "4");
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(uno("SELECT CONSECHEQ FROM BANCO WHERE BCOID = 4"), "101");
    EXPECT_EQ(uno(QStringLiteral("SELECT CAST(TOTDB AS INTEGER) || '/' || CAST(DIFERENCIA AS INTEGER) FROM MOVI "
                                 "WHERE MOVID = %1").arg(movid)),
              "100/100");
    EXPECT_EQ(uno(QStringLiteral("SELECT CENID || FUENTERECID || BSINIVA FROM DEMOVI WHERE DMVID = %1").arg(d.id)), "11N");

    l.tipocd = "C";
    l.valor = 30;
    ASSERT_TRUE(guardarLinea(movid, l, d.id).ok());
    EXPECT_EQ(uno(QStringLiteral("SELECT CAST(TOTCR AS INTEGER) FROM MOVI WHERE MOVID = %1").arg(movid)), "30");

    l.cuenta = "1105";
    const Guardado mal = guardarLinea(movid, l);
    EXPECT_FALSE(mal.ok());
    EXPECT_EQ(mal.rechazo->control, "EdCodCta");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEMOVI"), "1");

    dialogs->answerYes();
    EXPECT_TRUE(borrarLinea(d.id));
    EXPECT_EQ(uno(QStringLiteral("SELECT CAST(TOTCR AS INTEGER) FROM MOVI WHERE MOVID = %1").arg(movid)), "0");
    EXPECT_TRUE(auditado("Inserta Asiento No. 1105.01"));
    EXPECT_TRUE(auditado("Edita Asiento No. 1105.01"));
    EXPECT_TRUE(auditado("Borrar Asiento No. 1105.01"));
}

TEST_F(VoucherRecordsTest, LinesStoreTheExpenseAndVatBasesAndTheSupportingVoucher)
{
    const int movid = nuevo("1").id;
    Linea l = lineaCaja("D", 100);
    l.baseGasto = "1500.50";
    l.baseIva = "10000";
    l.fechaComp = "7/3/2024";
    l.compReten = " CR-15 ";
    const QString columnas = "SELECT COALESCE(CAST(BASEGASTO AS NUMERIC(18, 2)) || '', '-') || '|' || "
                             "COALESCE(CAST(BASECALIVA AS NUMERIC(18, 2)) || '', '-') || '|' || "
                             "COALESCE(CAST(FECHACOMP AS DATE) || '', '-') || '|' || COALESCE(COMPRETEN, '-') "
                             "FROM DEMOVI WHERE DMVID = %1";
    const Guardado d = guardarLinea(movid, l);
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(uno(columnas.arg(d.id)), "1500.50|10000.00|2024-03-07|CR-15");

    // emptied boxes clear the columns on a rewrite
    l.baseGasto = l.baseIva = l.fechaComp = l.compReten = "";
    ASSERT_TRUE(guardarLinea(movid, l, d.id).ok());
    EXPECT_EQ(uno(columnas.arg(d.id)), "-|-|-|");

    // what is not a number or a date is refused on its box, and nothing is written
    const struct {
        QString Linea::*campo;
        const char* valor;
        const char* control;
        const char* mensaje;
    } malos[] = {
        {&Linea::baseGasto, "1.500,00", "DBBaseGasto", "La Base del Gasto debe ser un número"},
        {&Linea::baseIva, "diez", "DBBASEIVA", "La Base del IVA debe ser un número"},
        {&Linea::fechaComp, "31/02/2024", "EdFechaComp", "'31/02/2024' no es una fecha válida"},
    };
    for (const auto& k : malos) {
        Linea m = l;
        m.*k.campo = k.valor;
        const Guardado g = guardarLinea(movid, m, d.id);
        ASSERT_FALSE(g.ok()) << k.valor;
        EXPECT_EQ(g.rechazo->control, k.control);
        EXPECT_EQ(dialogs->lastText(), k.mensaje);
    }
    EXPECT_EQ(uno(columnas.arg(d.id)), "-|-|-|");
}

TEST_F(VoucherRecordsTest, InternalNoteNumbersAreUniqueButANoteKeepsItsOwn)
{
    const int movid = comprobante("1");
    const Guardado a = guardarNota(movid, " N1 ", 5);
    ASSERT_TRUE(a.ok());
    EXPECT_TRUE(guardarNota(movid, "N1", 7, a.id).ok());  // re-saved with its own number
    const Guardado b = guardarNota(movid, "N1", 5);
    ASSERT_FALSE(b.ok());
    EXPECT_EQ(b.rechazo->mensaje, "El Número de la Nota Interna ya Existe");
    EXPECT_EQ(guardarNota(movid, "  ", 1).rechazo->mensaje, "Debe asignar el Número de la Nota Interna");
    dialogs->answerYes();
    EXPECT_TRUE(borrarNota(a.id));
    EXPECT_TRUE(auditado("Edita Nota Interna . N1"));
    EXPECT_TRUE(auditado("Borrar Nro Nota Interna. N1"));
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MOVINOTA"), "0");
}

namespace {

// Every row of a query, all columns, as one text: a voucher's rows or the balances before and
// after a refused write must read the same.
QString volcado(db::Connection& c, const QString& sql)
{
    db::Query q(c, sql);
    q.open();
    QStringList filas;
    for (const db::Row& r : q.rows()) {
        QStringList campos;
        for (const db::Value& v : r) campos << (v.isNull() ? QStringLiteral("~") : v.asString());
        filas << campos.join(QLatin1Char('|'));
    }
    return filas.join(QLatin1Char('\n'));
}

}  // namespace

// A posted voucher changes only through its reversal, and no write lands in a locked period
// or outside the fiscal year:
// each write of the header or the lines is refused before anything is written and the
// balances stay as they were; the same writes on an open, unposted voucher go through.
TEST_F(VoucherRecordsTest, PostedVouchersAndLockedPeriodsRefuseEveryWrite)
{
    const auto encabezado = [](const QString& numero, const QDate& fecha) {
        return Encabezado{"CC", "00", numero, fecha, "00", "", false};
    };
    struct Voucher {
        int movid, debito;
        QString numero;
    };
    const struct {
        const char* nombre;
        std::function<bool(const Voucher&)> escribir;
        bool alPeriodo3 = false;  // the write takes the voucher into period 03
        bool elimina = false;
    } escrituras[] = {
        {"editar linea", [&](const Voucher& v) { return guardarLinea(v.movid, lineaCaja("D", 250), v.debito).ok(); }},
        {"agregar linea", [&](const Voucher& v) { return guardarLinea(v.movid, lineaCaja("D", 150)).ok(); }},
        {"borrar linea", [&](const Voucher& v) { return dialogs->answerYes(), borrarLinea(v.debito); }},
        {"cambiar fecha",
         [&](const Voucher& v) { return guardarEncabezado(encabezado(v.numero, QDate(2024, 5, 20)), v.movid).ok(); }},
        {"cambiar periodo",
         [&](const Voucher& v) { return guardarEncabezado(encabezado(v.numero, QDate(2024, 3, 10)), v.movid).ok(); },
         true},
        {"borrar comprobante", [&](const Voucher& v) { return dialogs->answerYes(), borrarEncabezado(v.movid); },
         false, true},
    };
    enum Motivo { Ninguno, Asentado, Bloqueado, OtroAno };
    const auto mensaje = [](Motivo m, bool elimina) {
        if (m == Asentado)
            return QString("El Comprobante está Asentado. Debe Reversarlo antes de ") +
                   (elimina ? "Eliminarlo." : "Modificarlo.");
        if (m == Bloqueado)
            return QString("Periodo bloqueado. No puede ") + (elimina ? "eliminar" : "grabar") + " el comprobante!!!";
        if (m == OtroAno) return QString("Fecha no Corresponde al Año Fiscal de la Empresa");
        return QString();
    };
    const struct {
        const char* nombre;
        bool asentar;
        const char* bloqueo;
        Motivo motivo, motivoAlPeriodo3;
        QDate fecha = QDate(2024, 5, 10);
    } casos[] = {
        {"asentado", true, "00", Asentado, Asentado},
        {"asentado en un periodo bloqueado", true, "06", Asentado, Asentado},
        {"en un periodo bloqueado", false, "06", Bloqueado, Bloqueado},
        {"hacia un periodo bloqueado", false, "04", Ninguno, Bloqueado},
        {"de otro año fiscal", false, "00", OtroAno, OtroAno, QDate(2023, 5, 10)},
        {"abierto", false, "00", Ninguno, Ninguno},
    };
    int n = 0;
    for (const auto& caso : casos) {
        for (const auto& e : escrituras) {
            const std::string donde = std::string(caso.nombre) + ": " + e.nombre;
            Voucher v;
            v.numero = QString::number(++n);
            v.movid = comprobante(v.numero, caso.fecha);
            v.debito = linea(v.movid, 11, "D", 100);
            linea(v.movid, 12, "C", 100);
            if (caso.asentar)
                sql(QStringLiteral("UPDATE MOVI SET FECASENT = CURRENT_DATE WHERE MOVID = %1").arg(v.movid));
            GlobalC().gperbloq = caso.bloqueo;
            const QString id = QString::number(v.movid);
            const auto foto = [&] {
                return volcado(c(), "SELECT * FROM MOVI WHERE MOVID = " + id) +
                       volcado(c(), "SELECT * FROM DEMOVI WHERE MOVID = " + id + " ORDER BY DMVID") +
                       volcado(c(), "SELECT * FROM SALCUENTAS ORDER BY SUCID, AREADID, CENID, TERID, PUCID");
            };
            const QString antes = foto();
            const qsizetype auditoria = auditLines().size();
            dialogs->clear();

            const bool ok = e.escribir(v);
            const QString esperado = mensaje(e.alPeriodo3 ? caso.motivoAlPeriodo3 : caso.motivo, e.elimina);
            if (esperado.isEmpty()) {
                EXPECT_TRUE(ok) << donde << " " << dialogs->lastText().toStdString();
                EXPECT_NE(foto(), antes) << donde;
                continue;
            }
            EXPECT_FALSE(ok) << donde;
            EXPECT_EQ(dialogs->shown().size(), 1u) << donde;  // refused before any question
            EXPECT_EQ(dialogs->lastText(), esperado) << donde;
            EXPECT_EQ(foto(), antes) << donde;
            EXPECT_EQ(auditLines().size(), auditoria) << donde;
        }
    }
}
