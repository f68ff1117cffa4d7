#pragma once
// A company-like database for the dataset tests: a catalogue (ZONAS) whose key comes
// from a generator through its before-insert trigger, and its detail (BARRIOS).

#include <gtest/gtest.h>

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/test_env.h"

namespace qor::test {

class DatasetDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        conn.setParams(testParams(folder.file("datos.fdb")));
        conn.create();
        db::runSqlScript(conn, R"(
            CREATE TABLE ZONAS (
              ZONAID INTEGER NOT NULL PRIMARY KEY,
              CODIGO VARCHAR(10) NOT NULL,
              NOMBRE VARCHAR(60),
              VALOR NUMERIC(15,2),
              FECHA DATE,
              NOTA BLOB SUB_TYPE TEXT
            );
            CREATE UNIQUE INDEX IDXZONAS ON ZONAS (CODIGO);
            CREATE GENERATOR ZONAID_GEN;
            CREATE TABLE BARRIOS (
              BARRIOID INTEGER NOT NULL PRIMARY KEY,
              ZONAID INTEGER NOT NULL,
              NOMBRE VARCHAR(40)
            );
            CREATE GENERATOR BARRIOID_GEN;
            SET TERM ^ ;
            CREATE TRIGGER SET_ZONASLLAVE FOR ZONAS BEFORE INSERT AS
            BEGIN
              IF (NEW.ZONAID IS NULL) THEN NEW.ZONAID = GEN_ID(ZONAID_GEN, 1);
            END^
            CREATE TRIGGER SET_BARRIOSLLAVE FOR BARRIOS BEFORE INSERT AS
            BEGIN
              IF (NEW.BARRIOID IS NULL) THEN NEW.BARRIOID = GEN_ID(BARRIOID_GEN, 1);
            END^
            SET TERM ; ^
            INSERT INTO ZONAS (CODIGO, NOMBRE, VALOR) VALUES ('01', 'Norte', 10);
            INSERT INTO ZONAS (CODIGO, NOMBRE, VALOR) VALUES ('02', 'Sur', 30);
            INSERT INTO ZONAS (CODIGO, NOMBRE, VALOR) VALUES ('03', 'Oriente', 20);
            INSERT INTO BARRIOS (ZONAID, NOMBRE) VALUES (1, 'Centro');
            INSERT INTO BARRIOS (ZONAID, NOMBRE) VALUES (1, 'La Playa');
            INSERT INTO BARRIOS (ZONAID, NOMBRE) VALUES (2, 'El Poblado');
        )");
    }

    QString scalarText(const QString& sql)
    {
        db::Query q(conn, sql);
        q.open();
        return q.isEmpty() ? QString() : q.field(0).asString();
    }

    TempFolder folder;
    db::Connection conn{"DATOS"};
};

}  // namespace qor::test
