#include "platform/report/expression.h"

#include "platform/report/report_error.h"

namespace qor::report {

namespace {

class Parser {
public:
    explicit Parser(const QString& text) : s_(text) {}

    Expr parse()
    {
        Expr e = additive();
        skipBlanks();
        if (pos_ < s_.size()) fail(QStringLiteral("sobra \"%1\"").arg(s_.mid(pos_)));
        return e;
    }

private:
    [[noreturn]] void fail(const QString& what) const
    {
        throw ReportError(QStringLiteral("Expresión no válida [%1]: %2").arg(s_, what));
    }

    void skipBlanks()
    {
        while (pos_ < s_.size() && s_.at(pos_).isSpace()) ++pos_;
    }
    bool accept(QChar c)
    {
        skipBlanks();
        if (pos_ < s_.size() && s_.at(pos_) == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Left-associative operators: "+" and "-" bind looser than "*" and "/".
    Expr additive() { return binary(QStringLiteral("+-"), [this] { return multiplicative(); }); }
    Expr multiplicative() { return binary(QStringLiteral("*/"), [this] { return unary(); }); }

    template <typename Operand>
    Expr binary(const QString& ops, Operand operand)
    {
        const int start = pos_;
        Expr left = operand();
        for (;;) {
            skipBlanks();
            if (pos_ >= s_.size() || !ops.contains(s_.at(pos_))) break;
            Expr b;
            b.kind = Expr::Kind::Binary;
            b.op = s_.at(pos_++);
            b.args.push_back(std::move(left));
            b.args.push_back(operand());
            b.source = s_.mid(start, pos_ - start).trimmed();
            left = std::move(b);
        }
        return left;
    }

    Expr unary()
    {
        const int start = pos_;
        if (accept(QLatin1Char('-'))) {
            Expr n;
            n.kind = Expr::Kind::Negate;
            n.args.push_back(unary());
            n.source = s_.mid(start, pos_ - start).trimmed();
            return n;
        }
        return primary();
    }

    QString identifier()
    {
        skipBlanks();
        const int start = pos_;
        while (pos_ < s_.size() && (s_.at(pos_).isLetterOrNumber() || s_.at(pos_) == QLatin1Char('_') ||
                                    s_.at(pos_) == QLatin1Char('#')))
            ++pos_;
        return s_.mid(start, pos_ - start);
    }

    QString quoted(QChar q)
    {
        // the opening quote is consumed; a doubled quote stands for itself
        QString out;
        while (pos_ < s_.size()) {
            const QChar c = s_.at(pos_++);
            if (c == q) {
                if (pos_ < s_.size() && s_.at(pos_) == q) {
                    out += q;
                    ++pos_;
                    continue;
                }
                return out;
            }
            out += c;
        }
        fail(QStringLiteral("falta cerrar una comilla"));
    }

    Expr primary()
    {
        skipBlanks();
        if (pos_ >= s_.size()) fail(QStringLiteral("falta un valor"));
        const int start = pos_;
        const QChar c = s_.at(pos_);
        if (c == QLatin1Char('(')) {
            ++pos_;
            Expr e = additive();
            if (!accept(QLatin1Char(')'))) fail(QStringLiteral("falta \")\""));
            return e;
        }
        if (c == QLatin1Char('<')) {  // <Datos."CAMPO"> as other designers write it
            ++pos_;
            Expr e = primary();
            if (!accept(QLatin1Char('>'))) fail(QStringLiteral("falta \">\""));
            return e;
        }
        if (c == QLatin1Char('\'')) {
            ++pos_;
            Expr e;
            e.kind = Expr::Kind::Text;
            e.name = quoted(QLatin1Char('\''));
            e.source = s_.mid(start, pos_ - start);
            return e;
        }
        if (c.isDigit() || c == QLatin1Char('.')) {
            while (pos_ < s_.size() && (s_.at(pos_).isDigit() || s_.at(pos_) == QLatin1Char('.'))) ++pos_;
            bool ok = false;
            Expr e;
            e.kind = Expr::Kind::Number;
            e.number = s_.mid(start, pos_ - start).toDouble(&ok);
            if (!ok) fail(QStringLiteral("número mal escrito"));
            e.source = s_.mid(start, pos_ - start);
            return e;
        }
        const QString id = identifier();
        if (id.isEmpty()) fail(QStringLiteral("carácter inesperado \"%1\"").arg(c));
        Expr e;
        if (accept(QLatin1Char('.'))) {
            e.kind = Expr::Kind::Field;
            e.name = id;
            skipBlanks();
            if (pos_ < s_.size() && s_.at(pos_) == QLatin1Char('"')) {
                ++pos_;
                e.field = quoted(QLatin1Char('"'));
            } else {
                e.field = identifier();
            }
            if (e.field.isEmpty()) fail(QStringLiteral("falta el campo de %1").arg(id));
        } else if (accept(QLatin1Char('('))) {
            e.kind = Expr::Kind::Call;
            e.name = id.toUpper();
            if (!accept(QLatin1Char(')'))) {
                do {
                    e.args.push_back(additive());
                } while (accept(QLatin1Char(',')));
                if (!accept(QLatin1Char(')'))) fail(QStringLiteral("falta \")\""));
            }
        } else {
            e.kind = Expr::Kind::Variable;
            e.name = id;
        }
        e.source = s_.mid(start, pos_ - start).trimmed();
        return e;
    }

    QString s_;
    int pos_ = 0;
};

bool isNumeric(const db::Value& v)
{
    return v.isNull() || v.isNumber() || v.type() == db::Value::Type::Bool;
}

// The end of the expression that starts after '[' at `from`: the matching ']' outside quotes.
int closingBracket(const QString& text, int from)
{
    QChar quote;
    int depth = 0;
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('[')) {
            ++depth;
        } else if (c == QLatin1Char(']')) {
            if (depth == 0) return i;
            --depth;
        }
    }
    return -1;
}

// The '|' that starts a display format, outside quotes; -1 when none.
int formatBar(const QString& text)
{
    QChar quote;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('|')) {
            return i;
        }
    }
    return -1;
}

}  // namespace

