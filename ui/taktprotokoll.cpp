// A record of when each game tick ran, for measuring the timer's steadiness; off unless asked for.
#include "taktprotokoll.h"

#include <QByteArray>
#include <QtGlobal>

#include <cassert>

namespace quorvel::ui {

std::unique_ptr<Taktprotokoll> Taktprotokoll::ausUmgebung()
{
    const QByteArray pfad = qgetenv("QUORVEL_TAKTPROTOKOLL");
    if (pfad.isEmpty())
        return nullptr;
    std::FILE* datei = std::fopen(pfad.constData(), "w");
    if (!datei)
        return nullptr;
    return std::make_unique<Taktprotokoll>(datei);
}

Taktprotokoll::Taktprotokoll(std::FILE* datei)
    : datei_(datei)
{
    assert(datei_);
}

Taktprotokoll::~Taktprotokoll()
{
    std::fclose(datei_);
}

void Taktprotokoll::notiere()
{
    if (!uhr_.isValid())
        uhr_.start();
    std::fprintf(datei_, "%.3f\n", static_cast<double>(uhr_.nsecsElapsed()) / 1e6);
    std::fflush(datei_);
}

} // namespace quorvel::ui
