#include "app/schema/hospital_permission_codes.h"

#include "app/schema/statement_set_runner.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

const std::vector<PermissionCode>& hospitalPermissionCodes()
{
    static const std::vector<PermissionCode> codes = [] {
        const QString hospital = QStringLiteral("Hospital");
        const QString general = QStringLiteral("General");
        const QString glosas = QStringLiteral(" Estados Glosas ");
        std::vector<PermissionCode> out{
            {QStringLiteral("HM1"), QStringLiteral("Menu Prestaciones de Servicio"), hospital, general, QStringLiteral("O")},
            {QStringLiteral("HM2"), QStringLiteral("Menu Notas de Débito"), hospital, general, QStringLiteral("O")},
            {QStringLiteral("HM3"), QStringLiteral("Menu Devoluciones"), hospital, general, QStringLiteral("O")},
            {QStringLiteral("HM4"), QStringLiteral("Menu Cotizaciones"), hospital, general, QStringLiteral("O")},
        };
        // eight actions on each of the four documents
        const char* const actions[8] = {"Insertar", "Editar", "Grabar", "Borrar", "Cancelar Inserción",
                                        "Menú", "Asentar", "Revesar"};
        const char* const types[8] = {"I", "M", "", "B", "", "P", "A", "R"};
        const struct {
            const char* prefix;
            const char* document;
        } documents[4] = {{"DI", "Prestación de Servicio Hosp."},
                          {"YZ", "Notas de Débito Hosp."},
                          {"CQ", "Devoluciones Hosp."},
                          {"ME", "Cotizaciones Hosp."}};
        for (const auto& d : documents)
            for (int i = 0; i < 8; ++i)
                out.push_back({QString::fromUtf8(d.prefix) + QString::number(i + 1),
                               QString::fromUtf8(actions[i]) + QLatin1Char(' ') + QString::fromUtf8(d.document),
                               hospital, glosas, QString::fromUtf8(types[i])});
        out.push_back({QStringLiteral("E82"), QStringLiteral("Menu Reporte Formato 2669"), QStringLiteral("Facturacion"),
                       general, QStringLiteral("O")});
        out.push_back({QStringLiteral("Z92"), QStringLiteral("No Permitir Cambio de Contraseña"), general, general,
                       QStringLiteral("O")});
        return out;
    }();
    return codes;
}

void writeHospitalPermissionCodes(StatementSetRunner& runner)
{
    db::Connection& c = runner.company();
    runner.guarded([&](db::Transaction& tr) {
        db::Query q(c, QStringLiteral("UPDATE OR INSERT INTO OPERACION (CODIGO, DESCRIPCION, MODULO, TABLA, TIPO) "
                                      "VALUES (:CODIGO, :DESCRIPCION, :MODULO, :TABLA, :TIPO) MATCHING (CODIGO)"),
                    &tr);
        for (const PermissionCode& p : hospitalPermissionCodes()) {
            q.bind(QStringLiteral("CODIGO"), p.codigo)
                .bind(QStringLiteral("DESCRIPCION"), p.descripcion)
                .bind(QStringLiteral("MODULO"), p.modulo)
                .bind(QStringLiteral("TABLA"), p.tabla)
                .bind(QStringLiteral("TIPO"), p.tipo)
                .exec();
        }
    });
}

}  // namespace qor
