#pragma once
// The program speaks Spanish (Colombia) throughout: Qt's own dialogs, buttons and context
// menus take the Spanish texts Debian ships, and numbers and dates follow the country's locale.

class QCoreApplication;

namespace qor::ui {

// Installs the Spanish translations of Qt and the es_CO locale as the default. Answers false
// when the translations are not installed (the texts of Qt's dialogs then stay in English).
bool usarIdiomaEspanol(QCoreApplication& app);

}  // namespace qor::ui
