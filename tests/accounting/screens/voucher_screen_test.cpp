// The voucher screen driven offscreen: a balanced voucher keyed in through the Enter chain,
// the list's searches, the new header's date and number, the navigators' refusals, and the
// boxes a line's account opens, closes and fills.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>

#include "accounting/datos_c.h"
#include "accounting/screens/voucher_funds_origin_dialog.h"
#include "accounting/screens/voucher_print_kind_dialog.h"
#include "accounting/screens/voucher_screen.h"
#include "accounting/voucher_printing.h"
#include "accounting/voucher_fixture.h"
#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/services/settings_store.h"
#include "core/mail/screens/enviar_email.h"
#include "core/session/global_c.h"
#include "platform/paths/program_folder.h"
#include "platform/report/report_renderer.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;
using data::NavButton;

namespace {

class VoucherScreenTest : public VoucherTest {
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        TGlobalC& g = GlobalC();
        g.gadmin = true;
        g.gmoduloactivo = "CONTABILIDAD";
        ajuste("GAYUDABUSCARANA", "N");
    }
    void TearDown() override { Screens::clear(); }

    TfrmComprobante& abrir()
    {
        TfrmComprobante& f = Screens::showDocument<TfrmComprobante>();
        mostrar(f);
        return f;
    }
    static void enfocar(QWidget* w)
    {
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    static QString foco() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    // Types into the focused box over what it holds, then presses a key there.
    static void teclear(const QString& texto, int key = Qt::Key_Return)
    {
        if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget())) e->clear();
        escribir(texto);
        tecla(QApplication::focusWidget(), key);
    }
    QStringList numeros(TfrmComprobante&)
    {
        QStringList l;
        data::Dataset& m = DatosC().TMovi;
        for (m.first(); !m.eof(); m.next()) l << m.field("NUMERO").asString();
        m.first();
        return l;
    }
    data::Dataset& m = DatosC().TMovi;
    data::Dataset& d = DatosC().TDeMovi;
};

}  // namespace

