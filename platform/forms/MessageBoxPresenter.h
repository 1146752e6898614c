#pragma once
// Shows message boxes as modal QMessageBoxes.

#include "platform/messages.h"

class MessageBoxPresenter : public msg::Presenter {
public:
    msg::Answer present(const msg::Box &box) override;
};
