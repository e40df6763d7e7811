// The application's style: the platform's own, except that a lone Alt never takes the arrow keys into the menu bar.
#include "stil.h"

namespace quorvel::ui {

int MenueStil::styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* antwort) const
{
    if (hinweis == QStyle::SH_MenuBar_AltKeyNavigation)
        return 0;
    return QProxyStyle::styleHint(hinweis, option, widget, antwort);
}

} // namespace quorvel::ui