TEST_F(VoucherScreenTest, ABalancedVoucherIsKeyedInThroughTheEnterChain)
{
    sql("INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'CC', '00', '000041')");
    TfrmComprobante& f = abrir();
    f.DBNavigator->press(NavButton::Insert);
    ASSERT_EQ(m.state(), DatasetState::Insert);
    EXPECT_EQ(foco(), "EdCodComp");
    EXPECT_EQ(f.EdCodComp->text(), "CC");
    tecla(f.EdCodComp, Qt::Key_Return);
    EXPECT_EQ(foco(), "EdCodPrefijo");
    tecla(f.EdCodPrefijo, Qt::Key_Return);  // leaving the prefix of a "CC" proposes the next number
    EXPECT_EQ(foco(), "EdCampo1");
    EXPECT_EQ(f.EdCampo1->text(), "000042");
    tecla(f.EdCampo1, Qt::Key_Return);
    EXPECT_EQ(foco(), "EdFecha");
    teclear("10/05/2024");
    EXPECT_EQ(foco(), "EdObs");  // no areas: the area is skipped
    escribir("PAGO A");
    tecla(f.EdObs, Qt::Key_Return);  // inside the concept Enter starts a new line
    escribir("PROVEEDOR");
    f.EdObs->moveCursor(QTextCursor::Start);
    tecla(f.EdObs, Qt::Key_Return);  // at its start it saves
    ASSERT_EQ(m.state(), DatasetState::Browse);
    EXPECT_EQ(uno("SELECT NUMERO || '|' || PERIODO || '|' || OBS FROM MOVI"), "000042|05|PAGO A\nPROVEEDOR");
    EXPECT_EQ(m.field("NUMERO").asString(), "000042");

    // first line: a debit to cash
    f.DBNavigatorDe->press(NavButton::Insert);
    ASSERT_EQ(d.state(), DatasetState::Insert);
    EXPECT_EQ(foco(), "EdCodCta");
    EXPECT_EQ(f.EdConcepto->toPlainText(), "PAGO A\nPROVEEDOR");  // the header's concept
    teclear("1105.01");
    EXPECT_EQ(f.lblNomCta->text(), "CAJA GENERAL");
    EXPECT_EQ(foco(), "EdValor");
    teclear("1500");
    EXPECT_EQ(foco(), "EdValorNIIF");
    teclear("1500");
    EXPECT_EQ(foco(), "cmbTipoDC");
    tecla(f.cmbTipoDC, Qt::Key_Return);
    EXPECT_EQ(foco(), "EdNitTer");
    teclear("900100", Qt::Key_F11);
    ASSERT_EQ(d.state(), DatasetState::Browse);
    EXPECT_EQ(m.field("DIFERENCIA").asFloat(), 1500);

    // second line: the new line balances the voucher as a credit
    f.DBNavigatorDe->press(NavButton::Insert);
    EXPECT_EQ(f.EdValor->text(), "1,500.00");
    EXPECT_EQ(f.cmbTipoDC->currentText(), "C");
    teclear("2205.01");
    f.EdValorNIIF->setText("0");
    teclear("0");  // leaving both values at 0 balances it again
    EXPECT_EQ(f.EdValor->text(), "1,500.00");
    EXPECT_EQ(f.cmbTipoDC->currentText(), "C");
    tecla(QApplication::focusWidget(), Qt::Key_Return);
    tecla(QApplication::focusWidget(), Qt::Key_Return);
    teclear("700700", Qt::Key_F11);
    ASSERT_EQ(d.state(), DatasetState::Browse);

    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEMOVI"), "2");
    EXPECT_EQ(uno("SELECT LIST(TIPOCD || VALORTRA, ',') FROM (SELECT TIPOCD, CAST(VALORTRA AS INTEGER) VALORTRA "
                  "FROM DEMOVI ORDER BY DMVID)"),
              "D1500,C1500");
    EXPECT_EQ(uno("SELECT CAST(DIFERENCIA AS INTEGER) || '|' || CAST(TOTDB AS INTEGER) FROM MOVI"), "0|1500");
    EXPECT_EQ(m.field("DIFERENCIA").asFloat(), 0);
    EXPECT_EQ(d.recordCount(), 2);
}

TEST_F(VoucherScreenTest, SearchesTravelAsParametersWithThePeriodClauseOnlyForStar)
{
    GlobalC().gperiodo = "03";
    comprobante("A1", QDate(2024, 3, 7), "03");
    comprobante("A2", QDate(2024, 3, 8), "03");
    comprobante("B'1", QDate(2024, 4, 7), "04");
    comprobante("B_1", QDate(2024, 4, 7), "04");
    ajuste("GFTODOSPERIODOS", "S");
    TfrmComprobante& f = abrir();
    EXPECT_EQ(numeros(f).size(), 4);
    f.cboxPeriodo->setCurrentIndex(1);
    f.cboxPeriodoClick();
    EXPECT_EQ(numeros(f), (QStringList{"A1", "A2"}));

    // "*" keeps the period clause even with GFTODOSPERIODOS
    EXPECT_TRUE(f.Buscar("*"));
    EXPECT_EQ(numeros(f), (QStringList{"A1", "A2"}));
    // a date of one or two characters is a day of the working period
    f.cboxBuscar->setCurrentIndex(2);
    f.cboxBuscarClick();
    EXPECT_TRUE(f.Buscar("7"));
    EXPECT_EQ(numeros(f), QStringList{"A1"});
    dialogs->clear();
    EXPECT_FALSE(f.Buscar("31/02/2024"));
    EXPECT_EQ(dialogs->lastText(), "'31/02/2024' no es una fecha válida");
    EXPECT_EQ(numeros(f), QStringList{"A1"});  // the list as it was

    // an apostrophe and "_" are searched as themselves, every period with GFTODOSPERIODOS
    f.cboxBuscar->setCurrentIndex(1);
    f.cboxBuscarClick();
    EXPECT_TRUE(f.Buscar("B'"));
    EXPECT_EQ(numeros(f), QStringList{"B'1"});
    EXPECT_TRUE(f.Buscar("B_"));
    EXPECT_EQ(numeros(f), QStringList{"B_1"});
    EXPECT_FALSE(f.Buscar("Z"));
    EXPECT_EQ(dialogs->lastText(), "Comprobante no Encontrado!!!");
    EXPECT_EQ(numeros(f), QStringList{"B_1"});
}

