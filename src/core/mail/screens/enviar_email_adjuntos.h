#pragma once
// "Enviar Email Facturas" and the quotation's "Enviar Email": the document's PDF plus up
// to six files the user chooses (group "Adjuntar Archivos").

#include <array>
#include <functional>

#include "core/mail/screens/enviar_email_base.h"

namespace qor {

class TEnviarEmailAdjuntos : public TEnviarEmailBase {
    Q_OBJECT
public:
    std::array<QLineEdit*, 6> Edit{};  // Edit1 .. Edit6
    std::array<QPushButton*, 6> BtnAdjuntar{};
    // The chosen files (varchivo1 .. varchivo6).
    std::array<QString, 6> varchivo;

    // The file dialog (ODAbrir1 .. ODAbrir6): folder, title and filter in, the chosen path
    // or "" out. Tests replace it.
    std::function<QString(QWidget*, const QString& carpeta, const QString& titulo, const QString& filtro)> ODAbrir;

    // Attach button n (0 to 5).
    void adjuntarClick(int n);

protected:
    TEnviarEmailAdjuntos(const QString& objectName, const QString& caption, const QString& tituloAbrir,
                         QWidget* parent);
    QStringList adjuntos() const override;
    void alCerrar() override;

private:
    QString tituloAbrir_;
};

class TEnviarEmailFac : public TEnviarEmailAdjuntos {
    Q_OBJECT
public:
    explicit TEnviarEmailFac(QWidget* parent = nullptr);
};

class TEnviarEmailCot : public TEnviarEmailAdjuntos {
    Q_OBJECT
public:
    explicit TEnviarEmailCot(QWidget* parent = nullptr);
};

}  // namespace qor
