#pragma once
// The expressions of report texts. A text holds literal parts and expressions between
// square brackets:
//   "Página [Page] de [TotalPages]"     built-in variables
//   "[vnomemp]"                         a variable: the program's value callback answers it
//   "[Datos.\"NETO\"]"                  a field of the current row of dataset "Datos"
//   "[SUM(Datos.\"NETO\")]"             an aggregate over the rows of the band's scope
//   "[Datos.\"CANMAT\" - Datos.\"REMTOTFAC\"|#,##0.00]"  arithmetic, and a display format after "|"
// Operators: + - * / and parentheses; numbers; 'texts'. "+" joins texts when either side is
// a text. A division by zero gives 0.

#include <QString>
#include <functional>
#include <vector>

#include "platform/db/value.h"

namespace qor::report {

struct Expr {
    enum class Kind { Number, Text, Field, Variable, Call, Binary, Negate };
    Kind kind = Kind::Text;
    double number = 0;
    QString name;   // text literal, variable, function or dataset name
    QString field;  // field name of a Field
    QChar op;       // Binary: + - * /
    std::vector<Expr> args;
    QString source;  // the expression as written (names an aggregate)
};

// Answers the names an expression uses while a band prints.
class EvalContext {
public:
    virtual ~EvalContext() = default;
    virtual db::Value variable(const QString& name) = 0;
    virtual db::Value field(const QString& dataset, const QString& field) = 0;
    virtual db::Value call(const Expr& call) = 0;  // SUM, COUNT, ...
};

// One expression (without brackets). Throws ReportError on a syntax error.
Expr parseExpression(const QString& text);
db::Value evaluate(const Expr& e, EvalContext& context);

// A text with [expressions].
struct TextTemplate {
    struct Part {
        bool isExpression = false;
        QString literal;
        Expr expr;
        QString format;  // after "|", empty when none
    };
    std::vector<Part> parts;
    bool hasExpressions() const;
};

TextTemplate parseTemplate(const QString& text);

// Calls a visitor for every function call in the expression, nested ones included.
void forEachCall(const Expr& e, const std::function<void(const Expr&)>& visit);

}  // namespace qor::report