TEST_F(VoucherScreenTest, TheNewHeaderAndTheNavigatorsRefusals)
{
    GlobalC().gperiodo = "00";
    const int ajeno = comprobante("9", QDate(2024, 1, 1), "00");
    sql(QStringLiteral("UPDATE MOVI SET USUARIO = 'PEDRO' WHERE MOVID = %1").arg(ajeno));
    TfrmComprobante& f = abrir();
    f.DBNavigator->press(NavButton::Insert);
    EXPECT_EQ(f.EdFecha->text(), "01/01/2024");
    EXPECT_FALSE(f.EdFecha->isEnabled());
    f.EdCodComp->setText("CE");
    tecla(f.EdCodComp, Qt::Key_Return);
    tecla(f.EdCodPrefijo, Qt::Key_Return);
    EXPECT_EQ(f.EdCampo1->text(), "");  // a "CE" gets no proposal without GMODICONS
    GlobalC().gmodicons = true;
    enfocar(f.EdCodPrefijo);
    tecla(f.EdCodPrefijo, Qt::Key_Return);
    EXPECT_EQ(f.EdCampo1->text(), "001");
    GlobalC().gmodicons = false;
    f.DBNavigator->press(NavButton::Cancel);

    // the owner rule, then a posted voucher
    ajuste("GBLOQDOCXUSUARIO", "S");
    GlobalC().gadmin = false;
    sql("INSERT INTO USUARIOS (USUID, NOMBRE) VALUES ('2', 'ANA'); INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES ('2', '522')");
    dialogs->clear();
    f.DBNavigator->press(NavButton::Edit);
    EXPECT_EQ(m.state(), DatasetState::Browse);
    EXPECT_EQ(dialogs->lastText(), "Comprobante no corresponde al usuario.");
    GlobalC().gnomusuario = "ADMIN";
    f.DBNavigator->press(NavButton::Edit);
    EXPECT_EQ(m.state(), DatasetState::Edit);
    f.DBNavigator->press(NavButton::Cancel);
    GlobalC().gnomusuario = "ANA";
    sql(QStringLiteral("UPDATE MOVI SET USUARIO = NULL, FECASENT = CURRENT_TIMESTAMP WHERE MOVID = %1").arg(ajeno));
    f.DBNavigator->press(NavButton::Refresh);
    dialogs->clear();
    f.DBNavigator->press(NavButton::Edit);
    EXPECT_EQ(dialogs->lastText(), "Comprobante Asentado. No se puede Modificar!!!");
    EXPECT_EQ(m.state(), DatasetState::Browse);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MOVI"), "1");
}

