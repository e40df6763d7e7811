// The application's style: the platform's own, except that a lone Alt never takes the arrow keys into the menu bar.
#pragma once

#include <QProxyStyle>

namespace quorvel::ui {

// The arrow keys fly the taxi; an Alt tap must not hand them to the menu bar.
class MenueStil final : public QProxyStyle {
public:
    int styleHint(StyleHint hinweis, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* antwort = nullptr) const override;
};

} // namespace quorvel::ui