Expr parseExpression(const QString& text)
{
    return Parser(text).parse();
}

db::Value evaluate(const Expr& e, EvalContext& context)
{
    switch (e.kind) {
    case Expr::Kind::Number: return db::Value(e.number);
    case Expr::Kind::Text: return db::Value(e.name);
    case Expr::Kind::Field: return context.field(e.name, e.field);
    case Expr::Kind::Variable: return context.variable(e.name);
    case Expr::Kind::Call: return context.call(e);
    case Expr::Kind::Negate: return db::Value(-evaluate(e.args.at(0), context).asFloat());
    case Expr::Kind::Binary: {
        const db::Value a = evaluate(e.args.at(0), context);
        const db::Value b = evaluate(e.args.at(1), context);
        if (e.op == QLatin1Char('+') && !(isNumeric(a) && isNumeric(b))) return db::Value(a.asString() + b.asString());
        const double x = a.asFloat(), y = b.asFloat();
        if (e.op == QLatin1Char('+')) return db::Value(x + y);
        if (e.op == QLatin1Char('-')) return db::Value(x - y);
        if (e.op == QLatin1Char('*')) return db::Value(x * y);
        return db::Value(y == 0 ? 0.0 : x / y);
    }
    }
    return {};
}

bool TextTemplate::hasExpressions() const
{
    for (const Part& p : parts)
        if (p.isExpression) return true;
    return false;
}

TextTemplate parseTemplate(const QString& text)
{
    TextTemplate t;
    QString literal;
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        const int end = c == QLatin1Char('[') ? closingBracket(text, i + 1) : -1;
        if (end < 0) {
            literal += c;
            ++i;
            continue;
        }
        if (!literal.isEmpty()) {
            t.parts.push_back({false, literal, {}, {}});
            literal.clear();
        }
        QString inner = text.mid(i + 1, end - i - 1);
        TextTemplate::Part p;
        p.isExpression = true;
        const int bar = formatBar(inner);
        if (bar >= 0) {
            p.format = inner.mid(bar + 1);
            inner = inner.left(bar);
        }
        p.expr = parseExpression(inner);
        t.parts.push_back(std::move(p));
        i = end + 1;
    }
    if (!literal.isEmpty()) t.parts.push_back({false, literal, {}, {}});
    return t;
}

void forEachCall(const Expr& e, const std::function<void(const Expr&)>& visit)
{
    if (e.kind == Expr::Kind::Call) visit(e);
    for (const Expr& a : e.args) forEachCall(a, visit);
}

}  // namespace qor::report