TEST_F(VoucherScreenTest, TheAccountOpensItsBoxesAndFillsCheques)
{
    sql(R"(
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC, RETTIPO, RETPORC) VALUES (30, '2368.01', 'RETEICA', 'A', 'C', 9.66);
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC) VALUES (31, '1110.05', 'BANCO CHEQUES', 'A');
        INSERT INTO BANCO (BCOID, NOMBRE, PUCID, CONSECHEQ) VALUES (4, 'BANCO UNO', 31, 'CH00123');
    )");
    GlobalC().gmancen = true;
    const int movid = comprobante("1", QDate(2024, 5, 10), "05", "CE");
    TfrmComprobante& f = abrir();
    tecla(f.DBGdDatos, Qt::Key_Return);
    ASSERT_EQ(m.field("MOVID").asInteger(), movid);

    f.DBNavigatorDe->press(NavButton::Insert);
    teclear("1110.05");
    EXPECT_EQ(f.EdTipDoc->text(), "CH");
    EXPECT_EQ(f.EdDocumen->text(), "CH00124");
    EXPECT_EQ(f.gbancoid, "4");
    // the book type decides the value boxes
    enfocar(f.EdCodCta);
    teclear("1110.01");  // fiscal only
    EXPECT_FALSE(f.EdValorNIIF->isEnabled());
    EXPECT_EQ(f.EdValorNIIF->text(), "0.00");
    enfocar(f.EdCodCta);
    teclear("1120.01");  // IFRS only
    EXPECT_FALSE(f.EdValor->isEnabled());
    EXPECT_TRUE(f.EdValorNIIF->isEnabled());
    // the cost centre for results, "00" for the balance accounts
    enfocar(f.EdCodCta);
    teclear("5105.01");
    EXPECT_TRUE(f.pnCentro->isVisibleTo(&f));
    enfocar(f.EdCodCta);
    teclear("2205.01");
    EXPECT_FALSE(f.pnCentro->isVisibleTo(&f));
    EXPECT_EQ(f.EdCC->text(), "00");
    // an ICA withholding, per thousand
    enfocar(f.EdCodCta);
    teclear("2368.01");
    EXPECT_TRUE(f.grpReten->isVisibleTo(&f));
    EXPECT_EQ(f.lblPorc->text(), "Ica(xM)");
    EXPECT_EQ(foco(), "EdTipIca");
    EXPECT_EQ(f.EdPorRete->text(), "9.66");
    enfocar(f.EdBase);
    teclear("1000000");
    EXPECT_EQ(foco(), "EdPorRete");
    tecla(f.EdPorRete, Qt::Key_Return);
    EXPECT_EQ(f.EdValor->text(), "9,660.00");
    // the tax office's lines keep their value
    f.EdNitTer->setText("800900");
    f.EdValor->setText("1");
    enfocar(f.EdBase);
    teclear("2000000");
    EXPECT_EQ(f.EdValor->text(), "1.00");
    f.DBNavigatorDe->press(NavButton::Cancel);

    // a cheque line stored moves the bank's counter
    f.DBNavigatorDe->press(NavButton::Insert);
    teclear("1110.05");
    f.EdValor->setText("100");
    f.EdNitTer->setText("900100");
    f.DBNavigatorDe->press(NavButton::Post);
    EXPECT_EQ(uno("SELECT CONSECHEQ FROM BANCO WHERE BCOID = 4"), "CH00124");
    EXPECT_EQ(uno("SELECT TIPDOCUM || NRODOCUM FROM DEMOVI"), "CHCH00124");
}

TEST_F(VoucherScreenTest, F2PostsTheSelectedVouchersOneAfterTheOther)
{
    int ids[3];
    for (int i = 0; i < 3; ++i) {
        ids[i] = comprobante(QString::number(i + 1));
        linea(ids[i], 11, "D", 100);
        linea(ids[i], 12, "C", 100);
    }
    sql(QStringLiteral("UPDATE MOVI SET FECASENT = CURRENT_TIMESTAMP WHERE MOVID = %1").arg(ids[1]));
    const auto asentado = [&](int id) {
        return uno(QStringLiteral("SELECT COUNT(*) FROM MOVI WHERE FECASENT IS NOT NULL AND MOVID = %1").arg(id)) == "1";
    };
    TfrmComprobante& f = abrir();
    for (int fila : {0, 1, 2}) f.DBGdDatos->selectRow(fila);
    tecla(f.DBGdDatos, Qt::Key_F2);
    EXPECT_TRUE(asentado(ids[0]));
    EXPECT_EQ(dialogs->lastText(), "Comprobante YA ASENTADO!!!");
    EXPECT_FALSE(asentado(ids[2]));

    // with no row selected, the current voucher
    f.DBGdDatos->clearSelection();
    m.locate("MOVID", ids[2]);
    tecla(f.DBGdDatos, Qt::Key_F2);
    EXPECT_TRUE(asentado(ids[2]));
    EXPECT_FALSE(m.field("FECASENT").isNull());
}

