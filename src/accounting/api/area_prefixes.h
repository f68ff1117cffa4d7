#pragma once
// The prefix list of an administrative area: the prefix codes whose documents belong to
// it, kept as one text of codes separated by commas ("FV,FC"). A prefix belongs to one
// area at most; codes are compared whole ("A" and "AB" are different prefixes).

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qor {

// The codes of a list, trimmed, without empty pieces.
QStringList prefijosDeLista(const QString& lista);

struct AreaConPrefijos {
    QString codigo;  // CODAREAD
    QString lista;   // CODPREFIJO
};

// The first of the other areas (in the order given) whose list holds one of the codes of
// this list, or nothing.
std::optional<QString> areaEnConflicto(const QString& lista, const std::vector<AreaConPrefijos>& otras);

// The list after the prefix dialog answered: its answer (the ticked codes, each followed
// by a comma, or the preset "list," when cancelled) without the trailing comma when it
// differs from the list, else the list as it was.
QString listaElegida(const QString& actual, const QString& respuesta);

}  // namespace qor
