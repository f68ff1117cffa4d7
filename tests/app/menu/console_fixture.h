#pragma once
// The command consoles run on a small company: the user ADMIN in branch 01, statements and
// one-value readers over the company database, and a console item run with a typed word.

#include <initializer_list>
#include <optional>

#include "app/menu/menu_fixture.h"
#include "support/db_helpers.h"

namespace qor::test {

class ConsoleTest : public MenuDbTest {
protected:
    void SetUp() override
    {
        MenuDbTest::SetUp();
        entrar(1, QStringLiteral("ADMIN"));
        // the consoles' cases write their own items, groups, sizes and colours from key 1
        run({"DELETE FROM MATERIAL", "DELETE FROM GRUPMAT", "DELETE FROM TALLA", "DELETE FROM COLOR"});
    }
    static void run(const QString& sql) { db::Query(company(), sql).exec(); }
    static void run(std::initializer_list<const char*> sqls)
    {
        for (const char* s : sqls) run(QString::fromUtf8(s));
    }
    static QString one(const QString& sql) { return scalar(company(), sql); }
    // The values of every row, numbers as the workstation writes them, "-" for null.
    static QString valores(const QString& sql)
    {
        QStringList out;
        db::Query q(company(), sql);
        for (q.open(); !q.eof(); q.next())
            for (int i = 0; i < int(q.columns().size()); ++i) {
                const db::Value& v = q.field(i);
                out << (v.isNull() ? QStringLiteral("-") : v.isNumber() ? db::formatFloat(v.asFloat()) : v.asString());
            }
        return out.join(QLatin1Char(' '));
    }
    // The item of the menu, with the word typed in its box (and the answer to the question
    // that follows, when given).
    void comando(const char* item, const QString& palabra, std::optional<bool> si = std::nullopt)
    {
        dialogs->answerInput(palabra);
        if (si) *si ? dialogs->answerYes() : dialogs->answerNo();
        GlobalM().ejecutar(QString::fromLatin1(item));
    }
    // A trigger that refuses, with the exception RECHAZO, the statement the condition
    // picks: how a test makes a command fail half-way.
    static void rechazar(const char* tabla, const char* evento, const char* condicion)
    {
        run("CREATE OR ALTER EXCEPTION RECHAZO 'registro rechazado por la prueba'");
        run(QStringLiteral(
                "CREATE TRIGGER PRUEBA_RECHAZO FOR %1 BEFORE %2 AS BEGIN IF (%3) THEN EXCEPTION RECHAZO; END")
                .arg(QString::fromLatin1(tabla), QString::fromLatin1(evento), QString::fromLatin1(condicion)));
    }
};

}  // namespace qor::test
