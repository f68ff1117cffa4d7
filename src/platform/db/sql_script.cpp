#include "platform/db/sql_script.h"

#include <QRegularExpression>

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/named_params.h"
#include "platform/db/query.h"

namespace qor::db {

std::vector<ScriptStatement> splitSqlScript(const QString& script)
{
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    std::vector<ScriptStatement> out;
    QString term = QStringLiteral(";");
    QString current;
    int line = 1;
    int startLine = 0;
    const int n = int(script.size());
    int i = 0;
    auto flush = [&]() {
        const QString text = current.trimmed();
        current.clear();
        if (text.isEmpty()) return;
        const auto m = setTerm.match(text);
        if (m.hasMatch()) {
            term = m.captured(1);
            return;
        }
        out.push_back({text, startLine});
    };
    while (i < n) {
        const QChar c = script[i];
        if (current.trimmed().isEmpty() && !c.isSpace()) startLine = line;
        if (c == QLatin1Char('\n')) ++line;
        SqlSpan kind;
        const int spanEnd = sqlSpanEnd(script, i, &kind);
        if (spanEnd >= 0) {
            const QString span = script.mid(i, spanEnd - i);
            line += int(span.count(QLatin1Char('\n')));
            // comments between statements are dropped, those inside are kept
            if (kind == SqlSpan::Quoted || !current.trimmed().isEmpty()) current += span;
            i = spanEnd;
            continue;
        }
        if (script.mid(i, term.size()) == term) {
            flush();
            i += int(term.size());
            continue;
        }
        current += c;
        ++i;
    }
    flush();
    return out;
}

void runSqlScript(Connection& connection, const QString& script,
                  const std::function<bool(const ScriptStatement&, const DbError&)>& onError)
{
    Transaction tr(connection, QStringLiteral("SCRIPT"));
    for (const ScriptStatement& s : splitSqlScript(script)) {
        try {
            Query q(connection, &tr);
            q.setParamCheck(false);
            q.setSql(s.sql);
            q.exec();
            tr.commit();
        } catch (const DbError& e) {
            if (tr.isActive()) tr.rollback();
            if (!onError || !onError(s, e)) throw;
        }
    }
}

}  // namespace qor::db
