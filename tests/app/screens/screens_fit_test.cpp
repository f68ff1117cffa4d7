// Every screen of the program fits a 1024x768 desktop: each visible box lies inside its window
// and inside the box that holds it, no box is crushed below the height it needs, and a text
// box shows at least ten characters (or as many as it takes). Each tab page and the record
// view of the catalogues are looked at too. A picture of every screen at 1366x768 is left
// under the build folder ("screenshots/1366x768/") for review.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <functional>

#include "accounting/screens/accounting_menu_screens.h"
#include "accounting/screens/chart_of_accounts_screen.h"
#include "app/main_window/screens/program_screens.h"
#include "app/menu/screens/menu_tool_screens.h"
#include "app/menu/screens/pending_posting_dialogs.h"
#include "app/startup/screens/branch_period_form.h"
#include "app/startup/screens/current_period_form.h"
#include "app/startup/screens/password_form.h"
#include "core/forms/maestra_base.h"
#include "core/forms/screen_registry.h"
#include "core/services/screen_openers.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "items/screens/items_menu_screens.h"
#include "parties/screens/parties_menu_screens.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_navigator.h"
#include "support/test_env.h"

namespace qor {
namespace {

class ScreensFitTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gcodsuc = QStringLiteral("01");
        GlobalC().gsucursal = 1;
        GlobalC().gusuario = QStringLiteral("1");
        GlobalC().gnomusuario = QStringLiteral("ADMIN");
        GlobalC().gadmin = true;
        GlobalC().ganofis = QString::number(QDate::currentDate().year());  // as the login leaves them
        GlobalC().gperiodo = QStringLiteral("%1").arg(QDate::currentDate().month(), 2, 10, QLatin1Char('0'));
        // the document screens' search help was seen already: no modal box on showing them
        SettingsStore::GrabaVar(QStringLiteral("GAYUDABUSCAR") + GlobalC().gnomusuario, QStringLiteral("S"));
        registrarPantallasContabilidad();
        registrarPantallasTerceros();
        registrarPantallasArticulos();
        instalarPantallasDeHerramientas();
        registrarDialogosAsentarPendientes();
        registrarPantallasInicio();
    }
    void TearDown() override { Screens::clear(); }
};

bool dentroDeDesplazable(const QWidget* w, const QWidget* ventana)
{
    for (const QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
        if (qobject_cast<const QScrollArea*>(p)) return true;
    return false;
}

QString nombre(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// What does not fit in the window as it shows now.
void revisar(QWidget* ventana, const QString& donde, QStringList& fallas)
{
    const QRect marco = ventana->rect();
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(ventana)) continue;
        const auto falla = [&](const QString& motivo) { fallas << donde + QStringLiteral(": ") + nombre(w) + QStringLiteral(" ") + motivo; };
        // inside a scrolled area a box may lie beyond the view: the user scrolls to it
        if (!dentroDeDesplazable(w, ventana)) {
            const QRect r(w->mapTo(ventana, QPoint(0, 0)), w->size());
            if (!marco.contains(r)) falla(QStringLiteral("sale de la ventana"));
            const QWidget* p = w->parentWidget();
            if (p && p != ventana && !QRect(QPoint(0, 0), p->size()).contains(w->geometry()))
                falla(QStringLiteral("cortado por ") + nombre(p));
        }
        const bool caja = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                          qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QPushButton*>(w) ||
                          qobject_cast<QCheckBox*>(w);
        if (caja && w->height() < w->minimumSizeHint().height() - 2)
            falla(QStringLiteral("aplastado (%1 px de alto)").arg(w->height()));
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const int caracteres = std::min(10, e->maxLength());
            const int necesario = e->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('0'))) + 6;
            if (e->width() < necesario) falla(QStringLiteral("angosto (%1 px, necesita %2)").arg(e->width()).arg(necesario));
        }
    }
}

