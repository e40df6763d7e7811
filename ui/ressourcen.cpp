// The pictures and sounds built into the program (assets/assets.qrc), made available once.
#include "ressourcen.h"

#include <QtGlobal>

// The resources live in a static library, whose registration the linker would
// otherwise drop; Q_INIT_RESOURCE must be used outside any namespace.
static void registriereAssets()
{
    Q_INIT_RESOURCE(assets);
}

namespace quorvel::ui {

void sichereRessourcen()
{
    static const bool registriert = (registriereAssets(), true);
    (void)registriert;
}

} // namespace quorvel::ui
