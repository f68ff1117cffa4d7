#include "platform/db/sql_script.h"

#include <QRegularExpression>

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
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
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n) {
                if (script[j] == c) {
                    if (j + 1 < n && script[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const int end = std::min(j + 1, n);
            const QString lit = script.mid(i, end - i);
            line += int(lit.count(QLatin1Char('\n')));
            current += lit;
            i = end;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && script[i + 1] == QLatin1Char('-')) {
            int j = int(script.indexOf(QLatin1Char('\n'), i));
            if (j < 0) j = n;
            if (!current.trimmed().isEmpty()) current += script.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && script[i + 1] == QLatin1Char('*')) {
            int j = int(script.indexOf(QLatin1String("*/"), i + 2));
            j = j < 0 ? n : j + 2;
            const QString comment = script.mid(i, j - i);
            line += int(comment.count(QLatin1Char('\n')));
            if (!current.trimmed().isEmpty()) current += comment;
            i = j;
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
