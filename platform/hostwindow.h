#pragma once
// Whether the family's host program is running: a visible top-level window
// whose title is exactly the given text.

#include <functional>
#include <QString>

namespace host {

class WindowFinder
{
public:
    virtual ~WindowFinder() = default;
    virtual bool visibleTopLevelTitled(const QString &title) = 0;
};

// Asks the X server (xcb): the window manager's client list when there is one,
// otherwise the root's children (descending into frames to the client window
// that carries WM_STATE).  Without an X display nothing is found.
class XcbWindowFinder : public WindowFinder
{
public:
    bool visibleTopLevelTitled(const QString &title) override;
};

// The finder in use (an XcbWindowFinder unless a test installs another).
WindowFinder *finder();
void setFinder(WindowFinder *f); // not owned; nullptr restores the xcb one

} // namespace host
