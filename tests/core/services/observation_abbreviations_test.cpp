// Observation abbreviations: codes between points expanded from the catalogue.

#include <gtest/gtest.h>

#include "core/services/observation_abbreviations.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/test_env.h"

using namespace qor;

namespace {

class AbreviaturasTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::Connection& c = DatosCAux().IBCBDActual;
        const std::tuple<int, const char*, const char*> filas[] = {
            {1, "IVA", "valor incluido"}, {2, "G", "garantía de un año"}, {3, "BL", "   "}, {4, "NU", nullptr},
        };
        for (const auto& [id, codigo, obs] : filas) {
            db::Query q(c, "INSERT INTO OBSART (OBSARTID, CODIGO, OBSERV) VALUES (:ID, :CODIGO, :OBSERV)");
            q.bind("ID", id).bind("CODIGO", codigo).bind("OBSERV", obs ? db::Value(QString::fromUtf8(obs)) : db::Value());
            q.exec();
        }
    }
};

TEST_F(AbreviaturasTest, EveryKnownCodeBetweenPointsIsExpanded)
{
    const std::pair<const char*, const char*> casos[] = {
        {"Precio .IVA. pagado", "Precio valor incluido pagado"},
        {"Precio .iva. pagado", "Precio valor incluido pagado"},  // the look-up upper-cases the code
        {"Precio .xyz. pagado", "Precio .xyz. pagado"},
        {"a.b.IVA.", "a.bvalor incluido"},                        // b unknown: its point opens IVA
        {"sin puntos", "sin puntos"},
        {".IVA. y .G. y otra vez .IVA.", "valor incluido y garantía de un año y otra vez valor incluido"},
        {"blanco .BL. nulo .NU.", "blanco .BL. nulo .NU."},      // blank texts count as absent
        {"..IVA.", ".valor incluido"},
        {"Fin de frase. Otra frase larga que no es un codigo. Y .IVA.",
         "Fin de frase. Otra frase larga que no es un codigo. Y valor incluido"},
        {"", ""},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(ObservationAbbreviations::InsObsResToda(QString::fromUtf8(texto)), QString::fromUtf8(esperado))
            << texto;
}

TEST_F(AbreviaturasTest, TheCodeThatEndsTheTextIsExpandedEverywhere)
{
    const std::pair<const char*, const char*> casos[] = {
        {"Precio .IVA y total .IVA", "Precio valor incluido y total valor incluido"},
        {"  linea\r\nuno .G  ", "lineauno garantía de un año"},  // trimmed, line breaks removed
        {"Precio IVA", ""},                                       // no point before the code
        {"Precio .xyz", ""},
        {"Precio .BL", ""},
        {".G", "garantía de un año"},
        {"G", ""},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(ObservationAbbreviations::InsObsRes(QString::fromUtf8(texto)), QString::fromUtf8(esperado)) << texto;
    // The look-up upper-cases the code, the replacement looks for it as typed.
    EXPECT_EQ(ObservationAbbreviations::InsObsRes("total .iva"), "total valor incluido");
    EXPECT_EQ(ObservationAbbreviations::InsObsRes("A .IVA y .iva"), "A .IVA y valor incluido");
}

}  // namespace
