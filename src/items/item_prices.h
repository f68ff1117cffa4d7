#pragma once
// The price lists of an item's branch values as the item screen edits them: five lists,
// each with a retail ("Detal") and a wholesale ("Mayor") price and a factor, all held as
// the texts of their fields. The base list is the first whose factor text is exactly "1";
// a list with a factor follows the base list (factor x base price, rounded to the price
// decimals); a wholesale price typed into a list without retail price gives one (the
// wholesale price over the item's unit factor, to the whole unit, half to the even one).
// Nothing here touches a widget or the database: the screen's enter and exit handlers
// hand their texts in and put the answer back.
//
//   ListasPrecios l{.detal = {"1,000.00", "0.00", ""}, .factor = {"1", "1.1", ""}};
//   if (QString aviso = recalcularListas(l, "2"); !aviso.isEmpty()) dialogs().warning(aviso);

#include <QString>
#include <array>
#include <optional>

namespace qor {

constexpr int kListasPrecio = 5;

// The display pattern of the per-branch numbers: "###,###,###,##0.00".
extern const QString kFormatoValor;

struct ListasPrecios {
    std::array<QString, kListasPrecio> detal;   // EdPrecio1-5
    std::array<QString, kListasPrecio> mayor;   // EdPrecioM1-5
    std::array<QString, kListasPrecio> factor;  // EdFactor1-5
};

// The entry step: the text without its thousands separators.
QString sinSeparadores(const QString& texto);
// A number written with kFormatoValor.
QString formatoValor(double valor);
// The text of a field as a number, its thousands separators left out; nothing when it is
// not one (an empty text included).
std::optional<double> numeroDeCampo(const QString& texto);

// What leaving a number field of the page does with its text: an empty text becomes "0";
// a number comes back written with the format (kFormatoValor when none is given); a text
// that is not a number gives nothing, and the field keeps it.
std::optional<QString> salidaNumero(const QString& texto, const QString& formato = {});

// The base list: the first list whose factor text is exactly "1" (-1 when none), with its
// retail and wholesale prices (0 when there is no base list).
struct ListaBase {
    int lista = -1;
    double detal = 0;
    double mayor = 0;
};
// A base price that is not a number gives the warning text in error.
ListaBase listaBase(const ListasPrecios& l, QString* error = nullptr);

// The factor step of one list (0-based): a list with a factor takes factor x the base
// list's prices, rounded to decimales (TLib::redondea's text: "2", "0", "-2"), while the
// base retail price is above 0. An empty text when done, else the warning that stopped it
// (a factor or a base price that is not a number); the list is then left as it was.
QString pasoFactor(ListasPrecios& l, int lista, const QString& decimales);
// The factor steps of lists 1 to 5 in order; the first warning stops them and is returned.
QString recalcularListas(ListasPrecios& l, const QString& decimales);

// A wholesale price accepted in a list (0-based) whose retail price reads "0.00": the
// retail price becomes the wholesale price over the unit factor, rounded to the whole unit
// with a half going to the even neighbour. Nothing changes when the retail price was
// given, the unit factor text is empty, not a number or 0, or the wholesale price is not a
// number. True when the retail price was derived.
bool detalDesdeMayor(ListasPrecios& l, int lista, const QString& factorUnidad);

}  // namespace qor
