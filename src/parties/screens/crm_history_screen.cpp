#include "parties/screens/crm_history_screen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/forms/screen_registry.h"
#include "platform/data/abort.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_navigator.h"

namespace qor {

using data::NavButton;

namespace {

const char* const kDetalle[][2] = {{"EdNumCrm", "Número CRM"},       {"EdFechaCrm", "Fecha CRM"},
                                   {"EdFecha", "Fecha"},             {"EdHoraIni", "Hora Inicial"},
                                   {"EdHoraFin", "Hora Final"},      {"EdEstado", "Estado"},
                                   {"EdTipo", "Tipo Contacto"},      {"EdGrupo", "Grupo"},
                                   {"EdDiligenciado", "Diligenciado por"}, {"EdReasignado", "Reasignado a"}};

QString fecha(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A code with its name beside it.
QString conNombre(const QString& codigo, const QString& nombre)
{
    return nombre.isEmpty() ? codigo : codigo + QStringLiteral("  ") + nombre;
}

}  // namespace

THistorialCRMTer::THistorialCRMTer(QWidget* parent) : BaseForm(parent)
{
    setObjectName(QStringLiteral("THistorialCRMTer"));
    setWindowTitle(QStringLiteral("Historial de Contacto No."));
    resize(720, 560);
    auto* v = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    DBNavigator = nuevo<ui::DBNavigator>(this, "DBNavigator");
    DBNavigator->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last, NavButton::Refresh});
    QAnterior.addField({.name = QStringLiteral("LLAMADAID"), .type = data::FieldType::String, .size = 20});
    DBNavigator->setDataset(&QAnterior);
    EdBuscar = cajaMayusculas(this, "EdBuscar", QStringLiteral("Texto a Buscar"));
    cboxBuscar = nuevo<QComboBox>(this, "cboxBuscar");
    bbtnBuscar = nuevo<QPushButton>(this, "bbtnBuscar");
    bbtnBuscar->setText(QStringLiteral("Buscar"));
    bbtnBuscar->setFocusPolicy(Qt::NoFocus);
    barra->addWidget(DBNavigator);
    barra->addWidget(etiqueta(this, "lblBuscar", QStringLiteral("Buscar")));
    barra->addWidget(EdBuscar);
    barra->addWidget(cboxBuscar);
    barra->addWidget(bbtnBuscar);
    barra->addStretch(1);
    v->addLayout(barra);
    DBGdDatos = nuevo<QTableWidget>(this, "DBGdDatos");
    DBGdDatos->setColumnCount(6);
    DBGdDatos->setHorizontalHeaderLabels({QStringLiteral("Fecha CRM"), QString::fromUtf8("Número CRM"),
                                          QStringLiteral("Hora Inicio"), QStringLiteral("Hora Fin"),
                                          QStringLiteral("Estado"), QStringLiteral("Diligenciado")});
    DBGdDatos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGdDatos->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGdDatos->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGdDatos->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(DBGdDatos, 1);
    auto* f = new QFormLayout;
    for (const auto& d : kDetalle) {
        auto* e = nuevo<QLineEdit>(this, d[0]);
        e->setReadOnly(true);
        f->addRow(QString::fromUtf8(d[1]), e);
    }
    DBSolucion = nuevo<QPlainTextEdit>(this, "DBSolucion");
    DBSolucion->setReadOnly(true);
    DBSolucion->setMaximumHeight(80);
    f->addRow(QStringLiteral("Solucion"), DBSolucion);
    cmbclasificacion = nuevo<QComboBox>(this, "cmbclasificacion");
    cmbclasificacion->addItems(CrmHistory::clasificaciones());
    cmbclasificacion->setEnabled(false);
    f->addRow(QString::fromUtf8("Clasificación "), cmbclasificacion);
    v->addLayout(f);
    connect(DBGdDatos, &QTableWidget::currentCellChanged, this, [this](int fila) {
        if (QAnterior.active() && fila >= 0 && fila != QAnterior.recNo()) QAnterior.moveTo(fila);
        mostrarDetalle();
    });
    DBNavigator->beforeAction = [this](NavButton b) {
        if (b != NavButton::Refresh) return;
        releer();
        data::silentAbort();  // the list was read again; the in-memory rows have nothing to refresh
    };
    DBNavigator->onClick = [this](NavButton) {
        DBGdDatos->setCurrentCell(QAnterior.recNo(), 0);
        mostrarDetalle();
    };
}

QLineEdit* THistorialCRMTer::campo(const char* nombre)
{
    return findChild<QLineEdit*>(QString::fromLatin1(nombre));
}

void THistorialCRMTer::cargar(const QString& nit, std::vector<CasoCrm> casos)
{
    casos_ = std::move(casos);
    nit_ = nit;
    QAnterior.close();
    QAnterior.open();
    for (const CasoCrm& c : casos_) {
        QAnterior.append();
        QAnterior.field(QStringLiteral("LLAMADAID")).setValue(c.llamadaId);
        QAnterior.post();
    }
    QAnterior.first();
    setWindowTitle(QStringLiteral("Historial de Contacto No. ") + nit);
    DBGdDatos->setRowCount(int(casos_.size()));
    for (int i = 0; i < int(casos_.size()); ++i) {
        const CasoCrm& c = casos_[std::size_t(i)];
        const QString celdas[] = {fecha(c.fechaCrm), c.numero, c.horaIni, c.horaFin, c.estado, c.solNit};
        for (int j = 0; j < 6; ++j) DBGdDatos->setItem(i, j, new QTableWidgetItem(celdas[j]));
    }
    if (!casos_.empty()) DBGdDatos->setCurrentCell(0, 0);
    mostrarDetalle();
}

void THistorialCRMTer::mostrarDetalle()
{
    const int fila = DBGdDatos->currentRow();
    if (fila < 0 || fila >= int(casos_.size()) || casos_[std::size_t(fila)].llamadaId.isEmpty()) return;
    const CasoCrm& c = casos_[std::size_t(fila)];
    campo("EdNumCrm")->setText(c.numero);
    campo("EdFechaCrm")->setText(fecha(c.fechaCrm));
    campo("EdFecha")->setText(fecha(c.fecha));
    campo("EdHoraIni")->setText(c.horaIni);
    campo("EdHoraFin")->setText(c.horaFin);
    campo("EdEstado")->setText(conNombre(c.codEstado, c.estado));
    campo("EdTipo")->setText(conNombre(c.codTipo, c.tipo));
    campo("EdGrupo")->setText(conNombre(c.codGrupo, c.grupo));
    campo("EdDiligenciado")->setText(conNombre(c.solNit, c.solNombre));
    campo("EdReasignado")->setText(conNombre(c.reasNit, c.reasNombre));
    DBSolucion->setPlainText(c.solucion);
    cmbclasificacion->setCurrentIndex(c.clasificacion >= 0 && c.clasificacion < cmbclasificacion->count() ? c.clasificacion
                                                                                                         : 0);
}

void THistorialCRMTer::releer()
{
    if (std::optional<std::vector<CasoCrm>> casos = CrmHistory::casos(nit_)) cargar(nit_, std::move(*casos));
}

void THistorialCRMTer::mostrar(const QString& nit)
{
    std::optional<std::vector<CasoCrm>> casos = CrmHistory::casos(nit);
    if (!casos) return;
    if (casos->empty()) {
        ui::dialogs().warning(QString::fromUtf8("El tercero no tiene asociado ningún CRM"));
        return;
    }
    THistorialCRMTer& f = Screens::get<THistorialCRMTer>();
    f.cargar(nit, std::move(*casos));
    f.exec();
}

}  // namespace qor