TEST_F(VoucherScreenTest, TheOriginOfFundsDialogKeepsASignedFormWithoutNumberOpen)
{
    const int id = comprobante("1");
    sql(QStringLiteral("UPDATE MOVI SET FIRMADO = 'NO', NUMFIRMADO = 'F-1' WHERE MOVID = %1").arg(id));
    TConfirmarOrigenFondos d;
    d.movid = id;
    mostrar(d);
    EXPECT_EQ(d.cmbFirmado->currentText(), "NO");
    EXPECT_EQ(d.EdNumFirmado->text(), "F-1");
    d.cmbFirmado->setCurrentText("SI");
    d.EdNumFirmado->clear();
    d.BtnAceptar->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(dialogs->lastText(), "Digite Numero de Formulario");
    d.EdNumFirmado->setText("F-2");
    d.BtnAceptar->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(uno("SELECT FIRMADO || NUMFIRMADO FROM MOVI"), "SIF-2");
}

TEST_F(VoucherScreenTest, TheLinesSearchStepsThroughItsMatches)
{
    const int id = comprobante("1");
    const int a = linea(id, 11, "D", 10);
    linea(id, 12, "C", 30);
    const int b = linea(id, 13, "D", 20);
    TfrmComprobante& f = abrir();
    tecla(f.DBGdDatos, Qt::Key_Return);
    f.CboxBuscarDe->setCurrentIndex(0);
    f.BuscarDe("11");  // "1105.01" and "1110.01"
    EXPECT_EQ(d.field("DMVID").asInteger(), a);
    EXPECT_EQ(f.EdCodCta->text(), "1105.01");
    f.btnSigBusqueda->click();
    EXPECT_EQ(d.field("DMVID").asInteger(), b);
    EXPECT_EQ(f.EdCodCta->text(), "1110.01");
    f.btnSigBusqueda->click();  // already at the last match
    EXPECT_EQ(d.field("DMVID").asInteger(), b);
    f.btnAntBusqueda->click();
    EXPECT_EQ(d.field("DMVID").asInteger(), a);
    f.CboxBuscarDe->setCurrentIndex(2);
    f.BuscarDe("uno");  // the third party's name, anywhere, in capitals
    EXPECT_EQ(d.field("DMVID").asInteger(), a);
}

