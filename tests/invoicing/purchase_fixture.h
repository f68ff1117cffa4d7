#pragma once
// A company with what the purchase documents need: a supplier without purchase price list
// (900), a seller (901), a supplier with one (902), the prefix "01", the bank "00", two
// articles (A1 with stock 8 of a maximum of 10, A2) and the fiscal year 2024 in period
// "03". A stand-in of the owning screen holds the NITs and bank typed.

#include <QStringList>

#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

namespace qor::test {

class PurchaseFixture : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        run(R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN) VALUES (10, '900', '900', 'PROVEEDOR', 'N');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN) VALUES (11, '901', '901', 'VENDEDOR', 'C');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN, LISTAPRECIOINV) VALUES (12, '902', '902', 'OTRO', 'N', 1);
            INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO) VALUES ('01', 'COMPRAS');
            INSERT INTO BANCO (BCOID, CODIGO) VALUES (1, '00');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, UNIDAD, UNIMAY, TIPSERIAL) VALUES (7, 'A1', 'ARTICULO', 'UNIDAD', 'CAJA', 'N');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, UNIDAD, UNIMAY, TIPSERIAL) VALUES (8, 'A2', 'OTRO', 'UNIDAD', 'CAJA', 'N');
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID, EXISTENC, EXISTMAX) VALUES (7, 7, 1, 8, 10);
        )");
        TGlobalC& g = GlobalC();
        g.gsucursal = 1;
        g.ganofis = "2024";
        g.gperiodo = "03";
        g.gnomusuario = "ADMIN";
        g.geninsert = false;
        g.gPrefSist.clear();
        g.gPrefPerSist.clear();
        g.gmancen = false;
        g.gmanarea = false;
        TGlobalF& f = GlobalF();
        f.gGenTesNProv = true;
        f.gTasaConvMon = false;
        f.gInsAutoArt = false;
        f.gpedirveh = false;
        for (QString* prefijo : {&f.gPrefijoFC, &f.gPrefijoPC, &f.gPrefijoTC, &f.gPrefijoDC, &f.gPrefijoRE}) *prefijo = "01";
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    void run(const QString& sql) { db::runSqlScript(c(), sql); }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    // The audit lines written, without their branch.
    QStringList log()
    {
        AuditLog::TrasladarPendientes();  // the lines of the units, waiting in the company
        db::Query q(DatosCAux().IBCBDLog, "SELECT DOCUMENTO FROM LOGAUDI ORDER BY 1");
        q.open();
        QStringList l;
        for (const db::Row& r : q.rows()) l << r.at(0).asString().section(" Suc.: ", 0, 0);
        return l;
    }

    // A header dataset opened on the documents of its code, and its details.
    void abrir(data::Dataset& h, const QString& codcomp, std::initializer_list<data::Dataset*> detalles = {})
    {
        h.close();
        h.setSql("SELECT k.*, t.nit, t.nombre FROM KARDEX k, TERCEROS t WHERE t.terid = k.cliente AND k.codcomp = '" +
                 codcomp + "' ORDER BY k.kardexid");
        h.open();
        for (data::Dataset* d : detalles)
            if (!d->active()) d->open();
    }

    // A new header posted with its number and date (the screen holding supplier, seller and
    // bank); the last message shown (empty: none).
    QString nuevo(data::Dataset& h, const QString& numero, const QDate& fecha, const QString& proveedor = "900")
    {
        dialogs->clear();
        if (h.state() == data::DatasetState::Browse) h.append();
        h.field("NUMERO").setValue(numero);
        h.field("FECHA").setValue(QDateTime(fecha, QTime(0, 0)));
        pantalla.textos["EdNitTer"] = proveedor;
        pantalla.textos["EdNitTer2"] = "901";
        pantalla.textos["EdBanco"] = "00";
        h.post();
        return dialogs->lastText();
    }
    // After a failed save the row stays in insert; this drops it.
    void descartar(data::Dataset& ds)
    {
        if (ds.state() != data::DatasetState::Browse) ds.cancel();
    }

    PantallaFalsa pantalla{{&DatosF().TCompras, &DatosF().TDCompras, &DatosF().TDComprasFP, &DatosF().TDComprasDto,
                            &DatosF().TDevCompras, &DatosF().TDDevCompras, &DatosF().TDDevComprasDto,
                            &DatosF().TPedCompras, &DatosF().TDPedCompras, &DatosF().TCotizaCompra,
                            &DatosF().TDCotizaCompra, &DatosF().TRemEntrada, &DatosF().TDRemEntrada,
                            &DatosF().TEntAlma, &DatosF().TDEntAlma}};
};

}  // namespace qor::test
