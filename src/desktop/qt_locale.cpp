/*
 * Gives the core the locale's decimal separator as UTF-8 text.
 */
#include "desktop/qt_locale.h"

namespace pimo::desktop {

std::string QtLocale::DecimalSeparator() const
{
    return locale_.decimalPoint().toStdString();
}

}  // namespace pimo::desktop
