// Why a recorded flight can't be shown, as a German pattern and its values: the desktop's box and the page word it in the player's language.
#pragma once

#include "rekorde/zeigen.h"

#include <string>
#include <vector>

// lupdate finds the patterns by this marker; the session needs no Qt for it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(kontext, text) text
#endif

namespace quorvel::sitzung {

// The translation context of the patterns (the desktop's "Flug").
inline constexpr char HinweisKontext[] = "Flug";

// A German pattern with %1, %2 and what goes in their places. The replay tool's English reason
// (NichtZeigbar::text) is never part of it: the sentence speaks one language.
struct Hinweis {
    const char* muster = "";
    std::vector<std::string> werte;
};

Hinweis hinweis(const rekorde::NichtZeigbar& nicht);

} // namespace quorvel::sitzung