// The window as shown, each page of each tab, and a catalogue's record view.
// The window as it shows, then each other page of each visible tab.
void revisarPaginas(QWidget* ventana, const QString& donde, QStringList& fallas)
{
    revisar(ventana, donde, fallas);
    for (QTabWidget* tabs : ventana->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(ventana)) continue;
        const int antes = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i) || i == antes) continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            revisar(ventana, donde + QStringLiteral(" [") + tabs->tabText(i).trimmed() + QLatin1Char(']'), fallas);
        }
        tabs->setCurrentIndex(antes);
    }
}

// Both views of a catalogue, with their pages.
void revisarPantalla(QWidget* ventana, const QString& clase, QStringList& fallas)
{
    revisarPaginas(ventana, clase, fallas);
    if (auto* maestra = qobject_cast<MaestraBase*>(ventana)) {
        maestra->btnListaClick();  // the other view: the record or the list
        QApplication::processEvents();
        revisarPaginas(ventana, clase + QStringLiteral(" (ficha)"), fallas);
    }
}

void mostrar(QWidget* w, const QSize& tam)
{
    w->resize(tam);
    w->show();
    QApplication::processEvents();
    w->resize(tam);  // a form may size itself when shown: the desktop's size is what counts
    QApplication::processEvents();
}

TEST_F(ScreensFitTest, EveryScreenFitsA1024x768DesktopAndIsPicturedAt1366x768)
{
    const QString carpeta = QDir(QStringLiteral(QOR_SCREENSHOTS_DIR)).filePath(QStringLiteral("1366x768"));
    QDir().mkpath(carpeta);

    std::vector<std::pair<QString, std::function<QWidget*()>>> pantallas;
    for (const QString& clase : menu::pantallasRegistradas())
        pantallas.emplace_back(clase, [clase] { return menu::pantallaRegistrada(clase)->instance(); });
    // the dialogs of the start-up, opened before any menu
    pantallas.emplace_back(QStringLiteral("TPassword"), [] { return &Screens::get<TPassword>(); });
    pantallas.emplace_back(QStringLiteral("TfrmSucPer"), [] { return &Screens::get<TfrmSucPer>(); });
    pantallas.emplace_back(QStringLiteral("TPeriodo"), [] { return &Screens::get<TPeriodo>(); });
    ASSERT_GT(pantallas.size(), 30u);

    QStringList fallas;
    for (const auto& [clase, crear] : pantallas) {
        QWidget* w = nullptr;
        try {
            w = crear();
            // the smallest desktop a user works on, fixed-size forms keep their own size
            const QSize tam = w->minimumSize() == w->maximumSize() ? w->size() : QSize(1024, 768);
            mostrar(w, tam);
            revisarPantalla(w, clase, fallas);
            mostrar(w, w->minimumSize() == w->maximumSize() ? w->size() : QSize(1366, 768));
            w->grab().save(QDir(carpeta).filePath(clase + QStringLiteral(".png")));
        } catch (const std::exception& e) {
            fallas << clase + QStringLiteral(": no abre: ") + QString::fromUtf8(e.what());
        }
        if (w) w->hide();
    }
    EXPECT_TRUE(fallas.isEmpty()) << fallas.join(QLatin1Char('\n')).toStdString();
}

// The chart's record view of a sub-account holds the most boxes of any catalogue: its two pages
// fit too.
TEST_F(ScreensFitTest, TheSubAccountRecordOfTheChartFits)
{
    TPlanCuentas& f = Screens::get<TPlanCuentas>();
    mostrar(&f, f.size());
    f.DBNavigator->press(data::NavButton::Insert);  // the record view of a new account
    f.EdCampo1->setFocus();
    f.EdCampo1->setText(QStringLiteral("110505.01"));
    f.DBNombre->setFocus();  // leaving the code shows the sub-account's panel
    QApplication::processEvents();
    ASSERT_TRUE(f.pnAux->isVisibleTo(&f));
    QStringList fallas;
    revisarPaginas(&f, QStringLiteral("TPlanCuentas (subcuenta)"), fallas);
    f.grab().save(QDir(QStringLiteral(QOR_SCREENSHOTS_DIR)).filePath(QStringLiteral("1366x768/TPlanCuentas-subcuenta.png")));
    EXPECT_TRUE(fallas.isEmpty()) << fallas.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace qor
