#pragma once
// A company with what a sales return needs: a customer (900), a seller (800), another
// customer (700), the prefixes "DV" and "FV", the reason "01", the bank "01", the work in the
// current month of the current year. A stand-in of the sales return screen holds the boxes
// (`cajas`, typed again after a new header's defaults);
// the script events are recorded, and "INS_DEVVTA" answers `respuestaCopia`. A second company
// database stands for the previous fiscal year when a test opens it.

#include <QDate>
#include <QStringList>

#include "core/lib/lib.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

namespace qor::test {

class SalesReturnFixture : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        run(R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CLIENTE, VENDED) VALUES (9, '900', '900', 'CLIENTE', 'S', 'N');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CLIENTE, VENDED) VALUES (8, '800', '800', 'VENDEDOR', 'N', 'S');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CLIENTE, VENDED) VALUES (7, '700', '700', 'OTRO', 'S', 'N');
            INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO) VALUES ('DV', 'DEVOLUCIONES');
            INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO, PREFE) VALUES ('FV', 'FACTURAS', 'SETT');
            INSERT INTO MOTIVODEV (MOTIVODEVID, CODIGO, DESCRIPCION) VALUES (1, '01', 'AVERIADO');
            INSERT INTO BANCO (BCOID, CODIGO) VALUES (3, '01');
        )");
        TGlobalC& g = GlobalC();
        g.gsucursal = 1;
        g.ganofis = QString::number(hoy.year());
        g.gperiodo = QStringLiteral("%1").arg(hoy.month(), 2, 10, QLatin1Char('0'));
        g.geninsert = false;
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        scriptEventRunner() = [this](const QString& e, const QString& p1, const QString&, const QString& r) {
            eventos << e + QLatin1Char(':') + p1;
            return std::optional<QString>(e == QLatin1String("INS_DEVVTA") ? respuestaCopia : r);
        };
        cajas = {{"EdCodPrefijo", "DV"}, {"EdNitTer", "900"},   {"EdNitTer2", "800"},
                           {"EdDespachar", "900"}, {"EdMotivodev", "01"}, {"EdBanco", "01"},
                           {"EdFecha", hoy.toString("dd/MM/yyyy")}};
        pantalla.textos = cajas;
    }
    void TearDown() override
    {
        scriptEventRunner() = {};
        GlobalC().gInmobiliaria = false;
        GlobalF().gManBodPredDev = false;
        if (DatosF().TDevVentas.active()) DatosF().TDevVentas.cancel();
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    void run(const QString& sql) { db::runSqlScript(c(), sql); }
    QString q(const QString& sql) { return scalar(c(), sql); }

    data::Dataset& devoluciones()
    {
        data::Dataset& ds = DatosF().TDevVentas;
        if (!ds.active()) {
            ds.setSql("SELECT * FROM KARDEX WHERE CODCOMP = 'DV' ORDER BY KARDEXID");
            ds.open();
        }
        return ds;
    }
    // A new return as typed on the screen, left in insert state.
    data::Dataset& nueva(const QString& numero, const QString& formaPago = "CO", const QDate& fecha = QDate())
    {
        data::Dataset& ds = devoluciones();
        if (ds.state() != data::DatasetState::Browse) ds.cancel();
        EXPECT_TRUE(ds.append());  // a new header's defaults rewrite the boxes: the typed ones go back
        for (auto c = cajas.cbegin(); c != cajas.cend(); ++c) pantalla.textos[c.key()] = c.value();
        const QDate f = fecha.isValid() ? fecha : hoy;
        ds.field("CODPREFIJO").setValue(QStringLiteral("DV"));
        ds.field("NUMERO").setValue(numero);
        ds.field("FECHA").setValue(QDateTime(f, QTime(0, 0)));
        ds.field("FORMAPAGO").setValue(formaPago);
        if (formaPago == "CR") ds.field("FECVENCE").setValue(QDateTime(f.addDays(30), QTime(0, 0)));
        pantalla.textos["EdFecha"] = f.toString("dd/MM/yyyy");
        return ds;
    }
    // A return saved through the dataset with these answers: its KARDEXID (empty: none stored).
    QString grabar(const QString& numero, const QString& formaPago = "MU", std::initializer_list<bool> respuestas = {})
    {
        nueva(numero, formaPago);
        for (bool r : respuestas) r ? dialogs->answerYes() : dialogs->answerNo();
        EXPECT_FALSE(devoluciones().post());  // inserted by statement, the dataset's own insert cancelled
        EXPECT_FALSE(dialogs->pendingAnswers());
        if (devoluciones().state() != data::DatasetState::Browse) devoluciones().cancel();
        return q("SELECT KARDEXID FROM KARDEX WHERE CODCOMP = 'DV' AND NUMERO = '" + numero + "'");
    }
    QString serie() { return q("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE CODCOMP = 'DV' AND CODPREFIJO = 'DV'"); }

    // The previous fiscal year's company database, named in GCONBDCOMPARATIVO, with its rows.
    void anoAnterior(const QString& sql)
    {
        const db::ConnectParams p = newDatabase(DatabaseKind::Company, "ANTERIOR.FDB");
        db::Connection ant{"ANT"};
        ant.setParams(p);
        ant.open();
        db::runSqlScript(ant, sql);
        ant.close();
        SettingsStore::GrabaVar("GCONBDCOMPARATIVO", p.database);
    }

    const QDate hoy = QDate::currentDate();
    PantallaFalsa pantalla{{&DatosF().TDevVentas, &DatosF().TDDevVentas}};
    QHash<QString, QString> cajas;  // the header boxes as the user typed them
    QStringList eventos;
    QString respuestaCopia = QStringLiteral("S");
};

}  // namespace qor::test
