// Texts of the editor's core that its window translates: German patterns marked for lupdate, filled in without Qt.
#include "uebersetzbar.h"

namespace quorvel::editor {

std::string fuelle(std::string_view muster, const std::vector<std::string>& argumente)
{
    std::string ergebnis;
    ergebnis.reserve(muster.size());
    for (std::size_t i = 0; i < muster.size(); ++i) {
        if (muster[i] == '%' && i + 1 < muster.size() && muster[i + 1] >= '1' && muster[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(muster[i + 1] - '1');
            if (n < argumente.size()) {
                ergebnis += argumente[n];
                ++i;
                continue;
            }
        }
        ergebnis += muster[i];
    }
    return ergebnis;
}

} // namespace quorvel::editor