TEST_F(VoucherScreenTest, TheLinePanelsEnterChainReachesEveryPanelShownAndStoresIt)
{
    TGlobalC& g = GlobalC();
    g.gmancen = true;
    g.gFcControl = true;
    ajuste("GCHKMANPRODABC", "S");
    comprobante("1");
    TfrmComprobante& f = abrir();
    tecla(f.DBGdDatos, Qt::Key_Return);
    f.DBNavigatorDe->press(NavButton::Insert);
    teclear("5105.01");
    EXPECT_EQ(foco(), "EdValor");
    teclear("100");
    EXPECT_EQ(foco(), "EdValorNIIF");
    tecla(f.EdValorNIIF, Qt::Key_C, Qt::NoModifier, "c");  // C and D choose the side
    EXPECT_EQ(f.cmbTipoDC->currentText(), "C");
    tecla(f.EdValorNIIF, Qt::Key_Return);
    EXPECT_EQ(foco(), "cmbTipoDC");
    tecla(f.cmbTipoDC, Qt::Key_D, Qt::NoModifier, "d");
    EXPECT_EQ(f.cmbTipoDC->currentText(), "D");
    tecla(f.cmbTipoDC, Qt::Key_Return);
    EXPECT_EQ(foco(), "EdNitTer");
    teclear("900100");
    EXPECT_EQ(foco(), "EdConcepto");
    tecla(f.EdConcepto, Qt::Key_Return);
    // the resource is not on the way: it is reached by hand and goes on to the value
    for (const char* siguiente : {"EdConcdian", "chkSinIVA", "edtConcD", "EdTipDoc", "EdDocumen", "EdCC"}) {
        tecla(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(foco(), siguiente);
    }
    tecla(f.edtConcD, Qt::Key_Space, Qt::NoModifier, " ");  // its picker's key: never typed
    EXPECT_EQ(f.edtConcD->text(), "");
    teclear("15");  // no line areas: on to the control number
    EXPECT_EQ(foco(), "EdControl");
    teclear("C-1");
    EXPECT_EQ(foco(), "EdFechaComp");
    teclear("07/03/2024");
    EXPECT_EQ(foco(), "EdCompReten");
    teclear("CR-9");
    EXPECT_EQ(foco(), "EdActProd");
    enfocar(f.EdRecurso);
    tecla(f.EdRecurso, Qt::Key_Return);
    EXPECT_EQ(foco(), "EdValor");
    enfocar(f.EdActProd);
    tecla(f.EdActProd, Qt::Key_Return);  // the last box saves
    ASSERT_EQ(d.state(), DatasetState::Browse);
    EXPECT_EQ(uno("SELECT TIPOCD || '|' || CENID || '|' || NROCONTROL || '|' || CAST(FECHACOMP AS DATE) || '|' || "
                  "COMPRETEN FROM DEMOVI"),
              "D|15|C-1|2024-03-07|CR-9");
    EXPECT_EQ(f.EdFechaComp->text(), "07/03/2024");
    EXPECT_EQ(f.EdCompReten->text(), "CR-9");

    // a VAT withholding: its base and percentage give the base; a base leaves no expense base
    f.DBNavigatorDe->press(NavButton::Insert);
    teclear("2367.01");
    EXPECT_EQ(foco(), "DBBASEIVA");
    teclear("10000");
    EXPECT_EQ(foco(), "EdPorIva");
    teclear("19");
    EXPECT_EQ(foco(), "EdBase");
    EXPECT_EQ(f.EdBase->text(), "1900.00");
    tecla(f.EdBase, Qt::Key_Return);
    EXPECT_FALSE(f.pnBaseGasto->isVisibleTo(&f));
    EXPECT_EQ(foco(), "EdPorRete");
    teclear("15");
    EXPECT_EQ(foco(), "EdValor");
    EXPECT_EQ(f.EdValor->text(), "285.00");
    f.EdNitTer->setText("900100");
    f.DBNavigatorDe->press(NavButton::Post);
    ASSERT_EQ(d.state(), DatasetState::Browse);
    EXPECT_EQ(uno("SELECT CAST(BASECALIVA AS INTEGER) || '|' || CAST(BASERET AS INTEGER) || '|' || "
                  "CAST(BASEGASTO AS INTEGER) || '|' || CAST(VALORTRA AS INTEGER) FROM DEMOVI D "
                  "JOIN PLANCUENTAS P ON P.PUCID = D.PUCID WHERE P.CODIGO = '2367.01'"),
              "10000|1900|0|285");

    // a withholding without base asks for the expense base, which is stored
    f.DBNavigatorDe->press(NavButton::Insert);
    teclear("2365.01");
    EXPECT_EQ(foco(), "EdBase");
    teclear("");
    EXPECT_TRUE(f.pnBaseGasto->isVisibleTo(&f));
    teclear("2.5");
    EXPECT_EQ(foco(), "DBBaseGasto");
    teclear("40000");
    EXPECT_EQ(foco(), "EdValor");
    f.EdNitTer->setText("800900");  // the tax office's line needs no base
    f.DBNavigatorDe->press(NavButton::Post);
    ASSERT_EQ(d.state(), DatasetState::Browse);
    EXPECT_EQ(uno("SELECT CAST(BASEGASTO AS INTEGER) FROM DEMOVI D JOIN PLANCUENTAS P ON P.PUCID = D.PUCID "
                  "WHERE P.CODIGO = '2365.01'"),
              "40000");
}

TEST_F(VoucherScreenTest, TheListShowsTheLinesThirdPartyAndTakesTheFocusOnce)
{
    const int a = comprobante("1");
    linea(a, 11, "D", 100, 5);
    const int b = comprobante("2");
    linea(b, 12, "C", 100, 7);
    TfrmComprobante& f = abrir();
    TGlobalC& g = GlobalC();
    EXPECT_TRUE(g.genComp);
    g.gswactivo = false;
    enfocar(f.EdBuscar);
    m.locate("MOVID", b);
    EXPECT_EQ(f.lblTerDet->text(), "PROVEEDOR");
    EXPECT_EQ(foco(), "DBGdDatos");  // the first move hands the list the focus, once
    EXPECT_TRUE(g.gswactivo);
    enfocar(f.EdBuscar);
    m.locate("MOVID", a);
    EXPECT_EQ(f.lblTerDet->text(), "CLIENTE UNO");
    EXPECT_EQ(foco(), "EdBuscar");
    f.resize(f.width() + 20, f.height());
    QApplication::processEvents();
    EXPECT_FALSE(g.gswactivo);
    ajuste("GBTERCEROCONTA", "S");
    m.locate("MOVID", b);
    EXPECT_EQ(f.lblTerDet->text(), "CLIENTE UNO");

    // Ctrl+I asks the kind to print from the list, and Cancel prints nothing; the copy is
    // refused to a user without it
    int impresos = 0;
    QObject::connect(f.btnImprimir, &QToolButton::clicked, [&] { ++impresos; });
    alAparecerModal([](QWidget* w) {
        auto* d = qobject_cast<TImpCompr*>(w);
        ASSERT_NE(d, nullptr);
        d->btnCancelar->click();
    });
    tecla(f.DBGdDatos, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(impresos, 1);
    EXPECT_EQ(g.gmodoimp, 0);
    EXPECT_FALSE(auditLines().join("\n").contains("Imprimir"));
    ajuste("GNOCOPICOMPCANA", "S");
    for (QAction* x : f.Popmenu->actions())
        if (x->text() == "Copiar Comprobante como...") x->trigger();
    EXPECT_EQ(dialogs->lastText(), "Este Usuario No tiene Permiso para Copiar Comprobantes de Contabilidad ");

    // the record view reads its header again and shows the line's third party
    g.ginslog = false;
    sql(QStringLiteral("UPDATE MOVI SET OBS = 'OTRA ESTACION' WHERE MOVID = %1").arg(b));
    tecla(f.DBGdDatos, Qt::Key_Return);
    EXPECT_TRUE(g.ginslog);
    EXPECT_EQ(f.EdObs->toPlainText(), "OTRA ESTACION");
    EXPECT_EQ(f.lblTerDet->text(), "PROVEEDOR");
    f.close();
    EXPECT_FALSE(g.genComp);
}

TEST_F(VoucherScreenTest, TheMailButtonAttachesThePostedVoucherToTheMailDialog)
{
    const QString programa = folder.file(QStringLiteral("programa"));
    QDir().mkpath(programa + QStringLiteral("/layouts"));
    for (const QString& n : QDir(QStringLiteral(QOR_SOURCE_LAYOUTS)).entryList(QDir::Files))
        QFile::copy(QStringLiteral(QOR_SOURCE_LAYOUTS "/") + n, programa + QStringLiteral("/layouts/") + n);
    paths::setProgramFolder(programa);
    auto renderer = std::make_shared<report::RecordingReportRenderer>();
    const auto previo = report::setReportRenderer(renderer);
    const int id = comprobante(QStringLiteral("7"));
    linea(id, 11, "D", 100);
    linea(id, 12, "C", 100);
    sql(QStringLiteral("UPDATE MOVI SET FECASENT = CURRENT_TIMESTAMP WHERE MOVID = %1").arg(id));
    TfrmComprobante& f = abrir();
    m.locate("MOVID", id);

    // the program's own dialog, with the PDF as title, subject and attachment
    QString asunto, adjunto;
    alAparecerModal([&](QWidget* w) {
        auto* d = qobject_cast<TEnviarEmail*>(w);
        ASSERT_NE(d, nullptr);
        asunto = d->edAsunto->text();
        adjunto = d->grutadjunto;
        d->btnCancelar->click();
    });
    f.btnCorreo->click();
    EXPECT_EQ(asunto, "COMPROBANTE DE CONTABILIDAD-007.PDF");
    EXPECT_TRUE(adjunto.endsWith(asunto)) << adjunto.toStdString();
    ASSERT_FALSE(renderer->outputs().empty());
    EXPECT_EQ(renderer->outputs().back().path, adjunto);
    setDialogoCorreo({});
    report::setReportRenderer(previo);
    paths::setProgramFolder({});
}
