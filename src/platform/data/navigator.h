#pragma once
// The ten buttons of a screen's navigator bar and what each does to its dataset. Services
// that must act as the user would (press Cancel, then Refresh) take the screen's navigator
// through NavigatorButtons, so the screen's own handlers of those buttons run too.

#include <QString>

namespace qor::data {

class Dataset;

enum class NavButton { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };
constexpr int kNavButtonCount = 10;

class NavigatorButtons {
public:
    virtual ~NavigatorButtons() = default;
    virtual void press(NavButton button) = 0;
};

// Runs a button's action on the dataset; false when a before-event refused it.
bool runNavAction(Dataset& ds, NavButton button);

// Presses the button on the navigator when there is one, else acts on the dataset.
inline void pressOrRun(NavigatorButtons* nav, Dataset& ds, NavButton button)
{
    if (nav) nav->press(button);
    else runNavAction(ds, button);
}

}  // namespace qor::data
