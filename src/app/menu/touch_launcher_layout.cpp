#include "app/menu/touch_launcher_layout.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace qor::touch {

int casillas(int botones)
{
    const int n = std::max(botones, 0) + 4;
    return n % 3 == 0 ? n : n + 1;
}

int lineas(int casillas, int filascolum)
{
    const int por = std::max(filascolum, 1);
    return std::max((casillas + por - 1) / por, 1);
}

TamanoBoton tamanoBoton(int anchoPagina, int altoPagina, int lineas, int filascolum, bool horizontal)
{
    // a FILASCOLUM of 0 would divide by zero: the page then has one row or column
    const double por = std::max(filascolum, 1);
    const double enLineas = std::max(lineas, 1);
    const double ancho = (anchoPagina - 10) / (horizontal ? enLineas : por);
    const double alto = (altoPagina - 15) / (horizontal ? por : enLineas);
    return {int(std::lround(ancho)), int(std::lround(alto))};
}

std::vector<QRect> posiciones(int casillas, int lineas, TamanoBoton tamano, bool horizontal)
{
    std::vector<QRect> out;
    int left = 5, top = 5, contador = 1;
    for (int i = 0; i < casillas; ++i) {
        out.emplace_back(left, top, tamano.ancho, tamano.alto);
        if (contador >= lineas) {
            // the line is full: the next column (vertical) or row (horizontal)
            if (horizontal) {
                top += tamano.alto;
                left = 5;
            } else {
                left += tamano.ancho;
                top = 5;
            }
            contador = 0;
        } else if (horizontal) {
            left += tamano.ancho;
        } else {
            top += tamano.alto;
        }
        ++contador;
    }
    return out;
}

QString agregarCodigo(const QString& secuencia, const QString& codigo)
{
    if (secuencia.isEmpty()) return codigo;
    if (secuencia.split(QLatin1Char(',')).contains(codigo)) return secuencia;
    return secuencia + QLatin1Char(',') + codigo;
}

QString quitarUltimoCodigo(const QString& secuencia)
{
    const int coma = secuencia.lastIndexOf(QLatin1Char(','));
    return coma < 0 ? QString() : secuencia.left(coma);
}

}  // namespace qor::touch
