// The inventory console ("Ejecutar ..."): line costs, priorities, quantities, periods, note
// totals and prices, opening balances by age, size and colour bar codes and the one-run
// options of the recalculation, each on a small set of documents.

#include <QFile>
#include <gtest/gtest.h>

#include "app/menu/console_fixture.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "platform/text/win1252.h"
#include "support/recording_launcher.h"

namespace qor {
namespace {

class InventoryConsoleTest : public test::ConsoleTest {
protected:
    void inventario(const QString& palabra) { comando("MenuItem91", palabra); }
    static void documento(int id, const char* codcomp, int sucid = 1, const char* numero = "00000001",
                          const char* periodo = "01", const char* fecha = "2024-01-15")
    {
        db::Query(company(),
                  "INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID, PERIODO, FECHA, FECASENTAD) "
                  "VALUES (:I, :C, '00', :N, :S, :P, :F, :F)")
            .bind("I", id)
            .bind("C", codcomp)
            .bind("N", numero)
            .bind("S", sucid)
            .bind("P", periodo)
            .bind("F", fecha)
            .exec();
    }
    static QString lineas(const char* columna)
    {
        return one(QStringLiteral("SELECT LIST(COALESCE(CAST(V AS VARCHAR(40)), '-'), ' ') "
                                  "FROM (SELECT %1 V FROM DEKARDEX ORDER BY DEKARDEXID)")
                       .arg(QString::fromLatin1(columna)));
    }
};

TEST_F(InventoryConsoleTest, LineCostsOfPurchaseSideDocumentsOfTheBranch)
{
    documento(1, "FC");
    documento(2, "DC");
    documento(3, "FV");
    documento(4, "FC", 2);
    run({"INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, PRECIOBASE, CANLISTA, PRECIOLISTA) VALUES (1, 1, 150, 0, 0)",
         "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, PRECIOBASE, CANLISTA, PRECIOLISTA) VALUES (2, 1, 12.5, 3, 0)",
         "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, PRECIOBASE, CANLISTA, PRECIOLISTA) VALUES (3, 2, 1.005, 3, 9)",
         "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, PRECIOBASE, CANLISTA, PRECIOLISTA) VALUES (4, 3, 10, 2, 0)",
         "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, PRECIOBASE, CANLISTA, PRECIOLISTA) VALUES (5, 4, 10, 2, 0)"});
    inventario(QStringLiteral("ACTPARCOSTO"));
    // base alone, base × quantity, rounded half away from zero; sales and other branches stay
    EXPECT_EQ(lineas("CAST(PARCOSTO AS NUMERIC(12, 2))"), "150.00 37.50 3.02 - -");
    EXPECT_EQ(dialogs->lastText(), "Actualización Finalizada");
}

TEST_F(InventoryConsoleTest, PeriodsPrioritiesQuantitiesAndNoteTotals)
{
    documento(1, "FC", 1, "1", "00", "2024-01-10");
    documento(2, "NI", 1, "1", "07", "2024-03-05");
    documento(3, "TC", 1, "1", "01", "2024-11-20");
    run({"INSERT INTO MATERIAL (MATID, CODIGO, FACTOR) VALUES (1, 'A', 12)",
         "INSERT INTO MATERIAL (MATID, CODIGO, FACTOR) VALUES (2, 'B', NULL)",
         "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANLISTA, CANMAT, TIPUND, PARCOSTO, PRIORIDAD) "
         "VALUES (1, 1, 1, 2, 0, 'M', 10, '9')",
         "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANLISTA, CANMAT, TIPUND, PARCOSTO, REMTOTFAC) "
         "VALUES (2, 2, 2, 3, 0, 'M', 0.1, 4)",
         "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANLISTA, CANMAT, TIPUND, PARCOSTO, PRIORIDAD) "
         "VALUES (3, 2, 1, 5, 7, 'D', 0.2, '3')",
         "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANLISTA, CANMAT, TIPUND, PRIORIDAD) "
         "VALUES (4, 3, 1, 1, 0, 'M', '8')",
         "INSERT INTO UNITARIO (UNITID, MATID) VALUES (1, 1)",
         "INSERT INTO DORDPRO (DORDPROID, UNITID, CANLISTA, CANMAT, TIPUND) VALUES (1, 1, 2, 0, 'M')",
         "INSERT INTO DLISTPREC (DLISTPRECID, MATID) VALUES (1, 1)",
         "INSERT INTO DEUNITARIO (DEUNITARIOID, DLISTPRECID, CANLISTA, CANMAT, TIPUND) VALUES (1, 1, 3, 0, 'M')"});

    inventario(QStringLiteral("ACTPERIODO"));  // the opening period stays; March gives "03"
    EXPECT_EQ(one("SELECT LIST(PERIODO, ' ') FROM (SELECT PERIODO FROM KARDEX ORDER BY KARDEXID)"), "00 03 11");
    EXPECT_EQ(dialogs->lastText(), "Proceso de Actualización Culminado con Exito");

    inventario(QStringLiteral("PRIORIDAD"));  // a code without priority keeps its lines' own
    EXPECT_EQ(lineas("PRIORIDAD"), "2 5 5 8");
    EXPECT_EQ(lineas("CAST(REMTOTFAC AS INTEGER)"), "0 4 0 0");
    EXPECT_EQ(dialogs->lastText(), "Proceso de Asignación Culminado con Exito");

    inventario(QStringLiteral("ACTCANMAT"));  // main unit × factor (1 without one); retail lines stay
    EXPECT_EQ(lineas("CAST(CANMAT AS INTEGER)"), "24 3 7 12");
    EXPECT_EQ(one("SELECT CAST(CANMAT AS INTEGER) FROM DORDPRO"), "24");
    EXPECT_EQ(one("SELECT CAST(CANMAT AS INTEGER) FROM DEUNITARIO"), "36");

    inventario(QStringLiteral("ACTTOTNI"));  // the sum of the line costs, to the cent
    EXPECT_EQ(one("SELECT LIST(COALESCE(CAST(TOTAL AS NUMERIC(12, 2)), '-'), ' ') FROM (SELECT TOTAL FROM KARDEX ORDER "
                  "BY KARDEXID)"),
              "- 0.30 -");
    EXPECT_EQ(dialogs->lastText(), "Proceso de Actualización de Notas Culminado con Exito");
}

// The number typed after ACN is a parameter: it picks the notes of that number in any
// prefix or branch, and anything else in it matches nothing.
TEST_F(InventoryConsoleTest, NotePricesByTheNumberTyped)
{
    documento(1, "NI", 1, "12");
    documento(2, "NI", 2, "12");
    documento(3, "NI", 1, "13");
    documento(4, "FC", 1, "12");
    run({"INSERT INTO MATERIAL (MATID, CODIGO) VALUES (1, 'A')", "INSERT INTO MATERIAL (MATID, CODIGO) VALUES (2, 'B')",
         "INSERT INTO MATERIALSUC (MATID, SUCID, PRECIO1) VALUES (1, 2, 120)",
         "INSERT INTO MATERIALSUC (MATID, SUCID, PRECIO1) VALUES (2, 1, 0)"});
    for (int k = 1; k <= 4; ++k)
        run(QStringLiteral("INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANLISTA, PRECIOVTA, PARCOSTO) "
                           "VALUES (%1, %1, 1, 2.6, 1, 1)")
                .arg(k));
    run("INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANLISTA, PRECIOVTA, PARCOSTO) VALUES (5, 1, 2, 1, 1, 1)");
    const QString precios =
        QStringLiteral("CAST(PRECIOVTA AS NUMERIC(12, 2)) || '/' || CAST(PARCOSTO AS NUMERIC(12, 2))");

    for (const char* palabra : {"ACN", "ACN1' OR '1'='1", "acn 99"}) {
        inventario(QString::fromLatin1(palabra));
        EXPECT_EQ(dialogs->lastText(), "Proceso Actualizar Nota de Inv. Culminado con Exito") << palabra;
    }
    EXPECT_EQ(lineas(precios.toLatin1().constData()), "1.00/1.00 1.00/1.00 1.00/1.00 1.00/1.00 1.00/1.00");

    inventario(QStringLiteral("ACN12"));
    // 120 / 1.2 = 100; 2.6 rounds to 3 units; an item priced 0 and other documents stay
    EXPECT_EQ(lineas(precios.toLatin1().constData()), "100.00/300.00 100.00/300.00 1.00/1.00 1.00/1.00 1.00/1.00");
}

TEST_F(InventoryConsoleTest, OpeningBalancesByAgeAreRebuiltForTheBranch)
{
    documento(1, "NI", 1, "1", "00");
    documento(2, "NI", 1, "2", "00");
    documento(3, "NI", 1, "3", "01");
    documento(4, "NI", 2, "4", "00");
    run({"INSERT INTO MATERIAL (MATID, CODIGO) VALUES (1, 'A')",
         "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT) VALUES (1, 1, 1, 1, 2.5)",
         "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT) VALUES (2, 2, 1, 1, 1.25)",
         "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT) VALUES (3, 2, 1, 2, 4)",
         "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT) VALUES (4, 3, 1, 1, 100)",
         "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT) VALUES (5, 4, 1, 1, 100)",
         "INSERT INTO INIINVEDAD (MATID, BODID, SUCID, CANT30, CANT60, CANT90, CANT120, CANTMAS) VALUES (9, 9, 1, 0, "
         "0, 0, 0, 9)",
         "INSERT INTO INIINVEDAD (MATID, BODID, SUCID, CANT30, CANT60, CANT90, CANT120, CANTMAS) VALUES (9, 9, 2, 0, "
         "0, 0, 0, 9)"});
    const QString filas = QStringLiteral(
        "SELECT LIST(SUCID || ':' || MATID || ':' || BODID || ':' || CAST(CANT30 + CANT60 + CANT90 + CANT120 AS "
        "INTEGER) "
        "|| ':' || CAST(CANTMAS AS NUMERIC(12, 3)), ' ') FROM (SELECT * FROM INIINVEDAD ORDER BY SUCID, MATID, BODID)");
    for (int vez = 0; vez < 2; ++vez) {
        inventario(QStringLiteral("INVEDAD"));
        EXPECT_EQ(one(filas), "1:1:1:0:3.750 1:1:2:0:4.000 2:9:9:0:9.000");
        EXPECT_EQ(dialogs->lastText(), "Saldos Iniciales de Inv. por Edades Actualizados.");
    }
}

TEST_F(InventoryConsoleTest, SizeAndColourBarCodesAreCreatedOnce)
{
    GlobalC().grutausu = folder.path();
    test::ScopedRecordingLauncher editor;
    documento(1, "FC");
    run({"INSERT INTO MATERIAL (MATID, CODIGO, TIPSERIAL) VALUES (1, ' CAM ', 'T')",
         "INSERT INTO MATERIAL (MATID, CODIGO, TIPSERIAL) VALUES (2, 'OTRO', 'N')",
         "INSERT INTO MATERIAL (MATID, CODIGO, TIPSERIAL) VALUES (3, 'ABCDEFGHIJKLMNOP', 'T')",
         "INSERT INTO TALLA (TALLAID, CODTALLA) VALUES (1, 'S')",
         "INSERT INTO TALLA (TALLAID, CODTALLA) VALUES (2, 'XL')",
         "INSERT INTO COLOR (COLORID, CODCOLOR) VALUES (1, 'RD')",
         "INSERT INTO DEMATBARRA (MATID, CODBARRA, TALLAID, COLORID) VALUES (1, 'YA', 2, 1)"});
    // the long item comes first: its refused code must not take the others with it
    const std::pair<int, const char*> lineas[] = {{3, "S RD"}, {1, "S RD"}, {1, "S RD"}, {1, "XLRD"},
                                                  {1, "XXZZ"}, {1, ""},     {2, "S RD"}};
    int id = 0;
    for (const auto& [matid, tallaColor] : lineas)
        db::Query(company(), "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, TALLACOLOR) VALUES (:I, 1, :M, :T)")
            .bind("I", ++id)
            .bind("M", matid)
            .bind("T", tallaColor)
            .exec();
    const QString codigos = QStringLiteral("SELECT LIST(MATID || ':' || CODBARRA || ':' || TALLAID || ':' || COLORID, "
                                           "' ') FROM (SELECT * FROM DEMATBARRA ORDER BY DEMATBARRAID)");
    const auto advertencias = [&] {
        QFile f(folder.file(GlobalC().gNomErrores));
        return f.open(QIODevice::ReadOnly) ? text::fromWin1252(f.readAll()) : QString();
    };

    inventario(QStringLiteral("ACTTALLACOLOR"));
    // a one-letter size is the letter and a blank; the existing code of XL/RD stays; a size
    // or colour that does not exist, an empty one and other items give nothing
    EXPECT_EQ(one(codigos), "1:YA:2:1 1:CAMS RD:1:1");
    const QString lista = advertencias();
    EXPECT_TRUE(lista.startsWith("Artículo ABCDEFGHIJKLMNOP, talla S , color RD: no se creó el código de barras "
                                 "ABCDEFGHIJKLMNOPS RD."))
        << lista.toStdString();
    EXPECT_EQ(lista.count(QStringLiteral("\r\n")), 1);
    EXPECT_EQ(dialogs->lastText(), "Se Produjeron Advertencias al Actualizar Tallas y Colores.");
    EXPECT_EQ(editor.opened(), QStringList{folder.file(GlobalC().gNomErrores)});

    // a second run makes nothing new and, with nothing refused, says nothing
    run("DELETE FROM DEKARDEX WHERE MATID = 3");
    const auto mensajes = dialogs->shown().size();
    inventario(QStringLiteral("ACTTALLACOLOR"));
    EXPECT_EQ(one(codigos), "1:YA:2:1 1:CAMS RD:1:1");
    EXPECT_EQ(dialogs->shown().size(), mensajes + 1);  // the command's box alone
    EXPECT_EQ(editor.opened().size(), 1);
}

TEST_F(InventoryConsoleTest, RecalculationOptionsAndTheInitialNote)
{
    TGlobalF& f = GlobalF();
    const std::tuple<const char*, bool TGlobalF::*, const char*> opciones[] = {
        {"ACTCOSSAL", &TGlobalF::gRecalCosSal,
         "Variable de Actualización de Costos de Notas de Inventario Negativas y Consumos ACTIVADA!!!"},
        {"ACTCOSNI", &TGlobalF::gRecalCosNI,
         "Variable de Actualización de Costos de Todas las Notas de Inventario y Consumos ACTIVADA!!!"},
        {"ACTSOLOCON", &TGlobalF::gActSoloCon, "Variable de Actualización de Costos de SOLO Consumos ACTIVADA!!!"},
        {"RECALTODO", &TGlobalF::gRecalTodo, "Variable para Recalcular Todo Activada."},
    };
    for (const auto& [palabra, opcion, mensaje] : opciones) {
        EXPECT_FALSE(f.*opcion) << palabra;
        inventario(QString::fromLatin1(palabra));
        EXPECT_TRUE(f.*opcion) << palabra;
        EXPECT_EQ(dialogs->lastText(), mensaje);
    }
    inventario(QStringLiteral("ACTSALLOTE"));
    EXPECT_EQ(dialogs->lastText(),
              "Proceso de Asignación de Saldos de Lotes Finalizado con Exito. \n"
              "Advertencia: Debe Recalcular el Inventario ");
    GlobalC().gperiodo = QStringLiteral("04");
    inventario(QStringLiteral("GENNOTAINI"));
    EXPECT_EQ(dialogs->lastText(), "El Proceso de Generar Nota de Inv. Inicial sólo se ejecuta en el Periodo Inicial ");
    GlobalC().gperiodo = QStringLiteral("00");
    inventario(QStringLiteral("GENNOTAINI"));
    EXPECT_EQ(dialogs->lastText(), "El comando GENNOTAINI no está disponible en esta versión.");
}

}  // namespace
}  // namespace qor
