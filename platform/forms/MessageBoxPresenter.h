#pragma once
// Shows message boxes as modal QMessageBoxes, each over the program's topmost
// modal window (else its active window), which has the focus again once the
// box closes.

#include "platform/messages.h"

class MessageBoxPresenter : public msg::Presenter
{
public:
    msg::Answer present(const msg::Box &box) override;
};
