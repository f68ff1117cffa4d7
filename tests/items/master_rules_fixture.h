#pragma once
// What the tests of the masters' save rules share: a fresh company database, its
// connection, one-value readers, a dataset reopened on a statement, a post or a confirmed
// deletion with the messages of the last one, and the audit lines that name something.

#include <gtest/gtest.h>

#include "core/session/datos_c_aux.h"
#include "items/api/datos_i.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

namespace qor::test {

class ReglasMaestrosTest : public DbTest {
protected:
    void SetUp() override { openStandardDatabases(); }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    static void abrir(data::Dataset& ds, const QString& sql)
    {
        ds.close();
        ds.setSql(sql);
        ds.open();
    }
    // Posts the row; the last message shown (empty: none).
    QString grabar(data::Dataset& ds, PantallaFalsa& pantalla)
    {
        dialogs->clear();
        pantalla.enfocado.clear();
        ds.post();
        return dialogs->lastText();
    }
    // Deletes the row, the question answered Yes; true when the dataset itself deleted it.
    bool borrar(data::Dataset& ds)
    {
        dialogs->clear();
        dialogs->answerYes();
        return ds.deleteRecord();
    }
    // The audit lines naming parte, without the branch the log adds (" Suc.: ..."), one
    // after the other with " | " between them.
    static std::string textos(const QString& parte)
    {
        QStringList lineas;
        for (const QString& l : auditLines().filter(parte)) lineas << l.left(l.lastIndexOf(QStringLiteral(" Suc.: ")));
        return lineas.join(QStringLiteral(" | ")).toStdString();
    }

    TDatosI& d = DatosI();
};

}  // namespace qor::test
