// The statements of a catalogue's list: ordered by the search column, or narrowed to the
// rows whose column begins with the searched text, which always travels as a parameter.

#include <gtest/gtest.h>

#include "core/lib/catalogue_query.h"

using namespace qor;

TEST(CatalogueQuery, TheSearchConditionJoinsTheBaseStatementWhateverItHolds)
{
    struct Caso {
        const char* base;
        const char* ordenada;
        const char* filtrada;
    };
    const Caso casos[] = {
        {"SELECT * FROM CENTROS", "SELECT * FROM CENTROS ORDER BY NRO",
         "SELECT * FROM CENTROS WHERE NRO LIKE CAST(:BUSCAR AS VARCHAR(102)) ORDER BY NRO"},
        // an ORDER BY of the base gives way to the search column's
        {"SELECT * FROM Centros order by descrip", "SELECT * FROM Centros ORDER BY NRO",
         "SELECT * FROM Centros WHERE NRO LIKE CAST(:BUSCAR AS VARCHAR(102)) ORDER BY NRO"},
        // the base's own condition keeps its meaning next to the search
        {"SELECT * FROM CENTROS WHERE NRO = '00' OR NRO = '01'",
         "SELECT * FROM CENTROS WHERE NRO = '00' OR NRO = '01' ORDER BY NRO",
         "SELECT * FROM CENTROS WHERE (NRO = '00' OR NRO = '01') AND NRO LIKE CAST(:BUSCAR AS VARCHAR(102)) ORDER BY NRO"},
        // a subquery's ORDER BY is not the statement's
        {"SELECT * FROM CENTROS WHERE CENID IN (SELECT FIRST 5 CENID FROM CENTROS ORDER BY CENID)",
         "SELECT * FROM CENTROS WHERE CENID IN (SELECT FIRST 5 CENID FROM CENTROS ORDER BY CENID) ORDER BY NRO",
         "SELECT * FROM CENTROS WHERE (CENID IN (SELECT FIRST 5 CENID FROM CENTROS ORDER BY CENID)) AND NRO LIKE "
         "CAST(:BUSCAR AS VARCHAR(102)) ORDER BY NRO"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(consultaOrdenada(c.base, "NRO"), c.ordenada) << c.base;
        EXPECT_EQ(consultaFiltrada(c.base, "NRO"), c.filtrada) << c.base;
    }
    EXPECT_EQ(parametroBusqueda("0%1"), "0%1%");
    EXPECT_EQ(parametroBusqueda("ROJ", true), "%ROJ%");
    EXPECT_EQ(consultaOrdenada("SELECT * FROM CENTROS C", "C.NRO"), "SELECT * FROM CENTROS C ORDER BY C.NRO");
    EXPECT_THROW(consultaFiltrada("SELECT * FROM CENTROS", "NRO; DELETE FROM CENTROS"), std::invalid_argument);
}
