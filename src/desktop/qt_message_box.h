#pragma once

#include "ui/ports.h"

namespace pimo::desktop {

// A modal box with one OK button over the program's active window.
class QtMessageBox final : public MessageBox {
public:
    void Show(std::string_view text, MessageIcon icon, std::string_view title) override;
};

}  // namespace pimo::desktop
