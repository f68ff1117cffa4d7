#pragma once
// A company with a small chart of accounts, third parties, areas and cost centres for the
// voucher tests, the logged-in work in fiscal year 2024, period "05", branch 1, and helpers to
// write vouchers directly.

#include <QDate>
#include <QString>

#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

namespace qor::test {

class VoucherTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().grutausu = folder.path();  // the warnings file of a refused posting
        db::runSqlScript(c(), R"(
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC, MANEJATERC) VALUES (10, '1105', 'CAJA', 'A', 'N');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC, MANEJATERC) VALUES (11, '1105.01', 'CAJA GENERAL', 'A', 'N');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC, MANEJATERC) VALUES (12, '2205.01', 'PROVEEDORES', 'A', 'S');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC) VALUES (13, '1110.01', 'BANCOS FISCAL', 'F');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC) VALUES (14, '1120.01', 'AJUSTE NIIF', 'N');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC, CENTROS) VALUES (15, '5105.01', 'SUELDOS', 'A', '10-20,35');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC, INACTIVA) VALUES (16, '1305.01', 'CLIENTES VIEJOS', 'A', 'S');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC) VALUES (17, '8105.01', 'ORDEN DEUDORA', 'A');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC) VALUES (18, '9105.01', 'ORDEN ACREEDORA', 'A');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC, RETTIPO) VALUES (19, '2365.01', 'RETEFUENTE', 'A', 'R');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC, RETTIPO) VALUES (20, '2367.01', 'RETEIVA', 'A', 'I');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC) VALUES (21, '7205.01', 'MANO DE OBRA', 'A');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC) VALUES (22, '4135.01', 'VENTAS', 'A');
            INSERT INTO AREAD (AREADID, CODAREAD, NOMAREAD) VALUES (2, '02', 'VENTAS');
            INSERT INTO AREAD (AREADID, CODAREAD, NOMAREAD) VALUES (3, '0201', 'VENTAS NORTE');
            INSERT INTO AREAD (AREADID, CODAREAD, NOMAREAD) VALUES (4, '03', 'COMPRAS');
            INSERT INTO PLANCUENTASSELF (PUCID, AREADID) VALUES (22, 2);
            INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (15, '15', 'QUINCE');
            INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (21, '21', 'VEINTIUNO');
            INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (35, '35', 'TREINTA Y CINCO');
            INSERT INTO TERCEROS (TERID, NIT, NOMBRE, FECHACT) VALUES (5, '900100', 'CLIENTE UNO', CURRENT_DATE);
            INSERT INTO TERCEROS (TERID, NIT, NOMBRE, FECHACT) VALUES (6, '800900', 'DIAN', CURRENT_DATE);
            INSERT INTO TERCEROS (TERID, NIT, NOMBRE, FECHACT) VALUES (7, '700700', 'PROVEEDOR', CURRENT_DATE);
            INSERT INTO VARIOS (VARIAB, CONTENIDO) VALUES ('GNITDIAN', '800900');
        )");
        TGlobalC& g = GlobalC();
        g.ganofis = QStringLiteral("2024");
        g.gperiodo = QStringLiteral("05");
        g.gsucursal = 1;
        g.gnomusuario = QStringLiteral("ANA");
        g.gusuario = QStringLiteral("2");
        g.gperbloq = QStringLiteral("00");
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }

    // Another workstation holding the rows an UPDATE touches until it is destroyed.
    class OtraEstacion {
    public:
        OtraEstacion(db::Connection& empresa, const QString& update) : con_(QStringLiteral("OTRA"))
        {
            con_.setParams(empresa.params());
            con_.open();
            tr_.setDefaultConnection(&con_);
            tr_.start();
            db::Query(con_, update, &tr_).exec();
        }
        ~OtraEstacion()
        {
            tr_.rollback();
            con_.close();
        }

    private:
        db::Connection con_;
        db::Transaction tr_{QStringLiteral("OTRA")};
    };
    QString uno(const QString& sql) { return scalar(c(), sql); }
    // An audit line written for this branch.
    bool auditado(const QString& texto) { return auditLines().contains(texto + QStringLiteral(" Suc.: ")); }
    void sql(const QString& s) { db::runSqlScript(c(), s); }
    void ajuste(const QString& clave, const QString& valor)
    {
        db::Query q(c(), QStringLiteral("UPDATE OR INSERT INTO VARIOS (VARIAB, CONTENIDO) VALUES (:K, :V) MATCHING (VARIAB)"));
        q.bind(QStringLiteral("K"), clave).bind(QStringLiteral("V"), valor).exec();
    }

    // A voucher header written directly; its MOVID.
    int comprobante(const QString& numero, const QDate& fecha = QDate(2024, 5, 10), const QString& periodo = "05",
                    const QString& tipo = "CC", const QString& prefijo = "00", int areadid = 1)
    {
        db::Query q(c(), QStringLiteral("INSERT INTO MOVI (CODCOMP, CODPREFIJO, NUMERO, FECHA, PERIODO, SUCID, AREADID) "
                                        "VALUES (:T, :P, :N, :F, :PER, 1, :A) RETURNING MOVID"));
        q.bind("T", tipo).bind("P", prefijo).bind("N", numero).bind("PER", periodo).bind("A", areadid);
        q.bind("F", fecha.isValid() ? db::Value(QDateTime(fecha, QTime(0, 0))) : db::Value());
        q.exec();
        return q.field(0).asInteger();
    }
    // A line written directly; its DMVID.
    int linea(int movid, int pucid, const QString& tipo, double valor, int terid = 5, double niif = -1, int cenid = 1)
    {
        db::Query q(c(), QStringLiteral("INSERT INTO DEMOVI (MOVID, PUCID, TIPOCD, VALORTRA, VALORTRANIIF, TERID, CENID, "
                                        "FUENTERECID) VALUES (:M, :P, :T, :V, :N, :TER, :CEN, 1) RETURNING DMVID"));
        q.bind("M", movid).bind("P", pucid).bind("T", tipo).bind("V", valor).bind("N", niif < 0 ? valor : niif);
        q.bind("TER", terid).bind("CEN", cenid).exec();
        return q.field(0).asInteger();
    }
};

}  // namespace qor::test
