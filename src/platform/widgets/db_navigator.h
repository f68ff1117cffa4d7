#pragma once
// The navigator bar of the base forms: ten buttons (first, prior, next, last, insert,
// delete, edit, post, cancel, refresh) acting on a dataset, enabled by its state. The
// screen's before-action handler may refuse a button with the silent abort; its click
// handler runs after the action, and not when the dataset refused it (a save rule that
// stopped the post leaves the screen as it was).

#include <QWidget>
#include <array>
#include <functional>

#include "platform/data/dataset.h"
#include "platform/data/navigator.h"

class QToolButton;

namespace qor::ui {

class DBNavigator : public QWidget, public data::NavigatorButtons, private data::DatasetObserver {
    Q_OBJECT
public:
    explicit DBNavigator(QWidget* parent = nullptr);
    ~DBNavigator() override;

    void setDataset(data::Dataset* ds);
    data::Dataset* dataset() const { return ds_; }

    QToolButton* button(data::NavButton b) const { return buttons_[std::size_t(b)]; }
    // Shows only these buttons (the read-only lines show first, prior, next, last, refresh).
    void setVisibleButtons(const std::vector<data::NavButton>& visible);
    bool isButtonVisible(data::NavButton b) const;
    // Hints in button order.
    void setHints(const QStringList& hints);
    // Ask "¿Eliminar el registro?" before deleting (off, as the base forms have it).
    void setConfirmDelete(bool on) { confirmDelete_ = on; }

    // Presses a button as a click would: before-action, the action, the click handler.
    void press(data::NavButton b) override;

    // The screen's handlers (DBNavigatorBeforeAction / DBNavigatorClick).
    std::function<void(data::NavButton)> beforeAction;  // silentAbort() refuses
    std::function<void(data::NavButton)> onClick;

signals:
    void clicked(int button);  // a data::NavButton

private:
    void datasetChanged(data::Dataset& ds, data::DatasetChange change, int arg) override;
    void updateButtons();

    data::Dataset* ds_ = nullptr;
    std::array<QToolButton*, data::kNavButtonCount> buttons_{};
    bool confirmDelete_ = false;
};

}  // namespace qor::ui
