// Texts of the editor's core that its window translates: German patterns marked for lupdate, filled in without Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// lupdate finds the patterns by this marker; the core needs no Qt for it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(kontext, text) text
#endif

namespace quorvel::editor {

// The context under which the window looks the core's patterns up.
inline constexpr char KernKontext[] = "quorvel::editor::Kern";

// A sentence of the core: a German pattern with %1 … %9 and what goes in their places.
struct Satz {
    const char* muster = "";
    std::vector<std::string> argumente;
    friend bool operator==(const Satz& a, const Satz& b)
    {
        return std::string_view(a.muster) == std::string_view(b.muster) && a.argumente == b.argumente;
    }
};

// muster with %N replaced by argumente[N - 1] in one pass (what an argument holds is never
// replaced again); a %N without its argument stays as it is.
std::string fuelle(std::string_view muster, const std::vector<std::string>& argumente);

// The German sentence.
inline std::string text(const Satz& satz) { return fuelle(satz.muster, satz.argumente); }

} // namespace quorvel::editor
