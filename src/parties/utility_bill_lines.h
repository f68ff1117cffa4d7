#pragma once
// The line fields of a block of the utility bill (water, sewer, cleaning, others): the
// quantities, descriptions, unit prices and values, one text line per item, each ended by
// a carriage return, so that the four fields stay line by line in step; and the block's
// total.

#include <QString>

namespace qor {

struct BloqueFactura {
    QString cantidades;
    QString descripciones;
    QString precios;
    QString valores;
    double total = 0;

    void agregar(const QString& cantidad, const QString& descripcion, const QString& precio, const QString& valor)
    {
        cantidades += cantidad + fin();
        descripciones += descripcion + fin();
        precios += precio + fin();
        valores += valor + fin();
    }
    // A field line's end: one carriage return.
    static QString fin() { return QString(QChar(13)); }
};

// The others block with the fields only it has: OTR6 (a mark per receivables line) and the
// description and value lines of luxury mode (OTR21, OTR41).
struct OtrosFactura {
    BloqueFactura bloque;
    QString marcas;                  // OTR6
    QString descripcionesSuntuario;  // OTR21
    QString valoresSuntuario;        // OTR41
    double totalSuntuario = 0;       // luxury mode: the others total that joins OTR5

    void agregarSuntuario(const QString& descripcion, const QString& valor)
    {
        descripcionesSuntuario += descripcion + BloqueFactura::fin();
        valoresSuntuario += valor + BloqueFactura::fin();
    }
};

// A number as the bill writes it: no thousands separators, no trailing zeros ("2.5", "3").
QString numeroTexto(double valor);

}  // namespace qor
